#pragma once

#include <string>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "src/Prelude.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// The actions by which the panels' graphs show the numbers that the panels hand them.
namespace Korvex::Actions {

/// Writes a text into a label, the variable's when one is named.
class ShowLabelText final : public Engine::GraphAction {
public:
    void OnEnter() override;

    Ref<Engine::Label> label;
    Engine::GraphParam<std::string> text;

    REFLECT(ShowLabelText, Engine::GraphAction, label, text)
};

/// Switches on the first `count` lamps and the rest off.
class LightLamps final : public Engine::GraphAction {
public:
    void OnEnter() override;

    std::vector<Ref<SceneObject>> lamps;
    Engine::GraphParam<int> count;

    REFLECT(LightLamps, Engine::GraphAction, lamps, count)
};

/// Shows the sprite of the list at the index, the variable's when one is named; an index outside the list changes
/// nothing.
class ShowIndexedSprite final : public Engine::GraphAction {
public:
    void OnEnter() override;

    Ref<Engine::Sprite> sprite;
    std::vector<std::string> names;
    Engine::GraphParam<int> index;

    REFLECT(ShowIndexedSprite, Engine::GraphAction, sprite, names, index)
};

}  // namespace Korvex::Actions
