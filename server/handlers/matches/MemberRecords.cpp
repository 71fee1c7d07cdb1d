#include "server/handlers/matches/MemberRecords.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/Format.h"
#include "server/handlers/Handlers.h"
#include "server/state/progress/PvpRooms.h"

// A member's records of a room's match, decoded from what his score book kept, each with its side and the play of the
// match that it is.
namespace Korvex::Server::Battle {
namespace {

bool HasCard(const CardList& deck, uint64_t id) {
    return std::ranges::any_of(deck, [id](const CardPtr& card) { return card && card->id == id; });
}

HomeAway Other(HomeAway side) {
    return side == HomeAway::AWAY ? HomeAway::HOME : HomeAway::AWAY;
}

/// The ids as text, for comparing two records of a play.
std::string IdsText(const std::vector<uint64_t>& ids) {
    std::string text;
    for (const uint64_t id : ids) text += std::to_string(id) + ",";
    return text;
}

}  // namespace

MatchRecords RecordsOf(const CallContext& call, const PvpRoom& room, uint32_t member) {
    const PvpRooms rooms(call.db);
    const bool carried = room.kind != PvpRoom::Kind::Computer && rooms.CarriedBoth(room);
    const int together = carried ? rooms.PitchesTogether(room.id, member) : 0;
    // The pitches that he played alone, where the relay lost the other while he stayed: from `together` until it
    // carried the other again.
    const bool leftAlone = carried && rooms.LeftAlone(room.id, member);
    const std::optional<int> back = leftAlone ? rooms.PitchesWhenBack(room.id, member) : std::nullopt;
    const CardList deck = RoomDeck(call, room, member, 0);
    const HomeAway own = SideOf(room, member);
    const auto sideOf = [&](uint64_t id, bool ownWhenFound) {
        return HasCard(deck, id) == ownWhenFound ? own : Other(own);
    };
    MatchRecords records;
    std::map<std::string, int> stealsOfAtBat;
    for (const PvpRooms::Step& step : rooms.StepsOf(room.id, member)) {
        const bool vouched = !carried || step.vouched || step.pitch >= together;
        const bool viewed = carried && step.vouched;
        const bool alone = leftAlone && step.pitch >= together && (!back || step.pitch < *back);
        const auto play = [&](std::string key, std::string told) {
            return MatchRecords::Play{.key = std::move(key),
                                      .told = std::move(told),
                                      .vouched = vouched,
                                      .viewed = viewed,
                                      .alone = alone,
                                      .status = step.status,
                                      .pitch = step.pitch};
        };
        switch (step.kind) {
            case PvpRooms::StepKind::AtBat:
                if (auto data = Decoded<BattingData>(step.record)) {
                    const HomeAway side = sideOf(data->BatterId, true);
                    records.atBats.push_back({*data, side});
                    // Each client fills in how the other was playing as far as it knows, so that is not compared.
                    records.plays.push_back(
                        play("at-bat " + std::to_string(static_cast<int>(side)) + " " + std::to_string(data->BattingId),
                             Engine::Format("{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}", data->BatterId, data->PitcherId,
                                            data->Inning, data->Lineup, static_cast<int>(data->BattingResultType),
                                            data->AddedOut, data->AddedOutWithoutBatting, IdsText(data->AfterRunnerIds),
                                            IdsText(data->HomeinRunnerIds), data->ErrorPlayerId)));
                }
                break;
            case PvpRooms::StepKind::Steal:
                if (auto data = Decoded<StealData>(step.record)) {
                    // The batter's side runs; without a batter, the side that the pitcher does not play for.
                    const HomeAway side =
                        data->BatterId != 0 ? sideOf(data->BatterId, true) : sideOf(data->PitcherId, false);
                    records.steals.emplace_back(*data, side);
                    const std::string atBat = std::to_string(static_cast<int>(side)) + " " +
                                              std::to_string(data->Inning) + " " + std::to_string(data->BattingId);
                    records.plays.push_back(
                        play("steal " + atBat + " " + std::to_string(++stealsOfAtBat[atBat]),
                             Engine::Format("{0} {1} {2} {3} {4}", data->AddedOut, IdsText(data->AfterRunnerIds),
                                            IdsText(data->HomeinRunnerIds), data->IsBattingEnd ? 1 : 0,
                                            data->IsSqueeze ? 1 : 0)));
                }
                break;
            case PvpRooms::StepKind::Change:
                if (auto data = Decoded<OrderChangeRecord>(step.record)) {
                    const uint64_t player = data->InPlayerId != 0 ? data->InPlayerId : data->OutPlayerId;
                    records.changes.emplace_back(*data, sideOf(player, true));
                }
                break;
        }
    }
    return records;
}

bool SameStatus(const MatchRecords::Play& first, const MatchRecords::Play& second) {
    if (first.status.empty() || second.status.empty()) return first.told == second.told;
    return first.status == second.status;
}

}  // namespace Korvex::Server::Battle
