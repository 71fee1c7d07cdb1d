#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/RegionIds.h"

namespace Korvex::Server {

/// An account that tests and test scripts start from, by name: a row of the `preparedAccounts` table of
/// tests/content/master. It is registered as a player would be and then given what the row says. An area whose state
/// a script needs to start from (league mode, titles won...) adds a field here and applies it in PreparedAccounts.cpp.
struct PreparedAccount {
    struct ItemCount {
        int id = 0;
        int64_t count = 0;

        REFLECT_RECORD(ItemCount, void, id, count)
    };

    /// A card pack to own beyond the club's pack of every new user, by kind, with the scout points it still lacks
    /// (0: ready to open). It takes a free display slot and a scout man: a free one, or else a limited one put into
    /// an empty opener slot for it.
    struct OwnedPack {
        int packId = 0;
        int restPoint = 0;
        /// Uses of the limited scout man put into an empty opener slot for the pack when no free one takes it; 0 lets
        /// the pack wait without one.
        int scoutUses = 3;

        REFLECT_RECORD(OwnedPack, void, packId, restPoint, scoutUses)
    };

    /// A region's league record: its wins and best win streak.
    struct RegionRecord {
        RegionId region{};
        uint32_t totalWin = 0;
        uint32_t bestWinStreak = 0;

        REFLECT_RECORD(RegionRecord, void, region, totalWin, bestWinStreak)
    };

    /// A league match against another player that the account has left while it runs on the server: a computer-run
    /// user of another club stands in for the other player, and the account's client has reported the match up to
    /// where these values say, as it reports a match played: each side's runs are solo home runs in its first half
    /// inning, its other at-bats strike-outs, and each side's first starting pitcher pitches throughout.
    struct RunningMatch {
        /// 0 for the first inning.
        int inning = 0;
        /// 0 in the top half, 1 in the bottom half.
        int topBottom = 0;
        int outs = 0;
        int strike = 0;
        int ball = 0;
        int awayScore = 0;
        int homeScore = 0;

        REFLECT_RECORD(RunningMatch, void, inning, topBottom, outs, strike, ball, awayScore, homeScore)
    };

    /// What scripts ask for, as in "account veteran".
    std::string key;
    std::string name;
    std::string teamName;
    Baseball::Team team{};
    int level = 1;
    int64_t experience = 0;
    /// None: the money that every new user has.
    std::optional<int64_t> money;
    int64_t coin = 0;
    int64_t gold = 0;
    int64_t paidGold = 0;
    std::vector<ItemCount> items;
    /// Pack slots; 0 for the starting number.
    int packSlots = 0;
    /// Every tutorial step of the master data cleared, as for a player past the opening.
    bool tutorialsDone = false;
    /// None: the first region of the league route.
    std::optional<RegionId> region;
    /// Given after the club's pack.
    std::vector<OwnedPack> cardPacks;
    /// Won packs that found no slot, by kind, waiting to be opened at once or let go.
    std::vector<int> wonPacks;
    /// None: the group league, as for every new user.
    std::optional<LeagueMode> leagueMode;
    /// Records in the regions, from which the titles that they complete follow.
    std::vector<RegionRecord> regionRecords;
    /// The login bonus of the server's day still waits for the first entry into home. Otherwise the account has had
    /// it, so that home opens at its main menu.
    bool loginBonusDue = false;
    /// None: the starting roster alone. Otherwise the box holds this many cards: further player cards of level 1 are
    /// given, round the clubs' cards in master order, until it does.
    std::optional<int> cardCount;
    /// The account joined a week ago and the last week's ranking is still to be settled on the first entry into home.
    /// Otherwise it joined now and is in no ranking of the last week.
    bool weeklyRewardDue = false;
    /// Every starting pitcher of the deck in play rests after a match, for a day.
    bool startersResting = false;
    /// Messages that the management has sent the account, oldest first, unread.
    std::vector<std::string> managementMessages;
    /// Further cards by master id, such as evolve materials, with how many of each; given after the box is filled.
    std::vector<ItemCount> cards;
    /// Challenges by master id that the account has been given and has reached, their rewards still to take.
    std::vector<uint32_t> challengesReached;
    /// An Easy career of the deck's first fielder, started with one of the account's tickets, with this many of its
    /// days played: all of them leaves it waiting for its end report. None: no career.
    std::optional<int> careerDaysPlayed;
    /// The master id of a card of `cards` that the career is for, in place of the deck's first fielder.
    std::optional<uint64_t> careerCard;
    /// None: no match of the account runs.
    std::optional<RunningMatch> runningMatch;
    /// Matches against the computer that the account has played: the club it meets next and that club's starting
    /// pitcher follow from the count.
    int matchesPlayed = 0;

    REFLECT_RECORD(PreparedAccount, void, key, name, teamName, team, level, experience, money, coin, gold, paidGold,
                   items, packSlots, tutorialsDone, region, cardPacks, leagueMode, regionRecords, wonPacks,
                   loginBonusDue, cardCount, weeklyRewardDue, startersResting, managementMessages, cards,
                   challengesReached, careerDaysPlayed, careerCard, runningMatch, matchesPlayed)
};

/// The prepared accounts of a packed content folder.
class PreparedAccounts {
public:
    /// Reads the test tables that korvex-pack wrote in `contentDir`; a folder without them has none. Throws
    /// std::runtime_error for a file that is damaged or has a fault.
    explicit PreparedAccounts(const std::filesystem::path& contentDir);

    /// Throws std::runtime_error, naming the ones there are, for an unknown key.
    const PreparedAccount& Find(const std::string& key) const;

private:
    std::vector<PreparedAccount> m_Accounts;
};

}  // namespace Korvex::Server
