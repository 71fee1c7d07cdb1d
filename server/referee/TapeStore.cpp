#include "server/referee/TapeStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "engine/base/Bytes.h"
#include "engine/base/Text.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What each file begins with; another beginning is no tape of this server's.
constexpr std::string_view kMagic = "KVXTAPE1";
constexpr std::string_view kSuffix = ".tape";
/// The room's start is kept twice: as the tape's first record, and in a file of its own beside it, written whole once
/// (under a name of its own, then renamed), so that a tape whose start was torn or damaged still has it.
constexpr std::string_view kStartMagic = "KVXSTRT1";
constexpr std::string_view kStartSuffix = ".start";
constexpr std::string_view kPartSuffix = ".part";
/// No record is longer: a packet is one frame of the relay, a start a matching digest.
constexpr uint32_t kMostRecordBytes = uint32_t{16} << 20;

/// A loss of the match by a member's conduct names him (`LostBy`); one by nobody's is a `Lost`, as tapes before it
/// hold every loss.
enum class Kind : uint8_t { Start = 1, First = 2, Packet = 3, Ended = 4, Lost = 5, Away = 6, LostBy = 7 };

void Put(std::vector<uint8_t>& bytes, uint64_t value, int size) {
    for (int at = 0; at < size; ++at) bytes.push_back(static_cast<uint8_t>(value >> (8 * at)));
}

void Put(std::vector<uint8_t>& bytes, std::span<const uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// Reads a record's fields in order; a read past its end fails the whole record.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    template <class T>
    T Get(int size) {
        uint64_t value = 0;
        if (m_At + static_cast<size_t>(size) > m_Bytes.size()) {
            m_Failed = true;
            return T{};
        }
        for (int at = 0; at < size; ++at) value |= uint64_t{m_Bytes[m_At++]} << (8 * at);
        return static_cast<T>(value);
    }
    std::vector<uint8_t> Take(size_t size) {
        if (m_At + size > m_Bytes.size()) {
            m_Failed = true;
            return {};
        }
        std::vector<uint8_t> taken(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_At),
                                   m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_At + size));
        m_At += size;
        return taken;
    }
    std::vector<uint8_t> Rest() { return Take(m_Bytes.size() - m_At); }
    bool Failed() const { return m_Failed; }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
    bool m_Failed = false;
};

uint32_t Checksum(std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// A record as it is written: its length and checksum, then its bytes.
std::vector<uint8_t> Framed(std::span<const uint8_t> payload) {
    std::vector<uint8_t> record;
    record.reserve(payload.size() + 8);
    Put(record, payload.size(), 4);
    Put(record, Checksum(payload), 4);
    Put(record, payload);
    return record;
}

std::vector<uint8_t> StartRecord(const Referees::Start& start) {
    std::vector<uint8_t> payload{static_cast<uint8_t>(Kind::Start)};
    Put(payload, start.roomId, 8);
    Put(payload, static_cast<uint32_t>(start.seed), 4);
    Put(payload, static_cast<uint32_t>(start.innings), 4);
    Put(payload, start.sessionKey.size(), 4);
    Put(payload, start.sessionKey);
    Put(payload, Engine::AsBytes(start.digestJson));
    return Framed(payload);
}

/// The start of a framed start record's payload, where it reads.
std::optional<Referees::Start> StartOf(std::span<const uint8_t> payload) {
    Reader record(payload);
    if (static_cast<Kind>(record.Get<uint8_t>(1)) != Kind::Start) return std::nullopt;
    Referees::Start start;
    start.roomId = record.Get<uint64_t>(8);
    start.seed = static_cast<int32_t>(record.Get<uint32_t>(4));
    start.innings = static_cast<int32_t>(record.Get<uint32_t>(4));
    start.sessionKey = record.Take(record.Get<uint32_t>(4));
    const std::vector<uint8_t> digest = record.Rest();
    start.digestJson.assign(digest.begin(), digest.end());
    if (record.Failed()) return std::nullopt;
    return start;
}

/// The payload of the whole record framed at `at`, where it is whole and checks.
std::optional<std::span<const uint8_t>> RecordAt(std::span<const uint8_t> bytes, size_t at) {
    if (at + 8 > bytes.size()) return std::nullopt;
    Reader head(bytes.subspan(at, 8));
    const auto length = head.Get<uint32_t>(4);
    const auto checksum = head.Get<uint32_t>(4);
    if (length == 0 || length > kMostRecordBytes || at + 8 + length > bytes.size()) return std::nullopt;
    const std::span<const uint8_t> payload = bytes.subspan(at + 8, length);
    if (Checksum(payload) != checksum) return std::nullopt;
    return payload;
}

bool WriteWhole(int fd, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t now = write(fd, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) return false;
        written += static_cast<size_t>(now);
    }
    return true;
}

/// Writes the file whole under a name of its own and then renames it, so that it is there whole or not at all; the
/// descriptor of the file, open for appending, or -1 where it cannot be written.
int WriteRenamed(const fs::path& path, std::span<const uint8_t> bytes) {
    fs::path part = path;
    part += kPartSuffix;
    const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    std::error_code error;
    if (!WriteWhole(fd, bytes) || rename(part.c_str(), path.c_str()) != 0) {
        close(fd);
        fs::remove(part, error);
        return -1;
    }
    return fd;
}

/// The file beside a room's tape that keeps its start.
fs::path StartFileOf(const fs::path& tape) {
    fs::path start = tape;
    start.replace_extension(kStartSuffix);
    return start;
}

/// Keeps the start record beside the tape; the descriptor of its file, or -1 where it cannot be written.
int KeepStart(const fs::path& tape, std::span<const uint8_t> record) {
    std::vector<uint8_t> bytes(kStartMagic.begin(), kStartMagic.end());
    Put(bytes, record);
    return WriteRenamed(StartFileOf(tape), bytes);
}

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 << 10];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    close(fd);
    return bytes;
}

}  // namespace

struct TapeStore::File {
    fs::path path;
    int fd = -1;
    /// The file of the start kept beside the tape, until its first sync.
    int startFd = -1;
    bool firstKept = false;
    /// Written since its last sync.
    bool dirty = false;
    Clock::time_point begun = Clock::now();
    /// The room's id, as its start names it.
    uint64_t roomId = 0;

    ~File() {
        if (fd >= 0) close(fd);
        if (startFd >= 0) close(startFd);
    }
};

TapeStore::TapeStore(std::filesystem::path folder, Logger log, RoomTapes::Clock clock)
    : m_Folder(std::move(folder)), m_Log(std::move(log)), m_Clock(std::move(clock)) {
    if (fs::create_directories(m_Folder)) fs::permissions(m_Folder, fs::perms::owner_all);
    m_Thread = std::thread(&TapeStore::Run, this);
}

TapeStore::~TapeStore() {
    {
        const std::scoped_lock lock(m_Lock);
        m_Stopping = true;
        m_Changed.notify_all();
    }
    m_Thread.join();
    Sync();
}

fs::path TapeStore::FileOf(const std::vector<uint8_t>& sessionKey) const {
    return m_Folder / (Engine::Text::ToHex(sessionKey) + std::string(kSuffix));
}

std::vector<TapeStore::Stored> TapeStore::Load() {
    std::vector<Stored> loaded;
    std::vector<fs::path> paths;
    std::error_code error;
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) entries.push_back(entry.path());
    for (const fs::path& path : entries) {
        if (path.extension() == kSuffix) paths.push_back(path);
        // A file half written when the server stopped, and a start whose tape is gone, are nobody's.
        fs::path tape = path;
        tape.replace_extension(kSuffix);
        if (path.extension() == kPartSuffix || (path.extension() == kStartSuffix && !fs::exists(tape, error))) {
            fs::remove(path, error);
        }
    }
    std::ranges::sort(paths);
    for (const fs::path& path : paths) {
        const fs::path startPath = StartFileOf(path);
        const auto drop = [&](const std::string& why) {
            if (m_Log) m_Log("a stored tape was removed: " + path.filename().string() + " " + why);
            fs::remove(path, error);
            fs::remove(startPath, error);
        };
        // The start kept beside the tape, where it is whole and checks.
        std::optional<Referees::Start> apart;
        std::vector<uint8_t> apartRecord;
        if (const std::optional<std::vector<uint8_t>> kept = ReadFile(startPath);
            kept && kept->size() > kStartMagic.size() &&
            std::equal(kStartMagic.begin(), kStartMagic.end(), kept->begin(),
                       [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; })) {
            const std::optional<std::span<const uint8_t>> payload = RecordAt(*kept, kStartMagic.size());
            if (payload && kStartMagic.size() + 8 + payload->size() == kept->size()) {
                apart = StartOf(*payload);
                apartRecord.assign(kept->begin() + static_cast<std::ptrdiff_t>(kStartMagic.size()), kept->end());
            }
        }
        std::vector<uint8_t> bytes = ReadFile(path).value_or(std::vector<uint8_t>{});
        const bool ours =
            bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                                                        [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
        if (!ours && !apart) {
            drop("does not begin as a tape");
            continue;
        }
        Stored stored;
        size_t at = kMagic.size();
        // The tape's own start; where it is torn or damaged, the one kept beside it, whose bytes it has, and its
        // records after it.
        bool rebuilt = false;
        const std::optional<std::span<const uint8_t>> first = ours ? RecordAt(bytes, at) : std::nullopt;
        const std::optional<Referees::Start> own = first ? StartOf(*first) : std::nullopt;
        if (own) {
            stored.start = *own;
            at += 8 + first->size();
        } else if (apart) {
            stored.start = *apart;
            at += apartRecord.size();
            rebuilt = true;
        } else {
            drop("has no start of its room");
            continue;
        }
        if (FileOf(stored.start.sessionKey) != path) {
            drop("has no start of its room");
            continue;
        }
        const size_t recordsFrom = at;
        // Records are read while they are whole and check; the first that is not was torn, and ends the tape.
        while (const std::optional<std::span<const uint8_t>> payload = RecordAt(bytes, at)) {
            Reader record(*payload);
            const auto kind = static_cast<Kind>(record.Get<uint8_t>(1));
            if (kind == Kind::First) {
                stored.first = Clock::time_point(Clock::duration(record.Get<int64_t>(8)));
            } else if (kind == Kind::Packet) {
                TapedPacket packet;
                packet.from = record.Get<uint8_t>(1);
                packet.connection = record.Get<uint32_t>(4);
                packet.sequence = record.Get<uint32_t>(4);
                packet.type = record.Get<uint8_t>(1);
                packet.at = std::chrono::milliseconds(record.Get<int64_t>(8));
                packet.packet = record.Rest();
                if (!record.Failed()) stored.packets.push_back(std::move(packet));
            } else if (kind == Kind::Away) {
                Referees::Away away;
                away.peer = record.Get<uint8_t>(1);
                away.back = record.Get<uint8_t>(1) != 0;
                away.at = std::chrono::milliseconds(record.Get<int64_t>(8));
                away.pitches = static_cast<int>(record.Get<uint32_t>(4));
                for (int& shift : away.pitchShift) shift = static_cast<int>(record.Get<uint32_t>(4));
                const std::vector<uint8_t> situation = record.Rest();
                away.situationJson.assign(situation.begin(), situation.end());
                away.packetsBefore = stored.packets.size();
                if (!record.Failed()) stored.aways.push_back(std::move(away));
            } else if (kind == Kind::Ended) {
                stored.ended = true;
            } else if (kind == Kind::Lost || kind == Kind::LostBy) {
                stored.lostBy = kind == Kind::LostBy ? record.Get<uint8_t>(1) : 0;
                const std::vector<uint8_t> why = record.Rest();
                stored.lost = std::string(why.begin(), why.end());
            } else {
                break;
            }
            if (record.Failed()) break;
            at += 8 + payload->size();
        }
        int fd = -1;
        if (rebuilt) {
            // Written again whole: the start kept beside it, then the records that followed its own.
            std::vector<uint8_t> whole(kMagic.begin(), kMagic.end());
            Put(whole, apartRecord);
            if (at <= bytes.size()) {
                Put(whole, std::span(bytes).subspan(recordsFrom, at - recordsFrom));
            } else {
                at = recordsFrom;
            }
            if (m_Log) {
                m_Log("the stored tape " + path.filename().string() +
                      " had no whole start: it goes on from the start kept beside it and the " +
                      std::to_string(stored.packets.size()) + " packets after it");
            }
            fd = WriteRenamed(path, whole);
            if (fd < 0) {
                drop(std::string("cannot be written again: ") + std::strerror(errno));
                continue;
            }
        } else {
            if (at < bytes.size()) {
                if (m_Log) {
                    m_Log("the stored tape " + path.filename().string() +
                          " ended in a torn record: " + std::to_string(bytes.size() - at) + " bytes cut off");
                }
                if (truncate(path.c_str(), static_cast<off_t>(at)) != 0) {
                    drop(std::string("cannot be cut to its whole records: ") + std::strerror(errno));
                    continue;
                }
            }
            fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            if (fd < 0) {
                drop(std::string("cannot be written: ") + std::strerror(errno));
                continue;
            }
            // The start beside it, where that is gone or damaged, is kept again from the tape's own.
            const std::span<const uint8_t> ownRecord = std::span(bytes).subspan(kMagic.size(), 8 + first->size());
            if (!apart || !std::ranges::equal(apartRecord, ownRecord)) {
                const int kept = KeepStart(path, ownRecord);
                if (kept >= 0) {
                    fdatasync(kept);
                    close(kept);
                }
            }
        }
        auto file = std::make_shared<File>();
        file->path = path;
        file->fd = fd;
        file->firstKept = stored.first.has_value();
        file->roomId = stored.start.roomId;
        file->begun = Clock::now() - kYoungest;
        file->dirty = rebuilt;
        {
            const std::scoped_lock lock(m_Lock);
            m_Files[stored.start.sessionKey] = std::move(file);
        }
        loaded.push_back(std::move(stored));
    }
    return loaded;
}

void TapeStore::SweepWith(Running running, std::chrono::milliseconds every) {
    const std::scoped_lock lock(m_Lock);
    m_Running = std::move(running);
    m_SweepEvery = every;
    m_Changed.notify_all();
}

void TapeStore::Begun(const Referees::Start& start) {
    auto file = std::make_shared<File>();
    file->path = FileOf(start.sessionKey);
    file->roomId = start.roomId;
    file->dirty = true;
    const std::vector<uint8_t> record = StartRecord(start);
    std::vector<uint8_t> bytes(kMagic.begin(), kMagic.end());
    Put(bytes, record);
    const std::scoped_lock lock(m_Lock);
    // A session key is used again only once its room has ended: the tape of that room goes.
    m_Files.erase(start.sessionKey);
    // The start beside the tape first: a tape is never without one whole start.
    file->startFd = KeepStart(file->path, record);
    file->fd =
        file->startFd < 0 ? -1 : open(file->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (file->fd < 0 || !WriteWhole(file->fd, bytes)) {
        if (m_Log) {
            m_Log("the tape of room " + std::to_string(start.roomId) + " cannot be kept: " + std::strerror(errno) +
                  "; its referee will not play on after a restart");
        }
        std::error_code error;
        fs::remove(file->path, error);
        fs::remove(StartFileOf(file->path), error);
        return;
    }
    m_Files[start.sessionKey] = std::move(file);
}

void TapeStore::Carried(const std::vector<uint8_t>& sessionKey, const TapedPacket& packet) {
    std::vector<uint8_t> payload{static_cast<uint8_t>(Kind::Packet)};
    payload.reserve(packet.packet.size() + 19);
    Put(payload, packet.from, 1);
    Put(payload, packet.connection, 4);
    Put(payload, packet.sequence, 4);
    Put(payload, packet.type, 1);
    Put(payload, static_cast<uint64_t>(packet.at.count()), 8);
    Put(payload, packet.packet);
    std::vector<uint8_t> record = Framed(payload);
    {
        const std::scoped_lock lock(m_Lock);
        const auto found = m_Files.find(sessionKey);
        if (found == m_Files.end()) return;
        if (!found->second->firstKept) {
            // The moment from which the tape counts, on the relay's clock: a server that starts again goes on counting
            // from it.
            const Clock::time_point first = Now() - packet.at;
            std::vector<uint8_t> firstPayload{static_cast<uint8_t>(Kind::First)};
            Put(firstPayload, static_cast<uint64_t>(first.time_since_epoch().count()), 8);
            std::vector<uint8_t> both = Framed(firstPayload);
            Put(both, record);
            record = std::move(both);
            found->second->firstKept = true;
        }
    }
    Append(sessionKey, record);
}

void TapeStore::Ended(const std::vector<uint8_t>& sessionKey) {
    const std::vector<uint8_t> payload{static_cast<uint8_t>(Kind::Ended)};
    Append(sessionKey, Framed(payload));
}

void TapeStore::Away(const std::vector<uint8_t>& sessionKey, const Referees::Away& away) {
    std::vector<uint8_t> payload{static_cast<uint8_t>(Kind::Away)};
    Put(payload, away.peer, 1);
    Put(payload, away.back ? 1 : 0, 1);
    Put(payload, static_cast<uint64_t>(away.at.count()), 8);
    Put(payload, static_cast<uint32_t>(away.pitches), 4);
    for (const int shift : away.pitchShift) Put(payload, static_cast<uint32_t>(shift), 4);
    Put(payload, Engine::AsBytes(away.situationJson));
    Append(sessionKey, Framed(payload));
}

void TapeStore::Lost(const std::vector<uint8_t>& sessionKey, const std::string& why, uint8_t by) {
    std::vector<uint8_t> payload{static_cast<uint8_t>(by != 0 ? Kind::LostBy : Kind::Lost)};
    if (by != 0) Put(payload, by, 1);
    Put(payload, Engine::AsBytes(why));
    Append(sessionKey, Framed(payload));
}

void TapeStore::Append(const std::vector<uint8_t>& sessionKey, const std::vector<uint8_t>& record) {
    const std::scoped_lock lock(m_Lock);
    const auto found = m_Files.find(sessionKey);
    if (found == m_Files.end()) return;
    File& file = *found->second;
    if (WriteWhole(file.fd, record)) {
        file.dirty = true;
        return;
    }
    // A tape with a record missing would have the referee play another match after a restart: it goes whole, and
    // the room is judged as one that no referee began.
    if (m_Log) {
        m_Log("the tape of room " + std::to_string(file.roomId) +
              " could not be written and is no longer kept: " + std::strerror(errno));
    }
    std::error_code error;
    fs::remove(file.path, error);
    fs::remove(StartFileOf(file.path), error);
    m_Files.erase(found);
}

void TapeStore::Forget(const std::vector<uint8_t>& sessionKey) {
    const std::scoped_lock lock(m_Lock);
    m_Files.erase(sessionKey);
    std::error_code error;
    fs::remove(FileOf(sessionKey), error);
    fs::remove(StartFileOf(FileOf(sessionKey)), error);
}

void TapeStore::Sweep() {
    Running running;
    std::vector<std::pair<std::vector<uint8_t>, uint64_t>> asked;
    {
        const std::scoped_lock lock(m_Lock);
        running = m_Running;
        const Clock::time_point youngest = Clock::now() - kYoungest;
        for (const auto& [key, file] : m_Files) {
            if (file->begun <= youngest) asked.emplace_back(key, file->roomId);
        }
    }
    if (!running) return;
    for (const auto& [key, roomId] : asked) {
        if (running(key, roomId)) continue;
        const std::scoped_lock lock(m_Lock);
        const auto found = m_Files.find(key);
        // Begun again meanwhile, for a new room: that tape stays.
        if (found == m_Files.end() || found->second->roomId != roomId) continue;
        m_Files.erase(found);
        std::error_code error;
        fs::remove(FileOf(key), error);
        fs::remove(StartFileOf(FileOf(key)), error);
    }
}

void TapeStore::Sync() {
    std::vector<std::shared_ptr<File>> dirty;
    {
        const std::scoped_lock lock(m_Lock);
        for (const auto& [key, file] : m_Files) {
            if (!file->dirty) continue;
            file->dirty = false;
            dirty.push_back(file);
        }
    }
    // Outside the lock, so that the relay's thread writes on meanwhile; a file forgotten meanwhile stays open until
    // its sync is done.
    for (const std::shared_ptr<File>& file : dirty) {
        fdatasync(file->fd);
        // The start beside it is written once: synced, it is done with.
        int start = -1;
        {
            const std::scoped_lock lock(m_Lock);
            std::swap(start, file->startFd);
        }
        if (start >= 0) {
            fdatasync(start);
            close(start);
        }
    }
    if (!dirty.empty()) {
        // The files' names too, for those made since.
        const int folder = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
    }
}

std::vector<std::vector<uint8_t>> TapeStore::Rooms() const {
    const std::scoped_lock lock(m_Lock);
    std::vector<std::vector<uint8_t>> keys;
    for (const auto& [key, file] : m_Files) keys.push_back(key);
    return keys;
}

void TapeStore::Run() {
    Clock::time_point swept = Clock::now();
    std::unique_lock lock(m_Lock);
    while (!m_Stopping) {
        m_Changed.wait_for(lock, kSyncEvery);
        if (m_Stopping) break;
        const bool sweep = m_Running && Clock::now() - swept >= m_SweepEvery;
        lock.unlock();
        Sync();
        if (sweep) {
            Sweep();
            swept = Clock::now();
        }
        lock.lock();
    }
}

}  // namespace Korvex::Server
