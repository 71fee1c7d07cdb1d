#pragma once

#include <map>
#include <memory>

#include "src/match/modes/QuestResultUserInfo.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct UserModel;

/// The rewards of a won training match: the rank's experience bar and the money, counted up from the user as he was
/// before the match.
class UIInGameTrainingResult final : public KuiPanel {
public:
    enum class State { Idle = 0, Experience = 1, LevelUp = 2, BuildingDialog = 3, Money = 4 };

    /// Shows the screen and counts up from `prevUser`; OK calls `onClose`.
    void Open(std::shared_ptr<UserModel> prevUser, Action onClose);
    /// The running count-up jumps to its end at the next update.
    void Skip() { m_isSkip = true; }
    bool IsSkip() const { return m_isSkip; }
    void OnPushOk();

    /// The experience span of each rank from one below `prevUser`'s to `nowUser`'s, from the master list of ranks.
    static std::map<uint32_t, uint32_t> CreateLevelExpDictionary(const QuestResultUserInfo& prevUser,
                                                                 const QuestResultUserInfo& nowUser);

    State CurrentState() const { return m_state; }
    float ExperienceRateStart() const { return m_experienceRateStart; }
    float ExperienceRateEnd() const { return m_experienceRateEnd; }

protected:
    void Initialize() override {}
    void OnUpdate() override;

private:
    void ChangeState(State next);
    bool UpdateExperience();
    bool UpdateMoney();
    void StartMoneyState();
    void SetOkEnabled(bool enabled);

    Ref<Engine::Label> m_rankLabel;
    Ref<Engine::Label> m_expNumLabel;
    Ref<Engine::Label> m_nextRankExpLabel;
    Ref<Engine::Label> m_moneyLabel;
    Ref<Engine::Sprite> m_moneyIcon;
    Ref<Engine::ProgressBar> m_expSlider;
    Ref<Engine::Button> m_okButton;

    State m_state = State::Idle;
    float m_time = 0;
    QuestResultUserInfo m_nowUser;
    QuestResultUserInfo m_prevUser;
    float m_experienceRateStart = 0;
    float m_experienceRateEnd = 0;
    float m_moneyEnd = 0;
    std::map<uint32_t, uint32_t> m_levelExpDic;
    bool m_isSkip = false;
    Action m_onClose;

    REFLECT(UIInGameTrainingResult, KuiPanel, m_rankLabel, m_expNumLabel, m_nextRankExpLabel, m_moneyLabel, m_moneyIcon,
            m_expSlider, m_okButton, OnPushOk)
};

}  // namespace Korvex
