#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/referee/Referees.h"
#include "server/referee/RoomTape.h"

namespace Korvex::Server {

/// The rooms' tapes kept in the state folder as the relay carries them, so that a server that starts again can have
/// each running room's referee play on from what went before: one file a room, named by its session key, that only
/// grows. Each record is written whole by one write as it comes, so that a kill of the server at any moment loses at
/// most the record in flight, and carries its length and checksum, so that a record torn by a crash of the machine is
/// known and cut off, with nothing after it, as the tape is read again. The files are synced to the disk by a thread
/// of the store's own, a while after they were written; the relay's thread never waits for the disk.
///
/// What a room's file holds: the referee's start, then in the order in which they happened the relay's time at
/// which its first packet came, its packets, the members' leaves and returns as the referee was told them, the end of
/// the room and the loss of its referee's match. The start is kept twice: also in a file of its own beside the tape,
/// written whole once, so that a tape whose start was torn, cut short or damaged plays on from the start kept beside
/// it and the records that it holds after its own; only a room whose tape is gone, or whose two starts both are, has
/// no tape.
class TapeStore {
public:
    /// How long a written record may wait before it is synced to the disk. One sync takes some 3 ms here, against
    /// well under a microsecond for the write, and one sync covers all of a file's records written before it.
    static constexpr std::chrono::milliseconds kSyncEvery{200};
    /// How often the store asks whether the rooms of its tapes still run, and forgets those that do not.
    static constexpr std::chrono::seconds kSweepEvery{60};
    /// A tape begun this recently is not forgotten for its room not being found: the call that forms the room may
    /// not have committed it yet.
    static constexpr std::chrono::seconds kYoungest{30};

    using Logger = std::function<void(const std::string&)>;
    /// Whether the room of a tape still runs, so that its tape is needed: the room's session key and id.
    using Running = std::function<bool(const std::vector<uint8_t>& sessionKey, uint64_t roomId)>;

    /// What a room's file held as it was read again.
    struct Stored {
        Referees::Start start;
        /// The moment of the relay's time (on its clock, RoomTapes::Clock) from which the tape's milliseconds count;
        /// none while no packet has come.
        std::optional<std::chrono::steady_clock::time_point> first;
        std::vector<TapedPacket> packets;
        /// The members' leaves of the relay while the other stayed, and their returns, in order.
        std::vector<Referees::Away> aways;
        /// A member left the relay: what it carried after that is not the match.
        bool ended = false;
        /// The referee lost the match, and why; none while it had not.
        std::optional<std::string> lost;
        /// The member by whose conduct it was lost (1 host, 2 guest), 0 for nobody's.
        uint8_t lostBy = 0;
    };

    /// Keeps the tapes in `folder`, made if missing, readable by the owner only. `clock` is the relay's time
    /// (RoomTapes::Clock), the steady clock when empty.
    TapeStore(std::filesystem::path folder, Logger log, RoomTapes::Clock clock = {});
    /// Syncs what was written.
    ~TapeStore();
    TapeStore(const TapeStore&) = delete;
    TapeStore& operator=(const TapeStore&) = delete;

    /// Reads every tape of the folder, cutting a torn end off each file; a file whose start does not read, with no
    /// start kept beside it that does, is removed. The tapes are then taken up again: what comes next is written after
    /// them.
    std::vector<Stored> Load();
    /// Starts asking `running` every `every` whether the rooms of the tapes still run; those that do not are
    /// forgotten.
    void SweepWith(Running running, std::chrono::milliseconds every = kSweepEvery);

    /// A room's referee begins: its tape starts anew, with the start.
    void Begun(const Referees::Start& start);
    /// The relay carried the packet, as its room's tape took it. A room with no tape begun keeps none.
    void Carried(const std::vector<uint8_t>& sessionKey, const TapedPacket& packet);
    void Ended(const std::vector<uint8_t>& sessionKey);
    /// A member left the relay while the other stayed, or came back, as the room's referee was told.
    void Away(const std::vector<uint8_t>& sessionKey, const Referees::Away& away);
    /// The referee lost the match, by the conduct of member `by` (1 host, 2 guest) or of nobody (0).
    void Lost(const std::vector<uint8_t>& sessionKey, const std::string& why, uint8_t by = 0);
    /// Removes the room's tape.
    void Forget(const std::vector<uint8_t>& sessionKey);
    /// Asks now of every tape whether its room runs, and forgets those whose room does not.
    void Sweep();
    /// Syncs every file written since its last sync, now.
    void Sync();

    /// The session keys of the tapes kept, in their order.
    std::vector<std::vector<uint8_t>> Rooms() const;
    std::filesystem::path FileOf(const std::vector<uint8_t>& sessionKey) const;

private:
    struct File;

    void Append(const std::vector<uint8_t>& sessionKey, const std::vector<uint8_t>& record);
    void Run();
    std::chrono::steady_clock::time_point Now() const { return m_Clock ? m_Clock() : std::chrono::steady_clock::now(); }

    const std::filesystem::path m_Folder;
    const Logger m_Log;
    const RoomTapes::Clock m_Clock;
    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::map<std::vector<uint8_t>, std::shared_ptr<File>> m_Files;
    Running m_Running;
    std::chrono::milliseconds m_SweepEvery = kSweepEvery;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Korvex::Server
