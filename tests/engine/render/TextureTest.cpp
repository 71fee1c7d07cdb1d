#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

struct AreaCase {
    const char* name;
    std::vector<Image::Area> edits;
    bool wholeFirst;  ///< The whole picture is edited before the areas.
    std::optional<Image::Area> changed;
};

class TextureChangedAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(TextureChangedAreaTest, IsTheBoxAroundTheEditsOfAnUploadedTexture) {
    const AreaCase& sample = GetParam();
    Texture texture(64, 32);
    texture.Gpu().outdated = false;  // as the device leaves it after an upload
    if (sample.wholeFirst) texture.EditPixels();
    for (const Image::Area& area : sample.edits) texture.EditPixels(area);
    EXPECT_TRUE(texture.Gpu().outdated);
    const std::optional<Image::Area> changed = texture.TakeChangedArea();
    ASSERT_EQ(changed.has_value(), sample.changed.has_value());
    if (changed) {
        EXPECT_EQ(changed->x, sample.changed->x);
        EXPECT_EQ(changed->y, sample.changed->y);
        EXPECT_EQ(changed->width, sample.changed->width);
        EXPECT_EQ(changed->height, sample.changed->height);
    }
    EXPECT_FALSE(texture.TakeChangedArea());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TextureChangedAreaTest,
    testing::Values(AreaCase{"One", {{4, 2, 8, 6}}, false, Image::Area{4, 2, 8, 6}},
                    AreaCase{"Two", {{4, 2, 8, 6}, {30, 20, 4, 4}}, false, Image::Area{4, 2, 30, 22}},
                    AreaCase{"CutAtTheEdges", {{-1, -1, 4, 4}, {62, 30, 4, 4}}, false, Image::Area{0, 0, 64, 32}},
                    AreaCase{"OutsideThenInside", {{70, 40, 4, 4}, {8, 8, 2, 2}}, false, Image::Area{8, 8, 2, 2}},
                    AreaCase{"AfterTheWhole", {{4, 2, 8, 6}}, true, std::nullopt}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST(TextureTest, ATextureNotUploadedYetOrGivenNewPixelsIsSentWhole) {
    Texture fresh(16, 16);
    fresh.EditPixels({0, 0, 4, 4});
    EXPECT_FALSE(fresh.TakeChangedArea());

    Texture uploaded(16, 16);
    uploaded.Gpu().outdated = false;
    uploaded.EditPixels({0, 0, 4, 4});
    uploaded.SetPixels(Image(16, 16));
    EXPECT_FALSE(uploaded.TakeChangedArea());
}

}  // namespace
}  // namespace Engine
