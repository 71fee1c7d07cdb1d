#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/audio/voices/AudioObject.h"
#include "src/data/records/AccountRecords.h"

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Korvex {

struct UserModel;

/// The rank bar: a slider of the rank before a gain, one of the rank being shown, the rank, the experience still
/// needed and the gain. `Play` runs the bar from one total experience to another across every rank on the way, in at
/// most 4 s, with a looping sound, and reports whether the rank went up. Ranks are the rows of the master rank table;
/// its last row is the highest rank.
class UIExperienceSliderHelper final : public Component {
public:
    static constexpr float kMaxSeconds = 4.0F;
    static constexpr int kListCapacity = 5;
    static constexpr const char* kTweenName = "SliderAnimation";

    using LevelUpCallback = Callback<void(bool)>;

    /// The bar at rest for a total experience.
    void Setup(int experience);
    void Setup(const UserModel& user);
    void Setup(const UserModel& prev, const UserModel& now);
    void Setup(int prevExperience, int nowExperience);
    void Play(int prevExperience, int nowExperience, LevelUpCallback onComplete);
    /// Brings a running animation to its end at the next frame.
    void Skip() { m_isSkip = true; }

    void SetRequiredLabel(int required);
    void SetRankLabel(int rank);
    void SetRankLabel(const std::string& rank);
    void SetExpLabel(int exp);

    static float GetLevelRate(const LevelUpExperienceModel& prev, const LevelUpExperienceModel& next, float experience);
    float GetLevelRate(float experience);
    void CreateLevelExpList(int prevExperience, int nowExperience);
    /// The last row of the rank table; null without one.
    const LevelUpExperienceModel* MaxExperienceModel();

    bool IsRunning() const { return m_running; }
    int StartRank() const { return m_startRank; }
    const std::vector<LevelUpExperienceModel>& LevelExpList() const { return m_levelExpList; }

    void OnDestroyed() override;

private:
    Routine PlayRoutine(int prevExperience, int nowExperience, LevelUpCallback onComplete);
    void SetSlider(const Ref<Engine::ProgressBar>& slider, float value);
    bool IsMax(int experience);
    /// The first i >= 1 of the crossed rows with row[i-1] < experience < row[i].
    std::optional<size_t> FindCrossed(float experience) const;
    static const std::vector<LevelUpExperienceModel>& Table();

    Ref<Engine::ProgressBar> m_sliderBefore;
    Ref<Engine::ProgressBar> m_sliderAfter;
    Ref<Engine::Label> m_required;
    Ref<Engine::Label> m_rank;
    Ref<Engine::Label> m_expNum;
    bool m_isSkip = false;
    int m_startRank = 0;
    std::vector<LevelUpExperienceModel> m_levelExpList;
    bool m_listMade = false;
    std::optional<LevelUpExperienceModel> m_maxExperience;
    AudioHandle m_loopAudioObject;
    bool m_running = false;

    REFLECT(UIExperienceSliderHelper, Component, m_sliderBefore, m_sliderAfter, m_required, m_rank, m_expNum)
};

}  // namespace Korvex
