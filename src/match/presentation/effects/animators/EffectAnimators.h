#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/match/presentation/camera/utility/CameraShaker.h"

namespace Engine {
class Renderer;
class Sprite;
}  // namespace Engine

/// Small self-running animators that effect and screen templates carry: they turn, swing, fade, scroll or flip their
/// own object with the settings the template gives, and no code drives them.
namespace Korvex {

/// Spins about its own axes, in degrees a second; back to its first pose whenever it is enabled.
class RotateEffect final : public Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    float rotationSpeedX = 90;
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;
    Quaternion m_InitRot;

    REFLECT(RotateEffect, Component, rotationSpeedX, rotationSpeedY, rotationSpeedZ)
};

/// Swings to the angles (X, Y, Z) times the sine of the game time times `Speed`.
class RotateEffect_Sin final : public Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    float X = 0;
    float Y = 45;
    float Z = 0;
    float Speed = 1;
    bool world = false;  ///< kept from the template; the swing is always in world angles
    Quaternion m_InitRot;

    REFLECT(RotateEffect_Sin, Component, X, Y, Z, Speed, world)
};

/// Adds its velocities to the angles of the axes that are enabled.
class Rotater final : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    bool rotXEnable = false;
    float rotXVelocity = 720;
    bool rotYEnable = false;
    float rotYVelocity = 720;
    bool rotZEnable = false;
    float rotZVelocity = 720;
    float m_rotX = 0;
    float m_rotY = 0;
    float m_rotZ = 0;
    Ref<SceneObject> m_trans;

    REFLECT(Rotater, Component, rotXEnable, rotXVelocity, rotYEnable, rotYVelocity, rotZEnable, rotZVelocity)
};

/// Takes a random orientation within its ranges whenever it is enabled.
class RotateRandom final : public Component {
public:
    void OnEnabled() override;

private:
    float Xrandom_low = 0;
    float Xrandom_high = 360;
    float Yrandom_low = 0;
    float Yrandom_high = 360;
    float Zrandom_low = 0;
    float Zrandom_high = 360;

    REFLECT(RotateRandom, Component, Xrandom_low, Xrandom_high, Yrandom_low, Yrandom_high, Zrandom_low, Zrandom_high)
};

/// Fades renderers' colour by a transform's scale: alpha is the scale's x over `maxScale`.
class ScaleToMaterialAlpha final : public Component {
public:
    /// The alpha for a scale, clamped to 0..1.
    static float AlphaOf(float scaleX, float maxScale, bool positiveNumOnly);

    void OnCreated() override;
    void OnLateFrame() override;

private:
    Ref<SceneObject> targetTrans;
    std::vector<Ref<Engine::Renderer>> targetRenderer;
    std::vector<Ref<Engine::Renderer>> targetList;
    float maxScale = 100;
    bool positiveNumOnly = true;
    bool isShared = false;
    Color baseColor = Color::White;
    std::string shader = "Mobile/Particles/AdditiveColor";
    std::string key = "_Color";

    REFLECT(ScaleToMaterialAlpha, Component, targetTrans, targetRenderer, targetList, maxScale, positiveNumOnly,
            isShared, baseColor, shader, key)
};

/// Scrolls its shared material's main texture for a while, after a delay.
class UVScrollSeconds final : public Component {
public:
    void Reset();
    float OffsetU() const { return m_OfsU; }
    float OffsetV() const { return m_OfsV; }
    bool IsPlay() const { return m_Play; }

    void OnCreated() override;
    void OnFrame() override;

private:
    float m_OfsU = 0;
    float m_OfsV = 0;
    float m_Time = 0;
    float m_Delay = 0;
    float m_SpdU = 0;
    float m_SpdV = 0;
    float m_MoveSec = 1;
    float m_DelaySec = 0;
    bool m_Play = true;
    bool m_IsResetOnAwake = true;

    REFLECT(UVScrollSeconds, Component, m_SpdU, m_SpdV, m_MoveSec, m_DelaySec, m_Play, m_IsResetOnAwake)
};

/// An endless flip-book on the sprite widget of its object, in step with the unscaled clock.
class PlayerIconEvolveEffect final : public Component {
public:
    int framesPerSecond() const { return framerate; }
    /// A different rate starts it again.
    void SetFramesPerSecond(int rate);
    bool isPlaying() const { return mStartAnimation; }
    void Play();

    void OnStarted() override { Play(); }
    void OnFrame() override;

private:
    int framerate = 30;
    std::vector<std::string> frames;
    Ref<Engine::Sprite> mWidgetSprite;
    int mIndex = -1;
    bool mStartAnimation = false;
    float mAnimationTime = 0;

    REFLECT(PlayerIconEvolveEffect, Component, framerate, frames)
};

/// A camera effect with no behaviour of its own.
class DinamicDefenseTraicer final : public CameraEffectComponent {
    REFLECT(DinamicDefenseTraicer, CameraEffectComponent)
};

}  // namespace Korvex
