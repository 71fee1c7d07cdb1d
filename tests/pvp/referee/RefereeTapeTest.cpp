#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex {
namespace {

using Network::Packet;
using Network::PacketType;

RefereeTape::Frame Sync(uint8_t from, int64_t ms, int32_t state, int32_t status) {
    auto body = std::make_shared<Network::SynchronizeScene>();
    body->StateId = state;
    body->MyStatus = status;
    return {from, ms, Packet(1, from, 0, true, 1, body)};
}

template <class Body>
RefereeTape::Frame Of(uint8_t from, int64_t ms) {
    return {from, ms, Packet(1, from, 0, true, 1, std::make_shared<Body>())};
}

/// Feeds the tape for `frames` frames of 1/60 s from `start`, awaiting a barrier in each when `awaiting`, and returns
/// the types handed over.
std::vector<PacketType> Feed(RefereeTape& tape, double& now, int frames, bool awaiting) {
    std::vector<PacketType> got;
    for (int i = 0; i < frames; ++i) {
        if (awaiting) tape.Awaited();
        tape.Feed(now, [&](const Packet& packet) { got.push_back(packet.Type); });
        now += 1.0 / 60.0;
    }
    return got;
}

constexpr int32_t kWait = 1;
constexpr int32_t kGo = 2;

TEST(RefereeTapeTest, PacesThePacketsByTheBarriersAndTheRelaysTimeBetweenThem) {
    std::vector<RefereeTape::Frame> frames;
    frames.push_back(Of<Network::OnlineRoomMatch>(2, 0));  // the lobby's: left out
    frames.push_back(Sync(2, 100, 3, kWait));
    frames.push_back(Sync(1, 110, 3, kGo));
    frames.push_back(Of<Network::PrePitch>(2, 910));
    frames.push_back(Of<Network::Pitch>(2, 1110));
    frames.push_back(Sync(2, 3000, 9, kWait));
    frames.push_back(Sync(1, 3010, 9, kGo));
    frames.push_back(Sync(2, 3020, 10, kWait));
    frames.push_back(Sync(1, 3030, 10, kGo));
    RefereeTape tape(std::move(frames));
    EXPECT_EQ(tape.Size(), 8u);

    double now = 5;
    // Before the match stands at a barrier, only what comes ahead of the first Go.
    EXPECT_EQ(Feed(tape, now, 30, false), std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE});
    EXPECT_EQ(tape.Delivered(), 1u);
    // At the barrier its Go; the pre-pitch is due 0.8 s of game time later, the pitch 1.0 s.
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 1u);
    EXPECT_EQ(Feed(tape, now, 47, false).size(), 0u);
    EXPECT_EQ(Feed(tape, now, 2, false), std::vector<PacketType>{PacketType::PREPITCH});
    EXPECT_EQ(Feed(tape, now, 12, false), std::vector<PacketType>{PacketType::PITCH});
    // The next Wait comes on time, its Go only at the barrier, and the barrier after it in a later frame.
    EXPECT_EQ(Feed(tape, now, 120, false).size(), 1u);
    EXPECT_EQ(tape.Delivered(), 5u);
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 1u);
    EXPECT_FALSE(tape.Done());
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 2u);
    EXPECT_TRUE(tape.Done());
}

/// A match that plays a tape: it stands at its first barrier from the start and comes to its next one `barrierAfter`
/// seconds of game time after each Go. Records, for each packet handed over, the frame in which it came.
struct MatchModel {
    double barrierAfter = 0.7;
    int frame = 0;
    double now = 5;
    bool atBarrier = true;
    double goAt = -1;
    std::vector<std::pair<int, PacketType>> got;

    void RunFrame(RefereeTape& tape) {
        if (!atBarrier && goAt >= 0 && now - goAt >= barrierAfter) atBarrier = true;
        if (atBarrier) tape.Awaited();
        tape.Feed(now, [&](const Packet& packet) {
            got.emplace_back(frame, packet.Type);
            const auto* sync = dynamic_cast<const Network::SynchronizeScene*>(packet.Body.get());
            if (sync && sync->MyStatus == kGo) {
                atBarrier = false;
                goAt = now;
            }
        });
        now += 1.0 / 60.0;
        ++frame;
    }
};

std::vector<RefereeTape::Frame> ARoom() {
    std::vector<RefereeTape::Frame> frames;
    frames.push_back(Sync(2, 100, 3, kWait));
    frames.push_back(Sync(1, 110, 3, kGo));
    frames.push_back(Of<Network::PrePitch>(2, 400));
    frames.push_back(Of<Network::Pitch>(2, 650));
    // The members took a while to meet at the next barrier: its Go comes long after the match stands there.
    frames.push_back(Sync(2, 2600, 9, kWait));
    frames.push_back(Sync(1, 2610, 9, kGo));
    frames.push_back(Of<Network::PrePitch>(1, 2700));
    frames.push_back(Of<Network::Pitch>(1, 2705));
    frames.push_back(Of<Network::Steal>(2, 2705));
    frames.push_back(Sync(2, 3400, 10, kWait));
    frames.push_back(Sync(1, 3420, 10, kGo));
    frames.push_back(Of<Network::PrePitch>(2, 3500));
    return frames;
}

TEST(RefereeTapeTest, ALiveTapeRunsOnlyTheFramesThatTheWholeTapeWouldRunAlike) {
    MatchModel whole;
    RefereeTape batch(ARoom());
    for (int i = 0; i < 400; ++i) whole.RunFrame(batch);
    ASSERT_TRUE(batch.Done());

    // The same room live: the relay's clock goes on by 50 ms at a time, and each packet comes once it has passed it.
    for (const int64_t step : {50, 7, 300}) {
        SCOPED_TRACE(step);
        const std::vector<RefereeTape::Frame> room = ARoom();
        RefereeTape live;
        MatchModel played;
        size_t added = 0;
        int64_t clock = 0;
        int waits = 0;
        while (played.frame < 400) {
            while (!live.MayRun(played.now + 1.0 / 30.0)) {
                ASSERT_FALSE(live.Ended());
                clock += step;
                while (added < room.size() && room[added].ms <= clock) live.Add(room[added++]);
                live.SetClock(clock);
                if (added == room.size() && clock > 4000) live.End();
                ++waits;
            }
            played.RunFrame(live);
        }
        EXPECT_EQ(played.got, whole.got);
        EXPECT_GT(waits, 10);
        EXPECT_TRUE(live.Done());
    }
}

TEST(RefereeTapeTest, ALiveTapeWaitsAtItsBarriersAndWithinTheRelaysTime) {
    RefereeTape tape;
    // Nothing runs before the first Go is known, so that what comes ahead of it comes in the frame it would.
    EXPECT_FALSE(tape.MayRun(0));
    tape.Add(Sync(2, 100, 3, kWait));
    tape.SetClock(105);
    EXPECT_FALSE(tape.MayRun(0));
    tape.Add(Sync(1, 110, 3, kGo));
    // A Go that is known only has to be reached.
    EXPECT_TRUE(tape.MayRun(1000));
    tape.Awaited();
    tape.Feed(5, [](const Packet&) {});
    EXPECT_EQ(tape.Delivered(), 2u);
    // Handed over at 5 s, it leaves the match as much game time as the relay has had since it.
    EXPECT_FALSE(tape.MayRun(5.02));
    tape.SetClock(200);
    EXPECT_TRUE(tape.MayRun(5.09));
    EXPECT_FALSE(tape.MayRun(5.1));
    // A packet carries the relay's clock with it, to the millisecond before its own: another of the same may follow.
    tape.Add(Of<Network::Pitch>(2, 300));
    EXPECT_TRUE(tape.MayRun(5.18));
    EXPECT_FALSE(tape.MayRun(5.19));
    EXPECT_FALSE(tape.Done());
    tape.End();
    EXPECT_TRUE(tape.MayRun(100));
    // Nothing is added after the room's end.
    tape.Add(Of<Network::Pitch>(2, 400));
    EXPECT_EQ(tape.Size(), 3u);
}

TEST(RefereeTapeTest, AGoOfAStateWithNoBarrierIsNoBarrierOfTheTape) {
    // The clients meet only at the barriers' states and drop a status of any other, Go or not: a member who sends one
    // in the middle of a pitch holds nothing up, and the packets after it keep their pacing from the barrier's Go.
    constexpr int32_t kPitchingAndBatting = 6;
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    tape.Awaited();
    tape.Feed(5, [](const Packet&) {});
    ASSERT_EQ(tape.Delivered(), 2u);
    tape.Add(Sync(1, 200, kPitchingAndBatting, kGo));
    tape.Add(Of<Network::Pitch>(2, 300));
    tape.SetClock(400);
    EXPECT_FALSE(tape.IsGoAhead());
    // The relay's time runs to 0.29 s after the Go and no further.
    EXPECT_TRUE(tape.MayRun(5.28));
    EXPECT_FALSE(tape.MayRun(5.3));
    std::vector<PacketType> got;
    tape.Feed(5.2, [&](const Packet& packet) { got.push_back(packet.Type); });
    tape.Feed(5.25, [&](const Packet& packet) { got.push_back(packet.Type); });
    EXPECT_EQ(got, (std::vector{PacketType::SYNCHRONIZE_SCENE, PacketType::PITCH}));
}

TEST(RefereeTapeTest, ALiveTapeWaitsForEachDisputesVerdict) {
    RefereeTape tape;
    std::vector<RefereeTape::Dispute> disputes;
    tape.SetDisputeWatcher([&](const RefereeTape::Dispute& dispute) { disputes.push_back(dispute); });
    std::vector<std::string> input = {"verdict", "nothing", "end"};
    size_t read = 0;
    tape.SetWaitForInput([&] {
        const std::string& line = input.at(read++);
        if (line == "verdict") tape.AddVerdict({.seed = 77});
        if (line == "end") tape.End();
        return line != "end";
    });
    tape.NoteDispute({1});
    EXPECT_EQ(tape.NextVerdictSeed(), 77);
    EXPECT_EQ(read, 1u);
    tape.NoteDispute({});
    EXPECT_EQ(tape.NextVerdictSeed(), std::nullopt);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(tape.Lost(), "the server gave no verdict of dispute 2");
    ASSERT_EQ(disputes.size(), 2u);
    EXPECT_EQ(disputes[0].number, 1);
    EXPECT_EQ(disputes[0].agrees, std::vector<uint8_t>{1});
    EXPECT_EQ(disputes[1].number, 2);
    EXPECT_TRUE(disputes[1].agrees.empty());
}

TEST(RefereeTapeTest, AGoOfABarrierThatTheOtherNeverSaidHeWaitsAtHoldsNothingUp) {
    // A member's Go of the play's barrier (9) while the pitch is still to come, which the other has not said that he
    // waits at: it comes as any packet does, at its time, and the pitch behind it is not held for a barrier that the
    // match does not stand at. Later the match, which kept that Go as a client does, goes on from the barrier at once;
    // the barrier's own Go, which the relay carries after the other's Wait, is taken as the match goes on.
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    tape.Add(Sync(1, 500, 9, kGo));
    tape.Add(Of<Network::Pitch>(2, 1110));
    tape.Add(Sync(2, 3000, 9, kWait));
    tape.SetClock(3005);
    double now = 5;
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 2u);
    // The stray Go and the pitch at their times, with no barrier awaited; no Go lies ahead.
    EXPECT_EQ(Feed(tape, now, 70, false), (std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE, PacketType::PITCH}));
    EXPECT_FALSE(tape.IsGoAhead());
    EXPECT_EQ(Feed(tape, now, 120, false), std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE});
    // The match comes to the barrier and goes on from it at once; then the relay carries the barrier's Go.
    tape.AwaitedAtBarrier(9, 9, 1, now);
    EXPECT_EQ(Feed(tape, now, 1, false), std::vector<PacketType>{});
    tape.Add(Sync(1, 3010, 9, kGo));
    tape.Add(Of<Network::Pitch>(2, 4010));
    tape.End();
    EXPECT_EQ(tape.NextGoMs(), 3010);
    EXPECT_EQ(Feed(tape, now, 1, false), std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE});
    EXPECT_EQ(Feed(tape, now, 58, false), std::vector<PacketType>{});
    EXPECT_EQ(Feed(tape, now, 3, false), std::vector<PacketType>{PacketType::PITCH});
    EXPECT_TRUE(tape.Done());
}

TEST(RefereeTapeTest, AMeetingAtTheNextBarrierWithNoVerdictMeansNobodyAskedOne) {
    // A member who holds a discussion waits for its verdict before the next barrier, and the server hands the seed
    // to the referee before it answers him: a Go of that barrier with no verdict come is a dispute nobody asked.
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    tape.Awaited();
    tape.Feed(5, [](const Packet&) {});
    ASSERT_EQ(tape.Delivered(), 2u);
    std::vector<std::string> input = {"wait", "nothing", "go", "verdict"};
    size_t read = 0;
    tape.SetWaitForInput([&] {
        const std::string& line = input.at(read++);
        if (line == "wait") tape.Add(Sync(2, 900, 9, kWait));
        if (line == "go") tape.Add(Sync(1, 910, 9, kGo));
        if (line == "verdict") tape.AddVerdict({.seed = 41});
        return true;
    });
    tape.NoteDispute({2});
    // A member's wait at the barrier is no meeting yet: the other's Go ends the wait for the verdict.
    EXPECT_EQ(tape.NextVerdictSeed(), std::nullopt);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(tape.Lost(), "");
    // The next dispute's verdict is the server's first.
    tape.Awaited();
    tape.Feed(6, [](const Packet&) {});
    ASSERT_EQ(tape.Delivered(), 4u);
    tape.NoteDispute({1});
    EXPECT_EQ(tape.NextVerdictSeed(), 41);
    EXPECT_EQ(read, 4u);

    // The whole tape gives the same: with no verdict and the Go ahead it goes on; with neither, it is lost.
    std::vector<RefereeTape::Frame> frames;
    frames.push_back(Sync(2, 100, 3, kWait));
    frames.push_back(Sync(1, 110, 3, kGo));
    frames.push_back(Sync(2, 900, 9, kWait));
    frames.push_back(Sync(1, 910, 9, kGo));
    RefereeTape whole(std::move(frames));
    whole.Awaited();
    whole.Feed(5, [](const Packet&) {});
    whole.NoteDispute({2});
    EXPECT_EQ(whole.NextVerdictSeed(), std::nullopt);
    EXPECT_EQ(whole.Lost(), "");
    whole.Awaited();
    whole.Feed(6, [](const Packet&) {});
    ASSERT_TRUE(whole.Done());
    whole.NoteDispute({2});
    EXPECT_EQ(whole.NextVerdictSeed(), std::nullopt);
    EXPECT_EQ(whole.Lost(), "the server gave no verdict of dispute 2");
}

TEST(RefereeTapeTest, AVerdictGivenAfterTheMembersMetAgainIsOfALaterDispute) {
    // The members disputed a play and met at the next barrier (its Go at 910 ms) with no verdict asked; the server
    // gave the room's first verdict at 1500 ms, of the next play that they disputed. However early the referee has the
    // verdict, fed the whole tape or live and far behind the relay, the first dispute takes none and the second takes
    // it, and says so; a verdict given before the Go is the first dispute's.
    struct Case {
        const char* name;
        int64_t givenAt;
        bool live;
        std::vector<int> verdicts;  // of the first dispute and of the second; 0 for none
    };
    for (const Case& way :
         {Case{"whole, given after the Go", 1500, false, {0, 1}}, Case{"live, given after the Go", 1500, true, {0, 1}},
          Case{"whole, given before the Go", 700, false, {1, 0}},
          Case{"live, given before the Go", 700, true, {1, 0}}}) {
        SCOPED_TRACE(way.name);
        std::vector<RefereeTape::Frame> frames;
        frames.push_back(Sync(2, 100, 3, kWait));
        frames.push_back(Sync(1, 110, 3, kGo));
        frames.push_back(Sync(2, 900, 9, kWait));
        frames.push_back(Sync(1, 910, 9, kGo));
        frames.push_back(Sync(2, 1990, 9, kWait));
        frames.push_back(Sync(1, 2000, 9, kGo));
        std::unique_ptr<RefereeTape> tape;
        if (way.live) {
            // Everything has come before the referee reaches the first dispute, the verdict among it.
            tape = std::make_unique<RefereeTape>();
            for (RefereeTape::Frame& frame : frames) tape->Add(std::move(frame));
            tape->SetClock(2100);
            tape->SetWaitForInput([] { return true; });
        } else {
            tape = std::make_unique<RefereeTape>(std::move(frames));
        }
        tape->AddVerdict({.seed = 41, .ms = way.givenAt});
        std::vector<int> ruled(2, 0);
        tape->SetRulingWatcher(
            [&](const RefereeTape::Dispute& dispute) { ruled.at(dispute.number - 1) = dispute.verdict; });
        tape->Awaited();
        tape->Feed(5, [](const Packet&) {});
        ASSERT_EQ(tape->Delivered(), 2u);
        tape->NoteDispute({2});
        EXPECT_EQ(tape->NextVerdictSeed(), way.verdicts[0] ? std::optional(41) : std::nullopt);
        tape->Awaited();
        tape->Feed(6, [](const Packet&) {});
        ASSERT_EQ(tape->Delivered(), 4u);
        tape->NoteDispute({1});
        EXPECT_EQ(tape->NextVerdictSeed(), way.verdicts[1] ? std::optional(41) : std::nullopt);
        EXPECT_EQ(ruled, way.verdicts);
        EXPECT_EQ(tape->Lost(), "");
    }
}

TEST(RefereeTapeTest, AGoSentBeforeTheOtherMemberWentOnLeavesTheVerdictHis) {
    // The host sends the next barrier's Go at 300 ms, at once after the disputed play; the guest asks the verdict,
    // which the server gives at 400 ms, and waits at the barrier at 700 ms once he has it. The verdict is the
    // dispute's, however the relay's time and the guest's wait come. A verdict given after both had gone on is a
    // later dispute's.
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::optional<int> seed;
        size_t read;
    };
    for (const Case& way : {Case{"the guest's wait comes", {"go", "verdict", "wait"}, 41, 3},
                            Case{"the relay's time passes the verdict's", {"go", "verdict", "clock"}, 41, 3},
                            Case{"the verdict comes after both went on", {"go", "early wait", "verdict"}, {}, 2}}) {
        SCOPED_TRACE(way.name);
        RefereeTape tape;
        tape.Add(Sync(2, 100, 3, kWait));
        tape.Add(Sync(1, 110, 3, kGo));
        tape.Awaited();
        tape.Feed(5, [](const Packet&) {});
        ASSERT_EQ(tape.Delivered(), 2u);
        size_t read = 0;
        tape.SetWaitForInput([&] {
            const std::string& line = way.input.at(read++);
            if (line == "go") tape.Add(Sync(1, 300, 9, kGo));
            if (line == "verdict") tape.AddVerdict({.seed = 41, .ms = 400});
            if (line == "wait") tape.Add(Sync(2, 700, 9, kWait));
            if (line == "early wait") tape.Add(Sync(2, 350, 9, kWait));
            if (line == "clock") tape.SetClock(450);
            return true;
        });
        tape.NoteDispute({2});
        EXPECT_EQ(tape.NextVerdictSeed(), way.seed);
        EXPECT_EQ(read, way.read);
        EXPECT_EQ(tape.Lost(), "");
    }
}

TEST(RefereeTapeTest, ALiveVerdictWithNoGoKnownWaitsForTheRelaysTimeToPassIt) {
    // The verdict was given at 1500 ms and the relay has carried everything up to 1200 ms only: a Go of the next
    // barrier may still come before the verdict's time. Once the clock has passed it, none can: the dispute's.
    RefereeTape tape;
    tape.Add(Sync(1, 110, 3, kGo));
    tape.SetClock(1200);
    tape.AddVerdict({.seed = 41, .ms = 1500});
    int waits = 0;
    tape.SetWaitForInput([&] {
        ++waits;
        tape.SetClock(1200 + 200 * waits);
        return true;
    });
    tape.Awaited();
    tape.Feed(5, [](const Packet&) {});
    tape.NoteDispute({2});
    EXPECT_EQ(tape.NextVerdictSeed(), 41);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(tape.Clock(), 1600);
}

TEST(RefereeTapeTest, NamesWhomTheMatchWaitsForAtABarrierOnceTheOtherHasWaitedLongEnough) {
    // After the Go of one barrier (at 110 ms, game time 5 s) the match comes to the next, of state 9, some seconds
    // later; the members say there that they are there, or send what says nothing of it.
    constexpr int32_t kNext = 9;
    struct Case {
        const char* what;
        std::vector<RefereeTape::Frame> frames;
        uint8_t goSender;
        double arriveAfter;
        /// The relay's time up to which the others must not be named, and from which they are.
        int64_t namedFrom;
        std::vector<uint8_t> waiting;
    };
    const Case cases[] = {
        {"the guest waits, the host says nothing", {Sync(2, 2200, kNext, kWait)}, 1, 2.0, 12'200, {1}},
        {"the host sends only chat, greetings and an old barrier's wait",
         {Of<Network::Chat>(1, 2150), Sync(2, 2200, kNext, kWait), Of<Network::Greeting>(1, 5000),
          Sync(1, 6000, 3, kWait), Of<Network::Chat>(1, 9000)},
         1,
         2.0,
         12'200,
         {1}},
        {"the host waits, the guest says nothing", {Sync(1, 2300, kNext, kWait)}, 1, 2.0, 12'300, {2}},
        {"both wait and the host never lets them pass",
         {Sync(2, 2200, kNext, kWait), Sync(1, 2500, kNext, kWait)},
         1,
         2.0,
         12'500,
         {1}},
        {"both wait and the guest never lets them pass",
         {Sync(1, 2200, kNext, kWait), Sync(2, 2500, kNext, kWait)},
         2,
         2.0,
         12'500,
         {2}},
        {"the match comes to the barrier after the guest", {Sync(2, 2200, kNext, kWait)}, 1, 6.0, 16'110, {1}},
        {"neither says anything of it", {Of<Network::Chat>(1, 2200), Of<Network::Chat>(2, 2300)}, 1, 2.0, 0, {}},
        {"the Go has come", {Sync(2, 2200, kNext, kWait), Sync(1, 2210, kNext, kGo)}, 1, 2.0, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RefereeTape tape;
        tape.Add(Sync(2, 100, 3, kWait));
        tape.Add(Sync(1, 110, 3, kGo));
        double now = 5;
        tape.Awaited();
        tape.Feed(now, [](const Packet&) {});
        ASSERT_EQ(tape.Delivered(), 2U);
        // In the frame of the Go it is still at the barrier that it leaves.
        tape.AwaitedAtBarrier(3, 3, 1, now);
        for (const RefereeTape::Frame& frame : test.frames) tape.Add(frame);
        tape.AwaitedAtBarrier(kNext, kNext, test.goSender, now + test.arriveAfter);
        if (test.waiting.empty()) {
            tape.SetClock(60'000);
            EXPECT_TRUE(tape.WaitingFor().empty());
            continue;
        }
        tape.SetClock(test.namedFrom - 1);
        EXPECT_TRUE(tape.WaitingFor().empty());
        tape.SetClock(test.namedFrom);
        EXPECT_EQ(tape.WaitingFor(), test.waiting);
    }
}

TEST(RefereeTapeTest, ABarrierPassedWaitsForNobody) {
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    double now = 5;
    tape.Awaited();
    tape.Feed(now, [](const Packet&) {});
    tape.AwaitedAtBarrier(9, 9, 1, now + 1);
    tape.Add(Sync(2, 1200, 9, kWait));
    tape.SetClock(11'200);
    ASSERT_EQ(tape.WaitingFor(), std::vector<uint8_t>{1});
    // The host comes at last and lets both pass: the match goes on, and waits for nobody at its next barrier yet.
    tape.Add(Sync(1, 11'300, 9, kGo));
    EXPECT_TRUE(tape.WaitingFor().empty());
    now += 1.5;
    tape.Awaited();
    tape.Feed(now, [](const Packet&) {});
    EXPECT_EQ(tape.Delivered(), 4U);
    tape.SetClock(40'000);
    EXPECT_TRUE(tape.WaitingFor().empty());
    tape.AwaitedAtBarrier(10, 10, 1, now + 1);
    EXPECT_TRUE(tape.WaitingFor().empty());
}

TEST(RefereeTapeTest, NamesWhomTheMatchWaitsForAtTheFirstBarrierAndWithinAPitch) {
    // Before any Go the match waits at its first barrier for the member who never said that he was there; after a
    // Go, once it has played all that the relay carried, for the pitcher who began a pitch and never threw it, or for
    // the batter of a pitch thrown whose end never came, the batter being the member who let both pass at the barrier.
    // Each is named 10 s after the packet that it waits on; a packet of the other side's part counts for nothing.
    struct Case {
        const char* what;
        /// The member who bats after the Go; none before any Go.
        uint8_t batting;
        std::vector<RefereeTape::Frame> frames;
        /// The relay's time from which the member is named; none where nobody is.
        int64_t namedFrom;
        std::vector<uint8_t> waiting;
    };
    const Case cases[] = {
        {"the host waits at the first barrier, the guest sends only chat",
         0,
         {Sync(1, 1000, 15, kWait), Of<Network::Chat>(2, 4000)},
         11'000,
         {2}},
        {"the guest waits at the first barrier", 0, {Sync(2, 1500, 15, kWait)}, 11'500, {1}},
        {"both wait at the first barrier: who lets them pass is not known yet",
         0,
         {Sync(1, 1000, 15, kWait), Sync(2, 1100, 15, kWait)},
         0,
         {}},
        {"the host began a pitch and never threw it",
         2,
         {Of<Network::UnableTimeSignal>(1, 2000), Of<Network::PrePitch>(1, 2000)},
         12'000,
         {1}},
        {"the guest threw and the host's end of the pitch never came",
         1,
         {Of<Network::PrePitch>(2, 2000), Of<Network::Pitch>(2, 2200), Of<Network::Chat>(1, 6000)},
         12'200,
         {1}},
        {"the batter who never ended the pitch sends a pitch of his own",
         1,
         {Of<Network::PrePitch>(2, 2000), Of<Network::Pitch>(2, 2200), Of<Network::Pitch>(1, 2500)},
         12'200,
         {1}},
        {"the pitch ended", 1, {Of<Network::Pitch>(2, 2200), Of<Network::NotHit>(1, 4200)}, 0, {}},
        {"the ball was hit", 2, {Of<Network::Pitch>(1, 2200), Of<Network::Hit>(2, 4000)}, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RefereeTape tape;
        double now = 5;
        size_t before = 0;
        if (test.batting != 0) {
            // The first barrier's Go, then the match at the barrier before the pitch, whose Go the batter sends.
            tape.Add(Sync(2, 50, 15, kWait));
            tape.Add(Sync(1, 60, 15, kGo));
            tape.Awaited();
            tape.Feed(now, [](const Packet&) {});
            tape.AwaitedAtBarrier(3, 3, test.batting, now + 0.5);
            tape.Add(Sync(test.batting == 1 ? 2 : 1, 100, 3, kWait));
            tape.Add(Sync(test.batting, 110, 3, kGo));
            now += 1;
            tape.Awaited();
            tape.Feed(now, [](const Packet&) {});
            before = 4;
            ASSERT_EQ(tape.Delivered(), before);
        }
        for (const RefereeTape::Frame& frame : test.frames) tape.Add(frame);
        if (test.batting != 0) {
            // The match plays what came after the Go as the relay's time passes it.
            tape.SetClock(8'000);
            Feed(tape, now, 600, false);
            ASSERT_EQ(tape.Delivered(), test.frames.size() + before);
        }
        if (test.waiting.empty()) {
            tape.SetClock(60'000);
            EXPECT_TRUE(tape.WaitingFor().empty());
            continue;
        }
        tape.SetClock(test.namedFrom - 1);
        EXPECT_TRUE(tape.WaitingFor().empty());
        tape.SetClock(test.namedFrom);
        EXPECT_EQ(tape.WaitingFor(), test.waiting);
    }
}

TEST(RefereeTapeTest, AfterADisputeWaitsForTheRecordOfTheMemberWhoseViewWasKept) {
    // The members' views of a play came at 4,000 and 4,400 ms and differed; the verdict kept the host's. The host
    // then says that he is at the barrier after it, but sends his record of the play only where it comes: the guest's
    // client waits for that record before it comes to the barrier.
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "the record came" : "no record came");
        RefereeTape tape;
        tape.Add(Sync(2, 100, 3, kWait));
        tape.Add(Sync(1, 110, 3, kGo));
        double now = 5;
        tape.Awaited();
        tape.Feed(now, [](const Packet&) {});
        tape.Add(Of<Network::MatchStatus>(1, 4000));
        tape.Add(Of<Network::MatchStatus>(2, 4400));
        tape.SetClock(4500);
        Feed(tape, now, 300, false);
        ASSERT_EQ(tape.Delivered(), 4U);
        tape.AddVerdict({.seed = 5, .ms = 4450});
        tape.NoteDispute({1});
        ASSERT_EQ(tape.NextVerdictSeed(), 5);
        tape.AwaitedAtBarrier(9, 9, 2, now + 1);
        if (recorded) tape.Add(Of<Network::LastBattingRecord>(1, 20'000));
        tape.Add(Sync(1, 20'100, 9, kWait));
        tape.SetClock(4400 + RefereeTape::kRecordLostMs - 1);
        EXPECT_TRUE(tape.WaitingFor().empty());
        tape.SetClock(4400 + RefereeTape::kRecordLostMs);
        if (!recorded) {
            EXPECT_EQ(tape.WaitingFor(), std::vector<uint8_t>{1});
            continue;
        }
        // With his record come, the guest is the one who never came to the barrier.
        EXPECT_TRUE(tape.WaitingFor().empty());
        tape.SetClock(20'100 + RefereeTape::kBarrierLostMs);
        EXPECT_EQ(tape.WaitingFor(), std::vector<uint8_t>{2});
    }
}

TEST(RefereeTapeTest, AtTheEndOfAPlayNamesTheMemberWhoseViewNeverCame) {
    // The guest's view of the play came at 4,000 ms, and the match, at the play's end from 4,500 ms on, waits for the
    // host's. He is the one who stopped playing once he has sent nothing for 10 s of the match's time since the later
    // of the two, or at once where he said, instead of it, that he stands at the next barrier, which his client says
    // only after his view. The relay's clock, far ahead as where the room is played again from its start, names
    // nobody.
    constexpr int64_t kNever = 60'000;
    struct Case {
        const char* what;
        std::vector<RefereeTape::Frame> after;
        int64_t quiet;  // the last time of the match at which nobody is named; 0 where he is named at once
        bool awaiting = true;
    };
    std::vector<Case> cases;
    cases.push_back({"he sends nothing", {}, 4500 + RefereeTape::kBarrierLostMs - 1});
    cases.push_back({"he cheers", {Of<Network::Cheering>(1, 4500)}, 4500 + RefereeTape::kBarrierLostMs - 1});
    cases.push_back({"he goes on to the next barrier", {Sync(1, 4500, 9, kWait)}, 0});
    cases.push_back({"he sends the Wait of the barrier passed again",
                     {Sync(1, 4500, 3, kWait)},
                     4500 + RefereeTape::kBarrierLostMs - 1});
    cases.push_back(
        {"he sends the Go of the next barrier early", {Sync(1, 4500, 9, kGo)}, 4500 + RefereeTape::kBarrierLostMs - 1});
    cases.push_back({"his view comes", {Of<Network::MatchStatus>(1, 4500)}, kNever});
    cases.push_back({"the match waits for no views", {}, kNever, false});
    for (Case& test : cases) {
        SCOPED_TRACE(test.what);
        RefereeTape tape;
        tape.Add(Sync(2, 100, 3, kWait));
        tape.Add(Sync(1, 110, 3, kGo));
        tape.Awaited();
        tape.Feed(5, [](const Packet&) {});
        // The frame of the match whose game time stands for the relay's `ms`, the Go having come at 110 ms.
        const auto at = [&tape](int64_t ms) {
            tape.Feed(5 + (static_cast<double>(ms - 110) + 0.5) / 1000.0, [](const Packet&) {});
        };
        tape.Add(Of<Network::MatchStatus>(2, 4000));
        for (RefereeTape::Frame& frame : test.after) tape.Add(std::move(frame));
        tape.SetClock(kNever * 2);
        at(4500);
        ASSERT_EQ(tape.Delivered(), 3U + test.after.size());
        tape.AwaitViews(test.awaiting);
        if (test.quiet > 0) {
            at(test.quiet);
            EXPECT_EQ(tape.ViewNeverCame(), std::nullopt);
            EXPECT_TRUE(tape.WaitingFor().empty());
            if (test.quiet == kNever) continue;
            at(test.quiet + 1);
        }
        EXPECT_EQ(tape.ViewNeverCame(), std::optional<uint8_t>(1));
        EXPECT_EQ(tape.WaitingFor(), std::vector<uint8_t>{1});
        // The match that goes on from the views waits for nobody's.
        tape.AwaitViews(false);
        EXPECT_EQ(tape.ViewNeverCame(), std::nullopt);
    }
}

TEST(RefereeTapeTest, AMemberWhoLeftIsWaitedForUntilTheMatchIsTakenUpAgainFromHisReturn) {
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    tape.Add(Of<Network::PrePitch>(2, 900));
    tape.SetClock(1000);
    double now = 5;
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 2u);
    // The guest leaves; the host plays on alone and sends nothing to him, but what was under way reaches the relay.
    tape.Leave(2, 1000);
    EXPECT_TRUE(tape.Away());
    EXPECT_EQ(tape.AwayPeer(), 2);
    tape.Add(Of<Network::Pitch>(1, 1100));
    // What came before the leave is played at its time; then the match waits, however long the time away lasts, and
    // names nobody as the one it waits for.
    EXPECT_TRUE(tape.MayRun(now));
    EXPECT_EQ(Feed(tape, now, 60, false), std::vector<PacketType>{PacketType::PREPITCH});
    tape.SetClock(60'000);
    EXPECT_FALSE(tape.MayRun(now));
    EXPECT_TRUE(tape.WaitingFor().empty());
    EXPECT_FALSE(tape.IsGoAhead());
    // He comes back: his notice, the other's acceptance and their barrier's Go, all before the match is up again.
    tape.Add(Of<Network::RealtimeBattleParticipant>(2, 42'000));
    tape.Add(Of<Network::RealtimeBattleParticipant>(1, 49'000));
    tape.Add(Sync(2, 49'100, 300, kWait));
    tape.Add(Sync(1, 49'200, 300, kGo));
    EXPECT_FALSE(tape.IsGoAhead());
    EXPECT_FALSE(tape.TakeReturn());
    tape.Back({.peer = 2, .ms = 49'150, .pitches = 3, .situation = std::make_shared<BattleLoadDigestResponse>()});
    EXPECT_TRUE(tape.Rejoining());
    const std::optional<RefereeTape::Return> back = tape.TakeReturn();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pitches, 3);
    EXPECT_FALSE(tape.TakeReturn());
    // The match set up again may run while nothing of the relay comes to it yet.
    EXPECT_TRUE(tape.MayRun(now + 100));
    EXPECT_TRUE(Feed(tape, now, 30, true).empty());
    tape.Resume();
    EXPECT_FALSE(tape.Away());
    EXPECT_TRUE(tape.IsGoAhead());
    // From his notice on, the pitch that reached nobody left out, paced from the notice as the members met again;
    // the barrier's Go once the match stands there.
    EXPECT_EQ(Feed(tape, now, 1, false), std::vector<PacketType>{PacketType::REALTIME_BATTLE_PARTICIPANT});
    EXPECT_EQ(Feed(tape, now, 426, false),
              (std::vector<PacketType>{PacketType::REALTIME_BATTLE_PARTICIPANT, PacketType::SYNCHRONIZE_SCENE}));
    EXPECT_TRUE(tape.Rejoining());
    EXPECT_EQ(Feed(tape, now, 1, true), std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE});
    EXPECT_FALSE(tape.Rejoining());
    EXPECT_EQ(tape.Delivered(), tape.Size());
}

TEST(RefereeTapeTest, ALeaveOfTheMemberWhoWaitedLongForTheOtherAtABarrierWaitsForNoReturn) {
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    tape.Add(Sync(1, 110, 3, kGo));
    tape.SetClock(200);
    double now = 5;
    EXPECT_EQ(Feed(tape, now, 1, true).size(), 2u);
    // At the next barrier the guest says that he is there and the host, who lets both pass, never does.
    tape.AwaitedAtBarrier(9, 9, 1, now + 1);
    tape.Add(Sync(2, 1500, 9, kWait));
    tape.SetClock(1500 + RefereeTape::kBarrierLostMs + 500);
    ASSERT_EQ(tape.WaitingFor(), std::vector<uint8_t>{1});
    // The guest gives up waiting and leaves: once the match has played what came before, the host is the one who
    // stopped playing, and the match does not wait for a return.
    tape.Leave(2, 12'000);
    EXPECT_FALSE(tape.GaveUpOnOther());
    EXPECT_EQ(Feed(tape, now, 120, false), std::vector<PacketType>{PacketType::SYNCHRONIZE_SCENE});
    EXPECT_TRUE(tape.GaveUpOnOther());
    EXPECT_EQ(tape.WaitingFor(), std::vector<uint8_t>{1});
}

TEST(RefereeTapeTest, AReturnWithNoLeaveOrOfAnotherMemberIsNone) {
    RefereeTape tape;
    tape.Add(Sync(2, 100, 3, kWait));
    const auto situation = std::make_shared<BattleLoadDigestResponse>();
    tape.Back({.peer = 2, .ms = 200, .pitches = 1, .situation = situation});
    EXPECT_FALSE(tape.TakeReturn());
    tape.Leave(2, 300);
    tape.Back({.peer = 1, .ms = 400, .pitches = 1, .situation = situation});
    EXPECT_FALSE(tape.TakeReturn());
    EXPECT_TRUE(tape.Away());
    // Nothing is taken up after the room's end.
    tape.End();
    tape.Back({.peer = 2, .ms = 500, .pitches = 1, .situation = situation});
    EXPECT_FALSE(tape.TakeReturn());
}

}  // namespace
}  // namespace Korvex
