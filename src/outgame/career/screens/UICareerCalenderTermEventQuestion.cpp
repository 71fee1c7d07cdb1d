/*
 * Plays the scenario talks of a career event one after another and calls back when they are over.
 * Setup builds a table of talks per event, and has to run before Play, since an event without a
 * table ends at once with no talk. TalkNext moves the cursor, ExecTalk requests and starts the
 * scenario under it, and OnPlayingUpdate polls for its end and calls TalkNext again, until EndTalk
 * runs the completion callback. A Switch or Question entry halts this chain until StartSwitch
 * moves the cursor to the chosen case.
 */
#include "src/outgame/career/screens/UICareerCalenderTermEventQuestion.h"

#include <algorithm>
#include <charconv>

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/data/records/CardRecords.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/story/ScenarioUIManager.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerCalenderTermEventQuestion)

namespace {

using Message = Career::CareerEventMessage;
using Entry = UICareerCalenderTermEventQuestion::MessageData;
using Talk = UICareerCalenderTermEventQuestion::TalkType;

constexpr int kShownDepth = 80000;
// Setup indexes the table by the message's value without a bounds check, so every message it fills
// needs a value below this.
constexpr int kMessageCount = 19;

/// The scenario row of each condition talk.
int ConditionRow(Message message) {
    // Better conditions have lower rows, from 11 down to 7. Any message that is not a condition
    // would also fall into the default row.
    switch (message) {
        case Message::ConditionWorst: return 11;
        case Message::ConditionBad: return 10;
        case Message::ConditionNormal: return 9;
        case Message::ConditionGood: return 8;
        default: return 7;  // great and best
    }
}

}  // namespace

void UICareerCalenderTermEventQuestion::Initialize() {
    m_State = State::Stop;
    KuiTools::SetActive(m_TouchCollider, false);
}

void UICareerCalenderTermEventQuestion::Setup(const CardPtr& manager) {
    const uint32_t profile = manager && manager->c ? manager->c->profileId : 0;
    // The manager's profile picks the column used for all talks: 1 when it is in
    // FOREIGNER_PROFILE_ID, else 0. Without a card, profile 0 is looked up.
    const size_t column = std::ranges::find(FOREIGNER_PROFILE_ID, profile) != FOREIGNER_PROFILE_ID.end() ? 1 : 0;
    const auto scenario = [column](int row) { return SCENARIO_ARRAY[static_cast<size_t>(row)][column]; };
    // Events not filled below stay empty, and Table returns null for them.
    m_TableMessage.assign(kMessageCount, std::nullopt);
    // These messages use the row after their own value, so message 0 takes row 1; row 0 is the
    // closing talk shared by the conditions.
    for (int value = 0; value <= static_cast<int>(Message::BeforeMatch_PreLose); ++value) {
        m_TableMessage[static_cast<size_t>(value)] = std::vector<Entry>{{scenario(value + 1), Talk::Normal}};
    }
    m_TableMessage[static_cast<size_t>(Message::Training_First)] = std::vector<Entry>{{scenario(6), Talk::Normal}};
    for (int value = static_cast<int>(Message::ConditionWorst); value <= static_cast<int>(Message::ConditionBest);
         ++value) {
        // A condition event has two talks: ConditionBad plays row 10, then the common row 0.
        m_TableMessage[static_cast<size_t>(value)] = std::vector<Entry>{
            {scenario(ConditionRow(static_cast<Message>(value))), Talk::Normal}, {scenario(0), Talk::Normal}};
    }
}

// The pointer leads into m_TableMessage and Play's talk keeps it in m_CurrentTable, so Setup must
// not rebuild the table while a talk runs. A negative value becomes a huge index and fails the
// same size check.
const std::vector<Entry>* UICareerCalenderTermEventQuestion::Table(Career::CareerEventMessage type) const {
    const size_t index = static_cast<size_t>(type);
    if (index >= m_TableMessage.size() || !m_TableMessage[index]) return nullptr;
    return &*m_TableMessage[index];
}

void UICareerCalenderTermEventQuestion::Play(Career::CareerEventMessage messageType, Callback<void(int)> onSelect,
                                             Action onComplete, Action onSwitch) {
    // The callbacks are stored before anything starts, because without a character manager the
    // talk starts inside this call, and an event with no table even completes inside it.
    m_CallbackOnSelect = std::move(onSelect);
    m_CallbackOnComplete = std::move(onComplete);
    m_CallbackOnSwitch = std::move(onSwitch);
    m_IsTalking = false;
    KuiTools::SetActive(m_RootButton, false);
    const Action start = Bind(this, [this, messageType] { StartTalk(messageType); });
    if (CareerCharaManager::IsValid()) {
        CareerCharaManager::I()->StartScenario(start);
    } else {
        start();
    }
}

void UICareerCalenderTermEventQuestion::StartTalk(Career::CareerEventMessage messageType) {
    m_CurrentTable = Table(messageType);
    // One before the first entry, as TalkNext steps forward before it plays.
    m_CursorMessage = -1;
    m_IsTalking = true;
    TalkNext();
}

void UICareerCalenderTermEventQuestion::TalkNext() {
    // Lowered until the next scenario is ready, so OnPlayingUpdate cannot step on again while it
    // loads.
    m_IsTalking = false;
    // A case that has just played ends the talk, so the cases listed after it are not run. The
    // negative cursor is tested first because at the start m_CurrentPlayingMessage may still hold
    // the last entry of an earlier talk.
    if (m_CursorMessage < 0 || !m_CurrentPlayingMessage.IsCase()) {
        ++m_CursorMessage;
        if (m_CurrentTable && m_CursorMessage < static_cast<int>(m_CurrentTable->size())) {
            ExecTalk((*m_CurrentTable)[static_cast<size_t>(m_CursorMessage)]);
            return;
        }
    }
    EndTalk();
}

void UICareerCalenderTermEventQuestion::ExecTalk(const MessageData& entry) {
    m_CurrentPlayingMessage = entry;
    switch (entry.Type) {
        case Talk::Switch:
            m_State = State::SwitchWait;
            KuiTools::SetActive(m_RootButton, false);
            if (m_CallbackOnSwitch) m_CallbackOnSwitch();
            return;
        case Talk::Question: m_State = State::Question; return;
        default: break;
    }
    const Ref<ScenarioManager> scenario = ScenarioManager::I();
    const Ref<ScenarioUIManager> window = ScenarioUIManager::I();
    // The end flag of the previous scenario has to be cleared before the request; OnPlayingUpdate
    // would otherwise take the new talk for finished as soon as it starts.
    if (scenario) scenario->SetIsScenarioEnd(false);
    if (window) window->SetIsTalkEnd(false);
    KuiTools::SetActive(m_RootButton, false);
    // The window takes no presses until the scenario has arrived; the callback below enables it
    // again.
    if (window && window->WindowButton()) window->WindowButton()->SetInteractable(false);
    RequestScenario(entry.Id, Bind(this, [this] {
                        m_State = State::Talk;
                        m_IsTalking = true;
                        const Ref<ScenarioUIManager> shown = ScenarioUIManager::I();
                        if (shown && shown->WindowButton()) shown->WindowButton()->SetInteractable(true);
                        if (ScenarioManager::IsValid()) ScenarioManager::I()->StartScenario();
                    }));
}

void UICareerCalenderTermEventQuestion::RequestScenario(int id, Action onComplete) {
    const Ref<ScenarioManager> scenario = ScenarioManager::I();
    // Without a scenario manager the talk counts as started, and OnPlayingUpdate then sees it as
    // ended, so the event still reaches its completion callback.
    if (!scenario) {
        if (onComplete) onComplete();
        return;
    }
    scenario->RequestScenario(id, Bind(this, [onComplete] {
                                  if (ScenarioManager::IsValid()) ScenarioManager::I()->SetIsScenarioEvent(true);
                                  if (onComplete) onComplete();
                              }));
}

void UICareerCalenderTermEventQuestion::OnPlayingUpdate() {
    if (m_IsTalking && m_State == State::Talk &&
        (!ScenarioManager::IsValid() || ScenarioManager::I()->IsScenarioEnd())) {
        TalkNext();
    }
}

void UICareerCalenderTermEventQuestion::EndTalk() {
    m_IsTalking = false;
    m_State = State::Stop;
    if (ScenarioManager::IsValid()) ScenarioManager::I()->InterruptScenario();
    if (m_CallbackOnComplete) {
        // The callback is moved out and the member cleared before the call, so it runs once per
        // Play, and a callback that calls Play again does not have its new completion callback
        // wiped.
        const Action callback = std::move(m_CallbackOnComplete);
        m_CallbackOnComplete = nullptr;
        callback();
    }
}

void UICareerCalenderTermEventQuestion::Show() {
    SetDepth(kShownDepth);
    KuiPanel::Show();
}

void UICareerCalenderTermEventQuestion::Hide() {
    // The talk window belongs to the scenario UI, not to this panel, so it is hidden separately.
    if (ScenarioUIManager::IsValid()) ScenarioUIManager::I()->Hide();
    KuiPanel::Hide();
}

void UICareerCalenderTermEventQuestion::OnPushSelect() {
    const Ref<SceneObject> pressed = Engine::Pointer::Selected();
    if (!pressed || !m_CallbackOnSelect) return;
    // The answer is the pressed object's name, which must be a whole number: "2" selects 2, while
    // "2a" or an empty name is ignored.
    const std::string& name = pressed->Name();
    int answer = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), answer);
    if (error != std::errc{} || end != name.data() + name.size()) return;
    m_CallbackOnSelect(answer);
}

void UICareerCalenderTermEventQuestion::StartSwitch(CaseType type) {
    if (m_State != State::Question && m_State != State::SwitchWait) return;
    // One before the case, since TalkNext steps first. With a Switch at index 0 and cases at 1 and
    // 2, the first case sets the cursor to 0, TalkNext plays index 1, and the talk then ends
    // without reaching index 2.
    m_CursorMessage = SearchCase(type, m_CurrentTable) - 1;
    TalkNext();
}

bool UICareerCalenderTermEventQuestion::HasSwitch(Career::CareerEventMessage type) const {
    const std::vector<Entry>* table = Table(type);
    return table && std::ranges::any_of(*table, [](const Entry& entry) {
               return entry.Type == Talk::Switch || entry.Type == Talk::Question;
           });
}

int UICareerCalenderTermEventQuestion::SearchCase(CaseType type, const std::vector<MessageData>* dat) {
    if (!dat) return 0;
    // The case entries of TalkType must follow one another from Case0 in the order of CaseType for
    // this sum to hit the right one.
    const Talk wanted = static_cast<Talk>(static_cast<int>(Talk::Case0) + static_cast<int>(type));
    for (size_t i = 0; i < dat->size(); ++i) {
        if ((*dat)[i].Type == wanted) return static_cast<int>(i);
    }
    // A case that is not found gives the first entry, the same answer as a match at index 0, so
    // StartSwitch then plays the table from its start.
    return 0;
}

void UICareerCalenderTermEventQuestion::ShowTouchCollider() {
    KuiTools::SetActive(m_TouchCollider, true);
}

void UICareerCalenderTermEventQuestion::HideTouchCollider() {
    KuiTools::SetActive(m_TouchCollider, false);
}

}  // namespace Korvex
