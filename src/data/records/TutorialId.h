#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The server's tutorial steps that code compares against. Scripts may use ids that have no name here.
NAMED_ENUM(TutorialId, int, None = 0, SelectTeam = 1, EntryComplete = 3, OpeningStart = 10, OpeningMovie = 100, Batting = 120, PitcherMovie = 130, Pitching = 140, TitleMovie = 150, CardPackGet = 160, OpeningLast = 160, PracticeStart = 180, PracticeSoul = 185, Practice = 190, PracticeGetChara = 191, PracticeGetPack = 192, BeforeDugoutHomeOrder = 199, DugoutExecute = 269, Dugout = 270, StartHomeLeague = 400, TutorialEnd = 999, ScoutDescTrigger = 1100, ScoutDescEnd = 1199, CareerHighTrigger = 1200, CareerHighEnable = 1202, CareerHighStart = 1209, CareerHighExchangeOpen = 1210, CareerHigh_LastTutorial = 1214, ChangePitcherMsgStart = 1301, ChangePitcher = 1304, FirstLeagueStart = 1400, FirstLeague = 1410, FirstLeagueTrigger01 = 1440, FirstLeagueTrigger12 = 1495, FirstLeagueEnd = 1570, SecondLeagueV2 = 1576, SecondLeagueWin2Regions = 1577, SecondLeagueHalfComplete = 1578, SecondLeaguePreComplete = 1579, SecondLeagueComplete = 1580, FirstLeagueManagerMode = 1598, FirstPvpVsUserTrigger = 1602, FirstPvpVsUserEnd = 1620, OrderPowerUp = 1710, StarterPitcherRecoverDesc = 1800, SecondLeaguePreCompV1 = 10001, SecondLeaguePreCompV2 = 10002, SecondLeaguePreCompV3 = 10003, SecondLeaguePreCompV4 = 10004, SecondLeaguePreCompV5 = 10005)

}  // namespace Korvex
