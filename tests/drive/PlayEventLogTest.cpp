/*
 * Raises events on a real event manager and checks what the play log makes of them: how many it
 * counted and the hash it ends with. The first test covers the watch itself, its place before the
 * handler and its replacement by a log. The second runs small plays that differ in one respect
 * from a base play and compares their hashes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/match/rules/events/InGameEventManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/drive/PlayEventLog.h"

namespace Testing::Drive {
namespace {

using Korvex::BaseType;
using Korvex::InGameEventManager;
using Type = InGameEventManager::EventType;

class PlayEventLogTest : public EngineTest {
protected:
    PlayEventLogTest() : m_Bus(Engine::SceneObject::Create("InGameManagers")->AddComponent<InGameEventManager>()) {}

    /// The hash of a log that watched the bus while `play` ran.
    uint64_t HashOf(const std::function<void()>& play) {
        // A new log for each play, so nothing of an earlier one enters the hash. It must observe
        // before the play starts, or the first events would be missed.
        PlayEventLog log;
        log.Observe();
        play();
        return log.Hash();
    }

    Engine::Ref<InGameEventManager> m_Bus;
};

TEST_F(PlayEventLogTest, EveryRaisedEventIsSeenBeforeItsHandlerWithOrWithoutOne) {
    std::vector<std::string> order;
    m_Bus->SetEventCallback(Type::Foul, [&](const auto&) { order.push_back("handler"); });
    m_Bus->SetWatch({[&](Type, const auto&) { order.push_back("watch"); }, {}});
    m_Bus->OnFoul();
    EXPECT_EQ(order, (std::vector<std::string>{"watch", "handler"}));

    PlayEventLog log;
    log.Observe();
    // The hash before any event, to show that the events below change it.
    const uint64_t empty = log.Hash();
    m_Bus->OnExecPitchingAction();  // no handler
    m_Bus->OnFoul();
    EXPECT_EQ(log.Count(), 2);
    EXPECT_NE(log.Hash(), empty);
    EXPECT_EQ(order.size(), 3U);  // the log took the place of the first watch; the handler still ran
}

TEST_F(PlayEventLogTest, EqualPlaysGiveEqualHashesAndAnyDifferenceShows) {
    const auto play = [this](BaseType base, bool tryTouch, int waitFrames, int runs) {
        // The play runs after this outer call has returned, so its arguments are captured by copy;
        // references to them would dangle.
        return [=, this] {
            m_Bus->OnJudgeStrike();
            RunFrames(waitFrames);
            m_Bus->OnSafe(nullptr, base, tryTouch);
            m_Bus->OnAddScore(runs, true);
            m_Bus->OnNextPlay();
        };
    };
    const uint64_t hash = HashOf(play(BaseType::Second, false, 3, 1));
    // The second run starts some frames after the first, so equal hashes also require that the
    // moment a log starts does not count.
    EXPECT_EQ(hash, HashOf(play(BaseType::Second, false, 3, 1)));
    EXPECT_NE(hash, HashOf(play(BaseType::Third, false, 3, 1)));
    EXPECT_NE(hash, HashOf(play(BaseType::Second, true, 3, 1)));
    EXPECT_NE(hash, HashOf(play(BaseType::Second, false, 4, 1)));  // the frame of the play
    EXPECT_NE(hash, HashOf(play(BaseType::Second, false, 3, 2)));
    // The same events in another order are another play.
    EXPECT_NE(hash, HashOf([this] {
                  // The values and the wait are those of the base play; just OnAddScore and OnSafe
                  // change places.
                  m_Bus->OnJudgeStrike();
                  RunFrames(3);
                  m_Bus->OnAddScore(1, true);
                  m_Bus->OnSafe(nullptr, BaseType::Second, false);
                  m_Bus->OnNextPlay();
              }));
}

}  // namespace
}  // namespace Testing::Drive
