/*
 * Asks a question with a caption and message, reports the answer, then closes. Open stores both
 * callbacks, clears the closing flag and shows the object. The button handlers pass their answer
 * to Callback, which runs onResult first and Close second. Close plays the animation backwards
 * when there is a helper and otherwise calls onClosed directly.
 */
#include "src/outgame/social/league/UIHomeLeagueConfirmDialog.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"

namespace Korvex {

REGISTER(UIHomeLeagueConfirmDialog)

namespace {

void SetText(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

Ref<UIHomeLeagueConfirmDialog> UIHomeLeagueConfirmDialog::InstantiateUIHomeLeagueConfirmDialog(
    Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const Ref<SceneObject> created = resources->InstantiateSceneObject("Prefabs/UI/UIHomeLeagueConfirmDialog", {});
    if (!created) return nullptr;
    if (parent) created->SetParent(parent, Keep::LocalValues);
    created->ResetLocalTransform();
    created->SetActive(false);
    return created->GetComponent<UIHomeLeagueConfirmDialog>();
}

void UIHomeLeagueConfirmDialog::OnCreated() {
    m_Panel = Object().GetComponent<Engine::Panel>();
}

int UIHomeLeagueConfirmDialog::Depth() const {
    return m_Panel ? m_Panel->Depth() : 0;
}

void UIHomeLeagueConfirmDialog::SetDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
}

void UIHomeLeagueConfirmDialog::Open(const std::string& caption, const std::string& msg,
                                     Korvex::Callback<void(DialogResult)> onResult, Action onClosed) {
    SetText(m_CaptionLabel, caption);
    SetText(m_MessageLabel, msg);
    m_OnResult = std::move(onResult);
    m_OnClosed = std::move(onClosed);
    // Cleared so that a dialog opened again after closing accepts an answer; otherwise Callback
    // would return at once.
    m_closing = false;
    Object().SetActive(true);
    // Looks the panel up again when OnCreated left it empty; while it is empty, Depth reads 0 and
    // SetDepth does nothing.
    if (!m_Panel) m_Panel = Object().GetComponent<Engine::Panel>();
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
}

void UIHomeLeagueConfirmDialog::OnClick_Yes() {
    Callback(DialogResult::Yes);
}

void UIHomeLeagueConfirmDialog::OnClick_No() {
    Callback(DialogResult::No);
}

void UIHomeLeagueConfirmDialog::OnClick_Cancel() {
    Callback(DialogResult::Cancel);
}

void UIHomeLeagueConfirmDialog::Callback(DialogResult result) {
    // A second tap while the dialog closes answers nothing.
    if (m_closing) return;
    if (m_OnResult) m_OnResult(result);
    Close();
}

void UIHomeLeagueConfirmDialog::Close() {
    m_closing = true;
    // The copy keeps the callable alive through the direct call below, even if that call replaces
    // m_OnClosed. The animated path reads the member when it finishes.
    const Action onClosed = m_OnClosed;
    const auto finish = Bind(this, [this] {
        if (m_OnClosed) m_OnClosed();
    });
    if (m_DialogAnimationHelper) {
        m_DialogAnimationHelper->PlayBack(false, finish);
    } else if (onClosed) {
        onClosed();
    }
}

}  // namespace Korvex
