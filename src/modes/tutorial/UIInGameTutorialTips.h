#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// A lesson's tip window: a picture and a text.
class UIInGameTutorialTips final : public KuiPanel {
public:
    NESTED_ENUM(TipsType, int, BattingTutorial = 0, PitchingTutorial = 1)

    /// Moves the window to (x, y) and shows the lesson's picture and the text; the size is the template's.
    void PlayTips(TipsType type, const std::string& text, float x, float y, float width, float height);

protected:
    void Initialize() override {}

private:
    Ref<Engine::TextureWidget> m_TexTipsWindow;
    Ref<AppUITexture> m_TexTipsImage;
    std::string m_TipImageName_B;
    std::string m_TipImageName_P;
    Ref<Engine::Label> m_LbText;

    REFLECT(UIInGameTutorialTips, KuiPanel, m_TexTipsWindow, m_TexTipsImage, m_TipImageName_B, m_TipImageName_P,
            m_LbText)
};

}  // namespace Korvex
