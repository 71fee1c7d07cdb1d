#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "src/match/characters/FielderMotionTable.h"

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

// Right- and left-handed throwers share the motions; the left-handed set is mirrored by the body.
static Pack::Generator s_FielderControllers{
    "FielderControllers", [](Pack::Output& out) {
        const Engine::ControllerDefinition fielder = Korvex::FielderMotionTable::Build();
        for (const char* name : {"defense", "defense_l"}) {
            out.AddYaml(std::string("bundles/avatar/animatorcontroller/") + name + "/" + name,
                        ControllerYaml(name, fielder));
        }
    }};

}  // namespace
