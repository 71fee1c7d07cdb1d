#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/PitcherRightsRule.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/records/StatsRecords.h"

namespace Korvex {

class InGameSettings;
class PlayerInfo;
class TeamInfo;
struct SaveDataScoreboard;

/// A runner who crossed the plate, as the score book charges his run.
struct HomeinRunner {
    uint64_t PlayerId = 0;
    /// Where he stood when the play began; Home for the batter-runner.
    BaseType BeginningOccupation = BaseType::Home;
    /// The pitcher charged with him, when known.
    std::optional<uint64_t> ResponsibilityPitcherId;
};

/// The umpire's judgement of a play and the state of the batter-runner, from which the result of an at-bat is told.
struct BattingJudgement {
    bool JudgeHomerun = false;
    bool JudgeEntitled2B = false;
    /// From home plate to the ball, on the ground; only its direction counts.
    Engine::Vector3 BallDirection{0, 0, 1};
    bool IsBatterSwing = false;
    bool IsThreeBunt = false;
    bool IsFlyOut = false;
    bool IsLiner = false;
    bool IsCatchedInFairZone = true;
    int ForcedOutCount = 0;
    RoleType CatchedRoleType = RoleType::Unassigned;
    bool IsGettingBase = false;
    /// The batter-runner's base now and whether he has reached home.
    BaseType BatterOccupation = BaseType::Home;
    bool IsBatterHomeIn = false;
    RoleType ThrowErrorRole = RoleType::Unassigned;
    RoleType CatchErrorRole = RoleType::Unassigned;
    bool IsCatchErrorRecord = false;
    bool IsPredictedInfieldHit = false;
    bool IsFieldersChoiceOccured = false;
    bool IsErrorOccured = false;
    bool IsBatterBunt = false;
    bool IsSuccessToDriveTopRunner = false;
};

/// Who took part in an at-bat that ends, as the batting record names them.
struct AtBatParticipants {
    uint64_t BatterId = 0;
    /// The batting slot, 0 to 8.
    int Order = 0;
    uint64_t PitcherId = 0;
    /// The player id of the fielder in each role, for the fielder charged with an error.
    std::function<uint64_t(RoleType)> DefenseId;
    /// The batted ball goes dead after it was once caught.
    bool IsScheduledToBallDead = false;
    /// The responsible pitcher of the first forced runner put out in the play.
    std::optional<uint64_t> ForcedOutRunnerResponsibilityPitcherId;
    /// Earned runs no longer count in this half-inning. Recording the at-bat may set it.
    bool IgnoreCountEarnedRun = false;
    /// Set when recording the at-bat changes the batter's responsible pitcher: to this one, or to none.
    std::optional<std::optional<uint64_t>> BatterResponsibilityPitcherId;
};

/// The match's score book: the count, the runs of every inning, the bases, the records of every at-bat, steal and
/// substitution, and the pitchers' rights. It decides when the match is over. Statistics are never kept as running
/// totals: they are picked up from the records when asked for.
class InGameScoreManager final : public SingletonComponent<InGameScoreManager> {
public:
    static constexpr int Inning1 = 0;
    static constexpr int Inning9 = 8;
    static constexpr int NarrowMargin = 1;
    static constexpr int THRESHHOLD_SLUG_FEST = 5;
    static constexpr int THRESHHOLD_SLUG_HITCOUNT = 5;
    static constexpr int kInningCount = 9;

    NESTED_ENUM(AddResult, int, None, Fourball, BatterOut, Change)
    using SaveType = PitcherSaveType;

    InGameScoreManager();
    ~InGameScoreManager() override;

    /// The match's settings, shared with the match manager.
    const InGameSettings& Settings() const { return *m_GameSettings; }
    /// Once, during the scene's set-up: reads the called-game margin.
    void Setup();
    void Clear();

    // The count.

    void ReserveBallCount();
    AddResult AddStrike();
    AddResult AddBall();
    AddResult AddOut();
    void AddOutForDebug() { ++m_OnePlayAddedOut; }
    void SubOutForDebug() { --m_OnePlayAddedOut; }
    void ResetBallCount();
    void ResetBattingCount();
    void ClearBallCountJudgeFlags();
    void SetBallCountParameters(int strike, int ball, int outCount);
    void SetBallCountParametersWithoutOldParameters(int strike, int ball, int outCount);

    int Strike() const { return m_BallCountData.strike; }
    int Ball() const { return m_BallCountData.ball; }
    int Out() const { return m_BallCountData.outCount; }
    int OutBeforeHit() const { return m_BallCountData.old_out; }
    const BallCountData& BallCount() const { return m_BallCountData; }
    bool IsStrikeOut() const { return m_IsStrikeOut; }
    bool IsFourBall() const { return m_IsFourBall; }
    bool IsNoCount() const { return m_BallCountData.IsNoCount(); }
    bool IsStartCount() const { return m_BallCountData.IsFirst(); }

    // Runs.

    void AddScore(int score);
    void AddScore(int score, HomeAway homeaway);
    /// Registers a runner who reached home, whether his run counts now or is held.
    void AddTemporaryScore(int score);
    /// A run now registered would end the match in the home side's favour.
    bool CheckTemporaryWalkOff() const;
    void SetOldScore();
    const ScoreCountData* GetScoreCount(int inning) const;
    const std::vector<ScoreCountData>& GetScoreCountAll() const { return m_ListScoreCount; }
    void SetScoreCount(int inning, const ScoreCountData& data);
    void RecalcScore();

    int HomeScore() const { return m_AmountScoreCount.home_Score; }
    int AwayScore() const { return m_AmountScoreCount.away_Score; }
    int LastHomeScore() const { return m_AmountScoreCount.home_LastScore; }
    int LastAwayScore() const { return m_AmountScoreCount.away_LastScore; }
    int OldHomeScore() const { return m_OldHomeScore; }
    int OldAwayScore() const { return m_OldAwayScore; }
    int CurrentInningHomeScore() const { return m_ListScoreCount[CurrentInning()].home_Score; }
    int CurrentInningAwayScore() const { return m_ListScoreCount[CurrentInning()].away_Score; }
    const ScoreCountData& AmountScoreCount() const { return m_AmountScoreCount; }

    // Innings.

    void NextTurn();
    void SetInningParamters(int inning, bool isTop);
    int CurrentTurn() const { return m_CurrentTurn; }
    int CurrentInning() const;
    bool IsCurrentTop() const { return m_CurrentTurn % 2 == 0; }
    HomeAway BattingSide() const { return IsCurrentTop() ? HomeAway::AWAY : HomeAway::HOME; }
    HomeAway FieldingSide() const { return IsCurrentTop() ? HomeAway::HOME : HomeAway::AWAY; }
    bool IsLastInning() const;
    bool IsExtraInning() const;
    bool IsExtraInningTop() const;
    bool IsExtraTieBreakInning() const;
    bool IsExtraTieBreakInningTop() const;

    // Bases.

    void UpdateDiamondData(const DiamondCountData& data);
    /// Builds the bases from the living runners on the field.
    void AutoUpdateDiamond();
    void ResetDiamond();
    const DiamondCountData& DiamondCount() const { return m_DiamondCountData; }
    bool First() const { return m_DiamondCountData.first; }
    bool Second() const { return m_DiamondCountData.second; }
    bool Third() const { return m_DiamondCountData.third; }

    // The work values of a play and of a half-inning.

    void ClearOnePlayWorkData();
    void ClearInningPlayWorkData();
    int OnePlayAddedScore() const { return m_OnePlayAddedScore; }
    void SetOnePlayAddedScore(int value) { m_OnePlayAddedScore = value; }
    int OnePlayAddedOut() const { return m_OnePlayAddedOut; }
    void SetOnePlayAddedOut(int value) { m_OnePlayAddedOut = value; }
    /// The runners who scored in the current play, in the order they crossed the plate.
    std::vector<HomeinRunner>& OnePlayHomeinRunnerList() { return m_OnePlayHomeinRunnerList; }
    int OnePlayAddedOutWithoutBatting() const { return m_OnePlayAddedOutWithoutBatting; }
    const std::vector<HomeinRunner>& OnePlayHomeinRunnerListWithoutBatting() const {
        return m_OnePlayHomeinRunnerListWithoutBatting;
    }
    int InningAddedScore() const { return m_InningAddedScore; }
    void SetInningAddedScore(int value) { m_InningAddedScore = value; }
    int OnBaseCountHome() const { return m_OnBaseCountHome; }
    void SetOnBaseCountHome(int value) { m_OnBaseCountHome = value; }
    int OnBaseCountAway() const { return m_OnBaseCountAway; }
    void SetOnBaseCountAway(int value) { m_OnBaseCountAway = value; }
    bool IsLeadBeforeOnePlay() const { return m_IsLeadBeforeOnePlay; }
    bool IsBehindBeforeOnePlay() const { return m_IsBehindBeforeOnePlay; }
    int SubScoreBeforeOnePlay() const { return m_SubScoreBeforeOnePlay; }

    // The end of the match. These queries may set the sticky called-game flag: never cache them.

    bool CheckGameOver();
    bool IsWalkOffGame() const;
    bool CheckCalledGame();
    bool CheckGameLimitTimeOver() const;
    void GameSet() { m_IsGameSet = true; }
    bool CheckSlugfest();
    bool CheckSlugfestLive() { return CheckSlugfest(); }
    bool Check3PointsDistOver() const { return SubScore() >= 3; }
    bool Check1PointsDist() const { return SubScore() == 1; }

    bool IsGameSet() const { return m_IsGameSet; }
    bool IsCalledGame() const { return m_IsCalledGame; }
    bool IsInningFirst() const { return m_IsInningFirst; }
    bool IsInningFirstBatter() const { return m_IsInningFirstBatter; }
    bool IsInningFirstScore() const { return m_IsInningFirstScore; }
    bool IsOnePlayScoreUpdate() const { return m_OnePlayScoreUpdateFlag; }
    float CalledGameScore() const { return m_CalledGameScore; }
    /// Whether the content configures a called-game margin; without one no game is called.
    bool HasCalledGameScore() const { return m_HasCalledGameScore; }
    bool IsEnabledCalledGame() const;
    const PvpHighlight& GetPvpHighlight() const { return m_PvpHighlight; }
    PvpHighlight& GetPvpHighlight() { return m_PvpHighlight; }

    // Situation queries.

    bool IsRunner() const { return m_DiamondCountData.IsRunner(); }
    bool IsChancePosition() const { return Second() || Third(); }
    bool IsTiePosition() const { return IsChancePosition(); }
    bool IsChancePositionOld() const { return m_OldDiamondCountData.second || m_OldDiamondCountData.third; }
    bool IsBasesLoaded() const { return First() && Second() && Third(); }
    bool IsBasesEmptyOld() const { return !m_OldDiamondCountData.IsRunner(); }
    bool IsProgressingBase() const;
    /// A runner on first, at most one out before the pitch, no bunt, and the ball fielded by an infielder.
    bool IsOccurDoublePlayCase() const;
    bool IsSpawnedRunner() const { return m_IsInningSpawnedRunner || m_InningAddedScore > 0; }
    bool IsLastInningBottom() const { return IsLastInning() && !IsCurrentTop(); }
    bool IsLateInning() const;
    bool IsEarlyInning() const;
    bool IsAfter1Bottom() const { return CurrentInning() > 0 || !IsCurrentTop(); }
    bool IsCloseContest() const { return IsLateInning() && SubScore() < 2; }
    bool IsPossibleGoodBye() const;
    int SubScore() const;
    bool IsSameScore() const { return HomeScore() == AwayScore(); }
    bool IsZeroSameScore() const { return HomeScore() == 0 && AwayScore() == 0; }
    int NowAttackScore() const { return ScoreOf(BattingSide()); }
    int NowDefenseScore() const { return ScoreOf(FieldingSide()); }
    int AttackTeamBaseBihend() const { return NowAttackScore() - NowDefenseScore(); }
    int DefenseTeamBaseBihend() const { return NowDefenseScore() - NowAttackScore(); }
    int MyTeamScore() const;
    int OpponentScore() const;
    int LastMyTeamScore() const;
    int LastOpponentScore() const;
    bool IsMyTeamAttack() const;
    bool IsLeadMyTeam() const { return MyTeamScore() > OpponentScore(); }
    bool IsDraw() const { return IsSameScore(); }
    bool IsExtendedLead() const;
    bool IsShortenLead() const;
    bool IsReversedScore() const;
    bool IsLeadScore() const;
    std::shared_ptr<TeamInfo> CurrentAttackTeam() const;
    std::shared_ptr<TeamInfo> LastAttackTeam() const;
    std::shared_ptr<TeamInfo> LeadTeam() const;
    std::shared_ptr<TeamInfo> BehindTeam() const;
    bool IsMyTeamFirstPitcher() const;
    bool IsDefTeamFirstPitcher() const;
    int ScoreOf(HomeAway side) const { return side == HomeAway::HOME ? HomeScore() : AwayScore(); }

    // The resume record and the replays.

    SaveDataScoreboard Save() const;
    void Load(const SaveDataScoreboard& data);
    void SaveBeforeReplay();
    void ClearForReplay();
    void LoadAfterReplay();
    bool isReplayPlayed() const { return m_isReplayPlayed; }

    // Batting records.

    /// Records the at-bat that just ended, unless it is recorded already.
    void AggregateBatterRecord();
    void AggregateBatterRecord(const BattingJudgement& judgement, AtBatParticipants& participants);
    /// Appends a record received from the real-time opponent.
    void AggregateBatterRecord(const BattingRecord& record, uint64_t currentBatterId);
    /// Records the cut-off at-bat of the current batter, or appends the opponent's record when one is given.
    void AggregateBatterRecordInMidstreamEnd(const std::optional<BattingRecord>& record);
    void AggregateBatterRecordInMidstreamEnd(const std::optional<BattingRecord>& record,
                                             const AtBatParticipants& participants);
    bool IsAggregateBatterRecord(uint64_t currentBatterId) const;
    /// Holds the play as the field shows it now for the record of its at-bat, which the next recording then takes: the
    /// umpires' discussion of a play clears the ball and sets the runners of the verdict before the at-bat is
    /// recorded, and its record is of the play as it was played.
    void KeepPlayForRecord();
    void ForgetKeptPlay() { m_KeptPlay.reset(); }
    /// The result of the at-bat. When the batter reaches on an error it clears his responsible pitcher and, with two
    /// out, suspends earned runs, both through `participants`.
    BattingResultType CalcBattingResult(const BattingJudgement& judgement, AtBatParticipants& participants);
    /// The result of the play so far, for those who only tell of it: the book is left as it is.
    BattingResultType CalcBattingResult();
    bool CheckDoublePlay(const BattingJudgement& judgement) const;
    bool CheckTriplePlay(const BattingJudgement& judgement) const;
    void AddBattingRecord(HomeAway homeAway, const BattingRecord& record);
    void RevertLatestBatterRecord();
    void ClearBattingRecord();
    /// Keeps the outs and runs of a pitch after which the at-bat goes on.
    void SaveAddedCountWithoutBatting();
    void ClearOnePlayWorkDataWithoutBatting();

    const BattingRecord& LastBatterRecord() const { return GetLastBattingRecord(BattingSide()); }
    std::array<BattingRecord, 3> LastBatterRecords() const;
    bool IsLastBatterRecordValid() const { return !Records(BattingSide()).empty(); }
    const BattingRecord& GetLastBattingRecord(HomeAway homeAway) const;
    bool IsLastBattingRecordValid(HomeAway homeAway) const { return !Records(homeAway).empty(); }
    /// Gives the side's last record another batting slot, so that the order goes on from there; none without one.
    void SetLastBattingOrder(HomeAway homeAway, int order);
    bool HasBatterRecord(HomeAway side, uint64_t playerId) const;
    int CalcResultCountWithPred(const std::function<bool(const BattingRecord&)>& pred, HomeAway homeAway) const;
    std::vector<BattingRecord> PickupResultsWithPred(const std::function<bool(const BattingRecord&)>& pred,
                                                     HomeAway homeAway) const;
    int GetForwardBaseCount(HomeAway homeAway) const;
    const std::vector<BattingRecord>& Records(HomeAway side) const;
    static const BattingRecord& InvalidRecord();

    // Steal and substitution records.

    void RecordSteal(const StealData& stealData, HomeAway side);
    void RecordSteal(const std::array<uint64_t, 3>& before, const std::array<uint64_t, 3>& after, int battingId,
                     int inning, int addedOut);
    /// Describes a pitch on which a steal or squeeze was tried; `after` is the bases after it.
    StealData MakeStealData(const std::array<uint64_t, 3>& after, bool isEndBatting, bool isSqueeze) const;
    bool CheckSteal(const StealData& stealData) const;
    void AddStealRecord(bool isSuccess, uint64_t stealCharaId, HomeAway homeAway, int recordId, int inning,
                        int addedOut);
    void ApplyStealRecord(const std::optional<std::vector<StealDataModel>>& away,
                          const std::optional<std::vector<StealDataModel>>& home);
    void ApplyStealRecordByLoadDigest(const std::vector<StealData>& away, const std::vector<StealData>& home);
    const std::vector<StealDataModel>& AwayStealDatalist() const { return m_AwayStealDatalist; }
    const std::vector<StealDataModel>& HomeStealDatalist() const { return m_HomeStealDatalist; }
    std::array<uint64_t, 3>& beforeRunnerIds() { return m_beforeRunnerIds; }
    /// The alive runners' ids on first, second and third base; an empty base gives 0.
    static void CollectRunnerIds(std::array<uint64_t, 3>& ids);
    /// As `CollectRunnerIds`, but an empty base keeps its slot, and a runner is taken once, from his farthest base.
    static void CollectRunnerIdsNotInitialize(std::array<uint64_t, 3>& ids);
    /// The bases at the start of the next pitch.
    void CollectBeforeRunnerIds() { CollectRunnerIds(m_beforeRunnerIds); }
    /// Records the base changes of a pitch on which a steal or squeeze was tried, before its at-bat is recorded.
    void RecordSteal(bool isEndBatting);

    void AggregateOrderChangeRecord(OrderChangeType type, uint64_t inPlayerId, uint64_t outPlayerId,
                                    std::optional<Baseball::Position> position, std::optional<int> lineup,
                                    Korvex::BaseType runnerBaseType);
    std::vector<OrderChangeRecord> PickupOrderChangeRecordsWithPred(
        const std::function<bool(const OrderChangeRecord&)>& pred, OrderChangeType type) const;
    void AddOrderChangeRecord(HomeAway homeAway, const OrderChangeRecord& record);
    bool ContainsOrderChanged(HomeAway homeAway, uint64_t playerId) const;
    bool IsExistOrderChangeRecord(HomeAway homeAway, OrderChangeType type, int battingRecordId) const;
    bool IsPinchiHitterInning(HomeAway homeAway, uint64_t playerId) const;
    const std::vector<OrderChangeRecord>& OrderChangeRecords(HomeAway side) const;

    // Pitchers' rights and pitch counts.

    /// The fielding side is in a save situation with this many runners on base; notes the kind found.
    bool IsSaveCondition(int runnerCount);
    bool IsHoldCondition(int runnerCount);
    void SetPitcherHoldType(uint64_t pitcherId);
    void AddHoldablePitcher(uint64_t pid);
    void AddHoldPitcher(uint64_t pitcherId);
    /// Moves the win, loss, save and hold after a play that wrote a score.
    void UpdateRightForPitcher(std::optional<uint64_t> offencePitcherId, std::optional<uint64_t> mountPitcherId,
                               bool isReplay = false);
    void FixHoldPithcers();
    const std::optional<uint64_t>& WinPitcherId() const { return m_WinPitcherId; }
    void SetWinPitcherId(std::optional<uint64_t> id) { m_WinPitcherId = id; }
    const std::optional<uint64_t>& LosePitcherId() const { return m_LosePitcherId; }
    void SetLosePitcherId(std::optional<uint64_t> id) { m_LosePitcherId = id; }
    const std::optional<uint64_t>& SaveablePitcherId() const { return m_SaveablePitcherId; }
    void SetSaveablePitcherId(std::optional<uint64_t> id) { m_SaveablePitcherId = id; }
    const std::optional<uint64_t>& HoldablePitcherId() const;
    void SetHoldablePitcherId(std::optional<uint64_t> id);
    const std::vector<std::optional<uint64_t>>& HoldPicherIdList() const { return m_HoldPitcherIdList; }
    void SetHoldPicherIdList(std::vector<std::optional<uint64_t>> list) { m_HoldPitcherIdList = std::move(list); }
    SaveType CurrentPitcherSaveType() const { return m_CurrentPitcherSaveType; }
    void AddPitchingCountAtBat();
    void ResetPitchingCountAtBat();
    void ResetPitchingCountAtBatOnPlayerChange();
    int TotalPitchingCountAtBat() const { return m_PrevPitchingCountAtBat + PitchingCountAtBat; }

    int PitchingCountAtBat = 0;
    int PitchingCounter = 0;

    // Runs charged, runs batted in, hits and errors.

    int CalcRbi(BattingResultType result) const;
    /// Charges every run of the at-bat, those that scored on its earlier pitches first. `batterPitcherId`, where set,
    /// is the responsible pitcher that the at-bat gives its batter, which charges his own run.
    void CalcRunsAllowedAndEr(BattingResultType result, uint64_t mountPitcherId, bool ignoreEarnedRuns,
                              std::vector<uint64_t>& runsAllowedPitcherIdList, std::vector<uint64_t>& erPitcherIdList,
                              const std::optional<std::optional<uint64_t>>& batterPitcherId = std::nullopt) const;
    void RecalcHitAndError();
    int HomeHitCount() const { return m_CalcedHomeHitCount; }
    int AwayHitCount() const { return m_CalcedAwayHitCount; }
    int HomeErrorCount() const { return m_CalcedHomeErrorCount; }
    int AwayErrorCount() const { return m_CalcedAwayErrorCount; }
    /// The hits of the user's opponent.
    int OpponentTeamHitCount() const;
    bool IsHitHomeTeam() const;
    bool IsHitAwayTeam() const;

    // Statistics lines.

    std::vector<PitcherStats> PickUpPitcherStatsAll(HomeAway homeAway) const;
    /// One pitcher's line over one inning, or the whole match for -1; none when he faced no batter in it.
    std::optional<PitcherStats> PickUpTargetPitcherStats(uint64_t pitcherId, HomeAway pitcherSide, int inning) const;
    /// Each starter with a batting slot, in batting order, each followed by the players who replaced him.
    std::vector<FielderStats> PickUpFielderStatsAll(HomeAway homeAway) const;
    FielderStats PickUpTargetFielderStats(uint64_t playerId, HomeAway side, Baseball::Position position,
                                          const OrderChangeRecord* orderChange) const;
    std::vector<BattingRecord> PickUpTargetBatterRecords(uint64_t playerId, HomeAway side) const;
    std::vector<HomerunStats> PickUpTargetHomerunStatsAll(HomeAway homeAway) const;
    int PickUpTargetRbiAll(HomeAway homeAway) const;

    CareerStats PickUpCareerStats(HomeAway homeAway) const;
    bool CheckNoHitter(bool isWin, HomeAway side, int inning) const;
    bool CheckPerfectGame(bool isWin, HomeAway side, int inning) const;
    bool CheckShutout(bool isWin, HomeAway side, int inning) const;
    bool CheckComplete(bool isWin, HomeAway side, int inning) const;
    bool CheckShutoutRelay(bool isWin, HomeAway side, int inning) const;
    /// A commentary line when a pitcher nears an achievement in the last inning, or 0.
    uint32_t PitcherLive();

protected:
    void Initialize() override;

private:
    std::vector<BattingRecord>& MutableRecords(HomeAway side);
    std::vector<OrderChangeRecord>& MutableOrderChangeRecords(HomeAway side);
    std::vector<StealDataModel>& MutableSteals(HomeAway side);
    const std::vector<StealDataModel>& Steals(HomeAway side) const;
    HomeAway UserSide() const;
    std::shared_ptr<TeamInfo> TeamOf(HomeAway side) const;
    /// An opposing record names another pitcher than the closing one, or (when asked) is a hit or no easy out.
    bool IsAtBatOfAnotherPitcher(HomeAway side, bool orHit, bool orNotEasyOut) const;
    std::optional<uint64_t>& HoldableSlot();
    int& HoldableOutCount();
    int& HoldableInning();
    /// The rights' view of the match for the side in the field, and the rights as this book holds them.
    PitcherRightsRule::Situation RightsSituation(int runnerCount) const;
    PitcherRightsRule::Rights Rights();
    void SetDirty() const;

    std::shared_ptr<InGameSettings> m_GameSettings;
    BallCountData m_BallCountData;
    std::vector<ScoreCountData> m_ListScoreCount;
    DiamondCountData m_DiamondCountData;
    DiamondCountData m_OldDiamondCountData;
    ScoreCountData m_AmountScoreCount;
    bool m_IsStrikeOut = false;
    bool m_IsFourBall = false;
    struct KeptPlay {
        BattingJudgement judgement;
        AtBatParticipants participants;
    };
    std::optional<KeptPlay> m_KeptPlay;
    int m_CurrentTurn = 0;
    std::vector<StealDataModel> m_AwayStealDatalist;
    std::vector<StealDataModel> m_HomeStealDatalist;
    int m_PrevPitchingCountAtBat = 0;
    bool m_IsInningFirstBatter = true;
    bool m_IsInningFirst = true;
    SaveType m_CurrentPitcherSaveType = SaveType::NONE;
    OrderedMap<uint64_t, int> m_RequiredHoldOutCountDic;
    std::optional<uint64_t> m_WinPitcherId;
    std::optional<uint64_t> m_LosePitcherId;
    std::optional<uint64_t> m_SaveablePitcherId;
    std::optional<uint64_t> m_HomeHoldablePitcherId;
    std::optional<uint64_t> m_AwayHoldablePitcherId;
    int m_HomeHoldableOutCount = 0;
    int m_AwayHoldableOutCount = 0;
    int m_HomeHoldableInning = 0;
    int m_AwayHoldableInning = 0;
    std::vector<std::optional<uint64_t>> m_HoldPitcherIdList;
    int m_OldAwayScore = 0;
    int m_OldHomeScore = 0;
    bool m_OnePlayScoreUpdateFlag = false;
    int m_OnePlayAddedOutWithoutBatting = 0;
    std::vector<HomeinRunner> m_OnePlayHomeinRunnerListWithoutBatting;
    int m_CalcedHomeErrorCount = 0;
    int m_CalcedAwayErrorCount = 0;
    int m_CalcedHomeHitCount = 0;
    int m_CalcedAwayHitCount = 0;
    bool m_IsInningFirstScore = false;
    bool m_IsInningSpawnedRunner = false;
    float m_CalledGameScore = 0;
    /// Set once a margin was configured; without one no game is called.
    bool m_HasCalledGameScore = false;
    bool m_IsGameSet = false;
    bool m_IsCalledGame = false;
    std::vector<ScoreCountData> m_ListScoreCountForReplayBackUp;
    bool m_IsGameSetForReplayBackUp = false;
    bool m_IsCalledGameForReplayBackUp = false;
    bool m_isReplayPlayed = false;
    std::vector<BattingRecord> m_ListHomeBattingRecord;
    std::vector<BattingRecord> m_ListAwayBattingRecord;
    std::vector<OrderChangeRecord> m_ListHomeOrderChangeRecord;
    std::vector<OrderChangeRecord> m_ListAwayOrderChangeRecord;
    bool m_IsLastBatterLive = false;
    mutable std::array<uint64_t, 3> m_afterRunnerIds{};
    std::array<uint64_t, 3> m_beforeRunnerIds{};
    PvpHighlight m_PvpHighlight;
    int m_OnePlayAddedScore = 0;
    int m_OnePlayAddedOut = 0;
    std::vector<HomeinRunner> m_OnePlayHomeinRunnerList;
    int m_InningAddedScore = 0;
    int m_OnBaseCountHome = 0;
    int m_OnBaseCountAway = 0;
    bool m_IsLeadBeforeOnePlay = false;
    bool m_IsBehindBeforeOnePlay = false;
    int m_SubScoreBeforeOnePlay = 0;

    REFLECT(InGameScoreManager, Component)
};

}  // namespace Korvex
