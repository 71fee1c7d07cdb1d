/*
 * Checks when HomeStateMap reports that a tutorial event is there to play. The one test sets up
 * the data and tutorial managers on scene objects and fixes which regions the user owns. A table
 * then varies the league mode, the pending event and the listed scripts, and a fresh map is asked
 * about each row. The answer turns on a script being listed that fits both the mode and the flow
 * name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/TutorialId.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/home/map/HomeStateMap.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using HomeStateMapTest = ::Testing::EngineTest;

/// A home script of the tutorial started by the flow of that name.
TutorialModel Script(uint32_t id, const std::string& flow) {
    // The dates run from the epoch to 4 * 2^32 = 17179869184 seconds, in the year 2514, so a
    // script does not fall out of date. The int64_t is needed because a shift by 32 is undefined
    // for a 32-bit int.
    return {.id = id,
            .sceneName = "HomeLeague",
            .startDate = Engine::DateTime::FromUnixSeconds(0),
            .endDate = Engine::DateTime::FromUnixSeconds(int64_t{4} << 32),
            .tutorialEvent = {{.command = 1, .param = "2," + flow}, {.command = 6, .param = "0"}}};
}

TEST_F(HomeStateMapTest, TheMapWaitsForATutorialEventOnlyWhenAScriptIsThereToPlayIt) {
    const Ref<SceneObject> global = SceneObject::Create("Global");
    global->AddComponent<LocalDataManager>();
    const Ref<GlobalDataManager> data = global->AddComponent<GlobalDataManager>();
    const Ref<TutorialEventManager> tutorials = SceneObject::Create("Tutorial")->AddComponent<TutorialEventManager>();
    // The user owns TokyoNorth alone, so on the group route Saitama with tutorial 1440 is the step
    // still ahead. The GROUP rows below depend on that pair.
    data->SetLeagueGroupFlowModels(
        {{.regionId = RegionId::TokyoNorth}, {.regionId = RegionId::Saitama, .tutorialId = 1440}});
    data->SetupUserRegions({{.regionId = RegionId::TokyoNorth, .bestWinStreak = 1}});
    struct Case {
        const char* what;
        LeagueMode mode;
        TutorialId event;
        std::vector<TutorialModel> scripts;
        bool waits;
    };
    // A matching id is not enough: 1570 counts with the flow FirstLeagueFinishEvent and not with
    // Elsewhere. In GROUP mode 1570 does not stand in for the missing 1440 either.
    const Case cases[] = {
        {"a region league event without its script",
         LeagueMode::REGION,
         TutorialId::SecondLeagueWin2Regions,
         {},
         false},
        {"a region league event with its script",
         LeagueMode::REGION,
         TutorialId::SecondLeagueWin2Regions,
         {Script(1577, "StartSecondLeagueMapEventWin2Regions")},
         true},
        {"the event of the last region, which the owner plays",
         LeagueMode::REGION,
         TutorialId::SecondLeagueComplete,
         {Script(1580, "StartSecondLeagueMapEventV2")},
         false},
        {"the first league's end with its script",
         LeagueMode::REGION,
         {},
         {Script(1570, "FirstLeagueFinishEvent")},
         true},
        {"the first league's end listed without its flow", LeagueMode::REGION, {}, {Script(1570, "Elsewhere")}, false},
        {"the group route's next step with its script",
         LeagueMode::GROUP,
         {},
         {Script(1440, "StartFirstLeagueMapEvent01"), Script(1570, "FirstLeagueFinishEvent")},
         true},
        {"the group route's next step without one",
         LeagueMode::GROUP,
         {},
         {Script(1570, "FirstLeagueFinishEvent")},
         false},
        {"nothing pending", LeagueMode::GROUP, {}, {}, false},
    };
    for (const Case& c : cases) {
        // The managers live through the whole loop, so each row sets the user, the event and the
        // scripts again before the map is asked.
        auto user = std::make_shared<UserModel>();
        user->pvp = std::make_shared<UserPvpStatusModel>();
        user->pvp->leagueMode = c.mode;
        user->pvp->regionId = RegionId::TokyoNorth;
        data->SetUser(user);
        data->SetPlayLeagueEventId(c.event);
        tutorials->InitDataList(c.scripts);
        HomeStateMap map(nullptr);
        EXPECT_EQ(map.IsPlayTutorialEvent(), c.waits) << c.what;
    }
}

}  // namespace
}  // namespace Korvex
