/*
 * Tests the two ways through the event bus. Objects given to SetEvent wait in a queue and are
 * raised in order when a frame runs, or on UpdateMe while the bus is supervised. Calls such as
 * OnFoul go at once to the callback set for their type, without a frame. RecordingEvent writes its
 * name into the fixture's log, so a test can compare what was raised and in which order.
 */
#include <string>
#include <vector>

#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/InGameEvents.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Type = InGameEventManager::EventType;

/// A queued object that records its raise, and may queue another one while it is raised.
class RecordingEvent final : public IInGameEvent {
public:
    RecordingEvent(std::vector<std::string>* log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void Raise() override {
        m_Log->push_back(m_Name);
        // The event holds no bus, so it uses the singleton. The call arrives while the bus is
        // still raising, which is the case that gets reported.
        if (m_Follower) InGameEventManager::I()->SetEvent(m_Follower);
    }
    std::string ToString() const override { return "Recording " + m_Name; }

    std::shared_ptr<IInGameEvent> m_Follower;

private:
    std::vector<std::string>* m_Log;
    std::string m_Name;
};

class EventBusTest : public ::Testing::EngineTest {
protected:
    EventBusTest() : m_Bus(SceneObject::Create("InGameManagers")->AddComponent<InGameEventManager>()) {}

    // Hands the event back, so that a test can still give it a follower after it has been queued.
    std::shared_ptr<RecordingEvent> Queue(const std::string& name) {
        auto event = std::make_shared<RecordingEvent>(&m_Raised, name);
        m_Bus->SetEvent(event);
        return event;
    }

    Ref<InGameEventManager> m_Bus;
    std::vector<std::string> m_Raised;
};

TEST_F(EventBusTest, QueuedEventsAreRaisedOncePerFixedStepInTheirOrder) {
    Queue("a");
    Queue("b");
    Queue("c");
    EXPECT_TRUE(m_Raised.empty());
    RunFrames(1);
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m_Bus->QueuedCount(), 0);
    RunFrames(3);
    EXPECT_EQ(m_Raised.size(), 3U);  // nothing is raised twice
    Queue("d");
    RunFrames(1);
    EXPECT_EQ(m_Raised.back(), "d");
}

TEST_F(EventBusTest, ASupervisedBusWaitsForItsSupervisor) {
    // From here frames leave the queue alone: "a" outlasts two of them and is raised by UpdateMe.
    // After OnEndSupervised a frame is enough again.
    m_Bus->OnStartSupervised();
    Queue("a");
    RunFrames(2);
    EXPECT_TRUE(m_Raised.empty());
    m_Bus->UpdateMe();
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"a"}));
    m_Bus->OnEndSupervised();
    Queue("b");
    RunFrames(1);
    EXPECT_EQ(m_Raised.back(), "b");
}

TEST_F(EventBusTest, AnEventQueuedWhileRaisingIsReportedAndDropped) {
    // Both messages are announced before the frames run; the second is the text that ToString
    // gives for the refused event.
    ExpectError("FATAL : EVENT");
    ExpectError("Recording late");
    const auto first = Queue("first");
    // Set before the first frame raises the event. The follower is not kept for a later frame, as
    // three frames leave just "first" in the log.
    first->m_Follower = std::make_shared<RecordingEvent>(&m_Raised, "late");
    RunFrames(3);
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"first"}));
}

TEST_F(EventBusTest, ClearDropsTheQueueButKeepsTheHandlers) {
    int raised = 0;
    m_Bus->SetEventCallback(Type::Foul, [&](const auto&) { ++raised; });
    Queue("a");
    m_Bus->Clear();
    RunFrames(1);
    EXPECT_TRUE(m_Raised.empty());
    // No frame runs here, so the callback is reached directly and not through the queue that was
    // emptied.
    m_Bus->OnFoul();
    EXPECT_EQ(raised, 1);
}

TEST_F(EventBusTest, EachTypeHasOneHandlerAndAnEmptyOneRemovesIt) {
    int first = 0;
    int second = 0;
    m_Bus->SetEventCallback(Type::Homerun, [&](const auto&) { ++first; });
    m_Bus->SetEventCallback(Type::Homerun, [&](const auto&) { ++second; });
    m_Bus->OnHomerun();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    m_Bus->SetEventCallback(Type::Homerun, nullptr);
    m_Bus->OnHomerun();
    EXPECT_EQ(second, 1);
    m_Bus->OnFoul();  // no handler at all: dropped
}

TEST_F(EventBusTest, HandlersGetTheRecordOfTheirTypeWithTheRaisedValues) {
    // Shares ownership of the record, which therefore stays readable after the callback has
    // returned.
    std::shared_ptr<InGameEventManager::EventArgs> kept;
    m_Bus->SetEventCallback(Type::AddScore, [&](const auto& args) { kept = args; });
    m_Bus->OnAddScore(2, true);
    const auto* score = dynamic_cast<InGameEventManager::EventArgsAddScore*>(kept.get());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Count, 2);
    EXPECT_TRUE(score->IsDispScoreUI);

    // Starts as true, so that false afterwards proves the callback ran and was given a null
    // record.
    bool hadRecord = true;
    m_Bus->SetEventCallback(Type::NextPlay, [&](const auto& args) { hadRecord = args != nullptr; });
    // Raised beforehand to show that OnNextPlay lowers it again.
    m_Bus->SetIsAlreadyIdleLive(true);
    m_Bus->OnNextPlay();
    EXPECT_FALSE(hadRecord);
    EXPECT_FALSE(m_Bus->IsAlreadyIdleLive());
}

TEST_F(EventBusTest, ATunnelIsAnErrorWithoutFumbleOrMotion) {
    std::shared_ptr<InGameEventManager::EventArgs> kept;
    m_Bus->SetEventCallback(Type::CatchError, [&](const auto& args) { kept = args; });
    auto tunnel = std::make_shared<EventCatchError>();
    tunnel->SetupTunnel(nullptr);
    m_Bus->SetEvent(tunnel);
    // This event is queued, so its callback gets the record during the frame and not at SetEvent.
    RunFrames(1);
    const auto* error = dynamic_cast<InGameEventManager::EventArgsCatchError*>(kept.get());
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->Fumble);
    EXPECT_EQ(error->FumblePosition, Vector3(0, 0, 0));
    EXPECT_EQ(error->FumbleVelocity, Vector3(0, 0, 0));
    EXPECT_EQ(error->CatchType, BattedBallCatchType::Normal);
    EXPECT_FALSE(error->IsTooHotHit);
}

}  // namespace
}  // namespace Korvex
