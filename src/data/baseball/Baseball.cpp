/*
 * Answers questions about teams, leagues and position groups from three sources: the constant team
 * table, message texts keyed by enum number, and the stadium records of GlobalDataManager. Names
 * are looked up anew on each call, so their managers must be ready by then. The list functions
 * build a static vector or map on first use and return references into it, which callers may hold
 * without copying.
 */
#include "src/data/baseball/Baseball.h"

#include "src/core/text/MessageManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex::Baseball {
namespace {

struct TeamRow {
    Team team;
    League league;
    const char* spriteName;
};

// Only teams that have a league or a sprite word need a row. The order of the rows has no meaning,
// since RowOf searches by team.
constexpr TeamRow kTeams[] = {
    {Team::FOXES, League::SECOND, "Foxes"},
    {Team::OWLS, League::SECOND, "Owls"},
    {Team::STAGS, League::SECOND, "Stags"},
    {Team::ORCAS, League::SECOND, "Orcas"},
    {Team::COMETS, League::FIRST, "Comets"},
    {Team::HERONS, League::FIRST, "Herons"},
    {Team::ANCHORS, League::FIRST, "Anchors"},
    {Team::HORNETS, League::FIRST, "Hornets"},
    {Team::WOLVES, League::SECOND, "Wolves"},
    {Team::BOLTS, League::FIRST, "Bolts"},
    {Team::PHOENIXES, League::FIRST, "Phoenixes"},
    {Team::DOLPHINS, League::SECOND, "Dolphins"},
    {Team::FIRST_LEAGUE, League::NONE, "FirstLeague"},
    {Team::SECOND_LEAGUE, League::NONE, "SecondLeague"},
    {Team::DUMMY, League::NONE, "Local"},
};

TeamRow RowOf(Team team) {
    for (const TeamRow& row : kTeams) {
        if (row.team == team) {
            return row;
        }
    }
    // Teams without a row, such as MUNICIPAL or FIRM, get no league and an empty sprite name. This
    // row is a temporary, which is why RowOf returns by value.
    return {team, League::NONE, ""};
}

// Appends the enum's number to the prefix: FOXES asks for "BASEBALL_TEAM_NAME_1". Renumbering an
// enum therefore also changes which message is found.
template <class Id>
std::string NumberedText(const char* prefix, Id id) {
    return MessageManager::I()->GetMessage(prefix + std::to_string(static_cast<int>(id)));
}

// Both ends are included. It counts through the underlying numbers, so the range must have no
// gaps: FIRST to SHORT runs 3, 4, 5, 6.
std::vector<Position> Span(Position first, Position last) {
    std::vector<Position> positions;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        positions.push_back(static_cast<Position>(i));
    }
    return positions;
}

template <class Key>
const std::vector<Position>& PositionsOf(const std::map<Key, std::vector<Position>>& table, Key key) {
    // Static, so that a key without a row can still be answered with a reference. For the same
    // reason the tables passed in must be static.
    static const std::vector<Position> none;
    const auto row = table.find(key);
    return row == table.end() ? none : row->second;
}

}  // namespace

League GetLeague(Team team) {
    return RowOf(team).league;
}

std::string GetName(League league) {
    return NumberedText("BASEBALL_LEAGUE_NAME_", league);
}

std::string GetName(Team team) {
    return NumberedText("BASEBALL_TEAM_NAME_", team);
}

std::string GetNickName(Team team) {
    return NumberedText("BASEBALL_TEAM_NICKNAME_", team);
}

std::string GetShortName(Team team) {
    return NumberedText("BASEBALL_TEAM_SHORTNAME_", team);
}

std::string GetStadiumName(Team team) {
    // The cast works because the clubs carry the same numbers as their home stadiums. A team
    // without a stadium record gets an empty name.
    const StadiumModel* stadium = GlobalDataManager::I()->GetStadiumModel(static_cast<FieldType>(team));
    return stadium ? stadium->name : std::string();
}

std::string GetSpriteName(Team team) {
    return RowOf(team).spriteName;
}

const std::vector<Team>& TeamOrder() {
    return TeamOrderLastYear();
}

const std::vector<Team>& TeamOrderLastYear() {
    using enum Team;
    // Listing order is independent of the enum numbers: DOLPHINS, number 12, stands second.
    static const std::vector order{FOXES,     DOLPHINS, ORCAS,   STAGS, OWLS,   WOLVES,
                                   PHOENIXES, COMETS,   ANCHORS, BOLTS, HERONS, HORNETS};
    return order;
}

const std::vector<Position>& GetPositions(Fielder fielder) {
    static const std::map<Fielder, std::vector<Position>> table{
        {Fielder::CATCHER, {Position::CATCHER}},
        {Fielder::INFIELDER, Span(Position::FIRST, Position::SHORT)},
        {Fielder::OUTFIELDER, Span(Position::LEFT, Position::RIGHT)},
    };
    return PositionsOf(table, fielder);
}

const std::vector<Position>& GetPositions(Pitcher pitcher) {
    // The spans start at the first numbered slot, 101 or 111, because STARTER and RELIEVER
    // themselves only name their groups. Likewise the closer's slot is CLOSER (121), not
    // PITCHER_CLOSER (120).
    static const std::map<Pitcher, std::vector<Position>> table{
        {Pitcher::STARTER, Span(Position::STARTER_1, Position::STARTER_5)},
        {Pitcher::RELIEVER, Span(Position::RELIEVER_1, Position::RELIEVER_5)},
        {Pitcher::CLOSER, {Position::CLOSER}},
    };
    return PositionsOf(table, pitcher);
}

const std::vector<Position>& GetFielderPositions() {
    // Covers numbers 2 to 9, so neither PITCHER nor DH is included.
    static const std::vector positions = Span(Position::CATCHER, Position::RIGHT);
    return positions;
}

const std::vector<Position>& GetBenchPositions() {
    static const std::vector positions = Span(Position::BENCH_FIELDER_1, Position::BENCH_FIELDER_6);
    return positions;
}

const std::vector<Pitcher>& GetPitchers() {
    static const std::vector pitchers = Engine::EnumValues<Pitcher>();
    return pitchers;
}

const std::vector<Rank>& GetAllRanks() {
    using enum Rank;
    // Written out instead of taken from the enum because DISABLE must not appear. The order rises
    // with the enum numbers, from G to SS.
    static const std::vector ranks{G, F, E, D, C, B, A, S, SS};
    return ranks;
}

}  // namespace Korvex::Baseball
