#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// A screen as the game sets one up: a root scaled to the interface, its camera, and a panel to put widgets on.
class UiFixture : public Testing::EngineTest {
protected:
    static constexpr int kLayer = 9;

    UiFixture() {
        const Ref<SceneObject> root = SceneObject::Create("UI");
        root->SetLayer(kLayer);
        root->AddComponent<UIRoot>();
        m_Root = root;
        m_Camera = AddChild<Camera>(root, "Camera");
        m_Camera->SetOrthographic(true);
        m_Camera->SetDepth(10);
        m_Camera->SetCullingMask(1 << kLayer);
        m_Camera->SetClearMode(ClearMode::Depth);
        m_Camera->Object().SetLocalPosition({0, 0, -1000});
        m_Camera->SetNearClipPlane(0.01f);
        m_Camera->SetFarClipPlane(10);
        m_Camera->Object().AddComponent<UICamera>();
        m_Panel = AddChild<Panel>(root, "Panel");
    }

    /// The pixel of the virtual screen at a point of the interface, whose origin is the centre.
    static Vector2 Pixel(Vector2 units) {
        return units + Vector2(Screen::kDefaultWidth, Screen::kDefaultHeight) * 0.5f;
    }

    Ref<SceneObject> m_Root;
    Ref<Camera> m_Camera;
    Ref<Panel> m_Panel;
};

}  // namespace Engine
