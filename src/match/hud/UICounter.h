#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct DiamondCountData;

/// A header of lamps and labels: the ball, strike and out lamps, the inning, the three bases and both scores. No
/// registry type makes it; a screen that wants it places it.
class UICounter final : public KuiPanel {
public:
    /// Every lamp off.
    void ClearCount();
    void UpdateCount();
    void SetBallCount(int ball);
    void SetStrikeCount(int strike);
    void SetOutCount(int outCount);
    void SetDiamondCount(const DiamondCountData& state);
    void UpdateScoreCount();
    /// Reads the half and changes nothing.
    void UpdateBattingMarker();
    /// A score of 0 to 99 in number sprites, units first; 0 writes nothing.
    static void SetScoreSprite(const std::vector<Ref<Engine::Sprite>>& scores, int val);

protected:
    void Initialize() override;
    void Draw() override { UpdateCount(); }

private:
    static void SetLamps(const std::vector<Ref<SceneObject>>& lamps, int count);

    std::vector<Ref<SceneObject>> m_BallObjs;
    std::vector<Ref<SceneObject>> m_StrikeObjs;
    std::vector<Ref<SceneObject>> m_OutObjs;
    Ref<Engine::Label> m_TextState;
    std::vector<Ref<Engine::Sprite>> m_SprDiamonds;
    Ref<Engine::Label> m_LbAwayScores;
    Ref<Engine::Label> m_LbHomeScores;
    Ref<Engine::Label> m_LbTeamNameAway;
    Ref<Engine::Label> m_LbTeamNameHome;

    REFLECT(UICounter, KuiPanel, m_BallObjs, m_StrikeObjs, m_OutObjs, m_TextState, m_SprDiamonds, m_LbAwayScores,
            m_LbHomeScores, m_LbTeamNameAway, m_LbTeamNameHome)
};

}  // namespace Korvex
