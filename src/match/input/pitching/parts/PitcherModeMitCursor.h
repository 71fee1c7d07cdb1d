#pragma once

#include "src/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class PitcherAvatarSkelton;
class PitchingBallBehaviour;

/// A mitt mark that follows the pitched ball from the aim to where it ends, with a circle that shrinks as the
/// pitcher's charge grows.
class PitcherModeMitCursor final : public Component {
public:
    float RangeWidth() const { return Width; }
    float RangeHeight() const { return Height; }
    void SetCursorPosition(const Vector3& pos);
    void SetCursorPositionRate(const Ref<Engine::Sprite>& strikezone, const Vector2& rate);
    void ResetCursorOnStrikezone(const Ref<Engine::Sprite>& strikezone);
    void SetAnimationCursorPosition(const Vector3& final);
    void Play();
    void Stop();
    void SaveCurrentCircle();
    float GetCurrentCircleRate() const;
    void UpdateCircleScale(float rate);
    /// The result circle is shown by the routine alone.
    void PlayResultCircle() {}
    Routine CO_PlayResultCircle();

    bool IsPlaying() const { return m_Playing; }

    void OnEnabled() override;
    void OnFrame() override;

    float Width = 0;
    float Height = 0;
    Vector3 CursorPosition{0, 0, 0};

private:
    float m_Sencitivity = 1;
    Ref<Engine::Sprite> m_MySprite;
    Ref<Engine::Sprite> m_Circle;
    bool m_Playing = false;
    Ref<PitcherAvatarSkelton> m_CurrentPicther;
    Ref<PitchingBallBehaviour> m_Ball;
    float m_ResultScale = 0;
    Vector2 m_ResultPosition{0, 0};
    Vector3 m_InitMitPosition{0, 0, 0};
    Vector3 m_FinalMitPosition{0, 0, 0};
    bool m_SettedAnimationPosition = false;
    Vector3 m_CurrentPositionRate{0, 0, 0};

    REFLECT(PitcherModeMitCursor, Component, m_Sencitivity, Width, Height, m_MySprite, m_Circle)
};

}  // namespace Korvex
