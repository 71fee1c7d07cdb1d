// The score book's questions about the situation. None of them changes anything.

#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

namespace {

/// 3 with a runner on third, else 2 on second, else 1 on first, else 0.
int LeadBase(const DiamondCountData& bases) {
    // Tested from third downwards so the furthest runner decides: first and third occupied gives
    // 3.
    if (bases.third) return 3;
    if (bases.second) return 2;
    if (bases.first) return 1;
    return 0;
}

}  // namespace

// Only the furthest runner counts. First to second is progress (2 > 1), but not while another
// runner stays on third (3 > 3).
bool InGameScoreManager::IsProgressingBase() const {
    return LeadBase(m_DiamondCountData) > LeadBase(m_OldDiamondCountData);
}

bool InGameScoreManager::IsOccurDoublePlayCase() const {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // With two outs already there is no room for a double play. The umpire is tested before use,
    // so a null one yields false.
    return First() && m_BallCountData.old_out <= 1 && umpire && !umpire->IsBatterBunt() &&
           umpire->IsCatchInFieldPlayer();
}

bool InGameScoreManager::IsLateInning() const {
    // Innings count from 0. With 9 innings, index 6 gives 8 - 6 = 2 and is late, while index 5
    // gives 3 and is not. Extra innings go negative and stay late.
    return m_GameSettings->InningMax() - 1 - CurrentInning() < 3;
}

bool InGameScoreManager::IsEarlyInning() const {
    // Late wins in short games: with 3 innings even index 0 is late, so none is early.
    if (IsLateInning()) return false;
    // The limit is one third as a float, so the exact third still passes: index 2 of 9 gives 3/9,
    // index 3 gives 4/9 and fails.
    return static_cast<float>(CurrentInning() + 1) / static_cast<float>(m_GameSettings->InningMax()) <= 0.33333334f;
}

// Asks whether one more home run scored would end the game. With a margin of 10, a home lead of 9
// qualifies because 9 + 1 reaches it.
bool InGameScoreManager::IsPossibleGoodBye() const {
    if (IsCurrentTop()) return false;
    if (IsLastInning() && SubScore() == 0) return true;
    // Without a configured margin no game is called, so no run can call it either.
    return IsEnabledCalledGame() && m_HasCalledGameScore &&
           static_cast<float>(HomeScore() - AwayScore() + 1) >= m_CalledGameScore;
}

HomeAway InGameScoreManager::UserSide() const {
    // Any index other than HOME counts as AWAY.
    return GlobalDataManager::I()->GetMyTeamIndex() == static_cast<int>(HomeAway::HOME) ? HomeAway::HOME
                                                                                        : HomeAway::AWAY;
}

std::shared_ptr<TeamInfo> InGameScoreManager::TeamOf(HomeAway side) const {
    return GlobalDataManager::I()->GetTeamInfo(side);
}

int InGameScoreManager::MyTeamScore() const {
    return ScoreOf(UserSide());
}

int InGameScoreManager::OpponentScore() const {
    return ScoreOf(InGameExtension::OtherSide(UserSide()));
}

int InGameScoreManager::LastMyTeamScore() const {
    return UserSide() == HomeAway::HOME ? LastHomeScore() : LastAwayScore();
}

int InGameScoreManager::LastOpponentScore() const {
    return UserSide() == HomeAway::HOME ? LastAwayScore() : LastHomeScore();
}

bool InGameScoreManager::IsMyTeamAttack() const {
    return UserSide() == BattingSide();
}

// Taking off this inning's runs restores the score before them. At 5 to 2 with 2 added, the
// batting side already led 3 to 2.
bool InGameScoreManager::IsExtendedLead() const {
    return m_InningAddedScore >= 1 && NowAttackScore() - m_InningAddedScore > NowDefenseScore();
}

// True if the side was behind before these runs, even if it has since drawn level or gone ahead;
// IsReversedScore() picks out the latter.
bool InGameScoreManager::IsShortenLead() const {
    return m_InningAddedScore >= 1 && NowAttackScore() - m_InningAddedScore < NowDefenseScore();
}

bool InGameScoreManager::IsReversedScore() const {
    return IsShortenLead() && NowAttackScore() > NowDefenseScore();
}

// The sides were level before these runs, as at 3 to 2 with 1 added.
bool InGameScoreManager::IsLeadScore() const {
    return m_InningAddedScore >= 1 && NowAttackScore() - m_InningAddedScore == NowDefenseScore();
}

std::shared_ptr<TeamInfo> InGameScoreManager::CurrentAttackTeam() const {
    return TeamOf(BattingSide());
}

// The side now fielding batted in the previous half. Callers must handle null for the time before
// that.
std::shared_ptr<TeamInfo> InGameScoreManager::LastAttackTeam() const {
    if (!IsAfter1Bottom()) return nullptr;
    return TeamOf(FieldingSide());
}

// A tie has no leader and gives null, as it does in BehindTeam().
std::shared_ptr<TeamInfo> InGameScoreManager::LeadTeam() const {
    if (AwayScore() > HomeScore()) return TeamOf(HomeAway::AWAY);
    if (HomeScore() > AwayScore()) return TeamOf(HomeAway::HOME);
    return nullptr;
}

std::shared_ptr<TeamInfo> InGameScoreManager::BehindTeam() const {
    if (AwayScore() > HomeScore()) return TeamOf(HomeAway::HOME);
    if (HomeScore() > AwayScore()) return TeamOf(HomeAway::AWAY);
    return nullptr;
}

namespace {

/// No record of the list names a pitcher other than that of its last record.
bool IsOnePitcher(const std::vector<BattingRecord>& records, const BattingRecord& last) {
    for (const BattingRecord& record : records) {
        if (record.PitcherId != last.PitcherId) return false;
    }
    return true;
}

}  // namespace

bool InGameScoreManager::IsMyTeamFirstPitcher() const {
    // Records are filed under the batting side, so the user's own pitchers appear in the
    // opponent's list.
    const HomeAway side = InGameExtension::OtherSide(UserSide());
    return IsOnePitcher(Records(side), GetLastBattingRecord(side));
}

bool InGameScoreManager::IsDefTeamFirstPitcher() const {
    const HomeAway side = BattingSide();
    return IsOnePitcher(Records(side), GetLastBattingRecord(side));
}

}  // namespace Korvex
