/*
 * Runs the shared life of a dialog: an opening shows it, starts "In" and calls the opener's own
 * action, and a closing plays "Out" and ends in `OnClosedAction`. Openings asked for while the
 * dialog is shown wait in `m_RequestQueue`, and the end of a closing takes one from its front.
 * `m_IsClosing` stays set from the start of a closing until its end. The static button builders
 * stand apart from this and give subclasses copies of shared templates.
 */
#include "src/ui/dialogs/UIDialogBase.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDialogBase)

namespace {

constexpr const char* kInAnimation = "In";
constexpr const char* kOutAnimation = "Out";
constexpr const char* kLabelButtonTemplate = "Prefabs/UI/UIButtonLabel";
constexpr const char* kTextButtonTemplate = "Prefabs/UI/UIButtonNormal";

/// A copy of a button template at the origin of `parent`, and its button "Root/Button", which starts inactive.
Ref<Engine::Button> CopyButton(const char* path, Ref<SceneObject> parent, Action onClick) {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(path);
    if (!source || !parent) return nullptr;
    const Ref<SceneObject> copy = Instantiate(source, parent);
    copy->ResetLocalTransform();
    const Ref<SceneObject> buttonObject = copy->Find("Root/Button");
    const Ref<Engine::Button> button = buttonObject ? buttonObject->GetComponent<Engine::Button>() : nullptr;
    if (!button) return nullptr;
    if (onClick) button->Clicked.Add(button, [onClick] { onClick(); });
    buttonObject->SetActive(false);
    return button;
}

}  // namespace

void UIDialogBase::Initialize() {
    UIDepthOfField::Initialize();
    m_AnimationPlayer = KuiTools::AddFSMPlayer(Object());
    if (const Ref<SceneObject> black = Object().Find("Root/Black")) {
        if (const Ref<Engine::Button> button = black->GetComponent<Engine::Button>()) {
            button->Clicked.Add(this, &UIDialogBase::OnClickOutsideScreen);
        }
    }
    // Hidden from the start, so the first `Open` runs at once instead of joining the queue.
    Hide();
}

void UIDialogBase::Open(Action openAction) {
    // The whole opening is one action, so a waiting one runs the same steps later. `openAction`
    // comes last, when the dialog is already shown and "In" has been started.
    const Action open = Bind(this, [this, openAction] {
        m_IsClosing = false;
        UIDepthOfField::Open();
        Show();
        if (m_AnimationPlayer) m_AnimationPlayer->Play(kInAnimation);
        StartRoutine(PlayPopupSe());
        if (openAction) openAction();
    });
    // A dialog that is playing "Out" still counts as shown, so an opening asked for during a
    // closing waits for its end.
    if (IsShow()) {
        m_RequestQueue.push_back(open);
    } else {
        open();
    }
}

void UIDialogBase::Close() {
    // A second tap on a button that is not switched off would report its answer twice.
    if (m_IsClosing) return;
    m_IsClosing = true;
    UIDepthOfField::Close();
    if (!m_AnimationPlayer) {
        OnClosedAction();
        return;
    }
    // An "In" that is still running is stopped before "Out" starts.
    m_AnimationPlayer->StopAll();
    const AnimationArgs args = KuiTools::Hash("oncomplete", Action(Bind(this, [this] { OnClosedAction(); })));
    // Without its "Out" the dialog would stay shown for good, and everything waiting for its answer with it.
    if (!m_AnimationPlayer->Play(kOutAnimation, args)) OnClosedAction();
}

void UIDialogBase::OnClosedAction() {
    m_IsClosing = false;
    Hide();
    if (!m_RequestQueue.empty()) {
        // Taken off the queue before it runs: with A and B waiting, this closing opens A and
        // leaves B at the front for the next one.
        const Action next = std::move(m_RequestQueue.front());
        m_RequestQueue.pop_front();
        next();
    }
}

Routine UIDialogBase::PlayPopupSe() {
    co_await Seconds(m_seDelayTime);
    // The sound is read after the wait, so one set during the delay is the one that plays; `None`
    // plays nothing.
    if (m_PopupSe != SoundId::UISE::None && SoundManager::IsValid()) SoundManager::I()->PlaySe(m_PopupSe, 1, false);
}

void UIDialogBase::OnClickOutsideScreen() {
    if (m_closeClickedOutsideScreenEnabled) Close();
}

Ref<Engine::Button> UIDialogBase::InstantiateButton(Ref<Engine::Label>& label, Ref<SceneObject> parent,
                                                    const std::string& buttonText, Action onClickCallback,
                                                    bool enableBackKey) {
    const Ref<Engine::Button> button = CopyButton(kTextButtonTemplate, parent, std::move(onClickCallback));
    if (!button) return nullptr;
    button->SetBackKey(enableBackKey);
    // `label` is written only once the button exists, and becomes null when the button has no
    // child "Label". The button is still inactive, so the caller must switch it on.
    const Ref<SceneObject> labelObject = button->Object().Find("Label");
    label = labelObject ? labelObject->GetComponent<Engine::Label>() : nullptr;
    KuiTools::SetLabelText(label, buttonText);
    return button;
}

Ref<Engine::Button> UIDialogBase::InstantiateButton(Ref<Engine::Sprite>& labelSprite, Ref<SceneObject> parent,
                                                    UIHelper::ButtonLabel buttonLabel, Action onClickCallback) {
    const Ref<Engine::Button> button = CopyButton(kLabelButtonTemplate, parent, std::move(onClickCallback));
    if (!button) return nullptr;
    button->SetBackKey(buttonLabel == UIHelper::ButtonLabel::No || buttonLabel == UIHelper::ButtonLabel::Close);
    const Ref<SceneObject> labelObject = button->Object().Find("Label");
    labelSprite = labelObject ? labelObject->GetComponent<Engine::Sprite>() : nullptr;
    KuiTools::SetSpriteName(labelSprite, UIHelper::ButtonLabelString(buttonLabel), true);
    return button;
}

}  // namespace Korvex
