#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class SceneObject;
}  // namespace Engine

namespace Delin {

using Engine::Component;
using Engine::Ref;

/// Layout helpers for debug screens drawn with the immediate-mode interface, in controls of one unit size.
class DebugGUI {
public:
    /// The width and height of a control; a caller sets them before drawing.
    static inline float unitW = 0;
    static inline float unitH = 0;

    static void Begin() {}
    /// Puts the interface's looks back to the default.
    static void End();
    static bool Button(std::string_view text);
    static void Label(std::string_view text);
    static std::string TextField(std::string_view text);
    /// The label, room, and a field.
    static std::string TextField(std::string_view label, std::string_view text);
    /// The same for a whole number, shown with the format (plain decimal without one); an empty or unreadable edit
    /// gives the number back.
    static int TextField(std::string_view label, int number, std::optional<std::string_view> format = std::nullopt);
    /// The label, room, and the tabs.
    static int Tabs(std::string_view label, const std::vector<std::string>& tabs, int selected);
    /// One button per tab; the selected one in yellow on dark grey. The index pressed, or `selected`.
    static int Tabs(const std::vector<std::string>& tabs, int selected);
};

/// Shows the average frame rate of each half second in the label on its object.
class FpsDisplay final : public Component {
public:
    float updateInterval = 0.5f;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    Ref<Engine::Label> m_Label;

    REFLECT(FpsDisplay, Component, updateInterval)
};

/// Loads a hundred player bodies at start, to put the avatar loader under load.
class TestCharacterLoadManager final : public Component {
public:
    static constexpr int kCount = 100;
    static constexpr float kSpacing = 5;

    void InstantiateCharacters();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Engine::SceneObject> m_CharacterPrefab;
    Ref<Engine::SceneObject> m_Button;
    Ref<Engine::Label> m_CountLabel;
    Ref<Engine::Label> m_StateLabel;
    int m_Count = 0;

    REFLECT(TestCharacterLoadManager, Component, m_CharacterPrefab, m_Button, m_CountLabel, m_StateLabel)
};

/// A marker of the model viewer's scene.
class NetworkModelViewer final : public Component {
    REFLECT(NetworkModelViewer, Component)
};

}  // namespace Delin
