#pragma once

#include "src/data/baseball/MatchEnums.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"

namespace Korvex {

class UIInGameTutorialControlGuid;
class UIInGameTutorialOrder;
class UINormalPitching;

/// The pitching lesson: one guided pitch (the pitch, the course on the track pad, the timing gauge that stops near its
/// start and at its just point while the script talks), then free pitching to a computer batter until the order
/// banner is full. A pitch succeeds on a timing of Perfect, Great or Nice.
class TutorialGameStatePitchingStep1Play final : public TutorialGameStatePlayingCommon {
public:
    /// The seconds before the final sequence once the banner is full, and before the next free pitch.
    static constexpr float kFinishWait = 1.5F;
    static constexpr float kNextPitchWait = 2.5F;

    explicit TutorialGameStatePitchingStep1Play(Ref<TutorialGameDirector> director);

    void OnEnter() override;
    void OnExit() override;
    void OnTutorialEnd() override;
    void OnTips(int id, const std::string& text, float x, float y, int width, int height) override;
    void OnPlayFinalTutorial() override;

    static bool IsSuccessTiming(PitchingTimingResult timing) { return timing < PitchingTimingResult::Bad; }

    // The pitching panel's tutorial callbacks.
    void OnPitchSelect();
    void OnCourseSelect();
    void OnStartTiming();
    void OnJustTiming();
    void OnJustTimingTap() {}
    void OnTimingDecision();

    void OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& args);
    void OnNextPlayFree(const std::shared_ptr<InGameEventManager::EventArgs>& args);

protected:
    void OnEnterState(int state, const std::vector<std::string>& data) override;
    void OnUpdateState(int state) override;
    void OnExitState(int state) override;

private:
    void HideAllUI();
    void ShowGuide();
    void SetNextPlay(
        void (TutorialGameStatePitchingStep1Play::*handler)(const std::shared_ptr<InGameEventManager::EventArgs>&));
    /// The computer batter swings at a pitch whose timing meets the sub-step's rule.
    void UpdateComputerSwing(bool requirePerfect);
    static PitchingTimingResult CurrentTiming();
    static Routine DecisionRoutine(Ref<TutorialGameStatePitchingStep1Play> self);
    static Routine FreePitchingRoutine(Ref<TutorialGameStatePitchingStep1Play> self);
    static Routine FinishRoutine(Ref<TutorialGameStatePitchingStep1Play> self);
    static Routine NextPitchRoutine(Ref<TutorialGameStatePitchingStep1Play> self);

    Ref<UIInGameTutorialOrder> m_OrderUI;
    Ref<UINormalPitching> m_PitchingUI;
    Ref<UIInGameTutorialControlGuid> m_GuidUI;
};

}  // namespace Korvex
