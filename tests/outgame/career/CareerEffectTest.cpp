/*
 * Checks the two ways in which CareerEffect hands out effect instances, along with the table that
 * says which asset each effect type uses. CreateEffect keeps one instance per type and moves it
 * from root to root, while GetCacheEffect and SetCacheEffect lend instances out of a pool and take
 * them back. Both need a template registered for the type: SetupForPlayer fills in the slot
 * effects, and the fixture's AddTemplate registers a small animated object for the other tests.
 * Shutdown ends both kinds and drops the templates.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "engine/widgets/Panel.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Type = CareerEffect::EffectType;

class CareerEffectTest : public Testing::EngineTest {
protected:
    CareerEffectTest() {
        m_Effects = SceneObject::Create("Effects")->AddComponent<CareerEffect>();
        m_Template = SceneObject::CreateInert("ef-pulse");
        Engine::ControllerDefinition definition;
        // The one state lasts a second, so its normalized time equals the seconds played; the
        // phase checks below rely on that.
        definition.State("Base.Pulse", {.name = "pulse", .length = 1});
        m_Template->AddComponent<Engine::Animator>()->SetController(
            std::make_shared<Engine::AnimatorController>(std::move(definition)));
    }

    /// Gives the type the pulsing template, as the scene data would.
    void AddTemplate(Type type) { m_Effects->EffectTemplates().emplace_back().SetTemplate(type, m_Template); }

    Ref<CareerEffect> m_Effects;
    Ref<SceneObject> m_Template;
};

TEST_F(CareerEffectTest, TheSlotEffectsComeFromTheCareerBundleOnceThePlayerIsSetUp) {
    // The slot types have no record until SetupForPlayer has run.
    EXPECT_FALSE(m_Effects->EffectMapping()->GetTemplateInfo(Type::pSlotStrikeWhiff));
    m_Effects->SetupForPlayer();
    ASSERT_EQ(m_Effects->EffectTemplates().size(), 49U);
    // The rows take batter and pitcher types as well as the reel stops, and all of them name the
    // same bundle; only the asset differs.
    for (const auto& [type, bundle, asset] : {
             std::tuple{Type::pSlotStrikeWhiff, "Effects/ef-CarrierHigh", "ef-61119"},
             {Type::SlotHit, "Effects/ef-CarrierHigh", "ef-61001"},
             {Type::SlotBuntSucess, "Effects/ef-CarrierHigh", "ef-61012"},
             {Type::pSlotFourBall, "Effects/ef-CarrierHigh", "ef-61115"},
             {Type::SlotStopReverse, "Effects/ef-CarrierHigh", "ef-62001"},
             {Type::SlotStop4Point, "Effects/ef-CarrierHigh", "ef-62013"},
         }) {
        const CareerEffect::EffectTemplate* record = m_Effects->EffectMapping()->GetTemplateInfo(type);
        ASSERT_TRUE(record) << EnumName(type);
        EXPECT_EQ(record->assetBundleName(), bundle);
        EXPECT_EQ(record->assetName(), asset);
    }
    // Setup leaves the two squeeze types without a record, and creating such an effect gives an
    // empty reference instead of failing.
    EXPECT_FALSE(m_Effects->EffectMapping()->GetTemplateInfo(Type::SlotSqueeze));
    EXPECT_FALSE(m_Effects->EffectMapping()->GetTemplateInfo(Type::pSlotSqueeze));
    EXPECT_FALSE(m_Effects->CreateEffect(nullptr, SceneObject::Create("root"), Type::SlotSqueeze, 3, nullptr));
}

TEST_F(CareerEffectTest, TheShownInstanceMovesToEachNewRootWithItsNewDepthTarget) {
    AddTemplate(Type::TurnOver);
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<Engine::Panel> firstPanel = first->AddComponent<Engine::Panel>();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    const Ref<Engine::Panel> secondPanel = second->AddComponent<Engine::Panel>();

    // The panel is the depth target and -1 the offset from it; both end up in the
    // SyncWidgetDepthHelper on the instance.
    const Ref<SceneObject> effect = m_Effects->CreateEffect(firstPanel, first, Type::TurnOver, -1, nullptr);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Parent(), first);
    EXPECT_EQ(effect->GetComponent<SyncWidgetDepthHelper>()->Target(), firstPanel);
    EXPECT_EQ(effect->GetComponent<SyncWidgetDepthHelper>()->Offset(), -1);

    // Hide only deactivates the instance. The next CreateEffect for the type therefore returns the
    // same object, active again and under the new root.
    m_Effects->EffectMapping()->Hide(Type::TurnOver);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(m_Effects->CreateEffect(secondPanel, second, Type::TurnOver, 9, nullptr), effect);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), second);
    // The helper from the first call is given the new target and offset. A second helper would
    // leave two of them setting the depth of one object.
    EXPECT_EQ(effect->GetComponents<SyncWidgetDepthHelper>().size(), 1U);
    EXPECT_EQ(effect->GetComponent<SyncWidgetDepthHelper>()->Target(), secondPanel);
    EXPECT_EQ(effect->GetComponent<SyncWidgetDepthHelper>()->Offset(), 9);
}

TEST_F(CareerEffectTest, PooledInstancesStartInThePhaseOfTheirLiveGroup) {
    AddTemplate(Type::ConditionGood);
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> first = m_Effects->GetCacheEffect(Type::ConditionGood, parent, 9);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->Layer(), 9);
    // Half a second of play puts the first instance near phase 0.5. The second one is fetched only
    // now, so without alignment it would start at 0 and fail the comparison below.
    RunSeconds(0.5F);
    const Ref<SceneObject> second = m_Effects->GetCacheEffect(Type::ConditionGood, parent, 9);
    RunFrames(1);
    const float leader = first->GetComponent<Engine::Animator>()->CurrentState().normalizedTime;
    EXPECT_GT(leader, 0.4F);
    EXPECT_NEAR(second->GetComponent<Engine::Animator>()->CurrentState().normalizedTime, leader, 1e-4F);

    // Once the whole group is put away, the next instance starts a group of its own.
    m_Effects->SetCacheEffect(Type::ConditionGood, first);
    // The order of the returns matters: the instance put back last is lent out first, so second
    // comes back before first.
    m_Effects->SetCacheEffect(Type::ConditionGood, second);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // Returning null is ignored. Had it entered the pool, the next fetch would have received it
    // instead of second.
    m_Effects->SetCacheEffect(Type::ConditionGood, nullptr);
    const Ref<SceneObject> reused = m_Effects->GetCacheEffect(Type::ConditionGood, parent, 9);
    EXPECT_EQ(reused, second);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->Parent(), parent);
    // A reused instance is placed afresh at its parent's origin.
    EXPECT_EQ(reused->LocalPosition(), Vector3::Zero);
    const Ref<SceneObject> another = m_Effects->GetCacheEffect(Type::ConditionGood, parent, 9);
    EXPECT_EQ(another, first);
    RunFrames(1);
    // Both were fetched with no frame between them, so they must share one phase although they had
    // stopped separately.
    EXPECT_NEAR(another->GetComponent<Engine::Animator>()->CurrentState().normalizedTime,
                reused->GetComponent<Engine::Animator>()->CurrentState().normalizedTime, 1e-4F);
}

TEST_F(CareerEffectTest, ShutdownDestroysEveryInstanceAndForgetsTheTemplates) {
    AddTemplate(Type::MatchVS);
    const Ref<SceneObject> shown = m_Effects->CreateEffect(nullptr, SceneObject::Create("Root"), Type::MatchVS, 1, {});
    // One instance is on show and the other lies inactive in the pool, so Shutdown has to reach
    // both stores.
    const Ref<SceneObject> pooled = m_Effects->GetCacheEffect(Type::MatchVS, SceneObject::Create("Parent"), 0);
    m_Effects->SetCacheEffect(Type::MatchVS, pooled);
    m_Effects->Shutdown();
    RunFrames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(m_Effects->EffectTemplates().empty());
    // With the templates gone, a fetch can neither reuse the pooled instance nor make a new one.
    EXPECT_FALSE(m_Effects->GetCacheEffect(Type::MatchVS, SceneObject::Create("Parent"), 0));
}

}  // namespace
}  // namespace Korvex
