/*
 * Runs the life of a popup: showing it with an opening animation, closing it with another, and
 * keeping a shared list of the popups now shown. Close marks the popup as closing, and
 * OnClosedAction ends that state once the animation reports back, or at once when there is none.
 * An Open that arrives during closing waits in m_onFinishedAction and is run from there. The
 * dialog built on top fills in its labels and buttons as part of opening, and reports its result
 * after closing.
 */
#include "src/ui/dialogs/PopupBase.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Reset.h"
#include "engine/graph/Graph.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(PopupBase, UIDialogOld)

namespace {

constexpr int kOpenAnimation = 0;
constexpr int kCloseAnimation = 1;
constexpr const char* kScreenResource = "Town/PopupScreen";

/// The popups shown now.
Engine::Resettable<std::vector<Ref<PopupBase>>> s_showPopups;

}  // namespace

void PopupBase::ClosePopupAll() {
    // Works on a copy, because Close removes entries from the shared list during the loop.
    const std::vector<Ref<PopupBase>> shown = *s_showPopups;
    for (const Ref<PopupBase>& popup : shown) {
        if (popup) popup->Close();
    }
}

void PopupBase::Initialize() {
    UIDepthOfField::Initialize();
    if (m_anchor) m_AnchorPlayer = KuiTools::AddFSMPlayer(m_anchor);
    StartRoutine(CreatePopupScreen());
    Hide();
}

// Waits for the resource manager, so the screen can appear some frames after Initialize. If the
// resource does not load, the popup works without one, which is why Show and Hide test
// m_screenCollider.
Routine PopupBase::CreatePopupScreen() {
    while (!ResourceManager::IsValid()) co_await NextFrame();
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kScreenResource);
    if (!source) co_return;
    const Ref<SceneObject> screen = Instantiate(source, Ref<SceneObject>(Object()));
    screen->ResetLocalTransform();
    screen->SetLayerRecursively(9);
    Ref<Engine::Widget> widget = screen->GetOrAddComponent<Engine::Widget>();
    widget->SetSize(Engine::Screen::Width(), Engine::Screen::Height());
    // Below depth 0, so that widgets at 0 or above lie in front of the screen and get their
    // touches first.
    widget->SetDepth(-1);
    widget->SetTouchable(true);
    screen->GetOrAddComponent<Engine::Button>()->Clicked.Add(this, &PopupBase::OnClickScreen);
    // The popup may have been opened or closed during the wait, so the screen takes over the
    // present state.
    screen->SetActive(IsShow());
    m_screenCollider = screen;
}

void PopupBase::Show() {
    UIDepthOfField::Show();
    if (m_screenCollider) m_screenCollider->SetActive(true);
}

void PopupBase::Hide() {
    UIDepthOfField::Hide();
    if (m_screenCollider) m_screenCollider->SetActive(false);
}

bool PopupBase::IsClosing() const {
    return m_Closing;
}

void PopupBase::OpenStep(Action openAction) {
    // OnClosedAction has already moved the waiting actions into a local list, so clearing here
    // does not disturb its loop.
    m_onFinishedAction.clear();
    UIDepthOfField::Open();
    Show();
    if (m_AnchorPlayer) m_AnchorPlayer->Play(kOpenAnimation);
    // Reopening must not list the popup twice.
    if (std::ranges::find(*s_showPopups, Ref<PopupBase>(this)) == s_showPopups->end()) s_showPopups->push_back(this);
    if (openAction) openAction();
}

void PopupBase::Open(Action openAction) {
    if (!IsShow()) {
        OpenStep(std::move(openAction));
        return;
    }
    if (!IsClosing()) Close();
    m_onFinishedAction.push_back(Bind(this, [this, openAction] { OpenStep(openAction); }));
}

void PopupBase::Close() {
    UIDepthOfField::Close();
    m_Closing = true;
    // Entries whose popup is gone are dropped along with this one.
    std::erase_if(*s_showPopups, [this](const Ref<PopupBase>& popup) { return !popup || popup.Get() == this; });
    const Action finished = Bind(this, [this] { OnClosedAction(); });
    // With no player or no closing graph there is nothing to wait for, so the closing is finished
    // before Close returns.
    if (!m_AnchorPlayer) {
        finished();
        return;
    }
    const Ref<Engine::Graph> close = m_AnchorPlayer->MachineAt(kCloseAnimation);
    if (!close) {
        finished();
        return;
    }
    // Stops an opening animation that may still be running, so it does not work against the
    // closing one.
    m_AnchorPlayer->StopAll();
    const AnimationArgs args = KuiTools::Hash("oncomplete", finished);
    m_AnchorPlayer->PlayInternal(close, &args);
}

void PopupBase::OnClosedAction() {
    m_Closing = false;
    Hide();
    // Takes the list out of the member first, since the actions run OpenStep, which clears that
    // member. Several waiting opens run in the order they came.
    const std::vector<Action> waiting = std::exchange(m_onFinishedAction, {});
    for (const Action& open : waiting) {
        if (open) open();
    }
}

void PopupBase::OnClickScreen() {
    if (m_closeClickedScreenEnabled) Close();
}

void UIDialogOld::Initialize() {
    PopupBase::Initialize();
    m_closeClickedScreenEnabled = true;
    // Moves the dialog under the camera for its layer; if there is none, it keeps its parent and
    // transform.
    if (const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(Object().Layer())) {
        Object().SetParent(camera->Object());
        Object().ResetLocalTransform();
    }
}

void UIDialogOld::Open(const std::string& title, const std::string& message, Type type,
                       Engine::Callback<void(Result)> onResultAction) {
    // The contents are set inside the open action, not right away, so a dialog that is still
    // closing keeps its old text, buttons and callback until it has closed.
    PopupBase::Open(Bind(this, [this, title, message, type, onResultAction] {
        KuiTools::SetLabelText(m_labelTitle, title);
        KuiTools::SetLabelText(m_labelBody, message);
        m_onResultAction = onResultAction;
        const bool yesNo = type == Type::YesNo;
        KuiTools::SetActive(m_buttonOK, !yesNo);
        KuiTools::SetActive(m_buttonYes, yesNo);
        KuiTools::SetActive(m_buttonNo, yesNo);
        // No is the result until a button says otherwise.
        m_result = Result::No;
    }));
}

void UIDialogOld::Close() {
    Close(Result::No);
}

void UIDialogOld::Close(Result result) {
    m_result = result;
    PopupBase::Close();
}

void UIDialogOld::OnButtonOK() {
    // OK reports Yes, so a caller tests for the same result with one button or two.
    Close(Result::Yes);
}

void UIDialogOld::OnButtonYes() {
    Close(Result::Yes);
}

void UIDialogOld::OnButtonNo() {
    Close(Result::No);
}

void UIDialogOld::OnClosedAction() {
    // Result and callback are copied first: the base method may run a waiting open, which resets
    // m_result to No and replaces m_onResultAction. The answer thus reaches the caller who asked,
    // after the popup has been hidden.
    const Result result = m_result;
    const Engine::Callback<void(Result)> callback = m_onResultAction;
    PopupBase::OnClosedAction();
    if (callback) callback(result);
}

}  // namespace Korvex
