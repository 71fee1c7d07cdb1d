#pragma once

#include <vector>

#include "engine/widgets/controls/Button.h"
#include "src/Prelude.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// Passes the tint that the button gives its target sprite (pressed, disabled) on to every label and sprite of the
/// button, multiplied into each one's own colour.
class UIButtonColorSync final : public Component {
public:
    struct ChildLabel {
        explicit ChildLabel(Ref<Engine::Label> label);
        Ref<Engine::Label> label;
        Color defaultColor;
        Color defaultEffectColor;
    };
    struct ChildSprite {
        explicit ChildSprite(Ref<Engine::Sprite> sprite);
        Ref<Engine::Sprite> sprite;
        Color defaultColor;
    };

    void SetupSpriteAndLabel();
    /// Colours given to the children since become their own.
    void Apply() { SetupSpriteAndLabel(); }
    void UpdateColor();

    void OnCreated() override { SetupSpriteAndLabel(); }
    void OnLateFrame() override { UpdateColor(); }

private:
    Ref<Engine::Sprite> m_target;
    Color m_cacheColor{0, 0, 0, 0};
    std::vector<ChildLabel> m_childLabelList;
    std::vector<ChildSprite> m_childSpriteList;

    REFLECT(UIButtonColorSync, Component)
};

/// The click sound of a button by its kind, and a tap sound on press for buttons of the standard button atlas.
class UIButtonSound final : public Component {
public:
    NESTED_ENUM(Type, int, Ok, Cancel, Back, Close, OpenPopup, Select, Change, Slider, Important, Arrow, Tab, InGame,
                SmallSelect, None = 255)

    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    void PlaySe();
    void OnPressPlaySe(Ref<SceneObject> go, bool state);

    void OnCreated() override;

private:
    Type type = Type::Ok;
    bool forcePressSe = false;
    Ref<Engine::Button> m_button;

    REFLECT(UIButtonSound, Component, type, forcePressSe)
};

/// Switches its button off after the first click.
class UIButtonDisable final : public Component {
public:
    void OnClickDisabled();

    void OnCreated() override;

private:
    Ref<Engine::Button> m_button;

    REFLECT(UIButtonDisable, Component)
};

/// A button that tints nothing.
class UIButtonNoColor final : public Engine::Button {
protected:
    void OnInit() override;

    REFLECT(UIButtonNoColor, Engine::Button)
};

}  // namespace Korvex
