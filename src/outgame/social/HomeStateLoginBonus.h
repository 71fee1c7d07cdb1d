#pragma once

#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

/// Home's first state on every entry: over the main screen it runs the day's login bonus, the notices of weekly
/// ranking rewards reached and of challenges cleared with their rewards handed out, the news, and the server popups
/// held for a quiet moment, one after the other, and then leads to `Main`. A user of the trial league sees only the
/// popups.
class HomeStateLoginBonus final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;

    /// Set when the bonus screen opens: the news follows it whatever its version.
    bool IsForceShowNews() const { return m_isforceShowNews; }

private:
    /// The home map blurred, the league background and the main menu, without its answers yet.
    void SetupMainUI();
    void RequestLoginBonus();
    void CheckAchieveWeeklyRankingIncentive();
    void CheckChallenge();
    void CheckNews();
    void ToFinish();

    bool m_isforceShowNews = false;
};

}  // namespace Korvex
