#include "src/match/flow/states/NormalGameStateGameSet.h"

namespace Korvex {

NormalGameStateGameSet::~NormalGameStateGameSet() = default;

void NormalGameStateGameSet::OnEnter() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnStay() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnExit() {
    NormalGameStateBase::OnExit();
}

void NormalGameStateGameSet::PlayGameSet() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::PlayResultJingle(BattleResult /*type*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::CreateGiveUpEvent(Action /*onComplete*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::DestroyGiveUpEvent() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::RefreshCamera() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::SendPvpResult() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnPvpResult(const BattlePvpResultResponse& /*response*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnPvpResultTutorial(const BattlePvpResultTutorialResponse& /*response*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnFriendResult(const BattleFriendResultResponse& /*response*/) {
    Engine::Unimplemented();
}

BattleResult NormalGameStateGameSet::CalcBattleResult() {
    Engine::Unimplemented();
    return BattleResult::Draw;
}

bool NormalGameStateGameSet::IsMyTeamHome() {
    Engine::Unimplemented();
    return false;
}

bool NormalGameStateGameSet::IsReplayEnabled() {
    Engine::Unimplemented();
    return false;
}

std::vector<uint32_t> NormalGameStateGameSet::SelectClosingLive(const InGameScoreManager& /*book*/,
                                                                BattleResult /*result*/) {
    Engine::Unimplemented();
    return {};
}

InGameState NormalGameStateGameSet::NextAfterGameSet() {
    Engine::Unimplemented();
    return InGameState::Start;
}

void NormalGameStateGameSet::PlayNormalEnding() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::PlayGiveupMeEnding() {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::PlayResultPanels(BattleResult /*result*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::PlayClosingLive(BattleResult /*result*/) {
    Engine::Unimplemented();
}

void NormalGameStateGameSet::OnGiveUpEffectLoaded(Ref<SceneObject> /*effect*/, Action /*onComplete*/) {
    Engine::Unimplemented();
}

}  // namespace Korvex
