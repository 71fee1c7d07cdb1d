#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "src/match/hud/UIStartVS.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/platform/PackedBundles.h"

namespace Korvex::Testing {
namespace {

/// The versus screen with the game's own versus effect and the clubs' logos, for the foxes (away) against the owls
/// (home).
class UIStartVSEffectTest : public TeamTest {
protected:
    void SetUp() override {
        SetupMatch(MakeDeck(1), MakeDeck(101));
        ASSERT_TRUE(m_Bundles.Load({"Effects/ef-InGame", "Common/Logos/01/swish", "Common/Logos/02/swish"}));
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchEffects"));
        ASSERT_TRUE(InGameEffect::I());
        InGameEffect::I()->LoadEffect();
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIStartVS"))->GetComponent<UIStartVS>();
        m_Panel->Setup();
        RunFrames(1);
    }

    Ref<SceneObject> EffectRoot() const { return m_Panel->Object().Find("Root/Effect"); }

    ::Testing::PackedBundles m_Bundles;
    Ref<UIStartVS> m_Panel;
};

TEST_F(UIStartVSEffectTest, TheVersusEffectIsMadeOnceAndShowsEachSidesBadge) {
    m_Panel->Show();
    ASSERT_EQ(EffectRoot()->ChildCount(), 1U);
    const Ref<SceneObject> effect = EffectRoot()->Children().front();
    EXPECT_FALSE(effect->ActiveSelf()) << "off until the logo act shows it";
    RunSeconds(0.5F);
    ASSERT_TRUE(effect->ActiveSelf());
    // Home on the left, away on the right; only each side's own club is shown, with its face from the club's bundle.
    for (const auto& [node, shown, hidden] : {std::tuple{"logoRoot/logoL/team_logo", "prd_swish_2", "prd_swish_1"},
                                              std::tuple{"logoRoot/logoR/team_logo", "prd_swish_1", "prd_swish_2"}}) {
        const Ref<SceneObject> logo = effect->Find(node);
        ASSERT_TRUE(logo) << node;
        EXPECT_TRUE(logo->Find(shown)->ActiveSelf()) << node;
        EXPECT_FALSE(logo->Find(hidden)->ActiveSelf()) << node;
        const Ref<Engine::MeshRenderer> face = logo->Find(shown)->GetComponent<Engine::MeshRenderer>();
        ASSERT_TRUE(face && face->SharedMaterial()) << node;
        EXPECT_EQ(face->SharedMaterial()->Name(), "prd_swish_metal2");
    }
    EXPECT_FALSE(effect->Find("logoRoot/3DCamera/vs")->ActiveSelf());

    m_Panel->Show();
    EXPECT_EQ(EffectRoot()->ChildCount(), 1U) << "a second showing reuses the copy";
}

}  // namespace
}  // namespace Korvex::Testing
