#include "engine/assets/Resources.h"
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
        ASSERT_TRUE(m_Bundles.Load({"Effects/ef-InGame"}));
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchEffects"));
        ASSERT_TRUE(SkillEffectManager::I());
        m_Batter = SceneObject::Create("Batter")->AddComponent<BatterControllerSkelton>();
        m_Pitcher = SceneObject::Create("Pitcher")->AddComponent<PitcherControllerSkelton>();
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
    RunFrames(1);
    EXPECT_EQ(Effects(m_Batter), 0U);
    EXPECT_EQ(Effects(m_Pitcher), 0U);
    EXPECT_EQ(batter.PlaySoulEffect(*m_Batter), key) << "a stopped effect plays again";
    EXPECT_EQ(pitcher.PlaySoulEffect(*m_Pitcher), pitcherKey);
}

TEST_F(SkillEffectHelpersTest, StoppingOneKindLeavesTheOther) {
    BatterSkillHelper& batter = *BatterSkillHelper::I();
    const Ref<SceneObject> parent(m_Batter->Object());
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

}  // namespace
}  // namespace Korvex
