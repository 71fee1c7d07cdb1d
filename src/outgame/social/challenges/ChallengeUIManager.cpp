/*
 * Creates the scene's panels from their resource names and shows, draws, hides and closes them by
 * state. A name is registered first, and the panel is then made once, either ahead of time in Load
 * or when ShowUI first needs it, and kept in a dictionary. A state without a name or a panel is
 * passed over, so callers need not know which states have one. Panels, the dialog and the cameras
 * share one root, which is home's if home has one.
 */
#include "src/outgame/social/challenges/ChallengeUIManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Widget.h"
#include "src/audio/SoundManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/outgame/social/challenges/UIChallengePanelBase.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/GameUI.h"

namespace Korvex {

REGISTER(ChallengeUIManager)
REGISTER(UIChallengePanelBase)

namespace {

constexpr const char* kTopPanel = "UIChallengeTop";

}  // namespace

// Inactive widgets are included, so parts that are hidden now are already in place when they
// appear.
void UIChallengePanelBase::UpdateWidgetsAnchor() {
    for (const Ref<Engine::Widget>& widget : Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include)) {
        widget->UpdateAnchor();
    }
}

// The check comes before the sound, so a refused press is silent. Once Close is on the stack
// further changes are refused, and a second press does nothing.
void UIChallengePanelBase::OnPushCloseButton() {
    const Ref<ChallengeManager> manager = ChallengeManager::I();
    if (!manager || !manager->IsAllowChangeState()) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Cancel);
    manager->ForceChangeRootState(ChallengeDirector::State::Close);
}

void ChallengeUIManager::Initialize() {
    m_Cameras = GameUIBase::CamerasUnder(UIRoot());
}

// Falls back to this manager's own object when home or its 2D root is absent, so the result is not
// null.
Ref<SceneObject> ChallengeUIManager::UIRoot() const {
    if (const Ref<HomeUIManager> home = HomeUIManager::I()) {
        if (const Ref<SceneObject> root = home->Root2D()) return root;
    }
    return Ref<SceneObject>(&Object());
}

// The path has to be registered before the load, which looks it up. Making the top panel here
// means that entering the first state need not wait for it.
void ChallengeUIManager::Load() {
    AddPanelUIPath(State::Top, kTopPanel);
    LoadPanelUI(State::Top);
}

void ChallengeUIManager::AddPanelUIPath(State state, std::string name) {
    m_uiPanelPathDic[state] = std::move(name);
}

// Null if the state has no name, the resource cannot be made or it carries no panel component;
// nothing is stored in those cases.
Ref<UIChallengePanelBase> ChallengeUIManager::LoadPanelUI(State state) {
    const std::string* name = m_uiPanelPathDic.Find(state);
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!name || !resources) return nullptr;
    const Ref<SceneObject> root = UIRoot();
    const Ref<SceneObject> created = resources->InstantiateSceneObject(kPanelPath + *name, root, root->Layer());
    if (!created) return nullptr;
    KuiTools::ResetTransform(created);
    const Ref<UIChallengePanelBase> panel = created->GetComponent<UIChallengePanelBase>();
    if (!panel) {
        // The object is already in the scene, so it is removed instead of being left there with
        // nothing to control it.
        Destroy(created);
        return nullptr;
    }
    // The panel is set up and hidden before it is stored, so Panel() does not return one that is
    // half ready.
    panel->Setup();
    panel->Hide();
    m_uiPanelDic[state] = panel;
    return panel;
}

Ref<UIChallengePanelBase> ChallengeUIManager::Panel(State state) const {
    const Ref<UIChallengePanelBase>* panel = m_uiPanelDic.Find(state);
    return panel ? *panel : nullptr;
}

void ChallengeUIManager::ShowUI(State state) {
    if (!m_uiPanelPathDic.contains(state)) return;
    Ref<UIChallengePanelBase> panel = Panel(state);
    // Covers both a panel not made yet and one whose reference has become null.
    if (!panel) panel = LoadPanelUI(state);
    if (panel) panel->Show();
}

void ChallengeUIManager::HideUI(State state) {
    if (const Ref<UIChallengePanelBase> panel = Panel(state)) panel->Hide();
}

void ChallengeUIManager::Draw(State state) {
    if (const Ref<UIChallengePanelBase> panel = Panel(state)) panel->Draw(state);
}

void ChallengeUIManager::Open(Action onComplete) {
    if (const Ref<UIChallengePanelBase> panel = Panel(State::Top)) panel->Open(std::move(onComplete));
}

// The action goes to the first shown panel and the others get an empty one, so it is not run once
// per panel. With two panels shown, completion follows the first and does not wait for the second.
void ChallengeUIManager::Close(Action onComplete) {
    bool first = true;
    for (const auto& [state, panel] : m_uiPanelDic) {
        if (!panel || !panel->IsShow()) continue;
        panel->Close(first ? std::move(onComplete) : Action());
        first = false;
    }
    // With nothing shown there is nothing to wait for.
    if (first && onComplete) onComplete();
}

void ChallengeUIManager::HideAllUI() {
    for (const auto& [state, panel] : m_uiPanelDic) {
        if (panel && panel->IsShow()) panel->Hide();
    }
}

// The target is left as it is: if it was hidden, it stays hidden.
void ChallengeUIManager::HideAllUIRemoveTarget(State target) {
    for (const auto& [state, panel] : m_uiPanelDic) {
        if (state != target && panel && panel->IsShow()) panel->Hide();
    }
}

// Made on first use and then reused. If it could not be made, null is returned and the next call
// tries again.
Ref<UIDialog> ChallengeUIManager::dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(UIRoot());
        if (m_dialog) m_dialog->SetDepth(kDialogDepth);
    }
    return m_dialog;
}

// The item goes under `parent` and takes its layer. Null if there is no parent or the resource
// cannot be made, so callers have to check.
Ref<SceneObject> ChallengeUIManager::InstantiateItemObject(Ref<Engine::Widget> parent, const std::string& className) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !parent) return nullptr;
    const Ref<SceneObject> parentObject(&parent->Object());
    const Ref<SceneObject> created =
        resources->InstantiateSceneObject(kItemPath + className, parentObject, parentObject->Layer());
    if (created) KuiTools::ResetTransform(created);
    return created;
}

}  // namespace Korvex
