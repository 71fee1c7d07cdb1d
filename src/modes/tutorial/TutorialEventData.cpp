#include "src/modes/tutorial/TutorialEventData.h"

#include "engine/base/Text.h"
#include "src/core/scene/AppSceneManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"

namespace Korvex {

namespace {

constexpr const char* kTalkColorTag = "[003399]";
constexpr size_t kFullArrowFields = 8;
constexpr size_t kFullFocusFields = 6;
constexpr float kPercent = 100;

/// The comma-separated fields of a row.
class Fields {
public:
    explicit Fields(const std::string& param) : m_Fields(Engine::Text::Split(param, ',')) {}

    size_t Count() const { return m_Fields.size(); }
    std::string Text(size_t index) const { return index < Count() ? m_Fields[index] : std::string(); }
    int Int(size_t index, int fallback = 0) const { return Engine::Text::ParseInt(Text(index)).value_or(fallback); }
    float Float(size_t index, float fallback = 0) const {
        return Engine::Text::ParseFloat(Text(index)).value_or(fallback);
    }
    bool Flag(size_t index) const { return Int(index) == 1; }
    /// By name or by number.
    template <class E>
    E Enum(size_t index) const {
        return Engine::ParseEnum<E>(Text(index)).value_or(E{});
    }

private:
    std::vector<std::string> m_Fields;
};

/// A voice must be given by its name, not by its number.
SoundId::Announcer ParseVoice(const std::string& name) {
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
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<TutorialEventBaseData> TutorialEventBaseData::Create(const TutorialEventModel& row) {
    const auto command = static_cast<TutorialEventCommandId>(row.command);
    std::unique_ptr<TutorialEventBaseData> event = MakeEvent(command, row.param);
    if (event) event->commandId = command;
    return event;
}

TutorialEventTriggerData::TutorialEventTriggerData(const std::string& param) {
    const Fields fields(param);
    triggerId = fields.Enum<TutorialEventTriggerId>(0);
    flowName = fields.Text(1);
    clearType = static_cast<CLEAR_TYPE>(fields.Int(2));
    clearTypeParam = fields.Text(3);
}

TutorialEventTalkData::TutorialEventTalkData(const std::string& param) {
    const Fields fields(param);
    text = kTalkColorTag + fields.Text(0);
    pos = {fields.Float(1, TALK_WINDOW_POS_X), fields.Float(2, TALK_WINDOW_POS_Y), 0};
    bg = fields.Int(3);
    anim = fields.Int(4);
    colOff = fields.Int(5);
    soundKey = ParseVoice(fields.Text(6));
}

bool TutorialEventTalkData::Run(TutorialEventManager&) const {
    if (const auto ui = TutorialEventUIManager::I()) ui->StartTalk(text, pos, bg, anim, colOff == 0, soundKey);
    return false;
}

TutorialEventWaitData::TutorialEventWaitData(const std::string& param) : wait(Fields(param).Float(0)) {}

bool TutorialEventWaitData::Run(TutorialEventManager& manager) const {
    manager.Wait(wait);
    return false;
}

bool TutorialEventCallFuncData::Run(TutorialEventManager& manager) const {
    manager.onCallFunc()(param);
    return true;
}

TutorialEventArrowData::TutorialEventArrowData(const std::string& param) {
    const Fields fields(param);
    isShow = fields.Flag(0);
    if (fields.Count() < kFullArrowFields) return;
    is3DPos = fields.Flag(1);
    objName = fields.Text(2);
    pos = {fields.Float(3), fields.Float(4), fields.Float(5)};
    angle = fields.Float(6);
    objTracking = static_cast<ObjTracking>(fields.Int(7));
}

bool TutorialEventArrowData::Run(TutorialEventManager&) const {
    if (const auto ui = TutorialEventUIManager::I()) {
        ui->Arrow(isShow, is3DPos, objName, pos, angle, objTracking == ObjTracking::Position,
                  objTracking == ObjTracking::Parent);
    }
    return true;
}

TutorialEventHaltData::TutorialEventHaltData(const std::string& param) {
    const Fields fields(param);
    isWait = fields.Flag(0);
    callParam = fields.Text(1);
}

bool TutorialEventHaltData::Run(TutorialEventManager& manager) const {
    manager.Halt(isWait);
    if (!callParam.empty()) manager.onCallFunc()(callParam);
    return false;
}

TutorialEventLabelData::TutorialEventLabelData(const std::string& param) : LabelName(Fields(param).Text(0)) {}

TutorialEventFocusData::TutorialEventFocusData(const std::string& param) {
    const Fields fields(param);
    isShow = fields.Int(0) == 1;
    isShow2 = fields.Int(0) == 2;
    if (fields.Count() < kFullFocusFields) return;
    objName = fields.Text(1);
    pos = {fields.Float(2), fields.Float(3), 0};
    scale = {fields.Float(4) / kPercent, fields.Float(5) / kPercent, 0};
}

bool TutorialEventFocusData::Run(TutorialEventManager&) const {
    const auto ui = TutorialEventUIManager::I();
    if (!ui) return true;
    if (isShow || isShow2) {
        ui->StartFocus(pos, scale, objName, /*isSecond=*/!isShow);
    } else {
        ui->EndFocus();
    }
    return true;
}

TutorialEventTutorialStepData::TutorialEventTutorialStepData(const std::string& param)
    : tutorialId(static_cast<uint32_t>(Engine::Text::ParseUInt64(Fields(param).Text(0)).value_or(0))) {}

bool TutorialEventTutorialStepData::Run(TutorialEventManager& manager) const {
    manager.ClearTutorial(static_cast<TutorialId>(tutorialId));
    return false;
}

TutorialEventJumpSceneData::TutorialEventJumpSceneData(const std::string& param) {
    const Fields fields(param);
    gameSceneType = fields.Enum<GameSceneType>(0);
    if (fields.Count() > 1) sceneParam = fields.Text(1);
}

bool TutorialEventJumpSceneData::Run(TutorialEventManager&) const {
    AppSceneManager::I()->JumpScene(gameSceneType,
                                    sceneParam ? std::make_shared<TextSceneParameter>(*sceneParam) : nullptr);
    return true;
}

TutorialEventAudienceData::TutorialEventAudienceData(const std::string& param) {
    const Fields fields(param);
    isPlay = fields.Flag(0);
    channel = static_cast<SoundManager::StadiumAudioKind>(fields.Int(2));
    looptime = fields.Int(3, -1);
    interval = fields.Float(4);
}

}  // namespace Korvex
