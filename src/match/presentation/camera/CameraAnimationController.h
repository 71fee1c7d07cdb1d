#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Animator;
class AnimatorController;
class Graph;
}  // namespace Engine

namespace Korvex {

/// Plays the staged camera shots that are authored as data: named nodes under this controller, each with a graph
/// that starts on "START" and ends with the end action. A play puts the effect camera under the node and starts the
/// graph; a stop takes the camera back, disables the graph and runs the caller's completion.
class CameraAnimationController : public SingletonComponent<CameraAnimationController> {
public:
    virtual void Setup();
    /// False for an unknown name; the time is used only by the match's controller.
    virtual bool Play(const std::string& name, float time, Action onComplete);
    virtual void Stop();
    /// Puts the effect camera under the node, at its origin; the converter turns it half round, as exported
    /// camera curves look along the other way.
    void AttachCamera(Ref<SceneObject> node, bool useConverter);
    void DetachCamera();
    const std::vector<std::string>& GetAnimationList() const { return m_AnimationNames; }
    bool IsChangeCameraParent() const { return m_IsChangeCameraParent; }

    // The tutorial's opening cut scene.

    void SetupOpening(std::shared_ptr<Engine::AnimatorController> controller, bool useMayaCamera);
    void PlayOpening();
    void StopOpening();

protected:
    void Initialize() override;

    std::vector<Ref<Engine::Graph>> m_MyFSM;
    Ref<Engine::Graph> m_LastPlayFSM;
    std::map<std::string, Ref<Engine::Graph>> m_DicFSM;
    std::vector<std::string> m_AnimationNames;
    Ref<SceneObject> m_TrReserveParent;
    bool m_IsChangeCameraParent = false;
    Action m_OnCompleteAction;
    Ref<Engine::Animator> m_OpeningCameraAnimator;

    REFLECT(CameraAnimationController, Component)
};

/// The match's camera animations: fills the graphs' global variables with the bases and the characters, ends an
/// animation after its time limit, and lets the situation-runner shots play at their clips' own frame rate.
class InGameCameraAnimationController final : public CameraAnimationController {
public:
    void Setup() override;
    bool Play(const std::string& name, float time, Action onComplete) override;

    /// Refreshes the graph variables that name characters; those whose character is missing keep their value.
    void SetupCharacterVariables();
    void SetupBaseVariables();

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    float m_Timer = 0;
    bool m_UseStopTime = false;
    float m_TargetTime = 0;

    REFLECT(InGameCameraAnimationController, CameraAnimationController)
};

}  // namespace Korvex
