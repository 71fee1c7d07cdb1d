#include "src/match/ai/actions/defense/DefenseActionSupport.h"

#include <algorithm>

#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/control/InGameControlManager.h"

namespace Korvex::AI::DefenseAction {

int CurrentFrame() {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    return control ? control->FrameCounter() : 0;
}

int FramesUntil(int frame) {
    // Plans may hold "no frame" (the largest int); the difference is taken in 64 bits so that it cannot wrap.
    const long long frames = static_cast<long long>(frame) - CurrentFrame();
    return static_cast<int>(std::clamp<long long>(frames, 1, INT_MAX));
}

Ref<BattingBallBehaviour> FieldBall() {
    return MatchBall::Current();
}

Ref<SceneObject> BallObject() {
    const Ref<BattingBallBehaviour> ball = FieldBall();
    return ball ? Ref<SceneObject>(&ball->Object()) : nullptr;
}

bool IsBallHeld() {
    const Ref<BattingBallBehaviour> ball = FieldBall();
    return ball && ball->IsCatch;
}

Ref<DefenseAvatarSkelton> Body(const Ref<DefenseControllerSkelton>& owner) {
    return owner ? owner->MyAvatarDefense() : nullptr;
}

void EndMove(const Ref<DefenseControllerSkelton>& owner) {
    if (!owner) return;
    if (const Ref<UnitMoveCharacter> mover = owner->UnitMove()) mover->EndMove();
}

Vector3 Velocity(const Ref<DefenseControllerSkelton>& owner) {
    const Ref<UnitMoveCharacter> mover = owner ? owner->UnitMove() : nullptr;
    return mover ? mover->Velocity() : Vector3::Zero;
}

void RunTo(const Ref<DefenseControllerSkelton>& owner, const Vector3& target, float maxSpeed) {
    if (!owner) return;
    owner->SetPath(PathPlanner::MakePathRunToTarget(target, owner->CurrentPosition(), Velocity(owner), maxSpeed,
                                                    kRunAcceleration));
}

void Decelerate(const Ref<DefenseControllerSkelton>& owner, float deceleration) {
    if (!owner) return;
    owner->SetPath(PathPlanner::MakePathDecelerate(owner->CurrentPosition(), Velocity(owner), deceleration));
}

void ReachAndDecelerate(const Ref<DefenseControllerSkelton>& owner, const Vector3& target, int frames) {
    if (!owner) return;
    owner->SetPath(
        PathPlanner::MakePathReachAndDec(target, owner->CurrentPosition(), std::max(frames, 1), kRunAcceleration));
}

void TouchBall(const Ref<DefenseControllerSkelton>& owner, CatchErrorType errorType, BattedBallCatchType catchType) {
    if (owner) owner->OnTouchBall(errorType, false, catchType, false);
}

void TouchThrownBall(const Ref<DefenseControllerSkelton>& owner) {
    if (owner && !IsBallHeld()) owner->OnTouchBall(CatchErrorType::None, true, BattedBallCatchType::Normal, false);
}

Vector3 GroundDirection(const Vector3& from, const Vector3& to) {
    return GroundDirection(to - from);
}

Vector3 GroundDirection(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z).Normalized();
}

}  // namespace Korvex::AI::DefenseAction
