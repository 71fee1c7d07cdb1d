/*
 * Keeps the running state of a match: the count, runs per inning, bases, and the tests that end
 * the game. One half-inning counter, m_CurrentTurn, decides the inning and the side at bat, and
 * nearly everything else is read through it. Runs go into the entry of the current inning and
 * RecalcScore then rebuilds the match totals, so score queries read totals and not the entries.
 * Callers store the old count and clear the play's work values before a play, then add strikes,
 * balls, outs and runs, and then ask CheckGameOver. NextTurn moves on to the next half-inning.
 */
#include "src/match/rules/score/InGameScoreManager.h"

#include <cstdlib>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamMatchHooks.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/ui/registry/SceneUI.h"

namespace Korvex {

REGISTER(InGameScoreManager)

// A player's soul asks whether he came in as a pinch hitter in this inning, on the side at bat.
[[maybe_unused]] static const bool kTellsThePinchHitters = [] {
    // This runs while statics are initialised, so it only stores the hook. The book is looked up
    // anew on each call, and without one the answer is false.
    TeamMatchHooks::Get().isPinchHitterOfInning = [](uint64_t playerId) {
        if (!InGameScoreManager::IsValid()) return false;
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        return book->IsPinchiHitterInning(book->IsCurrentTop() ? HomeAway::AWAY : HomeAway::HOME, playerId);
    };
    return true;
}();

namespace {

// These sizes are only reserved in advance to spare reallocations; they do not limit how many
// records the lists can hold.
constexpr size_t kBattingRecordCapacity = 64;
constexpr size_t kStealRecordCapacity = 10;
constexpr size_t kHomeinCapacity = 4;

}  // namespace

// The inning list has its full length from construction on, because AddScore and the
// current-inning getters index it directly with CurrentInning().
InGameScoreManager::InGameScoreManager() : m_ListScoreCount(kInningCount) {}

InGameScoreManager::~InGameScoreManager() = default;

void InGameScoreManager::Initialize() {
    m_ListHomeBattingRecord.reserve(kBattingRecordCapacity);
    m_ListAwayBattingRecord.reserve(kBattingRecordCapacity);
    m_AwayStealDatalist.reserve(kStealRecordCapacity);
    m_HomeStealDatalist.reserve(kStealRecordCapacity);
    // The book reads the scene's one settings record, never a copy: a resumed match loads its values into it.
    m_GameSettings = InGameManager::GameSettings();
    m_OnePlayHomeinRunnerList.reserve(kHomeinCapacity);
    m_OnePlayHomeinRunnerListWithoutBatting.reserve(kHomeinCapacity);
    // Clear does not reset the turn, and its ClearOnePlayWorkData asks which side is at bat, so
    // the turn must be set before Clear runs.
    m_CurrentTurn = 0;
    m_CalcedHomeErrorCount = 0;
    m_CalcedAwayErrorCount = 0;
    m_CalcedHomeHitCount = 0;
    m_CalcedAwayHitCount = 0;
    Clear();
}

// Empties the count, runs, bases and batting records, but leaves the turn, the hit and error
// totals, the steal records and the called-game margin as they are.
void InGameScoreManager::Clear() {
    m_BallCountData = {};
    m_ListScoreCount.assign(kInningCount, {});
    m_IsGameSet = false;
    m_IsCalledGame = false;
    m_IsInningFirstBatter = true;
    m_IsInningFirst = true;
    m_DiamondCountData = {};
    m_OldDiamondCountData = {};
    m_AmountScoreCount = {};
    m_WinPitcherId.reset();
    m_LosePitcherId.reset();
    m_SaveablePitcherId.reset();
    HoldableSlot().reset();
    m_ListHomeBattingRecord.clear();
    m_ListAwayBattingRecord.clear();
    ResetBallCount();
    // Must come after the totals are zeroed: it stores the lead and the score difference as they
    // stand, which here gives no lead and a difference of 0.
    ClearOnePlayWorkData();
    m_IsInningSpawnedRunner = false;
    m_IsInningFirstScore = false;
    m_InningAddedScore = 0;
}

void InGameScoreManager::Setup() {
    // Without a configured margin no game is called: a margin of 0 would call a match at 0 to 0.
    if (!GlobalDataManager::IsValid()) return;
    // Only the first value of the setting is used, as the lead at which CheckCalledGame calls the
    // match.
    const std::vector<float>& values = GlobalDataManager::I()->GetConfig(ConfigParameter::PVP_CalledGameSettings);
    if (!values.empty()) {
        m_CalledGameScore = values.front();
        m_HasCalledGameScore = true;
    }
}

void InGameScoreManager::SetDirty() const {
    if (!InGameUI::IsValid()) return;
    // The UI is cast up to Component and then tested for SceneUI at run time; if it is not one,
    // nothing is redrawn.
    if (auto* ui = dynamic_cast<SceneUI*>(static_cast<Component*>(InGameUI::I().Get()))) ui->SetDirty();
}

// The count.

void InGameScoreManager::ReserveBallCount() {
    // Call this before the results of a pitch are added, since OutBeforeHit() reads the stored
    // value. With one out and then a double play, Out() gives 3 and OutBeforeHit() still gives 1.
    m_BallCountData.old_strike = m_BallCountData.strike;
    m_BallCountData.old_ball = m_BallCountData.ball;
    m_BallCountData.old_out = m_BallCountData.outCount;
}

// The third strike raises the flag and reports BatterOut, but the out count stays as it is until
// AddOut is called.
InGameScoreManager::AddResult InGameScoreManager::AddStrike() {
    if (++m_BallCountData.strike < 3) return AddResult::None;
    m_IsStrikeOut = true;
    return AddResult::BatterOut;
}

InGameScoreManager::AddResult InGameScoreManager::AddBall() {
    if (++m_BallCountData.ball < 4) return AddResult::None;
    m_IsFourBall = true;
    return AddResult::Fourball;
}

// Counts the out twice, for the play and for the half-inning. With one out, a double play calls
// this twice: the second call returns Change, with 2 outs in the play and 3 in the half-inning.
InGameScoreManager::AddResult InGameScoreManager::AddOut() {
    ++m_OnePlayAddedOut;
    ++m_BallCountData.outCount;
    m_IsInningFirstBatter = false;
    m_IsInningFirst = false;
    return m_BallCountData.outCount >= 3 ? AddResult::Change : AddResult::None;
}

void InGameScoreManager::ResetBallCount() {
    m_BallCountData = {};
    m_IsStrikeOut = false;
    m_IsFourBall = false;
    SetDirty();
}

// For the next batter of the same half-inning: the outs stay, and so do the strikeout and
// four-ball flags, which ClearBallCountJudgeFlags drops.
void InGameScoreManager::ResetBattingCount() {
    m_BallCountData.strike = m_BallCountData.old_strike = 0;
    m_BallCountData.ball = m_BallCountData.old_ball = 0;
    SetDirty();
}

void InGameScoreManager::ClearBallCountJudgeFlags() {
    m_IsStrikeOut = false;
    m_IsFourBall = false;
}

void InGameScoreManager::SetBallCountParameters(int strike, int ball, int outCount) {
    m_BallCountData.SetCount(strike, ball, outCount);
}

// Leaves the old_ values alone, so OutBeforeHit() keeps telling the outs stored earlier.
void InGameScoreManager::SetBallCountParametersWithoutOldParameters(int strike, int ball, int outCount) {
    m_BallCountData.strike = strike;
    m_BallCountData.ball = ball;
    m_BallCountData.outCount = outCount;
}

// Runs.

void InGameScoreManager::AddScore(int score) {
    AddScore(score, BattingSide());
}

void InGameScoreManager::AddScore(int score, HomeAway homeaway) {
    ScoreCountData& entry = m_ListScoreCount[CurrentInning()];
    if (homeaway == HomeAway::HOME) {
        entry.home_LastScore = entry.home_Score;
        entry.home_Score += score;
    } else {
        entry.away_LastScore = entry.away_Score;
        entry.away_Score += score;
    }
    // Only runs of the side at bat belong to the play and the half-inning; runs given to the
    // fielding side change just its inning entry and the totals.
    if (homeaway == BattingSide()) {
        m_OnePlayAddedScore += score;
        m_InningAddedScore += score;
        // The totals are not recounted yet, so they still hold the score before this run.
        if (m_AmountScoreCount.home_Score == 0 && m_AmountScoreCount.away_Score == 0 && m_OnePlayAddedScore > 0) {
            m_IsInningFirstScore = true;
        }
    }
    m_OnePlayScoreUpdateFlag = true;
    RecalcScore();
    SetDirty();
}

// Sets the provisional total from the booked one and does not pile up: with 3 runs booked, a call
// with 2 gives 5, and a following call with 1 gives 4. The caller therefore passes all runs not
// yet booked.
void InGameScoreManager::AddTemporaryScore(int score) {
    if (BattingSide() == HomeAway::HOME) {
        m_AmountScoreCount.home_TemporaryScore = m_AmountScoreCount.home_Score + score;
    } else {
        m_AmountScoreCount.away_TemporaryScore = m_AmountScoreCount.away_Score + score;
    }
}

bool InGameScoreManager::CheckTemporaryWalkOff() const {
    // The two provisional totals, as they stand: in a bottom half only the home side's is written after a recount,
    // so this holds once a run of the home side has been registered since the last recount, even while it trails.
    return CurrentInning() >= m_GameSettings->InningMax() - 1 && !IsCurrentTop() &&
           m_AmountScoreCount.away_TemporaryScore < m_AmountScoreCount.home_TemporaryScore;
}

void InGameScoreManager::SetOldScore() {
    m_OldAwayScore = m_AmountScoreCount.away_Score;
    m_OldHomeScore = m_AmountScoreCount.home_Score;
}

// The pointer looks into the live list, so runs added later show through it. An inning outside the
// list gives null.
const ScoreCountData* InGameScoreManager::GetScoreCount(int inning) const {
    if (inning < 0 || inning >= static_cast<int>(m_ListScoreCount.size())) return nullptr;
    return &m_ListScoreCount[inning];
}

// An inning outside the list stores nothing, yet the play is still marked as having written a
// score and the totals are recounted.
void InGameScoreManager::SetScoreCount(int inning, const ScoreCountData& data) {
    if (inning >= 0 && inning < static_cast<int>(m_ListScoreCount.size())) m_ListScoreCount[inning] = data;
    m_OnePlayScoreUpdateFlag = true;
    RecalcScore();
    SetDirty();
}

void InGameScoreManager::RecalcScore() {
    // Resetting the whole record also zeroes the provisional totals, so what AddTemporaryScore
    // registered lasts only until the next recount.
    m_AmountScoreCount = {};
    for (const ScoreCountData& entry : m_ListScoreCount) {
        m_AmountScoreCount.home_LastScore += entry.home_LastScore;
        m_AmountScoreCount.away_LastScore += entry.away_LastScore;
    }
    for (const ScoreCountData& entry : m_ListScoreCount) {
        m_AmountScoreCount.home_Score += entry.home_Score;
        m_AmountScoreCount.away_Score += entry.away_Score;
    }
    // Inning entries may go negative when a negative score is added; the match totals stop at 0.
    if (m_AmountScoreCount.home_Score < 0) m_AmountScoreCount.home_Score = 0;
    if (m_AmountScoreCount.away_Score < 0) m_AmountScoreCount.away_Score = 0;
}

// Innings.

void InGameScoreManager::NextTurn() {
    m_IsInningFirstBatter = true;
    m_IsInningFirst = true;
    // The turn moves first, so everything after it already sees the new half-inning. The bases and
    // the half-inning's work values have their own resets, ResetDiamond and
    // ClearInningPlayWorkData.
    ++m_CurrentTurn;
    RecalcScore();
    RecalcHitAndError();
    ResetBallCount();
}

void InGameScoreManager::SetInningParamters(int inning, bool isTop) {
    // The inning counts from 0, and even turns are tops: inning 8, bottom, gives turn 17, which
    // CurrentInning() and IsCurrentTop() read back as 8 and false.
    m_CurrentTurn = 2 * inning + (isTop ? 0 : 1);
    RecalcScore();
    RecalcHitAndError();
}

int InGameScoreManager::CurrentInning() const {
    // The limit keeps the result a valid index into the inning list: turn 18 would be inning 9,
    // but gives 8.
    return std::clamp(m_CurrentTurn / 2, 0, kInningCount - 1);
}

// Also true in every inning after the last regular one, so it means "last or later".
bool InGameScoreManager::IsLastInning() const {
    return CurrentInning() + 1 >= m_GameSettings->InningMax();
}

bool InGameScoreManager::IsExtraInning() const {
    return CurrentInning() >= m_GameSettings->InningMax();
}

bool InGameScoreManager::IsExtraInningTop() const {
    return CurrentInning() == m_GameSettings->InningMax() && IsCurrentTop();
}

bool InGameScoreManager::IsExtraTieBreakInning() const {
    const int start = m_GameSettings->TieBreakInningStart();
    // The configured start counts from 1 and the inning from 0: a start of 4 matches from index 3
    // on. A start below 1 turns the tie-break off.
    return IsExtraInning() && start >= 1 && CurrentInning() >= start - 1;
}

bool InGameScoreManager::IsExtraTieBreakInningTop() const {
    const int start = m_GameSettings->TieBreakInningStart();
    return start >= 1 && start == CurrentInning() + 1 && IsCurrentTop();
}

// Bases.

void InGameScoreManager::UpdateDiamondData(const DiamondCountData& data) {
    // Only a digest match whose step-in point opens an inning keeps the inning's first-pitch mark.
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    m_IsInningFirst = m_GameSettings->InGameMode == InGameMode::Digest && digest && digest->IsStepInFirstInning();
    // Each call moves the current bases into the old ones, so calling twice for one play loses the
    // bases from before it, which IsChancePositionOld and IsBasesEmptyOld read.
    m_OldDiamondCountData = m_DiamondCountData;
    m_DiamondCountData = data;
    // Stays set after the runner is gone, until ClearInningPlayWorkData or Clear.
    if (data.IsRunner()) m_IsInningSpawnedRunner = true;
    SetDirty();
}

void InGameScoreManager::AutoUpdateDiamond() {
    // Starts from empty bases, so without a character manager the book is told that nobody is on.
    // A runner at home occupies none of the three.
    DiamondCountData bases;
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        for (const Ref<RunnerControllerSkelton>& runner : characters->AliveRunners()) {
            if (!runner) continue;
            switch (runner->CurrentOccupation()) {
                case BaseType::First: bases.first = true; break;
                case BaseType::Second: bases.second = true; break;
                case BaseType::Third: bases.third = true; break;
                case BaseType::Home: break;
            }
        }
    }
    UpdateDiamondData(bases);
}

void InGameScoreManager::ResetDiamond() {
    m_DiamondCountData = {};
    m_OldDiamondCountData = {};
}

// The work values.

void InGameScoreManager::ClearOnePlayWorkData() {
    // Lead, deficit and difference are taken from the totals as they stand, so this must run
    // before the play's first run is added.
    m_IsLeadBeforeOnePlay = NowAttackScore() > NowDefenseScore();
    m_IsBehindBeforeOnePlay = NowAttackScore() < NowDefenseScore();
    m_SubScoreBeforeOnePlay = SubScore();
    m_OnePlayScoreUpdateFlag = false;
    m_OnePlayAddedScore = 0;
    m_OnePlayAddedOut = 0;
    m_OnePlayHomeinRunnerList.clear();
}

void InGameScoreManager::ClearInningPlayWorkData() {
    m_IsInningSpawnedRunner = false;
    m_IsInningFirstScore = false;
    m_InningAddedScore = 0;
}

// The end of the match.

bool InGameScoreManager::CheckGameOver() {
    const int home = m_AmountScoreCount.home_Score;
    const int away = m_AmountScoreCount.away_Score;
    const bool isChange = m_BallCountData.IsChange();
    // From the last regular inning on. After the top, a home lead at the third out ends the match,
    // as the bottom is not needed. In the bottom, a home lead ends it at once, an away lead at the
    // third out, and a tie only once the extra innings are used up.
    if (CurrentInning() >= m_GameSettings->InningMax() - 1) {
        if (IsCurrentTop()) {
            if (isChange && home > away) return true;
        } else {
            if (home > away) return true;
            if (isChange) {
                if (away > home) return true;
                if (home == away && CurrentInning() >= m_GameSettings->ExtraInningMax() - 1) return true;
            }
        }
    }
    if (CheckCalledGame()) return true;
    return CheckGameLimitTimeOver();
}

// Looks at the score alone and not at the outs.
bool InGameScoreManager::IsWalkOffGame() const {
    return IsLastInning() && !IsCurrentTop() && HomeScore() > AwayScore();
}

bool InGameScoreManager::CheckCalledGame() {
    if (m_IsCalledGame) return true;
    if (IsEnabledCalledGame() && m_HasCalledGameScore) {
        const int home = m_AmountScoreCount.home_Score;
        const int away = m_AmountScoreCount.away_Score;
        const bool isChange = m_BallCountData.IsChange();
        // In the top, only a home lead at the third out counts. In the bottom, the home lead
        // counts while play goes on and the away lead at the third out. With a margin of 10, 12 to
        // 2 for home after the top gives a lead of 10 and calls the game.
        int lead = 0;
        if (IsCurrentTop()) {
            lead = isChange ? home - away : 0;
        } else {
            lead = isChange ? away - home : home - away;
        }
        // The last inning is left to the ordinary rules of CheckGameOver. Once set, the flag stays
        // until it is cleared, even if the lead shrinks.
        if (static_cast<float>(lead) >= m_CalledGameScore && !IsLastInning()) m_IsCalledGame = true;
    }
    return m_IsCalledGame;
}

bool InGameScoreManager::CheckGameLimitTimeOver() const {
    // The match timer belongs to the match manager.
    return InGameManager::IsValid() && InGameManager::I()->IsGameLimitTimeOver();
}

bool InGameScoreManager::IsEnabledCalledGame() const {
    return m_GameSettings->IsEnabledCalledGame;
}

bool InGameScoreManager::CheckSlugfest() {
    // CheckCalledGame comes first and may set the called-game flag, so even this question can
    // change the book. Both sides need 5 runs and 5 hits.
    return !CheckCalledGame() && HomeScore() >= THRESHHOLD_SLUG_FEST && AwayScore() >= THRESHHOLD_SLUG_FEST &&
           HomeHitCount() >= THRESHHOLD_SLUG_HITCOUNT && AwayHitCount() >= THRESHHOLD_SLUG_HITCOUNT;
}

int InGameScoreManager::SubScore() const {
    return std::abs(HomeScore() - AwayScore());
}

}  // namespace Korvex
