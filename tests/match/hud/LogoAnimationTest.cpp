/*
 * Checks that a logo object hides itself on its first frame, appears when a home run is played and
 * hides again once its clip has ended, while a foul leaves it hidden.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "src/match/hud/LogoAnimation.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using LogoAnimationTest = ::Testing::EngineTest;

TEST_F(LogoAnimationTest, TheFlourishShowsOnlyWhileItsClipPlays) {
    const Ref<SceneObject> logo = SceneObject::Create("Logo");
    const Ref<Engine::ClipPlayer> clip = logo->AddComponent<Engine::ClipPlayer>();
    // The short clip sets the timing below: still visible at 0.3 s, gone by 0.7 s.
    clip->SetClip(std::make_shared<Engine::AnimationClip>(Engine::ClipDefinition{.length = 0.5F}));
    const Ref<LogoAnimation> animation = logo->AddComponent<LogoAnimation>();
    RunFrames(1);
    EXPECT_FALSE(logo->ActiveSelf()) << "hidden at start";
    animation->PlayFoul();
    EXPECT_FALSE(logo->ActiveSelf());
    animation->PlayHomerun();
    EXPECT_TRUE(logo->ActiveSelf());
    RunSeconds(0.3F);
    EXPECT_TRUE(logo->ActiveSelf());
    RunSeconds(0.4F);
    EXPECT_FALSE(logo->ActiveSelf());
}

}  // namespace
}  // namespace Korvex::Testing
