#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class PsdLayerSpriteFont;
class PsdLayerSpriteFontProportional;
class QuestMissionInfo;

/// The goal of a quest mini-game and the progress towards it, with the mission's short name; in a career training
/// only the progress. Each scoring play runs the figures up from the old value to the new over the given time.
class UIQuestBattingNormaAndScore final : public KuiPanel {
public:
    static constexpr Vector3 SCORE_SCALE_PHASE01{5, 5, 1};
    static constexpr Vector3 SCORE_SCALE_PHASE02{1, 1, 1};
    static constexpr Vector3 SCORE_SCALE_PHASE03{1.1f, 1.1f, 1};

    void Show() override;
    void Hide() override;
    void SetupMission(const QuestMissionInfo& mission);
    void SetScoreUnit(std::string unit) { m_ScoreUnit = std::move(unit); }
    void SetNormaUnit(std::string unit) { m_NormaUnit = std::move(unit); }
    void SetNorma(int norma);
    void SetScore(int score);
    void SetNormaPoint(int normaPoint);
    /// Shows the progress with a bounce: it lands large and settles.
    void UpdateNormaPoint(int point);
    void UpdateNormaPoint(int from, int to, float animationTime);
    void UpdateScore(int from, int to, float animationTime);

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsExistNorma() const;
    const std::string& NormaUnit() const { return m_NormaUnit; }

protected:
    void Initialize() override {}

private:
    Routine CountUp(int from, int to, float time, bool normaPoint);

    Ref<PsdLayerSpriteFont> m_SpriteFontNormaCurrent;
    Ref<PsdLayerSpriteFontProportional> m_SpriteFontNorma;
    Ref<Engine::Label> m_LabelScore;
    Ref<Engine::Label> m_LabelNormaOverview;
    Ref<Engine::Sprite> m_SpriteSlash;
    Ref<SceneObject> m_NormaOverview;
    Ref<SceneObject> m_ScoreView;
    Ref<SceneObject> m_NormaView;
    std::string m_NormaUnit;
    std::string m_ScoreUnit = "pt";
    bool m_IsPlaying = false;
    RoutineHandle m_countingNorma;
    RoutineHandle m_countingScore;

    REFLECT(UIQuestBattingNormaAndScore, KuiPanel, m_SpriteFontNormaCurrent, m_SpriteFontNorma, m_LabelScore,
            m_LabelNormaOverview, m_SpriteSlash, m_NormaOverview, m_ScoreView, m_NormaView)
};

}  // namespace Korvex
