#include "src/match/ai/defense/StateDefenseUtil.h"

namespace Korvex::AI {

CatchHeight StateDefenseUtil::DecideCatchHeight(const Vector3& ballSpeed, const Vector3& catchPoint) {
    static_cast<void>(ballSpeed);
    static_cast<void>(catchPoint);
    Engine::Unimplemented();
    return CatchHeight::Middle;
}

bool StateDefenseUtil::CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame,
                                       const Vector3& myPosition, float mySpeed, float maxSpeed, bool thinkWithStop,
                                       int cantMoveFrame, int acceptanceFrame) {
    static_cast<void>(target);
    static_cast<void>(targetPosition);
    static_cast<void>(targetFrame);
    static_cast<void>(myPosition);
    static_cast<void>(mySpeed);
    static_cast<void>(maxSpeed);
    static_cast<void>(thinkWithStop);
    static_cast<void>(cantMoveFrame);
    static_cast<void>(acceptanceFrame);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CheckCanCatchAt(const Fielder& target, const Vector3& targetPosition, int targetFrame,
                                       float mySpeed, float maxSpeed, int cantMoveFrame, int acceptanceFrame) {
    static_cast<void>(target);
    static_cast<void>(targetPosition);
    static_cast<void>(targetFrame);
    static_cast<void>(mySpeed);
    static_cast<void>(maxSpeed);
    static_cast<void>(cantMoveFrame);
    static_cast<void>(acceptanceFrame);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::FindFastestCatchPoint(bool& outCanCatch, const Fielder& target, int startFrame, int endFrame,
                                             int checkStep, const std::function<bool(const Vector3&)>& giveUpPred,
                                             int cantMoveFrame) {
    static_cast<void>(target);
    static_cast<void>(startFrame);
    static_cast<void>(endFrame);
    static_cast<void>(checkStep);
    static_cast<void>(giveUpPred);
    static_cast<void>(cantMoveFrame);
    outCanCatch = false;
    Engine::Unimplemented();
    return false;
}

void StateDefenseUtil::FindFrameOfPickUpBallAtStopPoint(const Fielder& target, int cantMoveFrame) {
    static_cast<void>(target);
    static_cast<void>(cantMoveFrame);
    Engine::Unimplemented();
}

}  // namespace Korvex::AI
