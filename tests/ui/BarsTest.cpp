/*
 * Checks a bar that shows its rate by shifting a material's texture, and a gauge that drives a
 * progress bar and a count label. Both receive their fields through reflection while their object
 * is inactive, so that activation finds them set. After that the tests only set values and read
 * the offset, the slider or the text.
 */
#include "engine/reflect/ClassInfo.h"
#include "engine/render/Material.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/ui/widgets/UIBar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using BarsTest = Testing::EngineTest;

TEST_F(BarsTest, ABarShiftsItsOwnCopyOfTheMaterial) {
    const Ref<SceneObject> object = SceneObject::Create("Bar");
    const Ref<Engine::TextureWidget> texture = object->AddComponent<Engine::TextureWidget>();
    const auto shared = std::make_shared<Engine::Material>();
    texture->SetMaterial(shared);
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    const Ref<UIBar> bar = holder->AddComponent<UIBar>();
    *bar->Reflect().FindField("uiTexture").As<Ref<Engine::TextureWidget>>() = texture;
    holder->SetActive(true);
    // Activation has put a copy in place of the shared material, so other users of that material
    // do not shift along.
    ASSERT_NE(texture->GetMaterial(), shared);
    // The offset is 1 minus the rate, with the rate held between 0 and 1: 0.25 gives 0.75, 1.5
    // gives 0 and -1 gives 1.
    const std::pair<float, float> cases[] = {{0.25F, 0.75F}, {1.5F, 0}, {-1, 1}};
    for (const auto& [rate, offset] : cases) {
        bar->SetRate(rate);
        EXPECT_FLOAT_EQ(texture->GetMaterial()->MainTextureOffset().x, offset) << rate;
    }
    EXPECT_FLOAT_EQ(shared->MainTextureOffset().x, 0);
}

TEST_F(BarsTest, AGaugeShowsTheCountAndIsFullFromTheMaximumOn) {
    const Ref<SceneObject> object = SceneObject::Create("Gauge");
    object->SetActive(false);
    const Ref<Engine::ProgressBar> slider = object->AddComponent<Engine::ProgressBar>();
    const Ref<SceneObject> complete = SceneObject::Create("Complete");
    complete->SetParent(object, Engine::Keep::LocalValues);
    const Ref<Engine::Label> number = complete->AddComponent<Engine::Label>();
    const Ref<UIGaugeSliderHelper> gauge = object->AddComponent<UIGaugeSliderHelper>();
    const Engine::Instance fields = gauge->Reflect();
    *fields.FindField("slider").As<Ref<Engine::ProgressBar>>() = slider;
    *fields.FindField("number").As<Ref<Engine::Label>>() = number;
    object->SetActive(true);
    gauge->SetValue(3, 10);
    EXPECT_EQ(number->Text(), "3/10");
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.3F);
    gauge->SetValue(12, 10);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
    // A maximum of 0 allows no division; the gauge counts as full.
    gauge->SetValue(0, 0);
    EXPECT_EQ(number->Text(), "0/0");
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
}

}  // namespace
}  // namespace Korvex
