#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/display/Display.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/draw/WidgetRenderer.h"
#include "engine/widgets/layout/ScrollView.h"

namespace Engine {
namespace {

constexpr int kLayer = 9;
constexpr int kRows = 100;  // of five widgets each

/// A list screen: a header, and a scrolling list of rows, each a framed button with a name, an icon, a number and a
/// badge anchored to the frame's corner.
Ref<Camera> BuildScreen() {
    World::Reset();
    Time::UseVirtualClock();
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("row", SpriteArt{.size = {64, 64}, .border = {16}, .svg = R"(<rect width="64" height="64" rx="16"/>)"});
    atlas->Add("icon", SpriteArt{.size = {48, 48}, .svg = R"(<circle cx="24" cy="24" r="24"/>)"});
    SpriteAtlas::MakeKnown(atlas);

    const Ref<SceneObject> root = SceneObject::Create("UI");
    root->SetLayer(kLayer);
    root->AddComponent<UIRoot>();
    const Ref<Camera> camera = AddChild<Camera>(root, "Camera");
    camera->SetOrthographic(true);
    camera->SetDepth(10);
    camera->SetCullingMask(1 << kLayer);
    camera->Object().SetLocalPosition({0, 0, -1000});
    camera->SetNearClipPlane(0.01f);
    camera->Object().AddComponent<UICamera>();
    const Ref<Panel> panel = AddChild<Panel>(root, "Panel");
    const Ref<Panel> list = AddChild<Panel>(panel->Object(), "List");
    list->SetClipRegion({0, -100}, {680, 1000});
    list->Object().AddComponent<ScrollView>();

    for (int row = 0; row < kRows; ++row) {
        const Ref<Sprite> frame = AddChild<Sprite>(list->Object(), "Row");
        frame->SetSpriteName("row");
        frame->SetSize(640, 110);
        frame->Object().SetLocalPosition({0, 300.f - 120 * row, 0});
        frame->Object().AddComponent<Button>();
        const Ref<Label> name = AddChild<Label>(frame->Object(), "Name");
        name->SetPivot(Pivot::Left);
        name->SetText("選手 " + std::to_string(row + 1));
        name->SetAnchor({.left = 90});
        const Ref<Sprite> icon = AddChild<Sprite>(frame->Object(), "Icon");
        icon->SetSpriteName("icon");
        icon->Object().SetLocalPosition({-270, 0, 0});
        const Ref<Label> number = AddChild<Label>(frame->Object(), "Number");
        number->SetText(std::to_string(row * 7 % 100));
        number->Object().SetLocalPosition({250, 0, 0});
        const Ref<Sprite> badge = AddChild<Sprite>(frame->Object(), "Badge");
        badge->SetSpriteName("icon");
        badge->SetSize(24, 24);
        badge->SetAnchor({.right = 4, .top = 4});
    }
    for (int i = 0; i < 3; ++i) World::RunFrame();
    return camera;
}

/// What an unchanged screen costs in a frame that is not drawn: the whole frame, input and layout included.
void UnchangedScreenOf500WidgetsWithNoDisplay(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        World::RunFrame();
    }
    World::Reset();
}
BENCHMARK(UnchangedScreenOf500WidgetsWithNoDisplay)->Unit(benchmark::kMicrosecond);

/// What the same screen adds to a frame that is drawn, before the processor draws: finding the widgets and checking
/// them for changes. `draw_calls` counts the batches.
void UnchangedScreenOf500WidgetsPreparedForDrawing(benchmark::State& state) {
    const Ref<Camera> camera = BuildScreen();
    DrawList first(*camera);
    WidgetRenderer::Submit(first);  // builds the batches
    size_t items = 0;
    const int rebuilds = WidgetRenderer::Rebuilds();
    for (auto _ : state) {
        DrawList list(*camera);
        WidgetRenderer::Submit(list);
        items = list.Sorted().size();
    }
    state.counters["draw_calls"] = static_cast<double>(items);
    state.counters["rebuilds"] = WidgetRenderer::Rebuilds() - rebuilds;
    World::Reset();
}
BENCHMARK(UnchangedScreenOf500WidgetsPreparedForDrawing)->Unit(benchmark::kMicrosecond);

/// The same screen drawn by the processor, when an off-screen display can be opened.
void UnchangedScreenOf500WidgetsDrawn(benchmark::State& state) {
    try {
        Display::Open(DisplayKind::Offscreen);
    } catch (const DisplayError& error) {
        state.SkipWithError(error.what());
        return;
    }
    BuildScreen();
    for (auto _ : state) {
        Graphics::RequestDraw();
        World::RunFrame();
    }
    state.counters["draw_calls"] = Graphics::DrawCalls();
    World::Reset();
    Display::Close();
}
BENCHMARK(UnchangedScreenOf500WidgetsDrawn)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace Engine
