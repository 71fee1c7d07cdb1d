#include "tests/support/drive/LeagueMeeting.h"

namespace Testing::Drive {
namespace {

constexpr int kClubs = 12;
constexpr int kGamesARound = kClubs / 2;
constexpr int kRounds = kClubs - 1;
constexpr int kGamesALeg = kGamesARound * kRounds;
constexpr int kStarters = 5;

/// The club of a number 0 to 11, in master order.
Korvex::Baseball::Team ClubOf(int number) {
    return static_cast<Korvex::Baseball::Team>(static_cast<int>(Korvex::Baseball::Team::TEAM_TOP) + number);
}

}  // namespace

LeagueMeeting MeetingOf(uint64_t seed) {
    const int game = static_cast<int>(seed % (2 * kGamesALeg));
    const int leg = game / kGamesALeg;
    const int round = game % kGamesALeg / kGamesARound;
    const int slot = game % kGamesARound;
    // The circle schedule: the last club stays, the others turn one place a round.
    const int first = slot == 0 ? kClubs - 1 : (round + slot) % kRounds;
    const int second = slot == 0 ? round : (round + kRounds - slot) % kRounds;
    // Each side of a pairing is the player's in one leg, and the sides alternate from round to round.
    const bool firstIsPlayers = (leg + round + slot) % 2 == 0;
    const int club = firstIsPlayers ? first : second;
    const int opponent = firstIsPlayers ? second : first;
    // Every club has played one game a round before this one; its starters take their turns from a place of their
    // own, so that two clubs do not always send out the same number.
    const int gamesBefore = leg * kRounds + round;
    LeagueMeeting meeting;
    meeting.club = ClubOf(club);
    meeting.opponent = ClubOf(opponent);
    meeting.clubStarter = (gamesBefore + club) % kStarters;
    meeting.opponentStarter = (gamesBefore + opponent) % kStarters;
    // The opponent is the other clubs' list at the count modulo 11 and its starter the count modulo 5: the count
    // that gives both, by the Chinese remainder theorem (45 is 1 modulo 11 and 0 modulo 5; 11 the other way round).
    const int opponentIndex = opponent < club ? opponent : opponent - 1;
    meeting.matchesPlayed = (opponentIndex * 45 + meeting.opponentStarter * 11) % (kRounds * kStarters);
    return meeting;
}

}  // namespace Testing::Drive
