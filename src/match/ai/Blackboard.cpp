/*
 * Resets and queries the plans that the players of a match share. `Blackboard` creates the offense
 * and defense work once, and its `Clear` passes down through them to each fielder's orders and
 * catch plan, the throw and each runner's thinking. A few values are left out of the reset on
 * purpose, because they are set at other moments than the start of a play. The remaining methods
 * search the small role and plan arrays.
 */
#include "src/match/ai/Blackboard.h"

namespace Korvex::AI {

REGISTER(Blackboard)

void DefenseThinking::Clear() {
    m_LayerRootId = 0;
    m_IsRequestForCatch = false;
    m_IsRequestForRelay = false;
    m_IsRequestForBallOwner = false;
    m_IsRequestForBackup = false;
    m_IsRequestForNeutral = false;
    m_IsRequestForSqueeze = false;
    // The kill-runner request is set only for the catcher on plays without a batted ball, and stays.
    m_TargetBase = BaseType::First;
    // Empty means that he goes after no runner, which `TargetBase` cannot express, as it falls
    // back to First.
    m_TargetRunnerBase.reset();
    m_TargetThrowBaseType = ThrowBallBaseType::Relay;
    m_IsBackCatch = false;
    m_TargetDefenseIndex = DefenseIndex::Pitcher;
    m_TargetPoint = Vector3::Zero;
}

void CatchData::SetKind(CatchKind kind) {
    m_Kind = kind;
    switch (kind) {
        case CatchKind::None:
        case CatchKind::TurnRound:
        case CatchKind::TryCatchDirect:
        case CatchKind::TryVerticalJump:
        case CatchKind::Backup:
        // These kinds end without the ball in his glove, so a frame left from an earlier kind must
        // not win the search for the earliest catch. The other kinds keep the frame they have.
        case CatchKind::Foul: m_CatchFrame = kNoFrame; break;
        default: break;
    }
}

void CatchData::Clear() {
    SetKind(CatchKind::None);
    m_CatchFrame = kNoFrame;
    m_CatchPoint = Vector3::Zero;
    m_MoveFrame = kNoFrame;
    m_PositionOnCatch = Vector3::Zero;
    m_IsReady = false;
    m_IsFlyOut = false;
    m_IsDiving = false;
    m_IsJumping = false;
    m_CatchErrorType = CatchErrorType::None;
}

void CatchData::Finish() {
    // Clear first, since it also drops the ready flag. The result is a decided plan of kind None
    // with no catch frame.
    Clear();
    m_IsReady = true;
}

void PassInfo::Clear() {
    // Assigning fresh values makes the member initialisers of both structs the one definition of
    // the cleared state.
    m_PassInfoThrower = PassInfoThrower{};
    m_PassInfoReceiver = PassInfoReceiver{};
}

void DefenseWork::SetBaseCoverRole(BaseType baseType, RoleType roleType, bool withRequest) {
    // `at` throws on a base outside the four, so a bad value cannot write past the array.
    m_BaseCovers.at(static_cast<size_t>(baseType)) = roleType;
    if (withRequest) m_RequestBaseCovers.at(static_cast<size_t>(baseType)) = roleType;
}

std::optional<BaseType> DefenseWork::GetRoleCoverBase(RoleType role) const {
    // Stops at the first match: a role set on both index 1 and index 3 yields 1.
    for (size_t i = 0; i < m_BaseCovers.size(); ++i) {
        if (m_BaseCovers[i] == role) return static_cast<BaseType>(i);
    }
    return std::nullopt;
}

bool DefenseWork::IsRequestBaseCoverRole(RoleType role) const {
    for (const RoleType request : m_RequestBaseCovers) {
        if (request == role) return true;
    }
    return false;
}

void DefenseWork::ClearRequestBaseCoverRole(BaseType baseType) {
    // The cover itself stays; just the request is withdrawn.
    m_RequestBaseCovers.at(static_cast<size_t>(baseType)) = RoleType::Unassigned;
}

void DefenseWork::ClearCatchData() {
    // The plans become undecided again, not finished: `IsReady` is false afterwards.
    for (CatchData& data : m_CatchData) data.Clear();
}

bool DefenseWork::IsScheduledToError() const {
    for (const CatchData& data : m_CatchData) {
        if (data.ErrorType() != CatchErrorType::None) return true;
    }
    return false;
}

bool DefenseWork::IsScheduledToJumpOrDive() const {
    for (const CatchData& data : m_CatchData) {
        if (data.IsDiving() || data.IsJumping()) return true;
    }
    return false;
}

void DefenseWork::Clear() {
    m_BaseCovers.fill(RoleType::Unassigned);
    m_RequestBaseCovers.fill(RoleType::Unassigned);
    ClearCatchData();
    for (DefenseThinking& thinking : m_DefenseThinking) thinking.Clear();
    m_IsBunt = false;
    m_IsEndOnePlay = false;
    m_IsThinkAssistThrow = false;
    m_RelayPlayerRole = RoleType::Unassigned;
    m_PassInfo.Clear();
}

void RunnerThinking::Clear() {
    m_ThinkCategory = ThinkCategory::None;
    m_TargetBase = BaseType::Home;
    m_Status = RunningStatus::Stop;
    m_ThinkTagUpFix = false;
    m_TaggingUp = false;
    m_RethinkMoveUp = false;
}

void OffenseWork::Clear() {
    for (RunnerThinking& thinking : m_RunnerThinking) thinking.Clear();
    m_BatterThinking.Clear();
}

void Blackboard::Setup() {
    // Later calls return here, so the accessors can call this each time at little cost.
    if (m_IsDoneSetup) return;
    m_IsDoneSetup = true;
    if (!m_OffenseWork) m_OffenseWork = std::make_unique<Korvex::AI::OffenseWork>();
    if (!m_DefenseWork) m_DefenseWork = std::make_unique<Korvex::AI::DefenseWork>();
}

void Blackboard::Clear() {
    // Makes sure that both work objects exist. They are then reset in place, so references to them
    // stay valid.
    Setup();
    m_OffenseWork->Clear();
    m_DefenseWork->Clear();
}

}  // namespace Korvex::AI
