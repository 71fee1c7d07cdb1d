#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/reflect/Encoding.h"
#include "server/referee/RefereesImpl.h"

namespace Korvex::Server {
namespace {

/// What one referee may write: its lines are short, and there are a few hundred plays to a match.
constexpr size_t kMostLineBytes = size_t{64} << 10;
constexpr size_t kMostPlays = 10'000;
constexpr size_t kMostPitches = 40'000;
constexpr size_t kMostDisputes = 100;
constexpr Engine::DecodeLimits kLineLimits{.depth = 16, .values = 4'000};

}  // namespace

void Referees::Impl::Read(Room& room, int& fd, std::string& line, bool output) {
    char bytes[16 << 10];
    while (fd >= 0) {
        const ssize_t got = read(fd, bytes, sizeof bytes);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) {
            Close(fd);
            return;
        }
        size_t from = 0;
        for (size_t at = 0; at < static_cast<size_t>(got); ++at) {
            if (bytes[at] != '\n') continue;
            line.append(bytes + from, at - from);
            from = at + 1;
            if (output) {
                Said(room, line);
            } else {
                room.errLast = Quoted(line);
            }
            line.clear();
        }
        line.append(bytes + from, static_cast<size_t>(got) - from);
        if (line.size() > kMostLineBytes) {
            if (output) {
                Lose(room, "the referee wrote a line longer than " + std::to_string(kMostLineBytes) + " bytes");
                Reap(room, true);
                return;
            }
            line.clear();  // what it says of itself is only kept short
        }
    }
}

void Referees::Impl::NotePlayed(Room& room) {
    const Clock::time_point now = RelayNow();
    if (room.playedAt) {
        const auto took = std::chrono::duration_cast<milliseconds>(now - *room.playedAt);
        if (took > room.longestBetweenPlays) {
            room.longestBetweenPlays = took;
            room.longestBefore = room.match.plays.size();
        }
    }
    room.playedAt = now;
}

/// A line that the room's referee wrote, under the lock.
void Referees::Impl::Said(Room& room, std::string_view line) {
    if (room.match.lost || room.match.set || line.empty()) return;
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word == "lost") {
        // Lost at a barrier, it says whom its match waited for there, and after that what it waited for where that was
        // a member's view of a play.
        constexpr std::string_view kBarrier = "barrier ";
        std::string_view why = rest;
        if (rest.starts_with(kBarrier)) {
            const std::string_view json = rest.substr(kBarrier.size());
            const size_t close = json.find('}');
            if (close != std::string_view::npos && close + 2 < json.size() && json[close + 1] == ' ') {
                why = json.substr(close + 2);
            }
            try {
                if (std::optional<std::vector<uint8_t>> waiting = WaitingOf(Engine::DecodeJson(
                        json.substr(0, close == std::string_view::npos ? json.size() : close + 1), kLineLimits))) {
                    room.match.waiting = std::move(*waiting);
                }
            } catch (const Engine::DecodeError&) {
            }
        }
        // It writes nothing more, and nothing more is needed of it. Lost at a barrier for one member alone, it was
        // lost by his silence there.
        Lose(room, std::string(kRefereeCannotGoOn) + Quoted(why),
             room.match.waiting.size() == 1 ? room.match.waiting.front() : 0);
        Reap(room, true);
        return;
    }
    Engine::Value object;
    try {
        object = Engine::DecodeJson(rest, kLineLimits);
    } catch (const Engine::DecodeError&) {
    }
    RefereedMatch& match = room.match;
    // A referee started again tells again what the one before it told: held to it, and taken only past it.
    const auto retold = [&](Retelling::Told told) {
        if (told == Retelling::Told::Departs) {
            Lose(room, "the referee started again departs from the one before: " + room.retelling->Why());
            Reap(room, true);
        } else if (room.restartedAt && !room.retelling->Behind(match)) {
            if (log) {
                log("the referee started again has told again all that the one before it had, " +
                    std::to_string(match.plays.size()) + " plays and " + std::to_string(match.pitches.size()) +
                    " pitches, in " +
                    std::to_string(std::chrono::duration_cast<milliseconds>(Clock::now() - *room.restartedAt).count()) +
                    " ms");
            }
            room.restartedAt.reset();
            match.retelling = false;
            // Its next play is due as from now: the one before it could tell nothing while it played the room again.
            if (room.playedAt) room.playedAt = RelayNow();
            changed.notify_all();
        }
        return told != Retelling::Told::New;
    };
    if (word == "play" && object.IsMap()) {
        if (std::optional<RefereedPlay> play = PlayOf(object); play && match.plays.size() < kMostPlays) {
            if (room.retelling && retold(room.retelling->Play(match, *play))) return;
            match.plays.push_back(std::move(*play));
            NotePlayed(room);
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "pitch" && object.IsMap()) {
        if (std::optional<RefereedPitch> pitch = PitchOf(object); pitch && match.pitches.size() < kMostPitches) {
            if (room.retelling && retold(room.retelling->Pitch(match, *pitch))) return;
            if (match.pitch && pitch->pitch <= match.pitch->pitch) {
                Lose(room, "the referee told of pitch " + std::to_string(pitch->pitch) + " after pitch " +
                               std::to_string(match.pitch->pitch));
                Reap(room, true);
                return;
            }
            if (!match.pitch && room.begunAt && log) {
                const auto took = std::chrono::duration_cast<milliseconds>(RelayNow() - *room.begunAt);
                log("a referee saw the first pitch of its match " + std::to_string(took.count()) +
                    " ms of the relay's time after the room's forming");
            }
            if (!match.pitch) NotePlayed(room);
            match.pitch = *pitch;
            match.pitches.push_back(*pitch);
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "dispute" && object.IsMap()) {
        if (std::optional<RefereedDispute> dispute = DisputeOf(object);
            dispute && match.disputes.size() < kMostDisputes) {
            if (room.retelling && retold(room.retelling->Dispute(match, *dispute))) return;
            dispute->pitches = match.pitch ? match.pitch->pitch : 0;
            match.disputes.push_back(std::move(*dispute));
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "ruled" && object.IsMap()) {
        // The dispute took the verdict's seed: the verdict is of its play. Each takes one, each verdict goes to one.
        if (const std::optional<std::pair<int, int>> ruling = RulingOf(object)) {
            const auto dispute = std::ranges::find(match.disputes, ruling->first, &RefereedDispute::number);
            // Told again by a referee started again.
            if (room.retelling && dispute != match.disputes.end() && dispute->verdict == ruling->second) return;
            const bool taken = std::ranges::any_of(
                match.disputes, [&](const RefereedDispute& other) { return other.verdict == ruling->second; });
            if (dispute != match.disputes.end() && dispute->verdict == 0 && !taken) {
                dispute->verdict = ruling->second;
                Touch(room);
                changed.notify_all();
                return;
            }
        }
    } else if (word == "caught") {
        // Only ever on: a referee that says less than it said before has said nothing new.
        int64_t at = 0;
        const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), at);
        if (failed == std::errc() && end == rest.data() + rest.size() && at >= 0) {
            // It says so at each of the relay's clocks while it waits, which is no word of the room's: a room that
            // hears nothing more is idle all the same.
            if (!match.caughtUp || at > *match.caughtUp) {
                match.caughtUp = at;
                changed.notify_all();
            }
            return;
        }
    } else if (word == "wait" && object.IsMap()) {
        if (std::optional<std::vector<uint8_t>> waiting = WaitingOf(object)) {
            // What it says on its way to where the one before it stood was so then, and is no longer.
            if (room.retelling && room.retelling->Behind(match)) return;
            if (waiting->size() != 1) {
                room.waitingSince.reset();
            } else if (*waiting != match.waiting || !room.waitingSince) {
                room.waitingSince = RelayNow();
            }
            match.waiting = std::move(*waiting);
            Touch(room);
            changed.notify_all();
            return;
        }
    } else if (word == "set" && object.IsMap()) {
        const std::optional<int> away = IntOf(object, "away");
        const std::optional<int> home = IntOf(object, "home");
        if (away && home) {
            match.set = true;
            match.away = *away;
            match.home = *home;
            match.running = false;
            if (log && room.longestBefore > 0) {
                log("a referee set its match after " + std::to_string(match.plays.size()) +
                    " plays, the longest time between two of them (the first pitch counted as one) " +
                    std::to_string(room.longestBetweenPlays.count()) + " ms of the relay's time, before play " +
                    std::to_string(room.longestBefore));
            }
            Touch(room);
            // Nothing more is needed of it.
            if (!room.ended) {
                room.ended = true;
                Tell(room, "end\n");
            }
            changed.notify_all();
            return;
        }
    }
    Lose(room, "the referee wrote a line that does not read: " + Quoted(line.substr(0, 80)));
    Reap(room, true);
}

}  // namespace Korvex::Server
