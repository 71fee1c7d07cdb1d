#include "src/platform/resources/IO.h"

#include <array>

#include "src/data/storage/FileManager.h"

namespace Korvex::IO {
namespace {

struct CategoryInfo {
    std::string_view directory;
    bool bundled;
};

/// By category number; `Etc` has no directory and loads built-in resources by full path.
constexpr std::array<CategoryInfo, static_cast<size_t>(Category::Num)> kCategories = {{
    {FileManager::DIR_CHARACTERCONTROLLER, false},
    {FileManager::DIR_AVATAR_JSON, true},
    {FileManager::DIR_AVATARPARTS, true},
    {FileManager::DIR_AVATAR_FACE_TEX, true},
    {FileManager::DIR_AVATAR_ANIMATORCONTROLLER, true},
    {FileManager::DIR_ANIMATORCONTROLLER, false},
    {FileManager::DIR_STATEMACHINE, false},
    {FileManager::DIR_ACCESSORY, false},
    {FileManager::DIR_CAP, true},
    {FileManager::DIR_BAT, false},
    {FileManager::DIR_GLOVE, false},
    {FileManager::DIR_SHADOW, false},
    {FileManager::DIR_STAGE, false},
    {FileManager::DIR_UI, false},
    {FileManager::DIR_SYSTEM, false},
    {FileManager::DIR_POSTEFFECT, false},
    {FileManager::DIR_MATERIALS, true},
    {FileManager::DIR_LOGO3D, false},
    {FileManager::DIR_AUDIO, false},
    {"", false},
    {FileManager::DIR_MOVIE, true},
    {FileManager::DIR_HOME, true},
    {FileManager::DIR_QUEST, true},
    {FileManager::DIR_NPC, true},
    {FileManager::DIR_NPC_ANIMATORCONTROLLER, true},
    {FileManager::DIR_MACHINE, true},
    {FileManager::DIR_QUEST_PINBALL, true},
    {FileManager::DIR_QUEST_STRUCK, true},
    {FileManager::DIR_QUEST_POWERFUL, true},
    {FileManager::DIR_QUEST_BOARD, true},
    {FileManager::DIR_QUEST_SNIPER, true},
    {FileManager::DIR_HEXMAP, true},
    {FileManager::DIR_CARD, true},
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
