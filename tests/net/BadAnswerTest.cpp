/*
 * Feeds the client broken answers and failed connections and checks what reaches the caller. The
 * table starts from a correctly signed, tempting answer or from raw signed bytes and spoils one
 * thing at a time; the server is told to send the result for the server-time call. The caller must
 * get a response with the right error code, while popups, cookies, clock and log stay untouched by
 * the content. The later tests cover connection failures, a proper refusal, a member of the wrong
 * type and the JSON mode.
 */
#include <functional>

#include "engine/host/Host.h"
#include "engine/net/Crypto.h"
#include "engine/net/Zlib.h"
#include "engine/reflect/Encoding.h"
#include "server/ServerKeys.h"
#include "src/net/api/account/InfoMessages.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"
#include "src/net/api/transport/Http.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Engine::Bytes;
using Engine::HttpResponse;
using Engine::Value;
using Korvex::InfoServerTimeRequest;
using Korvex::InfoServerTimeResponse;
using Korvex::Network::ErrorCode;
namespace Envelope = Korvex::Network::Envelope;
using namespace std::string_literals;

// Faults are injected by path, so this has to be the path that InfoServerTimeRequest calls.
constexpr const char* kPath = "/ajax/info/get-server-time";
/// Stands for the secrets that answers carry, such as a session token.
constexpr const char* kSecret = "tok-3f9a7c2e";
// Far enough from the real time of a test run that a clock set from it would show.
constexpr int64_t kServerNow = 1'900'000'000;

/// An answer that would change what the client keeps: a popup, a manifest version, the clock.
Value TemptingMessage() {
    // Each part has its check in GivesItsErrorCodeAndNothingElse: the popup against both popup
    // lists, the manifest version against the cookies, the time against the clock, and the secret
    // against the log.
    return Value::Map({{"p", kSecret},
                       {"error", 0},
                       {"now", kServerNow},
                       {"assetManifestVersion", 7},
                       {"popups", Value::Array({Value::Map({{"vt", 1}, {"m", "hello"}, {"tt", 0}})})}});
}

std::string PlainOf(const Value& message) {
    return Engine::EncodeMessagePack(message);
}

/// A finished answer, changed for the worse.
using Spoil = std::function<void(HttpResponse&)>;

// One row of the table. The work sits in a function because the keys it needs exist only once a
// fixture has started its server, long after the table itself is built.
struct BadAnswer {
    const char* name;
    /// What the test does to the signed, tempting answer; given the fixture, to reach its keys.
    std::function<Spoil(const ApiClientTest&)> spoil;
    ErrorCode expected;
};

// The using lines make these protected members public, as the functions in the table stand outside
// the class and could not call them otherwise.
class BadAnswerTest : public ApiClientTest, public ::testing::WithParamInterface<BadAnswer> {
public:
    Spoil Tempting() const { return Answer(TemptingMessage()); }
    using ApiClientTest::Answer;
    using ApiClientTest::Encrypt;
    using ApiClientTest::Sign;
};

// The order matters: Tempting sets all headers and the body anew, so it has to come first or it
// would wipe out the change.
Spoil Then(Spoil first, Spoil second) {
    return [first, second](HttpResponse& answer) {
        first(answer);
        second(answer);
    };
}

// Drops every header of that exact name, then adds one back unless the value is empty. An empty
// value thus means removal, and a header with empty content cannot be made this way.
void SetHeader(HttpResponse& answer, const std::string& name, const std::string& value) {
    std::erase_if(answer.headers, [&](const auto& header) { return header.first == name; });
    if (!value.empty()) {
        answer.headers.emplace_back(name, value);
    }
}

/// A body with this plain content, signed properly.
Spoil SignedPlain(const ApiClientTest& test, std::string plain) {
    // The cast holds because GivesItsErrorCodeAndNothingElse, the one caller of the table's
    // functions, passes itself. Answer would pack a Value; here the bytes go in as they are, so
    // content that no encoder writes can still carry a right signature.
    const auto& self = static_cast<const BadAnswerTest&>(test);
    const std::string signature = self.Sign(Engine::AsBytes(plain));
    const Bytes body = self.Encrypt(Engine::AsBytes(plain));
    return [signature, body](HttpResponse& answer) {
        answer.status = 200;
        answer.headers = {{Envelope::kContentTypeHeader, Envelope::kCipherContentType},
                          {Envelope::kCompressEncryptHeader, Envelope::kCompressEncryptValue},
                          {Envelope::kSignatureHeader, signature}};
        answer.body = body;
    };
}

// A plain answer with neither signature nor cipher header, so the status alone can give the error
// code.
Spoil HttpStatus(int status) {
    return [status](HttpResponse& answer) {
        answer.status = status;
        answer.headers = {{Envelope::kContentTypeHeader, "text/plain"}};
        answer.body = Engine::ToBytes("oops");
    };
}

// Reads the settings of the host installed at the time of the call, so it belongs inside the
// functions of the table, which run after the fixture has installed one.
const Engine::ClientSettings& Settings() {
    return Engine::Host::Current().Settings();
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
const BadAnswer kBadAnswers[] = {
    {"SignatureOfOtherBytes",
     [](const ApiClientTest& test) {
         // A genuine signature from the right key, but of other content: it must be checked
         // against this message and not merely be present.
         const std::string other = static_cast<const BadAnswerTest&>(test).Sign(Engine::AsBytes("other"));
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [other](HttpResponse& answer) { SetHeader(answer, Envelope::kSignatureHeader, other); });
     },
     ErrorCode::INVALID_FORMAT},
    {"NoSignature",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [](HttpResponse& answer) { SetHeader(answer, Envelope::kSignatureHeader, ""); });
     },
     ErrorCode::INVALID_FORMAT},
    {"NoCompressEncryptHeader",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [](HttpResponse& answer) { SetHeader(answer, Envelope::kCompressEncryptHeader, ""); });
     },
     ErrorCode::INVALID_FORMAT},
    {"WrongKey",
     [](const ApiClientTest& test) {
         // Only the key differs. The initial vector, the content and its signature stay right, so
         // the failure comes from deciphering.
         Engine::ClientSettings other = Settings();
         other.defaultKey = std::string(32, 'k');
         const Bytes body = Korvex::Network::Cipher(other).Encrypt(Engine::AsBytes(PlainOf(TemptingMessage())));
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [body](HttpResponse& answer) { answer.body = body; });
     },
     ErrorCode::INVALID_FORMAT},
    {"WrongPadding",
     [](const ApiClientTest& test) {
         // A block of zeros before the padding block, which is then cut: the last byte says a padding of 0.
         Bytes packed = Engine::Zlib::Compress(Engine::AsBytes(PlainOf(TemptingMessage())));
         // Fills up to a whole block and adds one more block of zeros: 100 bytes become 112 and
         // then 128, while 96 become 112.
         packed.resize(packed.size() + (16 - packed.size() % 16) % 16 + 16, 0);
         Bytes body = *Engine::Crypto::AesEncrypt(packed, Engine::AsBytes(Settings().defaultKey),
                                                  Engine::AsBytes(Settings().defaultIv));
         // Enciphering 128 bytes adds a whole block of padding and gives 144. Cutting the last 16
         // leaves the zeros at the end, where the padding length is read.
         body.resize(body.size() - 16);
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [body](HttpResponse& answer) { answer.body = body; });
     },
     ErrorCode::INVALID_FORMAT},
    {"BytesAfterTheZlibStream",
     [](const ApiClientTest& test) {
         Bytes packed = Engine::Zlib::Compress(Engine::AsBytes(PlainOf(TemptingMessage())));
         // Cipher, padding and signature all fit; the one thing wrong is a byte left over once the
         // stream has been inflated.
         packed.push_back(0);
         const Bytes body = *Engine::Crypto::AesEncrypt(packed, Engine::AsBytes(Settings().defaultKey),
                                                        Engine::AsBytes(Settings().defaultIv));
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [body](HttpResponse& answer) { answer.body = body; });
     },
     ErrorCode::INVALID_FORMAT},
    {"ContentTypeWithParameter",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(), [](HttpResponse& answer) {
             // The type has to match as a whole: the parameter is not stripped before the
             // comparison.
             SetHeader(answer, Envelope::kContentTypeHeader, "application/octet-stream; charset=binary");
         });
     },
     ErrorCode::INVALID_FORMAT},
    {"JsonContentType",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [](HttpResponse& answer) { SetHeader(answer, Envelope::kContentTypeHeader, "application/json"); });
     },
     ErrorCode::INVALID_FORMAT},
    {"TruncatedBody",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [](HttpResponse& answer) { answer.body.resize(answer.body.size() - 16); });
     },
     ErrorCode::INVALID_FORMAT},
    {"EmptyBody",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(),
                     [](HttpResponse& answer) { answer.body.clear(); });
     },
     ErrorCode::INVALID_FORMAT},
    {"CompressionBomb",
     [](const ApiClientTest& test) {
         // Goes 1024 bytes past the limit on plain content. Equal bytes compress to very little,
         // so the size of the body gives no hint of it.
         return SignedPlain(test, std::string(Korvex::Network::Cipher::kMaxPlainSize + 1024, '\0'));
     },
     ErrorCode::INVALID_FORMAT},
    {"InflatedValues",
     [](const ApiClientTest& test) {
         // The literals are split after an escape because the e of "error" would be read as
         // another hex digit of it. The s suffix keeps the zero bytes, which would otherwise end
         // the string. Both hold for the other byte strings of this table.
         return SignedPlain(test,
                            "\x82\xa5"
                            "error\x00\xa1x\xdd\x00\x16\xe3\x60"s +
                                std::string(1'500'000, '\xc0'));
     },
     ErrorCode::INVALID_FORMAT},
    {"DeepNesting", [](const ApiClientTest& test) { return SignedPlain(test, std::string(200'000, '\x91') + '\xc0'); },
     ErrorCode::INVALID_FORMAT},
    {"NotMessagePack", [](const ApiClientTest& test) { return SignedPlain(test, "\xc1\xc1\xc1"); },
     ErrorCode::INVALID_FORMAT},
    // Two readers could take different copies of a repeated key, so no such answer is read at all.
    {"RepeatedKey",
     [](const ApiClientTest& test) {
         return SignedPlain(test,
                            "\x83\xa5"
                            "error\x00\xa3now\xce\x71\x3f\xb3\x00\xa5"
                            "error\x00"s);
     },
     ErrorCode::INVALID_FORMAT},
    {"BytesAfterTheMessage",
     [](const ApiClientTest& test) { return SignedPlain(test, PlainOf(TemptingMessage()) + '\xc0'); },
     ErrorCode::INVALID_FORMAT},
    {"TimestampValue",
     [](const ApiClientTest& test) {
         return SignedPlain(test,
                            "\x82\xa5"
                            "error\x00\xa3now\xd6\xff\x71\x3f\xb3\x00"s);
     },
     ErrorCode::INVALID_FORMAT},
    {"TextThatIsNoUtf8",
     [](const ApiClientTest& test) {
         return SignedPlain(test,
                            "\x82\xa5"
                            "error\x00\xa1p\xa2\xc0\xaf"s);
     },
     ErrorCode::INVALID_FORMAT},
    {"ArrayForMap", [](const ApiClientTest& test) { return SignedPlain(test, PlainOf(Value::Array({1, kSecret}))); },
     ErrorCode::INVALID_FORMAT},
    {"ErrorCodeAsText",
     [](const ApiClientTest& test) {
         // The secret stands where a number belongs, so a log line that quoted the offending value
         // would fail the test.
         return SignedPlain(test, PlainOf(Value::Map({{"error", kSecret}, {"now", kServerNow}})));
     },
     ErrorCode::INVALID_FORMAT},
    {"ErrorCodeTooLarge",
     [](const ApiClientTest& test) {
         // The low 32 bits of this number are all zero. Cut down to 32 bits it would read as 0,
         // the same code that TemptingMessage sends, and the answer would pass for a success.
         return SignedPlain(test, PlainOf(Value::Map({{"error", int64_t{1} << 40}, {"now", kServerNow}})));
     },
     ErrorCode::INVALID_FORMAT},
    {"Status403", [](const ApiClientTest&) { return HttpStatus(403); }, ErrorCode::HTTP_FORBIDDEN},
    {"Status404", [](const ApiClientTest&) { return HttpStatus(404); }, ErrorCode::HTTP_NOTFOUND},
    {"Status500", [](const ApiClientTest&) { return HttpStatus(500); }, ErrorCode::HTTP_SERVER_ERROR},
    {"Status503", [](const ApiClientTest&) { return HttpStatus(503); }, ErrorCode::HTTP_SERVER_UNAVAILABLE},
    {"Status418", [](const ApiClientTest&) { return HttpStatus(418); }, ErrorCode::HTTP_ERROR},
    {"Status503WithSpoiltBody",
     [](const ApiClientTest& test) {
         return Then(static_cast<const BadAnswerTest&>(test).Tempting(), [](HttpResponse& answer) {
             // With the signature gone the body cannot be used, and the status decides instead of
             // INVALID_FORMAT. The proper 503 in ARefusalThatIsAProperAnswerIsDelivered keeps the
             // code of its message.
             answer.status = 503;
             SetHeader(answer, Envelope::kSignatureHeader, "");
         });
     },
     ErrorCode::HTTP_SERVER_UNAVAILABLE},
};

TEST_P(BadAnswerTest, GivesItsErrorCodeAndNothingElse) {
    AllowError("");  // each failure is logged; what the lines hold is checked below
    m_Server->InjectFault(kPath, {.corrupt = GetParam().spoil(*this)});

    const auto response = Call<InfoServerTimeResponse>(InfoServerTimeRequest());

    ASSERT_TRUE(response);
    // A default response with only the error set. Comparing the packed forms covers each packed
    // member, so a single value taken over from the bad answer shows up.
    InfoServerTimeResponse fresh;
    fresh.Error = GetParam().expected;
    EXPECT_EQ(Engine::EncodeJson(Korvex::Network::Message::Pack(*response)),
              Engine::EncodeJson(Korvex::Network::Message::Pack(fresh)));
    // The bad answer is reported to the caller alone, since Call asks for no error popup by
    // default.
    EXPECT_TRUE(m_Dialogs->shown.empty());
    EXPECT_TRUE(m_Dialogs->popups.empty());
    EXPECT_TRUE(m_Data->NetworkingPopups().empty());
    EXPECT_FALSE(m_Network->Cookies().contains(Korvex::NetworkManager::COOKIE_KEY_MANIFEST_VERSION));
    EXPECT_NE(m_Time->unixTimestamp(), kServerNow);
    for (const Engine::LogLine& line : LogLines()) {
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadAnswerTest, ::testing::ValuesIn(kBadAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

using TransportFailureTest = ApiClientTest;

// The rows share one fixture and run in turn, so each has to leave the client as it found it.
TEST_F(TransportFailureTest, EachFailureOfTheConnectionHasItsCode) {
    AllowError("");
    struct Row {
        const char* name;
        std::function<void()> arrange;
        ErrorCode expected;
    };
    const Engine::ClientSettings good = m_Server->Settings();
    Engine::ClientSettings closed = good;
    {
        // This server lives only inside the block. Its port is noted and then has no listener,
        // which makes the later connection refused. It has a state folder of its own but shares
        // the content that the fixture wrote.
        const Korvex::Server::LocalServer gone(
            {.stateDir = TempDirectory() / "gone", .contentDir = TempDirectory() / "content"});
        closed.connectTo = "127.0.0.1:" + std::to_string(gone.Port());
    }
    Engine::ClientSettings untrusted = good;
    // Keys made in another folder give a certificate that has nothing to do with the running
    // server's, so the client cannot verify the server against it.
    untrusted.caFile = Korvex::Server::ServerKeys(TempDirectory() / "stranger").CertificateFile().string();

    const Row rows[] = {
        {"time-out",
         [&] {
             // The answer is held back for 3 seconds against a limit of 0.3, so the client gives
             // up long before it arrives.
             m_Server->InjectFault(kPath, {.delay = std::chrono::seconds(3)});
             m_Network->SetTimeout(0.3f);
         },
         ErrorCode::HTTP_TIMEOUT},
        {"connection cut", [&] { m_Server->InjectFault(kPath, {.drop = true}); }, ErrorCode::HTTP_NO_CONNECTION},
        {"connection refused", [&] { UseSettings(closed); }, ErrorCode::HTTP_NO_CONNECTION},
        {"untrusted certificate", [&] { UseSettings(untrusted); }, ErrorCode::HTTP_NO_CONNECTION},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        const auto response = Call<InfoServerTimeResponse>(InfoServerTimeRequest());
        // Even without a connection the callback gets a response object, which carries the error
        // code and an untouched time of 0.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->Error, row.expected);
        EXPECT_EQ(response->Now, 0);
        // Puts the settings and the time limit back, so that a closed port or a short limit does
        // not decide the next row.
        UseSettings(good);
        m_Network->SetTimeout(Korvex::Network::Http::kTimeoutSeconds);
    }
    EXPECT_TRUE(m_Dialogs->shown.empty());
}

TEST_F(TransportFailureTest, ARefusalThatIsAProperAnswerIsDelivered) {
    AllowError("ResponseError");
    Value message = Value::Map({{"error", static_cast<int>(ErrorCode::MAINTENANCE)}, {"now", kServerNow}});
    // The status says 503 but the message is signed and enciphered as usual, so its own error code
    // and time are what the caller gets.
    m_Server->InjectFault(kPath, {.corrupt = Answer(message, 503)});

    const auto response = Call<InfoServerTimeResponse>(InfoServerTimeRequest());

    ASSERT_TRUE(response);
    EXPECT_EQ(response->Error, ErrorCode::MAINTENANCE);
    EXPECT_EQ(response->Now, kServerNow);
}

TEST_F(TransportFailureTest, AMemberOfTheWrongTypeIsLoggedWithoutItsContentAndReadAsItsDefault) {
    ExpectError("can not unpack");
    // Two members have a shape that their type cannot take, and both hold the secret. The version
    // after them is right and must still be read. No error is sent, so its default stands.
    const Value message = Value::Map({{"now", Value::Map({{"p", kSecret}})},
                                      {"errorParams", Value::Array({Value::Array({kSecret})})},
                                      {"assetManifestVersion", 3}});
    m_Server->InjectFault(kPath, {.corrupt = Answer(message)});

    const auto response = Call<InfoServerTimeResponse>(InfoServerTimeRequest());

    ASSERT_TRUE(response);
    EXPECT_EQ(response->Error, ErrorCode::NO_ERROR);
    EXPECT_EQ(response->Now, 0);
    EXPECT_EQ(response->assetManifestVersion, 3) << "the rest of the message goes on";
    for (const Engine::LogLine& line : LogLines()) {
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

TEST_F(TransportFailureTest, TheJsonModeReadsOnlyJsonAnswers) {
    const auto jsonAnswer = [](const char* contentType) {
        return [contentType](HttpResponse& answer) {
            answer.status = 200;
            answer.headers = {{Envelope::kContentTypeHeader, contentType}};
            answer.body = Engine::ToBytes(R"({"error":302,"now":5})");
        };
    };
    // The two faults are used up in order, one a request: the first answer has the bare type, the
    // second one with a parameter. Neither has a signature or cipher header, which this mode does
    // without.
    m_Server->InjectFault(kPath, {.corrupt = jsonAnswer("application/json")});
    m_Server->InjectFault(kPath, {.corrupt = jsonAnswer("application/json; charset=utf-8")});
    std::vector<std::shared_ptr<InfoServerTimeResponse>> answers;
    for (int i = 0; i < 2; ++i) {
        // Goes to NetworkManager directly, where the JSON option is given for a single request.
        m_Network->Request<InfoServerTimeResponse>(
            kPath, InfoServerTimeRequest(),
            [&answers](std::shared_ptr<InfoServerTimeResponse> response) { answers.push_back(response); },
            {Korvex::NetworkManager::Option::JSON});
        // Waits for each answer before sending the next request, so that answers and faults stay
        // in step.
        ASSERT_TRUE(RunUntil([&answers, i] { return answers.size() == static_cast<size_t>(i + 1); }));
    }
    EXPECT_EQ(answers[0]->Error, ErrorCode::GOLD_NOT_ENOUGH);
    EXPECT_EQ(answers[0]->Now, 5);
    // The body is the same as in the first answer; the added charset alone makes it unreadable
    // here.
    EXPECT_EQ(answers[1]->Error, ErrorCode::INVALID_FORMAT);
}

}  // namespace
}  // namespace Testing
