#include "tests/support/drive/SurviveRunner.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>

#include "app/Launch.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/LocalServer.h"
#include "server/state/StateDatabase.h"
#include "src/net/api/ApiDialogs.h"
#include "src/net/api/AppNetworkManager.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

/// Game time that the game is given after a kill to launch again and finish what it resumes.
constexpr double kSettleSeconds = 30;

/// Thrown from the frame watcher at the frame of a kill, past the script runner, which only catches errors.
struct KillMoment {};

std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? ' ' : c;
    }
    return quoted + '"';
}

/// The states that the holdings passed through on the clean road, in order, each once.
struct RoadStates {
    std::vector<Holdings> states;
    /// The index in `states` of the state at each frame.
    std::vector<size_t> atFrame;

    void Observe(const Holdings& now) {
        if (states.empty() || !(states.back() == now)) states.push_back(now);
        atFrame.push_back(states.size() - 1);
    }
};

/// A session of its own on a fresh folder, the road's script played in it.
void PlayScript(Session& session, const Script& script) {
    std::ostringstream ignored;
    RunScript(script, session, ignored);
}

/// The first state of the road, at or after `from`, whose totals are those of `held`; none when it has none.
std::optional<size_t> FindOnRoad(const RoadStates& road, const Holdings& held, size_t from) {
    const auto totals = held.Totals();
    for (size_t index = from; index < road.states.size(); ++index) {
        if (road.states[index].Totals() == totals) return index;
    }
    return std::nullopt;
}

std::string Describe(const std::map<std::string, int64_t>& counts) {
    std::string text;
    for (const auto& [name, count] : counts) text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
    return text.empty() ? "nothing" : text;
}

}  // namespace

std::map<std::string, int64_t> Holdings::Totals() const {
    std::map<std::string, int64_t> totals = counts;
    totals["cards"] = static_cast<int64_t>(cards.size());
    return totals;
}

namespace {

Holdings ReadHoldingsFrom(SQLite::Database& database) {
    Holdings held;
    const auto countRows = [&](const std::string& sql, const std::string& prefix) {
        SQLite::Statement rows(database, sql);
        while (rows.executeStep()) {
            const std::string key = prefix + " " + std::to_string(rows.getColumn(0).getInt64()) + "/" +
                                    std::to_string(rows.getColumn(1).getInt64());
            held.counts[key] = rows.getColumn(2).getInt64();
        }
    };
    const std::string people = " IN (SELECT id FROM accounts WHERE computer = 0)";
    countRows("SELECT user_id, currency, amount FROM balances WHERE user_id" + people, "currency");
    countRows("SELECT user_id, item_id, count FROM items WHERE user_id" + people, "item");
    countRows("SELECT user_id, pack_id, COUNT(*) FROM card_packs WHERE user_id" + people + " GROUP BY user_id, pack_id",
              "pack");
    countRows("SELECT user_id, pack_id, COUNT(*) FROM won_packs WHERE user_id" + people + " GROUP BY user_id, pack_id",
              "won pack");
    SQLite::Statement cards(database, "SELECT id FROM cards WHERE user_id" + people);
    while (cards.executeStep()) held.cards.insert(cards.getColumn(0).getInt64());
    return held;
}

}  // namespace

Holdings ReadHoldings(const std::filesystem::path& stateDir) {
    const std::filesystem::path file = stateDir / Korvex::Server::StateDatabase::kFileName;
    if (!std::filesystem::exists(file)) return {};
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    database.exec("PRAGMA busy_timeout = 5000");
    return ReadHoldingsFrom(database);
}

HoldingsWatch::HoldingsWatch(std::filesystem::path stateDir) : m_StateDir(std::move(stateDir)) {}

HoldingsWatch::~HoldingsWatch() = default;

const Holdings& HoldingsWatch::Read() {
    if (!m_Database) {
        const std::filesystem::path file = m_StateDir / Korvex::Server::StateDatabase::kFileName;
        if (!std::filesystem::exists(file)) return m_Held;
        m_Database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY);
        m_Database->exec("PRAGMA busy_timeout = 5000");
        m_Version.reset();
    }
    // The version moves with every commit of another connection (the server's: this one only reads), and inside one
    // read transaction it is that of the holdings read with it.
    SQLite::Transaction reading(*m_Database, SQLite::TransactionBehavior::DEFERRED);
    const int64_t version = m_Database->execAndGet("PRAGMA data_version").getInt64();
    if (m_Version != version) {
        m_Held = ReadHoldingsFrom(*m_Database);
        m_Version = version;
    }
    reading.commit();
    return m_Held;
}

std::string CheckIntegrity(const std::filesystem::path& stateDir) {
    const std::filesystem::path file = stateDir / Korvex::Server::StateDatabase::kFileName;
    if (!std::filesystem::exists(file)) return "ok";
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "PRAGMA integrity_check");
    std::string found;
    while (rows.executeStep()) found += (found.empty() ? "" : "; ") + rows.getColumn(0).getString();
    return found;
}

std::string SurviveLine::ToJson() const {
    std::string faultList;
    for (const std::string& fault : faults) faultList += (faultList.empty() ? "" : ",") + JsonText(fault);
    return Engine::Format(
        R"({{"seed":{0},"first_moment":{1},"moments":{2},"made":{3},"client_kills":{4},"server_kills":{5},"lost_answers":{6},"retries":{7},"road_calls":{8},"road_frames":{9},"road_states":{10},"faults":[{11}]}})",
        seed, firstMoment, moments, made, clientKills, serverKills, lostAnswers, retries, roadCalls, roadFrames,
        roadStates, faultList);
}

SurviveLine PlaySurvive(const Options& options, const std::vector<std::filesystem::path>& scripts, int moments,
                        int firstMoment) {
    SurviveLine line{.seed = options.seed, .moments = moments, .firstMoment = firstMoment};
    std::vector<Script> road;
    for (const std::filesystem::path& file : scripts) road.push_back(Script::Load(file));

    // The clean road: the states that its holdings pass through, frame by frame.
    std::vector<RoadStates> clean(road.size());
    for (size_t index = 0; index < road.size(); ++index) {
        Engine::TemporaryFolder folder;
        Options run = options;
        run.dataDir = folder.Path();
        Session session(run);
        RoadStates& states = clean[index];
        HoldingsWatch holdings(session.ServerStateFolder());
        session.SetFrameWatcher([&] { states.Observe(holdings.Read()); });
        PlayScript(session, road[index]);
        session.Finish();
        line.roadFrames += static_cast<int64_t>(states.atFrame.size());
        line.roadStates += static_cast<int>(states.states.size());
    }

    std::mt19937_64 random(options.seed);
    for (int moment = 0; moment < firstMoment + moments; ++moment) {
        // A frame of the whole road, so that each script has kills in proportion to its length.
        int64_t frame = std::uniform_int_distribution<int64_t>(0, line.roadFrames - 1)(random);
        size_t index = 0;
        while (frame >= static_cast<int64_t>(clean[index].atFrame.size())) {
            frame -= static_cast<int64_t>(clean[index].atFrame.size());
            ++index;
        }
        const bool killsServer = std::bernoulli_distribution(0.5)(random);
        // The moments before the first are drawn all the same, so that a run from any moment makes the kills that the
        // whole run makes there.
        if (moment < firstMoment) continue;
        const size_t faultsBefore = line.faults.size();
        const std::string where = Engine::Format("{0} at frame {1}, {2} killed", scripts[index].filename().string(),
                                                 frame, killsServer ? "server" : "game");
        Engine::TemporaryFolder folder;
        Options run = options;
        run.dataDir = folder.Path();
        Session session(run);
        int64_t frames = 0;
        session.SetFrameWatcher([&] {
            if (frames++ == frame) throw KillMoment{};
        });
        try {
            PlayScript(session, road[index]);
            // The script ended before the frame: its timing differs from the clean road's; kill at its end.
        } catch (const KillMoment&) {
        } catch (const ScriptError& error) {
            line.faults.push_back(where + ": the road failed before the kill: " + error.what());
            std::cerr << "kill at " << where << ": " << line.faults.back() << std::endl;
            continue;
        }
        session.SetFrameWatcher({});
        Holdings atKill;
        try {
            if (killsServer) {
                // The game lives on, and reaches the new server from its next call.
                session.RestartServer();
                atKill = ReadHoldings(session.ServerStateFolder());
            } else {
                // Nothing of the game's memory stays and no quit hook runs: it is launched again on its data folder,
                // and signs in with what it kept there.
                atKill = ReadHoldings(session.ServerStateFolder());
                session.Restart();
                session.Boot(std::string(Korvex::App::kFirstScene));
            }
            const double until = Engine::Time::Unscaled() + kSettleSeconds;
            while (Engine::Time::Unscaled() < until) session.RunFrame();
            session.Finish();
        } catch (const ScriptError& error) {
            line.faults.push_back(where + ": the game did not go on cleanly: " + error.what());
        }
        const Holdings after = ReadHoldings(session.ServerStateFolder());
        const std::string integrity = CheckIntegrity(session.ServerStateFolder());
        if (integrity != "ok") line.faults.push_back(where + ": the database is damaged: " + integrity);
        std::vector<int64_t> gone;
        std::ranges::set_difference(atKill.cards, after.cards, std::back_inserter(gone));
        if (!gone.empty()) line.faults.push_back(where + ": " + std::to_string(gone.size()) + " cards disappeared");
        const RoadStates& states = clean[index];
        const std::optional<size_t> killed = FindOnRoad(states, atKill, 0);
        const std::optional<size_t> settled = FindOnRoad(states, after, killed.value_or(0));
        if (!settled) {
            line.faults.push_back(where + ": the holdings became " + Describe(after.Totals()) + ", from " +
                                  Describe(atKill.Totals()) + " at the kill, which the clean road never holds");
        }
        ++line.made;
        ++(killsServer ? line.serverKills : line.clientKills);
        std::cerr << "kill " << moment + 1 << ": " << where << ", "
                  << (line.faults.size() == faultsBefore ? "nothing lost" : line.faults.back()) << std::endl;
    }
    return line;
}

namespace {

/// Frames that the road waits at most for a retry to be answered.
constexpr int kRetryFrames = 60 * 60;

/// The player, who agrees to each retry that the game asks for after a lost connection; the rest of the dialogs are
/// the game's own.
class RetryingPlayer final : public Korvex::ApiDialogs {
public:
    explicit RetryingPlayer(int& retries, bool& retrying) : m_Retries(retries), m_Retrying(retrying) {}

    void ShowRetryDialog(Korvex::Network::ErrorCode, Answer onResult) override {
        ++m_Retries;
        m_Retrying = true;
        onResult(true);
    }

private:
    int& m_Retries;
    bool& m_Retrying;
};

}  // namespace

SurviveLine PlayLostAnswers(const Options& options, const std::vector<std::filesystem::path>& scripts, int moments,
                            int firstMoment) {
    SurviveLine line{.seed = options.seed, .moments = moments, .firstMoment = firstMoment};
    std::vector<Script> road;
    for (const std::filesystem::path& file : scripts) road.push_back(Script::Load(file));

    // The clean road: the states of its holdings, and how many of its calls do their work once.
    std::vector<RoadStates> clean(road.size());
    std::vector<int> workCalls(road.size(), 0);
    int allWorkCalls = 0;
    for (size_t index = 0; index < road.size(); ++index) {
        Engine::TemporaryFolder folder;
        Options run = options;
        run.dataDir = folder.Path();
        Session session(run);
        RoadStates& states = clean[index];
        HoldingsWatch holdings(session.ServerStateFolder());
        session.SetFrameWatcher([&] { states.Observe(holdings.Read()); });
        PlayScript(session, road[index]);
        session.Finish();
        workCalls[index] = session.Server() ? session.Server()->WorkCallCount() : 0;
        allWorkCalls += workCalls[index];
        line.roadCalls += workCalls[index];
        line.roadFrames += static_cast<int64_t>(states.atFrame.size());
        line.roadStates += static_cast<int>(states.states.size());
    }
    if (allWorkCalls == 0) {
        line.faults.push_back("the road makes no call that does its work once");
        return line;
    }

    std::mt19937_64 random(options.seed);
    for (int moment = 0; moment < firstMoment + moments; ++moment) {
        // A call of the whole road, so that each script loses answers in proportion to its calls.
        int call = std::uniform_int_distribution<int>(0, allWorkCalls - 1)(random);
        if (moment < firstMoment) continue;
        size_t index = 0;
        while (call >= workCalls[index]) call -= workCalls[index++];
        const std::string where =
            Engine::Format("{0} at its call {1} that does work", scripts[index].filename().string(), call + 1);
        const size_t faultsBefore = line.faults.size();
        Engine::TemporaryFolder folder;
        Options run = options;
        run.dataDir = folder.Path();
        Session session(run);
        session.SetServerStartHook(
            [number = call + 1](Korvex::Server::LocalServer& server) { server.LoseAnswerOfWorkCall(number); });
        int retries = 0;
        bool retrying = false;
        bool holding = false;
        std::optional<Holdings> atLoss;
        session.SetFrameWatcher([&] {
            if (!dynamic_cast<RetryingPlayer*>(&Korvex::ApiDialogs::Current())) {
                Korvex::ApiDialogs::Install(std::make_unique<RetryingPlayer>(retries, retrying));
            }
            if (!atLoss && session.Server() && session.Server()->LostAnswers() > 0) {
                atLoss = ReadHoldings(session.ServerStateFolder());
            }
            // The script's steps wait while the call is sent again and answered, as a player waits for the retry
            // that he asked for: a script that taps after a number of frames finds the screen where it would be.
            if (holding) return;
            holding = true;
            for (int frame = 0; frame < kRetryFrames && retrying && Korvex::AppNetworkManager::IsValid() &&
                                Korvex::AppNetworkManager::I()->IsBusy();
                 ++frame) {
                session.RunFrame();
            }
            retrying = false;
            holding = false;
        });
        try {
            PlayScript(session, road[index]);
            session.Finish();
        } catch (const ScriptError& error) {
            line.faults.push_back(where + ": the road did not go on cleanly: " + error.what());
        }
        const int lost = session.Server() ? session.Server()->LostAnswers() : 0;
        if (lost == 0)
            line.faults.push_back(where + ": no answer was lost, the road's calls differ from the clean one's");
        if (lost > 0 && retries == 0) line.faults.push_back(where + ": the game did not send the call again");
        const Holdings after = ReadHoldings(session.ServerStateFolder());
        const std::string integrity = CheckIntegrity(session.ServerStateFolder());
        if (integrity != "ok") line.faults.push_back(where + ": the database is damaged: " + integrity);
        const Holdings lossState = atLoss.value_or(Holdings{});
        std::vector<int64_t> gone;
        std::ranges::set_difference(lossState.cards, after.cards, std::back_inserter(gone));
        if (!gone.empty()) line.faults.push_back(where + ": " + std::to_string(gone.size()) + " cards disappeared");
        const RoadStates& states = clean[index];
        const std::optional<size_t> lossIndex = FindOnRoad(states, lossState, 0);
        const std::optional<size_t> settled = FindOnRoad(states, after, lossIndex.value_or(0));
        if (!settled) {
            line.faults.push_back(where + ": the holdings became " + Describe(after.Totals()) + ", from " +
                                  Describe(lossState.Totals()) + " at the loss, which the clean road never holds");
        } else if (*settled + 1 != states.states.size()) {
            line.faults.push_back(where + ": the road ended with " + Describe(after.Totals()) +
                                  ", where it ends with " + Describe(states.states.back().Totals()));
        }
        ++line.made;
        line.lostAnswers += lost;
        line.retries += retries;
        std::cerr << "lost answer " << moment + 1 << ": " << where << ", "
                  << (line.faults.size() == faultsBefore ? "nothing lost or doubled" : line.faults.back()) << std::endl;
    }
    return line;
}

}  // namespace Testing::Drive
