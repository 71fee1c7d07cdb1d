#pragma once

#include <memory>

#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A widget that tells its derived class when it comes into view and when it leaves, once for each change, so that
/// content is built only when it can be seen. In view means active and overlapping the clip area of its panel; a
/// faded panel still counts, so that content is ready when it fades in. Long lists test every slot each frame, so the
/// slot keeps its panel and its box in the panel's space until a panel is made or destroyed, or a parent or transform
/// between them changes.
class KuiLazyContainer : public Engine::Widget {
public:
    /// A new object of that name with a `T`, under `parent`, keeping its local values.
    template <class T>
    static Ref<T> Create(Ref<SceneObject> parent) {
        const Ref<SceneObject> object = SceneObject::Create("KuiLazyContainer");
        const Ref<T> container = object->AddComponent<T>();
        if (parent) object->SetParent(parent, Keep::LocalValues);
        return container;
    }

    bool IsContainerVisible() const { return m_Visible; }
    /// Whether it lies in view now.
    bool InView();

    void OnLateFrame() override;

protected:
    virtual void OnContainerVisible() {}
    virtual void OnContainerInvisible() {}

private:
    bool m_Visible = false;
    Ref<Engine::Panel> m_Panel;
    uint64_t m_PanelCensus = 0;
    uint64_t m_PanelVersion = 0;
    bool m_HasBox = false;
    uint64_t m_BoxVersion = 0;
    Vector2 m_BoxSize;
    Rect m_Box;

    REFLECT(KuiLazyContainer, Widget)
};

/// A button that tints only a target that its template names, never its own object by default.
class KuiButton : public Engine::Button {
protected:
    void OnInit() override;

    REFLECT(KuiButton, Button)
};

/// Plays one clip on its object, forwards or backwards, and by default in step with the clock, so that every such
/// animation of a clip is in the same phase whenever it is enabled.
class KuiSimpleAnimation final : public Component {
public:
    void Play();

    void OnCreated() override;
    void OnEnabled() override;

private:
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    bool m_isForward = true;
    bool m_isAutomatic = true;
    bool m_isGlobalSync = true;
    Ref<Engine::ClipPlayer> m_animation;

    REFLECT(KuiSimpleAnimation, Component, m_animationClip, m_isForward, m_isAutomatic, m_isGlobalSync)
};

/// A button for an item, with a count, that calls back with itself.
class Gear final : public Component {
public:
    NESTED_ENUM(ItemId, int, None = 0, PackPlusOne = 1, CareerTicketEasy = 101, CareerTicketNormal = 102,
                CareerTicketHard = 103)

    ItemId Type() const { return m_Type; }
    std::string Count() const;
    void SetCount(const std::string& count);
    void Setup(Engine::Callback<void(Ref<Gear>)> onClick);
    /// Ignored until set up.
    void OnClickGear();

private:
    ItemId m_Type = ItemId::None;
    Ref<Engine::Label> m_Count;
    Ref<Engine::Sprite> m_Gear;
    Ref<Engine::Button> m_Button;
    Engine::Callback<void(Ref<Gear>)> m_OnClick;

    REFLECT(Gear, Component, m_Type, m_Count, m_Gear)
};

}  // namespace Korvex
