#include "src/match/flow/helpers/InGameBatterNextStateHelper.h"

namespace Korvex {

void InGameBatterNextStateHelper::OnEnter() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::OnStay() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::OnExit() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::SetupBeforeNextScene() {
    Engine::Unimplemented();
}

bool InGameBatterNextStateHelper::PlayIntroduction() {
    Engine::Unimplemented();
    return false;
}

bool InGameBatterNextStateHelper::PlayCameraAnimation() {
    Engine::Unimplemented();
    return false;
}

bool InGameBatterNextStateHelper::PlayCameraAnimationInternal() {
    Engine::Unimplemented();
    return false;
}

bool InGameBatterNextStateHelper::CheckPlayable() const {
    return m_CurrentCameraAnimationCursor < kPlayListSize &&
           !m_RequestPlayCameraAnimations[m_CurrentCameraAnimationCursor].empty();
}

void InGameBatterNextStateHelper::PlayCameraAnimationInternalSituationRunner() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::PlayCameraAnimationInternalBatter() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::PlayCameraAnimationInternalPitcher() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::ResetSituationRunnerAnimation() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::ResetShift() {
    Engine::Unimplemented();
}

bool InGameBatterNextStateHelper::IsTieBreakStart() {
    Engine::Unimplemented();
    return false;
}

bool InGameBatterNextStateHelper::IsExtraStart() {
    Engine::Unimplemented();
    return false;
}

bool InGameBatterNextStateHelper::IsIntroductionPlayed() {
    Engine::Unimplemented();
    return false;
}

std::string InGameBatterNextStateHelper::SituationRunnerAnimationName() {
    Engine::Unimplemented();
    return {};
}

std::string InGameBatterNextStateHelper::BatterAnimationName(bool /*battingLeft*/, int /*variant*/) {
    Engine::Unimplemented();
    return {};
}

uint32_t InGameBatterNextStateHelper::SelectBatterLive(int /*order*/) {
    Engine::Unimplemented();
    return 0;
}

uint32_t InGameBatterNextStateHelper::SelectLastBatterResultLive(uint64_t /*playerId*/) {
    Engine::Unimplemented();
    return 0;
}

void InGameBatterNextStateHelper::OnSkip() {
    Engine::Unimplemented();
}

void InGameBatterNextStateHelper::AddPlayList(std::string name) {
    for (std::string& slot : m_RequestPlayCameraAnimations) {
        if (slot.empty()) {
            slot = std::move(name);
            return;
        }
    }
}

}  // namespace Korvex
