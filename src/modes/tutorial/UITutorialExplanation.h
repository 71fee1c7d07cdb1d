#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class Label;
class ParticleSystem;
class RenderTexture;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class SyncWidgetDepthHelper;

/// A panel of explanations: a character rendered beside a text box, brought in with a grow animation, two effects
/// and a sound, and tapped away. The owner sets it up, waits for `IsInitialized`, `Show`s the character and plays one
/// explanation after another; the last is followed by `Hide`.
class UITutorialExplanation final : public KuiPanel {
public:
    template <class T>
    struct AnimationData {
        T From;
        T To;
        float Duration;
    };
    /// The widgets' vertical grow-in.
    static constexpr AnimationData<Vector3> Scale{{1, 0, 1}, {1, 1, 1}, 0.25F};

    struct EffectData {
        Ref<SceneObject> Effect;
        std::vector<Ref<Engine::ParticleSystem>> Particle;
    };

    static constexpr int kDefaultDepth = 10004;

    void Setup() override;
    /// Both effects have been loaded.
    bool IsInitialized() const { return m_isInitializedFrame && m_isInitializedBack; }
    void SetDepth(int depth) override;
    /// Puts the character model in the panel and shows it.
    void Show(Ref<SceneObject> charaModel);
    using KuiPanel::Show;
    /// An explanation in real time, for pauses of the game.
    void PlayExplanation(Ref<AdventureCharaAvatar> avatar, const std::string& desc, Action onComplete);
    /// Shows `desc`; a tap after a moment runs `onComplete`. A further call only replaces the text.
    void Play(Ref<AdventureCharaAvatar> avatar, const std::string& desc, bool isSelf, Action onComplete);
    /// The tap on the panel.
    void OnPushBack();
    void Hide() override;
    void OpenOwnerAppear(Action onComplete);
    void CloseOwnerAppear();

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Routine ArmAfter(float seconds, Action onComplete);
    void LoadEffect(const std::string& asset, bool isBack);
    void ReleaseRenderTexture();

    Ref<SceneObject> m_charaWidget;
    Ref<SceneObject> m_instructionWidget;
    Ref<Engine::Label> m_instructionLabel;
    Ref<SceneObject> m_backEffectRoot;
    Ref<SceneObject> m_frameEffectRoot;
    Ref<SyncWidgetDepthHelper> m_backEffectDepth;
    Ref<SyncWidgetDepthHelper> m_frameEffectDepth;
    Ref<SceneObject> m_3dCharaRoot;
    Ref<Engine::Camera> m_3dCamera;
    std::shared_ptr<Engine::RenderTexture> m_charaRenderTexture;
    Ref<SceneObject> m_appear;
    Engine::Ease m_debugEase = Engine::Ease::OutBounce;
    float m_debugAnimTime = 0.7F;
    EffectData m_backEffect;
    EffectData m_frameEffect;
    int m_defaultDepth = kDefaultDepth;
    bool m_isSelf = false;
    Action m_onComplete;
    bool m_isInitializedFrame = false;
    bool m_isInitializedBack = false;
    bool m_isPlaying = false;
    RoutineHandle m_Arming;

    REFLECT(UITutorialExplanation, KuiPanel, m_charaWidget, m_instructionWidget, m_instructionLabel, m_backEffectRoot,
            m_frameEffectRoot, m_backEffectDepth, m_frameEffectDepth, m_3dCharaRoot, m_3dCamera, m_appear, m_debugEase,
            m_debugAnimTime, OnPushBack)
};

}  // namespace Korvex
