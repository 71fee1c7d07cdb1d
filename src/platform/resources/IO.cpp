#include "src/platform/resources/IO.h"

#include <array>

namespace Korvex::IO {
namespace {

struct CategoryInfo {
    std::string_view directory;
    bool bundled;
};

/// By category number; `Etc` has no directory and loads built-in resources by full path.
constexpr std::array<CategoryInfo, static_cast<size_t>(Category::Num)> kCategories = {{
    {"Prefabs/CharacterController", false},
    {"Avatar/JSON", true},
    {"Avatar/Prefabs/AvatarParts", true},
    {"Avatar/Textures/face", true},
    {"Avatar/AnimatorController", true},
    {"AnimatorController", false},
    {"StateMachine", false},
    {"Prefabs/Accessory", false},
    {"Avatar/Prefabs/AvatarParts/met", true},
    {"Prefabs/Bat", false},
    {"Prefabs/Glove", false},
    {"Prefabs/Shadow", false},
    {"Prefabs/Stage", false},
    {"Prefabs/UI", false},
    {"System", false},
    {"Prefabs/PostEffect", false},
    {"Avatar/Materials", true},
    {"Prefabs/Logo", false},
    {"Audio", false},
    {"", false},
    {"Movie", true},
    {"Home", true},
    {"Quest", true},
    {"AvatarNpc", true},
    {"AvatarNpc/AnimatorController", true},
    {"InGame/Models/Quest/Minigame/Machine", true},
    {"InGame/Models/Quest/Minigame/Pinball", true},
    {"InGame/Models/Quest/Minigame/Struck", true},
    {"InGame/Models/Quest/Minigame/Powerful/Prefabs", true},
    {"InGame/Models/Quest/Minigame/Board", true},
    {"InGame/Models/Quest/Minigame/Sniper", true},
    {"HexMap", true},
    {"Card", true},
}};

const CategoryInfo* Find(Category category) {
    const int index = static_cast<int>(category);
    return index >= 0 && index < static_cast<int>(Category::Num) ? &kCategories[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

std::string_view DirectoryOf(Category category) {
    const CategoryInfo* info = Find(category);
    return info ? info->directory : std::string_view();
}

bool IsBundled(Category category) {
    const CategoryInfo* info = Find(category);
    return info && info->bundled;
}

}  // namespace Korvex::IO
