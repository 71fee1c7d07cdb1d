#pragma once

#include <array>
#include <optional>
#include <vector>

#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

/// Plays the manager's talks of the calendar: each talk is a list of story scenarios, loaded from the server one by
/// one and played through the story player, after which the calendar is called back. A list may also hold a question,
/// which waits for an answer, a switch, which hands over to the calendar, and the cases that an answer leads to; the
/// calendar's own lists are plain scenarios.
class UICareerCalenderTermEventQuestion final : public KuiPanel {
public:
    NESTED_ENUM(State, int, Stop = 0, Talk = 1, Question = 2, SwitchWait = 3)
    NESTED_ENUM(TalkType, int, Normal = 0, Switch = 1, Question = 2, Case0 = 10, Case1 = 11, Case2 = 12, Case3 = 13,
                Case4 = 14, Case5 = 15, Case6 = 16, Case7 = 17, Case8 = 18, Case9 = 19)
    NESTED_ENUM(CaseType, int, Case0 = 0, Case1 = 1, Case2 = 2, Case3 = 3, Case4 = 4, Case5 = 5, Case6 = 6, Case7 = 7,
                Case8 = 8, Case9 = 9)

    /// One entry of a talk: a scenario and what kind of step it is.
    struct MessageData {
        MessageData() = default;
        MessageData(int id, TalkType type) : Id(id), Type(type) {}

        int Id = 0;
        TalkType Type = TalkType::Normal;

        bool IsCase() const { return Type >= TalkType::Case0 && Type <= TalkType::Case9; }
    };

    static constexpr int INVALID_ID = -1;
    /// The managers whose talks have scenarios of their own, 100000 above the others'.
    static constexpr std::array<uint32_t, 1> FOREIGNER_PROFILE_ID{11993};
    static constexpr std::array<std::array<int, 2>, 12> SCENARIO_ARRAY{{
        {10010, 110010},
        {10221, 110221},
        {10222, 110222},
        {10223, 110223},
        {10224, 110224},
        {10225, 110225},
        {10500, 110500},
        {10701, 110701},
        {10702, 110702},
        {10703, 110703},
        {10704, 110704},
        {10705, 110705},
    }};

    using KuiPanel::Setup;
    /// Builds the talks for the story's manager.
    void Setup(const CardPtr& manager);
    void Play(Career::CareerEventMessage messageType, Callback<void(int)> onSelect, Action onComplete, Action onSwitch);
    void Show() override;
    void Hide() override;
    /// The answer buttons' handler: the button's name is the answer's number.
    void OnPushSelect();
    void StartSwitch(CaseType type);
    bool HasSwitch(Career::CareerEventMessage type) const;
    static int SearchCase(CaseType type, const std::vector<MessageData>* dat);
    void ShowTouchCollider();
    void HideTouchCollider();
    void OnTouchScreen() {}

    State CurrentState() const { return m_State; }
    /// The entries of a talk; null for a talk without a list.
    const std::vector<MessageData>* Table(Career::CareerEventMessage type) const;
    int Cursor() const { return m_CursorMessage; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

private:
    void StartTalk(Career::CareerEventMessage messageType);
    void TalkNext();
    void ExecTalk(const MessageData& entry);
    void RequestScenario(int id, Action onComplete);
    void EndTalk();

    Callback<void(int)> m_CallbackOnSelect;
    Action m_CallbackOnSwitch;
    Action m_CallbackOnComplete;
    std::vector<std::optional<std::vector<MessageData>>> m_TableMessage;
    const std::vector<MessageData>* m_CurrentTable = nullptr;
    MessageData m_CurrentPlayingMessage;
    int m_CursorMessage = -1;
    bool m_IsTalking = false;
    Ref<SceneObject> m_TouchCollider;
    Vector3 m_WindowPosition;
    Ref<SceneObject> m_RootButton;
    State m_State = State::Stop;
    std::vector<Ref<SceneObject>> m_Buttons;
    std::vector<Ref<Engine::Label>> m_LbButtonTexts;

    REFLECT(UICareerCalenderTermEventQuestion, KuiPanel, m_TouchCollider, m_RootButton, m_Buttons, m_LbButtonTexts,
            OnPushSelect, OnTouchScreen)
};

}  // namespace Korvex
