#include "server/LocalServer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>

#include "engine/assets/PackedContent.h"
#include "engine/base/Text.h"
#include "server/ApiService.h"
#include "server/PreparedAccounts.h"
#include "server/ServerKeys.h"
#include "server/StaticFiles.h"
#include "server/referee/Referees.h"
#include "server/referee/RoomTape.h"
#include "server/referee/TapeStore.h"
#include "src/pvp/NetPackets.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;

/// What each live referee takes of the machine's memory, its serving process's share counted in, as measured with 256
/// rooms fed at once (docs/network.md), in kB; and what is kept for the server itself, the system and the rest.
constexpr uint64_t kRefereeKiB = 15'872;          // 15.5 MB
constexpr uint64_t kKeptKiB = uint64_t{1} << 20;  // 1 GB

/// The machine's memory in kB: all of it, or the limit of the server's control group where that is less; 0 where it
/// cannot be read.
uint64_t MemoryKiB() {
    uint64_t total = 0;
    std::ifstream info("/proc/meminfo");
    for (std::string name; info >> name;) {
        if (name == "MemTotal:") {
            info >> total;
            break;
        }
        info.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    std::ifstream group("/proc/self/cgroup");
    for (std::string line; std::getline(group, line);) {
        if (!line.starts_with("0::")) continue;
        std::ifstream limit("/sys/fs/cgroup" + line.substr(3) + "/memory.max");
        uint64_t bytes = 0;
        if (limit >> bytes && bytes > 0) total = total == 0 ? bytes >> 10 : std::min(total, bytes >> 10);
    }
    return total;
}

/// The referees' places that the machine's memory holds: at least one.
size_t PlacesOf(uint64_t memoryKiB) {
    return static_cast<size_t>(std::max<uint64_t>(1, memoryKiB > kKeptKiB ? (memoryKiB - kKeptKiB) / kRefereeKiB : 1));
}

/// Where the client looks for the manifest and the bundles. It may double the first slash.
constexpr std::string_view kBundlePath = "/assets/540/a/";

/// A loopback name: "localhost" or a name under it, of lower-case letters, digits and hyphens.
bool IsLoopbackName(const std::string& name) {
    const auto isLabelCharacter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
    for (const std::string& label : Engine::Text::Split(name, '.')) {
        if (label.empty() || label.starts_with('-') || !std::ranges::all_of(label, isLabelCharacter)) return false;
    }
    return name == "localhost" || name.ends_with(".localhost");
}

LocalServer::Options Completed(LocalServer::Options options) {
    if (!IsLoopbackName(options.hostName)) {
        throw std::runtime_error("the host name '" + options.hostName + "' is not localhost or a name under it");
    }
    if (options.contentDir.empty()) {
        options.contentDir = Engine::PackedContent::Directory();
    }
    options.stateDir = fs::absolute(options.stateDir);
    if (fs::create_directories(options.stateDir)) {
        fs::permissions(options.stateDir, fs::perms::owner_all);
    }
    return options;
}

/// The faults that tests have queued, and the count of calls they can check.
class FaultPlan {
public:
    void Add(const std::string& path, Fault fault) {
        const std::scoped_lock lock(m_Mutex);
        m_Paths[path].faults.push_back(std::move(fault));
    }

    int CallCount(const std::string& path) const {
        const std::scoped_lock lock(m_Mutex);
        const auto entry = m_Paths.find(path);
        return entry != m_Paths.end() ? entry->second.calls : 0;
    }

    /// Counts the call and takes its fault, if it has one, after waiting out the fault's delay.
    Fault Arrive(const std::string& path) {
        std::unique_lock lock(m_Mutex);
        Entry& entry = m_Paths[path];
        ++entry.calls;
        if (entry.faults.empty()) {
            return {};
        }
        Fault fault = std::move(entry.faults.front());
        entry.faults.pop_front();
        m_Changed.wait_for(lock, fault.delay, [this] { return m_Stopping; });
        return fault;
    }

    /// Counts a call of an endpoint that does its work once, and tells whether its answer is to be lost.
    bool ArriveAtWork() {
        const std::scoped_lock lock(m_Mutex);
        if (++m_WorkCalls != m_LoseAt) return false;
        ++m_Lost;
        return true;
    }

    int WorkCalls() const {
        const std::scoped_lock lock(m_Mutex);
        return m_WorkCalls;
    }

    void LoseAt(int number) {
        const std::scoped_lock lock(m_Mutex);
        m_LoseAt = number;
    }

    int Lost() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Lost;
    }

    void EndDelays() {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
        m_Changed.notify_all();
    }

private:
    struct Entry {
        int calls = 0;
        std::deque<Fault> faults;
    };

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::map<std::string, Entry> m_Paths;
    bool m_Stopping = false;
    int m_WorkCalls = 0;
    int m_LoseAt = 0;
    int m_Lost = 0;
};

}  // namespace

class LocalServer::Impl {
public:
    explicit Impl(Options chosen)
        : options(Completed(std::move(chosen))),
          keys(options.stateDir, options.hostName),
          referees(
              options.refereeProgram, options.contentDir,
              options.refereePlaces > 0 ? options.refereePlaces : PlacesOf(MemoryKiB()),
              [this](const std::string& line) { Log(line); }, options.tapeClock, options.refereeServes,
              options.firstPitchWithin.count() > 0 ? options.firstPitchWithin : Referees::kFirstPitchWithin),
          api(keys, options, std::bind_front(&Impl::Log, this), &referees),
          bundles(options.contentDir / Engine::PackedContent::kBundleFolder),
          web(options.contentDir / Engine::PackedContent::kWebFolder),
          relay(
              keys.CertificateFile(), keys.CertificateKeyFile(), options.relayPort,
              [this](const std::vector<uint8_t>& sessionKey) { return api.FindRelayRoom(sessionKey); },
              [this](const std::string& line) { Log(line); },
              [this](const std::vector<uint8_t>& sessionKey, uint8_t peer, int code, bool otherStays) {
                  api.MemberLeft(sessionKey, peer, code, otherStays);
                  // The member who stays plays on alone against the computer, sending nothing: the referee waits for
                  // the other's return, and takes the match up again as he does. Where both have gone, or where the
                  // one who goes gave up waiting for the other at the match's time-out, who then stopped playing, the
                  // room ends for the referee.
                  if (otherStays && code != Network::RealtimeCode::SYNC_TIMEOUT) {
                      referees.Left(sessionKey, peer);
                  } else {
                      referees.End(sessionKey);
                  }
              },
              [this](const std::vector<uint8_t>& sessionKey, uint8_t peer, uint64_t frames) {
                  api.MemberCarried(sessionKey, peer, frames);
              },
              {},
              [this](const std::vector<uint8_t>& sessionKey, uint8_t peer, const RelayTold& told) {
                  api.MemberTold(sessionKey, peer, told);
              },
              [this](const std::vector<uint8_t>& sessionKey, const RelayCarried& carried) {
                  // Stamped and handed to the room's referee in one order with the relay's time that it hears, and
                  // kept on disk as it is taped.
                  bool refused = false;
                  referees.Carried(sessionKey, [&](std::chrono::steady_clock::time_point now) {
                      RoomTapes::Taking taking = tapes.Carried(sessionKey, carried, now);
                      if (taking.packet) store.Carried(sessionKey, *taking.packet);
                      refused = taking.refused;
                      return taking;
                  });
                  return !refused;
              }),
          listener(keys, options.port, std::bind_front(&Impl::Answer, this),
                   [this](const std::string& line) { Log(line); }) {
        if (referees.Runs()) {
            Log("rooms between two players are formed while one of " + std::to_string(referees.Places()) +
                " referees' places is free" +
                (options.refereePlaces > 0 ? std::string()
                                           : " (" + std::to_string(MemoryKiB() >> 10) + " MB of memory, " +
                                                 std::to_string(kRefereeKiB) + " kB a referee)"));
        }
    }

    ~Impl() { faults.EndDelays(); }

    const Options options;
    const ServerKeys keys;
    /// Before the handlers, which judge by them, and after nothing that their thread uses.
    Referees referees;
    ApiService api;
    const StaticFiles bundles;
    const StaticFiles web;
    FaultPlan faults;
    Engine::ClientSettings settings;
    /// What the relay carried of each room, which its thread writes.
    RoomTapes tapes{options.tapeBounds, options.tapeClock, options.keptEndedTapes};
    /// The tapes of the refereed rooms in the state folder, so that their referees play on after a restart.
    TapeStore store{options.stateDir / "tapes", [this](const std::string& line) { Log(line); }, options.tapeClock};
    /// Takes the stored tapes up before the relay carries anything, and keeps what the referees need from then on,
    /// until the relay and the calls have ended.
    struct KeepingTapes {
        explicit KeepingTapes(Impl& impl) : impl(impl) { impl.ResumeTapes(); }
        ~KeepingTapes() { impl.referees.SetKeeper({}); }
        KeepingTapes(const KeepingTapes&) = delete;
        KeepingTapes& operator=(const KeepingTapes&) = delete;
        Impl& impl;
    };
    KeepingTapes keeping{*this};
    /// Last, so that their threads have ended before anything that they use goes: the calls, which may end a
    /// member's place on the relay, before the relay.
    Relay relay;
    HttpsListener listener;

private:
    /// Each stored tape of a room that still runs goes to the room's tape and referee as it was before the server
    /// stopped; the tapes of rooms that have ended are forgotten.
    void ResumeTapes() {
        const auto now = options.tapeClock ? options.tapeClock() : std::chrono::steady_clock::now();
        for (TapeStore::Stored& stored : store.Load()) {
            const std::vector<uint8_t>& key = stored.start.sessionKey;
            std::optional<std::vector<Referees::Given>> verdicts = api.RunningRoomVerdicts(key, stored.start.roomId);
            if (!verdicts) {
                store.Forget(key);
                continue;
            }
            if (stored.first) {
                // The relay's time goes on from the tape's own, past all that it had told: a clock that has started
                // again since (the machine's) goes on from the last of it.
                std::chrono::milliseconds last{0};
                for (const TapedPacket& packet : stored.packets) last = std::max(last, packet.at);
                for (const Referees::Given& verdict : *verdicts) last = std::max(last, verdict.at.value_or(last));
                if (now - *stored.first <= last) stored.first = now - last - std::chrono::milliseconds(1);
                tapes.Restore(key, stored.packets, *stored.first);
            }
            // A server started with no referee program judges by the books, and keeps the tape for one that has it.
            if (!referees.Runs()) continue;
            Log("the referee of room " + std::to_string(stored.start.roomId) + " plays on from its stored tape of " +
                std::to_string(stored.packets.size()) + " packets and " + std::to_string(verdicts->size()) +
                " verdicts");
            referees.Resume(stored.start, {.first = stored.first,
                                           .packets = std::move(stored.packets),
                                           .verdicts = std::move(*verdicts),
                                           .aways = std::move(stored.aways),
                                           .ended = stored.ended,
                                           .lost = std::move(stored.lost),
                                           .lostBy = stored.lostBy});
        }
        referees.SetKeeper({.begun = [this](const Referees::Start& start) { store.Begun(start); },
                            .ended = [this](const std::vector<uint8_t>& sessionKey) { store.Ended(sessionKey); },
                            .lost = [this](const std::vector<uint8_t>& sessionKey, const std::string& why,
                                           uint8_t by) { store.Lost(sessionKey, why, by); },
                            .away = [this](const std::vector<uint8_t>& sessionKey,
                                           const Referees::Away& away) { store.Away(sessionKey, away); }});
        store.SweepWith([this](const std::vector<uint8_t>& sessionKey, uint64_t roomId) {
            return api.RunningRoomVerdicts(sessionKey, roomId).has_value();
        });
    }

    Engine::HttpResponse Answer(const Incoming& request) {
        const std::string path = request.path.substr(request.path.starts_with("//") ? 1 : 0);
        const Fault fault = faults.Arrive(path);
        if (fault.drop) {
            return {.outcome = Engine::HttpOutcome::Aborted};
        }
        Engine::HttpResponse answer = request.method == Engine::HttpMethod::Post
                                          ? api.Answer(request, static_cast<Network::ErrorCode>(fault.errorCode))
                                          : Serve(path, request.ifNoneMatch);
        if (request.method == Engine::HttpMethod::Post) ForgetBookedTapes();
        if (fault.corrupt) {
            fault.corrupt(answer);
        }
        if (request.method == Engine::HttpMethod::Post && api.DoesWorkOnce(path) && faults.ArriveAtWork()) {
            Log("lost the answer of " + path + " after its work");
            return {.outcome = Engine::HttpOutcome::Aborted};
        }
        return answer;
    }

    /// The tapes of the rooms whose results the calls have booked are forgotten: looked for after a call, at most once
    /// a second. Then too, a member by whose conduct a room's referee lost its match is booked his give-up, where
    /// neither member's result or leave has booked it, once the relay has carried nothing of the room for as long as a
    /// client waits at a barrier before it gives the match up and leaves (nobody plays that room any more), or that
    /// long after the loss was first seen here, however busy the members keep the relay: his loss counts at once.
    void ForgetBookedTapes() {
        const auto now = std::chrono::steady_clock::now();
        const std::unique_lock lock(sweepLock, std::try_to_lock);
        if (!lock || now < nextSweep) return;
        nextSweep = now + std::chrono::seconds(1);
        const std::vector<std::vector<uint8_t>> live = tapes.LiveRooms();
        std::erase_if(conductLostSeen,
                      [&](const auto& entry) { return std::ranges::find(live, entry.first) == live.end(); });
        if (live.empty()) return;
        std::vector<std::vector<uint8_t>> due;
        for (const std::vector<uint8_t>& key : live) {
            const RefereedMatch match = referees.Match(key);
            if (!match.LostBy(1) && !match.LostBy(2)) continue;
            const auto seen = conductLostSeen.try_emplace(key, now).first->second;
            const std::optional<std::chrono::milliseconds> still = tapes.QuietFor(key);
            if ((still && *still >= Referees::kBarrierGivenUp) || now - seen >= Referees::kBarrierGivenUp) {
                due.push_back(key);
            }
        }
        if (!due.empty()) api.BookConductLosses(due);
        for (const std::vector<uint8_t>& key : api.BookedRooms(live)) tapes.End(key);
    }

    std::mutex sweepLock;
    std::chrono::steady_clock::time_point nextSweep;
    /// When the sweep first saw each live room's match lost by a member's conduct.
    std::map<std::vector<uint8_t>, std::chrono::steady_clock::time_point> conductLostSeen;

    Engine::HttpResponse Serve(const std::string& path, const std::string& ifNoneMatch) const {
        Engine::HttpResponse answer = path.starts_with(kBundlePath)
                                          ? bundles.Answer(path.substr(kBundlePath.size()), ifNoneMatch)
                                          : web.Answer(path, ifNoneMatch);
        if (answer.status == Status::NotFound) {
            Log("no file at " + path);
        }
        return answer;
    }

    /// Lines quote what clients sent, so control characters are blanked.
    void Log(std::string line) const {
        std::ranges::replace_if(line, [](unsigned char c) { return std::iscntrl(c) != 0; }, ' ');
        if (options.log) {
            options.log(line);
        }
    }
};

LocalServer::LocalServer(Options options) : m_Impl(std::make_unique<Impl>(std::move(options))) {
    const ServerKeys& keys = m_Impl->keys;
    const std::string origin = "https://" + m_Impl->options.hostName;
    m_Impl->settings = {.appUrl = origin,
                        .imageUrl = origin + '/',
                        .connectTo = std::string(HttpsListener::kAddress) + ':' + std::to_string(Port()),
                        .caFile = keys.CertificateFile().string(),
                        .publicKey = keys.PublicKey(),
                        .defaultKey = keys.DefaultKey(),
                        .defaultIv = keys.DefaultIv(),
                        .relayUrl = m_Impl->relay.Url(m_Impl->options.hostName)};
    m_Impl->api.SetRelayUrl(m_Impl->settings.relayUrl);
    m_Impl->api.SetRelay(&m_Impl->relay);
    m_Impl->settings.Save(SettingsFile());
}

LocalServer::~LocalServer() = default;

const Engine::ClientSettings& LocalServer::Settings() const {
    return m_Impl->settings;
}

fs::path LocalServer::SettingsFile() const {
    return m_Impl->options.stateDir / "client-settings.json";
}

int LocalServer::Port() const {
    return m_Impl->listener.Port();
}

int LocalServer::RelayPort() const {
    return m_Impl->relay.Port();
}

LocalServer::Login LocalServer::PrepareAccount(const std::string& name, int teamId) {
    return m_Impl->api.PrepareAccount(name, teamId);
}

LocalServer::Login LocalServer::PrepareAccount(const std::string& key) {
    // Read when asked for, so that a server that prepares none needs no test tables.
    return PrepareAccount(PreparedAccountOf(key));
}

LocalServer::Login LocalServer::PrepareAccount(const PreparedAccount& description) {
    return m_Impl->api.PrepareAccount(description);
}

PreparedAccount LocalServer::PreparedAccountOf(const std::string& key) const {
    return PreparedAccounts(m_Impl->options.contentDir).Find(key);
}

int LocalServer::GivePresent(const TestPresent& present) {
    return m_Impl->api.GivePresent(present);
}

int64_t LocalServer::CardCount(uint32_t accountId) {
    return m_Impl->api.CardCount(accountId);
}

std::array<int, 3> LocalServer::LeagueRecord(uint32_t accountId) {
    return m_Impl->api.LeagueRecord(accountId);
}

TeamLines::Sum LocalServer::TeamLine(uint32_t accountId, int matches) {
    return m_Impl->api.TeamLine(accountId, matches);
}

LocalServer::PitchersOfRecord LocalServer::LatestPitchersOfRecord(uint32_t accountId) {
    return m_Impl->api.LatestPitchersOfRecord(accountId);
}

int64_t LocalServer::Gold(uint32_t accountId) {
    return m_Impl->api.Gold(accountId);
}

int64_t LocalServer::Money(uint32_t accountId) {
    return m_Impl->api.Money(accountId);
}

std::optional<int64_t> LocalServer::QuestHighScore(uint32_t accountId, uint32_t stageId) {
    return m_Impl->api.QuestHighScore(accountId, stageId);
}

std::optional<int> LocalServer::CardLevel(uint32_t accountId, uint64_t cardId) {
    return m_Impl->api.CardLevel(accountId, cardId);
}

void LocalServer::InjectFault(const std::string& path, Fault fault) {
    m_Impl->faults.Add(path, std::move(fault));
}

void LocalServer::MoveClock(int64_t seconds) {
    m_Impl->api.MoveClock(seconds);
}

void LocalServer::SetRelayFault(uint8_t to, RelayFault fault) {
    m_Impl->relay.SetFault(to, fault);
}

Relay::Counts LocalServer::RelayCounts() const {
    return m_Impl->relay.GetCounts();
}

const RoomTapes& LocalServer::Tapes() const {
    return m_Impl->tapes;
}

Referees& LocalServer::Referee() {
    return m_Impl->referees;
}

int LocalServer::CallCount(const std::string& path) const {
    return m_Impl->faults.CallCount(path);
}

int LocalServer::WorkCallCount() const {
    return m_Impl->faults.WorkCalls();
}

void LocalServer::LoseAnswerOfWorkCall(int number) {
    m_Impl->faults.LoseAt(number);
}

int LocalServer::LostAnswers() const {
    return m_Impl->faults.Lost();
}

}  // namespace Korvex::Server
