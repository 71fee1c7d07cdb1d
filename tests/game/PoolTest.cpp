/*
 * Tests a named pool of scene objects and two enum-keyed holders of instances inside the test
 * engine. The pool manager tests build a manager around an inert template, spawn and despawn
 * clones by pool name, and read a counter component on the clones to see which messages arrived.
 * The keyed tests hand template records to a pooling or mapping object and then ask it for
 * instances. Destroyed objects and the end of the warm-up show only after a frame has run, so the
 * tests step frames before checking them.
 */
#include <vector>

#include "src/data/baseball/GameSpec.h"
#include "src/game/registry/PoolManager.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/game/registry/SceneObjectPooling.h"
#include "tests/support/EngineTest.h"

namespace Korvex {

/// Counts the pool's messages to its object.
class SpawnCounter final : public Component {
public:
    void OnSpawn() { ++spawns; }
    void OnDespawn() { ++despawns; }

    int spawns = 0;
    int despawns = 0;

    REFLECT(SpawnCounter, Component, OnSpawn, OnDespawn)
};

REGISTER(SpawnCounter)

namespace {

NAMED_ENUM(ProbeEffect, int, Dust, Spark)

class PoolManagerTest : public ::Testing::EngineTest {
protected:
    // The initialiser of m_Template runs before this body, so the template exists here. Its scale
    // of 2 lets later checks see that a clone takes the template's scale when new and still has it
    // after a trip through the pool.
    PoolManagerTest() {
        m_Template->AddComponent<SpawnCounter>();
        m_Template->SetLocalScale({2, 2, 2});
    }

    // The entry is filled in completely before Setup, which makes the instances from it. The
    // template is handed over directly through UseTemplate, and the tests then ask for the pool by
    // its name, "FootDust".
    Ref<PoolManager> MakePools(int max, bool autoExpand) {
        const Ref<PoolManager> pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
        PoolManager::Pool& pool = pools->PoolList.emplace_back();
        pool.name = "FootDust";
        pool.templateName = "Effects/FootDust";
        pool.max = max;
        pool.autoExpand = autoExpand;
        pool.UseTemplate(m_Template);
        pools->Setup();
        return pools;
    }

    static int Despawns(const Ref<SceneObject>& object) { return object->GetComponent<SpawnCounter>()->despawns; }

    Ref<SceneObject> m_Template = SceneObject::CreateInert("FootDust");
};

TEST_F(PoolManagerTest, AnEmptyPoolGrowsOnlyWhenAllowed) {
    for (const bool autoExpand : {true, false}) {
        const Ref<PoolManager> pools = MakePools(3, autoExpand);
        std::vector<Ref<SceneObject>> spawned;
        for (int i = 0; i < 4; ++i) spawned.push_back(pools->Spawn("FootDust"));
        // With a max of 3, the fourth request finds nothing idle. A pool that may grow hands out a
        // new instance and raises max to 4; the other gives an empty reference and keeps 3.
        EXPECT_EQ(static_cast<bool>(spawned[3]), autoExpand);
        EXPECT_EQ(pools->PoolList[0].max, autoExpand ? 4 : 3);
        // Holds in both runs: after growth Items() still counts 3 while max is 4, so the two are
        // not interchangeable.
        EXPECT_EQ(pools->PoolList[0].Items().size(), 3U);
        EXPECT_NE(spawned[0], spawned[1]);
        EXPECT_EQ(spawned[0]->LocalScale(), Vector3(2, 2, 2));
        EXPECT_EQ(spawned[0]->GetComponent<SpawnCounter>()->spawns, 1);
        EXPECT_FALSE(pools->Spawn("NoSuchPool"));
    }
}

TEST_F(PoolManagerTest, TheInstanceDespawnedLastComesBackFirstAndOnlyOnce) {
    const Ref<PoolManager> pools = MakePools(2, false);
    const Ref<SceneObject> a = pools->Spawn("FootDust", {1, 2, 3}, Quaternion::Identity);
    const Ref<SceneObject> b = pools->Spawn("FootDust");
    EXPECT_EQ(a->Position(), Vector3(1, 2, 3));
    pools->Despawn(a);
    pools->Despawn(b);
    // The repeated call must change nothing. If b were stacked as idle twice, two later spawns
    // would share one object.
    pools->Despawn(b);
    EXPECT_EQ(Despawns(b), 1);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), &pools->Object());
    // Idle instances form a stack: a went back first and b second, so b comes out first.
    EXPECT_EQ(pools->Spawn("FootDust"), b);
    EXPECT_EQ(b->LocalScale(), Vector3(2, 2, 2));

    // StockIn brings it home but leaves it handed out.
    const Ref<SceneObject> elsewhere = SceneObject::Create("Hand");
    b->SetParent(elsewhere);
    pools->StockIn(b);
    EXPECT_EQ(b->Parent(), &pools->Object());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(pools->IsSpawned(b));

    // Reaches just the instances that are handed out. Here that is b, whose count goes from 1 to
    // 2, while a has been idle since its own despawn and stays at 1.
    pools->DespawnAll("FootDust");
    EXPECT_EQ(Despawns(a), 1);  // already idle
    EXPECT_EQ(Despawns(b), 2);
    EXPECT_FALSE(pools->IsSpawned(a));
    EXPECT_FALSE(pools->IsSpawned(b));
}

TEST_F(PoolManagerTest, TheWarmUpShowsIdleInstancesForOneFrameOutOfView) {
    const Ref<PoolManager> pools = MakePools(2, false);
    const Ref<SceneObject> first = pools->PoolList[0].Items()[0];
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->LocalPosition(), GameSpec::OUTDISPLAY3D_POSITION);
    // Taken before any frame has run, so the warm-up is still under way. Its end must hide and
    // recentre the idle instance without touching this one, which stays active at (5, 0, 0).
    const Ref<SceneObject> taken = pools->Spawn("FootDust", {5, 0, 0}, Quaternion::Identity);
    ASSERT_NE(taken, first);  // the last one created lies on top
    RunFrames(2);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->LocalPosition(), Vector3::Zero);
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(taken->Position(), Vector3(5, 0, 0));
}

TEST_F(PoolManagerTest, AMissingTemplateIsNamed) {
    ExpectError("[PoolManager] Prefab(FootDust) Not Found");
    // Cleared before MakePools, so that the pool is set up with no template. Growth is allowed
    // here, yet there is nothing to clone and Spawn still comes back empty.
    m_Template = nullptr;
    const Ref<PoolManager> pools = MakePools(1, true);
    EXPECT_FALSE(pools->Spawn("FootDust"));
}

// A pooled object left under a parent that is then destroyed must not be handed out again.
TEST_F(PoolManagerTest, APooledObjectDestroyedWithItsParentIsNotHandedOut) {
    // One record, for Dust alone. Spark has none, which is why asking for it at the end gives an
    // empty reference.
    std::vector<SceneObjectTemplate<ProbeEffect>> templates(1);
    templates[0].SetTemplate(ProbeEffect::Dust, m_Template);
    SceneObjectPooling<ProbeEffect> pooling(templates);

    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> first = pooling.Get(ProbeEffect::Dust, {.parent = parent});
    // Save leaves the instance under its parent, so destroying the parent takes the stored
    // instance with it.
    pooling.Save(ProbeEffect::Dust, first);
    Destroy(parent);
    RunFrames(1);
    ASSERT_FALSE(first);

    // The stored entry is dead by now, so Get has to pass over it and make a fresh, active clone.
    const Ref<SceneObject> second = pooling.Get(ProbeEffect::Dust);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(pooling.Get(ProbeEffect::Spark));
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

// None and All are both -1, so as keys they are one and the same. Up and Down continue from None
// as 0 and 1.
NAMED_ENUM(SkillMark, int, None = -1, Up, Down, All = -1)

class SceneObjectMappingTest : public ::Testing::EngineTest {
protected:
    SceneObjectMappingTest() {
        m_Records.resize(2);
        m_Records[0].SetTemplate(SkillMark::None, MakeTemplate("First"));
        m_Records[1].SetTemplate(SkillMark::None, MakeTemplate("Second"));
    }
    static Ref<SceneObject> MakeTemplate(const std::string& name) {
        const Ref<SceneObject> source = SceneObject::CreateInert(name);
        SceneObject::Create("Child", source);
        return source;
    }

    // Declared before m_Mapping because members are built in this order. The mapping is
    // constructed while the list is still empty, and the constructor body adds the records
    // afterwards, so the mapping must look at the list when it is asked for a key.
    std::vector<SceneObjectTemplate<SkillMark>> m_Records;
    SceneObjectMapping<SkillMark> m_Mapping{m_Records};
};

TEST_F(SceneObjectMappingTest, OneCachedInstanceAKeyPlacedAnewEachTime) {
    const Ref<SceneObject> a = SceneObject::Create("A");
    const Ref<SceneObject> b = SceneObject::Create("B");
    const Ref<SceneObject> first = m_Mapping.Get(SkillMark::None, {.parent = a, .localPosition = Vector3(1, 2, 3)});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "First(Clone)");                        // the first record of the key serves
    EXPECT_EQ(m_Mapping.Get(SkillMark::All, {.parent = b}), first);  // an alias shares the entry
    EXPECT_EQ(first->Parent(), b);
    EXPECT_EQ(first->LocalPosition(), Vector3(1, 2, 3));  // local values kept under the new parent
    EXPECT_EQ(m_Mapping.Get(SkillMark::None), first);
    EXPECT_EQ(first->LocalPosition(), Vector3::Zero);  // no parent given: the local pose is reset

    m_Mapping.Hide(SkillMark::None);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(m_Mapping.Show(SkillMark::None), first);
    EXPECT_TRUE(first->ActiveSelf());

    // Instantiate makes an extra copy beside the cached instance. The layer is checked on the
    // child, since it has to reach the whole tree and not just the root.
    const Ref<SceneObject> copy = m_Mapping.Instantiate(SkillMark::None, {.layer = 5});
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->Find("Child")->Layer(), 5);

    m_Mapping.Destroy(SkillMark::None);
    RunFrames(1);
    EXPECT_FALSE(first);
    // Destroy emptied the entry, so Get builds again from the template. It does not adopt the
    // loose copy made above.
    const Ref<SceneObject> rebuilt = m_Mapping.Get(SkillMark::None);
    EXPECT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, copy);
}

TEST_F(SceneObjectMappingTest, AKeyWithoutATemplateStaysEmptyAndLoadsGiveADummy) {
    m_Mapping.Hide(SkillMark::Up);  // never requested: nothing is made
    EXPECT_FALSE(m_Mapping.Get(SkillMark::Up));
    EXPECT_FALSE(m_Mapping.IsDefined(SkillMark::Up));
    EXPECT_EQ(m_Mapping.GetDepthPriority(SkillMark::Up), DepthPriority::Normal);
    EXPECT_FALSE(m_Mapping.GetDefaultParent(SkillMark::None));

    std::vector<std::string> delivered;
    // No frame is stepped before the check, so the callback has to run before LoadAsync returns.
    m_Mapping.LoadAsync(SkillMark::None,
                        [&delivered](Ref<SceneObject> object) { delivered.push_back(object->Name()); });
    EXPECT_EQ(delivered, std::vector<std::string>{"Dummy"});  // a direct record is not loaded
}

}  // namespace
}  // namespace Korvex
