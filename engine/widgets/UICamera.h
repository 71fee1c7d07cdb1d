#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// Lets the widgets that the camera on its object shows take presses. The camera drawn last is asked first.
class UICamera final : public Component {
public:
    /// The enabled ones, topmost first.
    static std::vector<Ref<UICamera>> All();
    /// The topmost one whose camera draws a layer.
    static Ref<UICamera> ForLayer(int layer);
    /// The camera of that one, else any enabled camera that draws the layer.
    static Ref<Camera> CameraForLayer(int layer);
    /// Counts every enabling and disabling of one, so that what depends on which are enabled can be kept.
    static uint64_t Changes();

    Ref<Camera> GetCamera() const;
    /// The layers that take presses, of those that the camera draws.
    int EventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int m_EventMask = -1;

    REFLECT(UICamera, Component, m_EventMask)
};

}  // namespace Engine
