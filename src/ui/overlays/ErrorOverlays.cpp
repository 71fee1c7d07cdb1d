#include "src/ui/overlays/ErrorOverlays.h"

#include "src/ui/dialogs/UISupportDialog.h"
#include "src/ui/panel/LayerType.h"

namespace Korvex {

REGISTER(UIErrorDialog, UIErrorSupportDialog)

namespace {

constexpr int kRenderQueue = 4000;

/// A copy of the dialog, from the overlay's own template when it names one, under `parent` at its origin.
template <class T>
Ref<T> MakeDialog(const Ref<SceneObject>& source, Ref<SceneObject> parent) {
    Ref<T> dialog;
    if (source) {
        dialog = Instantiate(source, parent)->template GetComponent<T>();
    } else {
        dialog = T::Instantiate(parent);
    }
    if (dialog) dialog->Object().SetLocalPosition({});
    return dialog;
}

/// On the system layer, at the error dialogs' depth and above every screen, with the alert sound.
template <class T>
void Configure(const Ref<T>& dialog) {
    if (!dialog) return;
    dialog->SetLayer(UI::kLayerSystem);
    dialog->SetDepth(static_cast<int>(UI::LayerDepth::ErrorDialog));
    dialog->SetPopupSe(SoundId::UISE::Alert);
    dialog->SetRenderQ(kRenderQueue);
}

}  // namespace

void UIErrorDialog::OnAwake() {
    if (!m_Dialog) m_Dialog = Object().GetComponentInChildren<UIDialog>(Inactive::Include);
    if (!m_Dialog)
        m_Dialog = MakeDialog<UIDialog>(m_DialogTemplate, m_ManualRoot ? m_ManualRoot : Ref<SceneObject>(Object()));
    Configure(m_Dialog);
}

void UIErrorDialog::Open(const std::string& title, const std::string& message, UIDialog::Type type,
                         UIDialog::ResultCallback onResultAction) {
    if (!m_Dialog) return;
    m_Dialog->Open(title, message, type, [onResultAction](UIDialog::Result result) {
        if (onResultAction) onResultAction(result);
    });
}

bool UIErrorDialog::IsShow() const {
    return m_Dialog && m_Dialog->IsShow();
}

void UIErrorSupportDialog::OnAwake() {
    if (!m_Dialog) m_Dialog = Object().GetComponentInChildren<UISupportDialog>(Inactive::Include);
    if (!m_Dialog) {
        m_Dialog =
            MakeDialog<UISupportDialog>(m_DialogTemplate, m_ManualRoot ? m_ManualRoot : Ref<SceneObject>(Object()));
    }
    Configure(m_Dialog);
}

void UIErrorSupportDialog::Open(const std::string& title, const std::string& message, Action onResultAction) {
    if (!m_Dialog) return;
    m_Dialog->Open(title, message, [onResultAction] {
        if (onResultAction) onResultAction();
    });
}

bool UIErrorSupportDialog::IsShow() const {
    return m_Dialog && m_Dialog->IsShow();
}

}  // namespace Korvex
