/*
 * Exercises a snapshot of a play whose entries copy values out of a fielder or runner with
 * GetDataFrom and write them back with SetDataTo. The fixture puts a GlobalDataManager in the
 * scene and builds fielders from generated cards. The tests then change the live player or the
 * entry and check which values come back. Not everything is written: a pitcher's hand and a
 * runner's batting side stay with the character, as do the scale and aptitudes when the entry was
 * never filled. The first test fixes the encoded shape.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/Encoding.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/control/ReproData.h"
#include "src/net/api/Message.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using KorvexDebug::Ingame::ReproData;
using KorvexDebug::Ingame::ReproDataDefense;
using KorvexDebug::Ingame::ReproDataOffense;

class ReproDataTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    }
    Ref<DefenseControllerSkelton> MakeFielder(RoleType role, Baseball::Position position) {
        const Ref<DefenseControllerSkelton> fielder =
            SceneObject::Create("Fielder")->AddComponent<DefenseControllerSkelton>();
        const CardPtr card = Testing::MakeCard(7, position);
        UserCharaParamModel::UserCharaFielder aptitude;
        aptitude.position = position;
        // Two aptitudes go on the card before Setup, so that a test can tell a kept or restored
        // list from an emptied one by its size.
        card->p->fielders = {aptitude, aptitude};
        fielder->Setup(std::make_shared<PlayerInfo>(card), role, HomeAway::HOME);
        return fielder;
    }
};

TEST_F(ReproDataTest, ANewRecordTravelsWithNineFieldersFourRunnersAndLowerCasedKeys) {
    // Packing, encoding and parsing again lets the checks see the keys and array forms of the
    // encoded text instead of the C++ members.
    const nlohmann::json json = nlohmann::json::parse(Engine::EncodeJson(Network::Message::Pack(ReproData())));
    EXPECT_EQ(json.at("targetUserId"), 0);
    EXPECT_EQ(json.at("randomCount"), nlohmann::json::parse("[0,0,0,0]"));
    ASSERT_EQ(json.at("reproDataDefenses").size(), 9u);
    ASSERT_EQ(json.at("reproDataOffenses").size(), 4u);
    for (const auto& fielder : json.at("reproDataDefenses")) {
        EXPECT_EQ(fielder.at("scale"), nlohmann::json::parse("[0,0,0]"));
        // An entry that was never captured has its aptitude list encoded as null, not as an empty
        // array.
        EXPECT_TRUE(fielder.at("fielders").is_null());
    }
    for (const auto& runner : json.at("reproDataOffenses")) {
        EXPECT_EQ(runner.at("scale"), nlohmann::json::parse("[0,0,0]"));
        EXPECT_EQ(runner.at("isExist"), false);
    }
    // Counts the top-level keys, so a field added to the record or taken from it shows up here.
    EXPECT_EQ(json.size(), 27u);
}

TEST_F(ReproDataTest, ACapturedFielderIsPutBackAsHeWas) {
    const Ref<DefenseControllerSkelton> fielder = MakeFielder(RoleType::Short, Baseball::Position::SHORT);
    const std::shared_ptr<PlayerInfo>& player = fielder->MyData();
    player->SetDefense(71);
    player->SetThrowing(62);
    player->SetRunning(55);
    player->Data()->c->pitchingHand = Baseball::Hand::LEFT;
    fielder->Object().SetLocalScale({1.1f, 1.2f, 1.1f});
    // A copy, so clearing the player's own list below leaves this one with its two elements for
    // the comparison.
    const auto aptitudes = player->Data()->p->fielders;
    ASSERT_EQ(aptitudes.size(), 2u);

    ReproDataDefense entry;
    entry.GetDataFrom(fielder);
    // Every captured value is replaced by a different one, so the checks pass only when SetDataTo
    // writes it back: defense goes 71, 1, 71.
    player->SetDefense(1);
    player->SetThrowing(1);
    player->SetRunning(1);
    player->Data()->c->pitchingHand = Baseball::Hand::RIGHT;
    player->Data()->p->fielders.clear();
    fielder->Object().SetLocalScale({1, 1, 1});
    entry.SetDataTo(fielder);

    EXPECT_EQ(player->Defense(), 71);
    EXPECT_EQ(player->Throwing(), 62);
    EXPECT_EQ(player->Running(), 55);
    EXPECT_EQ(player->PitchingHands(), Baseball::Hand::LEFT);
    EXPECT_FLOAT_EQ(fielder->Object().LocalScale().y, 1.2f);
    EXPECT_EQ(player->Data()->p->fielders.size(), aptitudes.size());
}

TEST_F(ReproDataTest, AnEntryNeverCapturedZeroesTheParametersButKeepsScaleAndAptitudes) {
    const Ref<DefenseControllerSkelton> fielder = MakeFielder(RoleType::Second, Baseball::Position::SECOND);
    const std::shared_ptr<PlayerInfo>& player = fielder->MyData();
    player->SetDefense(80);
    player->Data()->c->pitchingHand = Baseball::Hand::LEFT;
    fielder->Object().SetLocalScale({1.05f, 1.05f, 1.05f});
    const size_t aptitudes = player->Data()->p->fielders.size();
    ASSERT_GT(aptitudes, 0u);

    // The defaults of an empty entry do reach the parameters: defense 80 becomes 0 and the left
    // hand becomes the right. Its scale must not, or the fielder would lose his 1.05.
    ReproDataDefense().SetDataTo(fielder);

    EXPECT_EQ(player->Defense(), 0);
    EXPECT_EQ(player->Throwing(), 0);
    EXPECT_EQ(player->Running(), 0);
    EXPECT_EQ(player->PitchingHands(), Baseball::Hand::RIGHT);
    EXPECT_FLOAT_EQ(fielder->Object().LocalScale().x, 1.05f);
    EXPECT_EQ(player->Data()->p->fielders.size(), aptitudes);
}

TEST_F(ReproDataTest, APitcherKeepsHisThrowingHand) {
    const Ref<DefenseControllerSkelton> pitcher = MakeFielder(RoleType::Pitcher, Baseball::Position::PITCHER);
    pitcher->MyData()->Data()->c->pitchingHand = Baseball::Hand::LEFT;
    ReproDataDefense entry;
    // The entry asks for the other hand, which is passed over for a pitcher. Defense 40 is still
    // written, which shows that the entry as a whole was not skipped.
    entry.pitchingHands = Baseball::Hand::RIGHT;
    entry.defense = 40;
    entry.SetDataTo(pitcher);
    EXPECT_EQ(pitcher->MyData()->PitchingHands(), Baseball::Hand::LEFT);
    EXPECT_EQ(pitcher->MyData()->Defense(), 40);
}

TEST_F(ReproDataTest, RunnersAreNotedWhenAbsentAndGetBackOnlyTheirRunningAndScale) {
    ReproDataOffense entry;
    entry.running = 33;
    entry.isExist = true;
    // A null runner clears isExist and leaves the rest alone; the 33 kept in running is what the
    // restore further down writes.
    entry.GetDataFrom(nullptr);
    EXPECT_FALSE(entry.isExist);
    EXPECT_EQ(entry.running, 33);

    const Ref<RunnerControllerSkelton> runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
    runner->Setup(std::make_shared<PlayerInfo>(Testing::MakeCard(8, Baseball::Position::CENTER)), RoleType::Runner,
                  HomeAway::AWAY);
    runner->MyData()->SetBattingHands(Baseball::Hand::LEFT);
    // The opposite of the runner's own side, so finding LEFT afterwards proves that SetDataTo
    // leaves the batting side alone, although GetDataFrom reads it.
    entry.battingHands = Baseball::Hand::RIGHT;
    entry.scale = {0.9f, 0.9f, 0.9f};
    entry.SetDataTo(runner);
    EXPECT_EQ(runner->MyData()->Running(), 33);
    EXPECT_EQ(runner->MyData()->BattingHands(), Baseball::Hand::LEFT);
    EXPECT_FLOAT_EQ(runner->Object().LocalScale().z, 0.9f);

    ReproDataOffense captured;
    captured.GetDataFrom(runner);
    EXPECT_TRUE(captured.isExist);
    EXPECT_EQ(captured.battingHands, Baseball::Hand::LEFT);
}

}  // namespace
}  // namespace Korvex
