/*
 * Loads the packed master tables and builds from them the decks, users and staff cards that the
 * server hands out. Construction checks that the clubs are all there and indexes the cards by
 * master id; the other members only read the result. Cards are made in NewCard, while MakeUser and
 * MakeOpponent both start from FillProfile and then set what differs between a player and the
 * computer. ReadAhead and Read share one slot for the whole process, through which a background
 * read passes to a later caller.
 */
#include "server/MasterData.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <stdexcept>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/Files.h"
#include "server/TableFile.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/net/api/account/UserDownloadMessages.h"

namespace Korvex::Server {
namespace {

using Baseball::Team;

/// Computer-run users take ids above this, which no account reaches.
constexpr uint32_t kOpponentIdBase = 4'000'000'000U;
/// A card's id is its owner's id times this, plus its place among the club's cards.
constexpr uint64_t kCardsPerOwner = 100;
// BuildDeck writes this over the deck number of each row, so that a club's cards all land in the
// same deck.
constexpr Baseball::Deck kDeckInPlay = Baseball::Deck::Default1;
constexpr int kStartersInRotation = 5;

// What a new account starts with.
constexpr int kStartingMoney = 10'000;
constexpr int kMaxCapacity = 300;
constexpr int kMaxFollow = 50;
constexpr int kPackMaxNum = 20;
/// The computer's clubs show this level.
constexpr uint16_t kOpponentLevel = 10;
constexpr const char* kNoEarnedRunAverage = "-.--";

// The pointer leads into `tables` and lasts only as long as its rows do; null when the team has no
// row.
const TeamMasterModel* FindTeam(const MasterCatalog& tables, Team team) {
    const auto row = std::ranges::find(tables.teams, team, &TeamMasterModel::id);
    return row != tables.teams.end() ? &*row : nullptr;
}

/// The first region of the group league's route.
RegionId FirstRegion(const MasterCatalog& tables) {
    return tables.groupFlow.empty() ? RegionId::Start : tables.groupFlow.front().regionId;
}

}  // namespace

// Reading comes first, in the initializer; the body then checks and indexes what was read.
MasterData::MasterData(const std::filesystem::path& contentDir)
    : m_Tables(ReadTables<MasterCatalog>(contentDir / Engine::PackedContent::kMasterFile)) {
    // Walks the same closed range of enum values that IsClub accepts, so a missing club stops the
    // start here and not a later match.
    for (int team = static_cast<int>(Team::TEAM_TOP); team <= static_cast<int>(Team::TEAM_END); ++team) {
        if (!FindTeam(m_Tables, static_cast<Team>(team))) {
            throw std::runtime_error("the master tables lack club " + std::to_string(team));
        }
    }
    // Stores places and not pointers, so the index stays right when the whole object is copied.
    // When two rows share an id, emplace keeps the first.
    for (size_t place = 0; place < m_Tables.cards.size(); ++place) {
        m_CardIndex.emplace(m_Tables.cards[place].chara.id, place);
    }
}

namespace {

// The folder and the future belong together and change only under the mutex; the folder means
// something only while the future is valid.
struct ReadingAhead {
    std::mutex mutex;
    std::filesystem::path contentDir;
    std::future<MasterData> tables;
};

// Never destroyed, because the destructor of a future from std::async waits for its thread: a read
// that nobody claimed would hold up the end of the program.
ReadingAhead& Ahead() {
    [[clang::no_destroy]] static ReadingAhead ahead;
    return ahead;
}

}  // namespace

void MasterData::ReadAhead(const std::filesystem::path& contentDir) {
    ReadingAhead& ahead = Ahead();
    const std::lock_guard lock(ahead.mutex);
    // A read still waiting to be claimed stays, even if it is for another folder; this call then
    // does nothing.
    if (ahead.tables.valid()) {
        return;
    }
    ahead.contentDir = contentDir;
    // The explicit policy forces a thread, since the default one may put the work off until get().
    // The path is captured by copy because the caller's may be gone before the thread reads it.
    ahead.tables = std::async(std::launch::async, [contentDir] { return MasterData(contentDir); });
}

MasterData MasterData::Read(const std::filesystem::path& contentDir) {
    std::future<MasterData> tables;
    {
        ReadingAhead& ahead = Ahead();
        const std::lock_guard lock(ahead.mutex);
        // Moving the future out empties the slot, so a read ahead serves one caller. A read for
        // another folder is left in place.
        if (ahead.tables.valid() && ahead.contentDir == contentDir) {
            tables = std::move(ahead.tables);
        }
    }
    // Waits outside the lock, so other callers are not held up meanwhile. An exception from the
    // background read comes out of get() here.
    return tables.valid() ? tables.get() : MasterData(contentDir);
}

void MasterData::FillUserDownload(UserResponse& response) const {
    // The lists filled row by row are cleared first, so filling the same response twice does not
    // double them.
    response.c.clear();
    for (const MasterCatalog::ConfigRow& row : m_Tables.config) {
        response.c.push_back({.i = static_cast<int>(row.id), .p = row.values});
    }
    response.b.clear();
    response.bp.clear();
    for (const MasterCatalog::PitchRow& row : m_Tables.pitches) {
        // The two lists run in step: the same index in both belongs to the same pitch.
        response.b.push_back(row.pitch);
        response.bp.push_back(row.path);
    }
    response.cc = m_Tables.combos;
    response.le = m_Tables.userLevels;
    response.cl = m_Tables.cardLevels;
    response.ce = m_Tables.evolutions;
    response.t = m_Tables.tips;
    response.i = m_Tables.items;
    response.cp = m_Tables.cardPacks;
    response.lc = m_Tables.levelCaps;
    response.aiData = std::make_shared<AiDataModel>(AiDataModel{.courseData = m_Tables.courseData,
                                                                .categoryData = m_Tables.categoryData,
                                                                .swingData = m_Tables.swingData,
                                                                .whiffData = m_Tables.whiffData,
                                                                .battingData = m_Tables.battingData});
    response.cParams = std::make_shared<CharaParamsModel>();
    // Only the first row is used; with an empty table the field keeps its default.
    if (!m_Tables.restPeriods.empty()) {
        response.cParams->maxGameIntervals = std::make_shared<MaxGameIntervalsModel>(m_Tables.restPeriods.front());
    }
    response.s = m_Tables.stadiums;
    response.tm = m_Tables.teams;
    response.r = m_Tables.regions;
    response.g = m_Tables.groups;
    response.titleMaster = m_Tables.titles;
    response.managerList = StaffCards(CharaModel::CharaCategory::MANAGER);
    response.coachers = StaffCards(CharaModel::CharaCategory::COACHER);
}

CardPtr MasterData::NewCard(const MasterCatalog::CardRow& row, uint64_t id) {
    auto card = std::make_shared<UserCharaDataModel>();
    card->id = id;
    card->level = 1;
    card->maxLevel = row.chara.maxLevel;
    // Copies the row's record, so that cards made from the same row do not share this object.
    card->c = std::make_shared<CharaModel>(row.chara);
    card->s = row.chara.s;
    card->p = std::make_shared<UserCharaParamModel>(row.params);
    return card;
}

const MasterCatalog::CardRow* MasterData::FindCard(uint64_t charaId) const {
    const auto place = m_CardIndex.find(charaId);
    return place != m_CardIndex.end() ? &m_Tables.cards[place->second] : nullptr;
}

bool MasterData::IsClub(Team team) {
    return team >= Team::TEAM_TOP && team <= Team::TEAM_END;
}

CardList MasterData::BuildDeck(Team team, uint32_t ownerId, int rotation) const {
    // The remainder wraps round the starters: rotation 7 gives 7 % 5 = 2, the third one, and 5
    // gives the first again. It needs consecutive enum values and a rotation that is not negative.
    const auto starter = static_cast<Baseball::Position>(static_cast<int>(Baseball::Position::STARTER_1) +
                                                         rotation % kStartersInRotation);
    CardList deck;
    uint64_t place = 0;
    for (const MasterCatalog::CardRow& row : m_Tables.cards) {
        if (row.chara.teamId != team || row.chara.category != CharaModel::CharaCategory::PLAYER) {
            continue;
        }
        // Counts the club's player cards before the deck test, so a card's id does not depend on
        // which others are in the deck.
        ++place;
        if (!row.deck) {
            continue;
        }
        // Owner 7's third player card gets 7 * 100 + 3 = 703. Widening comes before the
        // multiplication, as the opponents' ids times 100 do not fit in 32 bits.
        CardPtr card = NewCard(row, uint64_t{ownerId} * kCardsPerOwner + place);
        UserCharaDeckModel entry = *row.deck;
        entry.deck = kDeckInPlay;
        entry.nextPitcher = entry.position == starter;
        card->leader = entry.leader;
        card->starter = entry.nextPitcher;
        card->d = {entry};
        deck.push_back(std::move(card));
    }
    return deck;
}

std::shared_ptr<UserModel> MasterData::MakeUser(uint32_t id, const std::string& name, Team team) const {
    auto user = std::make_shared<UserModel>();
    // Must run first: the level that it sets is used for the lookup below.
    FillProfile(*user, id, team);
    user->name = name;
    user->teamName = name;
    user->firstTeamId = team;
    user->maxCapacity = kMaxCapacity;
    user->maxFollow = kMaxFollow;
    user->packMaxNum = kPackMaxNum;
    user->money = kStartingMoney;
    // Level 1 looks for the row of level 2; without a next row, the required experience is 0.
    const auto nextLevel =
        std::ranges::find(m_Tables.userLevels, uint32_t{user->level} + 1, &LevelUpExperienceModel::level);
    user->levelRequiredExperience =
        nextLevel != m_Tables.userLevels.end() ? static_cast<int>(nextLevel->experience) : 0;
    user->badge = std::make_shared<UserBadgeModel>();
    user->playerCode = std::to_string(id);
    user->lastGotPackId = "";
    return user;
}

std::shared_ptr<TargetUserModel> MasterData::MakeOpponent(Team team) const {
    auto opponent = std::make_shared<TargetUserModel>();
    FillProfile(*opponent, kOpponentIdBase + static_cast<uint32_t>(team), team);
    const TeamMasterModel* club = FindTeam(m_Tables, team);
    opponent->name = club ? club->name : std::string();
    // Copied before the loop, which may replace `name` with the manager's; the team keeps the
    // club's name.
    opponent->teamName = opponent->name;
    for (const MasterCatalog::CardRow& row : m_Tables.cards) {
        if (row.chara.category == CharaModel::CharaCategory::MANAGER && row.chara.teamId == team) {
            opponent->name = row.chara.name;
            break;
        }
    }
    // Replaces the level 1 that FillProfile has set.
    opponent->level = kOpponentLevel;
    opponent->isNpc = true;
    return opponent;
}

void MasterData::FillProfile(UserAbstract& user, uint32_t id, Team team) const {
    user.id = id;
    user.teamId = team;
    user.level = 1;
    // Built only to find the leader and then dropped. Its ids follow from the owner, so the leader
    // has the same id as in any deck built for this user.
    const CardList deck = BuildDeck(team, id);
    const auto leader = std::ranges::find_if(deck, [](const CardPtr& card) { return card->leader; });
    user.leader = leader != deck.end() ? *leader : nullptr;
    const TeamMasterModel* club = FindTeam(m_Tables, team);
    user.pvp = std::make_shared<UserPvpStatusModel>();
    user.pvp->userId = id;
    user.pvp->stadiumId = club ? club->stadiumId : 0;
    user.pvp->regionId = FirstRegion(m_Tables);
    user.pvp->leagueMode = LeagueMode::GROUP;
    user.teamRecord = std::make_shared<TeamRecordModel>(TeamRecordModel{.era = kNoEarnedRunAverage});
    user.battleRecord = std::make_shared<BattleRecordModel>();
}

CardPtr MasterData::ClubManager(Team team) const {
    for (const MasterCatalog::CardRow& row : m_Tables.cards) {
        if (row.chara.category == CharaModel::CharaCategory::MANAGER && row.chara.teamId == team) {
            // The card takes its master id, unlike deck cards, whose ids follow from an owner.
            return NewCard(row, row.chara.id);
        }
    }
    return nullptr;
}

CardList MasterData::StaffCards(CharaModel::CharaCategory category) const {
    CardList cards;
    for (const MasterCatalog::CardRow& row : m_Tables.cards) {
        if (row.chara.category == category) {
            cards.push_back(NewCard(row, row.chara.id));
        }
    }
    return cards;
}

}  // namespace Korvex::Server
