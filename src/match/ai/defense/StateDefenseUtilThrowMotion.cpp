#include "src/match/ai/defense/StateDefenseUtil.h"

namespace Korvex::AI {

ThrowMotionKind StateDefenseUtil::SelectThrowMotionInfielder(const Fielder& target, BaseType targetBase,
                                                             const Vector3& targetPos, CatchSide catchSide,
                                                             bool isThinkReverse, CatchData::CatchKind catchKind,
                                                             bool isDiving, bool isJumping) {
    static_cast<void>(target);
    static_cast<void>(targetBase);
    static_cast<void>(targetPos);
    static_cast<void>(catchSide);
    static_cast<void>(isThinkReverse);
    static_cast<void>(catchKind);
    static_cast<void>(isDiving);
    static_cast<void>(isJumping);
    Engine::Unimplemented();
    return ThrowMotionKind::StepCenter;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionOutfielder(const Fielder& target, const Vector3& targetPos) {
    static_cast<void>(target);
    static_cast<void>(targetPos);
    Engine::Unimplemented();
    return ThrowMotionKind::Normal;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionRelay(const Fielder& target, const Vector3& targetPos) {
    static_cast<void>(target);
    static_cast<void>(targetPos);
    Engine::Unimplemented();
    return ThrowMotionKind::Relay;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionBaseCover(const Fielder& target, ThrowSide throwSide) {
    static_cast<void>(target);
    static_cast<void>(throwSide);
    Engine::Unimplemented();
    return ThrowMotionKind::QuickCenter;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionKillRunner(const Fielder& target, const Vector3& targetPos,
                                                              BaseType targetBase) {
    static_cast<void>(target);
    static_cast<void>(targetPos);
    static_cast<void>(targetBase);
    Engine::Unimplemented();
    return ThrowMotionKind::StepCenter;
}

ThrowErrorType StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(const Fielder& target, Vector3& reflectedPos,
                                                                        ThrowMotionKind throwMotKind) {
    static_cast<void>(target);
    static_cast<void>(reflectedPos);
    static_cast<void>(throwMotKind);
    Engine::Unimplemented();
    return ThrowErrorType::None;
}

Vector3 StateDefenseUtil::GetBaseCoverPoint(BaseType baseType, bool force) {
    static_cast<void>(baseType);
    static_cast<void>(force);
    Engine::Unimplemented();
    return Vector3();
}

}  // namespace Korvex::AI
