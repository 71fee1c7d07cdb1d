#include "src/ui/dialogs/SmallDialogs.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/platform/host/UrlUtil.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIInputDialog, UILineDialog, UIReviewDialog, UIMenuSampleDialog, UIBlocker)

namespace {

template <class T>
Ref<T> CopyUI(std::string_view name, Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    return ResourceManager::I()->Instantiate<T>(IO::Category::UI, name, parent);
}

}  // namespace

// Text input

Ref<UIInputDialog> UIInputDialog::Instantiate(Ref<SceneObject> parent) {
    const Ref<UIInputDialog> dialog = CopyUI<UIInputDialog>("UIInputDialog", nullptr);
    if (dialog) ExtensionMethod::Initialize(Ref<SceneObject>(dialog->Object()), parent);
    return dialog;
}

void UIInputDialog::Open(const Setting& setting, Engine::Callback<void(const std::string&)> onResult, Action onCancel) {
    m_onResult = std::move(onResult);
    m_onCancel = std::move(onCancel);
    m_onConvert = setting.onConvert;
    if (m_inputLabel) m_labelHeight = m_inputLabel->Height();
    KuiTools::SetLabelText(m_captionLabel, setting.caption);
    KuiTools::SetLabelText(m_operationLabel, setting.operation);
    if (m_input) {
        m_input->SetLimit(setting.charaLimit);
        m_input->SetMultiline(setting.isPermitReturn);
        m_input->SetValue(setting.init);
    }
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_IsDialogOpen = true;
}

void UIInputDialog::OnChangeInput() {
    if (m_Converting || !m_input) return;
    if (m_onConvert) {
        // Setting the converted text reports a change again.
        m_Converting = true;
        m_input->SetValue(m_onConvert(m_input->GetValue()));
        m_Converting = false;
    }
    Resize();
}

void UIInputDialog::Resize() {
    if (!m_inputLabel || !m_windowSprite) return;
    const int height = m_inputLabel->Height();
    if (height == m_labelHeight) return;
    m_windowSprite->SetHeight(m_windowSprite->Height() + height - m_labelHeight);
    m_labelHeight = height;
}

void UIInputDialog::OnPushDecide() {
    if (m_onResult) m_onResult(m_input ? m_input->GetValue() : std::string());
    Close();
}

void UIInputDialog::OnPushClose() {
    if (m_onCancel) m_onCancel();
    Close();
}

void UIInputDialog::Close() {
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->PlayBack(false, {});
}

// One line

void UILineDialog::Initialize() {
    Object().SetActive(false);
}

void UILineDialog::Open(const std::string& msg) {
    if (!msg.empty()) KuiTools::SetLabelText(m_message, msg);
    Object().SetActive(true);
    if (m_animHelper) m_animHelper->Play(false, {});
}

void UILineDialog::Close(bool immediate) {
    if (m_animHelper) {
        m_animHelper->PlayBack(immediate, Bind(this, [this] { Object().SetActive(false); }));
    } else {
        Object().SetActive(false);
    }
}

void UILineDialog::SetScale(float x, float y, float z) {
    Object().SetLocalScale({x, y, z});
}

void UILineDialog::SetOffset(float x, float y, float z) {
    Object().SetLocalPosition({x, y, z});
}

void UILineDialog::AddDepth(int depth) {
    for (const Ref<Engine::Sprite>& sprite : Object().GetComponentsInChildren<Engine::Sprite>(Inactive::Include)) {
        sprite->SetDepth(sprite->Depth() + depth);
    }
}

// Review request

Ref<UIReviewDialog> UIReviewDialog::Instantiate(Ref<SceneObject> parent) {
    return CopyUI<UIReviewDialog>("UIReviewDialog", parent);
}

void UIReviewDialog::Initialize() {
    UIDepthOfField::Initialize();
    Hide();
}

void UIReviewDialog::Open(Engine::Callback<void(bool)> onOkAction, Action onCloseAction) {
    if (IsShow()) return;
    UIDepthOfField::Open();
    Show();
    m_OnOkAction = std::move(onOkAction);
    m_OnCancelAction = std::move(onCloseAction);
    m_Closing = false;
    if (m_DialogAnimHelper) m_DialogAnimHelper->Play(false, {});
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(true);
    }
    Object().SetLocalScale(Vector3::One);
}

void UIReviewDialog::OnClickOk() {
    if (m_Closing) return;
    UrlUtil::DoUrlAction("openStore:", Bind(this, [this] {
                             if (m_OnOkAction) m_OnOkAction(false);
                             Close();
                         }));
}

void UIReviewDialog::OnClickClose() {
    Close();
}

void UIReviewDialog::Close() {
    // Both buttons close: the first press stands.
    if (m_Closing || !IsShow()) return;
    m_Closing = true;
    const Action closed = Bind(this, [this] {
        UIDepthOfField::Close();
        const Action onClose = m_OnCancelAction;
        if (onClose) onClose();
        Hide();
    });
    PlayBackOrCall(m_DialogAnimHelper, closed);
}

// Menu sample

Ref<UIMenuSampleDialog> UIMenuSampleDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIMenuSampleDialog> dialog =
        ResourceManager::I()->Instantiate<UIMenuSampleDialog>("Menu/UIMenuSampleDialog", parent);
    if (dialog) {
        dialog->Object().SetLocalPosition({});
        dialog->Object().SetLocalScale(Vector3::One);
    }
    return dialog;
}

void UIMenuSampleDialog::SetSampleText(const std::string& text) {
    KuiTools::SetLabelText(m_labelSample, text);
}

void UIMenuSampleDialog::Open(Action onClosed) {
    m_onClosedAction = std::move(onClosed);
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->Play(false, {});
    } else {
        Object().SetActive(true);
    }
}

void UIMenuSampleDialog::Close() {
    const Action closed = m_onClosedAction;
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

void UIMenuSampleDialog::OnClickClose() {
    Close();
}

void UIMenuSampleDialog::OnEnabled() {
    for (const Ref<Engine::Button>& button : m_buttons) {
        if (button) button->SetInteractable(true);
    }
}

// Blocker

Ref<UIBlocker> UIBlocker::Instantiate(Ref<SceneObject> parent) {
    const Ref<UIBlocker> blocker = CopyUI<UIBlocker>("UIBlocker", parent);
    if (blocker) blocker->Object().SetLocalScale(Vector3::One);
    return blocker;
}

void UIBlocker::Open(const std::string& body) {
    Object().SetActive(true);
    SetBody(body);
}

void UIBlocker::SetBody(const std::string& body) {
    KuiTools::SetLabelText(bodyLabel, body);
}

void UIBlocker::Close() {
    Object().SetActive(false);
}

void UIBlocker::SetDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
}

}  // namespace Korvex
