#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class CharacterBuilder;

/// The news studio's camera: its move is an animation that starts when the introduction asks for it.
class OpeningStartCameraManager final : public SingletonComponent<OpeningStartCameraManager> {
public:
    /// Starts the camera's move from its first frame.
    void Play();
    void ResumeRendering();
    void SuspendRendering();

    const Ref<Engine::Camera>& StudioCamera() const { return m_Camera; }

protected:
    void Initialize() override;

private:
    Ref<Engine::Camera> m_Camera;
    Ref<Engine::Animator> m_Animator;

    REFLECT(OpeningStartCameraManager, Component, m_Camera)
};

/// The studio's background and its reporter, who bows and raises and lowers a hand.
class OpeningStartCharaManager final : public SingletonComponent<OpeningStartCharaManager> {
public:
    static constexpr int kReporterId = 2;
    static constexpr const char* kBow = "OpeningStart_rep_act_01";
    static constexpr const char* kHandUp = "OpeningStart_rep_act_02_in";
    static constexpr const char* kHandDown = "OpeningStart_rep_act_02_out";
    static const int Bow_Hash;
    static const int Hand_Up_Hash;
    static const int Hand_Down__Hash;

    OpeningStartCharaManager();
    ~OpeningStartCharaManager() override;

    /// Loads the reporter's bundles, then calls `onComplete`.
    void LoadCharaAssetBundle(Action onComplete);
    /// Puts the studio's background up, then calls `onComplete`.
    void LoadStadio(Action onComplete);
    void SetupCharacter();
    void CreateReporter();

    void PlayBow();
    void PlayHandUp();
    void PlayHandDown();
    bool IsPlayingBow() const { return IsPlaying(Bow_Hash); }
    bool IsPlayingHandUp() const { return IsPlaying(Hand_Up_Hash); }
    bool IsPlayingHandDown() const { return IsPlaying(Hand_Down__Hash); }

    const Ref<AdventureCharaAvatar>& ReporterAvatar() const { return m_ReporterAvatar; }

private:
    bool IsPlaying(int state) const;
    void Fire(const char* trigger);

    Ref<SceneObject> m_ReporterRoot;
    std::unique_ptr<CharacterBuilder> m_CharaBuilder;
    Ref<Engine::Animator> m_ReporterAnimator;
    Ref<AdventureCharaAvatar> m_ReporterAvatar;

    REFLECT(OpeningStartCharaManager, Component, m_ReporterRoot)
};

}  // namespace Korvex
