#pragma once

#include <vector>

#include "engine/graph/GraphAction.h"
#include "src/Prelude.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

/// The actions by which the pitching panel's graphs show what the panel hands them.
namespace Korvex::Actions {

/// Switches on the object at `index` and every other one of the list off; an index outside it switches all off.
class ShowOneOf final : public Engine::GraphAction {
public:
    void OnEnter() override;

    std::vector<Ref<SceneObject>> objects;
    Engine::GraphParam<int> index;

    REFLECT(ShowOneOf, Engine::GraphAction, objects, index)
};

/// Counts whole seconds down in a label, from `seconds` to 1 on the game's clock, and finishes when they have passed.
class CountDownLabel final : public Engine::GraphAction {
public:
    void OnEnter() override;
    void OnUpdate() override;

    Ref<Engine::Label> label;
    Engine::GraphParam<float> seconds;

private:
    void Write();

    float m_Left = 0;
    int m_Shown = -1;

    REFLECT(CountDownLabel, Engine::GraphAction, label, seconds)
};

/// Gives a widget a square size of `size` units.
class SizeWidget final : public Engine::GraphAction {
public:
    void OnEnter() override;

    Ref<Engine::Widget> widget;
    Engine::GraphParam<int> size;

    REFLECT(SizeWidget, Engine::GraphAction, widget, size)
};

}  // namespace Korvex::Actions
