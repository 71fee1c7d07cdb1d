#pragma once

#include "src/Prelude.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The styling of a dialog template's title and message, recorded for tools; nothing reads it at run time.
class UIDialogHelper final : public Component {
public:
    static constexpr Vector3 SPRITE_TITLE_BG_LOCAL_POS{0, 6, 0};
    static constexpr Color32 TITLE_LABEL_GRADIENT_TOP{11, 99, 173, 255};
    static constexpr Color32 TITLE_LABEL_GRADIENT_BOTTOM{8, 45, 114, 255};
    static constexpr Vector2 TITLE_LABEL_EFFECT_DISTANCE{0, 2};
    static constexpr Color32 TITLE_LABEL_EFFECT_COLOR{255, 255, 255, 255};
    static constexpr Color32 BODY_LABEL_GRADIENT_TOP{0, 51, 102, 255};
    static constexpr Color32 BODY_LABEL_GRADIENT_BOTTOM{0, 51, 102, 255};

private:
    Ref<Engine::Sprite> m_spriteBg;
    Ref<Engine::Sprite> m_spriteTitleBg;
    Ref<Engine::Label> m_labelTitle;
    Ref<Engine::Sprite> m_spriteClose;
    Ref<Engine::Sprite> m_spriteBodyBg;
    Ref<Engine::Label> m_labelBody;

    REFLECT(UIDialogHelper, Component, m_spriteBg, m_spriteTitleBg, m_labelTitle, m_spriteClose, m_spriteBodyBg,
            m_labelBody)
};

}  // namespace Korvex
