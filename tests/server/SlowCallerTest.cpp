#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/ServerFixture.h"
#include "tests/support/TlsConnection.h"

namespace Korvex::Server {
namespace {

using namespace std::chrono_literals;

class SlowCallerTest : public Testing::ServerTest {
protected:
    using Connection = Testing::TlsConnection;

    std::unique_ptr<Connection> Connect(bool plain = false) {
        return std::make_unique<Connection>(Server().Port(), plain);
    }
};

TEST_F(SlowCallerTest, EachRefusalBeforeTheRoutesIsLogged) {
    struct Case {
        const char* what;
        bool plain;
        std::string request;
        const char* logged;
    };
    const Case cases[] = {
        {"plain HTTP on the TLS port", true, "GET / HTTP/1.1\r\nHost: a\r\n\r\n", "did not complete its TLS handshake"},
        {"a garbage request line", false, "\x01\x02 garbage\r\n\r\n", "could not be read"},
        {"an unknown method", false, "BREW / HTTP/1.1\r\nHost: a\r\n\r\n", "could not be read"},
        {"a long path", false, "GET /" + std::string(600, 'a') + " HTTP/1.1\r\nHost: a\r\n\r\n", "path of 601"},
        {"a huge header", false, "GET / HTTP/1.1\r\nHost: a\r\nX: " + std::string(100'000, 'a') + "\r\n\r\n",
         "could not be read"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        const size_t before = ServerLog().size();
        {
            const auto connection = Connect(bad.plain);
            ASSERT_TRUE(connection->IsOpen());
            connection->Send(bad.request);
            connection->Receive();
        }
        // A flood is logged once a second, so each case waits for its own line, which a busy machine may bring late
        // and after a line of the case before.
        const auto logged = [&] {
            const std::vector<std::string> log = ServerLog();
            return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(std::min(before, log.size())), log.end(),
                               [&](const std::string& line) { return line.find(bad.logged) != std::string::npos; });
        };
        for (int tries = 0; tries < 200 && !logged(); ++tries) std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(logged());
        std::this_thread::sleep_for(1100ms);
    }
}

TEST_F(SlowCallerTest, AConnectionThatItsClientClosesIsNoRefusedHandshake) {
    // Connections that completed their handshake and then ended from the client's side, after an answer or with no
    // request at all, with TLS's own end or by the socket's alone: none is a refused handshake.
    struct Case {
        const char* what;
        bool asks;
        bool shutsDown;
    };
    const Case cases[] = {
        {"answered, then the socket closed", true, false},
        {"answered, then TLS shut down", true, true},
        {"no request, then the socket closed", false, false},
        {"no request, then TLS shut down", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto connection = Connect();
        ASSERT_TRUE(connection->IsOpen());
        if (c.asks) {
            connection->Send("GET /help/nothing HTTP/1.1\r\nHost: a\r\n\r\n");
            EXPECT_NE(connection->Receive().find("HTTP/1.1"), std::string::npos);
        }
        if (c.shutsDown) connection->ShutDown();
    }
    // A refused handshake beside them is still logged, and after theirs.
    {
        const auto plain = Connect(true);
        ASSERT_TRUE(plain->IsOpen());
        plain->Send("GET / HTTP/1.1\r\nHost: a\r\n\r\n");
        plain->Receive();
    }
    const auto handshakes = [&] {
        const std::vector<std::string> log = ServerLog();
        return std::ranges::count_if(log, [](const std::string& line) {
            return line.find("did not complete its TLS handshake") != std::string::npos;
        });
    };
    for (int tries = 0; tries < 200 && handshakes() == 0; ++tries) std::this_thread::sleep_for(50ms);
    // A refusal counted in the second after another is logged once that second is over.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(handshakes(), 1);
    EXPECT_FALSE(ServerLogged("did not complete its TLS handshake (")) << "no count of others beside it";
}

TEST_F(SlowCallerTest, ARefusalCountedInAFloodIsLoggedOnceItsSecondIsOver) {
    // Two refusals of different kinds in one moment: the first is logged at once, the second is counted and then
    // logged by itself when the second is over, though nothing else is refused after it.
    for (const std::string& request :
         {"GET /" + std::string(600, 'a') + " HTTP/1.1\r\nHost: a\r\n\r\n", std::string("BREW / HTTP/1.1\r\n\r\n")}) {
        const auto connection = Connect();
        ASSERT_TRUE(connection->IsOpen());
        connection->Send(request);
        connection->Receive();
    }
    const auto logged = [&] {
        const std::vector<std::string> log = ServerLog();
        return std::ranges::any_of(log, [](const std::string& line) {
            return line.find("could not be read") != std::string::npos &&
                   line.find("in the second before)") != std::string::npos;
        });
    };
    for (int tries = 0; tries < 100 && !logged(); ++tries) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(ServerLogged("path of 601"));
    EXPECT_TRUE(logged());
}

TEST_F(SlowCallerTest, CallersThatSendAByteAtATimeAreCutAndOthersAreServed) {
    constexpr int kSlowCallers = 40;
    const std::string request = "GET /help/nothing HTTP/1.1\r\nHost: a\r\n\r\n";
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < kSlowCallers; ++i) {
        slow.push_back(Connect());
        ASSERT_TRUE(slow.back()->IsOpen());
    }
    // Each sends a byte every 300 ms, fast enough for any read timeout and far too slow to finish in time.
    std::atomic<int> cut = 0;
    std::vector<std::thread> senders;
    for (auto& connection : slow) {
        senders.emplace_back([&connection, &request, &cut] {
            for (const char byte : request) {
                if (!connection->Send(std::string(1, byte))) {
                    ++cut;
                    return;
                }
                std::this_thread::sleep_for(300ms);
            }
        });
    }
    std::this_thread::sleep_for(500ms);
    const Engine::HttpResponse answer = Fetch("/help/nothing");
    EXPECT_EQ(answer.outcome, Engine::HttpOutcome::Finished);
    EXPECT_EQ(answer.status, 404);
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(cut, kSlowCallers);
    // The watcher logs its cuts after letting go of its lock, so the line can come after the senders have seen them.
    for (int tries = 0; tries < 100 && !ServerLogged("sent its request too slowly"); ++tries) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(ServerLogged("sent its request too slowly"));
}

TEST_F(SlowCallerTest, ALengthThatNoBodyCouldHaveOrABodyPastItsLengthIsRefusedAtOnce) {
    struct Case {
        const char* what;
        std::string length;
        std::string body;
        const char* status;
        const char* logged;
    };
    const Case cases[] = {
        {"past 64 bits", "99999999999999999999999999", "abc", "HTTP/1.1 413",
         "too large: \"99999999999999999999999999\""},
        {"past the largest body", "100000000", "abc", "HTTP/1.1 413", "too large: \"100000000\""},
        {"negative", "-5", "abc", "HTTP/1.1 400", "Content-Length is not a number: \"-5\""},
        {"not a number", "abc", "abc", "HTTP/1.1 400", "Content-Length is not a number"},
        {"two that differ", "3\r\nContent-Length: 5", "abcde", "HTTP/1.1 400", "two Content-Lengths"},
        {"shorter than the body", "3", "abcdefghijkl", "HTTP/1.1 400", "ran past its Content-Length"},
        // The client waits for its answer with the connection open, so no more of the body will come.
        {"longer than the body", "20", "abc", "HTTP/1.1 400", "body stopped short of its Content-Length"},
        {"with no body", "20", "", "HTTP/1.1 400", "body stopped short of its Content-Length"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        const auto connection = Connect();
        ASSERT_TRUE(connection->IsOpen());
        // Headers and body in one piece, as one record of the connection.
        connection->Send("POST /ajax/info/nothing HTTP/1.1\r\nHost: a\r\nContent-Length: " + bad.length + "\r\n\r\n" +
                         bad.body);
        EXPECT_TRUE(connection->Receive().starts_with(bad.status));
        for (int tries = 0; tries < 100 && !ServerLogged(bad.logged); ++tries) std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(ServerLogged(bad.logged));
    }
}

}  // namespace
}  // namespace Korvex::Server
