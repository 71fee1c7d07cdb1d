/*
 * Checks what callbacks, events and weak references do when an owner dies, or when a listener
 * changes or destroys the very thing that is calling it. Listener records the values it hears, so
 * a test can read both who was called and in what order. A last test covers the order kept by
 * OrderedMap.
 */
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Listener : Referable {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    // Adds two entries per call, so the record tells this listener from Hear.
    void HearTwice(int value) { heard.insert(heard.end(), 2, value); }
};

using CallbackTest = Testing::EngineTest;

TEST_F(CallbackTest, ARefStaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    first = nullptr;
    // Made only after the first is destroyed, so that it can take over the freed slot; the old
    // reference must not come alive again through it.
    const Listener second;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT([&] { ref->Hear(1); }, testing::ThrowsMessage<DeadReference>(testing::HasSubstr("Listener")));
}

TEST_F(CallbackTest, OneThatOutlivesItsOwnerIsSkipped) {
    auto owner = std::make_unique<Listener>();
    const Callback<int()> answer = Bind(owner.get(), [] { return 42; });
    EXPECT_EQ(answer(), 42);
    owner = nullptr;
    EXPECT_FALSE(answer);
    // A skipped callback returns the default value of its result type, here 0 instead of 42.
    EXPECT_EQ(answer(), 0);
}

TEST_F(CallbackTest, OneMayClearItselfWhileItRuns) {
    Action action;
    std::string seen;
    // The callable must outlive its own removal, as it reads its capture afterwards. 100
    // characters are too long for the usual in-place string storage, so a capture destroyed early
    // is more likely to show.
    action = [&action, &seen, captured = std::string(100, 'x')] {
        action = nullptr;
        seen = captured;
    };
    action();
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(action);
}

TEST_F(CallbackTest, AnEventRaisesASnapshotAndSurvivesAThrowingListener) {
    Listener listener;
    Event<int> event;
    event.Add([&](int) {
        event.Remove(&listener, &Listener::Hear);
        throw std::runtime_error("listener failed");
    });
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::HearTwice);

    // One call covers the error from all three raises, since the throwing listener has no owner
    // and RemoveAll leaves it in place.
    ExpectError("listener failed");
    event.Raise(1);
    event.Raise(2);
    event.RemoveAll(&listener);
    event.Raise(3);
    // The first raise still calls Hear, removed while it ran, giving 1 and then 1, 1 from
    // HearTwice. The second reaches just HearTwice, giving 2, 2, and the third adds nothing.
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 1, 2, 2));
}

TEST_F(CallbackTest, AListenerThatDestroysItsEventRunsOnAndSoDoThoseAfterIt) {
    auto event = std::make_unique<Event<int>>();
    std::vector<std::string> seen;
    event->Add([&, captured = std::string(100, 'x')](int value) {
        // Destroys the event in the middle of Raise, so Raise can't rely on the event's own
        // members from here on.
        event = nullptr;
        seen.push_back(captured + std::to_string(value));
    });
    event->Add([&, captured = std::string(100, 'y')](int value) { seen.push_back(captured + std::to_string(value)); });

    event->Raise(1);
    EXPECT_EQ(event, nullptr);
    EXPECT_THAT(seen, ElementsAre(std::string(100, 'x') + "1", std::string(100, 'y') + "1"));
}

TEST_F(CallbackTest, AnEventWhoseListenersAllOutlivedTheirOwnersIsEmpty) {
    Event<int> event;
    EXPECT_TRUE(event.IsEmpty());
    auto first = std::make_unique<Listener>();
    auto second = std::make_unique<Listener>();
    event.Add(first.get(), &Listener::Hear);
    event.Add(second.get(), &Listener::Hear);
    first = nullptr;
    // One dead and one living listener: the event counts as empty once no owner is left, without
    // any Remove.
    EXPECT_FALSE(event.IsEmpty());
    second = nullptr;
    EXPECT_TRUE(event.IsEmpty());
}

TEST(OrderedMapTest, KeepsInsertionOrderAcrossErasure) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    map.erase(9);
    // An erased key comes back at the end, while writing to the existing key 5 keeps its place: 9,
    // 1, 5 becomes 1, 5 and then 1, 5, 9.
    map[9] = 'd';
    map[5] = 'e';
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(1, 'b'), Pair(5, 'e'), Pair(9, 'd')));
    EXPECT_EQ(map.Find(7), nullptr);
}

}  // namespace
}  // namespace Engine
