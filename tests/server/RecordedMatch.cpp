/*
 * Rebuilds a recorded match from three files of one name: the tape of packets, the calls and the
 * room. The tape and the calls hold one JSON value a line, the room is a single JSON document. The
 * helpers throw where a file, a number or a hex digit is lacking, so Read passes the failure on
 * and returns no half-filled match.
 */
#include "tests/server/RecordedMatch.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/reflect/Encoding.h"
#include "engine/storage/Files.h"

namespace Testing {
namespace {

/// Where the recordings lie, in the source tree; the build names it.
const std::filesystem::path kFolder = KORVEX_RECORDED_MATCHES;

std::string ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Engine::Files::ReadText(file);
    if (!text) throw std::runtime_error("the recorded match's " + file.string() + " is missing");
    return *text;
}

std::vector<Engine::Value> Lines(const std::filesystem::path& file) {
    std::vector<Engine::Value> lines;
    std::istringstream text(ReadFile(file));
    // Blank lines yield no value, so an index into the result counts the written lines and not the
    // lines of the file.
    for (std::string line; std::getline(text, line);) {
        if (!line.empty()) lines.push_back(Engine::DecodeJson(line));
    }
    return lines;
}

// Two digits make a byte, the high one first: "0a1f" gives 10 and 31. An empty string gives no
// bytes.
std::vector<uint8_t> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::runtime_error("a taped packet of an odd count of hex digits");
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (size_t n = 0; n < bytes.size(); ++n)
        bytes[n] = static_cast<uint8_t>(std::stoi(hex.substr(2 * n, 2), nullptr, 16));
    return bytes;
}

// A key that is absent and one that holds no number end in the same exception; a recorded 0
// passes, as the optional is tested and not its value.
int64_t IntOf(const Engine::Value& value, std::string_view key) {
    const std::optional<int64_t> number = value[key].ToInt();
    if (!number) throw std::runtime_error("a recorded line without its '" + std::string(key) + "'");
    return *number;
}

}  // namespace

RecordedMatch RecordedMatch::Read(const std::string& name) {
    RecordedMatch match;
    const std::vector<Engine::Value> tape = Lines(kFolder / (name + ".tape"));
    // Starts at 1 because the tape's first value is not read as a packet.
    for (size_t n = 1; n < tape.size(); ++n) {
        std::string error;
        std::optional<Korvex::Network::Packet> packet =
            Korvex::Network::Packet::Deserialize(FromHex(tape[n]["packet"].Text()), error);
        if (!packet) throw std::runtime_error("a taped packet does not read: " + error);
        // Unlike the sender and the time, the connection may be left out of a line, which then
        // counts as connection 0.
        const std::optional<int64_t> connection = tape[n]["connection"].ToInt();
        match.packets.push_back({static_cast<uint8_t>(IntOf(tape[n], "from")), IntOf(tape[n], "ms"), std::move(*packet),
                                 static_cast<int>(connection.value_or(0))});
    }
    for (const Engine::Value& line : Lines(kFolder / (name + ".calls"))) {
        match.calls.push_back({.user = static_cast<uint32_t>(IntOf(line, "user")),
                               .path = line["path"].Text(),
                               .now = IntOf(line, "now"),
                               .ms = IntOf(line, "ms"),
                               .request = line["request"],
                               .error = static_cast<int>(IntOf(line, "error"))});
    }
    const Engine::Value room = Engine::DecodeJson(ReadFile(kFolder / (name + ".room")));
    match.serverSeed = static_cast<uint64_t>(IntOf(room, "serverSeed"));
    for (const Engine::Value& member : room["members"].Items())
        match.members.push_back(static_cast<uint32_t>(*member.ToInt()));
    match.host = static_cast<uint32_t>(IntOf(room, "host"));
    match.innings = static_cast<int>(IntOf(room, "innings"));
    match.battingFirst = static_cast<int>(IntOf(room, "battingFirst"));
    match.seed = static_cast<int>(IntOf(room, "seed"));
    for (const Engine::Value& verdict : room["verdicts"].Items())
        match.verdicts.push_back(static_cast<int>(*verdict.ToInt()));
    // Guest() and PeerOf() tell just two members apart, so another count is refused here. A tape
    // that holds nothing beyond its first value is refused too.
    if (match.members.size() != 2 || match.packets.empty())
        throw std::runtime_error("the recorded match " + name + " holds no room of two");
    return match;
}

}  // namespace Testing
