#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "src/Prelude.h"
#include "src/audio/SoundId.h"

namespace Engine {
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Slides the rows of a list in one after another from the side, with a sound for each of the first ten.
class UIListAnimationHelper final : public Referable {
public:
    static constexpr float DURATION_SPEED_NORMAL = 0.2f;
    static constexpr float DELAY_SPEED_NORMAL = 0.1f;
    static constexpr float DURATION_SPEED_FAST = 0.1f;
    static constexpr float DELAY_SPEED_FAST = 0.05f;

    NESTED_ENUM(SpeedType, int, Normal, Fast)

    explicit UIListAnimationHelper(int capacity);

    /// Each clears the other kind of sound.
    void SetSe(SoundId::UISE id);
    void SetSe(SoundId::Gacha id);
    void Add(Ref<SceneObject> target);
    /// Stops the running slides where they are when `kill` is set, then forgets the rows.
    void Clear(bool kill);
    void Kill(bool complete);
    /// Returns the delay of the last row's start; it arrives one duration later.
    float Play(float fromLocalPosX, SpeedType speedType);

    const std::vector<Ref<SceneObject>>& Targets() const { return m_targetObjects; }

private:
    void OnRowArrived();

    std::vector<Ref<SceneObject>> m_targetObjects;
    SoundId::UISE m_id = SoundId::UISE::None;
    SoundId::Gacha m_gachaSeId = SoundId::Gacha::None;
    int m_seCount = 0;
};

/// The entrance of a title belt: it flies in from the left, its decorations pop up, a sound plays, and its texture
/// scrolls on without end.
class BeltHeaderAnimationHelper final : public Component {
public:
    /// Without a sound of its own, the title header's sound plays.
    void Play(float height, Action onPlaySeCustom);
    void PlaySe(Action onPlaySe);
    void PlayUVAnimation();
    void StopUVAnimation();
    void OnPlaySeDefault();

    void OnCreated() override;
    void OnEnabled() override;

private:
    Routine UVAnimation();

    Ref<Engine::TextureWidget> m_beltTexture;
    std::vector<Ref<SceneObject>> m_boundTrans;
    RoutineHandle m_uvRoutine;
    bool m_uvWanted = false;  ///< The scroll was started and not stopped; a routine ends when its object is hidden.
    int m_range = 0;
    int m_width = 0;

    REFLECT(BeltHeaderAnimationHelper, Component, m_beltTexture, m_boundTrans)
};

/// Sways its object about an axis between two limits, a set angle every frame.
class AxisAnimationHelper final : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    float Angle() const { return m_angle; }

private:
    Vector3 m_axis;
    float m_speed = 0;  ///< Degrees a frame.
    float m_angle = 0;  ///< Degrees; the authored value is where it starts.
    bool m_move = false;
    float m_maxAngle = 0;
    bool m_negative = false;
    Ref<SceneObject> m_cachedTrans;

    REFLECT(AxisAnimationHelper, Component, m_axis, m_speed, m_angle)
};

/// Makes its object's badge pulse.
class BadgeAnimationHelper final : public Component {
public:
    static const Vector3 FROM;
    static const Vector3 TO;

    void OnCreated() override;

    REFLECT(BadgeAnimationHelper, Component)
};

/// Makes its object's cursor blink from the moment it is shown.
class CursorAnimationHelper final : public Component {
public:
    static constexpr float FROM = 0.3f;
    static constexpr float TO = 1.0f;
    static constexpr float DURATION = 0.5f;

    void Init();
    void SetAnimationCurve(Engine::Curve curve) { m_animationCurve = std::move(curve); }

    void OnEnabled() override { Init(); }

private:
    Engine::Curve m_animationCurve;

    REFLECT(CursorAnimationHelper, Component, m_animationCurve)
};

/// Makes a selection frame grow by ten units and back once a second.
class SelectFrameAnimationHelper final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Engine::Widget> target;
    float fromWidth = 0;
    float fromHeight = 0;
    float toWidth = 0;
    float toHeight = 0;

    REFLECT(SelectFrameAnimationHelper, Component)
};

/// Flies its object to a collection point, faster and faster, rests there a moment and destroys it.
class UICollectAnimation final : public Component {
public:
    void SetStartPos(Vector3 position) { m_collectStartPos = position; }
    void SetGoalPos(Vector3 position) { m_collectGoalPos = position; }
    /// One frame of the flight.
    void StarAnimation();
    void DestroyThis();

    void OnStarted() override;
    void OnFrame() override { StarAnimation(); }

    float Progress() const { return m_deltaTime; }

private:
    float m_deltaTime = 0;
    float m_addTime = 0.001f;
    float m_addTimeLimit = 0;
    Vector3 m_collectStartPos;
    Vector3 m_collectGoalPos;
    bool m_disableFlag = false;

    REFLECT(UICollectAnimation, Component)
};

}  // namespace Korvex
