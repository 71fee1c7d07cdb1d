#pragma once

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "src/match/presentation/camera/InGameCameraController.h"

namespace Korvex {

/// Sets the scene references of a camera controller, as the match scene does.
class InGameCameraControllerTestAccess {
public:
    static Ref<Engine::Camera> AddCamera(const char* name, Ref<SceneObject> parent) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->AddComponent<Engine::Body>()->SetKinematic(true);
        return object->AddComponent<Engine::Camera>();
    }

    /// A controller with the batting, pitching, effect, running and follow-swing cameras.
    static Ref<InGameCameraController> Make() {
        const Ref<SceneObject> root = SceneObject::Create("Cameras");
        const Ref<InGameCameraController> controller = root->AddComponent<InGameCameraController>();
        controller->m_BattingMainCamera = AddCamera("BattingMain", root);
        controller->m_PitchingMainCamera = AddCamera("PitchingMain", root);
        controller->m_SubCamera = AddCamera("Sub", root);
        controller->m_RunningCamera = AddCamera("Running", root);
        controller->m_followSwingCamera = AddCamera("FollowSwing", root);
        return controller;
    }

    /// Adds the bench and long-shot cameras that the quest mini-games' views use.
    static void AddQuestCameras(InGameCameraController& controller) {
        const Ref<SceneObject> root(&controller.Object());
        controller.m_BenchCamera = AddCamera("Bench", root);
        controller.m_BackLongShotCamera = AddCamera("BackLongShot", root);
    }
    static Ref<Engine::Camera> Bench(const InGameCameraController& controller) { return controller.m_BenchCamera; }
    static Ref<Engine::Camera> BackLongShot(const InGameCameraController& controller) {
        return controller.m_BackLongShotCamera;
    }

    /// The view that the match shows, as a change of view leaves it.
    static void SetCurrent(InGameCameraController& controller, InGameCameraController::CameraViewType view,
                           Ref<Engine::Camera> camera) {
        controller.m_CurrentViewType = view;
        controller.m_CurrentCam = std::move(camera);
    }

    static void SetFollowSwingMovedFrames(InGameCameraController& controller, float frames) {
        controller.m_followSwingMovedCameraTime = frames;
    }
};

}  // namespace Korvex
