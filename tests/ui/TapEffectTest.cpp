/*
 * Checks the tap effect's packed overlay as it stands before a tap, and the effect player, which
 * looks up a particle system below its own object and controls whether it loops.
 */
#include "engine/assets/Resources.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/UITapEffect.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using TapEffectTest = Testing::EngineTest;

TEST_F(TapEffectTest, TheEffectWaitsOffScreenAndInactiveForTheFirstTap) {
    SceneObject::Create("System")->AddComponent<ResourceManager>();
    const Ref<SceneObject> overlay = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UITapEffect"));
    ASSERT_TRUE(overlay);
    const Ref<SceneObject> effect = overlay->Find("Root")->Children().at(0);
    EXPECT_FALSE(effect->ActiveSelf());
    // Parked far from the origin as well as inactive, while its parent stays active.
    EXPECT_EQ(effect->LocalPosition(), Vector3(10000, 10000, 0));
    EXPECT_TRUE(overlay->Find("Root")->ActiveSelf());
}

TEST_F(TapEffectTest, AnEffectPlayerFindsTheParticlesBelowItAndPlaysOnlyOnRequest) {
    const Ref<SceneObject> object = SceneObject::Create("Effect");
    const Ref<SceneObject> child = SceneObject::Create("Sparks");
    child->SetParent(object, Engine::Keep::LocalValues);
    const Ref<Engine::ParticleSystem> sparks = child->AddComponent<Engine::ParticleSystem>();
    // Looping is switched on first so that the check after adding the player shows it being
    // switched off.
    sparks->SetLoop(true);
    // Added after the child is in place, because the player is expected to have found its
    // particles by the next line.
    const Ref<UIEffectPlayer> player = object->AddComponent<UIEffectPlayer>();
    EXPECT_EQ(player->Particle(), sparks);
    EXPECT_FALSE(sparks->Loop());
    player->PlayLoop();
    EXPECT_TRUE(sparks->Loop());
    player->PlayOneShot();
    EXPECT_FALSE(sparks->Loop());

    const Ref<UIEffectPlayer> empty = SceneObject::Create("Nothing")->AddComponent<UIEffectPlayer>();
    empty->PlayOneShot();  // nothing to play, and no fault
    EXPECT_FALSE(empty->Particle());
}

}  // namespace
}  // namespace Korvex
