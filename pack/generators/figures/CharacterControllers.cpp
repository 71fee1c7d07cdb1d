#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "pack/generators/ControllerAssets.h"
#include "pack/generators/figures/CharacterControllerTable.h"

namespace {

// Every player has his own controller, named after his profile number, his throwing and batting hands and his
// bundle ("0010001_l_r_3", the all-star sides' "0100001_l_l_1"); they all move as the shared player of their hands
// does ("player", "player_l_r" and so on), whose bundle answers to those names.
std::string PlayerNames(const std::string& name) {
    return name == "player" ? "0*" : "0*" + name.substr(std::string("player").size()) + "_*";
}

bool IsPlayer(const std::string& name) {
    return name.starts_with("player");
}

/// One animation controller asset, in the bundle the character manager loads it from.
std::string ControllerYaml(const std::string& name, const Engine::ControllerDefinition& definition) {
    Engine::Value asset = Engine::Value::Map();
    if (IsPlayer(name)) {
        asset.Set("$answers", Engine::Value::Array({Engine::Value(PlayerNames(name))}));
    }
    Pack::AddController(asset, definition);
    const std::string aliases =
        IsPlayer(name) ? "$aliases: [avatar/animatorcontroller/" + PlayerNames(name) + "]\n" : "";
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
