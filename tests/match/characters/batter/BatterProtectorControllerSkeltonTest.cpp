/*
 * Builds a guard item from four named pieces, lends it to a batter through a locker and checks
 * which pieces show for each batting side. The same guards are then set up for the other hand
 * without being returned in between, and at the end go back to the locker to be rented again.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using BatterProtectorTest = ::Testing::EngineTest;

TEST_F(BatterProtectorTest, TheGuardsGoOnTheSideThatFacesThePitcherAndBackToTheLocker) {
    const Ref<SceneObject> item = SceneObject::Create("Guards");
    // The 2 in this name and in the pieces' names is the value handed to Setup as a string below.
    const Ref<SceneObject> type = SceneObject::Create("type2", SceneObject::Create("itm_batter_protect", item));
    std::vector<Ref<SceneObject>> pieces;
    for (const char* name : {"elbowguard2_L", "elbowguard2_R", "footguard2_L", "footguard2_R"}) {
        const Ref<SceneObject> piece = SceneObject::Create(name, type);
        piece->AddComponent<Engine::SkinnedMeshRenderer>();
        pieces.push_back(piece);
    }
    const Ref<BatterProtectorControllerSkelton> guards = item->AddComponent<BatterProtectorControllerSkelton>();
    ShareLocker locker;
    locker.AddShareBatterProtector(guards);
    const Ref<GameCharacterController> batter = SceneObject::Create("Batter")->AddComponent<GameCharacterController>();
    RunFrames(1);
    ASSERT_EQ(locker.RentBatterProtector(batter), guards);

    EXPECT_EQ(Format(guards->ProtectorMaterialPathFormat(), 7), "protector/chr_bmprt_07.mat");
    guards->Setup(std::string("2"));
    guards->Setup(true, true, true);
    // Reads the pieces in creation order: left elbow, right elbow, left foot, right foot.
    const auto active = [&] {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& piece : pieces) shown.push_back(piece->ActiveSelf());
        return shown;
    };
    // A right-handed batter stands with his left side toward the pitcher, so the left pieces show.
    EXPECT_EQ(active(), (std::vector<bool>{true, false, true, false}));
    // Handed on to a left-handed batter, it changes sides.
    guards->Setup(false, true, true);
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false, true}));

    guards->Lockin();
    EXPECT_FALSE(guards->IsRented());
    // The locker was given no other guards, so renting these again proves that they came back.
    EXPECT_EQ(locker.RentBatterProtector(batter), guards);
}

}  // namespace
}  // namespace Korvex::Testing
