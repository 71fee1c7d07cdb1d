#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Ref;
using Engine::SceneObject;

using BattingPicturesTest = Testing::EngineTest;

/// Relative luminance of an sRGB colour.
float Luminance(const Color& c) {
    const auto linear = [](float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); };
    return 0.2126F * linear(c.r) + 0.7152F * linear(c.g) + 0.0722F * linear(c.b);
}

/// How far apart two colours read in lightness, from 1 (the same) to 21 (black on white).
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05F) / (std::min(la, lb) + 0.05F);
}

/// A pixel of straight alpha laid over an opaque colour.
Color Over(const Color& top, const Color& below) {
    const auto mix = [&](float over, float under) { return over * top.a + under * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

bool Near(const Color32& a, const Color32& b) {
    const auto close = [](uint8_t x, uint8_t y) { return std::abs(int{x} - int{y}) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// The timing circle is the batter's cue for the swing. When he lays the bat on the ball, as he should, the circle
// closes over the bat's translucent meet core, whose fill turns orange once the bat locks on; over the infield dirt
// a circle in the accent alone melts into it. Somewhere across its band the circle has to stand out by lightness
// (three to one, as an outline needs) over each core, locked or not, and over the bare ground, on dirt and on grass,
// while its band itself keeps the accent.
TEST_F(BattingPicturesTest, TheTimingCircleStandsOutOverTheBatOnDirtAndGrass) {
    const auto atlas = Engine::Resources::Load<Engine::SpriteAtlas>("Prefabs/UI/UIInGameAtlas");
    ASSERT_TRUE(atlas);
    const Ref<SceneObject> panel = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIBatting");
    ASSERT_TRUE(panel);
    const Ref<SceneObject> circleObject = panel->Find("Root/BallCursor/Circle");
    ASSERT_TRUE(circleObject);
    const Ref<Engine::Sprite> circle = circleObject->GetComponent<Engine::Sprite>();
    ASSERT_TRUE(circle);
    const Engine::SpriteArt* ringArt = atlas->Find(circle->SpriteName());
    ASSERT_TRUE(ringArt);
    const Engine::Image ring = ringArt->Rasterise();
    const Color tint = circle->GetColor();

    // The ground behind the strike zone as the batting camera draws it by day.
    struct Ground {
        const char* name;
        Color32 colour;
    };
    const Ground grounds[] = {{"dirt", {191, 151, 105}}, {"grass", {79, 175, 77}}};
    const char* cores[] = {nullptr, "ingame_strikezone_bat_meetzone@sprite", "ingame_strikezone_bat_meetzone_lock",
                           "ingame_strikezone_bat_strong@sprite", "ingame_strikezone_bat_strong_lock"};
    for (const Ground& ground : grounds) {
        for (const char* core : cores) {
            Color below = ground.colour;
            if (core) {
                const Engine::SpriteArt* art = atlas->Find(core);
                ASSERT_TRUE(art) << core;
                const Engine::Image picture = art->Rasterise();
                below = Over(picture.At(picture.Width() / 2, picture.Height() / 2), below);
            }
            // Across the band, along the radius to the right of the centre.
            float best = 1;
            bool accent = false;
            const int row = ring.Height() / 2;
            for (int x = ring.Width() / 2; x < ring.Width(); ++x) {
                const Color texel = ring.At(x, row);
                const Color drawn =
                    Over({texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a}, below);
                best = std::max(best, Contrast(drawn, below));
                accent = accent || Near(drawn, tint);
            }
            const std::string where = std::string(ground.name) + " under " + (core ? core : "nothing");
            EXPECT_GE(best, 3.0F) << where << ": the circle is drawn at most " << best << " to 1 against #"
                                  << below.ToHex();
            EXPECT_TRUE(accent) << where << ": the circle's band is not drawn in its colour";
        }
    }
}

}  // namespace
}  // namespace Korvex
