/*
 * Reads a match from text lines, one record per line, and writes three of those line kinds.
 * ReadStart takes the opening line and yields the seed, innings and digest; Take reads one later
 * line and passes it to the RefereeTape given by the caller. Both report failure through their
 * return value with a reason in `error`, and exceptions thrown while JSON is decoded end here as
 * such failures. No state is kept between calls, so what has been read so far lives only in the
 * tape.
 */
#include "src/pvp/referee/RefereeFeed.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/pvp/referee/RefereeTape.h"

namespace Korvex::RefereeFeed {

namespace {

/// A packet of the relay is at most a frame of its own: what is longer is no packet.
constexpr size_t kMostPacketBytes = 64 * 1024;

// Succeeds only when the number fills the whole text: from_chars stops at the first character it
// can't use, so "12x" parses 12 but leaves `end` short of the end and is refused. Blanks, a
// leading plus and values out of T's range fail too, as does a minus sign when T is unsigned.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte, high half first: "1f" gives 1 * 16 + 15 = 31. One bad digit refuses
// the whole text.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
    // The size is checked before the reserve, so an overlong line costs no allocation.
    if (text.size() % 2 != 0 || text.size() / 2 > kMostPacketBytes) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

/// The line's words after its keyword.
std::vector<std::string_view> Words(std::string_view line) {
    // The keyword itself is element 0. The views point into `line`, so they live only as long as
    // its text, and Take relies on this to find a word's offset.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        // Without a further blank, find gives npos and min turns it into the line's end; `at` then
        // passes the end and the loop stops. Blanks in a row give no empty words.
        const size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

std::optional<Start> ReadStart(std::string_view line, std::string& error) {
    constexpr std::string_view kKeyword = "start ";
    if (!line.starts_with(kKeyword)) {
        error = "the first line is not the room's start";
        return std::nullopt;
    }
    Start start;
    start.digest = std::make_shared<BattleMatchingDigestResponse>();
    bool digestRead = false;
    bool read = true;
    try {
        const Engine::Value value = Engine::DecodeJson(line.substr(kKeyword.size()));
        const Engine::Value* seed = value.Find("seed");
        const Engine::Value* innings = value.Find("innings");
        const Engine::Value* digest = value.Find("digest");
        // A missing key and a value that is no integer both end as nullopt, so one check below
        // covers them.
        const std::optional<int64_t> seedValue = seed && seed->IsInteger() ? seed->ToInt() : std::nullopt;
        const std::optional<int64_t> inningsValue = innings && innings->IsInteger() ? innings->ToInt() : std::nullopt;
        if (!seedValue || !inningsValue || !digest || !digest->IsMap()) {
            error = "the room's start wants a seed, innings and a digest";
            return std::nullopt;
        }
        start.seed = static_cast<int>(*seedValue);
        // Clamped while still 64 bits wide, so that a huge count can't wrap in the cast: 120
        // becomes 99, while -3 becomes 0 and is refused below.
        start.innings = static_cast<int>(std::clamp<int64_t>(*inningsValue, 0, 99));
        digestRead = Engine::FromValue(*digest, *start.digest);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read || !digestRead || start.innings < 1) {
        error = "the room's start does not read";
        return std::nullopt;
    }
    // The line's innings, already clamped, override what the digest says, so that both places
    // agree.
    if (start.digest->quickRoom) {
        start.digest->quickRoom->inning = static_cast<uint32_t>(start.innings);
        start.digest->quickRoom->maxInning = static_cast<uint32_t>(start.innings);
    }
    return start;
}

// Each branch checks its line completely before its single call on the tape, so a false return
// leaves the tape as it was.
bool Take(std::string_view line, RefereeTape& tape, std::string& error) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) {
        error = "an empty line";
        return false;
    }
    const std::string_view keyword = words[0];
    // The word count is part of the match: a known keyword with the wrong number of words falls
    // through to the unknown line at the end.
    if (keyword == "packet" && words.size() == 4) {
        unsigned from = 0;
        int64_t ms = 0;
        const std::optional<std::vector<uint8_t>> bytes = FromHex(words[3]);
        if (!ReadNumber(words[1], from) || (from != 1 && from != 2) || !ReadNumber(words[2], ms) || ms < 0 || !bytes) {
            error = "a packet line does not read";
            return false;
        }
        // Deserialize puts its reason in `error`, which is then extended with a prefix rather than
        // replaced.
        std::optional<Network::Packet> packet = Network::Packet::Deserialize(*bytes, error);
        if (!packet) {
            error = "a packet does not read: " + error;
            return false;
        }
        tape.Add({static_cast<uint8_t>(from), ms, std::move(*packet)});
        return true;
    }
    if (keyword == "clock" && words.size() == 2) {
        int64_t ms = 0;
        if (!ReadNumber(words[1], ms)) {
            error = "a clock line does not read";
            return false;
        }
        tape.SetClock(ms);
        return true;
    }
    if (keyword == "verdict" && (words.size() == 2 || words.size() == 3)) {
        RefereeTape::Verdict verdict;
        int64_t ms = 0;
        if (!ReadNumber(words[1], verdict.seed) || (words.size() == 3 && (!ReadNumber(words[2], ms) || ms < 0))) {
            error = "a verdict line does not read";
            return false;
        }
        // The time is optional; without it `verdict.ms` keeps its initial value, which keeps "no
        // time given" apart from a time that was read.
        if (words.size() == 3) verdict.ms = ms;
        tape.AddVerdict(verdict);
        return true;
    }
    if (keyword == "left" && words.size() == 3) {
        unsigned peer = 0;
        int64_t ms = 0;
        if (!ReadNumber(words[1], peer) || (peer != 1 && peer != 2) || !ReadNumber(words[2], ms) || ms < 0) {
            error = "a left line does not read";
            return false;
        }
        tape.Leave(static_cast<uint8_t>(peer), ms);
        return true;
    }
    // At least five words, since blanks inside the JSON split it into more.
    if (keyword == "back" && words.size() >= 5) {
        // The situation is a JSON object, whose texts may hold spaces: it is the rest of the line.
        RefereeTape::Return back;
        unsigned peer = 0;
        if (!ReadNumber(words[1], peer) || (peer != 1 && peer != 2) || !ReadNumber(words[2], back.ms) || back.ms < 0 ||
            !ReadNumber(words[3], back.pitches) || back.pitches < 0) {
            error = "a back line does not read";
            return false;
        }
        back.peer = static_cast<uint8_t>(peer);
        back.situation = std::make_shared<BattleLoadDigestResponse>();
        bool read = false;
        try {
            // words[4] is a view into `line`, so the pointer difference is the JSON's offset: in
            // `back 1 5000 3 {"a": 1}` it is 14, and the text from there on is decoded with its
            // blanks intact.
            const Engine::Value value =
                Engine::DecodeJson(line.substr(static_cast<size_t>(words[4].data() - line.data())));
            read = value.IsMap() && Engine::FromValue(value, *back.situation);
        } catch (const std::exception&) {
        }
        // Broken JSON, JSON that is no object and an object that doesn't fit the type all leave
        // `read` false and share this error.
        if (!read) {
            error = "a back line's situation does not read";
            return false;
        }
        tape.Back(std::move(back));
        return true;
    }
    if (keyword == "end" && words.size() == 1) {
        tape.End();
        return true;
    }
    error = "an unknown line: " + std::string(keyword);
    return false;
}

// The counterpart of ReadStart: the doubled braces stand for single ones, so seed 7 and 3 innings
// begin `start {"seed":7,"innings":3,"digest":`. Innings outside 1 to 99 don't come back
// unchanged.
std::string StartLine(int seed, int innings, const BattleMatchingDigestResponse& digest) {
    return Engine::Format("start {{\"seed\":{0},\"innings\":{1},\"digest\":{2}}}", seed, innings,
                          Engine::EncodeJson(Engine::ToValue(digest)));
}

// The situation must stay last, because Take treats everything from the fifth word on as JSON.
std::string BackLine(uint8_t peer, int64_t ms, int pitches, const BattleLoadDigestResponse& situation) {
    return Engine::Format("back {0} {1} {2} ", static_cast<int>(peer), ms, pitches) +
           Engine::EncodeJson(Engine::ToValue(situation));
}

// Take reads this back only for a `from` of 1 or 2, a time not below 0 and a packet of 1 to
// kMostPacketBytes bytes; an empty one leaves just three words.
std::string PacketLine(uint8_t from, int64_t ms, std::span<const uint8_t> packet) {
    return Engine::Format("packet {0} {1} ", static_cast<int>(from), ms) + Engine::Text::ToHex(packet);
}

}  // namespace Korvex::RefereeFeed
