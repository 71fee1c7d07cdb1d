#pragma once

#include <array>
#include <string>

#include "src/match/flow/helpers/DirectorStateHelper.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

/// The work of the step before every batter: the next batter is placed in the box, the field is reset for a new
/// at-bat and an introduction of up to three camera animations (pitcher, runners in scoring position, batter) plays.
class InGameBatterNextStateHelper final : public DirectorStateHelper {
public:
    using EventState = InGameCharacterManager::EventState;

    static constexpr int kPlayListSize = 3;
    /// The batter's walk into the box: row 0 bats right-handed or both, row 1 left-handed.
    static constexpr std::array<std::array<EventState, 5>, 2> BatterEventStateRandTable{{
        {EventState::BoxIn_R, EventState::BoxIn2_R, EventState::BoxIn3_R, EventState::BoxIn4_R, EventState::BoxIn5_R},
        {EventState::BoxIn_L, EventState::BoxIn2_L, EventState::BoxIn3_L, EventState::BoxIn4_L, EventState::BoxIn5_L},
    }};
    /// Every ordering of the three runner animations; the columns are first, second and third, so that runners on
    /// several bases never share one.
    static constexpr int SituationRunnerRandTableNumLine = 6;
    static constexpr std::array<std::array<int, 3>, SituationRunnerRandTableNumLine> SituationRunnerRandTable{{
        {0, 1, 2},
        {0, 2, 1},
        {1, 0, 2},
        {1, 2, 0},
        {2, 0, 1},
        {2, 1, 0},
    }};

    explicit InGameBatterNextStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    bool IsEndCameraAnimation() const { return m_IsEndCameraAnimation; }

    /// Places the next batter and decides whether an introduction is played.
    void SetupBeforeNextScene();
    /// Fills the play list and starts it; true when the introduction panel is shown at once.
    bool PlayIntroduction();
    bool PlayCameraAnimation();
    bool PlayCameraAnimationInternal();
    bool CheckPlayable() const;
    void PlayCameraAnimationInternalSituationRunner();
    void PlayCameraAnimationInternalBatter();
    void PlayCameraAnimationInternalPitcher();
    void ResetSituationRunnerAnimation();
    void ResetShift();

    /// The first batter of the tie-break inning: its two runners on first and second, no out, the scores level.
    static bool IsTieBreakStart();
    /// The first batter of the first extra inning, with the bases empty and the scores level.
    static bool IsExtraStart();
    /// Whether the next batter is introduced, by the mode and the situation.
    static bool IsIntroductionPlayed();
    /// The situation entry of the play list for the bases now: "SituationRunner" with "_1", "_2", "_3".
    static std::string SituationRunnerAnimationName();
    /// The batter entry's animation for the batting hand and a digit from 0 to 2.
    static std::string BatterAnimationName(bool battingLeft, int variant);
    /// The commentary that introduces the batter at batting slot `order`, before his earlier at-bats are told.
    static uint32_t SelectBatterLive(int order);
    /// The commentary on this batter's earlier at-bats in the match, or 0 for none.
    static uint32_t SelectLastBatterResultLive(uint64_t playerId);

private:
    void OnSkip();
    void AddPlayList(std::string name);

    std::array<std::string, kPlayListSize> m_RequestPlayCameraAnimations;
    int m_CurrentCameraAnimationCursor = 0;
    bool m_IsEndCameraAnimation = false;
};

}  // namespace Korvex
