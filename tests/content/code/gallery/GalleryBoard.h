#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Label;
class Light;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Testing {

/// What the gallery's controls do: a counter, a day and night switch for the light, and a greeting that follows the
/// typed name. Scripts read the results from the labels.
class GalleryBoard final : public Engine::Component {
public:
    void OnTap();
    void OnNight();
    void OnName();
    void OnRow(int row);

private:
    Engine::Ref<Engine::Label> m_Count;
    Engine::Ref<Engine::Label> m_Greeting;
    Engine::Ref<Engine::Label> m_Picked;
    Engine::Ref<Engine::Toggle> m_NightToggle;
    Engine::Ref<Engine::TextInput> m_Name;
    Engine::Ref<Engine::Light> m_Sun;
    Engine::Ref<Engine::Camera> m_View;
    int m_Taps = 0;

    REFLECT(GalleryBoard, Component, m_Count, m_Greeting, m_Picked, m_NightToggle, m_Name, m_Sun, m_View, OnTap,
            OnNight, OnName, OnRow)
};

}  // namespace Testing
