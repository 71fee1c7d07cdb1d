/*
 * Turns the parsed objects of the referee's lines into the structs that the server keeps of a
 * match. Each reader checks presence, kind and range before it stores a value, and gives up with
 * `nullopt` at the first field that fails, so a caller never gets a half-filled struct. `IntOf`
 * does this for the plain numbers, and the other readers build on it or check their lists and
 * flags themselves. Nothing is shared between calls.
 */
#include "server/referee/RefereeLines.h"

#include <limits>

#include "engine/reflect/Encoding.h"

namespace Korvex::Server::RefereeLines {

// The value is read as 64 bits and compared with the limits before the cast, so that 2147483648
// gives none instead of turning into another number. A missing key and a value that is not an
// integer give none as well.
std::optional<int> IntOf(const Engine::Value& object, std::string_view key) {
    const Engine::Value* value = object.Find(key);
    if (!value || !value->IsInteger()) return std::nullopt;
    const std::optional<int64_t> number = value->ToInt();
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

/// A play line's object, or none where a field is missing or of the wrong kind.
std::optional<RefereedPlay> PlayOf(const Engine::Value& object) {
    RefereedPlay play;
    // Each key is paired with the member it fills, so one loop applies the same check to all of
    // them. A new number needs its pair here, or it keeps its initial value with no sign that it
    // was not read.
    for (const auto& [key, field] :
         std::initializer_list<std::pair<std::string_view, int RefereedPlay::*>>{{"play", &RefereedPlay::play},
                                                                                 {"pitches", &RefereedPlay::pitches},
                                                                                 {"atBats", &RefereedPlay::atBats},
                                                                                 {"inning", &RefereedPlay::inning},
                                                                                 {"away", &RefereedPlay::away},
                                                                                 {"home", &RefereedPlay::home},
                                                                                 {"outs", &RefereedPlay::outs},
                                                                                 {"balls", &RefereedPlay::balls},
                                                                                 {"strikes", &RefereedPlay::strikes}}) {
        const std::optional<int> number = IntOf(object, key);
        if (!number) return std::nullopt;
        play.*field = *number;
    }
    const Engine::Value* top = object.Find("top");
    const Engine::Value* bases = object.Find("bases");
    const Engine::Value* last = object.Find("last");
    // The list must have exactly as many entries as `play.bases`, which keeps the indexing below
    // within both. Of `last` only the presence is asked, since any kind of value can be encoded.
    if (!top || !top->IsBool() || !bases || !bases->IsArray() || bases->Size() != play.bases.size() || !last) {
        return std::nullopt;
    }
    play.top = top->ToBool().value_or(true);
    for (size_t base = 0; base < play.bases.size(); ++base) {
        // Runners are read as unsigned 64-bit numbers and not through `IntOf`, which would refuse
        // one above 2147483647.
        const std::optional<uint64_t> runner = bases->At(base).ToUInt();
        if (!bases->At(base).IsInteger() || !runner) return std::nullopt;
        play.bases[base] = *runner;
    }
    // The record as its codec writes it, whatever its form.
    play.last = Engine::EncodeJson(*last);
    return play;
}

/// A ruling line's object: the number of the dispute and of the verdict whose seed it took.
std::optional<std::pair<int, int>> RulingOf(const Engine::Value& object) {
    const std::optional<int> number = IntOf(object, "number");
    const std::optional<int> verdict = IntOf(object, "verdict");
    // Verdicts count from 1, so a line with verdict 0 is refused. The dispute's number has no
    // bound here but that of `int`.
    if (!number || !verdict || *verdict < 1) return std::nullopt;
    return std::pair(*number, *verdict);
}

/// A pitch line's object, or none where a field is missing or of the wrong kind.
std::optional<RefereedPitch> PitchOf(const Engine::Value& object) {
    RefereedPitch pitch;
    // The same table of keys and members as in `PlayOf`, with the pitch's own fields: one missing
    // number refuses the whole line.
    for (const auto& [key, field] : std::initializer_list<std::pair<std::string_view, int RefereedPitch::*>>{
             {"pitch", &RefereedPitch::pitch},
             {"atBats", &RefereedPitch::atBats},
             {"inning", &RefereedPitch::inning},
             {"away", &RefereedPitch::away},
             {"home", &RefereedPitch::home},
             {"outs", &RefereedPitch::outs},
             {"balls", &RefereedPitch::balls},
             {"strikes", &RefereedPitch::strikes},
             {"batting", &RefereedPitch::batting},
             {"atBatPitches", &RefereedPitch::atBatPitches}}) {
        const std::optional<int> number = IntOf(object, key);
        if (!number) return std::nullopt;
        pitch.*field = *number;
    }
    // Flags have to be real booleans: a 0 or 1 in their place refuses the line. As the kind is
    // checked first, the fallback of `value_or` does not stand in for a bad value.
    for (const auto& [key, field] : std::initializer_list<std::pair<std::string_view, bool RefereedPitch::*>>{
             {"top", &RefereedPitch::top}, {"ended", &RefereedPitch::ended}}) {
        const Engine::Value* flag = object.Find(key);
        if (!flag || !flag->IsBool()) return std::nullopt;
        pitch.*field = flag->ToBool().value_or(false);
    }
    const Engine::Value* bases = object.Find("bases");
    // The size is compared before any entry is read, so a list of two for three bases is refused,
    // not padded.
    if (!bases || !bases->IsArray() || bases->Size() != pitch.bases.size()) return std::nullopt;
    for (size_t base = 0; base < pitch.bases.size(); ++base) {
        const std::optional<uint64_t> runner = bases->At(base).ToUInt();
        if (!bases->At(base).IsInteger() || !runner) return std::nullopt;
        pitch.bases[base] = *runner;
    }
    return pitch;
}

// `agrees` may be empty, and its order is kept, which matters because `Retelling::Dispute`
// compares the lists as they stand: 1, 2 is not the same as 2, 1.
std::optional<RefereedDispute> DisputeOf(const Engine::Value& object) {
    const std::optional<int> number = IntOf(object, "number");
    const Engine::Value* agrees = object.Find("agrees");
    if (!number || !agrees || !agrees->IsArray() || agrees->Size() > 2) return std::nullopt;
    RefereedDispute dispute{.number = *number};
    for (const Engine::Value& peer : agrees->Items()) {
        const std::optional<int64_t> id = peer.ToInt();
        // The check comes before the narrowing to 8 bits, where 257 would otherwise pass as member
        // 1.
        if (!peer.IsInteger() || !id || (*id != 1 && *id != 2)) return std::nullopt;
        dispute.agrees.push_back(static_cast<uint8_t>(*id));
    }
    // The one field that may be absent, which leaves `earlier` at its initial value. When it is
    // there, it must still be a boolean.
    if (const Engine::Value* earlier = object.Find("earlier")) {
        if (!earlier->IsBool()) return std::nullopt;
        dispute.earlier = earlier->ToBool().value_or(false);
    }
    return dispute;
}

/// The members of a `wait` line, or of a lost referee's `barrier` line: none where it does not read.
std::optional<std::vector<uint8_t>> WaitingOf(const Engine::Value& object) {
    // A value that is not a map is turned away before `Find`, and then counts as one without the
    // key.
    const Engine::Value* waiting = object.IsMap() ? object.Find("waiting") : nullptr;
    if (!waiting || !waiting->IsArray() || waiting->Size() > 2) return std::nullopt;
    std::vector<uint8_t> peers;
    for (const Engine::Value& peer : waiting->Items()) {
        const std::optional<int64_t> id = peer.ToInt();
        // Only 1 and 2 are members, so any other number refuses the line as a whole instead of
        // being skipped.
        if (!peer.IsInteger() || !id || (*id != 1 && *id != 2)) return std::nullopt;
        peers.push_back(static_cast<uint8_t>(*id));
    }
    // An empty list comes back as an empty vector, which says that the line was read and names
    // nobody. Callers must tell that from `nullopt`.
    return peers;
}

}  // namespace Korvex::Server::RefereeLines
