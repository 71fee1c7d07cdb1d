#pragma once

#include <string>
#include <vector>

#include "engine/graph/FlowActions.h"
#include "engine/graph/Graph.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiPanel.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {

/// Gives a panel of any class the root that templates give it.
template <class Base>
class Rooted : public Base {
public:
    void SetManualRoot(Ref<SceneObject> root) { this->m_ManualRoot = root; }
};

/// Sets a reflected field as a template would.
template <class T>
void SetField(Component& component, std::string_view field, T value) {
    T* address = component.Reflect().FindField(field).template As<T>();
    ASSERT_NE(address, nullptr) << field;
    *address = std::move(value);
}

/// A screen panel that writes down what it is told.
class ProbePanel : public Rooted<KuiPanel> {
public:
    std::vector<std::string> heard;
    bool wasShownWhenDrawn = true;

protected:
    void Initialize() override { heard.push_back("initialize"); }
    void OnStart() override { heard.push_back("start"); }
    void Draw() override {
        heard.push_back("draw");
        wasShownWhenDrawn = IsShow();
    }

    REFLECT(ProbePanel, KuiPanel)
};

class ProbeDialog final : public Rooted<UIDialog> {
public:
    void SetLabels(Ref<Engine::Label> title, Ref<Engine::Label> body) {
        m_labelTitle = title;
        m_labelBody = body;
    }
    void SetBackground(Ref<Engine::Sprite> background) { m_spriteBg = background; }

    REFLECT(ProbeDialog, UIDialog)
};

/// An animation graph as content writes it: it waits for "START", runs for `seconds` and ends in "End".
inline Ref<Engine::Graph> AddAnimation(Ref<SceneObject> object, const std::string& name, float seconds) {
    const Ref<Engine::Graph> graph = object->AddComponent<Engine::Graph>();
    graph->SetGraphName(name);
    graph->AddState("Waiting");
    graph->AddGlobalTransition(Engine::Graph::kStartEvent, "Run");
    Engine::GraphState& run = graph->AddState("Run");
    run.On(Engine::Graph::kFinishedEvent, Engine::Graph::kEndState);
    run.AddAction<Engine::Actions::Delay>().time = seconds;
    graph->AddState(Engine::Graph::kEndState);
    return graph;
}

/// An inert dialog template: the panel, the player's "In" and "Out" on the dialog's own object, and below its root a
/// backdrop that covers the screen and takes presses.
inline Ref<SceneObject> MakeDialogTemplate(const std::string& name = "UIDialog", int depth = 0) {
    const Ref<SceneObject> top = SceneObject::CreateInert(name);
    top->SetLayer(9);
    top->AddComponent<Engine::Panel>()->SetDepth(depth);
    AddAnimation(top, "In", 0.1f);
    AddAnimation(top, "Out", 0.1f);
    const Ref<SceneObject> root = SceneObject::Create("Root", top);
    const Ref<SceneObject> black = SceneObject::Create("Black", root);
    black->AddComponent<Engine::Widget>()->SetSize(2000, 3000);
    black->AddComponent<Engine::Button>();
    const Ref<Engine::Label> title = Engine::AddChild<Engine::Label>(root, "Title");
    const Ref<Engine::Label> body = Engine::AddChild<Engine::Label>(root, "Body");
    const Ref<ProbeDialog> dialog = top->AddComponent<ProbeDialog>();
    dialog->SetManualRoot(root);
    dialog->SetLabels(title, body);
    return top;
}

/// A screen as scenes set one up: a root scaled to the interface and its camera on layer 9.
class UiTest : public ::Testing::EngineTest {
protected:
    UiTest() {
        const Ref<SceneObject> root = SceneObject::Create("UI");
        root->SetLayer(9);
        root->AddComponent<Engine::UIRoot>();
        m_Root = root;
        const Ref<Engine::Camera> camera = Engine::AddChild<Engine::Camera>(root, "Camera");
        camera->SetOrthographic(true);
        camera->SetDepth(10);
        camera->SetCullingMask(1 << 9);
        camera->SetClearMode(Engine::ClearMode::Depth);
        camera->Object().SetLocalPosition({0, 0, -1000});
        camera->SetNearClipPlane(0.01f);
        camera->SetFarClipPlane(10);
        camera->Object().AddComponent<Engine::UICamera>();
    }

    /// The pixel of a point of the interface, whose origin is the centre.
    static Vector2 Pixel(Vector2 units) {
        return units + Vector2(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight) * 0.5f;
    }

    Ref<SceneObject> m_Root;
};

}  // namespace Korvex::Testing
