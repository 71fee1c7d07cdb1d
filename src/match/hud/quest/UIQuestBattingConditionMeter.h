#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "src/data/records/QuestRecords.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class QuestMissionInfo;
class SyncWidgetDepthHelper;

/// One rank border of the score meter: the score it stands at, and the rank's mark, which lights once the meter's
/// score has passed it (at once, or as soon as the mark has loaded).
class UIQuestBattingConditionMeterBorder final : public KuiObject {
public:
    static constexpr const char* EffectBundle = "Effects/ef-CarrierHigh";

    void SetPanel(Ref<Engine::Panel> panel);
    void SetupScoreRank(QuestScoreRank rank);
    void SetupNorma(int normaScore);
    void PlayAchieve() { m_IsAchieve = true; }

    int Norma() const { return m_Norma; }
    QuestScoreRank Rank() const { return m_Rank; }
    bool IsAchieveWaiting() const { return m_IsAchieve; }
    Ref<SceneObject> AchieveObject() const { return m_AchieveObj; }
    /// The mark of a rank in the effect bundle; empty for a value that is none of the five.
    static std::string RankToLabelEffectName(QuestScoreRank rank);

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void OnEffectLoaded(Engine::AssetPtr asset);

    Ref<Engine::Label> m_NormaLabel;
    Ref<SceneObject> m_EffectRoot;
    Ref<SyncWidgetDepthHelper> m_DepthHelper;
    Ref<SceneObject> m_AchieveObj;
    bool m_IsAchieve = false;
    Ref<SceneObject> m_RootObject;
    int m_Norma = 0;
    QuestScoreRank m_Rank = QuestScoreRank::C;

    REFLECT(UIQuestBattingConditionMeterBorder, KuiObject, m_NormaLabel, m_EffectRoot, m_DepthHelper)
};

/// The score meter of a career training: a gauge that runs up to the score over one second, with a border at each
/// rank's score that lights as the gauge passes it. Outside the career mode the meter is not shown.
class UIQuestBattingConditionMeter final : public KuiPanel {
public:
    NESTED_ENUM(State, int, Idle = 0, Score = 1)

    static constexpr int WIDTH_GAUGE_ON_MAX = 560;
    static constexpr int X_BORDER_MAX = 556;
    static constexpr float CORRENTION_BORDER_X = -18.0f;
    static constexpr float CORRENTION_BORDER_Y = -12.0f;
    static constexpr const char* BorderTemplate = "Prefabs/UI/UIQuestBattingConditionMeterBorder";
    static constexpr int RankCount = 5;

    void Show() override;
    void SetupMission(const QuestMissionInfo& mission);
    void AddScore(int score);
    void BeginScoreLerp(int score) { AddScore(score); }
    bool IsExistMeter() const;

    State CurrentState() const { return m_state; }
    int ShowScore() const { return m_showScore; }
    int MaxScore() const { return m_maxScore; }
    const std::vector<Ref<UIQuestBattingConditionMeterBorder>>& Borders() const { return m_Borders; }
    /// The gauge's width for a score, or none when it is hidden.
    static std::optional<int> GaugeWidth(int showScore, int maxScore);
    static float BorderX(int score, int maxScore);

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void SetupBorders();
    void ApplyDisp();
    void CheckAchieveScoreRank(int beforeScore, int currentScore);

    Ref<SceneObject> m_BorderRoot;
    Ref<Engine::Sprite> m_SpriteGauge;
    std::vector<Ref<UIQuestBattingConditionMeterBorder>> m_Borders;
    State m_state = State::Idle;
    float m_time = 0;
    int m_showScore = 0;
    int m_startScore = 0;
    int m_endScore = 0;
    int m_maxScore = 1;
    std::optional<QuestModeType> m_QuestType;
    int m_MissionScore = 0;
    Ref<SceneObject> m_MeterView;

    REFLECT(UIQuestBattingConditionMeter, KuiPanel, m_BorderRoot, m_SpriteGauge, m_MeterView)
};

}  // namespace Korvex
