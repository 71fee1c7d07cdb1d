#pragma once

#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class KuiAnimationPlayer;
class QuestMissionInfo;

/// The balls left of a quest mini-game, in rows of ten; each try that is used plays away the last ball still shown.
class UIQuestBattingRestBalls final : public KuiPanel {
public:
    static constexpr int LENGTH_PER_BALL = 37;
    static constexpr int BallsPerRow = 10;
    static constexpr int MaxBalls = 100;
    static constexpr const char* BallTemplate = "Prefabs/UI/UIQuestBattingBallOne";

    void Show() override;
    void SetupMission(const QuestMissionInfo& mission);
    void ConsumeTryCount();
    void SetTryCount(int tryCount);
    /// Lower in the career mode, where the score meter stands above the balls.
    int Height() const;

    int Count() const { return m_count; }
    const std::vector<Ref<KuiAnimationPlayer>>& Balls() const { return m_Balls; }
    /// Where ball `index` sits under the ball root.
    static Vector3 BallPosition(int index);

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_BallRoot;
    std::vector<Ref<KuiAnimationPlayer>> m_Balls;
    int m_count = 0;

    REFLECT(UIQuestBattingRestBalls, KuiPanel, m_BallRoot)
};

}  // namespace Korvex
