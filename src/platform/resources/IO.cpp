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
    {DIR_CHARACTERCONTROLLER, false},       // CharacterController
    {DIR_AVATAR_JSON, true},                // AvatarJson
    {DIR_AVATARPARTS, true},                // AvatarParts
    {DIR_AVATAR_FACE_TEX, true},            // AvatarFaceTex
    {DIR_AVATAR_ANIMATORCONTROLLER, true},  // AvatarAnimatorController
    {DIR_ANIMATORCONTROLLER, false},        // AnimatorController
    {DIR_STATEMACHINE, false},              // StateMachine
    {DIR_ACCESSORY, false},                 // Accessory
    {DIR_CAP, true},                        // Cap
    {DIR_BAT, false},                       // Bat
    {DIR_GLOVE, false},                     // Glove
    {DIR_SHADOW, false},                    // Shadow
    {DIR_STAGE, false},                     // Stage
    {DIR_UI, false},                        // UI
    {DIR_SYSTEM, false},                    // System
    {DIR_POSTEFFECT, false},                // PostEffect
    {DIR_MATERIALS, true},                  // Material
    {DIR_LOGO3D, false},                    // Logo3D
    {DIR_AUDIO, false},                     // Audio
    {"", false},                            // Etc
    {DIR_MOVIE, true},                      // Movie
    {DIR_HOME, true},                       // Home
    {DIR_QUEST, true},                      // Quest
    {DIR_NPC, true},                        // Npc
    {DIR_NPC_ANIMATORCONTROLLER, true},     // NpcAnimatorController
    {DIR_MACHINE, true},                    // Machine
    {DIR_QUEST_PINBALL, true},              // QuestPinball
    {DIR_QUEST_STRUCK, true},               // QuestStruck
    {DIR_QUEST_POWERFUL, true},             // QuestPowerful
    {DIR_QUEST_BOARD, true},                // QuestBoard
    {DIR_QUEST_SNIPER, true},               // QuestSniper
    {DIR_HEXMAP, true},                     // HexMap
    {DIR_CARD, true},                       // Card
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
