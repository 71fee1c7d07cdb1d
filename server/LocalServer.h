#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/ClientSettings.h"
#include "engine/net/HttpMessage.h"
#include "engine/reflect/Value.h"
#include "server/referee/RoomTape.h"
#include "server/relay/Relay.h"
#include "server/state/progress/TeamLines.h"

namespace Korvex::Server {

struct PreparedAccount;
class Referees;

/// A mishap for the next answer of one endpoint. For tests; nothing on the wire can ask for it.
struct Fault {
    /// Waits this long before answering.
    std::chrono::milliseconds delay{0};
    /// Cuts the connection instead of handling the call.
    bool drop = false;
    /// Answers with this error code, properly signed, instead of handling the call.
    int errorCode = 0;
    /// Changes the finished answer: its status, headers or body.
    std::function<void(Engine::HttpResponse&)> corrupt;
};

/// The stand-in for the game's servers, on 127.0.0.1. It serves on threads of its own from construction to
/// destruction and uses no engine state, so it can live beside the game in one process.
class LocalServer {
public:
    struct Options {
        /// Keys, accounts and "client-settings.json".
        std::filesystem::path stateDir;
        /// The output of korvex-pack; empty for this build's own.
        std::filesystem::path contentDir;
        /// 0 takes any free one.
        int port = 0;
        /// The relay's port; 0 takes any free one. A server started again on the same ports keeps the relay's
        /// addresses that its clients were handed, so that their sockets open again on it.
        int relayPort = 0;
        /// The host of its addresses, "localhost" or a name under it: each server of one machine has its own, so that
        /// the client keeps a login for each.
        std::string hostName = "korvex.localhost";
        /// Takes a line for each refused call, on a server thread. Empty keeps quiet.
        std::function<void(const std::string&)> log;
        /// Added to each ability of the players of the caller's own club, up to the top value of 100 (pitch speeds
        /// gain a third of it in km/h), in his matches against the computer and in his league matches against a
        /// computer-run user: a clearly stronger club, for measuring that strength tells. 0 leaves the clubs as the
        /// master data makes them.
        int ownClubBonus = 0;
        /// Innings of a league match in place of the master data's, for short matches between two test drivers; 0
        /// keeps the master data's.
        int leagueInnings = 0;
        /// Seeds the server's own random source (ServerRandom), so that its draws repeat from one run to the next: for
        /// tests and benchmarks. None seeds it from the system's cryptographic source at each start. Keys and tokens
        /// never come from it.
        std::optional<uint64_t> seed;
        /// Seconds added to the wall clock for every moment the server's rules see: a later start of its days.
        int64_t clockOffsetSeconds = 0;
        /// The seconds since 1970 that stand in for the wall clock, called on a server thread; empty reads the wall
        /// clock. A game on a virtual clock in the same process passes its own, so that waits, limits and rests
        /// pass with the game's time, whatever the speed of the run.
        std::function<int64_t()> clock;
        /// The referee program that plays each real-time match beside its members, from what the relay carried; empty
        /// runs none, and every match is then judged by the book rules alone.
        std::filesystem::path refereeProgram;
        /// The referee program serves every room from one process that loads what each loads alike once and forks the
        /// room's (`korvex-referee --serve`); off, it runs once for each room.
        bool refereeServes = true;
        /// The referees' places: how many rooms may hold one at once, each from its forming until its referee has
        /// ended. 0 takes as many as the machine's memory holds, at what each live referee takes of it.
        size_t refereePlaces = 0;
        /// How long after its forming a room's first pitch may come (`Referees::kFirstPitchWithin`); tests shorten it.
        std::chrono::milliseconds firstPitchWithin{0};
        /// For tests: the relay's time by which the rooms' tapes count the milliseconds of their packets; empty reads
        /// the steady clock. A test that plays a recorded match again sets it to each packet's recorded moment.
        std::function<std::chrono::steady_clock::time_point()> tapeClock;
        /// For tests and the drivers that look at a match once it is over: the tapes of this many rooms whose results
        /// are booked are kept, the room that ended last first. The server forgets each at once.
        size_t keptEndedTapes = 0;
        /// For tests: what the rooms' tapes hold at most.
        TapeBounds tapeBounds;
        /// For tests and the drivers that record a match: each call of a signed-in user that its handler answered, on
        /// a server thread, with the request as it arrived and the answer, at the moment that the rules saw. Empty
        /// keeps none.
        std::function<void(uint32_t user, const std::string& path, int64_t now, const Engine::Value& request,
                           const Engine::Value& answer)>
            calls;
    };

    /// What a signed-in client stores.
    struct Login {
        std::string token;
        std::string hash;
    };

    /// Returns once it is listening and the client settings are written. Throws std::runtime_error.
    explicit LocalServer(Options options);
    ~LocalServer();

    const Engine::ClientSettings& Settings() const;
    std::filesystem::path SettingsFile() const;
    int Port() const;
    int RelayPort() const;

    /// Makes an account as registration would.
    Login PrepareAccount(const std::string& name, int teamId);
    /// Makes the prepared account of that key, as tests/content/master describes it. Throws std::runtime_error for
    /// an unknown key.
    Login PrepareAccount(const std::string& key);
    /// Makes an account as described, as for a prepared account of the test tables.
    Login PrepareAccount(const PreparedAccount& description);
    /// The prepared account of that key as the test tables describe it, to be changed and made. Throws
    /// std::runtime_error for an unknown key.
    PreparedAccount PreparedAccountOf(const std::string& key) const;
    /// A present for a test, as the game's staff would send one.
    struct TestPresent {
        /// A `PresentType` value: 2 money, 3 gold, 4 an item, 5 experience...
        int type = 0;
        /// The item's, card's or pack's master id; 0 for a currency or experience.
        uint64_t objectId = 0;
        int64_t count = 0;
        std::string name;
        std::string comment;
        /// May be taken with the rest of its page.
        bool bulkAccept = true;
    };
    /// Puts the present into the box of every player who has signed in, once. Returns how many got it.
    int GivePresent(const TestPresent& present);
    /// How many cards the account owns, for a test's checks.
    int64_t CardCount(uint32_t accountId);
    /// The account's league matches won, drawn and lost.
    std::array<int, 3> LeagueRecord(uint32_t accountId);
    /// The sums of the account's team lines of his latest league matches, as the league screen's record reads them.
    TeamLines::Sum TeamLine(uint32_t accountId, int matches);
    /// The pitchers of record of the account's latest league match, as the server books them for the cards' records
    /// (0 for none): none for a match that has not reached its end, or when he has played none. With them, the earned
    /// runs that the server charges to each pitcher of either side who has one.
    struct PitchersOfRecord {
        uint64_t win = 0;
        uint64_t lose = 0;
        uint64_t save = 0;
        std::vector<uint64_t> holds;
        std::map<uint64_t, int> earnedRuns;
    };
    PitchersOfRecord LatestPitchersOfRecord(uint32_t accountId);
    /// The account's gold, given and paid.
    int64_t Gold(uint32_t accountId);
    /// The account's money.
    int64_t Money(uint32_t accountId);
    /// The best score the account has ended the quest stage with; none before its first end.
    std::optional<int64_t> QuestHighScore(uint32_t accountId, uint32_t stageId);
    /// The level of one of the account's cards; none for a card it does not own.
    std::optional<int> CardLevel(uint32_t accountId, uint64_t cardId);
    /// Queues a fault for `path`, such as "/ajax/user/my"; each is used once.
    void InjectFault(const std::string& path, Fault fault);
    /// Moves the clock that the server's rules see forward by that many seconds, from the next call on: the days of
    /// login bonuses, rests and limits pass as though that time had gone by.
    void MoveClock(int64_t seconds);
    /// Applies a mishap to the frames that the relay forwards to peer `to` (1 or 2), until a default one ends it.
    void SetRelayFault(uint8_t to, RelayFault fault);
    Relay::Counts RelayCounts() const;
    /// What the relay has carried of each room.
    const RoomTapes& Tapes() const;
    /// The referees of the real-time rooms.
    Referees& Referee();
    /// How many calls have arrived for `path`.
    int CallCount(const std::string& path) const;
    /// How many calls have arrived, of every endpoint that does its work once when it is sent again (a purchase, an
    /// opening, a quest's end...).
    int WorkCallCount() const;
    /// Loses the answer of the `number`-th of those calls, counted from 1 since the server started: the server does
    /// the call's work and commits it, then cuts the connection instead of answering, as a network that drops the
    /// answer would.
    void LoseAnswerOfWorkCall(int number);
    /// How many answers have been lost so.
    int LostAnswers() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Korvex::Server
