#pragma once

#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

/// The help desk's menu: each entry fetches the league help data again, opens the menu and offers the held server
/// popups over it.
class HomeStateHelp final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The league's information page; Back returns to the menu.
class HomeStateHelpInfo final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The rewards of each league; Back returns to the menu.
class HomeStateHelpReward final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The player's titles with the help desk's header over them; Back returns to the menu.
class HomeStateHelpTitle final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The weekly ranking page from the league entry, or from the help desk; Back returns where it came from.
class HomeStateWeeklyRankingInfo final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

class HomeStateHelpWeeklyRankingInfo final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The four league rankings: the friend data is made for the page, then the friend counts and the ranking are
/// fetched each visit.
class HomeStateLeagueRanking final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

/// The recent league matches, with their opponents' profiles.
class HomeStateHelpHistory final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;
    void OnEnter() override;
};

}  // namespace Korvex
