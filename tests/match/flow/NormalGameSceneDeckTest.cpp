/*
 * Checks how the match scene handles the answers to its deck requests, by calling its static
 * response functions with ready-made answers. A good answer is written to the global data and its
 * completion callback runs; an answer with an error must leave the data alone, skip the callback
 * and request the home scene. Both tests start from decks marked 7 and 8, and the answers carry 99
 * and 98, so the card id tells which deck is stored.
 */
#include <functional>
#include <string>

#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/TrainingMessages.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class NormalGameSceneDeckTest : public ::Testing::EngineTest {
protected:
    NormalGameSceneDeckTest() {
        const Ref<SceneObject> system = MakeTestSystemObject();
        m_Global = system->AddComponent<GlobalDataManager>();
        RunFrames(1);
        m_Global->SetMyDeck(Deck(7));
        m_Global->SetTargetDeck(Deck(8));
    }

    // A deck of one card, known by its id; enough to tell decks apart but not to build a team.
    static CardList Deck(uint64_t id) {
        const auto card = std::make_shared<UserCharaDataModel>();
        card->id = id;
        return {card};
    }

    Ref<GlobalDataManager> m_Global;
};

// Every deck request answered with an error: nothing of it is stored, no match is built and the scene goes home.
TEST_F(NormalGameSceneDeckTest, AnErrorAnswerStoresNothingAndLeavesForHome) {
    // The answer is filled with decks and a user as well as the error. If a handler stored before
    // it looked at the error, ids 99 and 98 would show up in the global data.
    const auto errorOf = [](auto response) {
        response.Error = Network::ErrorCode::ERROR;
        response.myDeck = Deck(99);
        response.targetDeck = Deck(98);
        response.targetUser = std::make_shared<TargetUserModel>();
        return response;
    };
    const struct {
        std::string name;
        // Wraps the four handlers, whose answer types differ, behind one signature so that a
        // single loop can check them alike.
        std::function<void(const std::function<void()>&)> answer;
    } cases[] = {
        {"deck", [&](const auto& done) { NormalGameScene::ResponseBattleDeck(errorOf(BattleDeckResponse{}), done); }},
        {"friend deck",
         [&](const auto& done) { NormalGameScene::ResponseBattleDeck(errorOf(BattleDeckFriendResponse{}), done); }},
        {"training start",
         [&](const auto& done) { NormalGameScene::ResponseTrainingStart(errorOf(TrainingStartResponse{}), done); }},
        {"tutorial deck",
         [&](const auto& done) { NormalGameScene::ResponseTutorialDeck(errorOf(TutorialDeckResponse{}), done); }},
    };
    for (const auto& item : cases) {
        bool completed = false;
        item.answer([&completed] { completed = true; });
        EXPECT_FALSE(completed) << item.name;
        EXPECT_EQ(m_Global->MyDeck().at(0)->id, 7u) << item.name;
        EXPECT_EQ(m_Global->TargetDeck().at(0)->id, 8u) << item.name;
        // The fixture never sets a target user, so null means that the one in the answer was
        // dropped.
        EXPECT_EQ(m_Global->TargetUser(), nullptr) << item.name;
        EXPECT_EQ(AppSceneManager::I()->RequestNextSceneTypeForSST(), GameSceneType::HomeLeague) << item.name;
    }
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(NormalGameSceneDeckTest, AGoodDeckAnswerIsStoredAndEndsTheStep) {
    AllowError("Invalid UserCharaDataModel");  // one-card decks make no line-up; only the storing is looked at here
    BattleDeckResponse response;
    response.myDeck = Deck(99);
    response.targetDeck = Deck(98);
    response.targetUser = std::make_shared<TargetUserModel>();
    bool completed = false;
    NormalGameScene::ResponseBattleDeck(response, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(m_Global->MyDeck().at(0)->id, 99u);
    EXPECT_EQ(m_Global->TargetDeck().at(0)->id, 98u);
    // The very same object as in the answer, not merely an equal one.
    EXPECT_EQ(m_Global->TargetUser(), response.targetUser);
    // Only the error path asks for the home scene.
    EXPECT_NE(AppSceneManager::I()->RequestNextSceneTypeForSST(), GameSceneType::HomeLeague);
}

}  // namespace
}  // namespace Korvex
