#include "src/modes/tutorial/TutorialEventUIManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/modes/tutorial/UITutorialFocus.h"
#include "src/outgame/title/AdventureCharaAvatar.h"

namespace Korvex {

REGISTER(TutorialEventUIManager)

void TutorialEventUIManager::Initialize() {}

void TutorialEventUIManager::OnStarted() {}

void TutorialEventUIManager::StartTalk(const std::string& /*message*/, const Vector3& /*pos*/, int /*bgMode*/,
                                       int /*anim*/, bool /*colliderEnable*/, SoundId::Announcer /*soundKey*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EndTalk() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::ForceEndTalk() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EndOneTalk() {
    Engine::Unimplemented();
}

bool TutorialEventUIManager::IsTalking() const {
    Engine::Unimplemented();
    return false;
}

void TutorialEventUIManager::HideArrow() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::OnPushWait() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::PlayAnimation(Adventure::CHARA_ANIM /*anim*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EnableButton(Callback<void(ButtonResult)> /*onClickButton*/, bool /*isEnableYes*/,
                                          bool /*isEnableNo*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::DisableButton() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::OnClickButton(Ref<SceneObject> /*button*/) {
    Engine::Unimplemented();
}

bool TutorialEventUIManager::IsActiveButton() const {
    Engine::Unimplemented();
    return false;
}

void TutorialEventUIManager::StartWait() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EndWait() {
    Engine::Unimplemented();
}

bool TutorialEventUIManager::IsColliderActive() const {
    Engine::Unimplemented();
    return false;
}

void TutorialEventUIManager::SetColliderActive(bool /*active*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::DisableUI() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::Close() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::LoadAnnouncerVoice(Action onComplete) {
    Engine::Unimplemented();
    onComplete();
}

void TutorialEventUIManager::UnloadAnnouncerVoice() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::Arrow(bool /*isShow*/, bool /*is3DPos*/, const std::string& /*objName*/,
                                   const Vector3& /*pos*/, float /*angle*/, bool /*isObjTraking*/,
                                   bool /*isSetParent*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::ActiveArrow(bool /*active*/) {
    Engine::Unimplemented();
}

bool TutorialEventUIManager::IsArrowEnable() const {
    Engine::Unimplemented();
    return false;
}

bool TutorialEventUIManager::ForceArrowDisable() {
    Engine::Unimplemented();
    return false;
}

void TutorialEventUIManager::ForceArrowEnable(bool /*enable*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::ForceArrowEnable() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::StartFocus(const Vector3& /*pos*/, const Vector3& /*scl*/, bool /*worldPos*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::StartFocus(const Vector3& /*pos*/, const Vector3& /*scl*/, const std::string& /*objName*/,
                                        bool /*isSecond*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EndFocus() {
    Engine::Unimplemented();
}

Ref<SceneObject> TutorialEventUIManager::DuplicateFocus(Ref<SceneObject> /*parent*/) {
    Engine::Unimplemented();
    return nullptr;
}

void TutorialEventUIManager::StartPackTips(const std::string& /*message*/) {
    Engine::Unimplemented();
}

void TutorialEventUIManager::EndPackTips() {
    Engine::Unimplemented();
}

void TutorialEventUIManager::OnLateFrame() {}

void TutorialEventUIManager::OnDestroyed() {
    SingletonComponent::OnDestroyed();
}

}  // namespace Korvex
