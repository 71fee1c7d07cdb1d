/*
 * Drives one list item through selection, deselection, toggling and being unavailable, and reads
 * the effect from its scale and its sprite's colour. Selection animates over time, so those checks
 * run the clock, while colours are read straight after the call.
 */
#include "engine/widgets/Sprite.h"
#include "src/match/hud/parts/UIOSelectAnimation.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

/// A list item with its own sprite.
class HudPartsTest : public ::Testing::EngineTest {
protected:
    // The sprite is attached first, so it is already there when the animation part is added and
    // can be found as MySprite.
    HudPartsTest() {
        const Ref<SceneObject> item = SceneObject::Create("Item");
        m_Sprite = item->AddComponent<Engine::Sprite>();
        m_Item = item->AddComponent<UIOSelectAnimation>();
    }

    Ref<Engine::Sprite> m_Sprite;
    Ref<UIOSelectAnimation> m_Item;
};

TEST_F(HudPartsTest, ASelectedItemGrowsAndAResetPutsItBackAtOnce) {
    EXPECT_EQ(m_Item->MySprite(), m_Sprite);
    m_Item->OnSelect();
    EXPECT_TRUE(m_Item->IsSelected());
    RunSeconds(UIOSelectAnimation::kScaleSeconds + 0.05F);
    EXPECT_FLOAT_EQ(m_Item->Object().LocalScale().x, 1.4F);
    m_Item->OnDeselect();
    EXPECT_FALSE(m_Item->IsSelected());
    RunSeconds(0.1F);
    EXPECT_LT(m_Item->Object().LocalScale().x, 1.4F);
    EXPECT_GT(m_Item->Object().LocalScale().x, 1.0F) << "on its way back";
    // Toggled while the shrinking tween still runs, so that the reset has both a mark and a motion
    // to undo.
    m_Item->SetToggle(true);
    m_Item->ResetAnimation();
    EXPECT_EQ(m_Item->Object().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(m_Item->IsToggled());
    RunSeconds(0.2F);
    EXPECT_EQ(m_Item->Object().LocalScale(), Vector3(1, 1, 1)) << "the running tween was stopped";
}

TEST_F(HudPartsTest, AnUnavailableItemIsGreyAndCountsAsMarked) {
    m_Item->SetInvalid(true);
    EXPECT_EQ(m_Sprite->GetColor(), Color(0.5F, 0.5F, 0.5F, 1));
    EXPECT_TRUE(m_Item->IsInvalided());
    EXPECT_TRUE(m_Item->IsToggled());
    m_Item->SetInvalid(false);
    EXPECT_EQ(m_Sprite->GetColor(), Color(1, 1, 1, 1));
    EXPECT_FALSE(m_Item->IsInvalided());
    EXPECT_FALSE(m_Item->IsToggled());
    // Red marks a chosen item. The grey item above also reports IsToggled, so the colour tells the
    // two apart.
    m_Item->SetToggle(true);
    EXPECT_EQ(m_Sprite->GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Korvex::Testing
