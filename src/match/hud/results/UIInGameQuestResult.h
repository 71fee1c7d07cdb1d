#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/audio/voices/AudioObject.h"
#include "src/data/records/AccountRecords.h"

namespace Engine {
class Button;
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIExperienceSliderHelper;
struct QuestEndResponse;

/// The screen that closes a cleared quest stage: the stage's record as the server keeps it (best score, rank and the
/// extra goals reached), the experience bar with a possible level-up, the money gained counted up, and OK, which
/// hands out the first-clear rewards before the screen closes. The user record is replaced by the answer's as soon as
/// the screen starts, before anything shows.
///
/// A press of skip cuts short the step that runs: the experience bar jumps to its end, the count to its total. Presses
/// during the level-up are dropped when it ends, so that they never carry into the count.
class UIInGameQuestResult final : public Component {
public:
    static constexpr const char* kTemplate = "UIInGameQuestResult";
    NESTED_ENUM(SkipPhase, int, Begin = 0, LevelUp = 1)

    /// The values of this result.
    struct Parameter {
        int OldExperience = 0;
        int NewExperience = 0;
        int64_t OldMoney = 0;
        int64_t NewMoney = 0;
        std::vector<UserIncentiveModel> Incentives;
    };

    /// Prepares the screen from the answer to the quest end and starts its sequence; `onComplete` follows the closing
    /// animation.
    void Play(std::shared_ptr<QuestEndResponse> response, Action onComplete);
    void OnPushSkip() { ++m_PlaySkipPhase; }
    void OnPushOK();
    void ActiveSkip(bool isActive);
    void SetPhase(SkipPhase phase);
    bool IsSkip() const { return m_PlayPhase < m_PlaySkipPhase; }

    const Parameter& Param() const { return m_Param; }
    int PlayPhase() const { return m_PlayPhase; }
    bool IsCountUpSounding() const { return static_cast<bool>(m_loopAudioObject); }

    /// The rank's letter as the record shows it; "-" before any rank.
    static std::string RankText(int rank);

    void OnDestroyed() override;

private:
    Routine PlayRoutine();
    Routine LevelUp(int oldExperience, int newExperience);
    Routine CountUp(int gold);
    void ShowRecord(const UserClearedQuestModel* record);

    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    Ref<Engine::Button> m_SkipButton;
    Ref<SceneObject> m_Header;
    Ref<Engine::Widget> m_ExpWidget;
    Ref<UIExperienceSliderHelper> m_UIExperienceSliderHelper;
    std::vector<Ref<Engine::Widget>> m_TotalWidgets;
    std::vector<Ref<SceneObject>> m_TotalRoots;
    Ref<Engine::Label> m_TotalGoldLabel;
    Ref<SceneObject> m_OKButton;
    // The stage's record in the header.
    Ref<Engine::Label> m_ScoreLabel;
    Ref<Engine::Label> m_RankLabel;
    std::vector<Ref<Engine::Label>> m_SubMissionLabels;

    int m_PlayPhase = 0;
    int m_PlaySkipPhase = 0;
    AudioHandle m_loopAudioObject;
    Parameter m_Param;
    Action m_OnComplete;

    REFLECT(UIInGameQuestResult, Component, m_DialogAnimationHelper, m_SkipButton, m_Header, m_ExpWidget,
            m_UIExperienceSliderHelper, m_TotalWidgets, m_TotalRoots, m_TotalGoldLabel, m_OKButton, m_ScoreLabel,
            m_RankLabel, m_SubMissionLabels, OnPushSkip, OnPushOK)
};

}  // namespace Korvex
