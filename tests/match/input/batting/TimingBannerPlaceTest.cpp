#include "engine/assets/Resources.h"
#include "tests/match/rules/RulesFixture.h"
#include "tests/support/WidgetBoxes.h"

namespace Korvex::Testing {
namespace {

/// The early or late word after a missed swing stands over the strike area, which moves across the screen with the
/// batter's side and the camera. A late swing is followed at once by the umpire's call across the middle of the screen
/// and by the badge of the pitch's speed: the word stood under the badge, which hid it, and under the call.
class TimingBannerPlaceTest : public RulesFixture {};

TEST_F(TimingBannerPlaceTest, TheEarlyOrLateWordLiesClearOfThePanelsOfTheBattingView) {
    const auto load = [](const char* name) { return Instantiate(Engine::Resources::Load<SceneObject>(name)); };
    const Ref<SceneObject> gauge = load("Prefabs/UI/UIBattingGauge");
    const Ref<SceneObject> badge = load("Prefabs/UI/UIInGameBallSpeedType");
    const Ref<SceneObject> fullSwing = load("Prefabs/UI/UIButtonFullSwing");
    const Ref<SceneObject> bunt = load("Prefabs/UI/UIButtonBunt");
    const Ref<SceneObject> steal = load("Prefabs/UI/UIButtonSteal");
    const Ref<SceneObject> scouter = load("Prefabs/UI/UIScouter");
    const Ref<SceneObject> call = load("Prefabs/UI/ExternalTextures/UIHitResult");
    ASSERT_TRUE(gauge && badge && fullSwing && bunt && steal && scouter && call);
    const std::pair<Ref<SceneObject>, const char*> panels[] = {
        {call, "Root"},         {call, "Root/Pitch/Type"},  {call, "Root/Pitch/Speed"},
        {badge, "Root/Plate"},  {fullSwing, "Root/Button"}, {bunt, "Root/Button"},
        {steal, "Root/Button"}, {scouter, "Root/My/Plate"}, {scouter, "Root/Stamina/Plate"},
    };
    const Ref<SceneObject> root = gauge->Find("Root");
    ASSERT_TRUE(root);
    // The strike area's middle, from a batter at the left edge of the picture to one at the right.
    for (const float x : {-250.0F, -143.0F, 0.0F, 143.0F, 250.0F}) {
        root->SetLocalPosition({x, root->LocalPosition().y, root->LocalPosition().z});
        const Engine::Rect word = ::Testing::WidgetBox(gauge, "Root");
        for (const auto& [panel, part] : panels) {
            const Engine::Rect other = ::Testing::WidgetBox(panel, part);
            EXPECT_TRUE(::Testing::AreApart(word, other)) << "the word at x " << x << " " << ::Testing::Describe(word)
                                                          << " and " << part << " " << ::Testing::Describe(other);
        }
    }
}

}  // namespace
}  // namespace Korvex::Testing
