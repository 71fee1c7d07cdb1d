// Batting, steal and substitution records, and the runs, runs batted in, hits and errors drawn from them.

#include <cmath>

#include "src/data/baseball/EarnedRunRule.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

using namespace InGameExtension;
using enum BattingResultType;

namespace {

/// cos 15 degrees: a ball within this angle of the forward axis went to centre.
constexpr float kCenterCos = 0.9659258f;

// Doubles as the test for whether a role was set to a real fielder. CalcBattingResult and
// AggregateBatterRecord use it on ThrowErrorRole to tell a throwing error from none. It relies on
// the enum running unbroken from Pitcher to Right.
bool IsFielderRole(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Right;
}

// Pitcher through Short counts as the infield, so the battery is included and the three outfield
// roles are not.
bool IsInfielderRole(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Short;
}

// Steps from the pitcher's member by the role's distance from Pitcher, so a role equal to Pitcher
// returns first itself. The result members must stand in the same order as RoleType, and the
// caller must have checked the role, since nothing is bounded here.
BattingResultType ByRole(BattingResultType first, RoleType role) {
    return static_cast<BattingResultType>(static_cast<int>(first) + static_cast<int>(role) -
                                          static_cast<int>(RoleType::Pitcher));
}

// The bounded form of ByRole: a role outside from..to yields other instead of running into the
// next group of members. With from at Left, a ball to Left adds 0 and returns first, while one to
// Short returns other. Reordering either enum silently changes the recorded results.
BattingResultType ByRange(BattingResultType first, RoleType role, RoleType from, RoleType to, BattingResultType other) {
    if (role < from || role > to) return other;
    return static_cast<BattingResultType>(static_cast<int>(first) + static_cast<int>(role) - static_cast<int>(from));
}

// Coming home outranks the base reached. Extra bases need a known fielder to name the member;
// without one the hit drops through to the single, whose fallback is PitcherHit.
BattingResultType GetResultHit(BaseType base, RoleType role, bool isHomeIn) {
    if (isHomeIn) return InsideTheParkHomeRun;
    const bool isFielder = IsFielderRole(role);
    if (base == BaseType::Third && isFielder) return ByRole(PitcherTriple, role);
    if (base == BaseType::Second && isFielder) return ByRole(PitcherDouble, role);
    return ByRange(PitcherHit, role, RoleType::Pitcher, RoleType::Right, PitcherHit);
}

// Grounders have members of their own for the infield roles; whatever lies outside Pitcher to
// Short shares GrounderToOutfield.
BattingResultType GetResultGrounder(RoleType role) {
    return ByRange(GrounderToPitcher, role, RoleType::Pitcher, RoleType::Short, GrounderToOutfield);
}

// The foul flag picks which run of members is indexed; the role then selects the place within it.
BattingResultType GetResultFly(RoleType role, bool isFoul) {
    return ByRange(isFoul ? PitcherFoulFly : PitcherFly, role, RoleType::Pitcher, RoleType::Right, PitcherFoulFly);
}

BattingResultType GetResultLiner(RoleType role, bool isFoul) {
    return ByRange(isFoul ? PitcherFoulLiner : PitcherLiner, role, RoleType::Pitcher, RoleType::Right,
                   PitcherFoulLiner);
}

// The indexed run starts at the catcher, so the pitcher's double play is reached through the
// fallback. GetResultTriplePlay is built the same way.
BattingResultType GetResultDoublePlay(RoleType role) {
    return ByRange(CatcherDoublePlay, role, RoleType::Catcher, RoleType::Right, PitcherDoublePlay);
}

BattingResultType GetResultTriplePlay(RoleType role) {
    return ByRange(CatcherTriplePlay, role, RoleType::Catcher, RoleType::Right, PitcherTriplePlay);
}

// The outfielders have their own members; a run scored on a fly caught by another role gets the
// general SacrificeFly.
BattingResultType GetResultSacrificeFly(RoleType role) {
    return ByRange(LeftSacrificeFly, role, RoleType::Left, RoleType::Right, SacrificeFly);
}

// Pitcher to Short have their own members, and a bunt handled by another role gets the general
// SacrificeBunt.
BattingResultType GetResultSacrificeBunt(RoleType role) {
    return ByRange(PitcherSacrificeBunt, role, RoleType::Pitcher, RoleType::Short, SacrificeBunt);
}

// The range stops at Center because RightError is the fallback. Right field lands there, and so
// does a role that names no fielder.
BattingResultType GetResultError(RoleType role) {
    return ByRange(PitcherError, role, RoleType::Pitcher, RoleType::Center, RightError);
}

/// Centre, left or right of the three members, by the ground direction of the ball from home plate.
BattingResultType ByDirection(const Engine::Vector3& direction, BattingResultType left, BattingResultType center,
                              BattingResultType right) {
    // Flattening removes the height of the ball, so a high fly and a grounder on the same line get
    // the same field.
    const Engine::Vector3 horizontal = HorizontalDirection(direction);
    // The z component is compared with the cosine: 10 degrees off the axis gives about 0.985 and
    // is centre, 20 degrees gives about 0.940 and goes on to the sign of x. Exactly on the limit
    // counts as a side.
    if (horizontal.z > kCenterCos) return center;
    return horizontal.x < 0 ? left : right;
}

}  // namespace

const BattingRecord& InGameScoreManager::InvalidRecord() {
    // Built once on first use and kept for the life of the program, so references to it stay
    // valid.
    static const BattingRecord record = [] {
        BattingRecord invalid;
        invalid.Id = -1;
        invalid.Order = -1;
        invalid.Result = DeadBall;
        return invalid;
    }();
    return record;
}

// Records are filed under the side that batted. Anything about pitchers or fielders of a team must
// therefore be read from the other side's list.
const std::vector<BattingRecord>& InGameScoreManager::Records(HomeAway side) const {
    return side == HomeAway::HOME ? m_ListHomeBattingRecord : m_ListAwayBattingRecord;
}

std::vector<BattingRecord>& InGameScoreManager::MutableRecords(HomeAway side) {
    return side == HomeAway::HOME ? m_ListHomeBattingRecord : m_ListAwayBattingRecord;
}

// The reference points into the list itself, so it must not be held across a call that adds or
// removes records.
const BattingRecord& InGameScoreManager::GetLastBattingRecord(HomeAway homeAway) const {
    const std::vector<BattingRecord>& records = Records(homeAway);
    return records.empty() ? InvalidRecord() : records.back();
}

// Newest first: with records 1 to 5 this gives 5, 4, 3. Places without a record keep the invalid
// one, so callers can tell them by the Id of -1.
std::array<BattingRecord, 3> InGameScoreManager::LastBatterRecords() const {
    const std::vector<BattingRecord>& records = Records(BattingSide());
    std::array<BattingRecord, 3> last{InvalidRecord(), InvalidRecord(), InvalidRecord()};
    for (size_t i = 0; i < last.size() && i < records.size(); ++i) last[i] = records[records.size() - 1 - i];
    return last;
}

bool InGameScoreManager::HasBatterRecord(HomeAway side, uint64_t playerId) const {
    for (const BattingRecord& record : Records(side)) {
        if (record.PlayerId == playerId) return true;
    }
    return false;
}

// An empty function would throw when called, so it is answered with 0 before the loop.
int InGameScoreManager::CalcResultCountWithPred(const std::function<bool(const BattingRecord&)>& pred,
                                                HomeAway homeAway) const {
    if (!pred) return 0;
    int count = 0;
    for (const BattingRecord& record : Records(homeAway)) count += pred(record) ? 1 : 0;
    return count;
}

// The matches are copies in batting order and stay usable when the list changes later. An empty
// function gives an empty list.
std::vector<BattingRecord> InGameScoreManager::PickupResultsWithPred(
    const std::function<bool(const BattingRecord&)>& pred, HomeAway homeAway) const {
    std::vector<BattingRecord> picked;
    if (!pred) return picked;
    for (const BattingRecord& record : Records(homeAway)) {
        if (pred(record)) picked.push_back(record);
    }
    return picked;
}

int InGameScoreManager::GetForwardBaseCount(HomeAway homeAway) const {
    return CalcResultCountWithPred([](const BattingRecord& record) { return IsForwardBase(record.Result); }, homeAway);
}

// Guards against recording one at-bat twice: the same batter as in the last record is refused. The
// exception is a last record of MidstreamEnd, where his at-bat was cut short and he may still
// complete it.
bool InGameScoreManager::IsAggregateBatterRecord(uint64_t currentBatterId) const {
    const BattingRecord& last = LastBatterRecord();
    return last.PlayerId != currentBatterId || last.Result == MidstreamEnd;
}

// Two conditions must agree: at least two outs were added in the play, and the caught fly plus the
// forced outs make exactly two. A fly catch and one forced out give 1 + 1 = 2, whereas a fly catch
// followed by a tag not counted as forced gives 1 and is no double play here.
bool InGameScoreManager::CheckDoublePlay(const BattingJudgement& judgement) const {
    return m_OnePlayAddedOut >= 2 && (judgement.IsFlyOut ? 1 : 0) + judgement.ForcedOutCount == 2;
}

bool InGameScoreManager::CheckTriplePlay(const BattingJudgement& judgement) const {
    return m_OnePlayAddedOut >= 3 && (judgement.IsFlyOut ? 1 : 0) + judgement.ForcedOutCount == 3;
}

// The order of the tests is the order of precedence, and the first match returns. The call also
// writes to participants when an error is scored, so it has to run before the runs are charged.
BattingResultType InGameScoreManager::CalcBattingResult(const BattingJudgement& judgement,
                                                        AtBatParticipants& participants) {
    const RoleType role = judgement.CatchedRoleType;
    // Balls that left the field are settled by direction alone, before the fielder's role or the
    // outs are looked at.
    if (judgement.JudgeHomerun) {
        return ByDirection(judgement.BallDirection, LeftHomeRun, CenterHomeRun, RightHomeRun);
    }
    if (judgement.JudgeEntitled2B) {
        return ByDirection(judgement.BallDirection, LeftDouble, CenterDouble, RightDouble);
    }
    if (m_IsStrikeOut) return judgement.IsBatterSwing ? StruckOutSwinging : CalledOutOnStrikes;
    if (judgement.IsThreeBunt) return ThreeBunt;
    if (m_BallCountData.Is4Ball()) return FourBall;
    if (CheckDoublePlay(judgement)) return GetResultDoublePlay(role);
    if (CheckTriplePlay(judgement)) return GetResultTriplePlay(role);
    if (judgement.IsFlyOut) {
        // A scoring runner turns the fly out into a sacrifice fly before liner, fair or foul are
        // considered.
        if (m_OnePlayAddedScore > 0) return GetResultSacrificeFly(role);
        if (judgement.IsLiner) return GetResultLiner(role, !judgement.IsCatchedInFairZone);
        return GetResultFly(role, !judgement.IsCatchedInFairZone);
    }
    // The batter reached base and nobody was forced out. With a forced out he is on base at a
    // runner's expense, and the play goes on to the bunt and grounder cases below.
    if (judgement.IsGettingBase && judgement.ForcedOutCount < 1) {
        // An out made elsewhere on a ball handled by the infield takes the hit away, even though
        // the batter is on base.
        if (m_OnePlayAddedOut >= 1 && IsInfielderRole(role)) return GetResultGrounder(role);
        const BattingResultType hit = GetResultHit(judgement.BatterOccupation, role, judgement.IsBatterHomeIn);
        // A play predicted as an infield hit stays a hit: the prediction blanks both the throwing
        // and the catching error.
        const bool isThrowError = IsFielderRole(judgement.ThrowErrorRole) && !judgement.IsPredictedInfieldHit;
        const bool isCatchError = judgement.IsCatchErrorRecord && !judgement.IsPredictedInfieldHit;
        // Tested ahead of the errors, but only taken when no error occurred, so an error on the
        // same play wins over the choice.
        if (judgement.IsFieldersChoiceOccured && !judgement.IsErrorOccured) return FieldersChoice;
        if (isThrowError || isCatchError) {
            // This fills the outer optional with an empty inner one, meaning "settled, and no
            // pitcher is responsible". Leaving the outer one empty would instead mean "do not
            // touch the batter's pitcher".
            participants.BatterResponsibilityPitcherId = std::optional<uint64_t>();
            // With two outs counted, a clean play would have ended the inning, so the runs that
            // follow are no longer earned. The flag travels back in participants and reaches the
            // umpire through ApplyParticipants.
            if (m_BallCountData.outCount >= 2) participants.IgnoreCountEarnedRun = true;
            // The throwing error is charged ahead of the catching error when both happened.
            return GetResultError(isThrowError ? judgement.ThrowErrorRole : judgement.CatchErrorRole);
        }
        // An infield hit is recorded as a single whichever base the batter ended on, unless he
        // came all the way home.
        if (judgement.IsPredictedInfieldHit) {
            return judgement.IsBatterHomeIn ? InsideTheParkHomeRun
                                            : ByRange(PitcherHit, role, RoleType::Pitcher, RoleType::Right, PitcherHit);
        }
        return hit;
    }
    // A bunt counts as a sacrifice when the lead runner was moved up or a run scored, provided the
    // inning is not over. With the third out made, it falls to the plain grounder.
    if (judgement.IsBatterBunt && (judgement.IsSuccessToDriveTopRunner || m_OnePlayAddedScore >= 1) &&
        m_BallCountData.outCount < 3) {
        return GetResultSacrificeBunt(role);
    }
    // What is left is a ball on the ground that earned no hit, including a batter who reached
    // first while a runner was forced out.
    return GetResultGrounder(role);
}

namespace {

// A missing controller or missing player data gives 0, which the records then carry as the id.
uint64_t PlayerIdOf(const GameCharacterController* controller) {
    return controller && controller->MyData() ? controller->MyData()->Id() : 0;
}

// The umpire's judgement of the play and the batter-runner's state, as the batting record reads them.
BattingJudgement JudgementOfThePlay() {
    // Managers that do not exist leave their fields at the defaults. The result is a plain set of
    // values, so it can be kept and scored after the play has moved on.
    BattingJudgement judgement;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire) {
        judgement.JudgeHomerun = umpire->JudgeHomerun;
        judgement.JudgeEntitled2B = umpire->JudgeEntitled2B;
        judgement.IsBatterSwing = umpire->IsBatterSwing();
        judgement.IsThreeBunt = umpire->IsThreeBunt;
        judgement.IsFlyOut = umpire->IsFlyOut;
        judgement.IsLiner = umpire->IsLiner;
        judgement.IsCatchedInFairZone = umpire->IsCatchedInFairZone;
        judgement.ForcedOutCount = umpire->ForcedOutCount;
        judgement.CatchedRoleType = umpire->CatchedRoleType;
        judgement.ThrowErrorRole = umpire->ThrowErrorRole;
        judgement.CatchErrorRole = umpire->CatchErrorRole();
        judgement.IsCatchErrorRecord = umpire->CatchErrorInfo().IsErrorRecord();
        judgement.IsPredictedInfieldHit = umpire->IsPredictedInfieldHit;
        judgement.IsFieldersChoiceOccured = umpire->IsFieldersChoiceOccured();
        judgement.IsErrorOccured = umpire->IsErrorOccured();
        judgement.IsBatterBunt = umpire->IsBatterBunt();
        judgement.IsSuccessToDriveTopRunner = umpire->IsSuccessToDriveTopRunner;
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        if (const Ref<RunnerControllerSkelton> batter =
                characters->CurrentBatterController().As<RunnerControllerSkelton>()) {
            judgement.IsGettingBase = batter->IsGettingBase();
            judgement.BatterOccupation = batter->CurrentOccupation();
            judgement.IsBatterHomeIn = batter->IsHomeIn();
        }
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : Ref<BattingBallBehaviour>{};
    if (ball) {
        // A ball is present only if the field manager was, so field needs no check of its own. The
        // direction is taken from where the ball is at this moment, which ties the reading to the
        // time of the play.
        judgement.BallDirection = HorizontalDirection(field->GetBasePoint(BaseType::Home), ball->GetRealPosition());
    }
    return judgement;
}

// Who took part in the at-bat that ends, read from the characters on the field.
AtBatParticipants ParticipantsOfTheAtBat() {
    AtBatParticipants participants;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        const Ref<GameCharacterController> batter = characters->CurrentBatterController();
        participants.BatterId = PlayerIdOf(batter.Get());
        if (batter && batter->MyOrder()) participants.Order = batter->MyOrder()->BattingOrder();
        participants.PitcherId = PlayerIdOf(characters->CurrentPitcherController().Get());
        // Only the lookup is stored, not the ids: the fielder is found when the record asks for
        // him. Holding characters by value keeps the reference valid after this function returns.
        participants.DefenseId = [characters](RoleType role) {
            return characters ? PlayerIdOf(characters->GetDefense(role).Get()) : 0;
        };
        // Gathers the runners put out, so that EarnedRunRule can pick the pitcher answerable for
        // the forced one, whose place a batter on base takes over.
        std::vector<EarnedRunRule::RunnerOut> putOut;
        for (const Ref<RunnerControllerSkelton>& runner : characters->ListOutRunner()) {
            // A runner without his player's data charges nobody, and stands in no forced runner's place.
            if (runner && runner->MyData()) {
                putOut.push_back(
                    {.responsible = runner->MyData()->ResponsibilityPitcherId(), .forced = runner->IsForceRunning()});
            } else if (runner && runner->IsForceRunning()) {
                putOut.push_back({.forced = true});
            }
        }
        participants.ForcedOutRunnerResponsibilityPitcherId = EarnedRunRule::ForcedRunner(putOut);
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : Ref<BattingBallBehaviour>{}) {
        participants.IsScheduledToBallDead = ball->IsScheduledToBallDead();
    }
    // Starts from the umpire's current state, so a suspension begun earlier in the inning also
    // covers this at-bat.
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I())
        participants.IgnoreCountEarnedRun = umpire->IgnoreCountEarnedRun();
    return participants;
}

// What recording the at-bat changed: the umpire's earned-run rule and the batter's responsible pitcher.
void ApplyParticipants(const AtBatParticipants& participants) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // The suspension is started once and not ended here; a flag that is already set is left alone.
    if (umpire && participants.IgnoreCountEarnedRun && !umpire->IgnoreCountEarnedRun()) {
        umpire->StartIgnoreCountEarnedRuns();
    }
    // An empty outer optional means the at-bat decided nothing about the batter. A filled one is
    // handed on even if its inner value is empty, which clears his pitcher.
    if (!participants.BatterResponsibilityPitcherId) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter =
        characters ? characters->CurrentBatterController() : Ref<GameCharacterController>{};
    if (batter && batter->MyData())
        batter->MyData()->SetResponsibilityPitcherId(*participants.BatterResponsibilityPitcherId);
}

}  // namespace

// A preview from the live field. The participants are a local copy, so changes made while scoring
// are dropped, and neither the umpire nor the batter is affected.
BattingResultType InGameScoreManager::CalcBattingResult() {
    AtBatParticipants participants = ParticipantsOfTheAtBat();
    return CalcBattingResult(JudgementOfThePlay(), participants);
}

// Freezes the play while ball, runners and umpire still show it. The next call that aggregates a
// record uses this copy in place of the live field.
void InGameScoreManager::KeepPlayForRecord() {
    m_KeptPlay = KeptPlay{JudgementOfThePlay(), ParticipantsOfTheAtBat()};
}

// Scores the kept play if there is one and the live field otherwise, then passes the earned-run
// changes on to the umpire and the batter.
void InGameScoreManager::AggregateBatterRecord() {
    const BattingJudgement judgement = m_KeptPlay ? m_KeptPlay->judgement : JudgementOfThePlay();
    AtBatParticipants participants = m_KeptPlay ? m_KeptPlay->participants : ParticipantsOfTheAtBat();
    // Cleared after both parts are copied out. If it stayed, the next at-bat would be recorded
    // with this one's batter and judgement.
    m_KeptPlay.reset();
    AggregateBatterRecord(judgement, participants);
    ApplyParticipants(participants);
}

// A kept play is used up here too, even when a finished record is passed in, so it cannot leak
// into the next at-bat. Nothing is written back to the umpire or the batter.
void InGameScoreManager::AggregateBatterRecordInMidstreamEnd(const std::optional<BattingRecord>& record) {
    const AtBatParticipants participants = m_KeptPlay ? m_KeptPlay->participants : ParticipantsOfTheAtBat();
    m_KeptPlay.reset();
    AggregateBatterRecordInMidstreamEnd(record, participants);
}

// The steps depend on each other: the result comes first, error fielder and runs batted in follow
// from it, then responsibility is settled, and the runs are charged last. A batter refused by
// IsAggregateBatterRecord leaves list and participants unchanged.
void InGameScoreManager::AggregateBatterRecord(const BattingJudgement& judgement, AtBatParticipants& participants) {
    if (!IsAggregateBatterRecord(participants.BatterId)) return;
    BattingRecord record;
    // Ids count from 1 within each side: after four records the next gets 5. Steal records refer
    // to an at-bat by this number.
    record.Id = static_cast<int>(Records(BattingSide()).size()) + 1;
    record.PlayerId = participants.BatterId;
    record.Order = participants.Order;
    record.PitcherId = participants.PitcherId;
    record.AddedOut = m_OnePlayAddedOut;
    record.AddedOutWithoutBatting = m_OnePlayAddedOutWithoutBatting;
    record.Inning = CurrentInning();
    // Runners who came home earlier in the same at-bat go in first, ahead of those the batted ball
    // brought in.
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerListWithoutBatting) {
        record.HomeinPlayerIds.push_back(runner.PlayerId);
    }
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerList) record.HomeinPlayerIds.push_back(runner.PlayerId);
    record.Result = CalcBattingResult(judgement, participants);
    if (record.Result >= PitcherError && record.Result <= RightError && participants.DefenseId) {
        record.ErrorPlayerId = participants.DefenseId(static_cast<RoleType>(static_cast<int>(record.Result) - 91));
    }
    if (IsFielderRole(judgement.ThrowErrorRole) && participants.IsScheduledToBallDead) {
        record.BallDeadThrowErrorDefenseRole = judgement.ThrowErrorRole;
        if (record.Result == PitcherDouble) record.Result = PitcherHit;
    }
    record.Rbi = CalcRbi(record.Result);
    const BattingResultType result = record.Result;
    // The suspension has to be decided before the two calls below, because both take the flag as
    // input. It is only ever switched on here.
    if (EarnedRunRule::Suspends(result, m_BallCountData.outCount)) participants.IgnoreCountEarnedRun = true;
    // A filled answer replaces what CalcBattingResult stored for an error; an empty one leaves it
    // standing.
    if (std::optional<std::optional<uint64_t>> responsible =
            EarnedRunRule::BatterResponsibility(result, participants.PitcherId, participants.IgnoreCountEarnedRun,
                                                judgement.IsGettingBase && judgement.ForcedOutCount > 0,
                                                participants.ForcedOutRunnerResponsibilityPitcherId)) {
        participants.BatterResponsibilityPitcherId = std::move(responsible);
    }
    // The batter's responsibility is settled before the runs are charged: his own run on a home run is earned to the
    // pitcher who faced him.
    CalcRunsAllowedAndEr(record.Result, participants.PitcherId, participants.IgnoreCountEarnedRun,
                         record.RunsAllowedPitcherIds, record.ErPitcherIds, participants.BatterResponsibilityPitcherId);
    // The record is moved into the list and must not be read after this line.
    MutableRecords(BattingSide()).push_back(std::move(record));
}

// Takes a finished record as it is, under the same guard against a second entry for the batter.
void InGameScoreManager::AggregateBatterRecord(const BattingRecord& record, uint64_t currentBatterId) {
    if (IsAggregateBatterRecord(currentBatterId)) MutableRecords(BattingSide()).push_back(record);
}

// Closes an at-bat that had no result of its own. There is no duplicate check: a given record is
// stored unchanged, and otherwise one is built from the counts so far.
void InGameScoreManager::AggregateBatterRecordInMidstreamEnd(const std::optional<BattingRecord>& record,
                                                             const AtBatParticipants& participants) {
    if (record) {
        MutableRecords(BattingSide()).push_back(*record);
        return;
    }
    BattingRecord cut;
    cut.Id = static_cast<int>(Records(BattingSide()).size()) + 1;
    cut.PlayerId = participants.BatterId;
    cut.Order = participants.Order;
    cut.PitcherId = participants.PitcherId;
    cut.AddedOut = m_OnePlayAddedOut;
    cut.AddedOutWithoutBatting = m_OnePlayAddedOutWithoutBatting;
    cut.Inning = CurrentInning();
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerListWithoutBatting) {
        cut.HomeinPlayerIds.push_back(runner.PlayerId);
    }
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerList) cut.HomeinPlayerIds.push_back(runner.PlayerId);
    cut.Result = MidstreamEnd;
    // The batter gets no credit, but runners who came home are still listed and their runs still
    // charged to the pitchers.
    cut.Rbi = 0;
    CalcRunsAllowedAndEr(MidstreamEnd, participants.PitcherId, participants.IgnoreCountEarnedRun,
                         cut.RunsAllowedPitcherIds, cut.ErPitcherIds);
    MutableRecords(BattingSide()).push_back(std::move(cut));
}

// Adds to the named side, whoever is batting, and without the duplicate check.
void InGameScoreManager::AddBattingRecord(HomeAway homeAway, const BattingRecord& record) {
    MutableRecords(homeAway).push_back(record);
}

void InGameScoreManager::SetLastBattingOrder(HomeAway homeAway, int order) {
    std::vector<BattingRecord>& records = MutableRecords(homeAway);
    if (!records.empty()) records.back().Order = order;
}

// Takes back the newest record of the batting side. As ids follow the list size, the next record
// gets the freed number again.
void InGameScoreManager::RevertLatestBatterRecord() {
    std::vector<BattingRecord>& records = MutableRecords(BattingSide());
    if (!records.empty()) records.pop_back();
}

void InGameScoreManager::ClearBattingRecord() {
    m_ListHomeBattingRecord.clear();
    m_ListAwayBattingRecord.clear();
}

// Sets aside outs and runs made during an at-bat before the ball is put in play, so the record can
// list them apart from the batted play. It adds and does not clear the source: one out saved twice
// without clearing the play data would count as 2.
void InGameScoreManager::SaveAddedCountWithoutBatting() {
    m_OnePlayAddedOutWithoutBatting += m_OnePlayAddedOut;
    m_OnePlayHomeinRunnerListWithoutBatting.insert(m_OnePlayHomeinRunnerListWithoutBatting.end(),
                                                   m_OnePlayHomeinRunnerList.begin(), m_OnePlayHomeinRunnerList.end());
}

void InGameScoreManager::ClearOnePlayWorkDataWithoutBatting() {
    m_OnePlayAddedOutWithoutBatting = 0;
    m_OnePlayHomeinRunnerListWithoutBatting.clear();
}

// Runs charged, runs batted in, hits and errors.

int InGameScoreManager::CalcRbi(BattingResultType result) const {
    // A run that scores on a double play earns the batter nothing.
    if (IsDoublePlay(result)) return 0;
    int rbi = m_OnePlayAddedScore;
    if (IsError(result)) {
        // With two outs counted, the error alone kept the inning alive, so none of its runs are
        // credited.
        if (m_BallCountData.outCount == 2) return 0;
        for (const HomeinRunner& runner : m_OnePlayHomeinRunnerList) {
            // On an error, runs by the batter himself and by a runner from first are taken off. If
            // runners from third and first score, 2 - 1 leaves one run batted in.
            if (runner.BeginningOccupation == BaseType::Home || runner.BeginningOccupation == BaseType::First) --rbi;
        }
    }
    return rbi;
}

// Adds one entry per run, so a pitcher charged with two runs appears twice and readers count
// occurrences. Each earned run is also in the runs-allowed list.
void InGameScoreManager::CalcRunsAllowedAndEr(BattingResultType result, uint64_t mountPitcherId, bool ignoreEarnedRuns,
                                              std::vector<uint64_t>& runsAllowedPitcherIdList,
                                              std::vector<uint64_t>& erPitcherIdList,
                                              const std::optional<std::optional<uint64_t>>& batterPitcherId) const {
    const auto charge = [&](const std::optional<uint64_t>& responsible) {
        const EarnedRunRule::Charge run =
            EarnedRunRule::ChargeRun(result, mountPitcherId, ignoreEarnedRuns, responsible);
        runsAllowedPitcherIdList.push_back(run.pitcherId);
        if (run.earned) erPitcherIdList.push_back(run.pitcherId);
    };
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerListWithoutBatting) charge(runner.ResponsibilityPitcherId);
    for (const HomeinRunner& runner : m_OnePlayHomeinRunnerList) {
        // A runner who began the play at home is the batter. His own data may not yet show the
        // pitcher settled for this at-bat, so the value passed in replaces it when there is one.
        const bool batter = runner.BeginningOccupation == BaseType::Home && batterPitcherId;
        charge(batter ? *batterPitcherId : runner.ResponsibilityPitcherId);
    }
}

// Rebuilds all four counts from the records, so it can be called at any time without doubling
// them.
void InGameScoreManager::RecalcHitAndError() {
    m_CalcedHomeHitCount = 0;
    m_CalcedAwayHitCount = 0;
    m_CalcedHomeErrorCount = 0;
    m_CalcedAwayErrorCount = 0;
    for (const BattingRecord& record : m_ListHomeBattingRecord) {
        if (IsError(record.Result)) {
            // The batter reached base on the fielders' error, so it counts against the away team
            // although the record is the home side's. The second loop mirrors this.
            ++m_CalcedAwayErrorCount;
        } else if (IsHit(record.Result)) {
            ++m_CalcedHomeHitCount;
        }
    }
    for (const BattingRecord& record : m_ListAwayBattingRecord) {
        if (IsError(record.Result)) {
            ++m_CalcedHomeErrorCount;
        } else if (IsHit(record.Result)) {
            ++m_CalcedAwayHitCount;
        }
    }
}

int InGameScoreManager::OpponentTeamHitCount() const {
    return GlobalDataManager::I()->GetOppoentTeamIndex() == static_cast<int>(HomeAway::HOME) ? HomeHitCount()
                                                                                             : AwayHitCount();
}

bool InGameScoreManager::IsHitHomeTeam() const {
    return CalcResultCountWithPred([](const BattingRecord& record) { return IsHit(record.Result); }, HomeAway::HOME) >
           0;
}

bool InGameScoreManager::IsHitAwayTeam() const {
    return CalcResultCountWithPred([](const BattingRecord& record) { return IsHit(record.Result); }, HomeAway::AWAY) >
           0;
}

}  // namespace Korvex
