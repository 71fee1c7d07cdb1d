/*
 * Holds what the computer players of a match know and plan, so that their trees can act together
 * without calling each other. `Blackboard` owns one `DefenseWork` and one `OffenseWork`. The first
 * keeps orders and a catch plan per fielder, who covers which base, and the current throw; the
 * second keeps the thinking of the runners and the batter. The classes are mostly plain storage:
 * deciders write, trees and queries read, and `Clear` prepares them for the next play. Frames use
 * `kNoFrame` for "not at all", so the earliest catch is a simple minimum.
 */
#pragma once

#include <array>
#include <climits>
#include <memory>
#include <optional>

#include "src/Prelude.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/batter/BatterThinking.h"
#include "src/match/ball/throw/ThrowballInfo.h"
#include "src/match/rules/umpire/CatchErrorInfo.h"

namespace Korvex::AI {

/// A frame that never comes.
inline constexpr int kNoFrame = INT_MAX;

/// The defense roles are Pitcher to Right.
inline bool IsDefenseRole(RoleType role) {
    // A range test on the enum order: a role added between Pitcher and Right would count as a
    // fielder too.
    return role >= RoleType::Pitcher && role <= RoleType::Right;
}

/// One fielder's orders for the play.
class DefenseThinking {
public:
    // Resets each field except the kill-runner request, so whoever sets that one must also take it
    // back.
    void Clear();

    const Vector3& TargetPoint() const { return m_TargetPoint; }
    void SetTargetPoint(const Vector3& point) { m_TargetPoint = point; }
    BaseType TargetBase() const { return m_TargetBase; }
    void SetTargetBase(BaseType base) { m_TargetBase = base; }
    /// The runner he goes after, named by his base.
    std::optional<BaseType> TargetRunnerBase() const { return m_TargetRunnerBase; }
    // Pass `std::nullopt` when there is no runner to go after.
    void SetTargetRunnerBase(std::optional<BaseType> base) { m_TargetRunnerBase = base; }
    DefenseIndex TargetDefenseIndex() const { return m_TargetDefenseIndex; }
    void SetTargetDefenseIndex(DefenseIndex index) { m_TargetDefenseIndex = index; }
    ThrowBallBaseType TargetThrowBaseType() const { return m_TargetThrowBaseType; }
    void SetTargetThrowBaseType(ThrowBallBaseType type) { m_TargetThrowBaseType = type; }
    bool IsBackCatch() const { return m_IsBackCatch; }
    void SetIsBackCatch(bool value) { m_IsBackCatch = value; }
    /// The end-of-play subtree of the root layer: 0 none, 1 foul, 2 change of sides, 3 home run.
    int LayerRootId() const { return m_LayerRootId; }
    void SetLayerRootId(int id) { m_LayerRootId = id; }

    // The requests are independent flags. Setting one does not take back another, so a fielder can
    // hold several at once.
    bool RequestForCatch() const { return m_IsRequestForCatch; }
    void SetRequestForCatch(bool value) { m_IsRequestForCatch = value; }
    bool RequestForRelay() const { return m_IsRequestForRelay; }
    void SetRequestForRelay(bool value) { m_IsRequestForRelay = value; }
    bool RequestForKillRunner() const { return m_IsRequestForKillRunner; }
    void SetRequestForKillRunner(bool value) { m_IsRequestForKillRunner = value; }
    bool RequestForBallOwner() const { return m_IsRequestForBallOwner; }
    void SetRequestForBallOwner(bool value) { m_IsRequestForBallOwner = value; }
    bool RequestForBackup() const { return m_IsRequestForBackup; }
    void SetRequestForBackup(bool value) { m_IsRequestForBackup = value; }
    bool RequestForNeutral() const { return m_IsRequestForNeutral; }
    void SetRequestForNeutral(bool value) { m_IsRequestForNeutral = value; }
    bool RequestForSqueeze() const { return m_IsRequestForSqueeze; }
    void SetRequestForSqueeze(bool value) { m_IsRequestForSqueeze = value; }

private:
    // Has no initialiser here; the constructor of `DefenseWork` calls `Clear`, which sets it to
    // zero.
    Vector3 m_TargetPoint;
    BaseType m_TargetBase = BaseType::First;
    std::optional<BaseType> m_TargetRunnerBase;
    DefenseIndex m_TargetDefenseIndex = DefenseIndex::Pitcher;
    ThrowBallBaseType m_TargetThrowBaseType = ThrowBallBaseType::Relay;
    bool m_IsBackCatch = false;
    int m_LayerRootId = 0;
    bool m_IsRequestForCatch = false;
    bool m_IsRequestForRelay = false;
    bool m_IsRequestForKillRunner = false;
    bool m_IsRequestForBallOwner = false;
    bool m_IsRequestForBackup = false;
    bool m_IsRequestForNeutral = false;
    bool m_IsRequestForSqueeze = false;
};

/// One fielder's catch plan for the current ball.
class CatchData {
public:
    // `SetKind` drops the catch frame for None, TurnRound, TryCatchDirect, TryVerticalJump, Backup
    // and Foul. The other five leave it as it is. A new kind falls into the second group unless it
    // is added to that switch.
    NESTED_ENUM(CatchKind, int, None, ComeBacker, TurnRound, CatchWithStop, CatchVerticalJump, CatchSliding,
               TryCatchDirect, TryVerticalJump, RunCatchDirect, Backup, Foul)

    void Clear();
    /// Decided not to catch.
    void Finish();

    CatchKind Kind() const { return m_Kind; }
    /// The kinds that make no catch also drop the catch frame.
    void SetKind(CatchKind kind);
    // Tells that the plan is decided, not that he will catch: after `Finish` it is true with the
    // kind None.
    bool IsReady() const { return m_IsReady; }
    void SetIsReady(bool value) { m_IsReady = value; }
    /// The match frame at which he has the ball; `kNoFrame` when he will not catch.
    int CatchFrame() const { return m_CatchFrame; }
    // Set the kind first. Setting the frame to 90 and then the kind to Backup leaves `kNoFrame`.
    void SetCatchFrame(int frame) { m_CatchFrame = frame; }
    const Vector3& CatchPoint() const { return m_CatchPoint; }
    void SetCatchPoint(const Vector3& point) { m_CatchPoint = point; }
    // Breaks ties in `InGameAIMaster::IsBallCatchRole`: with equal catch frames, the fielder with
    // the smaller move frame has the ball.
    int MoveFrame() const { return m_MoveFrame; }
    void SetMoveFrame(int frame) { m_MoveFrame = frame; }
    const Vector3& PositionOnCatch() const { return m_PositionOnCatch; }
    void SetPositionOnCatch(const Vector3& point) { m_PositionOnCatch = point; }
    // Anything but None makes `DefenseWork::IsScheduledToError` true for the whole defense.
    CatchErrorType ErrorType() const { return m_CatchErrorType; }
    void SetErrorType(CatchErrorType type) { m_CatchErrorType = type; }
    bool IsDiving() const { return m_IsDiving; }
    void SetIsDiving(bool value) { m_IsDiving = value; }
    bool IsJumping() const { return m_IsJumping; }
    void SetIsJumping(bool value) { m_IsJumping = value; }
    // The fly queries of `InGameAIMaster` count this only together with `IsReady`, so it has no
    // weight there while the plan is open.
    bool IsFlyOut() const { return m_IsFlyOut; }
    void SetIsFlyOut(bool value) { m_IsFlyOut = value; }

private:
    CatchKind m_Kind = CatchKind::None;
    bool m_IsReady = false;
    // The largest int, so an undecided plan loses each comparison for the earliest catch without a
    // special case.
    int m_CatchFrame = kNoFrame;
    Vector3 m_CatchPoint;
    int m_MoveFrame = kNoFrame;
    Vector3 m_PositionOnCatch;
    CatchErrorType m_CatchErrorType = CatchErrorType::None;
    bool m_IsDiving = false;
    bool m_IsJumping = false;
    bool m_IsFlyOut = false;
};

/// The one throw in progress between two fielders.
class PassInfo {
public:
    // The thrower's half: who throws, to whom and to which base. The initialisers are also the
    // cleared state, as `Clear` assigns a fresh struct.
    struct PassInfoThrower {
        RoleType m_ThrowerRole = RoleType::Unassigned;
        RoleType m_ReceiverRole = RoleType::Unassigned;
        BaseType m_TargetBase = BaseType::Home;
        RoleType m_BackupRole = RoleType::Unassigned;
    };
    // The receiver's half: when and where he takes the throw. `kNoFrame` stands until a frame is
    // set.
    struct PassInfoReceiver {
        bool m_IsRunCatch = false;
        int m_CatchFrame = kNoFrame;
        Vector3 m_CatchPosition;
    };

    void Clear();

    RoleType ThrowerRole() const { return m_PassInfoThrower.m_ThrowerRole; }
    void SetThrowerRole(RoleType role) { m_PassInfoThrower.m_ThrowerRole = role; }
    RoleType ReceiverRole() const { return m_PassInfoThrower.m_ReceiverRole; }
    void SetReceiverRole(RoleType role) { m_PassInfoThrower.m_ReceiverRole = role; }
    // Home is also the value after a clear, so it does not tell by itself that a throw goes home;
    // `IsPassFixed` tells whether there is a throw.
    BaseType TargetBase() const { return m_PassInfoThrower.m_TargetBase; }
    void SetTargetBase(BaseType base) { m_PassInfoThrower.m_TargetBase = base; }
    RoleType BackupRole() const { return m_PassInfoThrower.m_BackupRole; }
    void SetBackupRole(RoleType role) { m_PassInfoThrower.m_BackupRole = role; }
    bool IsRunCatch() const { return m_PassInfoReceiver.m_IsRunCatch; }
    void SetIsRunCatch(bool value) { m_PassInfoReceiver.m_IsRunCatch = value; }
    int CatchFrame() const { return m_PassInfoReceiver.m_CatchFrame; }
    void SetCatchFrame(int frame) { m_PassInfoReceiver.m_CatchFrame = frame; }
    const Vector3& CatchPosition() const { return m_PassInfoReceiver.m_CatchPosition; }
    void SetCatchPosition(const Vector3& position) { m_PassInfoReceiver.m_CatchPosition = position; }
    /// Thrower and receiver are both fielders.
    bool IsPassFixed() const { return IsDefenseRole(ThrowerRole()) && IsDefenseRole(ReceiverRole()); }

private:
    PassInfoThrower m_PassInfoThrower;
    PassInfoReceiver m_PassInfoReceiver;
};

/// The defense's plan for the current play.
class DefenseWork {
public:
    // One entry per `DefenseIndex`, whose values run from 0 to 8.
    static constexpr int ThinkingNum = 9;
    // One entry per base, with `BaseType` as the index, Home included.
    static constexpr int BaseCoverNum = 4;
    static constexpr int CatchDataNum = 9;

    // The role arrays start with the zero value of `RoleType`, whatever role that is; `Clear`
    // turns them into Unassigned before anyone reads them.
    DefenseWork() { Clear(); }

    // `at` checks the range. A negative index becomes a huge `size_t` in the cast, so it throws as
    // well.
    DefenseThinking& GetThinking(DefenseIndex index) { return m_DefenseThinking.at(static_cast<size_t>(index)); }
    CatchData& GetCatchData(DefenseIndex index) { return m_CatchData.at(static_cast<size_t>(index)); }
    const CatchData& GetCatchData(DefenseIndex index) const { return m_CatchData.at(static_cast<size_t>(index)); }

    // With `withRequest` the role is also entered as requested for that base. Without it an
    // earlier request stays, even if it names another role.
    void SetBaseCoverRole(BaseType baseType, RoleType roleType, bool withRequest);
    RoleType GetBaseCoverRole(BaseType baseType) const { return m_BaseCovers.at(static_cast<size_t>(baseType)); }
    /// The lowest base that `role` covers.
    std::optional<BaseType> GetRoleCoverBase(RoleType role) const;
    // Looks through the requests alone, so a role that covers a base without a request gives
    // false.
    bool IsRequestBaseCoverRole(RoleType role) const;
    void ClearRequestBaseCoverRole(BaseType baseType);
    void ClearCatchData();
    void ClearPassInfo() { m_PassInfo.Clear(); }
    bool IsScheduledToError() const;
    bool IsScheduledToJumpOrDive() const;

    // Inside this class the plain name `PassInfo` means this method, so the type has to be written
    // in full. The same holds for the accessors of the other classes below.
    Korvex::AI::PassInfo& PassInfo() { return m_PassInfo; }
    const Korvex::AI::PassInfo& PassInfo() const { return m_PassInfo; }
    bool IsBunt() const { return m_IsBunt; }
    void SetIsBunt(bool value) { m_IsBunt = value; }
    // Raised by `InGameAIMaster::CheckEndOnePlay` once a walk-off play has come to rest, and
    // dropped by `Clear`.
    bool IsEndOnePlay() const { return m_IsEndOnePlay; }
    void SetIsEndOnePlay(bool value) { m_IsEndOnePlay = value; }
    RoleType RelayPlayerRole() const { return m_RelayPlayerRole; }
    void SetRelayPlayerRole(RoleType role) { m_RelayPlayerRole = role; }
    bool IsThinkAssistThrow() const { return m_IsThinkAssistThrow; }
    void SetIsThinkAssistThrow(bool value) { m_IsThinkAssistThrow = value; }

    void Clear();

private:
    std::array<DefenseThinking, ThinkingNum> m_DefenseThinking;
    // Who covers each base. One role may stand at several bases, since setting a base does not
    // remove the role from another.
    std::array<RoleType, BaseCoverNum> m_BaseCovers{};
    // Kept apart from the covers, so a request can be withdrawn while the cover stays.
    std::array<RoleType, BaseCoverNum> m_RequestBaseCovers{};
    RoleType m_RelayPlayerRole = RoleType::Unassigned;
    std::array<CatchData, CatchDataNum> m_CatchData;
    Korvex::AI::PassInfo m_PassInfo;
    bool m_IsBunt = false;
    bool m_IsEndOnePlay = false;
    bool m_IsThinkAssistThrow = false;
};

/// What one runner is doing and thinking.
class RunnerThinking {
public:
    NESTED_ENUM(ThinkCategory, int, None, Out, HomeIn, Foul, Homerun, Change)
    NESTED_ENUM(RunningStatus, int, Stop, Lead, WaitAndSee, Steal, MoveUp, Return)

    /// The steal flags stay: the lead state sets them at each pitch.
    void Clear();

    ThinkCategory Category() const { return m_ThinkCategory; }
    void SetCategory(ThinkCategory category) { m_ThinkCategory = category; }
    BaseType TargetBase() const { return m_TargetBase; }
    void SetTargetBase(BaseType base) { m_TargetBase = base; }
    // `InGameAIMaster::IsEndOnePlay` takes the play as over when this is Stop for each runner
    // still alive.
    RunningStatus Status() const { return m_Status; }
    void SetStatus(RunningStatus status) { m_Status = status; }
    bool ThinkTagUpFix() const { return m_ThinkTagUpFix; }
    void SetThinkTagUpFix(bool value) { m_ThinkTagUpFix = value; }
    bool TaggingUp() const { return m_TaggingUp; }
    void SetTaggingUp(bool value) { m_TaggingUp = value; }
    // Raised for the living runners after a throwing error, so that they can think again about
    // advancing.
    bool RethinkMoveUp() const { return m_RethinkMoveUp; }
    void SetRethinkMoveUp(bool value) { m_RethinkMoveUp = value; }
    bool AttemptSteal() const { return m_AttemptSteal; }
    void SetAttemptSteal(bool value) { m_AttemptSteal = value; }
    bool IsStealAfterCatch() const { return m_IsStealAfterCatch; }
    void SetIsStealAfterCatch(bool value) { m_IsStealAfterCatch = value; }

private:
    ThinkCategory m_ThinkCategory = ThinkCategory::None;
    BaseType m_TargetBase = BaseType::Home;
    RunningStatus m_Status = RunningStatus::Stop;
    bool m_ThinkTagUpFix = false;
    bool m_TaggingUp = false;
    bool m_RethinkMoveUp = false;
    bool m_AttemptSteal = false;
    bool m_IsStealAfterCatch = false;
};

/// The offense's state of mind for the current play.
class OffenseWork {
public:
    NESTED_ENUM(BattedBallType, int, Infield, Outfield)

    /// Indexed by the base the runner started the play on; Home is the batter-runner.
    RunnerThinking& GetRunnerThinking(BaseType beginningBaseType) {
        // Four entries, one per base; `at` throws for a value beyond them.
        return m_RunnerThinking.at(static_cast<size_t>(beginningBaseType));
    }
    const RunnerThinking& GetRunnerThinking(BaseType beginningBaseType) const {
        return m_RunnerThinking.at(static_cast<size_t>(beginningBaseType));
    }
    Korvex::AI::BatterThinking& BatterThinking() { return m_BatterThinking; }
    DiamondCountData& DiamondCount() { return m_DiamondCount; }
    const DiamondCountData& DiamondCount() const { return m_DiamondCount; }
    void SetDiamondCount(const DiamondCountData& count) { m_DiamondCount = count; }
    // Worked out by `InGameAIMaster::JudgeInfieldOrOutfield` from the landing point and the reach
    // of the infielders.
    BattedBallType BallType() const { return m_BallType; }
    void SetBallType(BattedBallType type) { m_BallType = type; }

    /// The diamond count and the ball type stay until the next impact.
    void Clear();

private:
    DiamondCountData m_DiamondCount;
    std::array<RunnerThinking, 4> m_RunnerThinking;
    Korvex::AI::BatterThinking m_BatterThinking;
    BattedBallType m_BallType = BattedBallType::Infield;
};

/// The shared memory of all computer players of a match.
class Blackboard final : public Component {
public:
    // Creates the work objects early; the accessors call `Setup` too, so use before this point
    // also finds them.
    void OnCreated() override { Setup(); }

    void Setup();
    void Clear();

    Korvex::AI::DefenseWork& DefenseWork() {
        Setup();
        return *m_DefenseWork;
    }
    Korvex::AI::OffenseWork& OffenseWork() {
        Setup();
        return *m_OffenseWork;
    }
    // Goes through the accessor and not the pointer, so it works even before `OnCreated`.
    RoleType RelayPlayerRole() { return DefenseWork().RelayPlayerRole(); }

private:
    bool m_IsDoneSetup = false;
    // Owned here and never replaced after `Setup`, so a reference from the accessor lasts as long
    // as this component.
    std::unique_ptr<Korvex::AI::DefenseWork> m_DefenseWork;
    std::unique_ptr<Korvex::AI::OffenseWork> m_OffenseWork;

    REFLECT(Blackboard, Component)
};

}  // namespace Korvex::AI
