#include <gtest/gtest.h>

#include <string>

#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Yaml.h"
#include "src/outgame/career/CareerEffect.h"

namespace Pack {
namespace {

// Every effect that the career calendar asks of its bundle is generated into it: a missing one leaves the slot reel
// without its verdict when it stops on that class.
TEST(CareerCalendarEffectsTest, TheBundleHoldsEveryEffectTheCalendarNames) {
    const Expander expander(ParseYaml("{}", "theme.yaml"), {});
    Output output("CareerCalendarEffects", {}, expander);
    bool found = false;
    for (const Generator::Registered& generator : Generator::All()) {
        if (generator.name != "CareerCalendarEffects") continue;
        generator.generate(output);
        found = true;
    }
    ASSERT_TRUE(found);
    std::string written = "\n";
    for (const auto& [path, bytes] : output.Files()) {
        if (path.starts_with("bundles/Effects/ef-CarrierHigh/")) written.append(bytes.begin(), bytes.end());
    }
    for (const Korvex::CareerEffect::SlotEffect& effect : Korvex::CareerEffect::s_SlotEffect) {
        EXPECT_NE(written.find("\n" + std::string(effect.assetName) + ":\n"), std::string::npos)
            << effect.assetName << " is not generated";
    }
}

}  // namespace
}  // namespace Pack
