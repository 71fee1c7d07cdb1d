#pragma once

#include <string>

#include "engine/graph/GraphAction.h"
#include "src/Prelude.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class KuiPanel;

/// The last action of a camera animation's graph: ends the animation on the match's camera controller.
class FinishCameraAnimation final : public Engine::GraphAction {
public:
    void OnEnter() override;

    REFLECT(FinishCameraAnimation, Engine::GraphAction)
};

/// Lets a camera animation's events open, play and close an in-match panel by its object's name.
class CameraAnimationPlayer final : public Component {
public:
    void OpenUI(const std::string& panelName);
    void PlayUI(const std::string& animationName);
    void CloseUI();

private:
    Ref<KuiPanel> m_Current;

    REFLECT(CameraAnimationPlayer, Component, OpenUI, PlayUI, CloseUI)
};

/// Reads an exported camera's clip planes and field of view from its node's scale channels: near = x, far = y,
/// field of view = z.
class MayaCameraConverter final : public Component {
public:
    void Setup();

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<Engine::Camera> _camera;
    Ref<SceneObject> _transform;

    REFLECT(MayaCameraConverter, Component)
};

/// Holds its node's local rotation fixed while enabled.
class CamSwitchEdit final : public Component {
protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    Quaternion m_LatchRotation;

    REFLECT(CamSwitchEdit, Component)
};

}  // namespace Korvex
