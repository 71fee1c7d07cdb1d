/*
 * Shows each kind of dialog through the ApiDialogs in place when no overlays exist, and checks
 * that it logs an error and leaves its callback uncalled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/net/api/ApiDialogs.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using ApiDialogsTest = Testing::EngineTest;

// Answering for the user would carry out what the dialog asks, such as a reset that meets the same error again.
TEST_F(ApiDialogsTest, WithoutOverlaysADialogIsLoggedAndNeverAnsweredForTheUser) {
    // One flag serves both kinds of callback, so a close counts as an answer just as a button
    // does.
    bool answered = false;
    const ApiDialogs::Answer answer = [&answered](bool) { answered = true; };
    const Action close = [&answered] { answered = true; };
    const std::function<void(ApiDialogs&)> dialogs[] = {
        [&](ApiDialogs& d) { d.ShowErrorDialog(Network::ErrorCode::HTTP_FORBIDDEN, {}, false, answer); },
        [&](ApiDialogs& d) { d.ShowErrorDialog(Network::ErrorCode::HTTP_FORBIDDEN, {}, true, answer); },
        [&](ApiDialogs& d) { d.ShowErrorDialog(std::string("サーバーの文"), false, answer); },
        [&](ApiDialogs& d) { d.ShowRetryDialog(Network::ErrorCode::HTTP_NO_CONNECTION, answer); },
        [&](ApiDialogs& d) { d.ShowErrorSupportDialog("サーバーの文", close); },
        [&](ApiDialogs& d) { d.ShowWebViewErrorDialog("/web/help.html", "ヘルプ", close); },
    };
    for (const auto& show : dialogs) {
        // Expected anew for each dialog, so every one of them has to log its own line.
        ExpectError("no overlays to show the");
        show(ApiDialogs::Current());
        // Two frames leave time for an answer that comes later than the call itself.
        RunFrames(2);
    }
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Korvex
