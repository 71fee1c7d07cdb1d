/*
 * Checks what the network layer does with an answer before, or instead of, passing it to the
 * caller: dialogs, retries, scene jumps, popups, the clock, cookies and the connecting indicator.
 * The tests send the same server-time call and vary the answer or the connection through faults
 * injected beforehand. A table covers the error messages, pairing each with its dialogs, the
 * replies given to them, and whether the callback runs. Separate tests cover behaviour that
 * depends on time or on several calls, where running on after the result shows that nothing
 * happens twice.
 */
#include "engine/scene/PendingWork.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/net/api/account/InfoMessages.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Engine::Value;
using Korvex::AppNetworkManager;
using Korvex::InfoRequest;
using Korvex::InfoServerTimeRequest;
using Korvex::InfoServerTimeResponse;
using Korvex::Network::ErrorCode;
using RequestOptions = AppNetworkManager::RequestOptions;

constexpr const char* kPath = "/ajax/info/get-server-time";
constexpr int64_t kServerNow = 1'900'000'000;

class CommonHandlingTest : public ApiClientTest {
protected:
    /// Sends a call, whose answers are counted in `m_Delivered`.
    void Send(std::initializer_list<RequestOptions> options = {}) {
        // The callback also receives errors that the common handling lets through, so an entry in
        // `m_Delivered` does not by itself mean success.
        m_Api->Request<InfoServerTimeResponse>(
            InfoServerTimeRequest(),
            [this](std::shared_ptr<InfoServerTimeResponse> response) { m_Delivered.push_back(response); }, options);
    }

    /// Runs until a dialog opens or an answer is delivered.
    bool RunUntilSomethingHappens() {
        // Returns at once if an answer was delivered earlier, because `m_Delivered` is not
        // cleared. A test that sends a second call must wait for the count instead.
        return RunUntil([this] { return m_Dialogs->IsShowErrorDialog() || !m_Delivered.empty(); });
    }

    std::vector<std::shared_ptr<InfoServerTimeResponse>> m_Delivered;
};

// One row of the table: an answer, the option the call is sent with, and what must follow.
struct Handling {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Value message;
    // Empty means that the call is sent without options.
    std::optional<RequestOptions> option;
    /// Each dialog as FakeDialogs describes it, with the answer given to it.
    std::vector<std::pair<std::string, bool>> dialogs;
    // Whether the callback runs at all; it may run with an error.
    bool delivered;
    /// The scene that the handling jumps to, if any.
    std::optional<Korvex::GameSceneType> jump = std::nullopt;
};

// Sets the code last, so it wins over an "error" entry in `more`. Code 0 builds a success that can
// still carry flags, as in the NoCallback row.
Value Error(int code, std::initializer_list<std::pair<std::string_view, Value>> more = {}) {
    Value message = Value::Map(more);
    message.Set("error", code);
    return message;
}

// The dialog that comes before a jump to the title, after the one for the error itself. The jump
// to the home scene has no such second dialog.
constexpr const char* kGoToTitle = "message 0 ok: ERROR_GO_TO_TITLE";

// The rows show which setting wins. With code 302, popup kind 3 asks yes or no, 1 shows nothing,
// and 0 falls back to an ok dialog; a kind sent by the server beats NO_ERROR_POPUP. The reply
// matters too: yes delivers the 302 error and no drops it, whereas for code 13 no delivers the
// error and yes leads to the title. A server text replaces the code's own, and its "{0}" is filled
// from errorParams, so "broken {0}" with "x" reads "broken x".
const Handling kHandlings[] = {
    {"CodeTextWithItsParameters",
     Error(302, {{"errorParams", Value::Array({"a", "b"})}}),
     {},
     {{"error 302 ok: a;b;", true}},
     true},
    {"ServerTextFormatted",
     Error(302, {{"errorMessage", "broken {0}"}, {"errorParams", Value::Array({"x"})}}),
     {},
     {{"message 0 ok: broken x", true}},
     true},
    {"ServerTextAsSent",
     Error(302, {{"errorMessage", "broken {0}"}, {"ignoreIqn", true}}),
     {},
     {{"message 0 ok: broken {0}", true}},
     true},
    {"YesNoAnsweredYes", Error(302, {{"errorPopup", 3}}), {}, {{"error 302 yes/no: ", true}}, true},
    {"YesNoAnsweredNo", Error(302, {{"errorPopup", 3}}), {}, {{"error 302 yes/no: ", false}}, false},
    {"UnknownPopupKindIsOk", Error(302, {{"errorPopup", 0}}), {}, {{"error 302 ok: ", true}}, true},
    {"NothingIsSilent", Error(302, {{"errorPopup", 1}}), {}, {}, true},
    {"OptionWithoutPopupIsSilent", Error(302), RequestOptions::NO_ERROR_POPUP, {}, true},
    {"ServerPopupOverridesOption",
     Error(302, {{"errorPopup", 3}}),
     RequestOptions::NO_ERROR_POPUP,
     {{"error 302 yes/no: ", true}},
     true},
    {"SupportWithServerText",
     Error(302, {{"errorPopup", 4}, {"errorMessage", "call us"}}),
     {},
     {{"support 0 ok: call us", true}},
     true},
    {"SupportWithoutTextShowsTheCodesText",
     Error(302, {{"errorPopup", 4}}),
     {},
     {{"support 0 ok: ERROR_302", true}},
     true},
    {"WebView",
     Error(302, {{"errorPopup", 5}, {"userStr1", "https://x/page"}, {"userStr2", "T"}}),
     {},
     {{"webview 0 ok: https://x/page T", true}},
     true},
    {"NoCommonDialog", Error(302, {{"ignoreCommonEH", true}}), {}, {}, true},
    {"NoCallback", Error(0, {{"ignoreCb", true}}), {}, {}, false},
    {"NoCallbackAfterAnError", Error(302, {{"ignoreCb", true}}), {}, {{"error 302 ok: ", true}}, false},
    {"RedirectNone", Error(302, {{"errorRedirect", 6}}), {}, {{"error 302 ok: ", true}}, true},
    {"RedirectTitle",
     Error(302, {{"errorRedirect", 1}}),
     {},
     {{"error 302 ok: ", true}, {kGoToTitle, true}},
     false,
     Korvex::GameSceneType::Title},
    {"RedirectHome",
     Error(302, {{"errorRedirect", 2}}),
     {},
     {{"error 302 ok: ", true}},
     false,
     Korvex::GameSceneType::HomeLeague},
    {"MaintenanceIsACommonError", Error(12), {}, {{"error 12 ok: ", true}}, true},
    {"UpdateDeclined", Error(13), {}, {{"error 13 yes/no: ", false}}, true},
    {"UpdateAccepted",
     Error(13),
     {},
     {{"error 13 yes/no: ", true}, {kGoToTitle, true}},
     false,
     Korvex::GameSceneType::Title},
    {"UpdateForced", Error(14), {}, {{"error 14 ok: ", true}, {kGoToTitle, true}}, false, Korvex::GameSceneType::Title},
    {"BannedUser", Error(15), {}, {{"error 15 ok: ", true}, {kGoToTitle, true}}, false, Korvex::GameSceneType::Title},
    {"AssetsChanged",
     Error(20),
     {},
     {{"error 20 ok: ", true}, {kGoToTitle, true}},
     false,
     Korvex::GameSceneType::Title},
    {"NoConnectionWithoutRetry", Error(3), RequestOptions::NO_RETRY, {{"error 3 ok: ", true}}, true},
};

class HandlingTableTest : public CommonHandlingTest, public ::testing::WithParamInterface<Handling> {};

// Answers the dialogs in the row's order, then runs on to catch anything extra before comparing
// dialogs, delivery and jump.
TEST_P(HandlingTableTest, ShowsItsDialogsAndDeliversOrNot) {
    const Handling& handling = GetParam();
    if (handling.jump) {
        AllowError("no scene named");  // the test has no scenes to go to
    }
    m_Server->InjectFault(kPath, {.corrupt = Answer(handling.message)});
    if (handling.option) {
        Send({*handling.option});
    } else {
        Send();
    }

    std::vector<std::string> seen;
    for (const auto& [dialog, yes] : handling.dialogs) {
        ASSERT_TRUE(RunUntil([this] { return m_Dialogs->IsShowErrorDialog(); })) << "waiting for " << dialog;
        // Must be described while it is the latest dialog, since pressing a button can open the
        // next one.
        seen.push_back(FakeDialogs::Describe(m_Dialogs->shown.back()));
        m_Dialogs->Press(yes);
    }
    // Gives a callback, a jump or a surplus dialog time to appear. For rows without dialogs this
    // is the only time in which the call can finish.
    RunSeconds(1);

    std::vector<std::string> expected;
    for (const auto& dialog : handling.dialogs) {
        expected.push_back(dialog.first);
    }
    EXPECT_EQ(seen, expected);
    // `seen` holds only the dialogs the loop waited for; the full count also catches one opened
    // after the last reply.
    EXPECT_EQ(m_Dialogs->shown.size(), expected.size()) << "no other dialog";
    // Has to stop the test on a mismatch, because the next check reads the first entry.
    ASSERT_EQ(m_Delivered.size(), handling.delivered ? 1U : 0U);
    if (handling.delivered) {
        EXPECT_EQ(static_cast<int>(m_Delivered[0]->Error), handling.message["error"].ToInt().value_or(-1));
    }
    // Unknown stands for no jump, so rows without one also prove that no scene was requested.
    EXPECT_EQ(Korvex::AppSceneManager::I()->RequestNextSceneTypeForSST(),
              handling.jump.value_or(Korvex::GameSceneType::Unknown));
    // Going to the title drops the call without a callback, yet the manager must not stay busy
    // with it.
    if (handling.jump == Korvex::GameSceneType::Title) {
        EXPECT_FALSE(m_Api->IsBusy());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HandlingTableTest, ::testing::ValuesIn(kHandlings),
                         [](const auto& info) { return std::string(info.param.name); });

// The popups differ in "tt": the two with 0 are shown, in order, before the callback; the one with
// 1 is stored for later; the one with 7 is neither shown nor stored.
TEST_F(CommonHandlingTest, ASuccessShowsItsPopupsAndSetsTheClockBeforeTheCallback) {
    const Value message = Value::Map({{"now", kServerNow},
                                      {"popups", Value::Array({Value::Map({{"vt", 1}, {"m", "first"}, {"tt", 0}}),
                                                               Value::Map({{"vt", 1}, {"m", "later"}, {"tt", 1}}),
                                                               Value::Map({{"vt", 1}, {"m", "dropped"}, {"tt", 7}}),
                                                               Value::Map({{"vt", 2}, {"m", "second"}, {"tt", 0}})})}});
    m_Server->InjectFault(kPath, {.corrupt = Answer(message)});
    // Copied inside the callback, because values read after the run could not tell whether popups
    // and clock came before it.
    std::vector<std::string> popupsAtCallback;
    int64_t clockAtCallback = 0;
    m_Api->Request<InfoServerTimeResponse>(InfoServerTimeRequest(),
                                           [&](std::shared_ptr<InfoServerTimeResponse> response) {
                                               m_Delivered.push_back(response);
                                               popupsAtCallback = m_Dialogs->popups;
                                               clockAtCallback = m_Time->unixTimestamp();
                                           });
    ASSERT_TRUE(RunUntilSomethingHappens());

    ASSERT_EQ(m_Delivered.size(), 1U);
    EXPECT_FALSE(m_Delivered[0]->HasError());
    EXPECT_EQ(popupsAtCallback, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(clockAtCallback, kServerNow);
    ASSERT_EQ(m_Data->SuitablePopups().size(), 1U);
    EXPECT_EQ(m_Data->SuitablePopups().front()->m, "later");
    EXPECT_TRUE(m_Data->BeforeLoginBonusPopups().empty());
    EXPECT_TRUE(m_Dialogs->shown.empty());
}

TEST_F(CommonHandlingTest, ALostConnectionIsRetriedOnceConfirmedAndCompletesOnce) {
    // Affects one call only, so the retry reaches the server normally and succeeds.
    m_Server->InjectFault(kPath, {.drop = true});
    Send();
    ASSERT_TRUE(RunUntilSomethingHappens());
    EXPECT_EQ(m_Dialogs->Described(), (std::vector<std::string>{"retry 3 ok: "}));
    EXPECT_TRUE(m_Delivered.empty());
    // The unanswered dialog keeps the call open: it counts as busy although nothing is being sent.
    EXPECT_TRUE(m_Api->IsBusy());

    m_Dialogs->Press(true);
    // At 1.5 seconds only the dropped attempt has been counted; another second passes the
    // two-second wait, and the count becomes 2.
    RunSeconds(1.5f);
    EXPECT_EQ(m_Server->CallCount(kPath), 1) << "the retry waits two seconds";
    EXPECT_TRUE(m_Dialogs->connecting);
    RunSeconds(1);

    ASSERT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Delivered[0]->Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(m_Server->CallCount(kPath), 2);
    // Longer than the retry wait, so a second retry or a repeated completion would show up here.
    RunSeconds(3);
    EXPECT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Dialogs->shown.size(), 1U);
    EXPECT_FALSE(m_Api->IsBusy());
    EXPECT_FALSE(m_Dialogs->connecting);
}

TEST_F(CommonHandlingTest, AStoppedServerGivesOneRetryDialogAndTheCallCompletesOnceItIsBack) {
    // Without a server the connection itself fails, whereas the dropped call above did reach one
    // and was counted.
    m_Server.reset();
    Send();
    ASSERT_TRUE(RunUntilSomethingHappens());
    ASSERT_EQ(m_Dialogs->shown.size(), 1U);
    EXPECT_EQ(m_Dialogs->shown[0].kind, "retry");
    RunSeconds(3);
    EXPECT_EQ(m_Dialogs->shown.size(), 1U) << "the dialog waits for its answer: nothing is retried meanwhile";
    EXPECT_TRUE(m_Delivered.empty());

    // The new server counts from zero, so the single call checked below is the retry. It must be
    // running before the dialog is confirmed.
    RestartServer();
    m_Dialogs->Press(true);
    RunSeconds(3);
    ASSERT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Delivered[0]->Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(m_Server->CallCount(kPath), 1);
    RunSeconds(3);
    EXPECT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Dialogs->shown.size(), 1U);
    EXPECT_FALSE(m_Api->IsBusy());
}

TEST_F(CommonHandlingTest, ARefusedRetryDeliversTheErrorOnce) {
    // The delay of 3 seconds outlasts the timeout of 0.3, so the client gives up on a call that
    // the server has already counted.
    m_Server->InjectFault(kPath, {.delay = std::chrono::seconds(3)});
    m_Network->SetTimeout(0.3f);
    Send();
    ASSERT_TRUE(RunUntilSomethingHappens());
    EXPECT_EQ(m_Dialogs->Described(), (std::vector<std::string>{"retry 10 ok: "}));

    m_Dialogs->Press(false);
    // Covers the moment when the server's late answer is due, which must not lead to a second
    // delivery.
    RunSeconds(3);
    ASSERT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Delivered[0]->Error, ErrorCode::HTTP_TIMEOUT);
    EXPECT_EQ(m_Server->CallCount(kPath), 1);
    EXPECT_FALSE(m_Api->IsBusy());
}

TEST_F(CommonHandlingTest, CallsLostTogetherAreRetriedTogether) {
    // Each fault is used up by one call, so losing two calls takes two.
    m_Server->InjectFault(kPath, {.drop = true});
    m_Server->InjectFault(kPath, {.drop = true});
    Send();
    Send();
    ASSERT_TRUE(RunUntilSomethingHappens());
    // Gives the second loss time to be noticed; it must join the open dialog and not bring up its
    // own.
    RunFrames(5);
    EXPECT_EQ(m_Dialogs->Described(), (std::vector<std::string>{"retry 3 ok: "}));

    m_Dialogs->Press(true);
    RunSeconds(3);
    ASSERT_EQ(m_Delivered.size(), 2U);
    EXPECT_FALSE(m_Delivered[0]->HasError());
    EXPECT_FALSE(m_Delivered[1]->HasError());
    // Two lost attempts and two retries, all released by one confirmation.
    EXPECT_EQ(m_Server->CallCount(kPath), 4);
    EXPECT_EQ(m_Dialogs->shown.size(), 1U);
}

// Even answers that arrive together are spread out: if the first callback runs in frame 10, the
// others must run in frames 11 and 12.
TEST_F(CommonHandlingTest, AnswersComeOneAFrameInTheOrderTheyArrived) {
    std::vector<int> frames;
    for (int i = 0; i < 3; ++i) {
        m_Api->Request<InfoServerTimeResponse>(
            InfoServerTimeRequest(),
            [&frames](std::shared_ptr<InfoServerTimeResponse>) { frames.push_back(Engine::Time::FrameCount()); });
    }
    ASSERT_TRUE(RunUntil([&] { return frames.size() == 3; }));
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_EQ(m_Server->CallCount(kPath), 3);
}

// Muting applies to calls already under way: the first is silenced, the second is exempt through
// its option, and the third is sent too late to be affected. That leaves two deliveries.
TEST_F(CommonHandlingTest, MutedCallsReachOnlyForcedCallbacks) {
    Send();
    Send({RequestOptions::FORCE_RESPONSE_CALLBACK});
    m_Api->DisableResponseCallbacks();
    Send();  // sent afterwards, so not muted
    // Waits for idleness, not for deliveries, since the muted call finishes without leaving a
    // trace in `m_Delivered`.
    ASSERT_TRUE(RunUntil([this] { return !m_Api->IsBusy(); }));
    RunFrames(3);
    EXPECT_EQ(m_Delivered.size(), 2U);
}

// Goes straight to the network manager with a call that has no request body. The failure still
// arrives through the callback, so a caller is not left waiting.
TEST_F(CommonHandlingTest, AnUnencodableRequestEndsAsAnInvalidFormat) {
    std::vector<ErrorCode> errors;
    Korvex::Network::Call call{
        .path = kPath, .request = std::nullopt, .read = &Korvex::Network::Call::Read<InfoServerTimeResponse>};
    m_Network->Send(
        call, [&errors](std::shared_ptr<Korvex::Network::Response> response) { errors.push_back(response->Error); });
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<ErrorCode>{ErrorCode::INVALID_FORMAT});
    EXPECT_EQ(m_Server->CallCount(kPath), 0) << "nothing is sent";
}

TEST_F(CommonHandlingTest, TheCookiesFollowTheSessionAndTheManifest) {
    using Korvex::NetworkManager;
    std::vector<std::string> names;
    for (const auto& [name, value] : m_Network->Cookies()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"apv", "korvexv", "korvexpt"}));
    EXPECT_EQ(m_Network->Pt(), "");

    // The second registration replaces the first: the header must hold one korvexpt cookie with
    // the value "two".
    m_Network->RegisterPt("one");
    m_Network->RegisterPt("two");
    EXPECT_EQ(m_Network->CookieHeader(),
              "apv=" + m_Network->Apv() + "; korvexv=" + m_Network->Build() + "; korvexpt=two");

    // Version 0 in an answer sets no manifest cookie, while a nonzero one does.
    m_Server->InjectFault(kPath, {.corrupt = Answer(Value::Map({{"assetManifestVersion", 0}}))});
    Send();
    ASSERT_TRUE(RunUntilSomethingHappens());
    EXPECT_FALSE(m_Network->Cookies().contains(NetworkManager::COOKIE_KEY_MANIFEST_VERSION));

    m_Server->InjectFault(kPath, {.corrupt = Answer(Value::Map({{"assetManifestVersion", 12}}))});
    Send();
    // Waits for the count, because the first delivery would already satisfy
    // RunUntilSomethingHappens().
    ASSERT_TRUE(RunUntil([this] { return m_Delivered.size() == 2; }));
    // Without the bundle manager the version is the first one.
    EXPECT_EQ(m_Network->Cookies().Get(NetworkManager::COOKIE_KEY_MANIFEST_VERSION), "1");
    EXPECT_EQ(m_Network->Cookies().size(), 4U);
}

TEST_F(CommonHandlingTest, TheConnectingIndicatorWaitsASecond) {
    // Keeps the answer from completing, so the call lasts long enough for both sides of the limit
    // to be checked: 0.9 seconds in all, then 1.2.
    Engine::PendingWork::HoldBack(kPath);
    Send();
    RunSeconds(0.9f);
    EXPECT_EQ(m_Dialogs->connectingShownCount, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(m_Dialogs->connectingShownCount, 1);
    EXPECT_TRUE(m_Dialogs->connecting);

    Engine::PendingWork::ReleaseHeld();
    ASSERT_TRUE(RunUntilSomethingHappens());
    // The indicator may go a frame or so after the delivery, so it is checked slightly later.
    RunFrames(2);
    EXPECT_FALSE(m_Dialogs->connecting);
    EXPECT_EQ(m_Dialogs->connectingShownCount, 1);
}

TEST_F(CommonHandlingTest, AnExchangeKeepsTheKeyAndCookiesItWasSentWith) {
    Send();
    // Signing in while the call is under way: its answer still comes under the old key, to the old session.
    m_Data->SetUserHash(Engine::ToBytes(std::string(32, 'h')));
    m_Network->RegisterPt("unknown-session");
    ASSERT_TRUE(RunUntilSomethingHappens());
    ASSERT_EQ(m_Delivered.size(), 1U);
    EXPECT_EQ(m_Delivered[0]->Error, ErrorCode::NO_ERROR);
    // A filled-in time shows that the body was really read with the old key, beyond the lack of an
    // error.
    EXPECT_GT(m_Delivered[0]->Now, 0);

    // The refusal of the second call is logged, and these two messages are expected. Its option
    // suppresses the dialog, so the error reaches the callback without a reply.
    AllowError("ResponseError");
    AllowError("Response format is invalid");
    Send({RequestOptions::NO_ERROR_POPUP});  // the next call goes out with the new ones, which the server refuses
    ASSERT_TRUE(RunUntil([this] { return m_Delivered.size() == 2; }));
    EXPECT_EQ(m_Delivered[1]->Error, ErrorCode::HTTP_FORBIDDEN);
}

}  // namespace
}  // namespace Testing
