/*
 * Runs the generator registered as "WorldMap" on an empty theme and an empty region list, and
 * checks the logo pictures it puts into the Output. The files are picked out by path into a map
 * from region number to SVG text. The path data of each picture then goes into a set, which shows
 * whether two regions share an outline, and its points are checked against the picture's bounds.
 */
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

using RegionLogoTest = ::Testing::EngineTest;

// The status header's region logo is the region's own outline: it was one map pin for every region, which looked like a
// button that opened the map, and did nothing.
TEST_F(RegionLogoTest, EachRegionHasTheLogoOfItsOwnOutline) {
    std::filesystem::create_directories(TempDirectory() / "content/master");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the generator runs.
    std::ofstream(TempDirectory() / "content/master/regions.yaml") << "groups: []\n";
    const Expander expander(ParseYaml("{}", "theme.yaml"), {});
    Output output("WorldMap", TempDirectory(), expander);
    for (const Generator::Registered& generator : Generator::All()) {
        if (generator.name == "WorldMap") generator.generate(output);
    }
    std::map<int, std::string> logos;
    const std::regex name("^bundles/Home/Map/Textures/RegionLogo/logo_region_([0-9]{2})\\.svg$");
    for (const auto& [path, bytes] : output.Files()) {
        std::smatch match;
        // The two digits become an int, so "07" is filed under 7 and the map sorts by number.
        if (std::regex_match(path, match, name)) logos[std::stoi(match[1])] = std::string(bytes.begin(), bytes.end());
    }
    // With 48 distinct whole numbers, a lowest of 1 and a highest of 48, no number in between can
    // be absent.
    ASSERT_EQ(logos.size(), 48U);
    EXPECT_EQ(logos.begin()->first, 1);
    EXPECT_EQ(logos.rbegin()->first, 48);
    std::set<std::string> outlines;
    // Matches absolute move and line commands with a space between the coordinates: "M12.5 40"
    // gives 12.5 and 40 as groups 1 and 2.
    const std::regex point("[ML]([-0-9.]+) ([-0-9.]+)");
    for (const auto& [region, svg] : logos) {
        const std::smatch found = [&] {
            std::smatch match;
            std::regex_search(svg, match, std::regex(" d=\"([^\"]+)\""));
            return match;
        }();
        ASSERT_FALSE(found.empty()) << region;
        // A copy with a name, because the regex iterators below point into this string.
        const std::string path = found[1];
        outlines.insert(path);
        for (std::sregex_iterator it(path.begin(), path.end(), point), end; it != end; ++it) {
            for (const int axis : {1, 2}) {
                const float value = std::stof((*it)[axis]);
                EXPECT_TRUE(value >= 0 && value <= 96) << region << " leaves its picture: " << path;
            }
        }
    }
    // Equal outlines collapse into one set element, so two regions with the same path would give
    // 47 against 48.
    EXPECT_EQ(outlines.size(), logos.size()) << "every region has an outline of its own";
}

}  // namespace
}  // namespace Pack
