/*
 * Shows two yes/no dialogs that report the answer through callbacks and leave the work behind it
 * to their owner. Both guard against a second answer with a flag that is raised on opening and
 * dropped on the first answer, and both hand their closing callback to PlayBackOrCall together
 * with the animation helper. The first dialog can also open a help page beneath itself; that page
 * is created on demand, marked when it closes and destroyed later from the frame or destroy hook.
 */
#include "src/outgame/gacha/packs/UIPackImmediateConfirm.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIPackImmediateConfirm)
REGISTER(UICardPackUseDiamondConfirmDialog)

namespace {

void SetButtonEnabled(const Ref<Engine::Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

}  // namespace

Ref<UIPackImmediateConfirm> UIPackImmediateConfirm::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created = resources ? resources->InstantiateSceneObject(kTemplate, parent) : nullptr;
    if (!created) return nullptr;
    created->SetLocalPosition(Vector3::Zero);
    created->SetLocalScale(Vector3::One);
    return created->GetComponent<UIPackImmediateConfirm>();
}

void UIPackImmediateConfirm::Initialize() {
    m_DialogAnimHelper = GetComponent<DialogAnimationHelper>();
}

// Either action may be empty, since both are tested before they are called. Show leaves the text
// and actions of the last SetData in place.
void UIPackImmediateConfirm::SetData(int useGold, Action onYes, Action onNo) {
    if (MessageManager::IsValid()) {
        KuiTools::SetLabelText(m_DescLabel, MessageManager::I()->GetMessage(MessageId::CARDPACK_GET_OPEN, useGold));
    }
    m_OnYesAction = std::move(onYes);
    m_OnNoAction = std::move(onNo);
}

void UIPackImmediateConfirm::Show() {
    if (m_DialogAnimHelper) m_DialogAnimHelper->Play(false, {});
    SetButtonEnabled(m_YesButton, true);
    SetButtonEnabled(m_NoButton, true);
    m_isOpenFlag = true;
    KuiPanel::Show();
}

// Does not look at m_isOpenFlag and runs m_OnNoAction whoever calls it, so an owner that hides the
// dialog after a yes hears that action too.
void UIPackImmediateConfirm::Hide() {
    m_isOpenFlag = false;
    SetButtonEnabled(m_YesButton, false);
    SetButtonEnabled(m_NoButton, false);
    const Action closed = Bind(this, [this] {
        DestroyWebView();
        if (m_OnNoAction) m_OnNoAction();
        KuiPanel::Hide();
    });
    PlayBackOrCall(m_DialogAnimHelper, closed);
}

void UIPackImmediateConfirm::OnClickYes() {
    // While a help page object exists, the click is not taken as an answer and only turns the
    // listed buttons back on.
    if (m_WebViewDialog) {
        EnableButtons(true);
        return;
    }
    if (!m_isOpenFlag) return;
    m_isOpenFlag = false;  // answered: the dialog stays up and takes no second answer
    if (m_OnYesAction) m_OnYesAction();
}

void UIPackImmediateConfirm::OnClickNo() {
    if (m_WebViewDialog) {
        EnableButtons(true);
        return;
    }
    if (m_isOpenFlag) Hide();
}

void UIPackImmediateConfirm::OnClickAboutImmediateOpen() {
    if (!m_isOpenFlag) return;
    if (const Ref<UIWebViewDialog> page = WebViewDialog()) {
        page->OpenImmediateOpen(Bind(this, &UIPackImmediateConfirm::CloseWebView));
    }
}

Ref<UIWebViewDialog> UIPackImmediateConfirm::WebViewDialog() {
    if (!m_WebViewDialog) m_WebViewDialog = UIWebViewDialog::Instantiate(Ref<SceneObject>(&Object()));
    return m_WebViewDialog;
}

// Runs as the page's own close callback, so it only marks the page; OnLateFrame destroys it
// outside that call.
void UIPackImmediateConfirm::CloseWebView() {
    EnableButtons(true);
    m_DestroyWebView = true;
}

void UIPackImmediateConfirm::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_ListButtons) SetButtonEnabled(button, enabled);
}

void UIPackImmediateConfirm::DestroyWebView() {
    // OnLateFrame calls this again and again, so an unset mark returns at once and an open page is
    // left alone.
    if (!m_DestroyWebView) return;
    if (m_WebViewDialog) Engine::DestroyImmediate(Ref<SceneObject>(&m_WebViewDialog->Object()));
    m_WebViewDialog = nullptr;
    if (ResourceManager::IsValid()) ResourceManager::I()->GC();
    m_DestroyWebView = false;
}

void UICardPackUseDiamondConfirmDialog::SetDepth(int depth) {
    if (m_panel) m_panel->SetDepth(depth);
}

void UICardPackUseDiamondConfirmDialog::Open(const std::string& text, Callback<void(bool)> onClose) {
    m_onClose = std::move(onClose);
    for (const Ref<Engine::Button>& button : {m_yesButton, m_noButton, m_closeButton}) SetButtonEnabled(button, true);
    Object().SetActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    KuiTools::SetLabelText(m_textLabel, text);
    m_isShow = true;
}

// The argument is the answer passed to m_onClose: true for yes, false for no and close. m_isShow
// drops before the closing animation is started, so a second click during it is ignored.
void UICardPackUseDiamondConfirmDialog::Close(bool addTable) {
    m_isShow = false;
    for (const Ref<Engine::Button>& button : {m_yesButton, m_noButton, m_closeButton}) SetButtonEnabled(button, false);
    const Action closed = Bind(this, [this, addTable] {
        if (m_onClose) m_onClose(addTable);
    });
    PlayBackOrCall(m_dialogAnimationHelper, closed);
}

void UICardPackUseDiamondConfirmDialog::OnClickYes() {
    if (m_isShow) Close(true);
}

void UICardPackUseDiamondConfirmDialog::OnClickNo() {
    if (m_isShow) Close(false);
}

void UICardPackUseDiamondConfirmDialog::OnClickClose() {
    // Unlike the no button, this one is ignored while a request waits for its response. Without a
    // request manager nothing counts as waiting.
    const Ref<CardPackRequestManager> requests = CardPackRequestManager::I();
    if (m_isShow && !(requests && requests->IsWaitResponse())) Close(false);
}

}  // namespace Korvex
