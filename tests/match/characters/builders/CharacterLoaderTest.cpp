/*
 * Checks how a visual record's body number becomes a letter: the number is a position counted from
 * A, so 2 gives C, and 6, one past F, still gives F.
 */
#include "src/match/characters/builders/CharacterLoader.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using CharacterLoaderTest = ::Testing::EngineTest;

TEST_F(CharacterLoaderTest, TheBodyNumberIndexesTheBodyTypesDirectly) {
    CharacterVisualInfo info;
    for (const auto& [body, letter] :
         std::vector<std::pair<int, std::string_view>>{{0, "A"}, {1, "B"}, {2, "C"}, {5, "F"}, {6, "F"}}) {
        info.body = body;
        EXPECT_EQ(CharacterLoader::BodyTypeOf(info), letter) << body;
    }
}

}  // namespace
}  // namespace Korvex
