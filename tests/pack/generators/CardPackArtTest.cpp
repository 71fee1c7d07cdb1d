#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Yaml.h"
#include "tests/support/EngineTest.h"

namespace Pack {
namespace {

class CardPackArtTest : public ::Testing::EngineTest {
protected:
    /// The pictures of the packs of these tables, by the pack's id.
    std::map<int, std::string> Pictures(const std::string& packs, const std::string& clubs) {
        std::filesystem::create_directories(TempDirectory() / "content/master");
        std::ofstream(TempDirectory() / "content/master/cardpacks.yaml") << packs;
        std::ofstream(TempDirectory() / "content/master/clubs.yaml") << clubs;
        const Expander expander(ParseYaml("{}", "theme.yaml"), {});
        Output output("CardPackArt", TempDirectory(), expander);
        for (const Generator::Registered& generator : Generator::All()) {
            if (generator.name == "CardPackArt") generator.generate(output);
        }
        std::map<int, std::string> pictures;
        const std::regex name("^bundles/UI/CardPack/([0-9]+)/pack_[0-9]+\\.svg$");
        for (const auto& [path, bytes] : output.Files()) {
            std::smatch match;
            if (std::regex_match(path, match, name))
                pictures[std::stoi(match[1])] = std::string(bytes.begin(), bytes.end());
        }
        return pictures;
    }
};

// Every pack carries a word on the plate at its foot, its metal or its club, drawn inside the plate: the plate stood
// empty on the get screen, the pack slots and the opening.
TEST_F(CardPackArtTest, EveryPackCarriesItsWordOnThePlate) {
    const std::map<int, std::string> pictures = Pictures(
        "cardPacks:\n"
        "  - {id: 101, name: ブロンズパック, rarity: 1}\n"
        "  - {id: 104, name: プラチナパック, rarity: 4}\n"
        "  - {id: 201, name: 北嶺フォクシーズパック, rarity: 2}\n"
        "  - {id: 211, name: 瀬戸フェニックスパック, rarity: 2}\n",
        "teams:\n  - {id: FOXES, name: 北嶺フォクシーズ}\n  - {id: PHOENIXES, name: 瀬戸フェニックス}\n");
    ASSERT_EQ(pictures.size(), 5U) << "the four packs and the plain one";
    std::set<std::string> words;
    for (const auto& [id, svg] : pictures) {
        const size_t group = svg.find("<g transform=");
        ASSERT_NE(group, std::string::npos) << id << " has no word";
        const std::smatch match = [&] {
            std::smatch found;
            const std::string tail = svg.substr(group);
            static const std::regex path(" d=\"([^\"]+)\"");
            std::regex_search(tail, found, path);
            return found;
        }();
        ASSERT_FALSE(match.empty()) << id;
        const std::string strokes = match[1];
        words.insert(strokes);
        // The plate is the rectangle from (40, 420) to (360, 490); the slant leans the strokes a few pixels.
        const std::regex point("[ML]([-0-9.]+) ([-0-9.]+)");
        int points = 0;
        for (auto it = std::sregex_iterator(strokes.begin(), strokes.end(), point); it != std::sregex_iterator();
             ++it) {
            const float x = std::stof((*it)[1]);
            const float y = std::stof((*it)[2]);
            EXPECT_TRUE(x > 46 && x < 354 && y > 424 && y < 486) << id << " at " << x << ", " << y;
            ++points;
        }
        EXPECT_GT(points, 8) << id;
    }
    EXPECT_EQ(words.size(), pictures.size()) << "each pack has a word of its own";
}

}  // namespace
}  // namespace Pack
