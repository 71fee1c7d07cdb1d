/*
 * Checks the resource categories against a table written out by hand: the directory of each, and
 * whether its resources come from asset bundles. The rows are compared with `DirectoryOf` and
 * `ResourceManager::IsUseAssetBundle`, then their number is held against the enum's `Num`, and
 * last come the values that have no directory.
 */
#include <gtest/gtest.h>

#include <set>

#include "src/platform/resources/IO.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex::IO {
namespace {

// The table of categories is positional: a row out of its place serves one category's resources from another's
// directory, or from the wrong source.
TEST(IOTest, EveryCategoryHasItsOwnDirectoryAndSource) {
    // Each row names its category, so the order here does not matter; `bundled` is the answer
    // expected of `IsUseAssetBundle`. A new category needs a row here too, or the check of the
    // size below fails.
    const struct {
        Category category;
        std::string_view directory;
        bool bundled;
    } rows[] = {
        {Category::CharacterController, DIR_CHARACTERCONTROLLER, false},
        {Category::AvatarJson, DIR_AVATAR_JSON, true},
        {Category::AvatarParts, DIR_AVATARPARTS, true},
        {Category::AvatarFaceTex, DIR_AVATAR_FACE_TEX, true},
        {Category::AvatarAnimatorController, DIR_AVATAR_ANIMATORCONTROLLER, true},
        {Category::AnimatorController, DIR_ANIMATORCONTROLLER, false},
        {Category::StateMachine, DIR_STATEMACHINE, false},
        {Category::Accessory, DIR_ACCESSORY, false},
        {Category::Cap, DIR_CAP, true},
        {Category::Bat, DIR_BAT, false},
        {Category::Glove, DIR_GLOVE, false},
        {Category::Shadow, DIR_SHADOW, false},
        {Category::Stage, DIR_STAGE, false},
        {Category::UI, DIR_UI, false},
        {Category::System, DIR_SYSTEM, false},
        {Category::PostEffect, DIR_POSTEFFECT, false},
        {Category::Material, DIR_MATERIALS, true},
        {Category::Logo3D, DIR_LOGO3D, false},
        {Category::Audio, DIR_AUDIO, false},
        {Category::Movie, DIR_MOVIE, true},
        {Category::Home, DIR_HOME, true},
        {Category::Quest, DIR_QUEST, true},
        {Category::Npc, DIR_NPC, true},
        {Category::NpcAnimatorController, DIR_NPC_ANIMATORCONTROLLER, true},
        {Category::Machine, DIR_MACHINE, true},
        {Category::QuestPinball, DIR_QUEST_PINBALL, true},
        {Category::QuestStruck, DIR_QUEST_STRUCK, true},
        {Category::QuestPowerful, DIR_QUEST_POWERFUL, true},
        {Category::QuestBoard, DIR_QUEST_BOARD, true},
        {Category::QuestSniper, DIR_QUEST_SNIPER, true},
        {Category::HexMap, DIR_HEXMAP, true},
        {Category::Card, DIR_CARD, true},
    };
    std::set<std::string_view> directories;
    for (const auto& row : rows) {
        EXPECT_EQ(DirectoryOf(row.category), row.directory) << Engine::EnumName(row.category);
        EXPECT_EQ(ResourceManager::IsUseAssetBundle(row.category), row.bundled) << Engine::EnumName(row.category);
        // `insert` yields false in `second` when the directory is already in the set, which
        // catches two constants with the same text even if each row agrees with the table under
        // test.
        EXPECT_TRUE(directories.insert(row.directory).second) << row.directory << " serves two categories";
    }
    // The 32 rows and Etc make 33, the value that Num must have. A category added before Num
    // without a row would make it 34, and the test would fail.
    EXPECT_EQ(std::size(rows) + 1, static_cast<size_t>(Category::Num)) << "every category but Etc";
    // Etc counts towards Num but has no directory, and the other two are not real categories. All
    // three must give an empty path and no bundle.
    for (const Category none : {Category::Etc, Category::Unknown, Category::Num}) {
        EXPECT_EQ(ResourceManager::GetPath(none), "") << Engine::EnumName(none);
        EXPECT_FALSE(ResourceManager::IsUseAssetBundle(none)) << Engine::EnumName(none);
    }
}

}  // namespace
}  // namespace Korvex::IO
