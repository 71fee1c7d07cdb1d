/*
 * Starts and stops skill effects on a batter and a pitcher through their helpers, and counts the
 * children that appear under each character. A start returns a key that is the same each time for
 * one position and kind, or -1 when nothing starts; a stop takes that key, a kind, or everything.
 * The counts after a stop are read one frame later. The last test draws the rings for two cameras
 * and measures where their vertices lie in the world.
 */
#include <algorithm>
#include <span>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/presentation/effects/SkillEffectManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Kind = SkillEffectManager::EffectType;

/// The match's skill effects from the game's own bundle, on two bare characters.
class SkillEffectHelpersTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        // The order matters: the bundle holds the prefab, and the effect manager must exist once
        // the prefab is instantiated. A failed assertion here makes googletest skip the test body,
        // which relies on that manager.
        ASSERT_TRUE(m_Bundles.Load({"Effects/ef-InGame"}));
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchEffects"));
        ASSERT_TRUE(SkillEffectManager::I());
        m_Batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
        m_Pitcher = SceneObject::Create("Pitcher")->AddComponent<PitcherControllerSkelton>();
        // Counted on the batter alone but subtracted for the pitcher too, so the effect counts
        // hold only while both controllers make the same number of children.
        m_OwnChildren = m_Batter->Object().ChildCount();
    }

    /// The effects under the character, beside the children that its controller makes.
    size_t Effects(const Ref<GameCharacterController>& character) const {
        return character->Object().ChildCount() - m_OwnChildren;
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<BatterControllerSkelton> m_Batter;
    Ref<PitcherControllerSkelton> m_Pitcher;
    size_t m_OwnChildren = 0;
};

TEST_F(SkillEffectHelpersTest, ASoulEffectPlaysOnceOnItsCharacterAndStopsByItsKey) {
    BatterSkillHelper& batter = *BatterSkillHelper::I();
    const int key = batter.PlaySoulEffect(*m_Batter);
    // The key is worked out from the position and the kind, not from a running number, which is
    // why the replay at the end of this test can expect the same key again.
    EXPECT_EQ(key, SkillEffectManager::GetEffectKey(SkillEffectManager::PositionType::Batter, Kind::Up));
    EXPECT_EQ(Effects(m_Batter), 1U);
    EXPECT_EQ(batter.PlaySoulEffect(*m_Batter), -1) << "already playing";
    EXPECT_EQ(Effects(m_Batter), 1U);

    PitcherSkillHelper& pitcher = *PitcherSkillHelper::I();
    const int pitcherKey = pitcher.PlaySoulEffect(*m_Pitcher);
    EXPECT_EQ(pitcherKey, SkillEffectManager::GetEffectKey(SkillEffectManager::PositionType::Pitcher, Kind::Up));
    EXPECT_EQ(pitcher.PlaySoulEffect(*m_Pitcher), -1);
    EXPECT_EQ(Effects(m_Pitcher), 1U);

    batter.StopSoulEffect(key);
    pitcher.StopEffects();
    // The stopped effects are expected to be gone from the characters after a frame, so the
    // children are counted only then.
    RunFrames(1);
    EXPECT_EQ(Effects(m_Batter), 0U);
    EXPECT_EQ(Effects(m_Pitcher), 0U);
    EXPECT_EQ(batter.PlaySoulEffect(*m_Batter), key) << "a stopped effect plays again";
    EXPECT_EQ(pitcher.PlaySoulEffect(*m_Pitcher), pitcherKey);
}

TEST_F(SkillEffectHelpersTest, StoppingOneKindLeavesTheOther) {
    BatterSkillHelper& batter = *BatterSkillHelper::I();
    const Ref<SceneObject> parent(m_Batter->Object());
    // Two kinds may play on one parent at the same time; only a second start of the same kind is
    // refused.
    const int up = batter.PlayEffect(Kind::Up, parent, nullptr, false);
    const int down = batter.PlayEffect(Kind::Down, parent, nullptr, false);
    EXPECT_EQ(batter.PlayEffect(Kind::None, parent, nullptr, false), -1);
    EXPECT_NE(up, -1);
    EXPECT_NE(down, -1);
    batter.StopEffects(Kind::Down);
    RunFrames(1);
    EXPECT_EQ(Effects(m_Batter), 1U);
    EXPECT_EQ(batter.PlayEffect(Kind::Up, parent, nullptr, false), -1) << "still playing";
    EXPECT_EQ(batter.PlayEffect(Kind::Down, parent, nullptr, false), down) << "stopped, so it starts again";
    batter.StopEffects(Kind::All);
    RunFrames(1);
    EXPECT_EQ(Effects(m_Batter), 0U);
}

TEST_F(SkillEffectHelpersTest, TheSoulRingsLieOnTheGroundWhereverTheCameraStands) {
    // The batting view stands just behind the batter and the pitching view behind the mound: from neither may the
    // ring under a player stand up across the picture.
    BatterSkillHelper& batter = *BatterSkillHelper::I();
    const Ref<SceneObject> parent(m_Batter->Object());
    ASSERT_NE(batter.PlayEffect(Kind::Up, parent, nullptr, false), -1);
    ASSERT_NE(batter.PlayEffect(Kind::Down, parent, nullptr, false), -1);
    RunFrames(3);
    // The path is made of object names, with the suffix that an instantiated copy gets. Renaming
    // either prefab or its ring breaks this lookup, and the filter by name below with it.
    for (const char* path : {"SkillUp(Clone)/Ring", "SkillDown(Clone)/Ring"}) {
        ASSERT_TRUE(parent->Find(path)) << path;
    }
    // With every other renderer off, the draw list should hold exactly two items, one ring of each
    // kind.
    for (const Ref<Engine::Renderer>& renderer : parent->GetComponentsInChildren<Engine::Renderer>()) {
        renderer->SetEnabled(renderer->Object().Name() == "Ring");  // the sparks rise and fall on purpose
    }
    const Ref<Engine::Camera> camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    struct View {
        const char* name;
        Vector3 position;
        Vector3 degrees;
    };
    // The second view is turned 180 degrees and looks back from the far side, so a ring that
    // turned towards the camera would show in at least one of the two.
    for (const View& view :
         {View{"batting", {0.6F, 1.5F, -2.4F}, {12, 4, 0}}, View{"pitching", {0.3F, 2.4F, 20.5F}, {8, 180, 0}}}) {
        camera->Object().SetPosition(view.position);
        camera->Object().SetEulerAngles(view.degrees);
        Engine::DrawList list(*camera);
        Engine::Renderer::SubmitAll(list);
        const std::span<const Engine::DrawItem> drawn = list.Sorted();
        ASSERT_EQ(drawn.size(), 2U) << view.name;
        for (const Engine::DrawItem& item : drawn) {
            // The limits start far outside the scene, so the first vertex replaces all four.
            float lowest = 1e9F, highest = -1e9F, left = 1e9F, right = -1e9F;
            for (const Engine::Vertex& vertex : item.mesh->Vertices()) {
                // Mesh vertices are in the mesh's own space. The item's matrix puts them where
                // they are drawn for this camera, so any turning towards it shows up as height.
                const Vector3 point = item.toWorld.MultiplyPoint(vertex.position);
                lowest = std::min(lowest, point.y);
                highest = std::max(highest, point.y);
                left = std::min(left, point.x);
                right = std::max(right, point.x);
            }
            EXPECT_GE(lowest, 0.0F) << view.name << ": under the ground";
            EXPECT_LE(highest, 0.05F) << view.name << ": standing up";
            // A ring shrunk to a point would pass both height checks; the width rules that out.
            EXPECT_GE(right - left, 1.2F) << view.name << ": round the player's feet";
        }
    }
}

}  // namespace
}  // namespace Korvex
