#pragma once

// korvex-referee: plays a real-time room's match as the server's referee, from what the relay carries of it, and tells
// the server what the match is play by play. See src/pvp/referee/RefereeFeed.h for what it reads; it writes, a line
// each, flushed at once:
//
//     play {json}      after each play lands in its book: the play's number, the half and inning, both scores, the
//                      outs, the count, the runners, the last batting record, the pitches and the at-bats so far
//     pitch {json}     after each pitch, as its client reports it (after the play line of a pitch that ends an
//                      at-bat): the pitch's number, the at-bats so far, where the pitch left the match, and the at-bat
//                      in which it came, with its pitches so far and whether the pitch ended it
//     dispute {json}   as both members' statuses of a play have come and differ, before it waits for the verdict:
//                      {"number":N,"agrees":[the peer ids whose status is the referee's own]}, with "earlier":true
//                      where the members' last statuses were alike and its own, one having first sent another
//     ruled {json}     once the dispute has taken the seed of the room's verdict K (counted from 1 in the server's
//                      order), which is then the verdict of its play: {"number":N,"verdict":K}; a dispute that nobody
//                      asked a verdict of takes none
//     caught MS        as it waits for more of the relay's packets, once the relay's time that it knows has passed MS
//                      since it last said so: it has played everything that the relay carried up to MS, with no
//                      dispute awaiting its verdict
//     set {json}       the game set: {"away":A,"home":H,"plays":P}
//     wait {json}      as the members whose packets its match has waited for at a barrier, while it had the other
//                      member's, change: {"waiting":[peer ids]}, empty once the match goes on
//     lost WHY         it cannot know the match any further; nothing comes after it. Where its match was waiting for
//                      a member at a barrier, WHY is: barrier {"waiting":[peer ids]}, and where it waited for one
//                      member's view of a play that never came: barrier {"waiting":[his peer id]} and why

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "server/MasterData.h"
#include "server/referee/program/Input.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/referee/RefereeFeed.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex::RefereeProgram {

namespace fs = std::filesystem;

inline constexpr const char* kProgram = "korvex-referee";

/// Thrown once the referee has said that it is lost.
struct Lost {};

class Referee {
public:
    explicit Referee(fs::path content) : m_Content(std::move(content)) {}

    /// Loads what every room's match loads alike: the engine short of its worker threads and its data folder, the
    /// system object, the master tables and the bundles' manifest. It starts no thread and leaves no file open, so
    /// that a process may fork once it is done; content that lacks what it needs is said as each room's loss.
    void Prepare();
    /// Referees the room whose lines come on the standard input, after `Prepare` where it has not run yet.
    int Run();
    /// Where the room's process tells the serving one which bundles its match opened, once its first play has landed:
    /// their files, a line each, and then the end. None by default.
    void SetBundlesReport(int fd) { m_BundlesReport = fd; }
    /// A room's process of the serving one's: the serving process removes the folders of the referees that have ended,
    /// so that this one starts without waiting for that.
    void LeaveSweepingToServing() { m_Sweeps = false; }
    /// The bundles' manifest, once prepared.
    const std::shared_ptr<Engine::BundleManifest>& Manifest() const { return m_Manifest; }

private:
    void Say(const std::string& line) { std::cout << line << '\n' << std::flush; }
    [[noreturn]] void GiveUp(const std::string& why) {
        if (!m_Waiting.empty()) {
            std::cerr << kProgram << ": " << why << '\n';
            Say("lost barrier " + WaitingJson(m_Waiting));
        } else {
            Say("lost " + why);
        }
        throw Lost{};
    }
    /// Lost by the conduct of `member` (1 the host, 2 the guest), whose view of the play never came: said as a loss at
    /// a barrier at which the match waited for him alone, with why.
    [[noreturn]] void GiveUpOnView(uint8_t member) {
        const std::string why =
            std::string(member == 1 ? "the host" : "the guest") + " never told his view of the play";
        std::cerr << kProgram << ": " << why << '\n';
        Say("lost barrier " + WaitingJson({member}) + " " + why);
        throw Lost{};
    }
    static std::string WaitingJson(const std::vector<uint8_t>& peers) {
        std::string list;
        for (const uint8_t peer : peers) list += (list.empty() ? "" : ",") + std::to_string(peer);
        return "{\"waiting\":[" + list + "]}";
    }
    /// Tells the server whom the match waits for at its barrier, where that has changed.
    void TellWaiting(const RefereeTape& tape);
    /// Reads the next line into the tape, waiting for it or only when it is there; false when none was read.
    bool TakeLine(RefereeTape& tape, bool wait);
    void StartEngine();
    void LoadShared();
    void Boot(const RefereeFeed::Start& start);
    void LinkBundles();
    /// What the frame that has just run did: the plays that landed, the game set, a stall.
    bool Watch(RefereeTape* tape);
    /// After the last word: what the server still sends, until the room's end.
    void DrainToEnd();
    void ReturnFreedPages();
    void ReportBundles();
    /// Where a member who left has come back: the match set up again as his client sets it up, and, once it is up, what
    /// the relay carried since his return handed to it.
    void TakeUp(RefereeTape& tape);

    RefereeFeed::Start m_Start;
    fs::path m_Content;
    bool m_Prepared = false;
    /// Why what every room loads could not be loaded.
    std::optional<std::string> m_Unprepared;
    /// What the sign-in's download gives every client, but the user, and the bundles' manifest.
    std::optional<Server::MasterData> m_Master;
    UserResponse m_Download;
    std::shared_ptr<Engine::BundleManifest> m_Manifest;
    int m_BundlesReport = -1;
    bool m_Sweeps = true;
    Input m_Input;
    bool m_Ended = false;
    int m_Plays = 0;
    int m_Pitches = 0;
    /// The lines of the pitches that its client reported in the frame that runs, said after the frame's play.
    std::vector<std::string> m_PitchLines;
    /// The relay's time of the last `caught` line.
    int64_t m_Caught = -1;
    size_t m_Delivered = 0;
    double m_ProgressAt = 0;
    int64_t m_PagesReturnedAt = -1;
    /// The members whom the match waits for at its barrier, as last told.
    std::vector<uint8_t> m_Waiting;
    /// While the match is set up again for a member who came back: the hub of the match before, which goes first,
    /// and the tape, which waits meanwhile.
    std::optional<Ref<InGameNet>> m_HubBefore;
    std::unique_ptr<RefereeTape> m_TakenTape;
    /// What the pitches of the plays are counted on from, past what the pitchers of the match set up again threw: the
    /// pitches of the time away, which its book took from the server.
    int m_PitchShift = 0;
};

}  // namespace Korvex::RefereeProgram
