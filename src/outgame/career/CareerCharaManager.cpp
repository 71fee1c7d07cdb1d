#include "src/outgame/career/CareerCharaManager.h"

#include "src/avatar/CharacterBuilder.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/outgame/career/stage/CareerHighAvatar.h"

namespace Korvex {

REGISTER(CareerCharaManager)

void CareerCharaManager::LoadCommonAssetBundle(uint32_t /*stadium*/, Action /*onComplete*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::LoadCharaAssetBundle(uint32_t /*stadium*/, Action /*onComplete*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::LoadAnimatorAssetBundle(Action /*onComplete*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::Setup() {
    Engine::Unimplemented();
}

void CareerCharaManager::CreateCharacter(uint32_t /*stadium*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::CreateMy(uint32_t /*stadium*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::SetupCareerScenario() {
    Engine::Unimplemented();
}

void CareerCharaManager::Show() {
    Engine::Unimplemented();
}

void CareerCharaManager::Hide() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayIdle() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayWalking() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayJog() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayWinWin() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayWin() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayNormal() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayLose() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayLoseLose() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayBoxIn(Action /*onComplete*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayPose() {
    Engine::Unimplemented();
}

void CareerCharaManager::PlayResult(BattingResultType /*result*/) {
    Engine::Unimplemented();
}

bool CareerCharaManager::IsActionAfterAnim() const {
    Engine::Unimplemented();
    return false;
}

void CareerCharaManager::PlayConditionEffect(Career::Condition /*condition*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::HideEffect() {
    Engine::Unimplemented();
}

void CareerCharaManager::ChangePlayerCamera(const std::string& /*name*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::SetPlayCameraIdle() {
    Engine::Unimplemented();
}

void CareerCharaManager::SetPlayCameraStart() {
    Engine::Unimplemented();
}

void CareerCharaManager::SetPlayCameraAction(const std::string& /*name*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::SetPlayCameraResult() {
    Engine::Unimplemented();
}

void CareerCharaManager::ChangeCamera(Ref<SceneObject> /*camera*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::ChangeCameraToPlayer() {
    Engine::Unimplemented();
}

void CareerCharaManager::StartScenario(Action /*onMoveFinish*/) {
    Engine::Unimplemented();
}

void CareerCharaManager::EndScenario() {
    Engine::Unimplemented();
}

Ref<SceneObject> CareerCharaManager::RigGroup(const std::string& /*name*/) const {
    Engine::Unimplemented();
    return nullptr;
}

bool CareerCharaManager::IsPitcherByData() const {
    Engine::Unimplemented();
    return false;
}

bool CareerCharaManager::IsPitcherByRecord() const {
    Engine::Unimplemented();
    return false;
}

Routine CareerCharaManager::WaitBoxIn(Action /*onComplete*/) {
    Engine::Unimplemented();
    co_return;
}

}  // namespace Korvex
