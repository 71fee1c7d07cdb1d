#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Button;
class Widget;
}  // namespace Engine

namespace Fenra {
class SimpleTweenPlayer;
}

namespace Korvex {

/// Colours and opacities of widgets and buttons, where an opacity also switches the collider and the object: only a
/// fully opaque one takes presses, and one at 0 is switched off. Also the depths of a tree of widgets, saved and put
/// back, and fades over a time.
class Util4Widget {
public:
    static void SetColor(Ref<Engine::Button> button, const Color& color);
    static void SetColor(Ref<Engine::Widget> widget, const Color& color);
    static float GetOpacity(Ref<Engine::Button> button);
    static float GetOpacity(Ref<Engine::Widget> widget);
    static float GetOpacity(const std::vector<Ref<Engine::Widget>>& widgets);
    static void SetOpacity(Ref<Engine::Button> button, float opacity);
    static void SetOpacity(Ref<Engine::Widget> widget, float opacity);
    static void SetOpacity(const std::vector<Ref<Engine::Widget>>& widgets, float opacity);
    /// The text without its bracketed markup; a bracket that is never closed keeps the rest as it is.
    static std::string ParseTextOnly(std::string_view text);

    /// The depths of the widgets under an object, to renumber or restore. The object's own widget is recorded first
    /// and again at its place in depth order.
    class DepthSaver {
    public:
        struct State {
            Ref<Engine::Widget> w;
            int depth = 0;
        };

        void Save(Ref<SceneObject> object);
        /// With `addToOldDepth` every widget gets `startDepth` plus its recorded depth; otherwise they are numbered
        /// from `startDepth` in recorded order.
        void Load(int startDepth, bool addToOldDepth);
        void Load() { Load(0, true); }
        void Load(int additionalDepth) { Load(additionalDepth, true); }
        static void ChangeDepth(Ref<SceneObject> object, int startDepth);

        std::vector<State> states;
    };

    /// Fades the alpha of a button or of widgets over a time, on the owner's routines.
    class Fader {
    public:
        Fader(Ref<Component> owner, Ref<Engine::Button> button);
        Fader(Ref<Component> owner, Ref<Engine::Widget> widget);
        Fader(Ref<Component> owner, std::vector<Ref<Engine::Widget>> widgets);
        ~Fader();

        void FadeIn(float time, Action whenComplete);
        void FadeOut(float time, Action whenComplete);

    protected:
        void Run(float time, bool in, bool opacity, Action whenComplete);

        std::unique_ptr<Fenra::SimpleTweenPlayer> tweener;
        Ref<Component> owner;
        Ref<Engine::Button> button;
        std::vector<Ref<Engine::Widget>> widgets;
    };

    /// Shows or hides a button or widgets by opacity over a time, colliders and activation included.
    class Visibler : public Fader {
    public:
        using Fader::Fader;

        void Show(float time, Action whenComplete) { Run(time, true, true, std::move(whenComplete)); }
        void Hide(float time, Action whenComplete) { Run(time, false, true, std::move(whenComplete)); }
    };
};

}  // namespace Korvex
