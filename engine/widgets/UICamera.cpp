/*
 * Keeps the enabled UI cameras in the order they were enabled and answers which one is topmost,
 * overall or for a layer. All builds a sorted copy at each call, and the layer queries walk it
 * from the top. Enabling and disabling also raise a counter by which others can tell that an
 * answer they kept is out of date.
 */
#include "engine/widgets/UICamera.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

Resettable<std::vector<Ref<UICamera>>> s_Enabled;
Resettable<uint64_t> s_Changes;

}  // namespace

REGISTER(UICamera)

std::vector<Ref<UICamera>> UICamera::All() {
    std::erase_if(*s_Enabled, [](const Ref<UICamera>& camera) { return !camera; });
    std::vector<Ref<UICamera>> all;
    for (const Ref<UICamera>& camera : *s_Enabled) {
        if (camera->GetCamera()) all.push_back(camera);
    }
    // Of cameras at one depth the one enabled last is drawn last, so it is asked first.
    std::ranges::reverse(all);
    // The sort has to be stable to keep the reversed order among equals. Enabled as A, B, C with
    // depths 0, 1, 0, the cameras are reversed to C, B, A and sorted to B, C, A.
    std::ranges::stable_sort(all, std::ranges::greater(),
                             [](const Ref<UICamera>& camera) { return camera->GetCamera()->Depth(); });
    return all;
}

Ref<UICamera> UICamera::ForLayer(int layer) {
    for (const Ref<UICamera>& camera : All()) {
        const Ref<Camera> drawer = camera->GetCamera();
        // All checks only that a camera component exists, so whether it is switched on is tested
        // here.
        if (drawer->IsActiveAndEnabled() && drawer->Shows(layer)) return camera;
    }
    return nullptr;
}

Ref<Camera> UICamera::CameraForLayer(int layer) {
    if (const Ref<UICamera> camera = ForLayer(layer)) return camera->GetCamera();
    return Camera::ForLayer(layer);
}

Ref<Camera> UICamera::GetCamera() const {
    return Object().GetComponent<Camera>();
}

uint64_t UICamera::Changes() {
    return *s_Changes;
}

void UICamera::OnEnabled() {
    s_Enabled->push_back(this);
    ++*s_Changes;
}

void UICamera::OnDisabled() {
    std::erase_if(*s_Enabled, [this](const Ref<UICamera>& camera) { return !camera || camera.Get() == this; });
    ++*s_Changes;
}

}  // namespace Engine
