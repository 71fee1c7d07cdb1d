/*
 * Plays the career calendar's pages one after another with made-up data: the header and the
 * turning board, then the result of the day. OnStarted creates the managers that are not there
 * yet, stores the scene and the play response in GlobalDataManager, and starts the Pages routine.
 * Pages loads the bundles, shows each page and waits for its animation, and pauses once for a tap.
 * The schedule, the overview and the player's totals all describe the same third day, so they have
 * to be changed together.
 */
#include "tests/content/code/career/CareerCalendarGallery.h"

#include "engine/assets/Resources.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/results/CareerMatchResult.h"
#include "src/outgame/career/screens/UICareerCalendarTurnOver.h"
#include "src/outgame/career/screens/UICareerCalenderDailyResult.h"
#include "src/outgame/career/screens/UICareerCalenderHeader.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using namespace Korvex;

REGISTER(CareerCalendarGallery)

namespace {

using enum BattingResultType;

constexpr Baseball::Team kMine = Baseball::Team::OWLS;
constexpr Baseball::Team kOther = Baseball::Team::HORNETS;

// Six days, with ids from 1 and list positions from 0, so the day with id 3 is at position 2. Day
// 1 is training and has no match, days 2 to 5 are pennant games and day 6 is a digest game.
std::vector<CareerScheduleModel> Schedule() {
    std::vector<CareerScheduleModel> days;
    for (int id = 1; id <= 6; ++id) {
        CareerScheduleModel day{.id = id, .type = Career::ScheduleType::PennantGame};
        if (id == 1) day.type = Career::ScheduleType::Training;
        if (id == 6) day.type = Career::ScheduleType::DigestGame;
        // The career club is at home on the odd days, the third (the day played) among them.
        if (id > 1)
            day.match.push_back({.home = id % 2 == 1 ? kMine : kOther, .visitor = id % 2 == 1 ? kOther : kMine});
        days.push_back(day);
    }
    return days;
}

/// The third day: the career club at home wins 5-3; its batter has four at-bats, one of them a two-run home run.
CareerOverviewModel Game() {
    CareerOverviewModel overview;
    overview.scheduleId = 3;
    overview.isHome = true;
    // The visitors' innings come first and the home side's second: 1 + 2 = 3 against 1 + 3 + 1 =
    // 5. The hits and errors below keep the same order.
    overview.scoreList = {{0, 1, 0, 0, 2, 0, 0, 0, 0}, {1, 0, 0, 3, 0, 0, 0, 1, 0}};
    overview.hitList = {{1, 2, 0, 1, 3, 0, 1, 0, 0}, {2, 0, 1, 4, 0, 1, 0, 2, 1}};
    overview.errorList = {{0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0}};
    // Innings count from 0. The two-run home run is in inning 3, where the home row has 3 runs, so
    // it fits the score. Only the first entry names std::tuple; it sets the element type that the
    // other braces convert to.
    for (const auto& [id, inning, result, runs, rate] : {std::tuple{3, 0, LeftHit, 0, 31.0F},
                                                         {12, 1, StruckOutSwinging, 0, 24.0F},
                                                         {25, 3, RightHomeRun, 2, 45.0F},
                                                         {40, 7, GrounderToShort, 0, 18.0F}}) {
        BattingData data;
        data.BattingId = id;
        data.Inning = inning;
        data.BattingResultType = result;
        data.HitRate = rate;
        // One runner id is added for each run, so the home run gets 100 and 101 and the other
        // at-bats leave the list empty.
        for (int run = 0; run < runs; ++run) data.HomeinRunnerIds.push_back(100 + static_cast<uint64_t>(run));
        overview.battingDataList.push_back(data);
    }
    return overview;
}

}  // namespace

void CareerCalendarGallery::OnStarted() {
    // A manager is created only when none is alive, so the gallery can also start where some are
    // already running.
    if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    if (!MessageManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    const Ref<SceneObject> managers = SceneObject::Create("CareerManagers");
    if (!GlobalDataManager::IsValid()) managers->AddComponent<GlobalDataManager>();
    managers->AddComponent<CareerDataManager>();
    if (!AssetBundleManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/AssetBundlePlugin"));

    auto scene = std::make_shared<CareerSceneData>();
    scene->TeamId = kMine;
    scene->Condition = Career::Condition::Good;
    // This id has to match the overview's scheduleId and the entry at position 2, which Pages
    // shows as the current day.
    scene->CurrentScheduleId = 3;
    scene->ScheduleList = Schedule();
    scene->Chara = std::make_shared<UserCharaDataModel>();
    scene->Chara->level = 12;
    scene->Chara->c = std::make_shared<CharaModel>();
    scene->Chara->c->name = "山田 太郎";
    scene->Chara->p = std::make_shared<UserCharaParamModel>();
    // These are the totals before the day and CharaResult holds those after it. The difference is
    // the game itself: 4 at-bats, 2 hits, 1 home run, 2 runs batted in and one more team win.
    scene->PreCharaResult = std::make_shared<CharaResultModel>(CharaResultModel{
        .teamResult = {BattleResult::Win}, .atBats = 4, .hits = 1, .homeRuns = 0, .rbi = 1, .ops = 0.55F});
    scene->CharaResult =
        std::make_shared<CharaResultModel>(CharaResultModel{.teamResult = {BattleResult::Win, BattleResult::Win},
                                                            .atBats = 8,
                                                            .hits = 3,
                                                            .homeRuns = 1,
                                                            .rbi = 3,
                                                            .ops = 0.9F});
    GlobalDataManager::I()->SetCareerData(scene);
    auto response = std::make_shared<CareerPlayResponse>();
    response->careerOverview = std::make_shared<CareerOverviewModel>(Game());
    GlobalDataManager::I()->SetCurrentPlayResponse(response);
    // The routine starts last because it reads the scene and the response back from
    // GlobalDataManager.
    StartRoutine(Pages());
}

Routine CareerCalendarGallery::Pages() {
    co_await Engine::NextFrame();  // the bundle system learns where the content is
    // The flag is shared with the callback, so it stays valid however late the callback runs. The
    // other waits below work the same way.
    const auto manifest = std::make_shared<bool>(false);
    AssetBundlePlugin::LoadAsyncVersionManifest([manifest] { *manifest = true; });
    co_await Engine::Until([manifest] { return *manifest; });
    // The gallery's own object has to carry the CareerUI, which is used below without a check.
    const Ref<CareerUI> ui = Object().GetComponent<CareerUI>();
    const Ref<ResourceManager> resources = ResourceManager::I();
    // The bundles are first requested by name and then loaded together by LoadAllAssetBundle,
    // which reports once through its callback.
    resources->RequestLoadingAssetBundles(
        {"Effects/ef-CarrierHigh", "Common/Logos/02/primary256", "Common/Logos/08/primary256"});
    const auto loaded = std::make_shared<bool>(false);
    resources->LoadAllAssetBundle([loaded] { *loaded = true; }, {});
    co_await Engine::Until([loaded] { return *loaded; });
    CareerEffect::I()->SetupForPlayer();
    // The screens are shown only after both this setup and PostSetup have finished.
    co_await ui->SetupCareerPlayer(0, 1);
    ui->PostSetup();

    const auto header = ui->ShowUI(CareerUI::UIType::CalenderHeader).As<UICareerCalenderHeader>();
    const std::shared_ptr<CareerSceneData> scene = GlobalDataManager::I()->CareerData();
    if (header) {
        header->UpdateMyCondition(scene->Condition, true);
        header->UpdateDayWithAnimation(scene->ScheduleList[2], {});
    }
    const auto board = ui->ShowUI(CareerUI::UIType::CalendarTurnOver).As<UICareerCalendarTurnOver>();
    board->SetupSugoroku(scene->ScheduleList);
    // Play returns how long its animation takes, and the routine waits for that many seconds
    // before it listens for a tap.
    co_await Engine::RealSeconds(
        board->Play({.UIType = UICareerCalendarTurnOver::Type::Pennant, .Schedule = scene->ScheduleList[2]}));
    // The script taps to go on.
    const auto tapped = std::make_shared<bool>(false);
    // The handler is added only after the animation, so a tap made during it does not skip the
    // page.
    CareerManager::I()->OnScreenClicked.Add([tapped] { *tapped = true; });
    co_await Engine::Until([tapped] { return *tapped; });
    // The event is cleared so that later taps no longer reach this handler.
    CareerManager::I()->OnScreenClicked.Clear();
    const auto turned = std::make_shared<bool>(false);
    board->TurnOver([turned] { *turned = true; });
    co_await Engine::Until([turned] { return *turned; });
    // The board is hidden only once it has reported the end of its turn; hiding it sooner would
    // cut the animation short.
    ui->HideUI(CareerUI::UIType::CalendarTurnOver);

    const auto daily = ui->ShowUI(CareerUI::UIType::CalenderDailyResult).As<UICareerCalenderDailyResult>();
    const auto opened = std::make_shared<bool>(false);
    daily->OpenWithAnimation([opened] { *opened = true; });
    co_await Engine::Until([opened] { return *opened; });
    // Taking the first match needs a day that has one: day 3 does, while the training day's list
    // is empty.
    CareerMatchResult day(CareerMatch(scene->ScheduleList[2].match.front()));
    // The team tells the result which side of the match is the career club. The routine ends after
    // PlayDay and leaves the daily page open.
    day.SetOverview(*GlobalDataManager::I()->CurrentPlayResponse()->careerOverview, kMine);
    daily->PlayDay(day, {}, false);
}

}  // namespace Testing
