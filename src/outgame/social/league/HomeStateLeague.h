#pragma once

#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/social/league/UIHomeLeague.h"

namespace Korvex {

/// The league entry: the entry screen in front of the league stage until the player decides, then the server's check
/// of his match room and the real-time scene over home. An unfinished match skips the screen and goes straight there.
class HomeStateLeague final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnTutorialCallFunc(const std::string& param) override;

    void OnResult(UIHomeLeague::Result result);
    /// Adds the real-time scene over home; the home flow stays here underneath.
    void OnCompleteBattleCheckDigest();
    void OnErrorBattleCheckDigest() { ToMain(); }
    void ToMain();
    void ToWeeklyRankingInfo();

private:
    void CheckRunningMatch();
    void Decide();
};

/// A league information step that the director keeps registered; it does nothing of its own.
class HomeStateLeagueInfo final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
};

}  // namespace Korvex
