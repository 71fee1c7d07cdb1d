/*
 * Plays a ball hit back at the pitcher, from the first reaction to the throw, in three states that
 * hand over through the catch plan and the fielder's DefenseThinking. The first state sorts the
 * ball by height and side, plans a clean catch, a knock-down or a ball let through, and starts the
 * matching action. Messages then move it on: a fumble leads to the pick-up, a catch to the choice
 * of a base. The throw state reads the target left by the state before it, so that target has to
 * be stored before the change. When the pitcher has nothing left to do, the request for neutral is
 * raised.
 */
#include "src/match/ai/pitcher/StatePitcherComeBacker.h"

#include <cmath>

#include "src/data/baseball/InGameExtension.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/actions/defense/catch/ActionDefenseCatch.h"
#include "src/match/ai/actions/defense/throw/ActionDefenseThrow.h"
#include "src/match/ai/actions/pitcher/ActionPitcherComeBacker.h"
#include "src/match/ai/defense/DefenseStateSupport.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex::AI {

BIND_NODE(PitComeBacker, StatePitcherComeBacker);
BIND_NODE(PitComeBackerFumble, StatePitcherComeBackerFumble);
BIND_NODE(PitComeBackerThrow, StatePitcherComeBackerThrow);

namespace {

using Kind = CatchData::CatchKind;

// Half the width of the body within which a ball is met in front of it.
constexpr float kCenterHalfWidth = 0.25f;
// A side ball far out that is let through is watched from the middle height, this many frames into the turn.
constexpr int kFarTurnRoundMoveFrame = 6;
// The cosine of 15 degrees: a unit direction whose z is at least this lies within 15 degrees of
// the positive z axis.
constexpr float kCos15 = 0.9659258f;

bool IsSideMotion(CatchMotionKind kind) {
    return kind == CatchMotionKind::ComeBackerNonDominantHand || kind == CatchMotionKind::ComeBackerDominantHand;
}

// The height limits are meant above the ground below the ball, not above zero. Without a field
// manager the ground is taken as 0.
float GroundUnder(const Vector3& point) {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->GetGroundHeightAt(point) : 0.0f;
}

// A message that carries no target fielder names nobody and gives false.
bool Names(const Message& msg, const Ref<PitcherControllerSkelton>& owner) {
    return owner && msg.TargetDefense && msg.TargetDefense.Get() == owner.Get();
}

}  // namespace

// The come-back itself

void StatePitcherComeBacker::OnEnter() {
    m_Step = Step::None;
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return;
    // DecideAction writes the kind, the frames and the error into this same plan, so the branch
    // below has to come after both decisions.
    CatchData& data = DefenseState::PlanOf(owner);
    const CatchMotionKind motKind = DecideCatchMotion(data);
    DecideAction(motKind);
    if (data.Kind() == Kind::TurnRound) {
        if (auto* action = DefenseState::TakeAction<ActionPitcherTurnRound>()) {
            action->Setup(owner, m_CatchSide, m_CatchHeight, data.MoveFrame());
            DefenseState::Hand(owner, action);
        }
    } else {
        // A clean catch has moved its contact frame to CatchFrame and cleared MoveFrame, while a
        // knock-down leaves it in MoveFrame. If MoveFrame was 20 before the decision, both cases
        // give 20 here.
        const int ballCatchFrame = data.ErrorType() != CatchErrorType::None ? data.MoveFrame() : data.CatchFrame();
        if (auto* action = DefenseState::TakeAction<ActionPitcherReactToComeBacker>()) {
            action->Setup(owner, data.CatchPoint(), ballCatchFrame, motKind, data.ErrorType());
            DefenseState::Hand(owner, action);
        }
    }
}

CatchMotionKind StatePitcherComeBacker::DecideCatchMotion(const CatchData& data) {
    const Vector3 p = data.CatchPoint();
    const float ground = GroundUnder(p);
    // Both limits are exclusive. Over ground at 0, a ball at 2.1 is High, at 2.0 or 0.6 Middle,
    // and at 0.5 Low.
    if (p.y > ground + THRESHOULD_HIGH_HEIGHT) {
        m_CatchHeight = CatchHeight::High;
    } else if (p.y > ground + THRESHOULD_MID_HEIGHT) {
        m_CatchHeight = CatchHeight::Middle;
    } else {
        m_CatchHeight = CatchHeight::Low;
    }
    // A high ball is not met in front of the body even when it comes straight on. It goes on to
    // the side choice, where x = 0 matches neither sign test and ends as NonDominantHand.
    if (std::abs(p.x) < kCenterHalfWidth && m_CatchHeight != CatchHeight::High) {
        m_CatchSide = CatchSide::Center;
        return m_CatchHeight == CatchHeight::Low ? CatchMotionKind::ComeBackerUnder : CatchMotionKind::ComeBackerCenter;
    }
    // The sign of x that means the dominant hand turns with the throwing arm: x = 0.4 is
    // DominantHand for a left-hander and NonDominantHand for a right-hander. Without an owner the
    // pitcher counts as right-handed.
    const bool left = Owner() && Owner()->IsCurrentLeftHandPitching();
    if ((left && p.x > 0.0f) || (!left && p.x < 0.0f)) {
        m_CatchSide = CatchSide::DominantHand;
        return CatchMotionKind::ComeBackerDominantHand;
    }
    m_CatchSide = CatchSide::NonDominantHand;
    return CatchMotionKind::ComeBackerNonDominantHand;
}

void StatePitcherComeBacker::DecideAction(CatchMotionKind motKind) {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return;
    CatchData& data = DefenseState::PlanOf(owner);
    const Vector3 p = data.CatchPoint();
    const float ground = GroundUnder(p);
    const float distance = InGameExtension::HorizontalLength(owner->CurrentPosition(), p);
    data.SetIsReady(true);
    // For a centre ball, 2 means too high and 1 too far aside. Such a ball is at most 2.0 above
    // the ground and less than 0.25 aside, so the bands are 1.7 to 2.0 and 0.1 to 0.25. Height
    // goes first: 1.8 high and 0.2 aside gives 2, which is let through, not knocked down.
    int blocked = 0;
    if (motKind == CatchMotionKind::ComeBackerCenter) {
        if (p.y > ground + THRESHOULD_CENTER_CATCHABLE_HEIGHT) {
            blocked = 2;
        } else if (std::abs(p.x) > THRESHOULD_CENTER_CATCHABLE_WIDTH) {
            blocked = 1;
        }
    }
    // A side ball above Low skips the clean-catch test, however quick the pitcher is, and ends as
    // a turn-round below.
    const bool sideAboveLow = IsSideMotion(motKind) && m_CatchHeight != CatchHeight::Low;
    if (!sideAboveLow) {
        const int reaction = owner->GetReactionRate(DWork().IsBunt());
        // Reaction and motion together must be shorter than MoveFrame. With a motion of 12 frames
        // and a reaction of 6, a MoveFrame of 19 allows the catch and 18 does not.
        if (MotionDefine::CatchFrame(motKind) + reaction < data.MoveFrame() &&
            distance < CharacterDefine::CatchableHorizontalDistance() && blocked == 0 &&
            p.y < CharacterDefine::CatchableHeight()) {
            // MoveFrame has to be copied before it is cleared, since it is the sole source of the
            // catch frame.
            data.SetCatchFrame(data.MoveFrame());
            data.SetMoveFrame(0);
            data.SetKind(Kind::ComeBacker);
            const Ref<BattingBallBehaviour> ball = DefenseState::Ball();
            const int toGround = ball ? ball->PredictionFrameToTouchGroundFirst() : 0;
            // CatchFrame counts on the clock of FrameCounter(), the prediction from now. A catch
            // at 130 with the counter at 100 is 30 frames away: a fly-out if the ball lands in 45
            // frames, none if it lands in 30. Without a ball toGround is 0, so a catch still ahead
            // is no fly-out.
            data.SetIsFlyOut(data.CatchFrame() - DefenseState::FrameCounter() < toGround);
            return;
        }
    }
    if (IsSideMotion(motKind)) {
        data.SetKind(Kind::TurnRound);
        data.SetErrorType(CatchErrorType::Tunnel);
        // The height and frame changed here are the ones OnEnter hands to the turn-round, so this
        // must be settled before that action is set up.
        if (distance > 2.0f * CharacterDefine::CatchableHorizontalDistance()) {
            if (m_CatchHeight == CatchHeight::Low) m_CatchHeight = CatchHeight::Middle;
            data.SetMoveFrame(kFarTurnRoundMoveFrame);
        }
    } else if (motKind == CatchMotionKind::ComeBackerUnder || blocked == 2) {
        data.SetKind(Kind::TurnRound);
        data.SetErrorType(CatchErrorType::Tunnel);
    } else {
        // What remains is a centre ball too far aside, or one that failed the time, distance or
        // height test. The knock-down is planned in advance, and the action receives it as its
        // error type.
        data.SetKind(Kind::ComeBacker);
        data.SetErrorType(CatchErrorType::Fumble);
    }
}

bool StatePitcherComeBacker::OnMessage(const Message& msg) {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!Names(msg, owner)) return false;
    switch (msg.Id) {
        case MessageID::CatchErrorTunnel: {
            CatchData& data = DefenseState::PlanOf(owner);
            // The step stays None, so OnUpdate raises the request for neutral once the turn-round
            // has ended.
            data.SetIsReady(true);
            data.SetKind(Kind::None);
            return true;
        }
        case MessageID::CatchErrorFumble: m_Dest = Destination::Fumble; return true;
        // A catch does not change the state yet: m_Dest stays None until ThinkThrow has found a
        // base and its cover.
        case MessageID::BallCatched: m_Step = Step::Throw; return true;
        default: return false;
    }
}

void StatePitcherComeBacker::OnUpdate() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return;
    DefenseThinking& thinking = DefenseState::ThinkingOf(owner);
    if (m_Step == Step::Throw) {
        // ThinkThrow can end without a result and is then repeated at the next update. The two
        // tests stop the repetition once a throw is chosen or the ball owner role is requested.
        if (m_Dest == Destination::None && !thinking.RequestForBallOwner()) ThinkThrow();
        return;
    }
    if (owner->CurrentActionID() == ActionID::None) thinking.SetRequestForNeutral(true);
}

void StatePitcherComeBacker::ThinkThrow() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!owner || !book) return;
    DefenseThinking& thinking = DefenseState::ThinkingOf(owner);
    const Ref<RunnerControllerSkelton> batter = DefenseState::BatterRunner();
    const bool batterAlive = batter && batter->IsAlive();
    // No throw is chosen here when neither a runner nor a live batter is left to put out. A
    // fly-out takes the same way even with runners on base.
    if ((!book->DiamondCount().IsRunner() && !batterAlive) || DefenseState::PlanOf(owner).IsFlyOut()) {
        thinking.SetRequestForBallOwner(true);
        return;
    }
    BaseType base = BaseType::First;
    // With two outs First is kept without a search. The search gets base to write to, so First is
    // restored when it fails.
    if (book->Out() != 2) {
        Vector3 position;
        if (!StateDefenseUtil::PickupTargetForInfielder(owner, base, position)) base = BaseType::First;
    }
    const Ref<DefenseControllerSkelton> cover = InGameAIMaster::I()->GetBaseCover(base);
    if (!cover) return;  // asked again at the next step
    // The throw state takes its base and point from these fields, so they are filled before m_Dest
    // opens the way to it.
    thinking.SetTargetPoint(DefenseState::BasePoint(base));
    thinking.SetTargetThrowBaseType(static_cast<ThrowBallBaseType>(base));
    thinking.SetTargetBase(base);
    thinking.SetTargetDefenseIndex(cover->DefenseIndex());
    thinking.SetTargetRunnerBase(std::nullopt);
    m_Dest = Destination::Throw;
}

// After a knock-down

void StatePitcherComeBackerFumble::OnEnter() {
    if (const Ref<PitcherControllerSkelton> owner = Owner()) {
        // ErrorType is left alone here, because the throw state later tests it for Fumble.
        CatchData& data = DefenseState::PlanOf(owner);
        data.SetIsReady(true);
        data.SetKind(Kind::CatchWithStop);
    }
}

void StatePitcherComeBackerFumble::OnUpdate() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    // The pick-up waits until the knock-down motion may be left. If ExecutePickup finds no ball,
    // the step stays WaitEnd and the next update tries again.
    if (owner && m_Step == Step::WaitEnd && owner->CanTransAction()) ExecutePickup();
}

void StatePitcherComeBackerFumble::ExecutePickup() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    const Ref<BattingBallBehaviour> ball = DefenseState::Ball();
    if (!owner || !ball) return;
    // The search window counts frames from now. A ball still in the air is searched from its first
    // touch of the ground, one that has bounced from 0. With TotalFrame 200 and AliveFrame 60 the
    // window ends at 140.
    const int first = ball->TouchedGround() ? 0 : ball->PredictionFrameToTouchGroundFirst();
    const int last = ball->TotalFrame() - ball->AliveFrame();
    bool canCatch = false;
    // When no point along the path can be reached, the pitcher goes to where the ball comes to
    // rest.
    if (!StateDefenseUtil::FindFastestCatchPoint(canCatch, owner, first, last, 1, nullptr, 0) || !canCatch) {
        StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(owner, 0);
    }
    const CatchData& data = DefenseState::PlanOf(owner);
    // The plan's catch frame is turned into an offset from now: 115 with the counter at 100 asks
    // for the velocity 15 frames ahead, which decides the catch height together with the catch
    // point.
    const Vector3 velocity = ball->GetFutureVelocity(data.CatchFrame() - DefenseState::FrameCounter());
    const CatchHeight height = StateDefenseUtil::DecideCatchHeight(velocity, data.CatchPoint());
    DefenseState::Start<ActionDefenseCatch>(owner, data.CatchPoint(), data.PositionOnCatch(), data.CatchFrame(), height,
                                            CatchErrorType::None);
    m_Step = Step::Pickup;
}

bool StatePitcherComeBackerFumble::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::BallCatched) return false;
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return false;
    DefenseThinking& thinking = DefenseState::ThinkingOf(owner);
    // His own pick-up fixes the throw on first without weighing other bases. A missing cover just
    // leaves the fielder index as it was, since the throw state looks up its receiver itself. If
    // someone else has the ball, the pitcher withdraws.
    if (Names(msg, owner)) {
        thinking.SetTargetPoint(DefenseState::BasePoint(BaseType::First));
        thinking.SetTargetThrowBaseType(ThrowBallBaseType::First);
        thinking.SetTargetBase(BaseType::First);
        if (const Ref<DefenseControllerSkelton> cover = DefenseState::BaseCover(BaseType::First)) {
            thinking.SetTargetDefenseIndex(cover->DefenseIndex());
        }
        m_ToThrow = true;
    } else {
        thinking.SetRequestForNeutral(true);
    }
    return true;
}

// The throw

void StatePitcherComeBackerThrow::OnEnter() {
    m_CheckTimer = 0;
    const Ref<PitcherControllerSkelton> owner = Owner();
    // After a knock-down the throw is tried at once; after a clean catch the throw reaction is
    // counted first.
    if (owner && DefenseState::PlanOf(owner).ErrorType() == CatchErrorType::Fumble) {
        m_Step = ThinkThrow() ? Step::Throw : Step::Wait;
    } else {
        m_Step = Step::MotionDelay;
    }
}

void StatePitcherComeBackerThrow::OnUpdate() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return;
    switch (m_Step) {
        case Step::MotionDelay:
            // With a reaction of 10 the first try comes at the tenth update. A failed try goes on
            // to Wait.
            if (++m_CheckTimer >= owner->GetThrowReactionRate()) {
                m_CheckTimer = 0;
                m_Step = ThinkThrow() ? Step::Throw : Step::Wait;
            }
            return;
        case Step::Wait:
            // Further tries come 24 updates apart, which spares the receiver tests at the updates
            // between.
            if (++m_CheckTimer >= CHECK_FREQUENCY) {
                m_CheckTimer = 0;
                if (ThinkThrow()) m_Step = Step::Throw;
            }
            return;
        case Step::Throw:
            if (owner->CurrentActionID() == ActionID::None) DefenseState::ThinkingOf(owner).SetRequestForNeutral(true);
            return;
    }
}

bool StatePitcherComeBackerThrow::ThinkThrow() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner || !AIIsValid()) return false;
    const DefenseThinking& thinking = DefenseState::ThinkingOf(owner);
    // The receiver is looked up anew at each try, so a change of base cover during the wait is
    // followed.
    const Ref<DefenseControllerSkelton> receiver =
        DefenseState::Fielder(DWork().GetBaseCoverRole(thinking.TargetBase()));
    if (!receiver) return false;
    Vector3 target = thinking.TargetPoint();
    target.y = MotionDefine::CatchHeightMid();
    const ThrowCatchMotionKind catchMotion =
        thinking.TargetBase() == BaseType::First ? ThrowCatchMotionKind::Force : ThrowCatchMotionKind::Normal;
    int minFrame = 0;
    // A receiver who can take the throw standing is preferred to one who takes it on the run. When
    // neither can, nothing has been started or announced yet, so the caller may simply try again.
    if (!StateDefenseUtil::CanReceiveThrowWithStop(owner, receiver, ThrowMotionKind::Normal, catchMotion, target,
                                                   minFrame) &&
        !StateDefenseUtil::CanReceiveThrowWithRun(owner, receiver, ThrowMotionKind::Normal, target, minFrame)) {
        return false;
    }
    const ThrowBallBaseType throwBase = thinking.TargetThrowBaseType();
    DefenseState::Start<ActionDefenseThrow>(owner, target, receiver->MyRole(), minFrame, throwBase,
                                            ThrowMotionKind::Normal);
    DefenseState::AnnounceThrow(owner, receiver, target, target, throwBase, ThrowErrorType::None,
                                owner->Throwing() * MotionDefine::ThrowThrowingScaling(ThrowMotionKind::Normal),
                                thinking.TargetBase());
    // Relay is no base and must not reach the cast to BaseType.
    if (throwBase != ThrowBallBaseType::Relay) RequestThrowBackup(static_cast<BaseType>(throwBase));
    return true;
}

void StatePitcherComeBackerThrow::RequestThrowBackup(BaseType base) {
    const Ref<PitcherControllerSkelton> owner = Owner();
    RoleType backup = RoleType::Unassigned;
    switch (base) {
        case BaseType::Third: backup = RoleType::Left; break;
        case BaseType::First: backup = RoleType::Right; break;
        case BaseType::Second: {
            const Ref<InGameTeamMaster> team = InGameTeamMaster::I();
            if (!owner || !team) return;
            const Vector3 from = owner->CurrentPosition();
            const Vector3 to = team->ThrowInfo().RealPosition();
            const Vector3 direction = Vector3(to.x - from.x, 0.0f, to.z - from.z).Normalized();
            // The throw's line picks the outfielder behind second. An offset of 2 in x and 20 in z
            // gives z = 0.995 and Center; 8 and 20 give 0.928, and the positive x makes it Right.
            if (direction.z >= kCos15) {
                backup = RoleType::Center;
            } else {
                backup = direction.x < 0.0f ? RoleType::Left : RoleType::Right;
            }
            break;
        }
        case BaseType::Home: return;
    }
    // Each path to this line has set a role; Home and a missing owner or team have returned
    // before.
    DefenseState::Send(DefenseState::Fielder(backup), MessageID::RequestThrowBackup);
}

}  // namespace Korvex::AI
