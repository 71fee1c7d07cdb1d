#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ball/path/Path.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameExtension.h"

namespace Korvex::AI {

namespace {

float HorizontalSpeed(const GameCharacterController& character) {
    const Ref<UnitMoveCharacter> move = character.UnitMove();
    return move ? InGameExtension::HorizontalMagnitude(move->Velocity()) : 0.0f;
}

}  // namespace

int StateDefenseUtil::GetFielderRunFrame(const Fielder& fielder, const Vector3& point) {
    const float distance = InGameExtension::HorizontalLength(fielder->CurrentPosition(), point);
    return PathPlanner::SimulateFrameRunToTarget(distance, HorizontalSpeed(*fielder), fielder->RunningSpeed(),
                                                 CharacterDefine::DEFAULT_ACCELERATION);
}

int StateDefenseUtil::GetRunnerRunFrame(const Runner& runner, const Vector3& point) {
    const float distance = InGameExtension::HorizontalLength(runner->CurrentPosition(), point);
    return PathPlanner::SimulateFrameRunToTarget(distance, HorizontalSpeed(*runner), runner->RunningSpeed(),
                                                 runner->Acceleration());
}

bool StateDefenseUtil::CanReceiveThrowWithStop(const Fielder& thrower, const Fielder& receiver,
                                               ThrowMotionKind throwMotKind, ThrowCatchMotionKind catchMotKind,
                                               const Vector3& targetPos, int& minFrame) {
    static_cast<void>(thrower);
    static_cast<void>(receiver);
    static_cast<void>(throwMotKind);
    static_cast<void>(catchMotKind);
    static_cast<void>(targetPos);
    minFrame = 0;
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CanReceiveThrowWithRun(const Fielder& thrower, const Fielder& receiver,
                                              ThrowMotionKind throwMotKind, const Vector3& targetPos, int& minFrame) {
    static_cast<void>(thrower);
    static_cast<void>(receiver);
    static_cast<void>(throwMotKind);
    static_cast<void>(targetPos);
    static_cast<void>(minFrame);
    Engine::Unimplemented();
    return false;
}

int StateDefenseUtil::GetMarginThrowFrame(MarginThrowFrameType type) {
    static_cast<void>(type);
    Engine::Unimplemented();
    return 0;
}

bool StateDefenseUtil::CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner,
                                                       BaseType& targetBase, Vector3& targetPos, int& defFrame) {
    static_cast<void>(defense);
    static_cast<void>(runner);
    targetBase = BaseType::Home;
    targetPos = Vector3();
    defFrame = kNoFrame;
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CheckToExecThrowingForInfielder(const Fielder& defense, const Runner& runner) {
    BaseType base = BaseType::Home;
    Vector3 pos;
    int frame = 0;
    return CheckToExecThrowingForInfielder(defense, runner, base, pos, frame);
}

bool StateDefenseUtil::CheckOnlyToExecThrowingForInfielder(const Fielder& defense, const Runner& runner) {
    static_cast<void>(defense);
    static_cast<void>(runner);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner,
                                                        BaseType& targetBase, Vector3& targetPos, int& defFrame) {
    static_cast<void>(defense);
    static_cast<void>(runner);
    targetBase = BaseType::Home;
    targetPos = Vector3();
    defFrame = kNoFrame;
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CheckToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner) {
    BaseType base = BaseType::Home;
    Vector3 pos;
    int frame = 0;
    return CheckToExecThrowingForOutfielder(defense, runner, base, pos, frame);
}

bool StateDefenseUtil::CheckOnlyToExecThrowingForOutfielder(const Fielder& defense, const Runner& runner,
                                                            const CatchData& catchData) {
    static_cast<void>(defense);
    static_cast<void>(runner);
    static_cast<void>(catchData);
    Engine::Unimplemented();
    return false;
}

bool StateDefenseUtil::CheckToPredictToGetForceOut(const Fielder& defense) {
    static_cast<void>(defense);
    Engine::Unimplemented();
    return false;
}

}  // namespace Korvex::AI
