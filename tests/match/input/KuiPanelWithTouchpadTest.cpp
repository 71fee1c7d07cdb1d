/*
 * Checks that a touch panel listens to the shared tap event just while it is shown and its object
 * is active, using a panel that does nothing but count taps.
 */
#include "src/match/input/KuiPanelWithTouchpad.h"
#include "src/match/input/ZereController.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Counts the taps that reach it.
class TapCountingPanel final : public KuiPanelWithTouchpad {
public:
    int taps = 0;

protected:
    void Initialize() override {}
    void OnTap(Vector2 /*pos*/) override { ++taps; }

    REFLECT(TapCountingPanel, KuiPanelWithTouchpad)
};

REGISTER(TapCountingPanel)

using KuiPanelWithTouchpadTest = Testing::EngineTest;

TEST_F(KuiPanelWithTouchpadTest, AShownPanelHearsEachTapOnceAndAHiddenOrDestroyedOneNone) {
    const Ref<SceneObject> root = SceneObject::Create("Panel");
    // The object stays inactive until the panel's root is assigned, so that nothing run on
    // activation finds the field unset.
    root->SetActive(false);
    const Ref<SceneObject> manual = SceneObject::Create("Root", root);
    const Ref<TapCountingPanel> panel = root->AddComponent<TapCountingPanel>();
    // As gives a pointer to the field, hence the assignment operator called through it.
    panel->Reflect().FindField("m_ManualRoot", Engine::Style::Declared).As<Ref<SceneObject>>()->operator=(manual);
    root->SetActive(true);

    panel->Show();
    // A second Show must not subscribe again, or one tap would count twice.
    panel->Show();
    ZereController::onZereTapE().Raise({1, 2});
    EXPECT_EQ(panel->taps, 1);

    panel->Hide();
    ZereController::onZereTapE().Raise({1, 2});
    EXPECT_EQ(panel->taps, 1);

    // Switching the object off while shown unsubscribes; switching it on again subscribes.
    panel->Show();
    root->SetActive(false);
    ZereController::onZereTapE().Raise({1, 2});
    EXPECT_EQ(panel->taps, 1);
    root->SetActive(true);
    ZereController::onZereTapE().Raise({1, 2});
    EXPECT_EQ(panel->taps, 2);

    // The panel is still shown here, so destroying it has to drop the subscription itself.
    DestroyImmediate(root);
    ZereController::onZereTapE().Raise({1, 2});
    EXPECT_TRUE(ZereController::onZereTapE().IsEmpty());
}

}  // namespace
}  // namespace Korvex
