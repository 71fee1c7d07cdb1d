/*
 * Runs small trees of scene objects through frames and checks the order of component hooks,
 * destruction, cloning, reparenting, world values, change versions, layers, searches and scene
 * loading. Probe components write the hooks they receive to the shared list g_Calls, and a test
 * takes the list with TakeCalls after the step it is interested in, so notes left from earlier
 * steps have to be taken away first. RunFrames carries out what was put off, such as starting
 * components, Destroy and scene loads, so some checks are made both before and after it.
 */
#include <bit>
#include <functional>
#include <limits>

#include "engine/scene/Handler.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> g_Calls;

/// Records its hooks as "<object>.<hook>", and does something extra in one of them.
class Probe final : public Component {
public:
    Ref<Probe> m_Partner;
    Handler m_OnPoke;
    std::string m_ActIn;
    Action m_Act;

    void Poke(int times) { Note("poke" + std::to_string(times)); }

private:
    // Tells whether the reference was already set when the hook ran, which the clone test relies
    // on.
    void OnCreated() override { Note(m_Partner ? "created with partner" : "created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& hook) {
        // The action runs before the note is written, so hooks that it sets off are listed ahead
        // of this one, and an action that throws leaves no note.
        if (hook == m_ActIn) {
            m_Act();
        }
        g_Calls.push_back(Object().Name() + "." + hook);
    }

    REFLECT(Probe, Component, m_Partner, m_OnPoke, Poke)
};

REGISTER(Probe)

/// For the searches of the scenes: a class, one derived from it, and an interface that a component may also be.
class Sought : public Component {
    REFLECT(Sought, Component)
};
REGISTER(Sought)

class DerivedSought final : public Sought {
    REFLECT(DerivedSought, Sought)
};
REGISTER(DerivedSought)

class Marked {
public:
    // A virtual member makes the class polymorphic, which dynamic_cast needs to get from a Marked
    // back to the component.
    virtual ~Marked() = default;
};

class MarkedOther final : public Component, public Marked {
    REFLECT(MarkedOther, Component)
};
REGISTER(MarkedOther)

/// Forwards its frame and late hooks to a hook that the classes below may override, and counts how often they ran:
/// a class that overrides nothing is left out of those passes.
class Forwarder : public Component {
public:
    // Counts both hooks together: one frame with both passes adds 2.
    int m_Forwarded = 0;

    void OnFrame() override { Forward(); }
    void OnLateFrame() override { Forward(); }

    // True if T leaves OnTick alone: &T::OnTick then names the base's member and has the type void
    // (Forwarder::*)(). With an override the type names T instead, and with a private one, as in
    // TickingForwarder, the expression is not valid here, so the requirement fails. Both give
    // false, and the hook stays in its pass.
    template <class T>
    static constexpr bool kIdleFrameHook =
        requires { requires std::is_same_v<decltype(&T::OnTick), void (Forwarder::*)()>; };
    // Both hooks forward to OnTick and nothing else, so one answer serves for the two.
    template <class T>
    static constexpr bool kIdleLateHook = kIdleFrameHook<T>;

protected:
    virtual void OnTick() {}

private:
    void Forward() {
        // Counted apart from OnTick, so a pass that reaches an object shows even where OnTick is
        // empty.
        ++m_Forwarded;
        OnTick();
    }

    REFLECT(Forwarder, Component)
};
REGISTER(Forwarder)

class QuietForwarder final : public Forwarder {
    REFLECT(QuietForwarder, Forwarder)
};
REGISTER(QuietForwarder)

/// Overrides the hook where it cannot be named from the base, which must count as overriding it.
class TickingForwarder final : public Forwarder {
    void OnTick() override { g_Calls.push_back(Object().Name() + ".tick"); }

    REFLECT(TickingForwarder, Forwarder)
};
REGISTER(TickingForwarder)

class SceneObjectTest : public Testing::EngineTest {
protected:
    SceneObjectTest() { g_Calls.clear(); }

    static Ref<Probe> Make(const char* name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }
    // On an active object the probe is created and enabled within Make, so those two hooks have
    // already run by now and cannot be chosen for their first run.
    static void ActIn(Ref<Probe> probe, const char* hook, Action act) {
        probe->m_ActIn = hook;
        probe->m_Act = std::move(act);
    }
    static std::vector<std::string> TakeCalls() { return std::exchange(g_Calls, {}); }
};

TEST_F(SceneObjectTest, CreationWaitsForActivationAndHooksKeepCreationOrder) {
    const Ref<SceneObject> hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    Make("late", hidden);
    // Made second but created first, as the inactive parent holds back the creation of the other;
    // early therefore leads in the passes below.
    const Ref<Probe> early = Make("early");
    hidden->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("early.created", "early.enabled", "late.created", "late.enabled"));

    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early.started", "late.started", "early.fixed", "late.fixed", "early.frame", "late.frame"));

    // Switching off and on must neither move early behind late nor start it a second time.
    early->SetEnabled(false);
    RunFrames();
    early->SetEnabled(true);
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("early.fixed", "late.fixed", "early.frame", "late.frame"));
}

TEST_F(SceneObjectTest, AClassWhoseHooksOnlyForwardToHooksLeftAloneIsLeftOutOfThosePasses) {
    const Ref<QuietForwarder> quiet = SceneObject::Create("quiet")->AddComponent<QuietForwarder>();
    const Ref<TickingForwarder> ticking = SceneObject::Create("ticking")->AddComponent<TickingForwarder>();
    // A copy has to be left out of the passes too, not only a component that was added directly.
    const Ref<QuietForwarder> copy = Instantiate(quiet);
    RunFrames(2);
    EXPECT_EQ(quiet->m_Forwarded + copy->m_Forwarded, 0);
    EXPECT_EQ(ticking->m_Forwarded, 4);
    EXPECT_THAT(TakeCalls(), ElementsAre("ticking.tick", "ticking.tick", "ticking.tick", "ticking.tick"));

    // Switched off and on again, it joins the same passes as before.
    ticking->SetEnabled(false);
    quiet->SetEnabled(false);
    RunFrames();
    ticking->SetEnabled(true);
    quiet->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(quiet->m_Forwarded, 0);
    // The 4 from before and one frame more with two hooks; the frame spent switched off adds
    // nothing.
    EXPECT_EQ(ticking->m_Forwarded, 6);
}

TEST_F(SceneObjectTest, AComponentThatLeftTheFramePassTakesItsPlaceAgainWhenItJoins) {
    const Ref<Probe> first = Make("first");
    const Ref<Probe> second = Make("second");
    // Only the frame hook goes: the component is still started and still gets its fixed steps.
    HookPasses::LeaveFramePass(*first);  // before it has started
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first.started", "second.started", "first.fixed", "second.fixed", "second.frame"));
    const Ref<Probe> copy = Instantiate(first);
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first(Clone).started", "first.fixed", "second.fixed", "first(Clone).fixed",
                                         "second.frame", "first(Clone).frame"))
        << "a copy has the hooks of its class";
    Destroy(copy->Object());
    RunFrames();
    TakeCalls();

    // Joined twice to show that it is listed once, and at its old place ahead of second rather
    // than at the end.
    HookPasses::JoinFramePass(*first);
    HookPasses::JoinFramePass(*first);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first.fixed", "second.fixed", "first.frame", "second.frame"));

    // One that leaves while listed is gone from the next pass; one that leaves and joins before then is there once.
    HookPasses::LeaveFramePass(*second);
    HookPasses::LeaveFramePass(*first);
    HookPasses::JoinFramePass(*first);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first.fixed", "second.fixed", "first.frame"));

    // One that joins while switched off is back once it is switched on.
    second->SetEnabled(false);
    HookPasses::JoinFramePass(*second);
    RunFrames();
    second->SetEnabled(true);
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("first.fixed", "second.fixed", "first.frame", "second.frame"));
}

TEST_F(SceneObjectTest, DestroyWaitsForTheEndOfTheFrameAndSparesAChildMovedAway) {
    const Ref<SceneObject> parent = Make("parent")->Object();
    const Ref<Probe> stays = Make("stays", parent);
    const Ref<Probe> leaves = Make("leaves", parent);
    const Ref<Probe> timed = Make("timed");
    Destroy(parent);
    // This names the component, not its object: after half a second the probe is gone but the
    // object remains. That is why two objects are alive at the end, this one and leaves.
    Destroy(timed, 0.5F);
    // Moved after Destroy but before the frame ends, so it is no longer in the tree that goes.
    leaves->Object().SetParent(nullptr);
    EXPECT_TRUE(parent);

    RunFrames();
    EXPECT_FALSE(parent || stays);
    EXPECT_TRUE(leaves && timed);
    RunSeconds(0.52F);
    EXPECT_FALSE(timed);
    EXPECT_EQ(World::LiveObjectCount(), 2);
}

TEST_F(SceneObjectTest, AHookMayDestroyItsOwnObjectAtOnce) {
    for (const char* hook : {"started", "fixed", "frame", "disabled", "destroyed"}) {
        const Ref<Probe> probe = Make("a");
        const Ref<SceneObject> object = probe->Object();
        ActIn(probe, hook, [object] { DestroyImmediate(object); });
        RunFrames();
        // For the first three hooks the probe is already gone here; for disabled and destroyed
        // this call is what sets the hook off. It names the component only, so the object can
        // vanish only through the hook's own action.
        DestroyImmediate(probe);
        EXPECT_FALSE(object) << hook;
        EXPECT_EQ(std::ranges::count(TakeCalls(), "a.destroyed"), 1) << hook;
    }
}

TEST_F(SceneObjectTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    // Going through an empty Ref throws, which stands for a failure in a hook.
    ActIn(Make("broken"), "frame", [] { Ref<Probe>()->Poke(1); });
    // Created later and so called later in the pass: its note shows that the pass went on past the
    // failure.
    Make("sound");
    ExpectError("Probe on broken");
    RunFrames();
    EXPECT_EQ(g_Calls.back(), "sound.frame");
}

TEST_F(SceneObjectTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Probe> outsider = Make("outsider");
    const Ref<SceneObject> original = SceneObject::CreateInert("root");
    const Ref<Probe> top = original->AddComponent<Probe>();
    const Ref<Probe> child = Make("child", original);
    // Three links to tell apart: the one from top to child and the handler back to top stay within
    // the tree and must lead into the copy, while outsider lies outside it and must stay the same.
    top->m_Partner = child;
    child->m_Partner = outsider;
    child->m_OnPoke = {top, "Poke", "3"};
    TakeCalls();

    const Ref<Probe> copy = Instantiate(top);
    EXPECT_EQ(copy->m_Partner, copy->Object().Find("child")->GetComponent<Probe>());
    EXPECT_EQ(copy->m_Partner->m_Partner, outsider);
    // Poke takes an int; the handler holds its argument as the text 3, which reaches the method as
    // a number.
    copy->m_Partner->m_OnPoke();
    EXPECT_THAT(TakeCalls(), ElementsAre("root(Clone).created with partner", "root(Clone).enabled",
                                         "child.created with partner", "child.enabled", "root(Clone).poke3"));

    // Copies the tree to a place inside itself. Only the two objects that were there before may be
    // copied, so the tree ends with 2 + 2 = 4.
    Instantiate(Ref<SceneObject>(copy->Object()), copy->m_Partner->Object());
    EXPECT_EQ(copy->Object().Subtree().size(), 4U);
}

TEST_F(SceneObjectTest, ReparentingKeepsWhatWasAskedFor) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    const Ref<SceneObject> child = SceneObject::Create("child");
    child->SetLocalPosition({0, 0, 1});

    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and moved
    // by 10 along x, giving (12, 0, 0).
    child->SetParent(parent, Keep::LocalValues);
    EXPECT_EQ(child->Position(), Vector3(12, 0, 0));
    // Without a parent the world values become the local ones, so the former parent's scale and
    // turn now show in the child.
    child->SetParent(nullptr, Keep::WorldPose);
    EXPECT_EQ(child->LocalPosition(), Vector3(12, 0, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->Forward(), Vector3::Right);

    ExpectError("cannot be put under");
    // The new object is a child of parent, so putting parent under it would close a loop; this is
    // refused with an error.
    parent->SetParent(SceneObject::Create("below", parent));
}

/// Moves an object when it is next read, as an animation's pose is applied.
class PutOffMove final : public PoseSource {
public:
    // Hands its own address to the object, hence the deleted copies and the destructor, which
    // takes the address back unless the object has gone first.
    explicit PutOffMove(Ref<SceneObject> object) : m_Object(std::move(object)) { m_Object->SetPoseSource(this); }
    PutOffMove(const PutOffMove&) = delete;
    PutOffMove& operator=(const PutOffMove&) = delete;
    ~PutOffMove() {
        if (m_Object) m_Object->SetPoseSource(nullptr);
    }

    // Only notes the pose and marks it stale; the object gets the new values when ApplyPose is
    // called for a reading.
    void Move(Vector3 position, float yaw) {
        m_Position = position;
        m_Yaw = yaw;
        MarkPoseStale();
    }

private:
    void ApplyPose() override {
        m_Object->SetLocalPosition(m_Position);
        m_Object->SetLocalRotation(Quaternion::Euler(0, m_Yaw, 0));
    }

    Ref<SceneObject> m_Object;
    Vector3 m_Position;
    float m_Yaw = 0;
};

TEST_F(SceneObjectTest, WorldValuesFollowEveryChangeOnTheWayToTheRootExactly) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> mid = SceneObject::Create("mid", root);
    const Ref<SceneObject> leaf = SceneObject::Create("leaf", mid);
    const Ref<SceneObject> other = SceneObject::Create("other");
    root->SetLocalPosition({1, 2, 3});
    root->SetLocalEulerAngles({10, 20, 30});
    mid->SetLocalPosition({0.5f, 0, 2});
    mid->SetLocalScale({2, 1, 3});
    leaf->SetLocalPosition({0.1f, 0.7f, -0.3f});
    leaf->SetLocalEulerAngles({0, 45, 5});
    PutOffMove pose(mid);

    // Each world value is the one that the local values give, bit for bit, however often it is read.
    const auto expectExact = [&](const char* step) {
        // Read first, so that a pose put off is written by the reading itself.
        const Vector3 first = leaf->Position();
        const Quaternion firstTurn = leaf->Rotation();
        // The expected values are built from the local ones: the point goes through the parent,
        // and the turns are multiplied from the root down.
        const Vector3 position = mid->TransformPoint(leaf->LocalPosition());
        const Quaternion rotation = root->LocalRotation() * mid->LocalRotation() * leaf->LocalRotation();
        for (int read = 0; read < 2; ++read) {
            const Vector3 seen = read == 0 ? first : leaf->Position();
            const Quaternion turned = read == 0 ? firstTurn : leaf->Rotation();
            EXPECT_TRUE(seen.x == position.x && seen.y == position.y && seen.z == position.z) << step;
            EXPECT_TRUE(turned.x == rotation.x && turned.y == rotation.y && turned.z == rotation.z &&
                        turned.w == rotation.w)
                << step;
        }
    };
    expectExact("at first");
    other->SetLocalPosition({9, 9, 9});
    expectExact("after a change elsewhere");
    root->SetLocalPosition({-4, 0, 1});
    expectExact("after the root moved");
    mid->SetLocalEulerAngles({0, 0, 60});
    expectExact("after the parent turned");
    leaf->SetLocalPosition({1, 1, 1});
    expectExact("after the object moved");
    // The stale pose is on mid, above leaf, so reading leaf alone must bring it in.
    pose.Move({3, -1, 0}, 75);
    expectExact("after a pose was put off above it");
    EXPECT_EQ(mid->LocalPosition(), Vector3(3, -1, 0));
    other->SetLocalEulerAngles({0, 30, 0});
    mid->SetParent(other, Keep::LocalValues);
    const Vector3 local = leaf->LocalPosition();
    // Written out in the order that a local point takes: scaled, turned, moved, and then passed
    // through the new parent.
    const Vector3 moved =
        other->TransformPoint(mid->LocalRotation() * Vector3::Scale(local, mid->LocalScale()) + mid->LocalPosition());
    EXPECT_EQ(leaf->Position(), moved) << "after the parent was put under another";
    const Vector3 before = leaf->Position();
    // The object keeps its place while its local values change to suit root; the lines after show
    // that it follows root from then on.
    leaf->SetParent(root, Keep::WorldPose);
    EXPECT_EQ(leaf->Position(), before);
    root->SetLocalPosition({0, 5, 0});
    EXPECT_EQ(leaf->Position(), root->TransformPoint(leaf->LocalPosition())) << "after the new parent moved";
}

TEST_F(SceneObjectTest, APointIsTakenIntoTheSpaceOfAnObjectLevelByLevelInADeepTree) {
    // Deeper than the levels that are kept on the way up, with scales of 1, of others and of 0 on one axis, and a pose
    // put off halfway.
    std::vector<Ref<SceneObject>> chain{SceneObject::Create("level0")};
    for (int level = 1; level < 40; ++level) {
        chain.push_back(SceneObject::Create(("level" + std::to_string(level)).c_str(), chain.back()));
    }
    for (int level = 0; level < 40; ++level) {
        const float f = static_cast<float>(level);
        chain[level]->SetLocalPosition({0.3f * f, -0.1f * f, 1.7f});
        chain[level]->SetLocalEulerAngles({3 * f, 11 * f, -7 * f});
        if (level % 5 == 2) chain[level]->SetLocalScale({1.5f, 0.5f, 2});
    }
    chain[37]->SetLocalScale({1, 0, 1});
    PutOffMove pose(chain[20]);
    pose.Move({-2, 0.25f, 4}, 33);

    const Vector3 point{4.5f, -3.25f, 12};
    // Each level's answer is its parent's, moved, turned back and divided by its own scale, bit for bit.
    Vector3 expected = point;
    for (int level = 0; level < 40; ++level) {
        // Asked before the local values are read, so at level 20 this call itself has to apply the
        // pose that was put off.
        const Vector3 seen = chain[level]->InverseTransformPoint(point);
        const Vector3 scale = chain[level]->LocalScale();
        // Here expected still holds the point in the parent's space, so a level undoes only its
        // own move, turn and scale, in that order.
        const Vector3 turned = chain[level]->LocalRotation().Inverse() * (expected - chain[level]->LocalPosition());
        // An axis scaled to 0 cannot be divided back; its coordinate is given as 0, and the levels
        // below 37 go on from there.
        expected = {turned.x / scale.x, scale.y == 0 ? 0 : turned.y / scale.y, turned.z / scale.z};
        EXPECT_TRUE(seen.x == expected.x && seen.y == expected.y && seen.z == expected.z) << "level " << level;
    }
    EXPECT_EQ(chain[37]->InverseTransformPoint(point).y, 0);
    const Vector3 local{0.5f, -1, 2};
    // Level 36 lies above the flattened one, so there is still a way back; rounding over the
    // levels allows only a near match.
    const Vector3 back = chain[36]->InverseTransformPoint(chain[36]->TransformPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
    EXPECT_NEAR(back.z, local.z, 1e-3f);
}

TEST_F(SceneObjectTest, ObjectsThatAreNotTurnedMovePointsAsTheTurnWouldBitForBit) {
    // Identity rotations, one of them with signed zeros, over points with zero, signed-zero, finite and infinite
    // coordinates: the sign of each zero, and the NaN that an infinity makes, come out as the full turn gives them.
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> child = SceneObject::Create("child", root);
    root->SetLocalPosition({-0.0f, 0, 2.5f});
    root->SetLocalRotation(Quaternion(-0.0f, 0, -0.0f, 1));
    child->SetLocalPosition({1, -0.0f, 0});
    // Compares bits, because == takes 0 and -0 as equal and a NaN as different from itself.
    const auto same = [](Vector3 a, Vector3 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    };
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Vector3 point : {Vector3{1.5f, -2, 3}, {0, -2, 3}, {-0.0f, 0, -0.0f}, {infinity, 1, 1}}) {
        // The expected value does the full quaternion product at each level, child first and then
        // root; the way back goes through root first.
        const Vector3 inChild = child->LocalPosition() + child->LocalRotation() * point;
        const Vector3 expected = root->LocalPosition() + root->LocalRotation() * inChild;
        EXPECT_TRUE(same(child->TransformPoint(point), expected)) << point.x << " " << point.y << " " << point.z;
        const Vector3 inRoot = root->LocalRotation().Inverse() * (point - root->LocalPosition());
        const Vector3 back = child->LocalRotation().Inverse() * (inRoot - child->LocalPosition());
        EXPECT_TRUE(same(child->InverseTransformPoint(point), back)) << point.x << " " << point.y << " " << point.z;
    }
}

TEST_F(SceneObjectTest, TreeVersionsRiseForChangesAtOrBelowAnObjectAndOnlyThose) {
    struct Case {
        const char* change;
        // Whether left's subtree version, left's structure version and right's subtree version
        // differ after the change. Moves show in the subtree version alone; changes of activity,
        // components, layer or membership show in both kinds. Moving root does not count for its
        // children, but switching it off does, as it also switches off what is below it.
        bool leftMoved, leftChanged, rightMoved;
    };
    // root holds left (with leaf) and right; each change is made on a fresh tree.
    const Case cases[] = {
        {"leaf moves", true, false, false},
        {"left moves", true, false, false},
        {"root moves", false, false, false},
        {"leaf switched off", true, true, false},
        {"root switched off", true, true, true},
        {"leaf moved under right", true, true, true},
        {"component added to leaf", true, true, false},
        {"leaf notes a change", true, true, false},
        {"leaf destroyed", true, true, false},
        {"right reordered", false, false, false},
        {"leaf given a layer", true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        const Ref<SceneObject> root = SceneObject::Create("root");
        const Ref<SceneObject> left = SceneObject::Create("left", root);
        const Ref<SceneObject> leaf = SceneObject::Create("leaf", left);
        const Ref<SceneObject> right = SceneObject::Create("right", root);
        const uint64_t leftMoved = left->SubtreeVersion();
        const uint64_t leftChanged = left->StructureVersion();
        const uint64_t rightMoved = right->SubtreeVersion();
        const std::string change = test.change;
        if (change == "leaf moves") leaf->SetLocalPosition({1, 0, 0});
        if (change == "left moves") left->SetLocalPosition({1, 0, 0});
        if (change == "root moves") root->SetLocalPosition({1, 0, 0});
        if (change == "leaf switched off") leaf->SetActive(false);
        if (change == "root switched off") root->SetActive(false);
        if (change == "leaf moved under right") leaf->SetParent(right);
        if (change == "component added to leaf") leaf->AddComponent<Sought>();
        if (change == "leaf notes a change") leaf->NoteChange();
        if (change == "leaf destroyed") DestroyImmediate(leaf);
        if (change == "right reordered") right->SetSiblingIndex(0);
        if (change == "leaf given a layer") leaf->SetLayer(5);
        EXPECT_EQ(left->SubtreeVersion() != leftMoved, test.leftMoved);
        EXPECT_EQ(left->StructureVersion() != leftChanged, test.leftChanged);
        EXPECT_EQ(right->SubtreeVersion() != rightMoved, test.rightMoved);
        DestroyImmediate(root);
    }
}

TEST_F(SceneObjectTest, ATreeSetToALayerAgainReachesEveryObjectThatChangedOrCameInSince) {
    // root holds mid (with leaf); the whole tree is put on layer 3 first, then changed, then put on 3 again.
    const std::pair<const char*, std::function<Ref<SceneObject>(SceneObject & root, SceneObject & leaf)>> cases[] = {
        {"leaf given another layer",
         [](SceneObject&, SceneObject& leaf) {
             leaf.SetLayer(6);
             return Ref<SceneObject>(leaf);
         }},
        {"child made under leaf", [](SceneObject&, SceneObject& leaf) { return SceneObject::Create("new", leaf); }},
        {"tree of another layer moved under leaf",
         [](SceneObject&, SceneObject& leaf) {
             // The lower object gets layer 6 along with top and then arrives under leaf without
             // being touched itself, so the move alone has to make it known to the tree.
             const Ref<SceneObject> top = SceneObject::Create("top");
             const Ref<SceneObject> below = SceneObject::Create("below", top);
             top->SetLayerRecursively(6);
             top->SetParent(leaf);
             return below;
         }},
        {"clone made under leaf",
         [](SceneObject&, SceneObject& leaf) {
             const Ref<SceneObject> original = SceneObject::Create("original");
             // Only the inner object has layer 6, so the top of the copy gives no hint of it.
             SceneObject::Create("inside", original)->SetLayer(6);
             const Ref<SceneObject> copy = Instantiate(original, leaf);
             DestroyImmediate(original);
             return copy->Find("inside");
         }},
        {"root set to another layer alone",
         [](SceneObject& root, SceneObject&) {
             root.SetLayer(6);
             return Ref<SceneObject>(root);
         }},
    };
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        const Ref<SceneObject> root = SceneObject::Create("root");
        const Ref<SceneObject> mid = SceneObject::Create("mid", root);
        const Ref<SceneObject> leaf = SceneObject::Create("leaf", mid);
        root->SetLayerRecursively(3);
        const Ref<SceneObject> changed = make(*root, *leaf);
        ASSERT_TRUE(changed);
        // The same layer as before: the call must not pass over the tree just because it was put
        // on 3 already.
        root->SetLayerRecursively(3);
        EXPECT_EQ(changed->Layer(), 3);
        root->SetLayerRecursively(7);
        for (const Ref<SceneObject>& object : root->Subtree(Inactive::Include)) EXPECT_EQ(object->Layer(), 7);
        DestroyImmediate(root);
    }
}

TEST_F(SceneObjectTest, ATreeVersionSeesAChangeMadeBeforeAnotherTreeWasRead) {
    // Changes that nobody has read yet stop their stamp early; an object that carries one may then move to a tree
    // whose reader has read it since, and that reader must still see it arrive.
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> left = SceneObject::Create("left", root);
    const Ref<SceneObject> leaf = SceneObject::Create("leaf", left);
    const Ref<SceneObject> right = SceneObject::Create("right", root);
    const uint64_t rootRead = root->SubtreeVersion();
    leaf->SetLocalPosition({1, 0, 0});
    // Read between two changes of leaf, which is not yet under right. Its arrival must still give
    // right a new version, whichever of the changes leaf was last marked with.
    const uint64_t rightRead = right->StructureVersion();
    leaf->SetLocalPosition({2, 0, 0});
    leaf->SetParent(right, Keep::LocalValues);
    EXPECT_NE(right->StructureVersion(), rightRead);
    EXPECT_NE(root->SubtreeVersion(), rootRead);
    const uint64_t rightAgain = right->SubtreeVersion();
    // After the move, changes of leaf have to rise along the new way, through right.
    leaf->SetLocalPosition({3, 0, 0});
    EXPECT_NE(right->SubtreeVersion(), rightAgain);
}

TEST_F(SceneObjectTest, TimeScaleChangesHowManyFixedStepsRun) {
    Make("a");
    // The counts follow from ten frames of game time: at scale 0.1 they add up to a single fixed
    // step, while at 2 there are two steps to a frame.
    for (const auto [scale, steps] : {std::pair{0.0F, 0}, {0.1F, 1}, {1.0F, 10}, {2.0F, 20}}) {
        Time::SetScale(scale);
        RunFrames(10);
        EXPECT_EQ(std::ranges::count(g_Calls, "a.fixed"), steps) << scale;
        EXPECT_EQ(std::ranges::count(TakeCalls(), "a.frame"), 10) << scale;
    }
}

TEST_F(SceneObjectTest, ASearchOfTheScenesFollowsEveryComponentThatComesAndGoes) {
    const auto sought = [] { return SceneObject::FindComponentInScenes<Sought>(); };
    // Marked is not a component class, so this search has to find a component by an interface that
    // it also has.
    const auto marked = [] { return SceneObject::FindComponentInScenes<Marked>(); };
    EXPECT_FALSE(sought());
    // Asked twice, so that an answer remembered from the first time would be used; the later steps
    // show that no such answer outlives a change.
    EXPECT_FALSE(sought()) << "asked again";
    EXPECT_FALSE(marked());

    SceneObject::Create("other")->AddComponent<Probe>();
    EXPECT_FALSE(sought());

    const Ref<SceneObject> hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    const Ref<DerivedSought> derived = hidden->AddComponent<DerivedSought>();
    EXPECT_FALSE(sought()) << "inactive objects are not searched";
    hidden->SetActive(true);
    EXPECT_EQ(sought(), derived);

    DestroyImmediate(*hidden);
    EXPECT_FALSE(sought());

    // A copy of a template, and one added by its class's name.
    const Ref<SceneObject> shelf = SceneObject::CreateInert("shelf");
    shelf->AddComponent<DerivedSought>();
    EXPECT_FALSE(sought()) << "templates are not searched";
    const Ref<SceneObject> copy = Instantiate(shelf);
    ASSERT_TRUE(sought());
    EXPECT_EQ(&sought()->Object(), copy.Get());
    DestroyImmediate(*copy);
    EXPECT_FALSE(sought());
    const Ref<SceneObject> named = SceneObject::Create("named");
    // The class is looked up by its name at run time, so this component comes in without its type
    // being given to AddComponent.
    const Ref<Component> added = named->AddComponent(*FindClass("Sought"));
    EXPECT_EQ(sought(), added);
    EXPECT_FALSE(marked());

    const Ref<MarkedOther> other = SceneObject::Create("marked")->AddComponent<MarkedOther>();
    ASSERT_TRUE(marked());
    // The search gives the Marked part of the object, so it is cast back before the two are
    // compared.
    EXPECT_EQ(dynamic_cast<MarkedOther*>(marked().Get()), other.Get());
    Destroy(other->Object());
    RunFrames();
    EXPECT_FALSE(marked());
    EXPECT_EQ(sought(), added);
}

TEST_F(SceneObjectTest, ALoadReplacesAllButWhatIsKept) {
    for (const char* name : {"Home", "Lobby"}) {
        const Ref<SceneObject> content = SceneObject::CreateInert(name);
        Make(name, content);
        Scenes::Define(name, content);
    }
    const Ref<Probe> old = Make("old");
    const Ref<Probe> kept = Make("kept");
    kept->Object().KeepAcrossScenes();

    Scenes::Load("Home");
    Scenes::LoadAdditive("Lobby");
    // Loads are put off until frames run, so the old object is still here.
    EXPECT_TRUE(old);
    RunFrames();
    // Both loads were asked for before the same frame: Home replaces old, and Lobby is added
    // beside it. The probe named kept stays because of KeepAcrossScenes.
    EXPECT_TRUE(kept && !old && SceneObject::FindInScenes("Lobby"));

    ExpectError("no scene named 'Nowhere'");
    // An unknown name is reported as an error and replaces nothing: Home is still there
    // afterwards.
    Scenes::Load("Nowhere");
    Scenes::Unload("Lobby");
    RunFrames();
    EXPECT_TRUE(SceneObject::FindInScenes("Home") && !SceneObject::FindInScenes("Lobby"));
}

}  // namespace
}  // namespace Engine
