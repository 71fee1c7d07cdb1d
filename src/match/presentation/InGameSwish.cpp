/*
 * Plays a wipe over a camera cut and runs the caller's callback when the clip reports the
 * transition. Setup creates the wipe, hangs the team logos on it and leaves it hidden; Play then
 * shows it and holds the callback until OnTransition, and OnFinish hides it again. Setup has to
 * come before Play for a wipe to be seen, since Play otherwise goes through both steps at once.
 */
#include "src/match/presentation/InGameSwish.h"

#include "engine/animation/Animator.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/presentation/camera/utility/SwishEventReciever.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"

namespace Korvex {

REGISTER(InGameSwish)

namespace {

constexpr const char* kAwayLogoRoot = "logo1_anim/logo1";
constexpr const char* kHomeLogoRoot = "logo2_anim/logo2";
constexpr int kLogoLayer = 28;
// The wipe waits far off the field until it plays.
constexpr Vector3 kParkedPosition{30000, -30000, 0};

// A missing wipe leaves its roots null, so this returns early then, as it does for a side without
// a team.
void AttachLogo(const Ref<SceneObject>& root, const std::shared_ptr<TeamInfo>& team) {
    if (!root || !team) return;
    const Ref<SceneObject> logo = SceneUI::Instantiate3DLogo(team->RealTeamType(), false);
    if (!logo) return;
    logo->SetLayerRecursively(kLogoLayer);
    KuiTools::SetParentAndReset(logo, root);
}

}  // namespace

void InGameSwish::Setup() {
    const Ref<SceneObject> wipe =
        AssetBundleManager::IsValid() ? AssetBundleManager::I()->Get<SceneObject>(kBundle, kTemplate) : nullptr;
    if (wipe) {
        m_SwishInstance = Instantiate(wipe, Ref<SceneObject>(Object()));
        if (m_SwishInstance) {
            m_AnimSwish = m_SwishInstance->GetComponent<Engine::Animator>();
            m_SwishInstance->SetLocalPosition(kParkedPosition);
            if (const Ref<SwishEventReciever> relay = m_SwishInstance->GetComponent<SwishEventReciever>()) {
                // The clip's events reach OnTransition and OnFinish through this link.
                relay->Reciever = Ref<Component>(this);
            }
        }
    }
    if (m_SwishInstance) {
        m_RootLogoVisitor = m_SwishInstance->Find(kAwayLogoRoot);
        m_RootLogoHome = m_SwishInstance->Find(kHomeLogoRoot);
    }
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        AttachLogo(m_RootLogoHome, data->GetHomeTeamInfo());
        AttachLogo(m_RootLogoVisitor, data->GetAwayTeamInfo());
    }
    InitAnimation();
}

void InGameSwish::Play(Action onTransition) {
    StopAllRoutines();
    m_OnTransition = std::move(onTransition);
    HideAnimation();
    ShowAnimation();
    if (m_AnimSwish) m_AnimSwish->Play(kState, 0);
    if (const Ref<SoundManager> sound = SoundManager::I())
        sound->PlayInGameSe(SoundId::InGame::InGame_Swish, false, 1.0F, false);
    // Set before the fallback below, whose OnFinish clears it; set afterwards, the flag would stay
    // true with no clip to end it.
    m_IsPlaying = true;
    // Without the wipe nothing would ever raise the transition, and the cut must still happen.
    if (!m_SwishInstance || !m_AnimSwish) {
        OnTransition();
        OnFinish();
    }
}

void InGameSwish::OnTransition() {
    if (!m_OnTransition) return;
    // The callback leaves the member before it runs, so a repeated event finds none and it runs
    // once. A callback that calls Play again can also store a new one without losing it here.
    const Action onTransition = std::move(m_OnTransition);
    m_OnTransition = {};
    onTransition();
}

void InGameSwish::OnFinish() {
    HideAnimation();
    m_IsPlaying = false;
}

void InGameSwish::InitAnimation() {
    m_OnTransition = {};
    m_IsPlaying = false;
    HideAnimation();
}

void InGameSwish::ShowAnimation() {
    if (m_SwishInstance && !m_SwishInstance->ActiveSelf()) KuiTools::SetActive(m_SwishInstance, true);
}

void InGameSwish::HideAnimation() {
    if (m_SwishInstance && m_SwishInstance->ActiveSelf()) KuiTools::SetActive(m_SwishInstance, false);
}

void InGameSwish::OnDisabled() {
    // The held callback is dropped without running, so a wipe cut short by disabling cannot
    // trigger its cut later.
    m_OnTransition = {};
    m_IsPlaying = false;
    HideAnimation();
    StopAllRoutines();
}

}  // namespace Korvex
