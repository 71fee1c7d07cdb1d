#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Yaml.h"
#include "tests/support/EngineTest.h"

namespace Pack {
namespace {

class LeagueStadiumsTest : public ::Testing::EngineTest {};

// Every ground of the stadiums' table has its picture behind the league entry and the result: the regions whose league
// is played at a ground that the pictures left out, the country ground among them, logged an error at each result.
TEST_F(LeagueStadiumsTest, EveryGroundOfTheTableHasItsPicture) {
    std::filesystem::create_directories(TempDirectory() / "content/master");
    std::ofstream(TempDirectory() / "content/master/clubs.yaml")
        << "stadiums:\n  - {id: 1, name: a}\n  - {id: 12, name: b}\n  - {id: 105, name: c}\n  - {id: 109, name: d}\n";
    const Expander expander(ParseYaml("{}", "theme.yaml"), {});
    Output output("LeagueStadiums", TempDirectory(), expander);
    for (const Generator::Registered& generator : Generator::All()) {
        if (generator.name == "LeagueStadiums") generator.generate(output);
    }
    std::set<std::string> written;
    for (const auto& [path, bytes] : output.Files()) written.insert(path);
    EXPECT_EQ(written, (std::set<std::string>{"bundles/UI/HomeLeague/Background/outgame_leagueentry_bg_01.svg",
                                              "bundles/UI/HomeLeague/Background/outgame_leagueentry_bg_12.svg",
                                              "bundles/UI/HomeLeague/Background/outgame_leagueentry_bg_105.svg",
                                              "bundles/UI/HomeLeague/Background/outgame_leagueentry_bg_109.svg"}));
}

}  // namespace
}  // namespace Pack
