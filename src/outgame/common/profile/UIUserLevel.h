#pragma once

#include <map>
#include <string>

#include "src/Prelude.h"

namespace Engine {
class Camera;
class Label;
class ProgressBar;
}  // namespace Engine

namespace Korvex {

struct UserModel;

/// The level and experience of the status header: the level number, the experience number and a slider. The first
/// user shows at once; each later one moves the display towards the new level and rate at 0.3 levels a second, and the
/// level number changes only when the display arrives.
///
/// The display is one number: its whole part is the level shown, its fraction fills the slider.
class UIUserLevel final : public Component {
public:
    NESTED_ENUM(ExpSound, int, None = 0, Get = 1, Bar = 2, Both = 3)

    static constexpr float kLevelsPerSecond = 0.3F;

    void SetUser(const UserModel& user);
    void SkipAnimation();
    /// Takes the experience of the app's user again, without redrawing.
    void RefreshExp();
    bool IsAnimation() const { return m_currentExperienceShow != m_experienceShow; }
    void SetGuiCamera(Ref<Engine::Camera> camera) { m_camera = camera; }
    /// Pauses the display for the rest of the frame; the arguments but `exp` are not used.
    void CollectExp(int exp, Vector3 collectPosition, Ref<Engine::Camera> camera, int expSe);
    /// Writes the shown level's text from the displayed value and redraws.
    void DrawExperienceShow();

    int level() const { return m_level; }
    int levelShow() const { return static_cast<int>(m_currentExperienceShow); }
    bool didSetup() const { return m_didSetup; }
    float ExperienceShow() const { return m_experienceShow; }
    float CurrentExperienceShow() const { return m_currentExperienceShow; }

    void OnCreated() override;
    void OnFrame() override;

private:
    void Draw();
    Routine CollectRoutine();

    int m_level = 1;
    int m_experience = 0;
    int m_requiredExperience = 0;
    float m_experienceShow = 0;
    float m_currentExperienceShow = 0;
    std::string m_currentExperienceStr;
    std::map<int, int> m_requiredExperiences;
    int m_beforeShowLevel = 1;
    bool m_isParseExperienceShow = true;
    bool m_didSetup = false;
    Ref<Engine::Label> m_objLevelText;
    Ref<Engine::Label> m_objExperienceText;
    Ref<Engine::ProgressBar> m_spriteExpGauge;
    Ref<Engine::Camera> m_camera;

    REFLECT(UIUserLevel, Component, m_objLevelText, m_objExperienceText, m_spriteExpGauge)
};

}  // namespace Korvex
