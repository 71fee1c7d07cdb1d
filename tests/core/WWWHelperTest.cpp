#include "engine/net/HttpClient.h"
#include "src/core/util/WWWHelper.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using WWWHelperTest = Testing::EngineTest;

TEST_F(WWWHelperTest, ADownloadTimesOutOnlyUntilItEnds) {
    EXPECT_TRUE(WWWHelper::IsTimeout(Engine::HttpTransfer()));
    // Nothing listens on this port, so the download ends at once with a failure.
    const auto download = Engine::HttpClient::Get("http://127.0.0.1:1/");
    ASSERT_TRUE(RunUntil([&] { return download->IsDone(); }));
    EXPECT_FALSE(WWWHelper::IsTimeout(*download));
}

}  // namespace
}  // namespace Korvex
