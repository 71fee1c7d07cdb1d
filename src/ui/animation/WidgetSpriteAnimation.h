#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A flip-book on the sprite widget of its object: "<base>_<n>" for each frame, one frame every interval.
class WidgetSpriteAnimation final : public Component {
public:
    const std::string& BaseName() const { return m_BaseName; }
    /// Takes effect at the next `Reset`.
    void SetBaseName(const std::string& name) { m_BaseName = name; }
    float Interval() const { return m_interval; }
    void SetInterval(float seconds) { m_interval = seconds; }
    void SetAnimationCount(int count) { m_AnimationCount = count; }
    void SetStartIndex(int index) { m_StartIndex = index; }

    /// Builds the frame names and starts stepping from the first frame; the sprite changes at the first step.
    void Reset();
    void NextSprite();
    const std::vector<std::string>& SpriteNames() const { return m_SpriteNameList; }

    void OnStarted() override { Reset(); }

private:
    Routine Repeat(float interval);

    std::string m_BaseName;
    int m_AnimationCount = 0;
    float m_interval = 0.1f;
    int m_StartIndex = 0;
    Ref<Engine::Sprite> m_MySprite;
    int m_Current = 0;
    std::vector<std::string> m_SpriteNameList;
    RoutineHandle m_Repeating;

    REFLECT(WidgetSpriteAnimation, Component, m_BaseName, m_AnimationCount, m_interval, m_StartIndex)
};

/// Plays its children's tweens forward whenever it is enabled, and keeps one label upright.
class PlayTweenOnEnable final : public Component {
public:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Ref<Engine::Label> m_FixLabel;

    REFLECT(PlayTweenOnEnable, Component, m_FixLabel)
};

}  // namespace Korvex
