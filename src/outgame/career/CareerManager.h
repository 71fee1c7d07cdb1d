#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"
#include "src/data/records/CareerEnums.h"

namespace Engine {
class Button;
}

namespace Korvex {

class StageBuilder;

/// The calendar scene's manager: the calendar's speed, the full-screen tap that the calendar states listen to, and
/// the calendar mode, which lives in the career's scene data so that it survives the trips to matches and trainings.
class CareerManager final : public SingletonComponent<CareerManager> {
public:
    /// The speed before `Setup` reads it from the configuration.
    static constexpr float kDefaultSpeed = 5.0F;
    /// The configuration row of the calendar's settings.
    static constexpr int kCalenderSettingsConfigId = 297;

    /// Whether a tap on the screen sounds.
    static inline bool IsPlayScreenClickSe = true;

    /// Keeps the stage and reads the calendar's speed.
    void Setup(Ref<StageBuilder> stageBuilder);
    /// Runs the calendar at its default speed.
    void SetupCalender();
    void ChangeCalenderSpeed(Career::CalenderSpeedType type);

    float CalenderDefaultSpeed() const { return m_CalenderDefaultSpeed; }
    float CalenderPlayingSpeed() const { return m_CalenderPlayingSpeed; }
    bool IsEnabledCalender() const { return m_IsEnabledCalener; }
    Ref<Engine::Button> ScreenButton() const { return m_ScreenButton; }
    Ref<StageBuilder> GetStageBuilder() const { return m_StageBuilder; }

    /// The calendar mode of the running career; Idle without one.
    static Career::CareerMode CurrentMode();
    static void SetCurrentMode(Career::CareerMode mode);

    void CareerSceneJump(GameSceneType sceneType, SceneParameterPtr param = nullptr);
    /// The full-screen button's tap: sounds and tells the listeners, when there are any.
    void OnClickScreen();
    /// The calendar's run step: taps on the calendar also advance a story talk.
    void RunCareerPlayer();
    void Run() {}

    /// Raised by every tap on the calendar while somebody listens.
    Event<> OnScreenClicked;

private:
    float m_CalenderDefaultSpeed = kDefaultSpeed;
    bool m_IsEnabledCalener = false;
    float m_CalenderPlayingSpeed = 0.0F;
    Ref<Engine::Button> m_ScreenButton;
    Ref<StageBuilder> m_StageBuilder;

    REFLECT(CareerManager, Component, m_ScreenButton, OnClickScreen, ChangeCalenderSpeed)
};

}  // namespace Korvex
