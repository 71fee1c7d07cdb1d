#pragma once

#include "engine/tween/Tween.h"
#include "src/Prelude.h"

namespace Korvex {

/// The landing mark of a batted ball: a yellow and a red disc on the ground, scaled between set sizes.
class FallPredictionCursor final : public Component {
public:
    void SetFallPoint(const Vector3& point);
    void UpdateCircleScale(const Vector3& pos, float length);
    /// Each disc between its start and end scale; the rate is clamped to 0..1.
    void SetCircleScale(float rate);
    void Reset();
    void Hide();
    void Show() {}
    const Vector3& LastPredictionPosition() const { return m_LastPredictionPosition; }
    bool CurrentVisible() const { return m_CurrentVisible; }

    void OnStarted() override { Reset(); }

private:
    Ref<SceneObject> m_ManualRoot;
    Ref<SceneObject> m_YellowModel;
    Ref<SceneObject> m_RedModel;
    Ref<SceneObject> m_RedRing;
    float m_YellowScaleStart = 1;
    float m_YellowScaleEnd = 1;
    float m_RedScaleStart = 1;
    float m_RedScaleEnd = 1;
    bool m_CurrentVisible = false;
    Vector3 m_LastPredictionPosition;
    bool m_isPlayingRing = false;

    REFLECT(FallPredictionCursor, Component, m_ManualRoot, m_YellowModel, m_RedModel, m_RedRing, m_YellowScaleStart,
            m_YellowScaleEnd, m_RedScaleStart, m_RedScaleEnd)
};

/// An icon that spins above a match character for a few seconds, showing one of two emotions.
class EmotionCursor final : public Component {
public:
    NESTED_ENUM(Emotion, int, Nice, Error)

    void Play(Ref<SceneObject> parent, Emotion emotion);
    void Attach(Ref<SceneObject> target);
    void Detach();
    void Show();
    void Hide();
    void SetupEmotion(Emotion emotion);
    void Stop();
    Ref<SceneObject> AttachTarget() const { return m_AttachTarget; }

    void OnStarted() override;

private:
    Routine StopAfter(float seconds);

    Ref<SceneObject> m_ManualRoot;
    Ref<SceneObject> m_AttachTarget;
    Ref<SceneObject> m_Icon;
    float m_AnimationTime = 2;
    Ref<SceneObject> m_BaseParent;
    Engine::TweenHandle m_Spin;

    REFLECT(EmotionCursor, Component, m_ManualRoot, m_Icon, m_AnimationTime)
};

}  // namespace Korvex
