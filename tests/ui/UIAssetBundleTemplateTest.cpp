/*
 * Checks how bundle content placed in a widget tree follows its surroundings. In a scroll view the
 * item measures its panel each frame, works out an alpha from where the frame widget stands and
 * passes it to the content's sprites and particles. The template component instead keeps the
 * content's depth in step with a target widget, through a helper it adds once there is content.
 */
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

/// A row in a panel that shows the 200 x 100 area around its origin and fades over 20 units at the sides and 10 at
/// top and bottom. The row's content is a sprite with particles beneath it.
class BundleItemTest : public ::Testing::EngineTest {
protected:
    BundleItemTest() {
        const Ref<SceneObject> list = SceneObject::Create("List");
        panel = list->AddComponent<Engine::Panel>();
        panel->SetClipRegion({0, 0}, {200, 100});
        panel->SetClipSoftness({20, 10});
        const Ref<SceneObject> row = SceneObject::Create("Row", list);
        fade = SceneObject::Create("Frame", row)->AddComponent<Engine::Sprite>();
        fade->SetSize(10, 10);
        item = row->AddComponent<UIAssetBundleTemplateScrollViewItem>();
        // Handed over as a reference to the base widget type. It is set before the first frame, in
        // which the item needs it to measure.
        Testing::SetField(*item, "fadeRectWidget", Ref<Engine::Widget>(fade));
        const Ref<SceneObject> content = SceneObject::Create("Pack", row);
        sprite = content->AddComponent<Engine::SpriteRenderer>();
        particles = SceneObject::Create("Sparks", content)->AddComponent<Engine::ParticleSystem>();
        EXPECT_TRUE(item->SetTemplate(content));
    }

    // Moves the frame widget alone; the row and its content stay put. The frame run afterwards
    // lets the item update the alpha.
    void PlaceFrameAt(float x, float y) {
        fade->Object().SetLocalPosition({x, y, 0});
        RunFrames(1);
    }

    Ref<Engine::Panel> panel;
    Ref<Engine::Sprite> fade;
    Ref<UIAssetBundleTemplateScrollViewItem> item;
    Ref<Engine::SpriteRenderer> sprite;
    Ref<Engine::ParticleSystem> particles;
};

TEST_F(BundleItemTest, ContentFadesOverThePanelsSoftBorder) {
    struct Case {
        float x, y;
        float alpha;
        bool particlesOn;
    };
    // Horizontally the border runs from 80 to 100: at 85 the frame is 5 of 20 units into it, so
    // alpha is 1 - 0.25 = 0.75. Vertically it runs from 40 to 50, so 42.5 gives 0.75 and 45 gives
    // 0.5. The frame's centre counts, as its 5 unit half width would otherwise shift these values.
    // The cases share one item and run in order, which is how the return from hidden is tested.
    const Case cases[] = {
        {0, 0, 1, true},      {-85, 0, 0.75f, true},  // a quarter of the border beyond the inner edge
        {85, 0, 0.75f, true}, {0, 42.5f, 0.75f, true},
        {0, -45, 0.5f, true}, {-100, 0, 0, false},  // a whole border width
        {0, 0, 1, true},                            // straight back from hidden
        {-300, 0, 0, false},                        // outside the clip area altogether
    };
    for (const Case& c : cases) {
        PlaceFrameAt(c.x, c.y);
        EXPECT_NEAR(sprite->GetColor().a, c.alpha, 1e-4f) << c.x << "," << c.y;
        EXPECT_EQ(sprite->GetColor().r, 1);
        EXPECT_NEAR(particles->StartColor().a, c.alpha, 1e-4f) << c.x << "," << c.y;
        // At alpha 0 the particles' object is switched off as well, and it must come back on when
        // the content reappears.
        EXPECT_EQ(particles->Object().ActiveSelf(), c.particlesOn) << c.x << "," << c.y;
    }
    // Both vectors hold left, right, top and bottom. The second is the first drawn in by the
    // softness, where the fade begins.
    EXPECT_EQ(item->Range(), Vector4(-100, 100, 50, -50));
    EXPECT_EQ(item->ClipRange(), Vector4(-80, 80, 40, -40));
}

TEST_F(BundleItemTest, RepeatedFullValuesTouchTheContentOnce) {
    PlaceFrameAt(-300, 0);
    // Red is a marker: it survives as long as the item does not write to the sprite. From here on
    // no frames run, since the item's own update would set the alpha too.
    sprite->SetColor(Color::Red);
    // So close to 0 that it counts as still hidden, so nothing is written.
    item->SetAlpha(0.001f);
    EXPECT_EQ(sprite->GetColor(), Color::Red);
    item->SetAlpha(1);
    // A real change writes the content's own colour and wipes the marker.
    EXPECT_EQ(sprite->GetColor(), Color::White);
    sprite->SetColor(Color::Red);
    // Counts as 1 and so as no change from the call before.
    item->SetAlpha(0.995f);
    EXPECT_EQ(sprite->GetColor(), Color::Red);
}

TEST_F(BundleItemTest, AStaticPanelIsMeasuredOnce) {
    item->SetStaticPanel(true);
    // The first frame takes the one measurement that a static panel gets.
    PlaceFrameAt(0, 0);
    panel->Object().SetLocalPosition({50, 0, 0});
    PlaceFrameAt(0, 0);
    // The panel has moved by 50, yet the range is the old one.
    EXPECT_EQ(item->Range(), Vector4(-100, 100, 50, -50));
    item->SetStaticPanel(false);
    RunFrames(1);
    // Measured again: -100 + 50 and 100 + 50.
    EXPECT_EQ(item->Range(), Vector4(-50, 150, 50, -50));
}

class BundleTemplateTest : public ::Testing::EngineTest {};

TEST_F(BundleTemplateTest, ContentFollowsATargetSetBeforeIt) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    const Ref<Engine::Sprite> target = SceneObject::Create("Card")->AddComponent<Engine::Sprite>();
    const Ref<UIAssetBundleTemplate> bundle = holder->AddComponent<UIAssetBundleTemplate>();
    // The target is remembered until content arrives; no helper is added yet.
    bundle->SetTarget(target, 3);
    EXPECT_FALSE(holder->GetComponent<SyncWidgetDepthHelper>());
    // A null template is turned down and leaves the holder without a helper.
    EXPECT_FALSE(bundle->SetTemplate(nullptr));
    EXPECT_FALSE(holder->GetComponent<SyncWidgetDepthHelper>());
    EXPECT_TRUE(bundle->SetTemplate(SceneObject::Create("Model", holder)));
    const Ref<SyncWidgetDepthHelper> helper = holder->GetComponent<SyncWidgetDepthHelper>();
    ASSERT_TRUE(helper);
    EXPECT_TRUE(helper->IsValidTarget());
    EXPECT_EQ(helper->Offset(), 3);
    // With content in place, a new offset reaches the existing helper at once.
    bundle->SetTarget(target, 5);
    EXPECT_EQ(helper->Offset(), 5);
}

}  // namespace
}  // namespace Korvex
