/*
 * Asks before leaving the calendar, and keeps the full-screen button off while the question is up.
 * OnPushConfig runs OnOpen, switches the button off and opens the dialog; the answer switches the
 * button on again, then either jumps to the career menu or runs OnClose.
 */
#include "src/outgame/career/screens/UICareerCalendarPause.h"

#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/outgame/career/CareerManager.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UICareerCalendarPause)

namespace {

void SetScreenButtonEnabled(bool enabled) {
    if (!CareerManager::IsValid()) return;
    if (const Ref<Engine::Button> button = CareerManager::I()->ScreenButton()) button->SetInteractable(enabled);
}

std::string Message(MessageId id) {
    return MessageOr(id, "");
}

}  // namespace

Ref<UIDialog> UICareerCalendarPause::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        // Set once, from the depth this panel has when the dialog is made.
        if (m_dialog) m_dialog->SetDepth(Depth() + 1);
    }
    return m_dialog;
}

void UICareerCalendarPause::OnPushConfig() {
    if (OnOpen) OnOpen();
    // Nothing behind the dialog may hear the taps meant for it.
    SetScreenButtonEnabled(false);
    const Ref<UIDialog> dialog = Dialog();
    // Without a dialog no answer will ever arrive, so the button has to come back on here or the
    // calendar would stay deaf to taps.
    if (!dialog) {
        SetScreenButtonEnabled(true);
        return;
    }
    dialog->Open(Message(MessageId::CAREER_PAUSE_DIALOG_TITLE), Message(MessageId::CAREER_PAUSE_DIALOG),
                 UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                     SetScreenButtonEnabled(true);
                     if (result == UIDialog::Result::Yes) {
                         if (AppSceneManager::I()) AppSceneManager::I()->JumpScene(GameSceneType::CareerMenu);
                     } else if (OnClose) {
                         OnClose();
                     }
                 }));
}

}  // namespace Korvex
