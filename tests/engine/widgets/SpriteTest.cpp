/*
 * Checks how a sprite finds its picture through an atlas, and how the shared sheet places, keeps
 * and lets go of what is drawn on it. The sprite tests look a name up in the atlas given to the
 * sprite, or else in the known ones. The sheet tests ask the sheet itself for a picture or a glyph
 * and read the region that comes back. That sheet is one object reached through Get, so regions
 * and generations are compared with each other and not with fixed places.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/draw/SharedSheet.h"
#include "engine/widgets/text/Typeface.h"
#include "tests/engine/widgets/UiFixture.h"

namespace Engine {
namespace {

std::shared_ptr<SpriteAtlas> AtlasOf(const std::string& name, Vector2 size, const std::string& svg = "") {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add(name, SpriteArt{.size = size, .border = {4}, .svg = svg});
    return atlas;
}

using SpriteTest = UiFixture;

TEST_F(SpriteTest, FindsItsPictureByNameInAnyKnownAtlasUnlessGivenOne) {
    const std::shared_ptr<SpriteAtlas> common = AtlasOf("ball", {40, 30});
    SpriteAtlas::MakeKnown(common);
    const Ref<Sprite> sprite = AddChild<Sprite>(m_Panel->Object(), "Ball");
    sprite->SetSpriteName("ball");
    EXPECT_EQ(sprite->Atlas(), common);
    EXPECT_EQ(sprite->Width(), 40);  // the picture's size until it is given one
    EXPECT_EQ(sprite->Height(), 30);

    const std::shared_ptr<SpriteAtlas> own = AtlasOf("ball", {64, 64});
    // Both atlases have a ball, so the picture's size tells which one is used: 40 by 30 from the
    // known atlas, 64 by 64 from the sprite's own.
    sprite->SetAtlas(own);
    EXPECT_EQ(sprite->Atlas(), own);
    EXPECT_EQ(sprite->PictureSize(), Vector2(64, 64));

    sprite->SetSize(10, 10);
    sprite->FitContent();
    EXPECT_EQ(sprite->Size(), Vector2(64, 64));
}

TEST_F(SpriteTest, ANameThatNoAtlasHasIsAnError) {
    SpriteAtlas::MakeKnown(AtlasOf("ball", {40, 30}));
    ExpectError("no atlas has the sprite bat");
    const Ref<Sprite> sprite = AddChild<Sprite>(m_Panel->Object(), "Bat");
    sprite->SetSpriteName("bat");
    EXPECT_EQ(sprite->Atlas(), nullptr);
    EXPECT_EQ(sprite->PictureSize(), Vector2());
}

TEST(SpriteArtTest, EdgesReadOneTwoOrFourNumbers) {
    const auto edges = [](std::vector<int> border) {
        const Border b = SpriteArt{.border = std::move(border)}.Edges();
        return std::vector{b.left, b.bottom, b.right, b.top};
    };
    EXPECT_EQ(edges({}), (std::vector{0, 0, 0, 0}));
    EXPECT_EQ(edges({3}), (std::vector{3, 3, 3, 3}));
    // With two numbers, the first goes to left and right and the second to bottom and top.
    EXPECT_EQ(edges({2, 5}), (std::vector{2, 5, 2, 5}));
    EXPECT_EQ(edges({1, 2, 3, 4}), (std::vector{1, 2, 3, 4}));
}

TEST_F(SpriteTest, PicturesAndGlyphsShareOneSheetAtTheirOwnPlaces) {
    // Red above, blue below: svg rows run down, the sheet's rows up.
    const std::shared_ptr<SpriteAtlas> atlas =
        AtlasOf("flag", {20, 10},
                R"(<rect width="20" height="5" fill="#ff0000"/><rect y="5" width="20" height="5" fill="#0000ff"/>)");
    SharedSheet& sheet = SharedSheet::Get();
    const SharedSheet::Region& flag = sheet.Picture(atlas, *atlas->Find("flag"));
    ASSERT_EQ(flag.texture, sheet.Sheet());
    const Image& pixels = sheet.Sheet()->Pixels();
    // A region's place is in fractions of the sheet, so u and v run over the picture alone, and
    // the sheet's width and height turn the sum into pixels. For the flag, 10 high, a v of 0.9
    // falls near the ninth row from below, in the red half.
    const auto at = [&](const Rect& uv, float u, float v) {
        return pixels.At(static_cast<int>((uv.x + uv.width * u) * pixels.Width()),
                         static_cast<int>((uv.y + uv.height * v) * pixels.Height()));
    };
    EXPECT_EQ(at(flag.uv, 0.5f, 0.9f), Color32(255, 0, 0, 255));
    EXPECT_EQ(at(flag.uv, 0.5f, 0.1f), Color32(0, 0, 255, 255));

    const SharedSheet::Region& glyph = sheet.Glyph(Typeface::Standard(true), U'日', 40, 0);
    ASSERT_EQ(glyph.texture, sheet.Sheet());
    // The flag is a reference taken before the glyph came in, so adding to the sheet must leave
    // earlier regions valid.
    EXPECT_FALSE(glyph.uv.Overlaps(flag.uv));
    EXPECT_GT(glyph.box.height, 20);
    EXPECT_EQ(&sheet.Glyph(Typeface::Standard(true), U'日', 40, 0), &glyph);  // rasterised once
    EXPECT_FALSE(sheet.Glyph(Typeface::Standard(true), U' ', 40, 0).texture);
}

TEST_F(SpriteTest, AFullSheetIsClearedForTheNextGeneration) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (int i = 0; i < 17; ++i) atlas->Add("tile" + std::to_string(i), SpriteArt{.size = {500, 500}});
    SharedSheet& sheet = SharedSheet::Get();
    // Four tiles of 500 fit along a side of 2048, so 4 by 4 fill the sheet and the 17th finds no
    // room.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(sheet.Picture(atlas, *atlas->Find("tile" + std::to_string(i))).texture);
    // A sheet with no room left counts as full only once a picture has been turned away: this call
    // clears nothing, and the one after tile16 fails does.
    EXPECT_FALSE(sheet.ClearIfFull());
    EXPECT_FALSE(sheet.Picture(atlas, *atlas->Find("tile16")).texture);

    const unsigned generation = sheet.Generation();
    EXPECT_TRUE(sheet.ClearIfFull());
    EXPECT_EQ(sheet.Generation(), generation + 1);
    EXPECT_TRUE(sheet.Picture(atlas, *atlas->Find("tile16")).texture);

    // A large picture has a texture of its own and never fills the sheet.
    atlas->Add("poster", SpriteArt{.size = {800, 600}});
    const SharedSheet::Region& poster = sheet.Picture(atlas, *atlas->Find("poster"));
    EXPECT_NE(poster.texture, sheet.Sheet());
    EXPECT_EQ(poster.texture->Width(), 800);
}

TEST_F(SpriteTest, UnloadingAnAtlasLetsGoOfItsOwnTexturesOnlyAndTheyComeBackWhenDrawn) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("poster", SpriteArt{.size = {800, 600}});
    atlas->Add("icon", SpriteArt{.size = {20, 20}});
    const std::shared_ptr<SpriteAtlas> other = AtlasOf("banner", {700, 100});
    SharedSheet& sheet = SharedSheet::Get();
    // Held weakly, since a shared pointer here would keep the poster's texture alive and the check
    // after the unload could not see it go.
    const std::weak_ptr<Texture> poster = sheet.Picture(atlas, *atlas->Find("poster")).texture;
    const Rect icon = sheet.Picture(atlas, *atlas->Find("icon")).uv;
    const std::shared_ptr<Texture> banner = sheet.Picture(other, *other->Find("banner")).texture;

    // The count is of textures let go: the poster's alone, as the icon lies on the shared sheet.
    // Unloading again finds none until the poster is drawn anew.
    EXPECT_EQ(sheet.Unload(*atlas), 1);
    EXPECT_TRUE(poster.expired());
    EXPECT_EQ(sheet.Picture(atlas, *atlas->Find("icon")).uv, icon);  // still on the shared sheet
    EXPECT_EQ(sheet.Picture(other, *other->Find("banner")).texture, banner);
    EXPECT_EQ(sheet.Unload(*atlas), 0);
    EXPECT_EQ(sheet.Picture(atlas, *atlas->Find("poster")).texture->Width(), 800);
}

}  // namespace
}  // namespace Engine
