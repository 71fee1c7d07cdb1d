#include "src/match/characters/CharacterAttachmentController.h"

#include "src/core/util/ExtensionMethod.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/ShareLocker.h"

namespace Korvex {

namespace {

constexpr int kCharacterLayer = 14;

}  // namespace

REGISTER(CharacterAttachmentController)
REGISTER(BaseballGloveControllerSkelton)
REGISTER(CapAndHelmetControllerSkelton)
REGISTER(CatcherProtectorControllerSkelton)

void CharacterAttachmentController::SetLinkLocker(Ref<ShareLocker> locker) {
    m_MyLocker = std::move(locker);
    m_IsSharedItem = true;
    m_IsRented = false;
    ExtensionMethod::SetLayer(&Object(), kCharacterLayer, true);
}

void CharacterAttachmentController::Lockout(Ref<GameCharacterController> attachTarget) {
    if (m_IsRented) return;
    m_AttachTarget = std::move(attachTarget);
    m_IsRented = true;
}

void CharacterAttachmentController::Lockin() {
    if (!m_IsSharedItem || !m_IsRented) return;
    if (m_MyLocker) m_MyLocker->ReturnItem(this);
    m_AttachTarget = nullptr;
    m_IsRented = false;
}

void CharacterAttachmentController::Show() {
    Object().SetActive(true);
}

void CharacterAttachmentController::Hide() {
    Object().SetActive(false);
}

void BaseballGloveControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnGlove(this);
}

void CapAndHelmetControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnCap(this);
}

void CatcherProtectorControllerSkelton::Lockin() {
    CharacterAttachmentController::Lockin();
    if (MyLocker()) MyLocker()->ReturnCatcherProtector(this);
}

}  // namespace Korvex
