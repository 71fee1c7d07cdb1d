#pragma once

#include <cstdint>
#include <vector>

#include "src/match/flow/helpers/DirectorStateHelper.h"

namespace Korvex {

class BatterControllerSkelton;
class CatcherControllerSkelton;
class InGameScoreManager;
class InGameUmpire;
class PitcherControllerSkelton;

/// The work of a change of sides: the turn moves on with its commentary, the scoreboard shows, the fielders walk off,
/// a player is closed up on, and after a while or a touch the teams swap behind a wipe.
class InGameChangeStateHelper final : public DirectorStateHelper {
public:
    static constexpr float kAutoTransitionTimeDefault = 5.0F;

    /// The kind of home-run banner that the new half-inning may need.
    enum class HomerunLoadType { PreEmpt = 0, Reverse = 1, Sayonara = 2 };

    explicit InGameChangeStateHelper(Ref<StateBase> owner) : DirectorStateHelper(owner, nullptr) {}

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    bool IsDoneProcess() const { return IsTimeOver() || m_IsRequestTouchSkip; }
    bool IsTimeOver() const { return m_Timer >= m_AutoTransitionTimeParam; }
    bool IsTouchSkipEnabled() const { return m_IsTouchSkipEnabled; }
    float AutoTransitionTime() const { return m_AutoTransitionTimeParam; }
    float SkipValidTime() const { return m_SkipValidTime; }

    /// The wipe, then the swap, then `onComplete`.
    void OnPlayFinishAnimation(Action onComplete);
    /// Swaps the teams' roles on the field.
    void ExecChange();

    void ResetBeforeProceedTurn();
    void ProceedTurn();
    void ResetAfterProceedTurn();
    void LiveBeforeProceedTurn();
    void LiveAfterProceedTurn();
    void HideUIs();
    void ShowUIs();
    void ProductDefenses();
    void ProductCloseUp(bool isStrikeOut);

    /// The commentary on the half-inning that ended, before the turn moves on.
    static std::vector<uint32_t> SelectLiveBeforeProceedTurn(const InGameScoreManager& book,
                                                             const InGameUmpire& umpire);
    /// The commentary on the half-inning that starts.
    static uint32_t SelectLiveAfterProceedTurn(const InGameScoreManager& book);
    static HomerunLoadType SelectHomerunLoadType(const InGameScoreManager& book);

private:
    float m_Timer = 0;
    float m_AutoTransitionTimeParam = kAutoTransitionTimeDefault;
    bool m_IsTouchSkipEnabled = false;
    bool m_IsRequestTouchSkip = false;
    float m_SkipValidTime = 0;
    Ref<BatterControllerSkelton> m_Batter;
    Ref<PitcherControllerSkelton> m_Pitcher;
    Ref<CatcherControllerSkelton> m_Catcher;
};

}  // namespace Korvex
