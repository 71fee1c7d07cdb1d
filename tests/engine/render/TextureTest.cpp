/*
 * Checks which part of a texture is sent to the device after its pixels change, and which image
 * levels are sent. The area cases edit a texture marked as uploaded and take its changed areas: a
 * list means that those boxes suffice, no value means the whole picture. The tests of levels cover
 * how they are premultiplied and halved, and when levels made beforehand are still used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Areas = std::vector<Image::Area>;

std::vector<std::array<int, 4>> Boxes(const Areas& areas) {
    std::vector<std::array<int, 4>> boxes;
    for (const Image::Area& area : areas) boxes.push_back({area.x, area.y, area.width, area.height});
    return boxes;
}

struct AreaCase {
    const char* name;
    Areas edits;
    bool wholeFirst;  ///< The whole picture is edited before the areas.
    // No value stands for the whole picture; an empty list means that no area has to be sent.
    std::optional<Areas> changed;
};

// Steps of 6 across and 3 up leave gaps between the 2 by 2 boxes and put all neighbours equally
// far apart, so a merge has to settle a tie, which goes to the first pair. Nine of them end at
// (50, 26), still inside the 64 by 32 texture.
Areas Scattered(int count) {
    Areas areas;
    for (int i = 0; i < count; ++i) areas.push_back({i * 6, i * 3, 2, 2});
    return areas;
}

/// Eight cells of 4 by 4 side by side along the bottom row, and one in the far corner.
Areas RowAndFarOne() {
    Areas areas;
    for (int i = 0; i < 8; ++i) areas.push_back({i * 4, 0, 4, 4});
    areas.push_back({60, 28, 4, 4});
    return areas;
}

/// The areas with the first two replaced by the box around them.
Areas MergedFirstTwo(Areas areas) {
    // Needs at least two areas. Both references point into the vector, so the box has to be
    // finished before the erase below. For {0, 0, 2, 2} and {6, 3, 2, 2} the right edge is 8 and
    // the top 5, which gives {0, 0, 8, 5}.
    const Image::Area& one = areas[0];
    const Image::Area& other = areas[1];
    const int right = std::max(one.x + one.width, other.x + other.width);
    const int top = std::max(one.y + one.height, other.y + other.height);
    const Image::Area box{std::min(one.x, other.x), std::min(one.y, other.y), right - std::min(one.x, other.x),
                          top - std::min(one.y, other.y)};
    areas.erase(areas.begin(), areas.begin() + 2);
    areas.insert(areas.begin(), box);
    return areas;
}

class TextureChangedAreasTest : public testing::TestWithParam<AreaCase> {};

TEST_P(TextureChangedAreasTest, AreTheEditsOfAnUploadedTexture) {
    const AreaCase& sample = GetParam();
    Texture texture(64, 32);
    texture.Gpu().outdated = false;  // as the device leaves it after an upload
    if (sample.wholeFirst) texture.EditPixels();
    for (const Image::Area& area : sample.edits) texture.EditPixels(area);
    EXPECT_TRUE(texture.Gpu().outdated);
    const std::optional<Areas> changed = texture.TakeChangedAreas();
    // An assertion, as the next line may read the expected list only if there is one.
    ASSERT_EQ(changed.has_value(), sample.changed.has_value());
    if (changed) EXPECT_EQ(Boxes(*changed), Boxes(*sample.changed));
    // Taking the areas forgets them, so a second call has no list to give.
    EXPECT_FALSE(texture.TakeChangedAreas());
}

// Eight areas are kept as they are; a ninth forces a merge. In CutAtTheEdges, x from -1 to 3
// becomes 0 to 3, and 62 to 66 stops at 64. In OverlappingMergeFirst the third and sixth areas,
// {0, 0, 4, 4} and {2, 2, 4, 4}, become {0, 0, 6, 6} in the place of the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Edits, TextureChangedAreasTest,
    testing::Values(AreaCase{"One", {{4, 2, 8, 6}}, false, Areas{{4, 2, 8, 6}}},
                    AreaCase{"TwoApart", {{4, 2, 8, 6}, {30, 20, 4, 4}}, false, Areas{{4, 2, 8, 6}, {30, 20, 4, 4}}},
                    AreaCase{
                        "CutAtTheEdges", {{-1, -1, 4, 4}, {62, 30, 4, 4}}, false, Areas{{0, 0, 3, 3}, {62, 30, 2, 2}}},
                    AreaCase{"OutsideIsNothing", {{70, 40, 4, 4}}, false, Areas{}},
                    AreaCase{"AsManyAsAreSentOneByOne", Scattered(8), false, Scattered(8)},
                    AreaCase{"MoreMergeTheClosestTwo", Scattered(9), false, MergedFirstTwo(Scattered(9))},
                    // Glyphs written side by side along a row of a sheet and one far from them: the row's first two
                    // become one box, and the far one is sent alone, not with the whole sheet between them.
                    AreaCase{"SideBySideMergeFirst", RowAndFarOne(), false, MergedFirstTwo(RowAndFarOne())},
                    AreaCase{"OverlappingMergeFirst",
                             {{20, 0, 2, 2},
                              {28, 0, 2, 2},
                              {0, 0, 4, 4},
                              {36, 0, 2, 2},
                              {44, 0, 2, 2},
                              {2, 2, 4, 4},
                              {52, 0, 2, 2},
                              {20, 20, 2, 2},
                              {40, 20, 2, 2}},
                             false,
                             Areas{{20, 0, 2, 2},
                                   {28, 0, 2, 2},
                                   {0, 0, 6, 6},
                                   {36, 0, 2, 2},
                                   {44, 0, 2, 2},
                                   {52, 0, 2, 2},
                                   {20, 20, 2, 2},
                                   {40, 20, 2, 2}}},
                    AreaCase{"AfterTheWhole", {{4, 2, 8, 6}}, true, std::nullopt}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST(TextureTest, ATextureNotUploadedYetOrGivenNewPixelsIsSentWhole) {
    Texture fresh(16, 16);
    fresh.EditPixels({0, 0, 4, 4});
    EXPECT_FALSE(fresh.TakeChangedAreas());

    Texture uploaded(16, 16);
    uploaded.Gpu().outdated = false;
    uploaded.EditPixels({0, 0, 4, 4});
    // New pixels outdate the whole picture, so the area noted just before no longer counts.
    uploaded.SetPixels(Image(16, 16));
    EXPECT_FALSE(uploaded.TakeChangedAreas());
}

TEST(TextureTest, ItsLevelsAreThePremultipliedPixelsHalvedDownToOnePixel) {
    // Each side is halved and rounded down, but never below one: 5 by 3, then 2 by 1, then 1 by 1
    // make three levels.
    const std::vector<Image> levels = Texture::UploadLevels(Image(5, 3, Color32(200, 100, 50, 128)), true);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].Width(), 2);
    EXPECT_EQ(levels[2].Width(), 1);
    EXPECT_EQ(levels[2].Height(), 1);
    const Color32 first = levels[0].At(4, 2);
    EXPECT_EQ(first.r, 100) << "200 * 128 / 255, to the nearest";
    EXPECT_EQ(first.g, 50);
    EXPECT_EQ(first.b, 25);
    EXPECT_EQ(first.a, 128);
    EXPECT_EQ(levels[1].At(0, 0).r, 100);
    EXPECT_EQ(Texture::UploadLevels(Image(5, 3), false).size(), 1u);
}

TEST(TextureTest, LevelsMadeWithThePixelsAreSentOnceAndNeverAfterAnEdit) {
    const Image grey(4, 4, Color32(90, 90, 90, 255));
    // The levels are made from another colour than the pixels, so the value read back tells which
    // of the two was used.
    Texture made(grey, Texture::UploadLevels(Image(4, 4, Color32(7, 7, 7, 255)), true));
    EXPECT_EQ(made.TakeUploadLevels()[0].At(0, 0).r, 7) << "the levels made with the pixels are taken as they are";
    EXPECT_EQ(made.TakeUploadLevels()[0].At(0, 0).r, 90) << "then they are made again from the pixels";

    Texture edited(grey, Texture::UploadLevels(grey, true));
    // The write comes after EditPixels has returned, so the new levels must be made when they are
    // taken, not during the edit.
    edited.EditPixels({0, 0, 1, 1}).At(0, 0) = Color32(255, 0, 0, 255);
    std::vector<Image> levels = edited.TakeUploadLevels();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].At(0, 0).r, 255) << "an edit drops the levels made before it";

    Texture flat(grey, Texture::UploadLevels(grey, true));
    flat.SetFilter(TextureFilter::Bilinear);
    EXPECT_EQ(flat.TakeUploadLevels().size(), 1u) << "a texture without mipmaps sends its first level only";
}

TEST(ImageTest, HalfSizeAveragesEachBlockAndDropsAnOddLastColumn) {
    Image image(5, 2);
    image.At(0, 0) = Color32(0, 0, 0, 0);
    image.At(1, 0) = Color32(255, 0, 10, 255);
    image.At(0, 1) = Color32(0, 255, 10, 255);
    image.At(1, 1) = Color32(0, 0, 11, 255);
    // White here would raise the alpha of the second block above 0 if the odd column were averaged
    // into it.
    image.At(4, 0) = Color32(255, 255, 255, 255);  // the odd fifth column
    const Image half = image.HalfSize();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    const Color32 mean = half.At(0, 0);
    EXPECT_EQ(mean.r, 64) << "255 / 4 rounds to the nearest";
    EXPECT_EQ(mean.g, 64);
    EXPECT_EQ(mean.b, 8) << "31 / 4";
    EXPECT_EQ(mean.a, 191);
    EXPECT_EQ(half.At(1, 0).a, 0) << "the fifth column falls out, as in GL's own levels";

    const Image line = Image(1, 4, Color32(200, 100, 50, 255)).HalfSize();
    EXPECT_EQ(line.Width(), 1) << "a side of one stays one";
    EXPECT_EQ(line.Height(), 2);
    EXPECT_EQ(line.At(0, 1).r, 200);
}

}  // namespace
}  // namespace Engine
