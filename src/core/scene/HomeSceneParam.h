#pragma once

#include "engine/reflect/Enum.h"
#include "src/core/scene/SceneParameter.h"

namespace Korvex {

/// The flow states of the home scene. The numbers are those that other scenes and the tutorial scripts name.
NAMED_ENUM(HomeDirectorState, int, Boot = 0, LoginBonus = 1, News = 2, Main = 10, League = 30, LeagueInfo = 31,
           LeagueRanking = 32, LeaguePanorama = 33, LeagueOwner = 34, WeeklyRankingInfo = 35, Friend = 40,
           FriendCreate = 41, FriendParticipation = 42, Shop = 50, Help = 60, HelpInfo = 61, HelpReward = 62,
           HelpHistory = 63, HelpWeeklyRankingInfo = 64, User = 70, Map = 80, ChangeRegion = 90, ConfirmTrophy = 100,
           Country = 110, HelpTitle = 120, EventList = 130, EventDetailList = 131, EventConfirm = 132, Next = 10000)

/// Where the home scene opens.
struct HomeSceneParam : SceneParameter {
    HomeDirectorState toState{};
    bool showScout = false;
    bool isStateLeagueStartPitcher = false;
};

}  // namespace Korvex
