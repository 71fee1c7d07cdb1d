/*
 * A screen panel gathers its parts, buttons and depth on creation, then goes through setup, show
 * and hide, passing each step on to its parts. Show and Hide switch the root widget when there is
 * one, otherwise the root object, and report to the shared hooks before the shown flag changes.
 * That flag decides whether PlayAnimation and the per-frame playing hook do anything.
 */
#include "src/ui/panel/KuiPanel.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(KuiPanel)

KuiPanel::ShowListHooks& KuiPanel::ShowList() {
    // Built on first use, so a static initialiser in another source file can set the hooks
    // whatever the initialisation order. Both must be set before a panel with a root shows or
    // hides, because calling an empty std::function throws.
    static ShowListHooks hooks;
    return hooks;
}

void KuiPanel::OnCreated() {
    m_Valid = Verify();
    if (m_Valid) {
        m_UIObjects = Object().GetComponentsInChildren<KuiObject>(Inactive::Include);
        const std::vector<Ref<Engine::Button>> buttons =
            Object().GetComponentsInChildren<Engine::Button>(Inactive::Include);
        for (const Ref<Engine::Button>& button : buttons) {
            const std::string& name = button->Object().Name();
            // When buttons share an object name, the first one found keeps it and the later ones
            // are left out of the map.
            if (!m_DicButtons.Find(name)) m_DicButtons[name] = button;
        }
        m_Panel = GetComponent<Engine::Panel>();
        if (!m_Panel) m_Panel = Object().GetComponentInChildren<Engine::Panel>(Inactive::Include);
        if (m_Panel) m_BaseDepth = m_Panel->Depth();
        Initialize();
    } else {
        Object().SetActive(false);
    }
    // Looked up after Initialize, so that hook still sees no player.
    m_MyPlayer = GetComponent<KuiAnimationPlayer>();
}

bool KuiPanel::Verify() {
    return static_cast<bool>(m_ManualRoot);
}

int KuiPanel::Depth() const {
    return m_Panel ? m_Panel->Depth() : 0;
}

void KuiPanel::SetDepth(int depth) {
    if (!m_Panel) return;
    m_Panel->SetDepth(depth);
    m_CurrentDepth = depth;
}

float KuiPanel::Alpha() const {
    return m_Panel ? m_Panel->Alpha() : 0;
}

void KuiPanel::SetAlpha(float alpha) {
    if (m_Panel) m_Panel->SetAlpha(alpha);
}

void KuiPanel::Setup() {
    SetupLayerDepth();
    OnStart();
    for (const Ref<KuiObject>& part : m_UIObjects) {
        if (part) part->Setup();
    }
    // Read back because the start hook or a part may have moved the toolkit panel directly.
    m_CurrentDepth = Depth();
}

void KuiPanel::Shutdown() {
    OnExit();
}

void KuiPanel::SetupLayerDepth() {
    // Counted from the authored depth, so layer changes do not add up: with a base of 5 and
    // offsets of 100 then 200, the depth goes to 105 and then 205.
    SetDepth(m_BaseDepth + UI::DepthOffset(m_UILayer));
}

void KuiPanel::ChangeLayer(UI::LayerType layer) {
    m_UILayer = layer;
    SetupLayerDepth();
}

void KuiPanel::Show() {
    if (!m_ManualRoot) return;
    if (m_ManualRootWidget) {
        KuiTools::SetActiveFast(m_ManualRootWidget, true);
    } else {
        m_ManualRoot->SetActive(true);
    }
    if (m_Panel) KuiTools::SetEnabled(m_Panel, true);
    // The shown flag is still false here on a first Show, so PlayAnimation called from Draw or
    // from a part's redraw does nothing.
    Draw();
    for (const Ref<KuiObject>& part : m_UIObjects) {
        if (part) part->OnOwnerShow();
    }
    ShowList().shown(this);
    m_isShow = true;
}

void KuiPanel::Hide() {
    if (!m_ManualRoot) return;
    for (const Ref<KuiObject>& part : m_UIObjects) {
        if (part) part->OnOwnerHide();
    }
    if (m_Panel) KuiTools::SetEnabled(m_Panel, false);
    if (m_ManualRootWidget) {
        KuiTools::SetActiveFast(m_ManualRootWidget, false);
    } else {
        m_ManualRoot->SetActive(false);
    }
    ShowList().hidden(this);
    m_isShow = false;
}

Ref<Engine::Button> KuiPanel::GetButton(const std::string& name) const {
    const Ref<Engine::Button>* button = m_DicButtons.Find(name);
    return button ? *button : Ref<Engine::Button>();
}

void KuiPanel::PlayAnimation(Ref<KuiAnimationPlayer> player, const std::string& name, const AnimationArgs* hash) {
    if (!player || !m_isShow) return;
    player->PlayInternal(player->GetFSM(name), hash);
}

void KuiPanel::RequestPlayAnimationFromCamera(const std::string& anim, Action onComplete) {
    // Shown first because the player watches for the end, and so runs the callback, only when its
    // object is active.
    Show();
    if (m_MyPlayer) {
        if (onComplete) {
            const AnimationArgs args = KuiTools::Hash("oncomplete", onComplete);
            m_MyPlayer->PlayInternal(m_MyPlayer->GetFSM(anim), &args);
        } else {
            m_MyPlayer->PlayInternal(m_MyPlayer->GetFSM(anim), nullptr);
        }
    } else if (onComplete) {
        onComplete();
    }
}

void KuiPanel::RequestPlayAnimationFromCamera(const std::string& animationName) {
    if (m_MyPlayer) PlayAnimation(m_MyPlayer, animationName, nullptr);
}

void KuiPanel::RequestStopAnimationFromCamera() {
    Hide();
}

void KuiPanel::TakeUIControl() {
    if (UIManager::IsValid()) UIManager::I()->TakeTouchControl();
}

void KuiPanel::OnFrame() {
    OnUpdate();
    // Tested after OnUpdate, so a Show or Hide made there already counts in this frame.
    if (m_isShow) OnPlayingUpdate();
}

void KuiPanel::OnLateFrame() {
    OnLateUpdate();
}

}  // namespace Korvex
