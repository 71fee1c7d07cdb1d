/*
 * Keeps an overlay alive across scene loads and shows or hides it through its root, leaving this
 * object itself active. The shown state is read from the root's own flag, so switching the root
 * directly counts too.
 */
#include "src/ui/panel/KuiSystemPanel.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"

namespace Korvex {

REGISTER(KuiSystemPanel)

void KuiSystemPanel::OnAwake() {
    Object().KeepAcrossScenes();
    m_MyPanel = GetComponent<Engine::Panel>();
    if (const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(Object().Layer())) {
        Object().SetLocalScale(camera->Object().WorldScale());
    }
    Hide();
}

void KuiSystemPanel::Show() {
    const std::vector<Ref<Engine::UIRoot>>& roots = Engine::UIRoot::All();
    // The first root's scale replaces the one taken from the camera; without a root the current
    // scale stays.
    if (!roots.empty() && roots.front()) Object().SetLocalScale(roots.front()->Object().LocalScale());
    if (m_ManualRoot && !m_ManualRoot->ActiveSelf()) m_ManualRoot->SetActive(true);
}

void KuiSystemPanel::Hide() {
    if (m_ManualRoot && m_ManualRoot->ActiveSelf()) m_ManualRoot->SetActive(false);
}

bool KuiSystemPanel::IsShow() const {
    return m_ManualRoot && m_ManualRoot->ActiveSelf();
}

}  // namespace Korvex
