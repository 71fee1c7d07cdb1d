#include "src/core/time/TimeManager.h"
#include "src/match/flow/helpers/InGameFlyStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameUmpire.h"

namespace Korvex {

namespace {

float CurrentTimeScale() {
    const Ref<TimeManager> clock = TimeManager::I();
    return clock ? clock->ReserveTimeScale() : 1.0F;
}

void SetTimeScale(float scale) {
    if (const Ref<TimeManager> clock = TimeManager::I()) clock->SetTimeScale(scale);
}

}  // namespace

using CameraWorkPtr = std::unique_ptr<InGameFlyStateHelper::CameraWorkBase>;

InGameFlyStateHelper::CameraWorkHit::CameraWorkHit(float waitTime, float endTimeScale)
    : m_WaitTime(waitTime), m_startTimeScale(CurrentTimeScale()), m_endTimeScale(endTimeScale) {}

void InGameFlyStateHelper::CameraWorkHit::Start() {
    m_Timer = 0;
    m_Step = Step::Wait;
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkHit::Update() {
    if (m_Step == Step::Wait) return UpdateWait();
    return nullptr;
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkHit::UpdateWait() {
    m_Timer += Time::Delta();
    // The impact slow motion ramps from the play's speed to the end speed once its start time has passed.
    const Ref<InGameManager> manager = InGameManager::I();
    if (const GameParameterConfigData* slow = manager ? manager->ConfigImpactSlowTime() : nullptr) {
        if (m_Timer >= slow->param1) {
            const float t = slow->param2 > 0.0F ? Engine::Math::Clamp01((m_Timer - slow->param1) / slow->param2) : 1.0F;
            SetTimeScale(m_startTimeScale + (m_endTimeScale - m_startTimeScale) * t);
        }
    }
    const Ref<TimeManager> clock = TimeManager::I();
    if ((clock && clock->IsStoped()) || m_Timer < m_WaitTime) return nullptr;
    m_Step = Step::End;
    SetTimeScale(m_endTimeScale);
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && (umpire->IsStealOccured() || umpire->IsSqueezeOccured()) && !umpire->IsBatted) {
        return std::make_unique<CameraWorkSteel>();
    }
    // The catcher's mask, the plate umpire's move, the batter's follow-through, the ball's fall point and flight and
    // the bench cameras come with the catcher, umpire, batter, ball and camera folders.
    Engine::Unimplemented();
    return nullptr;
}

void InGameFlyStateHelper::CameraWorkSideBase::Start() {
    m_Timer = 0;
    m_State = State::WaitAI;
    m_IsAlreadyInterruptRunner = false;
    // The bench camera, the ball's flight and the runners of the play come with the camera, ball and character
    // folders.
    Engine::Unimplemented();
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkSideBase::Update() {
    switch (m_State) {
        case State::CheckFlyOutZoom: CheckToFlyOutZoom(); break;
        case State::InterruptRunner:
            if (CheckToReturnFromInterruptRunner()) m_State = State::Idle;
            break;
        case State::HomeIn:
            if (CheckToReturnFromHomein()) m_State = State::Idle;
            break;
        case State::Idle:
            if (CheckToInterruptHomein()) {
                m_State = State::HomeIn;
                m_Timer = 0;
            } else if (CheckToInterruptRunner()) {
                m_State = State::InterruptRunner;
                m_Timer = 0;
            }
            break;
        case State::WaitAI:
        case State::CheckBackScreen:
            // The fielders' catch decisions come with the AI folder.
            Engine::Unimplemented();
            break;
        case State::None: break;
    }
    return nullptr;
}

void InGameFlyStateHelper::CameraWorkSideBase::CheckToFlyOutZoom() {
    Engine::Unimplemented();  // the ball's flight and the fielders' catch decisions
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToReturnFromInterruptRunner() {
    const Ref<TimeManager> clock = TimeManager::I();
    m_Timer += clock ? clock->DeltaTime3D() : 0.0F;
    if (m_Timer < 1.0F) return false;
    Engine::Unimplemented();  // back to the bench camera of this side
    return true;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToReturnFromHomein() {
    const Ref<TimeManager> clock = TimeManager::I();
    m_Timer += clock ? clock->DeltaTime3D() : 0.0F;
    if (m_Timer < 1.0F) return false;
    m_Timer = 0;
    Engine::Unimplemented();  // back to the bench camera of this side, and the crowd's home-in end
    return true;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToInterruptHomein() {
    for (Ref<RunnerControllerSkelton>& target : m_HomeInCameraTargets) {
        if (!target) continue;
        // The runners' progress and force duty come with the runner controllers.
        Engine::Unimplemented();
    }
    return false;
}

bool InGameFlyStateHelper::CameraWorkSideBase::CheckToInterruptRunner() {
    if (m_IsAlreadyInterruptRunner || IsLookFromFirst()) return false;
    // The ball's touch of the ground, the defense's pass and the batter-runner's progress come with the ball, AI and
    // runner folders.
    Engine::Unimplemented();
    return false;
}

void InGameFlyStateHelper::CameraWorkChaseBall::Start() {
    Engine::Unimplemented();  // the camera traces the ball from home plate
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkChaseBall::Update() {
    Engine::Unimplemented();  // hands over by the ball's flight
    return nullptr;
}

void InGameFlyStateHelper::CameraWorkBackScreen::Start() {
    Engine::Unimplemented();  // the back-screen camera traces the ball
}

void InGameFlyStateHelper::CameraWorkSteel::Start() {
    Engine::Unimplemented();  // the steal camera traces the runner
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkSteel::Update() {
    Engine::Unimplemented();  // hands over once a throw gets away into the outfield
    return nullptr;
}

void InGameFlyStateHelper::CameraWorkPanFromBatterBox::Start() {
    Engine::Unimplemented();  // the camera pans from the batter's box
}

CameraWorkPtr InGameFlyStateHelper::CameraWorkPanFromBatterBox::Update() {
    Engine::Unimplemented();  // hands over by the ball's flight
    return nullptr;
}

}  // namespace Korvex
