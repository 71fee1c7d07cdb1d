#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "pack/generators/CharacterControllerTable.h"

namespace {

/// One animation controller asset, in the bundle the character manager loads it from.
std::string ControllerYaml(const std::string& name, const Engine::ControllerDefinition& definition) {
    Engine::Value asset = Engine::Value::Map();
    asset.Set("$type", Engine::Value("AnimatorController"));
    asset.Set("parameters", Engine::ToValue(definition.parameters, Engine::Style::Content));
    asset.Set("clips", Engine::ToValue(definition.clips, Engine::Style::Content));
    asset.Set("states", Engine::ToValue(definition.states, Engine::Style::Content));
    asset.Set("transitions", Engine::ToValue(definition.transitions, Engine::Style::Content));
    return name + ": " + Engine::EncodeJson(asset) + "\n";
}

static Pack::Generator s_CharacterControllers{
    "CharacterControllers", [](Pack::Output& out) {
        for (const Pack::CharacterController& controller : Pack::CharacterControllers()) {
            out.AddYaml("bundles/avatar/animatorcontroller/" + controller.name + "/" + controller.name,
                        ControllerYaml(controller.name, controller.definition));
        }
    }};

}  // namespace
