/*
 * Collects a text from the user, posts it and reports the outcome in a message box, whose answer
 * then closes and destroys the form. The message box is made on first need and shared by the
 * empty-text warning, the server's error and the thanks. The second panel is independent of this:
 * it reads the stored batting mode when it is set up and switches and stores it at each press.
 */
#include "src/ui/dialogs/UIOpinionInputDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(UIOpinionInputDialog, UIDebugOption)

// The opinion.

Ref<UIOpinionInputDialog> UIOpinionInputDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIOpinionInputDialog> dialog =
        ResourceManager::I()->Instantiate<UIOpinionInputDialog>(IO::Category::UI, kTemplate, parent);
    if (!dialog) return nullptr;
    dialog->Object().SetLocalPosition(Vector3::Zero);
    dialog->Object().SetLocalScale({1, 1, 1});
    return dialog;
}

void UIOpinionInputDialog::Initialize() {
    if (m_ManualRoot) m_ManualRoot->SetActive(false);
    Object().SetActive(false);
}

void UIOpinionInputDialog::Open() {
    if (m_ManualRoot) m_ManualRoot->SetActive(true);
    Object().SetActive(true);
    Show();
}

// The message box is a child of this object, so it is destroyed along with the form.
void UIOpinionInputDialog::Close() {
    Hide();
    Object().SetActive(false);
    Destroy(Object());
}

Ref<UIDialog> UIOpinionInputDialog::Dialog() {
    // Made once and kept; the result is null when the template cannot be created, so callers test
    // it.
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) {
            m_dialog->Object().ResetLocalTransform();
            m_dialog->SetDepth(kDialogDepth);
        }
    }
    return m_dialog;
}

void UIOpinionInputDialog::OnButtonOK() {
    const std::string text = m_opinion ? m_opinion->GetValue() : std::string();
    // The message gets no callback here, so the form stays open behind it and the user can type
    // and press OK again.
    if (text.empty()) {
        if (const Ref<UIDialog> dialog = Dialog()) {
            dialog->Open("エラー", "ご意見を入力してください。", UIDialog::Type::Ok, {});
        }
        return;
    }
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<OpinionResponse>(
        OpinionRequest{.msg = text}, Bind(this, [this](std::shared_ptr<OpinionResponse> response) {
            const Ref<UIDialog> dialog = Dialog();
            // Success and error share this callback, so in both cases the form closes only after
            // the user has answered the message. Without a message box it closes straight away.
            const auto done = Bind(this, [this](UIDialog::Result) { Close(); });
            if (!dialog) {
                Close();
                return;
            }
            if (response->HasError()) {
                dialog->Open("エラー", response->ErrorMessage, UIDialog::Type::Ok, done);
            } else {
                dialog->Open("投稿完了", "ご意見ありがとうございます。", UIDialog::Type::Ok, done);
            }
        }));
}

// The batting input mode.

std::string UIDebugOption::ModeText(int mode) {
    // The number comes from storage and may match no mode, which gives an empty text.
    switch (static_cast<FileManager::BatterInputMode>(mode)) {
        case FileManager::BatterInputMode::TwoStep: return "操作モード\nノーマル";
        case FileManager::BatterInputMode::OneStep: return "操作モード\nワンタップ";
        default: return {};
    }
}

void UIDebugOption::Initialize() {
    m_CurrentInputMode = static_cast<int>(FileManager::GetBatterInputMode());
    ChangeModeText(m_CurrentInputMode);
}

void UIDebugOption::ChangeModeText(int mode) {
    if (m_LabelModeChange) m_LabelModeChange->SetText(ModeText(mode));
}

void UIDebugOption::OnPushModeChange() {
    const auto twoStep = static_cast<int>(FileManager::BatterInputMode::TwoStep);
    // Only TwoStep leads to OneStep; every other value, an unknown one included, goes to TwoStep,
    // so one press always ends on a known mode.
    const int mode = m_CurrentInputMode == twoStep ? static_cast<int>(FileManager::BatterInputMode::OneStep) : twoStep;
    ChangeModeText(mode);
    FileManager::SetBatterInputMode(static_cast<FileManager::BatterInputMode>(mode));
    m_CurrentInputMode = mode;
}

}  // namespace Korvex
