#pragma once

#include <string>

#include "src/Prelude.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Fills a bar of any shape by shifting the texture of its material: full at offset 0, empty at `m_maxTexX`. The
/// texture widget is the first choice, the sprite the second, a plain renderer the last.
class UIBar final : public Component {
public:
    float rate() const { return m_rate; }
    void SetRate(float rate);

    void OnCreated() override;
    void OnEnabled() override { SetRate(m_rate); }

private:
    Ref<SceneObject> m_objBar;
    Ref<Engine::Sprite> m_sprite;
    Ref<Engine::TextureWidget> m_uiTexture;
    float m_maxTexX = 1;
    bool m_useMaskAnime = false;
    std::string m_textureOffsetPropertyName;
    float m_rate = 0;

    REFLECT(UIBar, Component, m_objBar, m_sprite, m_uiTexture, m_maxTexX, m_useMaskAnime, m_rate)
};

/// A slider that shows a count over a maximum, with a decoration when full and a gleam that sweeps it once a second.
class UIGaugeSliderHelper final : public Component {
public:
    void SetValue(int current, int max);
    void SetValue(float value, const std::string& label);
    /// Measures the decoration and the gleam; once, before the first frame.
    void Reset();

    void OnStarted() override { Reset(); }
    void OnFrame() override;

private:
    Ref<Engine::ProgressBar> m_slider;
    Ref<Engine::Widget> m_complete;
    Ref<Engine::Widget> m_luster;
    Ref<Engine::Label> m_number;
    int m_lusterWidthCache = 0;
    float m_initPos = 0;
    int m_sliderWidth = 0;

    REFLECT(UIGaugeSliderHelper, Component, m_slider, m_complete, m_luster, m_number)
};

}  // namespace Korvex
