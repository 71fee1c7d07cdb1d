/*
 * Builds the events of a tutorial script from comma-separated text and gives them their actions.
 * Create picks the class by the row's command, the constructor parses the fields once, and Run
 * later works from the parsed members. Run's answer steers TutorialData::Exec: talk, wait, halt
 * and step clearing answer false and stop the current run, while the others let it go on. Drawing
 * goes through the UI manager, which is tested for null before each use.
 */
#include "src/modes/tutorial/TutorialEventData.h"

#include "engine/base/Text.h"
#include "src/data/records/MasterRecords.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"

namespace Korvex {

namespace {

constexpr const char* kTalkColorTag = "[003399]";
// One more than the highest field index that the arrow reads, which is 7; the focus count below
// follows the same rule with 5.
constexpr size_t kFullArrowFields = 8;
constexpr size_t kFullFocusFields = 6;
constexpr float kPercent = 100;

/// The comma-separated fields of a row.
class Fields {
public:
    // Every comma separates, so a field's own text cannot contain one.
    explicit Fields(const std::string& param) : m_Fields(Engine::Text::Split(param, ',')) {}

    size_t Count() const { return m_Fields.size(); }
    // An index past the end gives an empty text, which then fails to parse. Missing and malformed
    // fields thus reach the fallback by the same path.
    std::string Text(size_t index) const { return index < Count() ? m_Fields[index] : std::string(); }
    int Int(size_t index, int fallback = 0) const { return Engine::Text::ParseInt(Text(index)).value_or(fallback); }
    float Float(size_t index, float fallback = 0) const {
        return Engine::Text::ParseFloat(Text(index)).value_or(fallback);
    }
    // Only the number 1 counts as set: 2, a word or a missing field all read as false.
    bool Flag(size_t index) const { return Int(index) == 1; }
    /// By name or by number.
    template <class E>
    E Enum(size_t index) const {
        // The fallback is the enum's zero value, whichever name that has.
        return Engine::ParseEnum<E>(Text(index)).value_or(E{});
    }

private:
    std::vector<std::string> m_Fields;
};

/// A voice must be given by its name, not by its number.
SoundId::Announcer ParseVoice(const std::string& name) {
    // ParseEnum takes numbers too, so a numeric text has to be turned away before it: "12" gives
    // no voice, whatever sound has that number.
    if (Engine::Text::ParseInt64(name)) return TutorialEventTalkData::kNoVoice;
    return Engine::ParseEnum<SoundId::Announcer>(name).value_or(TutorialEventTalkData::kNoVoice);
}

std::unique_ptr<TutorialEventBaseData> MakeEvent(TutorialEventCommandId command, const std::string& param) {
    using enum TutorialEventCommandId;
    switch (command) {
        case Talk: return std::make_unique<TutorialEventTalkData>(param);
        case Wait: return std::make_unique<TutorialEventWaitData>(param);
        case CallFunc: return std::make_unique<TutorialEventCallFuncData>(param);
        case Arrow: return std::make_unique<TutorialEventArrowData>(param);
        case Halt: return std::make_unique<TutorialEventHaltData>(param);
        case Label: return std::make_unique<TutorialEventLabelData>(param);
        case Focus: return std::make_unique<TutorialEventFocusData>(param);
        case TutorialClear: return std::make_unique<TutorialEventTutorialStepData>(param);
        case JumpScene: return std::make_unique<TutorialEventJumpSceneData>(param);
        case Audience: return std::make_unique<TutorialEventAudienceData>(param);
        // The command is cast from the row's raw number, so values without a case also end here
        // and leave their slot empty.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<TutorialEventBaseData> TutorialEventBaseData::Create(const TutorialEventModel& row) {
    const auto command = static_cast<TutorialEventCommandId>(row.command);
    std::unique_ptr<TutorialEventBaseData> event = MakeEvent(command, row.param);
    // The command is stored here and not by the constructors; TutorialData relies on it to
    // recognise talk events.
    if (event) event->m_commandId = command;
    return event;
}

TutorialEventTriggerData::TutorialEventTriggerData(const std::string& param) {
    const Fields fields(param);
    m_triggerId = fields.Enum<TutorialEventTriggerId>(0);
    m_flowName = fields.Text(1);
    // The number is cast without a range check; a missing field gives 0, which is NORMAL.
    m_clearType = static_cast<CLEAR_TYPE>(fields.Int(2));
    m_clearTypeParam = fields.Text(3);
}

TutorialEventTalkData::TutorialEventTalkData(const std::string& param) {
    const Fields fields(param);
    m_text = kTalkColorTag + fields.Text(0);
    m_pos = {fields.Float(1, TALK_WINDOW_POS_X), fields.Float(2, TALK_WINDOW_POS_Y), 0};
    m_bg = fields.Int(3);
    m_anim = fields.Int(4);
    m_colOff = fields.Int(5);
    m_SoundKey = ParseVoice(fields.Text(6));
}

bool TutorialEventTalkData::Run(TutorialEventManager&) const {
    // The colOff field is passed on inverted: 0 or a missing field sends true, any other number
    // false.
    if (const auto ui = TutorialEventUIManager::I())
        ui->StartTalk(m_text, m_pos, m_bg, m_anim, m_colOff == 0, m_SoundKey);
    return false;
}

TutorialEventWaitData::TutorialEventWaitData(const std::string& param) : m_wait(Fields(param).Float(0)) {}

bool TutorialEventWaitData::Run(TutorialEventManager& manager) const {
    manager.Wait(m_wait);
    // Even a wait of zero ends the current run; going on is left to the manager.
    return false;
}

bool TutorialEventCallFuncData::Run(TutorialEventManager& manager) const {
    // The callback runs inside this call and may itself move the script on. Exec notices that by
    // its run counter, so true is the right answer in both cases.
    manager.onCallFunc()(m_param);
    return true;
}

TutorialEventArrowData::TutorialEventArrowData(const std::string& param) {
    const Fields fields(param);
    m_isShow = fields.Flag(0);
    // A short row sets only the show flag and keeps the defaults for the rest, so "0" is enough to
    // hide the arrow, while a name in a three-field row is ignored.
    if (fields.Count() < kFullArrowFields) return;
    m_is3DPos = fields.Flag(1);
    m_objName = fields.Text(2);
    m_pos = {fields.Float(3), fields.Float(4), fields.Float(5)};
    m_angle = fields.Float(6);
    m_objTracking = static_cast<ObjTracking>(fields.Int(7));
}

bool TutorialEventArrowData::Run(TutorialEventManager&) const {
    if (const auto ui = TutorialEventUIManager::I()) {
        // The tracking mode is split into two flags, of which at most one is true; None sends both
        // as false.
        ui->Arrow(m_isShow, m_is3DPos, m_objName, m_pos, m_angle, m_objTracking == ObjTracking::Position,
                  m_objTracking == ObjTracking::Parent);
    }
    return true;
}

TutorialEventHaltData::TutorialEventHaltData(const std::string& param) {
    const Fields fields(param);
    m_isWait = fields.Flag(0);
    m_param = fields.Text(1);
}

bool TutorialEventHaltData::Run(TutorialEventManager& manager) const {
    // The halt comes before the callback, because the callback may resume the script. The other
    // way round, the halt would stop a script that had just been resumed.
    manager.Halt(m_isWait);
    if (!m_param.empty()) manager.onCallFunc()(m_param);
    return false;
}

// Labels have no Run of their own: the base answers true, so a script that reaches one passes
// straight through.
TutorialEventLabelData::TutorialEventLabelData(const std::string& param) : m_LabelName(Fields(param).Text(0)) {}

TutorialEventFocusData::TutorialEventFocusData(const std::string& param) {
    const Fields fields(param);
    // The first field holds three choices: 1 opens the first frame, 2 the second, and anything
    // else hides both. The two flags are therefore never set together.
    m_isShow = fields.Int(0) == 1;
    m_isShow2 = fields.Int(0) == 2;
    if (fields.Count() < kFullFocusFields) return;
    m_objName = fields.Text(1);
    m_pos = {fields.Float(2), fields.Float(3), 0};
    // Scripts give the size in percent, so 150 becomes 1.5.
    m_scale = {fields.Float(4) / kPercent, fields.Float(5) / kPercent, 0};
}

bool TutorialEventFocusData::Run(TutorialEventManager&) const {
    const auto ui = TutorialEventUIManager::I();
    if (!ui) return true;
    if (m_isShow || m_isShow2) {
        // One of the two flags is set in this branch, so a false m_isShow means the second frame.
        ui->StartFocus(m_pos, m_scale, m_objName, /*isSecond=*/!m_isShow);
    } else {
        ui->EndFocus();
    }
    return true;
}

TutorialEventTutorialStepData::TutorialEventTutorialStepData(const std::string& param)
    : m_tutorialId(static_cast<uint32_t>(Engine::Text::ParseUInt64(Fields(param).Text(0)).value_or(0))) {}

bool TutorialEventTutorialStepData::Run(TutorialEventManager& manager) const {
    manager.ClearTutorial(static_cast<TutorialId>(m_tutorialId));
    // The following events belong to the run begun inside ClearTutorial, so this one has nothing
    // left to do.
    return false;
}

TutorialEventJumpSceneData::TutorialEventJumpSceneData(const std::string& param) {
    const Fields fields(param);
    m_gameSceneType = fields.Enum<GameSceneType>(0);
    // A missing field leaves the optional empty, and Run then passes a null parameter, which is
    // not the same as passing an empty text.
    if (fields.Count() > 1) m_param = fields.Text(1);
}

bool TutorialEventJumpSceneData::Run(TutorialEventManager&) const {
    AppSceneManager::I()->JumpScene(m_gameSceneType,
                                    m_param ? std::make_shared<TextSceneParameter>(*m_param) : nullptr);
    // The script does not wait for the new scene: the next event runs as soon as JumpScene
    // returns.
    return true;
}

TutorialEventAudienceData::TutorialEventAudienceData(const std::string& param) {
    const Fields fields(param);
    m_isPlay = fields.Flag(0);
    // Field 1 is not read, so the channel comes from the third field. The loop time below is the
    // one number here whose default is not zero.
    channel = static_cast<SoundManager::StadiumAudioKind>(fields.Int(2));
    looptime = fields.Int(3, -1);
    interval = fields.Float(4);
}

}  // namespace Korvex
