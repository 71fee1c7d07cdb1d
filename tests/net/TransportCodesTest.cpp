/*
 * Checks two pure helpers of the network layer without a server: the mapping from transport
 * outcome to error code, and the building of escaped path segments.
 */
#include <gtest/gtest.h>

#include "src/net/api/NetworkManager.h"
#include "src/net/api/transport/Http.h"

namespace Testing {
namespace {

using Engine::HttpOutcome;
using Korvex::NetworkManager;
using Korvex::Network::ErrorCode;
using Korvex::Network::Http;

TEST(TransportCodesTest, AnExchangeWithoutAnAnswerNeverReadsAsSuccess) {
    const std::pair<HttpOutcome, ErrorCode> rows[] = {
        {HttpOutcome::Finished, ErrorCode::HTTP_NO_CONNECTION},
        {HttpOutcome::Error, ErrorCode::HTTP_NO_CONNECTION},
        {HttpOutcome::Aborted, ErrorCode::HTTP_NO_CONNECTION},
        {HttpOutcome::ConnectionTimedOut, ErrorCode::HTTP_TIMEOUT},
        {HttpOutcome::TimedOut, ErrorCode::HTTP_TIMEOUT},
    };
    for (const auto& [outcome, code] : rows) {
        EXPECT_EQ(Http::StatusToError(outcome), code) << static_cast<int>(outcome);
    }
}

TEST(TransportCodesTest, PathSegmentsAreEscapedAndLeaveOutSlashes) {
    EXPECT_EQ(NetworkManager::ToPathParam(std::vector<std::string>{}), "");
    // A segment with a slash loses its text but keeps its separator: "x/y" leaves the second slash
    // in "a%20b//c/".
    EXPECT_EQ(NetworkManager::ToPathParam(std::vector<std::string>{"a b", "x/y", "c"}), "a%20b//c/");
    // The key is repeated before each value. Here a slash drops the whole pair: "2/3" vanishes
    // together with its "k", and "bad/key" with its value.
    const Engine::OrderedMap<std::string, std::vector<std::string>> dictionary = {
        {"k", {"1", "2/3", "4"}}, {"bad/key", {"5"}}, {"é", {"v"}}};
    EXPECT_EQ(NetworkManager::ToPathParam(dictionary), "k/1/k/4/%C3%A9/v/");
}

}  // namespace
}  // namespace Testing
