/*
 * Shows a web page at a fixed high depth and layer through a throwaway host object. The static
 * call makes the host from its prefab and opens a UIWebViewDialog as its child. Closing the page
 * runs the caller's action first, then destroys the host and then the page's object. When the host
 * or the page's dialog cannot be made, nothing opens and the caller's action does not run.
 */
#include "src/ui/dialogs/UIWebViewErrorDialog.h"

#include "engine/assets/Resources.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIWebViewErrorDialog)

namespace {

constexpr int kDepth = 40000;
constexpr int kLayer = 29;

}  // namespace

Ref<UIWebViewErrorDialog> UIWebViewErrorDialog::Instantiate() {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIWebViewErrorDialog");
    const Ref<SceneObject> parent = UIManager::IsValid() ? UIManager::I()->WebViewRoot() : nullptr;
    if (!source) return nullptr;
    const Ref<SceneObject> copy = Engine::Instantiate(source, parent);
    return copy ? copy->GetComponent<UIWebViewErrorDialog>() : nullptr;
}

void UIWebViewErrorDialog::Instantiate(const std::string& url, const std::string& title, WebViewModel::Layout layout,
                                       Engine::Action onClose) {
    const Ref<UIWebViewErrorDialog> host = Instantiate();
    if (!host) return;
    host->Open(url, title, layout, Bind(host.Get(), [host, onClose] {
                   if (onClose) onClose();
                   if (host) Destroy(host->Object());
               }));
}

void UIWebViewErrorDialog::Open(const std::string& url, const std::string& title, WebViewModel::Layout layout,
                                Engine::Action onComp) {
    const Ref<UIWebViewDialog> dialog = UIWebViewDialog::Instantiate(Object());
    if (!dialog) return;
    // Depth and layer are set before Open, so the page does not first appear at the template's own
    // place in the draw order.
    dialog->SetDepth(kDepth);
    dialog->SetLayer(kLayer);
    const Ref<SceneObject> dialogObject = dialog->Object();
    dialog->Open(url, title, layout, Bind(this, [onComp, dialogObject] {
                     if (onComp) onComp();
                     if (dialogObject) Destroy(dialogObject);
                 }));
}

}  // namespace Korvex
