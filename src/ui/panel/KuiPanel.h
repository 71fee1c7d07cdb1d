#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/core/scene/IOnRunSetup.h"
#include "src/ui/panel/LayerType.h"

namespace Engine {
class Button;
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;
class KuiObject;
struct AnimationArgs;

/// The base of every screen panel: a layer type that offsets the authored depth of its toolkit panel, show and hide by
/// a root object (or the alpha of a root widget), its parts and buttons, and named animations.
///
/// A panel without `m_ManualRoot` is invalid: when it is created it switches its own object off and stays inert, and
/// Show and Hide do nothing. Show and Hide never look at `IsShow`: a second call repeats every step.
class KuiPanel : public Component, public IOnRunSetup {
public:
    /// Where a panel that shows or hides is counted: the match's screen registry sets the hooks from a static
    /// initialiser, so that this layer names nothing of it.
    struct ShowListHooks {
        std::function<void(Ref<KuiPanel> panel)> shown;
        std::function<void(Ref<KuiPanel> panel)> hidden;
    };
    static ShowListHooks& ShowList();

    UI::LayerType UILayer() const { return m_UILayer; }
    /// Leaves the depth alone; `ChangeLayer` applies it.
    void SetUILayer(UI::LayerType layer) { m_UILayer = layer; }
    /// The toolkit panel's depth; 0, and writes ignored, without one.
    virtual int Depth() const;
    virtual void SetDepth(int depth);
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsShow() const { return m_isShow; }
    bool Valid() const { return m_Valid; }
    Ref<Engine::Panel> GetPanel() const { return m_Panel; }
    Ref<SceneObject> ManualRoot() const { return m_ManualRoot; }

    /// Layer depth, the start hook and the parts' set-up; once, by the owner, after loading.
    void Setup() override;
    /// Runs `OnExit`.
    void Shutdown() override;
    virtual void Show();
    virtual void Hide();

    Ref<Engine::Button> GetButton(const std::string& name) const;
    /// Plays only while the panel is shown; otherwise a callback among the arguments never runs.
    void PlayAnimation(Ref<KuiAnimationPlayer> player, const std::string& name, const AnimationArgs* hash);
    /// Shows the panel, then plays on its own player; without a player the callback runs at once.
    virtual void RequestPlayAnimationFromCamera(const std::string& anim, Action onComplete);
    void RequestPlayAnimationFromCamera(const std::string& animationName);
    /// Hides the panel; its animations go on unless that deactivates the player.
    virtual void RequestStopAnimationFromCamera();
    /// The authored depth plus the offset of the layer type.
    virtual void SetupLayerDepth();
    void ChangeLayer(UI::LayerType layer);
    /// Drops the match touch pad's input for about two frames.
    void TakeUIControl();
    /// The user's data has changed.
    virtual void OnUpdateUserData() {}
    /// Draws the panel again where it stands; its registry calls it after the match's count or score changed.
    void Redraw() { Draw(); }

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// A panel that overrides none of the hooks that the frame hook, or the late hook, calls is left out of that pass.
    /// A hook that a class below declares again, or that cannot be named from here, counts as overridden.
    template <class T>
    static constexpr bool kIdleFrameHook =
        requires { requires std::is_same_v<decltype(&T::OnFrame), void (KuiPanel::*)()>; } && requires {
            requires std::is_same_v<decltype(&T::OnUpdate), void (KuiPanel::*)()>;
        } && requires { requires std::is_same_v<decltype(&T::OnPlayingUpdate), void (KuiPanel::*)()>; };
    template <class T>
    static constexpr bool kIdleLateHook = requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), void (KuiPanel::*)()>;
    } && requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (KuiPanel::*)()>; };

protected:
    virtual void Initialize() = 0;
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Each frame while shown, after `OnUpdate`.
    virtual void OnPlayingUpdate() {}
    virtual void OnExit() {}
    /// Before the parts redraw and before `IsShow` turns true.
    virtual void Draw() {}
    /// Whether the template gave what the panel needs. Derived panels add their own and call this.
    virtual bool Verify();

    Ref<SceneObject> m_ManualRoot;
    Ref<Engine::Widget> m_ManualRootWidget;
    Ref<Engine::Panel> m_Panel;
    Ref<KuiAnimationPlayer> m_MyPlayer;
    UI::LayerType m_UILayer = UI::LayerType::Custom;
    int m_BaseDepth = 0;
    int m_CurrentDepth = 0;
    bool m_isShow = false;
    bool m_Valid = false;
    std::vector<Ref<KuiObject>> m_UIObjects;
    OrderedMap<std::string, Ref<Engine::Button>> m_DicButtons;

    REFLECT(KuiPanel, Component, m_ManualRoot, m_ManualRootWidget, m_UILayer, Show, Hide)
};

}  // namespace Korvex
