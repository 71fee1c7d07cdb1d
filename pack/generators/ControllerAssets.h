#pragma once

#include "engine/animation/ControllerDefinition.h"
#include "engine/reflect/Encoding.h"

namespace Pack {

/// Adds an animation controller's type, parameters, clips, states and transitions to a content asset, after whatever
/// keys the asset has already (a generator that writes answers for other names sets them first).
inline void AddController(Engine::Value& asset, const Engine::ControllerDefinition& definition) {
    asset.Set("$type", Engine::Value("AnimatorController"));
    asset.Set("parameters", Engine::ToValue(definition.parameters, Engine::Style::Content));
    asset.Set("clips", Engine::ToValue(definition.clips, Engine::Style::Content));
    asset.Set("states", Engine::ToValue(definition.states, Engine::Style::Content));
    asset.Set("transitions", Engine::ToValue(definition.transitions, Engine::Style::Content));
}

}  // namespace Pack
