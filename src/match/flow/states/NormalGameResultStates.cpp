#include "src/match/flow/states/NormalGameResultStates.h"

namespace Korvex {

void NormalGameStateTrainingResult::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateTrainingResult::OnExit() {
    NormalGameStateBase::OnExit();
}

void NormalGameStateTrainingResult::SendTrainingEnd(Callback<void(bool)> /*onComplete*/) {
    Engine::Unimplemented();
}

void NormalGameStateTrainingResult::OnTrainingEnd(const TrainingEndResponse& /*response*/,
                                                  Callback<void(bool)> /*onComplete*/) {
    Engine::Unimplemented();
}

void NormalGameStateTrainingResult::OnSendComplete(bool /*isWin*/) {
    Engine::Unimplemented();
}

void NormalGameStateTrainingResult::GoToNext() {
    Engine::Unimplemented();
    Finish();
}

int NormalGameStateTrainingResult::GetBattleResult() {
    Engine::Unimplemented();
    return 0;
}

void NormalGameStateTrainingResult::OnGestureTouchDown(float /*x*/, float /*y*/) {
    Engine::Unimplemented();
}

void NormalGameStatePvpResult::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStatePvpResult::SetUI() {
    Engine::Unimplemented();
}

}  // namespace Korvex
