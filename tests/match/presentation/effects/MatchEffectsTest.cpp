/*
 * Exercises the effect catalogue, the skill-effect keys, the particle duration, the scale-to-alpha
 * mapping and a thrown item, each on scene objects built in code. Apart from the thrown item, the
 * tests run no frames and read the state right after the calls. Null templates and unknown keys
 * are passed on purpose, since the effects have to take them without failing.
 */
#include <gtest/gtest.h>

#include "engine/render/renderers/ParticleSystem.h"
#include "src/core/components/SortingLayer.h"
#include "src/match/presentation/effects/DropItemEffect.h"
#include "src/match/presentation/effects/EffectBase.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/effects/SkillEffectManager.h"
#include "src/match/presentation/effects/animators/EffectAnimators.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using MatchEffectsTest = ::Testing::EngineTest;

TEST_F(MatchEffectsTest, TheCatalogueGivesNothingForAMissingTemplateOrAnUnknownOneShot) {
    const Ref<InGameEffect> effects = SceneObject::Create("Effects")->AddComponent<InGameEffect>();
    EXPECT_FALSE(effects->InstantiateEffect(InGameEffect::EffectType::ResultOut, nullptr));
    EXPECT_FALSE(effects->GetEffect(InGameEffect::EffectType::EffectHitHit, nullptr));
    EXPECT_FALSE(effects->PlayAndAttach(InGameEffect::OldEffectType::Unknown, nullptr));
    effects->LoadEffect();  // no templates: nothing to load or pool
}

TEST_F(MatchEffectsTest, APreparedCopyDrawsOverTheFieldWhereNoOrderWasSet) {
    const Ref<SceneObject> burst = SceneObject::Create("Burst");
    burst->SetLocalPosition({1, 2, 3});
    const Ref<Engine::ParticleSystem> particles = burst->AddComponent<Engine::ParticleSystem>();
    // Auto play is off, so the IsPlaying check at the end can pass only because SetupOldType
    // started the system.
    particles->SetAutoPlay(false);
    const Ref<SceneObject> spark = SceneObject::Create("Spark", burst);
    spark->AddComponent<SortingLayer>()->SetOrderInLayer(7);
    const Ref<InGameEffect> effects = SceneObject::Create("Effects")->AddComponent<InGameEffect>();
    // One call moves the copy from (1, 2, 3) to the origin, gives it order 1000 because it has no
    // sorting layer, and starts its particles. The child's own order of 7 has to survive.
    effects->SetupOldType(burst);
    EXPECT_EQ(burst->LocalPosition(), Vector3::Zero);
    EXPECT_EQ(burst->GetComponent<SortingLayer>()->OrderInLayer(), 1000);
    EXPECT_EQ(spark->GetComponent<SortingLayer>()->OrderInLayer(), 7);
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(MatchEffectsTest, SkillEffectKeysJoinPositionAndKind) {
    // The position fills the thousands and the kind the units: Batter with Up is 1000, Runner3
    // with Down is 4001.
    EXPECT_EQ(
        SkillEffectManager::GetEffectKey(SkillEffectManager::PositionType::Batter, SkillEffectManager::EffectType::Up),
        1000);
    EXPECT_EQ(SkillEffectManager::GetEffectKey(SkillEffectManager::PositionType::Runner3,
                                               SkillEffectManager::EffectType::Down),
              4001);
    const Ref<SkillEffectManager> skills = SceneObject::Create("Skills")->AddComponent<SkillEffectManager>();
    EXPECT_EQ(skills->Play(SkillEffectManager::PositionType::Batter, SkillEffectManager::EffectType::All, nullptr,
                           nullptr, false),
              SkillEffectManager::EFFECT_KEY_NONE);
    skills->Stop(-2);  // no such key: nothing happens
}

TEST_F(MatchEffectsTest, TheLongestDurationCountsEachSystemsLifetime) {
    const Ref<SceneObject> object = SceneObject::Create("Effect");
    object->SetActive(false);
    const Ref<Engine::ParticleSystem> particles = object->AddComponent<Engine::ParticleSystem>();
    particles->SetLifetime({0.5F, 1});
    const Ref<EffectBase> effect = object->AddComponent<EffectBase>();
    object->SetActive(true);
    EXPECT_FLOAT_EQ(effect->GetMaxDuration(), 2.0F);  // the default duration of 1 s plus the longest life
    EXPECT_TRUE(effect->IsPlaying());
    effect->Stop();
    EXPECT_TRUE(effect->IsStop());
}

TEST_F(MatchEffectsTest, ScaleGivesAlphaClampedAndSignedAsAsked) {
    struct Case {
        float scale;
        bool positiveOnly;
        float alpha;
    };
    // The alpha is the scale over 100: 50 gives 0.5, and 150 is capped at 1. With positiveOnly set
    // the sign is dropped, so -50 also gives 0.5; without it, -50 is clamped to 0.
    for (const Case& c : {Case{50, true, 0.5F}, Case{-50, true, 0.5F}, Case{-50, false, 0}, Case{150, true, 1}}) {
        EXPECT_FLOAT_EQ(ScaleToMaterialAlpha::AlphaOf(c.scale, 100, c.positiveOnly), c.alpha) << c.scale;
    }
}

TEST_F(MatchEffectsTest, AnItemEasesInAndOutAndCallsBackOnceWhenSwitchedOffInFlight) {
    // Two parabolas meet at 0.5: 0.25 gives 2 x 0.25 x 0.25 = 0.125, and 0.75 gives 1 - 0.125 =
    // 0.875.
    for (const auto& [value, eased] :
         {std::pair{0.0F, 0.0F}, {0.25F, 0.125F}, {0.5F, 0.5F}, {0.75F, 0.875F}, {1.0F, 1.0F}}) {
        EXPECT_FLOAT_EQ(DropItemEffect::easeInOutQuad(0, 1, value), eased) << value;
    }
    const Ref<SceneObject> object = SceneObject::Create("Coin");
    const Ref<DropItemEffect> coin = object->AddComponent<DropItemEffect>();
    int calls = 0;
    coin->SetEndCallback([&calls](int value) { calls += value; }, 1);
    coin->ThrowTo();
    RunFrames(3);
    // Switching off in flight fires the callback, which adds its 1 to the sum. Switching on again
    // must not add a second one.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(calls, 1);
    // The object is gone by the end of this frame, and its Ref then tests false.
    RunFrames(1);
    EXPECT_FALSE(object) << "switching it off ends it";
}

}  // namespace
}  // namespace Korvex
