#include "src/ui/overlays/ErrorOverlays.h"

#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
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
    if (!dialog) return dialog;
    dialog->Object().SetLocalPosition({});
    // The overlay fits itself to the camera at each opening, so the dialog under it keeps the overlay's scale.
    dialog->Object().SetLocalScale(Vector3::One);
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

/// These overlays are never shown through the base, but they fit themselves to the interface as it does, at each
/// opening, so that they keep the right size across scene changes.
void FitToCamera(SceneObject& object) {
    const std::vector<Ref<Engine::UIRoot>>& roots = Engine::UIRoot::All();
    if (!roots.empty() && roots.front()) {
        object.SetLocalScale(roots.front()->Object().LocalScale());
    } else if (const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(object.Layer())) {
        object.SetLocalScale(camera->Object().WorldScale());
    }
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
    FitToCamera(Object());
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
    FitToCamera(Object());
    m_Dialog->Open(title, message, [onResultAction] {
        if (onResultAction) onResultAction();
    });
}

bool UIErrorSupportDialog::IsShow() const {
    return m_Dialog && m_Dialog->IsShow();
}

}  // namespace Korvex
