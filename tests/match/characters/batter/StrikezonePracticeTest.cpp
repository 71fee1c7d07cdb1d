/*
 * Puts a batter through the opponent's area message and reads the result back from the player's
 * stats. The card starts with areas 1 and 5 at Well, and the calls to SetStrikezoneAreaPractice
 * run one after another on the same batter, so each one also shows what became of the practice
 * before it.
 */
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/pvp/NetPackets.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using StrikezonePracticeTest = TeamTest;
using Attribute = StrikezoneAreaAttribute;

TEST_F(StrikezonePracticeTest, TheOpponentsAreaMessageResetsThePracticeAndWeakensOnlyARealArea) {
    const CardPtr card = MakeCard(1, Baseball::Position::FIRST);
    card->c->zone1Level = static_cast<uint16_t>(Attribute::Well);
    card->c->zone5Level = static_cast<uint16_t>(Attribute::Well);
    const auto player = std::make_shared<PlayerInfo>(card, Baseball::Team(1));
    const Ref<BatterControllerSkelton> batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
    RunFrames(1);
    batter->Setup(player, RoleType::Batter, HomeAway::AWAY);
    const std::shared_ptr<PlayerStats> stats = player->Stats();
    ASSERT_TRUE(stats);
    // An earlier practice is put in place first, so that the TopOuter check below can tell a reset
    // from a second practice added on top.
    stats->DowngradeAreaAttribute(2);

    Network::StrikezoneArea area;
    area.Direction = PitchCourseDirection::TopInner;
    batter->SetStrikezoneAreaPractice(area.Direction);
    EXPECT_EQ(stats->GetAreaAttribute(PitchCourseDirection::TopInner), Attribute::Normal) << "Well, one step down";
    EXPECT_EQ(stats->GetAreaAttribute(PitchCourseDirection::TopOuter), Attribute::Normal) << "the practice is reset";
    // Neither direction weakens an area, but both calls still clear the practice before them:
    // TopInner returns from Normal to Well.
    for (const PitchCourseDirection none : {PitchCourseDirection::MiddleCenter, PitchCourseDirection::Out}) {
        area.Direction = none;
        batter->SetStrikezoneAreaPractice(area.Direction);
        EXPECT_EQ(stats->GetAreaAttribute(PitchCourseDirection::TopInner), Attribute::Well);
        EXPECT_EQ(stats->GetAreaAttribute(PitchCourseDirection::MiddleCenter), Attribute::Well) << "the centre stays";
    }
}

}  // namespace
}  // namespace Korvex::Testing
