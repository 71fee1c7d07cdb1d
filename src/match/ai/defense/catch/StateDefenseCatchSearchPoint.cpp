/*
 * Moves a fielder towards the position in his catch plan and decides when the catch itself should
 * begin. OnEnter turns the plan into a watch mode, usually with a run, or settles m_Dest at once;
 * OnUpdate then has CheckPlan compare the plan with the play frame at intervals until the moment
 * is near. Messages about catches can end the state early or turn the fielder into a backup.
 * OnEnter does not reset the mode, the counter or m_Dest itself, so it relies on Initialize having
 * done so.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchSearchPoint.h"

#include "src/data/baseball/ConstUtil.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex::AI {

BIND_NODE(DefCatchSearchPoint, StateDefenseCatchSearchPoint);

namespace {

using Kind = CatchData::CatchKind;

/// A foul pop-up the catcher dives for must fly higher than this.
constexpr float kCatcherTryMinHeight = 5.0f;

int PlayFrame() {
    return InGameControlManager::I()->FrameCounter();
}

// This and IsOutfieldRole are range tests, so they depend on the order of RoleType: inserting or
// moving a role changes who counts as an infielder or outfielder.
bool IsInfieldRole(RoleType role) {
    return role >= RoleType::Pitcher && role <= RoleType::Short;
}

bool IsOutfieldRole(RoleType role) {
    return role >= RoleType::Left && role <= RoleType::Right;
}

}  // namespace

// Hands out a reference to the entry for this fielder's index, so each check sees changes made to
// the plan during the run.
CatchData& StateDefenseCatchSearchPoint::CatchData() const {
    return DWork().GetCatchData(Owner()->DefenseIndex());
}

bool StateDefenseCatchSearchPoint::IsBallCatchRole() const {
    return InGameAIMaster::I()->IsBallCatchRole(Owner()->DefenseIndex());
}

void StateDefenseCatchSearchPoint::Initialize() {
    // Starting from zero makes the very first update run a check.
    m_ElapsedFrame = 0;
    m_UpdateType = UpdateType::Hit;
    m_Dest = Destination::None;
}

void StateDefenseCatchSearchPoint::RunTo(const Vector3& targetPoint) {
    DefenseStateActions::RunTo(Owner(), targetPoint, -1.0f, RunSide::Center,
                               ActionDefenseRunToTarget::LookTarget::Ball);
}

void StateDefenseCatchSearchPoint::Decelerate() {
    DefenseStateActions::Decelerate(Owner(), 1.0f);
}

// Ends the state with m_Dest untouched, unlike the paths that choose a destination.
void StateDefenseCatchSearchPoint::GiveUp() {
    Decelerate();
    SendMessageToParent(Message(MessageID::StateEnd));
}

void StateDefenseCatchSearchPoint::OnEnter() {
    // The type is written in full because the member function CatchData hides its name inside the
    // class.
    const Korvex::AI::CatchData& plan = CatchData();
    // Jumping and diving are tested before the kind, so such a plan never reaches the switch.
    if (plan.IsJumping()) {
        m_UpdateType = UpdateType::FlyJump;
        RunTo(plan.PositionOnCatch());
        return;
    }
    if (plan.IsDiving()) {
        m_UpdateType = UpdateType::Diving;
        RunTo(plan.PositionOnCatch());
        return;
    }
    switch (plan.Kind()) {
        case Kind::CatchWithStop:
        case Kind::RunCatchDirect:
            m_UpdateType = plan.IsFlyOut() ? UpdateType::Fly : UpdateType::Hit;
            RunTo(plan.PositionOnCatch());
            break;
        case Kind::CatchSliding:
            // The fielder who holds the catch role goes straight to the catch. Another one runs
            // along as for a fly and gives up near the time unless the role has passed to him.
            if (IsBallCatchRole()) {
                m_Dest = Destination::FlyOut;
            } else {
                m_UpdateType = UpdateType::Fly;
                RunTo(plan.PositionOnCatch());
            }
            break;
        case Kind::CatchVerticalJump: m_Dest = Destination::FlyOut; break;
        case Kind::TryCatchDirect:
            m_UpdateType = UpdateType::RightBeside;
            // The catcher keeps his place and only waits for the time to come.
            if (Owner()->Role() != RoleType::Catcher) RunTo(plan.PositionOnCatch());
            break;
        case Kind::TryVerticalJump: m_Dest = Destination::Try; break;
        case Kind::Backup: m_Dest = Destination::BackUp; break;
        case Kind::Foul:
            m_UpdateType = UpdateType::Foul;
            // A foul is chased to the catch point, not to the planned standing position used by
            // the other runs.
            RunTo(plan.CatchPoint());
            break;
        default: SendMessageToParent(Message(MessageID::StateEnd)); break;
    }
}

void StateDefenseCatchSearchPoint::OnUpdate() {
    // A destination is final for the updates: once one is set, the plan is not looked at again.
    if (m_Dest != Destination::None) return;
    if (m_ElapsedFrame % SEARCH_STEP == 0) CheckPlan();
    ++m_ElapsedFrame;
}

void StateDefenseCatchSearchPoint::CheckPlan() {
    const Korvex::AI::CatchData& plan = CatchData();
    const int now = PlayFrame();
    // Frames left until the planned move, negative once it has passed: a move at frame 100 seen
    // from frame 90 gives 10. The wider type keeps extreme plan frames from overflowing the
    // subtraction.
    const long long toMove = static_cast<long long>(plan.MoveFrame()) - now;
    switch (m_UpdateType) {
        case UpdateType::RightBeside:
            // Here the limit itself counts, so this fires one frame count earlier than the strict
            // comparisons in the other modes.
            if (static_cast<long long>(now) + CHECK_FRAME_LENGTH >= plan.MoveFrame()) m_Dest = Destination::Try;
            break;
        case UpdateType::Fly:
            if (toMove < CHECK_FRAME_LENGTH) {
                // The catch role is asked for only now, since it may have changed hands during the
                // run.
                if (IsBallCatchRole()) {
                    m_Dest = Destination::FlyOut;
                } else {
                    GiveUp();
                }
            }
            break;
        case UpdateType::FlyJump:
            // A jump is timed from the catch frame, not from the move frame.
            if (static_cast<long long>(plan.CatchFrame()) - now < CHECK_FRAME_LENGTH) m_Dest = Destination::FlyOut;
            break;
        case UpdateType::Diving:
            if (toMove < CHECK_FRAME_LENGTH) m_Dest = plan.IsFlyOut() ? Destination::FlyOut : Destination::Hit;
            break;
        case UpdateType::Hit: {
            if (toMove >= CHECK_FRAME_LENGTH) break;
            if (!IsBallCatchRole()) {
                GiveUp();
                break;
            }
            const Ref<InGameUmpire> umpire = InGameUmpire::I();
            const Ref<BattingBallBehaviour> ball = InGameFieldManager::I()->Ball();
            // On a foul fly the catcher may try a dive, but only inside his own time window and
            // under a ball that went high enough; otherwise he plays it as a hit. Values of
            // CHECK_FRAME_LENGTH and above have already left this case.
            if (Owner()->Role() == RoleType::Catcher && umpire->IsFly && umpire->IsLastHitIsFoul()) {
                const bool inWindow =
                    toMove >= CHECK_FRAME_LENGTH_FOR_CATCHER_MIN && toMove <= CHECK_FRAME_LENGTH_FOR_CATCHER_MAX;
                m_Dest = inWindow && ball->MaxHeight() > kCatcherTryMinHeight ? Destination::Try : Destination::Hit;
            } else if (!ball->IsScheduledToHomerun()) {
                m_Dest = Destination::Hit;
            }
            break;
        }
        case UpdateType::Foul: {
            // Where he will be in a second: a wall or fence in the way ends the chase.
            const Vector3 ahead = Owner()->CurrentPosition() + Owner()->UnitMove()->Velocity();
            // In this mode CheckPlan sets no destination; it changes the fielder's layer root and
            // leaves m_Dest as it is.
            if (!Owner()->CanReachAt(ahead)) DWork().GetThinking(Owner()->DefenseIndex()).SetLayerRootId(1);
            break;
        }
    }
}

bool StateDefenseCatchSearchPoint::OnMessage(const Message& msg) {
    const RoleType role = Owner()->Role();
    switch (msg.Id) {
        case MessageID::CatchErrorFumble:
        case MessageID::BallCatched: GiveUp(); return true;
        case MessageID::CatchPosture:
            // Infielders give way to an outfielder who takes the posture, while the catcher gives
            // way whoever it is.
            if ((IsInfieldRole(role) && msg.TargetDefense && IsOutfieldRole(msg.TargetDefense->Role())) ||
                role == RoleType::Catcher) {
                GiveUp();
            }
            return true;
        case MessageID::FlyCatchPosture: {
            if (IsInfieldRole(role)) {
                GiveUp();
                return true;
            }
            // Unless he is on a fly himself, a fielder ignores a posture taken far from his own
            // catch point and carries on. With no fielder named in the message the distance cannot
            // be measured and the backup choice below applies.
            if (m_UpdateType != UpdateType::Fly && msg.TargetDefense &&
                InGameExtension::HorizontalLengthSqr(msg.TargetDefense->CurrentPosition(), CatchData().CatchPoint()) >=
                    THRESHOULD_UNCONCERNED_DISTANCE_SQR) {
                return true;
            }
            // One backup is enough, so later candidates stop here.
            if (InGameAIMaster::I()->IsExistBackupToCatch()) {
                GiveUp();
                return true;
            }
            const Vector3 out =
                InGameExtension::HorizontalDirection(InGameFieldManager::I()->Ball()->PredictionFallPoint());
            RoleType zone = RoleType::Right;
            // The direction is that of the fall point seen from the origin, and centre is the
            // wedge within 15 degrees of the z axis. A fall at x 10, z 90 gives about 0.99 and is
            // centre; x -50, z 70 gives about 0.81 and, with x negative, is left.
            if (out.z >= ConstUtil::Cos15) {
                zone = RoleType::Center;
            } else if (out.x < 0.0f) {
                zone = RoleType::Left;
            }
            // Only the fielder whose zone the ball falls in becomes the backup; the others leave
            // the play.
            if (zone == role) {
                m_Dest = Destination::BackUp;
            } else {
                GiveUp();
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace Korvex::AI
