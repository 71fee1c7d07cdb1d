#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Texture;
}

namespace Korvex {

/// A value of an animation's argument table.
using AnimationArg = std::variant<Action, int, float, double, bool, std::string, Color, Vector2, Vector3,
                                  std::shared_ptr<Engine::Texture>, Ref<SceneObject>, Ref<Component>>;

/// The arguments of a play request, in the order given: "oncomplete" (an action), "timeout" (seconds), and values for
/// the machine's variables of the same names.
struct AnimationArgs {
    std::vector<std::pair<std::string, AnimationArg>> entries;

    void Add(std::string key, AnimationArg value) { entries.emplace_back(std::move(key), std::move(value)); }
};

namespace Detail {
inline void AddPairs(AnimationArgs&) {}
template <class K, class V, class... Rest>
void AddPairs(AnimationArgs& args, K&& key, V&& value, Rest&&... rest) {
    if constexpr (std::is_convertible_v<V, Action> && !std::is_convertible_v<V, std::string>) {
        args.Add(std::string(key), Action(std::forward<V>(value)));
    } else if constexpr (std::is_convertible_v<V, std::string> && !std::is_same_v<std::decay_t<V>, bool>) {
        args.Add(std::string(key), std::string(std::forward<V>(value)));
    } else {
        args.Add(std::string(key), AnimationArg(std::forward<V>(value)));
    }
    AddPairs(args, std::forward<Rest>(rest)...);
}
}  // namespace Detail

}  // namespace Korvex
