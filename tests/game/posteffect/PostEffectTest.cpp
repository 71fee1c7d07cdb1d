/*
 * Checks the size of the offscreen scene texture and the course of a blur over time. The texture
 * test changes screen size and size type, reads the texture, then runs frames to see that a later
 * screen change is noticed. The blur tests give a manager one filter, start and stop blurs, and
 * step seconds while reading strength and rate from that filter.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "src/game/posteffect/FilterBase.h"
#include "src/game/posteffect/FilterManager.h"
#include "src/game/posteffect/SceneTexture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using PostEffectTest = ::Testing::EngineTest;
using OffscreenType = SceneTexture::OffscreenType;

TEST_F(PostEffectTest, TheSceneTextureFollowsTheScreenCappedByItsType) {
    struct Case {
        int screenWidth;
        int screenHeight;
        OffscreenType type;
        int width;
        int height;
    };
    // The height is capped and the width follows in proportion. For HD720p, 1920 becomes 1280 and
    // 1080 * 1280 / 1920 gives 720; a height of 1000 is under the cap and is not enlarged. Half
    // goes by the capped size, so 1920 gives 640 and not 960. In the last case 721 / 2 = 360.5
    // becomes 361, which truncation would miss.
    const Case cases[] = {
        {1080, 1920, OffscreenType::Original, 1080, 1920}, {1080, 1920, OffscreenType::HD720p, 720, 1280},
        {1080, 1920, OffscreenType::Half, 360, 640},       {600, 1000, OffscreenType::HD720p, 600, 1000},
        {721, 1280, OffscreenType::Half, 361, 640},
    };
    Engine::Screen::SetSize(1080, 1920);
    const Ref<SceneTexture> scene = SceneObject::Create("Rig")->AddComponent<SceneTexture>();
    int changes = 0;
    scene->onChangeWindowSizeAction = [&] { ++changes; };
    for (const Case& test : cases) {
        SCOPED_TRACE(Format("{0}x{1} {2}", test.screenWidth, test.screenHeight, EnumName(test.type)));
        Engine::Screen::SetSize(test.screenWidth, test.screenHeight);
        scene->SetOffscreenType(test.type);
        EXPECT_EQ(scene->texture()->Width(), test.width);
        EXPECT_EQ(scene->texture()->Height(), test.height);
        EXPECT_EQ(SceneTexture::GetOffScreenSizeX(), test.width);
        EXPECT_EQ(SceneTexture::GetOffScreenSizeY(), test.height);
    }
    // One call a case, although each changes both the screen and the type: without a frame in
    // between, the new screen size is taken up together with the type.
    EXPECT_EQ(changes, std::ssize(cases));

    Engine::Screen::SetSize(720, 1280);
    // Holding the old texture keeps its memory in use, so the new one cannot get the same address
    // and pass for it.
    const std::shared_ptr<Engine::RenderTexture> before = scene->texture();
    RunFrames();
    EXPECT_NE(scene->texture(), before) << "a new screen size makes the texture anew";
    EXPECT_EQ(scene->texture()->Height(), 640);
    // A second frame at an unchanged size must not make the texture again, hence one more call in
    // total and not two.
    RunFrames();
    EXPECT_EQ(changes, std::ssize(cases) + 1);
}

TEST_F(PostEffectTest, OnlyOldAndroidVersionsCapTheHeight) {
    // The cap applies to a band of versions: 4.0.4 and 4.2.2 get it, 4.4.2 and 5.0 lie above, and
    // 2.3.6 lies below. A bare "older than" test would wrongly catch the last.
    const std::pair<const char*, OffscreenType> cases[] = {
        {"Linux 6.1.0", OffscreenType::Original},
        {"Android OS 4.2.2 / API-17", OffscreenType::HD720p},
        {"Android OS 4.0.4 / API-15", OffscreenType::HD720p},
        {"Android OS 4.4.2 / API-19", OffscreenType::Original},
        {"Android OS 5.0 / API-21", OffscreenType::Original},
        {"Android OS 2.3.6 / API-10", OffscreenType::Original},
    };
    for (const auto& [system, type] : cases) {
        EXPECT_EQ(SceneTexture::OffscreenTypeByOSVersion(system), type) << system;
    }
}

class BlurStrengthTest : public PostEffectTest {
protected:
    BlurStrengthTest() {
        const Ref<SceneObject> rig = SceneObject::Create("Rig");
        m_Manager = rig->AddComponent<FilterManager>();
        m_Filter = SceneObject::Create("Camera")->AddComponent<FilterBase>();
        m_Manager->SetBlurFilter(m_Filter);
    }

    Ref<FilterManager> m_Manager;
    Ref<FilterBase> m_Filter;
};

TEST_F(BlurStrengthTest, ABlurRisesOverItsTimeAndCompletesAfterTheFrame) {
    int completions = 0;
    m_Manager->StartBlur(0.5F, 0.25F, 0, [&] { ++completions; });
    EXPECT_TRUE(m_Manager->IsEnabledBlur());
    EXPECT_EQ(m_Filter->blurStrength(), 0);
    // Half of the 0.5 seconds has passed, so the rate is 0.5 and the strength 0.5 * 0.25 = 0.125.
    // The tolerances allow for the frame the time ends on.
    RunSeconds(0.25F);
    EXPECT_NEAR(m_Filter->blurStrength(), 0.125F, 0.01F);
    EXPECT_NEAR(m_Filter->blurRate(), 0.5F, 0.04F);
    // Runs to 0.55 seconds, past the end. The strength must stop at exactly 0.25 and the callback
    // must come once.
    RunSeconds(0.3F);
    EXPECT_EQ(m_Filter->blurStrength(), 0.25F);
    EXPECT_EQ(completions, 1);

    m_Manager->StopBlur(0.5F, 0);
    RunSeconds(0.25F);
    EXPECT_NEAR(m_Filter->blurStrength(), 0.125F, 0.01F);
    EXPECT_NEAR(m_Filter->blurRate(), 0.5F, 0.04F) << "falls from 1";
    EXPECT_TRUE(m_Manager->IsEnabledBlur());
    RunSeconds(0.3F);
    EXPECT_FALSE(m_Manager->IsEnabledBlur());
}

TEST_F(BlurStrengthTest, ANewRequestReplacesTheRunningOneAndAnImmediateStopKeepsTheStrength) {
    int completions = 0;
    m_Manager->StartBlur(0.5F, 0.25F, 0, [&] { ++completions; });
    RunSeconds(0.25F);
    const float reached = m_Filter->blurStrength();
    // With no time to fall, the blur is off at once and the strength stays where it was.
    m_Manager->StopBlur(0, 0);
    EXPECT_FALSE(m_Manager->IsEnabledBlur());
    EXPECT_EQ(m_Filter->blurStrength(), reached);
    // Long enough for the replaced blur to have finished, which shows that it neither moves the
    // strength nor calls back any more.
    RunSeconds(0.5F);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(m_Filter->blurStrength(), reached);
}

}  // namespace
}  // namespace Korvex
