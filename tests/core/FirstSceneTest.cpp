/*
 * Checks which scene a user enters first, and that a user already in memory is not fetched again.
 * The first test runs a table of cases through ChooseFirstScene, loading the pending tutorial
 * steps into a TutorialEventManager before each call, since the function itself takes only the
 * login flag and the launch text. Describe turns the chosen scene and its parameter into words,
 * both for failure messages and for exact comparisons.
 */
#include <memory>
#include <string>
#include <vector>

#include "src/core/scene/DugoutSceneParam.h"
#include "src/core/scene/FirstScene.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using FirstSceneTest = ::Testing::EngineTest;

// One row of the table: the tutorial steps still to do, whether a login exists, and the launch
// text, followed by the scene expected from them.
struct Case {
    const char* what;
    std::vector<uint32_t> pendingSteps;
    bool hasLogin;
    const char* launchParameter;
    GameSceneType scene;
    /// For the home scene, the state that it opens in; 0 for no parameter.
    int homeState = 0;
};

// Tries the known parameter types in turn. A null parameter fails each cast, so the text is then
// the scene's name alone, as in "Title"; a dugout parameter gives, for example, "Dugout at Order".
std::string Describe(const FirstScene& first) {
    std::string text = EnumName(first.scene);
    if (const auto home = std::dynamic_pointer_cast<HomeSceneParam>(first.param)) {
        text += " at " + EnumName(home->toState);
    } else if (const auto match = std::dynamic_pointer_cast<NormalGameScene::SetupParameter>(first.param)) {
        text += match->isTutorialStart ? " for the tutorial" : " for a match";
    } else if (const auto dugout = std::dynamic_pointer_cast<DugoutSceneParam>(first.param)) {
        text += " at " + EnumName(dugout->startState);
    }
    return text;
}

TEST_F(FirstSceneTest, TheEntranceSendsEachUserToTheRightScene) {
    // The rows show an order of precedence. Without a login the title comes first; then a pending
    // step decides, even against a launch text, as {1100, 1199} with "goto:Dugout" still goes
    // home. The launch text counts once no step is pending. It needs the "goto:" prefix and the
    // scene's exact name, so "goto:dugout" and "goto:2" fall back to the home league, while a
    // repeated prefix is accepted.
    const Case cases[] = {
        {"a fresh install", {}, false, "", GameSceneType::Title},
        {"registration pending", {3, 150}, true, "", GameSceneType::Register},
        {"before the tutorial match, whatever the launch says",
         {150},
         true,
         "goto:Dugout",
         GameSceneType::InGameNormal},
        {"practice to start", {180, 190}, true, "", GameSceneType::HomeLeague, 10},
        {"practice", {190}, true, "", GameSceneType::HomeLeague, 30},
        {"before the dugout", {199}, true, "", GameSceneType::HomeLeague, 10},
        {"the dugout order", {269}, true, "", GameSceneType::Dugout},
        {"the home league to start", {400}, true, "", GameSceneType::HomeLeague, 33},
        {"the last step", {999}, true, "", GameSceneType::HomeLeague, 10},
        {"a later step still forced", {1100, 1199}, true, "goto:Dugout", GameSceneType::HomeLeague},
        {"past everything, no launch parameter", {}, true, "", GameSceneType::HomeLeague},
        {"launched to the dugout", {}, true, "goto:Dugout", GameSceneType::Dugout},
        {"launched to the career menu", {}, true, "goto:CareerMenu", GameSceneType::CareerMenu},
        {"a name in other letters", {}, true, "goto:dugout", GameSceneType::HomeLeague},
        {"a member's number", {}, true, "goto:2", GameSceneType::HomeLeague},
        {"no prefix", {}, true, "Dugout", GameSceneType::HomeLeague},
        {"a doubled prefix", {}, true, "goto:goto:Dugout", GameSceneType::Dugout},
    };
    // One manager serves the whole table, so the test relies on InitDataList replacing the steps
    // of the row before.
    const Ref<TutorialEventManager> tutorials = SceneObject::Create("Tutorial")->AddComponent<TutorialEventManager>();
    for (const Case& test : cases) {
        std::vector<TutorialModel> models;
        for (const uint32_t id : test.pendingSteps) models.push_back({.id = id});
        tutorials->InitDataList(models);

        const FirstScene first = ChooseFirstScene(test.hasLogin, test.launchParameter);
        EXPECT_EQ(first.scene, test.scene) << test.what << ": " << Describe(first);
        EXPECT_FALSE(first.offerContinue) << test.what;
        const auto home = std::dynamic_pointer_cast<HomeSceneParam>(first.param);
        // A missing parameter and one of another type both count as 0, so rows without a homeState
        // also check that no home parameter was made.
        EXPECT_EQ(home ? static_cast<int>(home->toState) : 0, test.homeState) << test.what << ": " << Describe(first);
        if (test.scene == GameSceneType::InGameNormal) {
            EXPECT_EQ(Describe(first), "InGameNormal for the tutorial");
        }
        // The table has no column for the dugout's state, so the row with step 269 is picked out
        // here to check that it opens on the order.
        if (test.pendingSteps == std::vector<uint32_t>{269}) EXPECT_EQ(Describe(first), "Dugout at Order");
    }
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

// With a user stored in the data manager, DownloadUser has to run its callback before it returns,
// and exactly once. The count is read straight after the call with no frame in between, so an
// answer that came later would leave it at 0.
TEST_F(FirstSceneTest, ALoadedUserIsNotDownloadedAgainUnlessForced) {
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    data->SetUser(std::make_shared<UserModel>());
    int calls = 0;
    GameScene::DownloadUser([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Korvex
