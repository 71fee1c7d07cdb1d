#include "server/referee/program/Referee.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/base/Format.h"
#include "engine/scene/PendingWork.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Directories.h"
#include "engine/storage/Preferences.h"
#include "server/referee/program/DataFolder.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/referee/RefereeMatch.h"

namespace Korvex::RefereeProgram {

/// Game time in which a match that runs ahead of the relay must move on: take a packet or land a play.
constexpr double kStallSeconds = 60;
/// The longest frame that the game runs, in seconds: a frame that may run must end within the relay's time.
constexpr double kLongestFrame = 1.0 / 30.0;

bool Referee::TakeLine(RefereeTape& tape, bool wait) {
    if (m_Ended) return false;
    const std::optional<std::string> line = m_Input.Next(wait);
    if (!line) {
        if (wait) GiveUp("the server's lines ended before the room did");
        return false;
    }
    std::string error;
    if (!RefereeFeed::Take(*line, tape, error)) GiveUp(error);
    if (tape.Ended()) m_Ended = true;
    return true;
}

void Referee::DrainToEnd() {
    while (!m_Ended) {
        const std::optional<std::string> line = m_Input.Next(true);
        if (!line || *line == "end") m_Ended = true;
    }
}

void Referee::TellWaiting(const RefereeTape& tape) {
    std::vector<uint8_t> waiting = tape.WaitingFor();
    if (waiting == m_Waiting) return;
    m_Waiting = std::move(waiting);
    Say("wait " + WaitingJson(m_Waiting));
}

bool Referee::Watch(RefereeTape* played) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book) {
        const int plays = static_cast<int>(book->Records(HomeAway::AWAY).size() + book->Records(HomeAway::HOME).size());
        if (plays != m_Plays && played && played->Rejoining()) {
            // The match taken up again loads the records of the match so far: none of them is a play of its own.
            m_Plays = plays;
        } else if (plays != m_Plays) {
            m_Plays = plays;
            m_ProgressAt = Engine::Time::Unscaled();
            Say("play " + RefereeMatch::PlayReport(plays, m_PitchShift));
            ReportBundles();
        }
        for (const std::string& pitch : m_PitchLines) Say("pitch " + pitch);
        m_PitchLines.clear();
        if (book->IsGameSet()) {
            Say(Engine::Format("set {{\"away\":{0},\"home\":{1},\"plays\":{2}}}", book->AwayScore(), book->HomeScore(),
                               plays));
            return true;
        }
    }
    if (!played) GiveUp("the match left the relay's tape");
    RefereeTape& tape = *played;
    if (!tape.Lost().empty()) GiveUp(tape.Lost());
    TellWaiting(tape);
    // A member whose view of the play never came stopped playing, as the other's client takes him to once its own wait
    // for the view ends: the match cannot go on from the play without it.
    if (const std::optional<uint8_t> silent = tape.ViewNeverCame()) GiveUpOnView(*silent);
    // Nothing more comes of the member who kept the match waiting: its barrier is never passed.
    if ((tape.Ended() || tape.GaveUpOnOther()) && !m_Waiting.empty()) {
        GiveUp("the room ended at a barrier that a member never reached");
    }
    if (tape.Delivered() != m_Delivered) {
        m_Delivered = tape.Delivered();
        m_ProgressAt = Engine::Time::Unscaled();
    }
    return false;
}

void Referee::TakeUp(RefereeTape& tape) {
    if (m_TakenTape) {
        // The hub of the match before has gone with its scene, and the new one listens to the relay.
        if (!*m_HubBefore && InGameNet::IsValid()) {
            m_HubBefore.reset();
            RefereeMatch::Resume(std::move(m_TakenTape));
        }
        return;
    }
    if (std::optional<RefereeTape::Return> back = tape.TakeReturn()) {
        // The members number the pitches of the time away as the one who stayed reported them.
        m_Pitches = back->pitches;
        m_HubBefore = InGameNet::I();
        m_ProgressAt = Engine::Time::Unscaled();
        m_TakenTape = RefereeMatch::TakeUp(*m_Start.digest, m_Start.seed, m_Start.innings, *back);
        if (!m_TakenTape) GiveUp("the match left the relay's tape");
    }
}

int Referee::Run() {
    const std::optional<std::string> line = m_Input.Next(true);
    if (!line) {
        std::cerr << kProgram << ": no room to referee came\n";
        return EXIT_FAILURE;
    }
    std::string error;
    const std::optional<RefereeFeed::Start> start = RefereeFeed::ReadStart(*line, error);
    if (!start) {
        Say("lost " + error);
        return EXIT_FAILURE;
    }
    // What is the room's process's own: its data folder and the loading threads.
    const DataFolder data(m_Sweeps);
    Engine::Directories::UseRoot(data.Path());
    Prepare();
    Engine::Preferences::FollowDataFolder();
    Engine::PendingWork::StartWorkers();
    try {
        Boot(*start);
        auto live = std::make_unique<RefereeTape>();
        live->SetWaitForInput([this, tape = live.get()] { return TakeLine(*tape, true); });
        live->SetDisputeWatcher([this](const RefereeTape::Dispute& dispute) {
            std::string agrees;
            for (const uint8_t peer : dispute.agrees) agrees += (agrees.empty() ? "" : ",") + std::to_string(peer);
            Say(Engine::Format("dispute {{\"number\":{0},\"agrees\":[{1}]{2}}}", dispute.number, agrees,
                               dispute.earlier ? ",\"earlier\":true" : ""));
        });
        live->SetRulingWatcher([this](const RefereeTape::Dispute& dispute) {
            Say(Engine::Format("ruled {{\"number\":{0},\"verdict\":{1}}}", dispute.number, dispute.verdict));
        });
        // Its client reports each pitch as a member's does, once the pitch has landed in the book; the report goes
        // nowhere, but where the match stands then is the referee's word on that pitch.
        InGameDigestManager::WatchSaves([this](const BattleSaveDigestRequest& report) {
            m_PitchLines.push_back(RefereeMatch::PitchReport(++m_Pitches, report));
        });
        m_Start = *start;
        RefereeMatch::Begin(std::move(live), *start->digest, start->seed, start->innings);
        bool rejoining = false;
        for (;;) {
            const Ref<RealtimeManager> realtime = RealtimeManager::I();
            RefereeTape* tape = m_TakenTape ? m_TakenTape.get() : realtime ? realtime->Tape() : nullptr;
            if (!tape) GiveUp("the match left the relay's tape");
            // What has come is taken at once, so that the server never waits for the pipe to be read.
            while (TakeLine(*tape, false)) {
            }
            while (!tape->MayRun(Engine::Time::Real() + kLongestFrame)) {
                // Everything that the relay carried up to the tape's clock has been played: the server may judge by
                // what it has not seen by then.
                if (tape->Clock() > m_Caught) {
                    m_Caught = tape->Clock();
                    ReturnFreedPages();
                    Say("caught " + std::to_string(m_Caught));
                }
                TakeLine(*tape, true);
                m_ProgressAt = Engine::Time::Unscaled();
                // Before the first Go the match waits at its first barrier without playing a frame.
                TellWaiting(*tape);
                if (const std::optional<uint8_t> silent = tape->ViewNeverCame()) GiveUpOnView(*silent);
                // Or, after a leave, for the member who left to come back: unless the match waited for the other.
                if (tape->GaveUpOnOther() && !m_Waiting.empty()) {
                    GiveUp("the member who stayed never came to where the match waited for him");
                }
            }
            TakeUp(*tape);
            if (!tape->Ended() && !tape->IsGoAhead()) m_ProgressAt = Engine::Time::Unscaled();
            Engine::World::RunFrame();
            // The frame may have ended the match's play of the tape, and dropped it.
            tape = m_TakenTape                  ? m_TakenTape.get()
                   : RealtimeManager::IsValid() ? RealtimeManager::I()->Tape()
                                                : nullptr;
            if (Watch(tape)) break;
            // Past the first barrier of the match taken up again: the pitches of its plays count on from the
            // members' count of the pitches of the match.
            if (rejoining && !tape->Rejoining()) m_PitchShift = m_Pitches - RefereeMatch::PitchesThrown();
            rejoining = tape->Rejoining();
            if (Engine::Time::Unscaled() - m_ProgressAt > kStallSeconds) {
                GiveUp(tape->Ended() ? "the match stalls at the end of the tape"
                                     : "the match never reached the barrier of the relay's next Go");
            }
        }
    } catch (const Lost&) {
    } catch (const std::exception& error) {
        // The match cannot be set up here (content that lacks what it needs): the server is told why, as of any loss.
        std::cerr << kProgram << ": " << error.what() << '\n';
        Say(std::string("lost ") + error.what());
    }
    DrainToEnd();
    RefereeMatch::Stop();
    return EXIT_SUCCESS;
}

}  // namespace Korvex::RefereeProgram
