#include "src/platform/resources/IO.h"

#include <array>

namespace Korvex::IO {
namespace {

struct CategoryInfo {
    std::string_view directory;
    bool bundled;
};

/// By category number: the folder of the built-in resources, or the bundle path of bundled ones. `Etc` has no
/// directory and loads built-in resources by full path.
constexpr std::array<CategoryInfo, static_cast<size_t>(Category::Num)> kCategories = {{
    {"Prefabs/CharacterController", false},                   // CharacterController
    {"Avatar/JSON", true},                                    // AvatarJson
    {"Avatar/Prefabs/AvatarParts", true},                     // AvatarParts
    {"Avatar/Textures/face", true},                           // AvatarFaceTex
    {"Avatar/AnimatorController", true},                      // AvatarAnimatorController
    {"AnimatorController", false},                            // AnimatorController
    {"StateMachine", false},                                  // StateMachine
    {"Prefabs/Accessory", false},                             // Accessory
    {"Avatar/Prefabs/AvatarParts/met", true},                 // Cap
    {"Prefabs/Bat", false},                                   // Bat
    {"Prefabs/Glove", false},                                 // Glove
    {"Prefabs/Shadow", false},                                // Shadow
    {"Prefabs/Stage", false},                                 // Stage
    {"Prefabs/UI", false},                                    // UI
    {"System", false},                                        // System
    {"Prefabs/PostEffect", false},                            // PostEffect
    {"Avatar/Materials", true},                               // Material
    {"Prefabs/Logo", false},                                  // Logo3D
    {"Audio", false},                                         // Audio
    {"", false},                                              // Etc
    {"Movie", true},                                          // Movie
    {"Home", true},                                           // Home
    {"Quest", true},                                          // Quest
    {"AvatarNpc", true},                                      // Npc
    {"AvatarNpc/AnimatorController", true},                   // NpcAnimatorController
    {"InGame/Models/Quest/Minigame/Machine", true},           // Machine
    {"InGame/Models/Quest/Minigame/Pinball", true},           // QuestPinball
    {"InGame/Models/Quest/Minigame/Struck", true},            // QuestStruck
    {"InGame/Models/Quest/Minigame/Powerful/Prefabs", true},  // QuestPowerful
    {"InGame/Models/Quest/Minigame/Board", true},             // QuestBoard
    {"InGame/Models/Quest/Minigame/Sniper", true},            // QuestSniper
    {"HexMap", true},                                         // HexMap
    {"Card", true},                                           // Card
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
