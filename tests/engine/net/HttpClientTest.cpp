#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "engine/net/HttpClient.h"
#include "tests/platform/FakeContentServer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using HttpClientTest = Testing::EngineTest;

/// Sends a GET whose answer is told on the thread that carried it, as soon as it is in.
std::future<int> Fetch(const std::string& url) {
    auto answered = std::make_shared<std::promise<int>>();
    std::future<int> status = answered->get_future();
    HttpClient::Send({.url = url},
                     {.digest = [answered](HttpResponse& response) { answered->set_value(response.status); }});
    return status;
}

TEST_F(HttpClientTest, ExchangesThatHangHoldUpNeitherEachOtherNorThoseSentAfterThem) {
    Testing::FakeContentServer server;
    server.Put("quick", Bytes{1, 2, 3});
    server.Hang("slow");
    const std::string base = server.BaseUrl() + "assets/540/a/";
    // One answered first, so that later exchanges may find a thread that has carried one already.
    ASSERT_EQ(Fetch(base + "quick").wait_for(std::chrono::seconds(30)), std::future_status::ready);

    constexpr int kHanging = 6;
    std::vector<std::future<int>> slow;
    for (int i = 0; i < kHanging; ++i) {
        slow.push_back(Fetch(base + "slow"));
    }
    // Every one of them reaches the server while none is answered.
    EXPECT_EQ(server.WaitForCount("slow", kHanging), kHanging);
    std::future<int> quick = Fetch(base + "quick");
    ASSERT_EQ(quick.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(quick.get(), 200);
    for (const std::future<int>& each : slow) {
        EXPECT_EQ(each.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    }
}

}  // namespace
}  // namespace Engine
