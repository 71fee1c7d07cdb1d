#pragma once

#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

/// Covers a camera cut with the animated wipe that carries both teams' logos, plays its swish, and calls the caller
/// back at the moment the screen is covered, so that the cut happens out of sight. The wipe's clip raises
/// "OnTransition" and then "OnFinish" through its event relay.
class InGameSwish final : public Component {
public:
    static constexpr const char* kBundle = "InGame/Models/Swish";
    static constexpr const char* kTemplate = "prd_swish_main";
    static constexpr const char* kState = "prd_swish_new";

    void Setup();
    /// Starts the wipe; a callback still held from an earlier one is dropped. Without a wipe object or animator
    /// the callback runs at once, as the camera cut must happen in every case.
    void Play(Action onTransition);
    void OnTransition();
    void OnFinish();
    void InitAnimation();
    void ShowAnimation();
    void HideAnimation();
    bool IsPlaying() const { return m_IsPlaying; }
    Ref<SceneObject> SwishInstance() const { return m_SwishInstance; }

protected:
    void OnDisabled() override;

private:
    Ref<SceneObject> m_SwishInstance;
    Ref<SceneObject> m_RootLogoHome;
    Ref<SceneObject> m_RootLogoVisitor;
    Ref<Engine::Animator> m_AnimSwish;
    bool m_IsPlaying = false;
    Action m_OnTransition;

    friend class InGameSwishTestAccess;

    REFLECT(InGameSwish, Component, OnTransition, OnFinish)
};

}  // namespace Korvex
