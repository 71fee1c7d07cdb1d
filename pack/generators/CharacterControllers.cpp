#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "pack/generators/CharacterControllerTable.h"

namespace {

// Every player has his own controller, named after his profile number, his throwing and batting hands and his
// bundle ("0010001_l_r_3", the all-star sides' "0100001_l_l_1"); they all move as the shared player does, whose bundle
// answers to those names.
constexpr const char* kPlayerNames = "0*";

/// One animation controller asset, in the bundle the character manager loads it from.
std::string ControllerYaml(const std::string& name, const Engine::ControllerDefinition& definition) {
    Engine::Value asset = Engine::Value::Map();
    if (name == "player") {
        asset.Set("$answers", Engine::Value::Array({Engine::Value(kPlayerNames)}));
    }
    asset.Set("$type", Engine::Value("AnimatorController"));
    asset.Set("parameters", Engine::ToValue(definition.parameters, Engine::Style::Content));
    asset.Set("clips", Engine::ToValue(definition.clips, Engine::Style::Content));
    asset.Set("states", Engine::ToValue(definition.states, Engine::Style::Content));
    asset.Set("transitions", Engine::ToValue(definition.transitions, Engine::Style::Content));
    const std::string aliases =
        name == "player" ? std::string("$aliases: [avatar/animatorcontroller/") + kPlayerNames + "]\n" : "";
    return aliases + name + ": " + Engine::EncodeJson(asset) + "\n";
}

static Pack::Generator s_CharacterControllers{
    "CharacterControllers", [](Pack::Output& out) {
        for (const Pack::CharacterController& controller : Pack::CharacterControllers()) {
            out.AddYaml("bundles/avatar/animatorcontroller/" + controller.name + "/" + controller.name,
                        ControllerYaml(controller.name, controller.definition));
        }
    }};

}  // namespace
