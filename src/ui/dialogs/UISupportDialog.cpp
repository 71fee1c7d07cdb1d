/*
 * Shows a message with two ways out. A button reports to the callback and ends in `CloseNow`,
 * which skips "Out", while a tap on the backdrop goes through the inherited `Close` and reports
 * from `OnClosedAction`. Both paths finish in the base `OnClosedAction`, which hides the box and
 * lets a waiting opening in.
 */
#include "src/ui/dialogs/UISupportDialog.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UICamera.h"
#include "src/platform/host/UrlUtil.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UISupportDialog)

namespace {

constexpr const char* kTemplate = "UISupportDialog";

}  // namespace

Ref<UISupportDialog> UISupportDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    return ResourceManager::I()->Instantiate<UISupportDialog>(IO::Category::UI, kTemplate, parent);
}

std::string UISupportDialog::SupportPageAddress() {
    return "https://korvex.localhost/support";
}

void UISupportDialog::Initialize() {
    // `Open` may run the set-up early, and a second run would subscribe the backdrop's click
    // handler again.
    if (m_initialized) return;
    m_initialized = true;
    UIDialogBase::Initialize();
    if (!Object().Parent()) FindUICameraWithParent();
    if (m_spriteBg) m_defaultBgHeight = m_spriteBg->Height();
    if (OnInitialize) OnInitialize();
    m_notClose = false;
}

void UISupportDialog::FindUICameraWithParent() {
    const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(Object().Layer());
    if (!camera) return;
    Object().SetParent(camera->Object());
    Object().ResetLocalTransform();
}

void UISupportDialog::Open(const std::string& title, const std::string& message, Action onResultAction, bool notClose) {
    if (!m_initialized) Initialize();
    m_notClose = notClose;
    // The texts are copied into the action and applied only when this opening runs, so a waiting
    // one leaves the message on screen and its callback alone.
    UIDialogBase::Open(Bind(this, [this, title, message, onResultAction] {
        SetupFrameSprite(title.empty());
        KuiTools::SetLabelText(m_labelTitle, title);
        KuiTools::SetLabelText(m_labelBody, message);
        m_onResultAction = onResultAction;
    }));
}

void UISupportDialog::SetupFrameSprite(bool isExistTitle) {
    if (m_spriteBg) m_spriteBg->SetSpriteName(isExistTitle ? "common_window_base_2" : "common_window_base");
}

void UISupportDialog::OnButtonOK() {
    // During the "Out" of a backdrop tap the callback is still to come from `OnClosedAction`; a
    // button press accepted then would report twice.
    if (!IsShow() || IsClosing()) return;
    if (m_onResultAction) m_onResultAction();
    CloseNow();
}

void UISupportDialog::OnClickMail() {
    if (!IsShow() || IsClosing()) return;
    UrlUtil::DoUrlAction("browser:" + SupportPageAddress());
    if (m_onResultAction) m_onResultAction();
    CloseNow();
}

void UISupportDialog::CloseNow() {
    UIDepthOfField::Close();
    // Names the base version on purpose: the override in this class would call the callback again
    // after the button has done so.
    UIDialogBase::OnClosedAction();
}

void UISupportDialog::OnClosedAction() {
    // Reported before the base call, which may start a waiting opening that replaces
    // `m_onResultAction`.
    if (m_onResultAction) m_onResultAction();
    UIDialogBase::OnClosedAction();
}

void UISupportDialog::OnOpenFirst() {
    if (!m_disableDoF) UIDialogBase::OnOpenFirst();
}

void UISupportDialog::OnCloseLast() {
    if (!m_disableDoF) UIDialogBase::OnCloseLast();
}

int UISupportDialog::GetLayer() const {
    return m_Panel ? m_Panel->Object().Layer() : 9;
}

void UISupportDialog::SetLayer(int layer) {
    if (m_Panel) m_Panel->Object().SetLayerRecursively(layer);
}

void UISupportDialog::SetDepth(int depth) {
    if (m_panel) {
        // With a panel of its own the depth goes there alone; the base handles it only when there
        // is none.
        m_panel->SetDepth(depth);
    } else {
        UIDialogBase::SetDepth(depth);
    }
}

void UISupportDialog::SetRenderQ(int startAt) {
    if (m_panel) m_panel->SetStartingRenderQueue(startAt);
}

void UISupportDialog::SetLabelWhiteColor() {
    if (m_labelBody) m_labelBody->SetColor(Color::White);
}

}  // namespace Korvex
