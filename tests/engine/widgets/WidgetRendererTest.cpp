/*
 * Checks what the widgets hand a camera to draw, how often that has to be built, and what reaches
 * the display and the shared sheet. Many tests lay out widgets on the fixture's panel, call Draw
 * and look at the sorted items: their queue, texture, clip and the vertices of their mesh. Builds
 * are counted by the difference in WidgetRenderer::Rebuilds around a change, since the count runs
 * on. Tests that need drawn pixels or textures on the device open an offscreen display, are
 * skipped where none can be opened, and close it at their end.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/draw/Pictures.h"
#include "engine/widgets/draw/SharedSheet.h"
#include "engine/widgets/draw/WidgetRenderer.h"
#include "engine/widgets/text/Typeface.h"
#include "tests/engine/widgets/UiFixture.h"
#include "tests/support/DriverLeaks.h"

namespace Engine {
namespace {

/// An offscreen display for as long as a test lasts, closed after it since later tests run with none; what the
/// system's driver keeps for good is not counted as a leak.
class OffscreenDisplay {
public:
    // A display that cannot be opened is remembered instead of thrown, so that a test can skip
    // itself with the reason. m_Open is set last and stays false on failure, which keeps the
    // destructor from closing what was not opened.
    OffscreenDisplay() {
        try {
            Display::Open(DisplayKind::Offscreen);
        } catch (const DisplayError& error) {
            m_Error = error.what();
            return;
        }
        m_Open = true;
    }
    ~OffscreenDisplay() {
        if (m_Open) Display::Close();
    }
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    bool IsOpen() const { return m_Open; }
    /// Why none could be opened.
    const std::string& Error() const { return m_Error; }

private:
    const Testing::DriverLeaks m_DriverLeaks;  // first, so that it outlives the display
    bool m_Open = false;
    std::string m_Error;
};

/// What the widgets give a camera to draw, as the camera would be given it in a drawn frame.
class WidgetRendererTest : public UiFixture {
protected:
    // The atlas is made known, so that sprites find both pictures by name alone. The frame has a
    // border of 8 and is drawn as nine parts, 36 vertices; the dot has none and is one quad of 4.
    // The tests tell the two apart by these counts.
    WidgetRendererTest() {
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->Add("frame", SpriteArt{.size = {40, 40}, .border = {8}, .svg = R"(<rect width="40" height="40"/>)"});
        atlas->Add("dot", SpriteArt{.size = {8, 8}, .svg = R"(<circle cx="4" cy="4" r="4"/>)"});
        SpriteAtlas::MakeKnown(atlas);
    }

    // Sorted gives a view into the list, which ends with this function, so the items are copied
    // out. Their meshes are only pointed to and may be edited by a later draw: a test that
    // compares vertices across draws has to copy them first.
    std::vector<DrawItem> Draw() {
        DrawList list(*m_Camera);
        WidgetRenderer::Submit(list);
        const std::span<const DrawItem> sorted = list.Sorted();
        return {sorted.begin(), sorted.end()};
    }

    // Only the name Dot takes the dot's picture; any other name takes the frame. Without a parent
    // the sprite goes on the fixture's panel.
    Ref<Sprite> AddSprite(const std::string& name, int depth, Ref<SceneObject> parent = nullptr) {
        const Ref<Sprite> sprite = AddChild<Sprite>(parent ? parent : m_Panel->Object(), name);
        sprite->SetSpriteName(name == "Dot" ? "dot" : "frame");
        sprite->SetDepth(depth);
        return sprite;
    }
};

TEST_F(WidgetRendererTest, WidgetsThatShareTheSheetAreOneDrawCall) {
    AddSprite("Frame", 0)->SetSize(300, 200);
    AddChild<Label>(m_Panel->Object(), "Title")->SetText("試合開始");
    AddSprite("Dot", 2);
    const std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].queue, Panel::kFirstQueue);
    EXPECT_EQ(items[0].material, nullptr);
    // Nine quads of the frame, at least four letters and the dot.
    EXPECT_GE(items[0].mesh->Triangles().size(), (9 + 4 + 1) * 6U);
}

TEST_F(WidgetRendererTest, AnOwnTextureOrMaterialOrAnAskedQueueSplitsTheBatches) {
    AddSprite("Back", 0);
    const Ref<TextureWidget> photo = AddChild<TextureWidget>(m_Panel->Object(), "Photo");
    photo->SetMainTexture(std::make_shared<Texture>(16, 16));
    photo->SetDepth(1);
    const Ref<Sprite> marked = AddSprite("Marked", 2);
    AddSprite("Front", 3);

    std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].queue, 3000);
    // The photo's texture is not on the shared sheet, so it cuts the batch between Back and
    // Marked. Marked and Front both come from the sheet and still share the third item.
    EXPECT_EQ(items[1].queue, 3001);
    EXPECT_EQ(items[1].texture, photo->MainTexture().get());
    EXPECT_EQ(items[2].queue, 3002);
    // Asking for the queue is itself what changes the next draw, so it has to stand between the
    // two draws.
    EXPECT_EQ(marked->RenderQueue(), 3002);

    // The sprite whose queue was asked ends its batch, and one queue is left free for a mesh above it.
    items = Draw();
    ASSERT_EQ(items.size(), 4U);
    // Back has 3000, the photo 3001 and Marked 3002; 3003 is the free one, which leaves Front at
    // 3004.
    EXPECT_EQ(items[3].queue, 3004);

    const Ref<Sprite> special = AddSprite("Special", 4);
    special->SetMaterial(std::make_shared<Material>());
    items = Draw();
    ASSERT_EQ(items.size(), 5U);
    EXPECT_EQ(items[4].material, special->GetMaterial().get());
}

TEST_F(WidgetRendererTest, PanelsDrawByDepthAndAClippingPanelCarriesItsClip) {
    AddSprite("Back", 0);
    const Ref<Panel> list = AddChild<Panel>(m_Panel->Object(), "List");
    list->SetClipRegion({0, 50}, {200, 300});
    list->SetClipSoftness({4, 4});
    AddSprite("Row", 0, list->Object());
    const Ref<Panel> top = AddChild<Panel>(m_Root, "Top");
    top->SetDepth(10);
    AddSprite("Badge", 0, top->Object());
    // Set when the others are already there: the depths at the time of the draw decide, so the
    // badge at 10 comes before this panel at 20, although it was added later.
    m_Panel->SetDepth(20);

    const std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 3U);
    // The list lies just above the panel that it is on, and the others follow their depths.
    EXPECT_EQ(items[0].mesh->Vertices().size(), 36U);  // the badge's nine parts
    EXPECT_FALSE(items[0].clip);
    EXPECT_FALSE(items[1].clip);
    ASSERT_TRUE(items[2].clip);
    // The clip region is given by its centre and size, the area by its lower left corner: 0 - 200
    // / 2 = -100 across and 50 - 300 / 2 = -100 up.
    EXPECT_EQ(items[2].clip->area, Rect(-100, -100, 200, 300));
    EXPECT_EQ(items[2].clip->softness, Vector2(4, 4));
    EXPECT_LT(items[0].queue, items[1].queue);
    EXPECT_LT(items[1].queue, items[2].queue);
}

TEST_F(WidgetRendererTest, AnUnchangedPanelIsNotBuiltAgain) {
    const Ref<Sprite> frame = AddSprite("Frame", 0);
    const Ref<Label> label = AddChild<Label>(frame->Object(), "Label");
    label->SetText("3回裏");
    const Ref<SceneObject> group = SceneObject::Create("Group", m_Panel->Object());
    // The camera's mask lets through layer 9 alone, so the group is put on it as the root is.
    group->SetLayer(kLayer);
    AddSprite("Dot", 1, group);
    Draw();
    const auto rebuiltBy = [&](auto change) {
        const int before = WidgetRenderer::Rebuilds();
        change();
        Draw();
        return WidgetRenderer::Rebuilds() - before;
    };
    EXPECT_EQ(rebuiltBy([] {}), 0);
    EXPECT_EQ(rebuiltBy([&] { m_Panel->Object().SetLocalPosition({10, 0, 0}); }), 0);  // the panel carries them
    EXPECT_EQ(rebuiltBy([&] { label->Object().SetLocalPosition({0, 10, 0}); }), 0);    // its vertices move in place
    EXPECT_EQ(rebuiltBy([&] { group->SetLocalPosition({0, 5, 0}); }), 0);              // and so do the dot's
    EXPECT_EQ(rebuiltBy([&] { frame->SetAlpha(0.5f); }), 0);  // its vertices take the alpha where they are
    // A text changes the letters, a hidden label takes its vertices out, and a colour, unlike the
    // alpha, is not written in place: each costs exactly one build.
    EXPECT_EQ(rebuiltBy([&] { label->SetText("4回表"); }), 1);
    EXPECT_EQ(rebuiltBy([&] { frame->SetColor(Color::Red); }), 1);
    EXPECT_EQ(rebuiltBy([&] { label->Object().SetActive(false); }), 1);
    EXPECT_EQ(rebuiltBy([] {}), 0);
}

TEST_F(WidgetRendererTest, APanelKeepsItsBatchesWhileOthersComeAndGo) {
    AddSprite("Frame", 0);
    const Ref<Panel> badge = AddChild<Panel>(m_Root, "Badge");
    badge->SetDepth(1);
    badge->SetStartingRenderQueue(3500);
    AddSprite("Dot", 0, badge->Object());
    ASSERT_EQ(Draw().size(), 2U);
    const int rebuilds = WidgetRenderer::Rebuilds();

    m_Panel->SetEnabled(false);
    std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].mesh->Vertices().size(), 4U);
    const Ref<Panel> front = AddChild<Panel>(m_Root, "Front");
    front->SetDepth(2);
    AddSprite("Frame", 0, front->Object());
    items = Draw();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].mesh->Vertices().size(), 4U);
    EXPECT_EQ(items[1].mesh->Vertices().size(), 36U);     // after the badge's fixed queue
    EXPECT_EQ(WidgetRenderer::Rebuilds(), rebuilds + 1);  // only the new panel's
}

TEST_F(WidgetRendererTest, WidgetsThatShiftInTheListAreDrawnWhereTheyNowAre) {
    m_Panel->SetWidgetsAreStatic(true);  // as a list is while it is dragged
    std::vector<Ref<SceneObject>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(SceneObject::Create("Row", m_Panel->Object()));
        rows.back()->SetLayer(kLayer);
        // Rows stand 100 apart and their dots share depth 0, so the order of the rows decides the
        // order drawn.
        rows.back()->SetLocalPosition({0, 100.0f * static_cast<float>(i), 0});
        AddSprite("Dot", 0, rows.back());
    }
    // The lowest corner of each dot, in the order drawn, from the first dot's as it stood.
    std::optional<float> origin;
    // A dot is one quad, so the vertices are taken four at a time. The origin is set on the first
    // call and kept for later ones, so that a dot that stays reads the same after the first row
    // has gone. If the panel is not one batch, the empty result fails the comparison instead of
    // reading a mesh that is not there.
    const auto dots = [&] {
        const std::vector<DrawItem> items = Draw();
        std::vector<float> lows;
        if (items.size() != 1) return lows;
        const std::vector<Vertex>& vertices = items[0].mesh->Vertices();
        for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
            float low = vertices[quad].position.y;
            for (size_t i = quad + 1; i < quad + 4; ++i) low = std::min(low, vertices[i].position.y);
            if (!origin) origin = low;
            lows.push_back(low - *origin);
        }
        return lows;
    };
    EXPECT_EQ(dots(), (std::vector<float>{0, 100, 200}));
    // The first row goes and the last moves in the same frame: the others shift to other places in the list.
    rows[0]->SetActive(false);
    rows[2]->SetLocalPosition({0, 250, 0});
    EXPECT_EQ(dots(), (std::vector<float>{100, 250}));
    rows[0]->SetActive(true);
    EXPECT_EQ(dots(), (std::vector<float>{0, 100, 250}));
    // A dot moved under another row lies where that row puts it.
    const Ref<Sprite> moved = rows[0]->GetComponentInChildren<Sprite>();
    ASSERT_TRUE(moved);
    // The dot keeps its position relative to its parent, so under the third row it stands at 250
    // and not at the 0 where it was. The first row then has no dot, which leaves three values
    // without a 0.
    moved->Object().SetParent(rows[2], Keep::LocalValues);
    EXPECT_EQ(dots(), (std::vector<float>{100, 250, 250}));
}

TEST_F(WidgetRendererTest, InALongListOnlyTheDotsOfTheRowsAndCellsThatMovedAreDrawnElsewhere) {
    // More rows and cells than the first table of the objects above the widgets holds, so that it grows mid-pass.
    constexpr int kRows = 300;
    std::vector<Ref<SceneObject>> rows;
    std::vector<Ref<SceneObject>> cells;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(SceneObject::Create("Row", m_Panel->Object()));
        rows.back()->SetLayer(kLayer);
        rows.back()->SetLocalPosition({0, 10.0f * static_cast<float>(i), 0});
        // Each dot has a cell and a row of its own above it, which makes 600 objects besides the
        // panel.
        cells.push_back(SceneObject::Create("Cell", rows.back()));
        cells.back()->SetLayer(kLayer);
        AddSprite("Dot", 0, cells.back());
    }
    // The lowest corner of each dot, in the order drawn.
    const auto lows = [&] {
        const std::vector<DrawItem> items = Draw();
        std::vector<float> found;
        if (items.size() != 1) return found;
        const std::vector<Vertex>& vertices = items[0].mesh->Vertices();
        for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
            float low = vertices[quad].position.y;
            for (size_t i = quad + 1; i < quad + 4; ++i) low = std::min(low, vertices[i].position.y);
            found.push_back(low);
        }
        return found;
    };
    const std::vector<float> before = lows();
    // This stops the test before the loop below could index an empty result, which lows returns
    // when the draw is not a single batch.
    ASSERT_EQ(before.size(), static_cast<size_t>(kRows));
    // Row 150 stood at 150 * 10 = 1500, so its dot rises by 1000. The two cells stood at 0 on
    // their rows, so their dots shift by the cells' new heights, 500 and -300.
    rows[150]->SetLocalPosition({0, 1500 + 1000, 0});
    cells[7]->SetLocalPosition({0, 500, 0});
    cells[299]->SetLocalPosition({0, -300, 0});
    const std::vector<float> after = lows();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < kRows; ++i) {
        // Every dot is checked, so one that moved with a neighbour, or was left behind, shows as a
        // shift other than its own; for the 297 others that is 0.
        const float shift = i == 150 ? 1000 : i == 7 ? 500 : i == 299 ? -300 : 0;
        EXPECT_EQ(after[static_cast<size_t>(i)] - before[static_cast<size_t>(i)], shift) << "dot " << i;
    }
}

TEST_F(WidgetRendererTest, ARowThatComesIntoAListEditsOnlyTheMeshesOfTheBatchesThatItChanges) {
    // Each row a picture of its own over a frame from the shared sheet: the pictures are a batch each.
    const auto addRow = [&](int place) {
        const Ref<SceneObject> row = SceneObject::Create("Row", m_Panel->Object());
        row->SetLayer(kLayer);
        row->SetLocalPosition({0, 100.0f * static_cast<float>(place), 0});
        AddSprite("Frame", 0, row);
        const Ref<TextureWidget> photo = AddChild<TextureWidget>(row, "Photo");
        photo->SetMainTexture(std::make_shared<Texture>(16, 16));
        // At depth 1 the pictures lie over the frames of all rows, so the frames stay together in
        // one batch and each picture's texture makes one more.
        photo->SetDepth(1);
        return photo;
    };
    std::vector<Ref<TextureWidget>> photos;
    // Places start at 1, which leaves 0 free for the row that comes in later.
    for (int place = 1; place <= 3; ++place) photos.push_back(addRow(place));
    // Looked up by texture, as an item's index shifts when a batch comes in before it. Null means
    // that no item has the texture, so the callers assert the mesh before they use it.
    const auto meshOf = [&](const std::vector<DrawItem>& items, const Texture* texture) -> const Mesh* {
        for (const DrawItem& item : items) {
            if (item.texture == texture) return item.mesh;
        }
        return nullptr;
    };
    std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 4U);  // the frames, then the three pictures
    // Three frames share the mesh, so a third of it is one frame; with the fourth row it must hold
    // four times that.
    const size_t frameVertices = items[0].mesh->Vertices().size() / 3;
    std::vector<uint64_t> revisions;
    std::vector<std::vector<Vertex>> drawn;
    for (const Ref<TextureWidget>& photo : photos) {
        const Mesh* mesh = meshOf(items, photo->MainTexture().get());
        ASSERT_TRUE(mesh);
        // An equal revision later shows that the mesh was not edited, which equal vertices alone
        // could not tell.
        revisions.push_back(mesh->Revision());
        drawn.push_back(mesh->Vertices());
    }

    // A row before the others: the frames' batch changes, and the new picture's; the others' meshes stay as they were,
    // though their batches now come later.
    const Ref<TextureWidget> first = addRow(0);
    // The photo's parent is its row. As the first child of the panel it is drawn before the
    // others, so its picture becomes the item right after the frames.
    first->Object().Parent()->SetSiblingIndex(0);
    items = Draw();
    ASSERT_EQ(items.size(), 5U);
    EXPECT_EQ(items[1].texture, first->MainTexture().get());
    EXPECT_EQ(items[0].mesh->Vertices().size(), 4 * frameVertices);
    const Mesh* added = meshOf(items, first->MainTexture().get());
    ASSERT_TRUE(added);
    ASSERT_EQ(added->Vertices().size(), 4U);
    // The new row is at 0 and the first of the others at 100, so the same corner of the two
    // pictures differs by 100.
    EXPECT_FLOAT_EQ(added->Vertices()[0].position.y + 100, drawn[0][0].position.y);
    for (size_t i = 0; i < photos.size(); ++i) {
        const Mesh* mesh = meshOf(items, photos[i]->MainTexture().get());
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Revision(), revisions[i]) << "row " << i;
        EXPECT_EQ(mesh->Vertices().size(), drawn[i].size());
    }

    // The row goes again: what is left draws as before, with the same meshes.
    first->Object().Parent()->SetActive(false);
    items = Draw();
    ASSERT_EQ(items.size(), 4U);
    for (size_t i = 0; i < photos.size(); ++i) {
        EXPECT_EQ(items[i + 1].texture, photos[i]->MainTexture().get());
        EXPECT_EQ(items[i + 1].mesh->Revision(), revisions[i]);
    }
}

TEST_F(WidgetRendererTest, VertexColoursCarryTheInheritedAlpha) {
    const Ref<Sprite> dot = AddSprite("Dot", 0);
    dot->SetColor({1, 0, 0, 0.5f});
    m_Panel->SetAlpha(0.5f);
    const std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 1U);
    // The dot's alpha times the panel's is 0.5 * 0.5 = 0.25, and 0.25 * 255 = 63.75 rounds to 64.
    // The colour itself is not multiplied by it: red stays 255.
    EXPECT_EQ(items[0].mesh->Vertices()[0].color, Color32(255, 0, 0, 64));
}

TEST_F(WidgetRendererTest, AWidgetThatFadesTakesItsAlphaInItsOwnVerticesWithoutABuild) {
    AddSprite("Back", 0);
    const Ref<Sprite> dot = AddSprite("Dot", 1);
    const Ref<Sprite> front = AddSprite("Front", 2);
    std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 1U);
    const std::vector<Vertex> before = items[0].mesh->Vertices();
    // Two frames of 36 and a dot of 4 make 76, so frame is 72 and the dot's vertices begin at 72 /
    // 2 = 36. The halving works because the same picture lies before and after the dot.
    const size_t frame = before.size() - 4;  // the dot's four lie between the frames'
    ASSERT_EQ(frame % 2, 0U);
    const int rebuilds = WidgetRenderer::Rebuilds();

    dot->SetAlpha(0.25f);
    items = Draw();
    EXPECT_EQ(WidgetRenderer::Rebuilds(), rebuilds);
    ASSERT_EQ(items.size(), 1U);
    const std::vector<Vertex>& after = items[0].mesh->Vertices();
    ASSERT_EQ(after.size(), before.size());
    const size_t dotFirst = frame / 2;
    for (size_t i = 0; i < after.size(); ++i) {
        const bool isDot = i >= dotFirst && i < dotFirst + 4;
        // For the dot 0.25 * 255 = 63.75 gives 64; a write that ran past its four vertices would
        // show as a frame's vertex without its 255.
        EXPECT_EQ(after[i].color.a, isDot ? 64 : 255) << "vertex " << i;
        EXPECT_EQ(after[i].position, before[i].position) << "vertex " << i;
    }

    // A fade and a change that builds the panel in the same frame: the build takes the new alpha too.
    dot->SetAlpha(0.5f);
    front->SetColor({0, 0, 1, 1});
    items = Draw();
    EXPECT_EQ(WidgetRenderer::Rebuilds(), rebuilds + 1);
    // The colour change builds the panel once, and the dot has 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(items[0].mesh->Vertices()[dotFirst].color.a, 128);
}

TEST_F(WidgetRendererTest, AWidgetThatMovesOrTurnsTakesItsPlaceInItsOwnVerticesWithoutABuild) {
    AddSprite("Back", 0)->SetSize(300, 200);
    const Ref<SceneObject> group = SceneObject::Create("Group", m_Panel->Object());
    group->SetLayer(kLayer);
    const Ref<Sprite> dot = AddSprite("Dot", 1, group);
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Label");
    label->SetText("3回裏");
    label->SetDepth(2);
    AddSprite("Front", 3);
    std::vector<DrawItem> items = Draw();
    ASSERT_EQ(items.size(), 1U);
    const std::vector<Vertex> before = items[0].mesh->Vertices();
    const int rebuilds = WidgetRenderer::Rebuilds();

    // The dot turns with its group, as a spinning ring does, and moves on it; the label slides by a fraction of a
    // unit, which its corner does not follow, and fades.
    group->SetLocalRotation(Quaternion::Euler({0, 0, 30}));
    dot->Object().SetLocalPosition({12, -7, 0});
    label->Object().SetLocalPosition({40.4f, 20.6f, 0});
    label->SetAlpha(0.5f);
    items = Draw();
    EXPECT_EQ(WidgetRenderer::Rebuilds(), rebuilds);
    ASSERT_EQ(items.size(), 1U);
    const std::vector<Vertex> inPlace = items[0].mesh->Vertices();
    ASSERT_EQ(inPlace.size(), before.size());
    size_t changed = 0;
    for (size_t i = 0; i < inPlace.size(); ++i) changed += inPlace[i].position != before[i].position ? 1 : 0;
    EXPECT_GE(changed, 8U) << "the dot's four and the label's";

    // A build of the same widgets, with one more after them, puts every vertex where the moves put it.
    AddSprite("Dot", 4);
    items = Draw();
    EXPECT_EQ(WidgetRenderer::Rebuilds(), rebuilds + 1);
    ASSERT_EQ(items.size(), 1U);
    const std::vector<Vertex>& built = items[0].mesh->Vertices();
    // The added dot has the greatest depth, so its four vertices come last and index i means the
    // same vertex in both lists.
    ASSERT_EQ(built.size(), inPlace.size() + 4);
    // Compared exactly: an edit in place that rounds differently from a build would make a widget
    // jump at the next build.
    for (size_t i = 0; i < inPlace.size(); ++i) {
        EXPECT_EQ(built[i].position, inPlace[i].position) << "vertex " << i;
        EXPECT_EQ(built[i].color, inPlace[i].color) << "vertex " << i;
        EXPECT_EQ(built[i].uv, inPlace[i].uv) << "vertex " << i;
    }
}

TEST_F(WidgetRendererTest, DrawnPixelsFollowDepthAndClipping) {
    const OffscreenDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << display.Error();
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, color] : {std::pair("red", "#ff0000"), {"blue", "#0000ff"}, {"green", "#00ff00"}}) {
        atlas->Add(name, SpriteArt{.size = {8, 8},
                                   .svg = std::string(R"(<rect width="8" height="8" fill=")") + color + R"("/>)"});
    }
    const auto square = [&](const char* name, Ref<SceneObject> parent, Vector2 at, int depth) {
        const Ref<Sprite> sprite = AddChild<Sprite>(parent, name);
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(name);
        sprite->SetSize(200, 200);
        sprite->SetDepth(depth);
        sprite->Object().SetLocalPosition({at.x, at.y, 0});
    };
    // Added first but with the greater depth, so the blue lies on top only if depth and not the
    // order of creation decides.
    square("blue", m_Panel->Object(), {-100, 300}, 1);
    square("red", m_Panel->Object(), {0, 300}, 0);  // behind the blue where they overlap
    const Ref<Panel> list = AddChild<Panel>(m_Panel->Object(), "List");
    // The area reaches 50 each way from the square's centre while the square reaches 100, so a
    // point 80 to the side is cut off.
    list->SetClipRegion({0, -300}, {100, 100});
    square("green", list->Object(), {0, -300}, 0);

    // The request asks for a draw and the frame carries it out; only then does the capture show
    // the squares.
    Graphics::RequestDraw();
    RunFrames(1);
    const Image shot = Display::Capture();
    const auto at = [&](Vector2 units) {
        const Vector2 pixel = Pixel(units);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // The squares are 200 wide around their position: blue covers -200 to 0 and red -100 to 100.
    // So -150 is blue alone, -50 is in both and 50 is red alone.
    EXPECT_EQ(at({-150, 300}), Color32(0, 0, 255, 255));
    EXPECT_EQ(at({-50, 300}), Color32(0, 0, 255, 255));
    EXPECT_EQ(at({50, 300}), Color32(255, 0, 0, 255));
    EXPECT_EQ(at({0, -300}), Color32(0, 255, 0, 255));
    EXPECT_EQ(at({80, -300}), Color32(0, 0, 0, 255));  // inside the square, outside the clip area
    EXPECT_LE(Graphics::DrawCalls(), 2);
}

TEST_F(WidgetRendererTest, APictureAddedToTheSheetAfterItsUploadIsDrawnInItsPlace) {
    const OffscreenDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << display.Error();
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, color] : {std::pair("red", "#ff0000"), {"green", "#00ff00"}, {"blue", "#0000ff"}}) {
        atlas->Add(name, SpriteArt{.size = {8, 8},
                                   .svg = std::string(R"(<rect width="8" height="8" fill=")") + color + R"("/>)"});
    }
    const auto square = [&](const char* name, Vector2 at) {
        const Ref<Sprite> sprite = AddChild<Sprite>(m_Panel->Object(), name);
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(name);
        sprite->SetSize(120, 120);
        sprite->Object().SetLocalPosition({at.x, at.y, 0});
    };
    // Captures afresh on each call, so it shows the last frame that was drawn. The tests below
    // read the centre of a square, well away from its edges.
    const auto colourAt = [&](Vector2 units) {
        const Image shot = Display::Capture();
        const Vector2 pixel = Pixel(units);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    square("red", {-200, 0});
    const double driverBefore = Graphics::DriverSeconds();
    Graphics::RequestDraw();
    RunFrames(1);
    EXPECT_GT(Graphics::DriverSeconds(), driverBefore);
    EXPECT_EQ(colourAt({-200, 0}), Color32(255, 0, 0, 255));

    // Both go onto the sheet that is on the display already, and in two places: only the box around them is sent.
    square("green", {0, 0});
    square("blue", {200, 0});
    Graphics::RequestDraw();
    RunFrames(1);
    // Red is read again, since the second upload must leave what was sent before as it was.
    EXPECT_EQ(colourAt({-200, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(colourAt({0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(colourAt({200, 0}), Color32(0, 0, 255, 255));
}

TEST_F(WidgetRendererTest, PicturesReadiedAheadAreOnTheSheetBeforeTheyAreShown) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("red", SpriteArt{.size = {8, 8}, .svg = R"(<rect width="8" height="8" fill="#ff0000"/>)"});
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    const Ref<Sprite> sprite = AddChild<Sprite>(hidden, "Red");
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("red");
    // Counts on the sheet's own image and not on the display, so it can be asked before one is
    // open.
    const auto redPixels = [] {
        return std::ranges::count(SharedSheet::Get().Sheet()->Pixels().Pixels(), Color32(255, 0, 0, 255));
    };

    QueuePictures(*hidden);
    EXPECT_EQ(redPixels(), 0) << "without a display nothing is drawn, so nothing is readied";

    const OffscreenDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << display.Error();
    QueuePictures(*hidden);
    EXPECT_GE(redPixels(), 8 * 8) << "a sprite's picture goes onto the sheet as it is queued";
}

TEST_F(WidgetRendererTest, PicturesReadiedAheadAreOnTheDisplayAndDrawAsTheyWouldHave) {
    const OffscreenDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << display.Error();
    // Half-transparent, so that the alpha multiplied in on the way shows in what is drawn.
    const auto picture = [] {
        // With the alpha multiplied in, 204 becomes 204 * 128 / 255, about 102. Were that step
        // left out or done twice on one of the two paths, the photos would differ.
        auto texture = std::make_shared<Texture>(Image(4, 4, Color32(204, 102, 51, 128)));
        texture->SetFilter(TextureFilter::Point);
        return texture;
    };
    const auto photo = [&](const char* name, Vector2 at) {
        const Ref<TextureWidget> widget = AddChild<TextureWidget>(m_Panel->Object(), name);
        widget->SetMainTexture(picture());
        widget->SetSize(100, 100);
        widget->Object().SetLocalPosition({at.x, at.y, 0});
        return widget;
    };
    const Ref<TextureWidget> readied = photo("Readied", {-150, 0});
    const Ref<TextureWidget> plain = photo("Plain", {150, 0});
    // Hidden before it is queued, so that no frame draws it and readying alone sends its texture.
    readied->Object().SetActive(false);
    const Ref<SpriteRenderer> word = AddChild<SpriteRenderer>(readied->Object(), "Word");
    word->SetTexture(picture());

    QueuePictures(readied->Object());
    // Each call readies at most one queued picture and returns false when none is left.
    while (PrepareQueuedPicture()) {
    }
    const GpuResource* sent = readied->MainTexture()->Gpu().resource.get();
    for (const std::shared_ptr<Texture>& texture : {readied->MainTexture(), word->GetTexture()}) {
        EXPECT_NE(texture->Gpu().resource, nullptr);
        EXPECT_FALSE(texture->Gpu().outdated);
    }
    EXPECT_EQ(plain->MainTexture()->Gpu().resource, nullptr) << "only what is under the object is readied";

    readied->Object().SetActive(true);
    Graphics::RequestDraw();
    RunFrames(1);
    EXPECT_EQ(readied->MainTexture()->Gpu().resource.get(), sent) << "its first show makes no other";
    const Image shot = Display::Capture();
    const auto at = [&](Vector2 units) {
        const Vector2 pixel = Pixel(units);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // Two photos that were both not drawn would be equal too, so black is ruled out first.
    EXPECT_NE(at({-150, 0}), Color32(0, 0, 0, 255));
    EXPECT_EQ(at({-150, 0}), at({150, 0}));
}

TEST_F(WidgetRendererTest, QueuedPicturesAreReadiedOneAtATimeInTheOrderFound) {
    const auto photo = [&](const Ref<SceneObject>& parent, const char* name) {
        const Ref<TextureWidget> widget = AddChild<TextureWidget>(parent, name);
        widget->SetMainTexture(std::make_shared<Texture>(Image(4, 4, Color32(204, 102, 51, 255))));
        return widget;
    };
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->SetActive(false);
    const Ref<TextureWidget> first = photo(screen, "First");
    const Ref<TextureWidget> gone = photo(screen, "Gone");
    const Ref<TextureWidget> last = photo(screen, "Last");
    // A second user of the first texture, which is queued once.
    AddChild<SpriteRenderer>(last->Object(), "Word")->SetTexture(first->MainTexture());

    QueuePictures(*screen);
    EXPECT_FALSE(PrepareQueuedPicture()) << "without a display nothing is drawn, so nothing is queued";

    const OffscreenDisplay display;
    if (!display.IsOpen()) GTEST_SKIP() << display.Error();
    const auto sent = [](const Ref<TextureWidget>& widget) { return widget->MainTexture()->Gpu().resource != nullptr; };
    QueuePictures(*screen);
    // Queued twice: the calls below yield the first, the last and then nothing, so the second
    // round added no turn.
    QueuePictures(*screen);
    EXPECT_FALSE(sent(first) || sent(gone) || sent(last)) << "queueing sends nothing";

    ASSERT_TRUE(PrepareQueuedPicture());
    EXPECT_TRUE(sent(first));
    EXPECT_FALSE(sent(gone) || sent(last));

    // What nothing holds any more by its turn is passed over.
    Destroy(gone->Object());
    // The frame lets the destroyed object go and with it its texture, so the next turn skips it
    // and readies the last one in the same call.
    RunFrames(1);
    ASSERT_TRUE(PrepareQueuedPicture());
    EXPECT_TRUE(sent(last));
    EXPECT_FALSE(PrepareQueuedPicture()) << "the first texture was queued once";
}

TEST_F(WidgetRendererTest, QueuedPicturesRasteriseTheSpritesAtlasesAheadWithoutMovingAnythingOnTheSheet) {
    const auto square = [](const char* fill) {
        return SpriteArt{.size = {8, 8}, .svg = std::string(R"(<rect width="8" height="8" fill=")") + fill + R"("/>)"};
    };
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("frame_0", square("#ff0000"));
    atlas->Add("frame_1", square("#00ff00"));
    atlas->Add("frame_2", square("#0000ff"));
    auto unused = std::make_shared<SpriteAtlas>();
    unused->Add("other", square("#ffffff"));
    // Declared before closer, so it is destroyed after the display has closed.
    const Testing::DriverLeaks driverLeaks;
    try {
        Display::Open(DisplayKind::Offscreen);
    } catch (const DisplayError& error) {
        GTEST_SKIP() << error.what();
    }
    // Made only once the display is open: the skip above returns before it exists, so nothing is
    // closed that was not opened.
    struct Closer {
        ~Closer() { Display::Close(); }
    } closer;
    // A flip-book shows its first frame and names the others only as it steps.
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->SetActive(false);
    const Ref<Sprite> book = AddChild<Sprite>(screen, "Book");
    book->SetAtlas(atlas);
    book->SetSpriteName("frame_0");
    SharedSheet& sheet = SharedSheet::Get();
    // Copied, not referenced, and placed before the queueing, so that the turns below leave this
    // picture out.
    const SharedSheet::Region first = sheet.Picture(atlas, *atlas->Find("frame_0"));

    QueuePictures(*screen);
    int turns = 0;
    while (PrepareQueuedPicture()) ++turns;
    EXPECT_EQ(turns, 1 + 2) << "the sheet, then each picture of the atlas not drawn yet, one a turn";
    for (const char* name : {"frame_0", "frame_1", "frame_2"}) {
        EXPECT_FALSE(sheet.RasteriseAhead(atlas, *atlas->Find(name))) << name << " is ready or on its way";
    }
    RunFrames(1);  // the pictures drawn on worker threads are delivered
    for (const char* name : {"frame_0", "frame_1", "frame_2"}) {
        EXPECT_FALSE(sheet.RasteriseAhead(atlas, *atlas->Find(name))) << name << " is ready";
    }
    // True means that this call was the first to rasterise the picture, the opposite of the false
    // above for those ready or on their way.
    EXPECT_TRUE(sheet.RasteriseAhead(unused, *unused->Find("other"))) << "an atlas that nothing under it uses";
    EXPECT_EQ(std::ranges::count(sheet.Sheet()->Pixels().Pixels(), Color32(0, 255, 0, 255)), 0)
        << "a picture rasterised ahead is placed only when drawn";

    // Drawn in another order than rasterised, each goes where it would have gone, with its own pixels.
    const SharedSheet::Region blue = sheet.Picture(atlas, *atlas->Find("frame_2"));
    const SharedSheet::Region green = sheet.Picture(atlas, *atlas->Find("frame_1"));
    // A picture is 8 wide and the next begins 10 pixels on, on a sheet 2048 wide. Blue, drawn
    // second, is next to red, and green follows, whichever was rasterised first.
    EXPECT_EQ(blue.uv.x, first.uv.x + 10 / 2048.f);
    EXPECT_EQ(green.uv.x, blue.uv.x + 10 / 2048.f);
    const Image& pixels = sheet.Sheet()->Pixels();
    const auto at = [&](const SharedSheet::Region& region) {
        return pixels.At(static_cast<int>(region.uv.x * 2048) + 4, static_cast<int>(region.uv.y * 2048) + 4);
    };
    EXPECT_EQ(at(blue), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(green), Color32(0, 255, 0, 255));
}

TEST_F(WidgetRendererTest, APictureDrawnInTheBackgroundIsTheOneDrawnAtOnceLetteringIncluded) {
    const SpriteArt art{.size = {60, 24},
                        .svg = R"(<rect x="2" y="2" width="56" height="20" rx="6" fill="#3366cc"/>)",
                        .text = "B9",
                        .outline = 2};
    // Two atlases with the same art, since the sheet keeps pictures by atlas: from one atlas the
    // second would be the first one's region and the comparison would prove nothing.
    auto early = std::make_shared<SpriteAtlas>();
    early->Add("badge", art);
    auto drawn = std::make_shared<SpriteAtlas>();
    drawn->Add("badge", art);
    const Testing::DriverLeaks driverLeaks;
    try {
        Display::Open(DisplayKind::Offscreen);
    } catch (const DisplayError& error) {
        GTEST_SKIP() << error.what();
    }
    struct Closer {
        ~Closer() { Display::Close(); }
    } closer;
    SharedSheet& sheet = SharedSheet::Get();
    EXPECT_TRUE(sheet.RasteriseInBackground(early, *early->Find("badge")));
    EXPECT_FALSE(sheet.RasteriseInBackground(early, *early->Find("badge"))) << "on its way already";
    // Work on the way is delivered as a frame runs; before that a picture counts as under way,
    // after it as ready, and both refuse a second start.
    RunFrames(1);
    EXPECT_FALSE(sheet.RasteriseInBackground(early, *early->Find("badge"))) << "delivered";
    const SharedSheet::Region ahead = sheet.Picture(early, *early->Find("badge"));
    // No background work was asked for this atlas, so this one is rasterised within the call.
    const SharedSheet::Region atOnce = sheet.Picture(drawn, *drawn->Find("badge"));
    const Image& pixels = sheet.Sheet()->Pixels();
    int differing = 0;
    int lettered = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Color32 a =
                pixels.At(static_cast<int>(ahead.uv.x * 2048) + x, static_cast<int>(ahead.uv.y * 2048) + y);
            const Color32 b =
                pixels.At(static_cast<int>(atOnce.uv.x * 2048) + x, static_cast<int>(atOnce.uv.y * 2048) + y);
            differing += a != b;
            // The fill #3366cc is 51, 102, 204, so red and green above 200 cannot come from it and
            // must be lettering.
            lettered += a.r > 200 && a.g > 200;  // the white letters over the blue
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lettered, 10) << "the lettering is laid over the shape";

    // A picture drawn before it arrives is rasterised then, and the late one changes nothing.
    auto hurried = std::make_shared<SpriteAtlas>();
    hurried->Add("badge", art);
    EXPECT_TRUE(sheet.RasteriseInBackground(hurried, *hurried->Find("badge")));
    // Asked for before a frame has delivered the background picture. The same place after the
    // frame shows that the late result neither replaced nor moved it.
    const SharedSheet::Region now = sheet.Picture(hurried, *hurried->Find("badge"));
    RunFrames(1);
    EXPECT_EQ(sheet.Picture(hurried, *hurried->Find("badge")).uv, now.uv);
}

TEST_F(WidgetRendererTest, GlyphsRasterisedAheadForALabelArePlacedOnlyWhenDrawnAndAsTheyWouldHaveBeen) {
    const Ref<Label> label = AddChild<Label>(m_Panel->Object(), "Speed");
    label->SetFontSize(40);
    label->SetEffect(TextEffect::Outline);
    label->SetEffectDistance({2, 2});
    label->SetText("0");
    const Vector2 size = label->PrintedSize();
    Typeface& face = Typeface::Standard(true);
    SharedSheet& sheet = SharedSheet::Get();
    label->RasteriseAhead("9");
    // This call rasterises the 9 itself, so the checks below use other characters.
    EXPECT_TRUE(sheet.RasteriseAhead(face, U'9', 40, 0)) << "with no display nothing is rasterised";

    const Testing::DriverLeaks driverLeaks;
    try {
        Display::Open(DisplayKind::Offscreen);
    } catch (const DisplayError& error) {
        GTEST_SKIP() << error.what();
    }
    struct Closer {
        ~Closer() { Display::Close(); }
    } closer;
    label->RasteriseAhead("17");
    EXPECT_EQ(label->Text(), "0");
    EXPECT_EQ(label->PrintedSize(), size);
    // An outlined label needs two bitmaps for a character, the letter with 0 and the outline with
    // its distance of 2. False means that both are there already.
    for (const char32_t code : {U'1', U'7'}) {
        EXPECT_FALSE(sheet.RasteriseAhead(face, code, 40, 0)) << "the letters of each character";
        EXPECT_FALSE(sheet.RasteriseAhead(face, code, 40, 2)) << "and their outline";
    }
    EXPECT_TRUE(sheet.RasteriseAhead(face, U'5', 40, 0)) << "a character of no text asked for";
    // Counts over the whole sheet, so it gives 0 only while nothing at all is placed; it has to be
    // asked before the Glyph call below.
    const auto drawn = [&] {
        return std::ranges::count_if(sheet.Sheet()->Pixels().Pixels(), [](Color32 pixel) { return pixel.a != 0; });
    };
    EXPECT_EQ(drawn(), 0) << "a glyph rasterised ahead is placed only when drawn";

    // Placed as if it had been rasterised then: its box and its pixels.
    const SharedSheet::Region seven = sheet.Glyph(face, U'7', 40, 0);
    const GlyphBitmap direct = face.Rasterise(U'7', 40, 0);
    ASSERT_TRUE(seven.texture);
    // The bitmap gives its top edge and the box its lowest, hence top - height: a top of 30 and a
    // height of 28 would give 2.
    EXPECT_EQ(seven.box, Rect(static_cast<float>(direct.left), static_cast<float>(direct.top - direct.height),
                              static_cast<float>(direct.width), static_cast<float>(direct.height)));
    const Image& pixels = sheet.Sheet()->Pixels();
    const int x = static_cast<int>(seven.uv.x * 2048);
    const int y = static_cast<int>(seven.uv.y * 2048);
    int differing = 0;
    for (int row = 0; row < direct.height; ++row) {
        for (int column = 0; column < direct.width; ++column) {
            const uint8_t coverage = direct.coverage[static_cast<size_t>(row) * direct.width + column];
            // The bitmap's rows run down and the sheet's up: with a height of 28, row 0 is read at
            // y + 27 and row 27 at y.
            differing += pixels.At(x + column, y + direct.height - 1 - row).a != coverage;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(sheet.RasteriseAhead(face, U'7', 40, 0)) << "once placed, it is not rasterised again";
}

}  // namespace
}  // namespace Engine
