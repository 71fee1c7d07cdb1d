#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "server/handlers/Handlers.h"
#include "server/handlers/matches/BoxScore.h"
#include "server/handlers/matches/MemberRecords.h"
#include "server/handlers/matches/PvpRules.h"
#include "server/handlers/matches/RoomBooks.h"
#include "server/handlers/matches/ScoreBook.h"
#include "server/state/progress/PvpRooms.h"

// What a member's match adds to the records of his team and of his cards, as far as his score book goes and then as
// the server played it on.
namespace Korvex::Server {

using namespace Battle;

TeamLines::Sum ReportedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user,
                                const FinishedMatch& playedOn) {
    const ScoreBook::State state = BookStateOf(call, room, user);
    const int own = SideOf(room, user) == HomeAway::AWAY ? ScoreBook::kAway : ScoreBook::kHome;
    // What the server played on after the book counts by the book's own rule, from where it stands.
    const ScoreBook::Line line = ScoreBook::LineAfter(state, own, {playedOn.visitorAtBats, playedOn.homeAtBats});
    return {.atBats = line.atBats, .hits = line.hits, .outs = line.outs, .earnedRuns = line.earnedRuns};
}

BoxScore ReportedBoxScore(const CallContext& call, const PvpRoom& room, uint32_t user, const FinishedMatch& playedOn,
                          std::optional<int64_t> untilPitch) {
    BoxScore box({BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::AWAY), 0)),
                  BookClubOf(RoomDeck(call, room, MemberOf(room, HomeAway::HOME), 0))},
                 BookRulesOf(call, room));
    // The member's records as his book took them, each pitch's together: they were kept in the order reported, each
    // with the pitches reported before it.
    struct Pitch {
        int number = 0;
        std::optional<BattingData> batting;
        std::optional<StealData> steal;
        std::optional<OrderChangeRecord> change;
    };
    const auto fold = [&box](const BattingData* batting, const StealData* steal, const OrderChangeRecord* change) {
        const uint64_t pitcher = batting ? batting->PitcherId : steal ? steal->PitcherId : 0;
        box.Apply({.pitcherId = pitcher, .batting = batting, .steal = steal, .change = change});
    };
    std::vector<Pitch> pitches;
    for (const PvpRooms::Step& step : PvpRooms(call.db).StepsOf(room.id, user)) {
        if (untilPitch && step.pitch >= *untilPitch) break;
        if (pitches.empty() || pitches.back().number != step.pitch) pitches.push_back({.number = step.pitch});
        Pitch& pitch = pitches.back();
        switch (step.kind) {
            case PvpRooms::StepKind::AtBat: pitch.batting = Decoded<BattingData>(step.record); break;
            case PvpRooms::StepKind::Steal: pitch.steal = Decoded<StealData>(step.record); break;
            case PvpRooms::StepKind::Change: pitch.change = Decoded<OrderChangeRecord>(step.record); break;
        }
    }
    for (const Pitch& pitch : pitches) {
        fold(pitch.batting ? &*pitch.batting : nullptr, pitch.steal ? &*pitch.steal : nullptr,
             pitch.change ? &*pitch.change : nullptr);
    }
    // What the server played on after the book, inning by inning, the visitors' half first.
    int lastInning = -1;
    for (const std::vector<BattingData>* side : {&playedOn.visitorAtBats, &playedOn.homeAtBats}) {
        for (const BattingData& data : *side) lastInning = std::max(lastInning, data.Inning);
    }
    for (int inning = 0; inning <= lastInning; ++inning) {
        for (const std::vector<BattingData>* side : {&playedOn.visitorAtBats, &playedOn.homeAtBats}) {
            for (const BattingData& data : *side) {
                if (data.Inning == inning) fold(&data, nullptr, nullptr);
            }
        }
    }
    return box;
}

std::map<uint64_t, UserCharaRecentRecordModel> ReportedCardLines(const CallContext& call, const PvpRoom& room,
                                                                 uint32_t user, const FinishedMatch& playedOn,
                                                                 std::optional<int64_t> untilPitch) {
    return ReportedBoxScore(call, room, user, playedOn, untilPitch)
        .LinesOf(SideOf(room, user) == HomeAway::AWAY ? ScoreBook::kAway : ScoreBook::kHome);
}

TeamLines::Sum SharedTeamLine(const CallContext& call, const PvpRoom& room, uint32_t user, int64_t untilPitch) {
    TeamLines::Sum sum;
    for (const auto& [card, line] : ReportedCardLines(call, room, user, {}, untilPitch)) {
        sum.atBats += line.atBats;
        sum.hits += line.hits;
        sum.outs += line.outCount;
        sum.earnedRuns += line.earnedRun;
    }
    return sum;
}

}  // namespace Korvex::Server
