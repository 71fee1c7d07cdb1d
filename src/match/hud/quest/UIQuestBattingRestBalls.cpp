/*
 * Lays out one ball per try in a grid and plays them away from the end as tries are used.
 * SetupMission rebuilds the balls from the mission, and Show repeats it for the current one. After
 * that m_count is the number of tries left, and ball m_count - 1 is the next to go.
 */
#include "src/match/hud/quest/UIQuestBattingRestBalls.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "src/data/storage/FileManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIQuestBattingRestBalls)

void UIQuestBattingRestBalls::Show() {
    KuiPanel::Show();
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (quest && quest->CurrentMissionInfo()) SetupMission(*quest->CurrentMissionInfo());
}

int UIQuestBattingRestBalls::Height() const {
    return FileManager::GetMainMode() == MainGameMode::Career ? -60 : 0;
}

Vector3 UIQuestBattingRestBalls::BallPosition(int index) {
    // Rows grow downwards: index 23 is row 2, column 3, which gives x = 111 and y = -74.
    const int row = index / BallsPerRow;
    const int column = index % BallsPerRow;
    return {static_cast<float>(LENGTH_PER_BALL * column), static_cast<float>(-LENGTH_PER_BALL * row), 0.0f};
}

void UIQuestBattingRestBalls::SetupMission(const QuestMissionInfo& mission) {
    // Takes the mission's full number of tries, while the balls drawn below stop at MaxBalls.
    m_count = mission.TryMax();
    // Each show lays the balls out afresh.
    for (const Ref<KuiAnimationPlayer>& ball : m_Balls) {
        if (ball) Destroy(ball->Object());
    }
    m_Balls.clear();
    const Ref<ResourceManager> resources = ResourceManager::I();
    const int balls = std::clamp(mission.TryMax(), 0, MaxBalls);
    for (int k = 0; k < balls && resources && m_BallRoot; ++k) {
        const Ref<SceneObject> ball = resources->InstantiateSceneObject(BallTemplate, m_BallRoot);
        if (!ball) break;
        const Ref<Engine::Sprite> sprite = ball->GetComponentInChildren<Engine::Sprite>();
        (sprite ? Ref<SceneObject>(&sprite->Object()) : ball)->SetLocalPosition(BallPosition(k));
        // A ball without a player still takes its slot as a null entry, so that indices keep
        // matching grid positions; the users of the list test for null.
        m_Balls.push_back(ball->GetComponent<KuiAnimationPlayer>());
    }
    if (m_BallRoot) m_BallRoot->SetLocalPosition(Vector3(0, static_cast<float>(Height()), 0));
}

void UIQuestBattingRestBalls::ConsumeTryCount() {
    // Plays nothing while more tries remain than balls are drawn: with 120 tries and 100 balls the
    // first 20 calls just count down.
    if (m_count > 0 && m_count <= static_cast<int>(m_Balls.size())) {
        if (const Ref<KuiAnimationPlayer>& ball = m_Balls[static_cast<size_t>(m_count - 1)]) ball->Play("Consume");
    }
    --m_count;
}

void UIQuestBattingRestBalls::SetTryCount(int tryCount) {
    const int balls = static_cast<int>(m_Balls.size());
    // The argument is the number of tries already used, not those left. With 10 balls, 3 plays
    // away balls 7, 8 and 9 and leaves m_count at 7.
    tryCount = std::clamp(tryCount, 0, balls);
    for (int k = balls - tryCount; k < balls; ++k) {
        if (const Ref<KuiAnimationPlayer>& ball = m_Balls[static_cast<size_t>(k)]) ball->Play("Consume");
    }
    m_count = balls - tryCount;
}

}  // namespace Korvex
