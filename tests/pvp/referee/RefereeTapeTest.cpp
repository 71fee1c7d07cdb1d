#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace Korvex
