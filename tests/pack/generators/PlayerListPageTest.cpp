#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Yaml.h"
#include "tests/support/EngineTest.h"

namespace Pack {
namespace {

class PlayerListPageTest : public ::Testing::EngineTest {
protected:
    /// The page written from these tables of clubs and of the first club's cards; empty when none is written.
    std::string Page(const std::string& clubs, const std::string& cards) {
        std::filesystem::create_directories(TempDirectory() / "content/master/cards");
        std::ofstream(TempDirectory() / "content/master/clubs.yaml") << clubs;
        std::ofstream(TempDirectory() / "content/master/cards/01-foxes.yaml") << cards;
        const Expander expander(ParseYaml("{}", "theme.yaml"), {});
        Output output("PlayerListPage", TempDirectory(), expander);
        for (const Generator::Registered& generator : Generator::All()) {
            if (generator.name == "PlayerListPage") generator.generate(output);
        }
        const auto found = output.Files().find("web/help/chara-list.html");
        return found == output.Files().end() ? "" : std::string(found->second.begin(), found->second.end());
    }
};

// The scout screen's player list is a list of the players: each club under its name, each player with his number,
// name, position and rarity, and none of the staff. The page stood as two lines of text that listed nobody.
TEST_F(PlayerListPageTest, ListsEveryPlayerUnderHisClub) {
    const std::string page =
        Page("teams:\n  - {id: FOXES, name: 北嶺フォクシーズ}\n  - {id: OWLS, name: 青葉オウルズ}\n",
             "cards:\n"
             "  - chara: {id: 1, profileId: 1, category: PLAYER, rarity: 2, mainPosition: SHORT, name: 安藤 健吾, "
             "uniformNumber: \"52\"}\n"
             "  - chara: {id: 2, profileId: 2, category: PLAYER, rarity: 3, mainPosition: PITCHER, name: A<B, "
             "uniformNumber: \"5\"}\n"
             "  - chara: {id: 3, profileId: 3, category: MANAGER, rarity: 1, mainPosition: NONE, name: 監督の人, "
             "uniformNumber: \"80\"}\n");
    ASSERT_FALSE(page.empty());
    const size_t foxes = page.find("<h2>北嶺フォクシーズ</h2>");
    const size_t owls = page.find("<h2>青葉オウルズ</h2>");
    ASSERT_NE(foxes, std::string::npos);
    ASSERT_NE(owls, std::string::npos);
    const size_t first = page.find("<li>52 安藤 健吾 遊撃手 ★★</li>");
    const size_t second = page.find("<li>5 A&lt;B 投手 ★★★</li>");
    EXPECT_TRUE(first > foxes && first < owls) << page;
    EXPECT_TRUE(second > first && second < owls) << page;
    EXPECT_EQ(page.find("監督の人"), std::string::npos) << "a manager is no player";
}

}  // namespace
}  // namespace Pack
