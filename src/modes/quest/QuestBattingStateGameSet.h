#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/audio/SoundId.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/modes/QuestResultUserInfo.h"
#include "src/modes/quest/QuestBattingDirector.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex {

class InGameCharacterManager;
class QuestMissionRecord;
class UIInGameCareerResult;
class UIInGameQuestResult;

/// Ends a quest: closes the extra goals, reports the result to the server (or ends the career's training), shows the
/// result pose and effects, and goes back to the scene that started the quest.
class QuestBattingStateGameSet final : public QuestBattingStateBase {
public:
    using QuestBattingStateBase::QuestBattingStateBase;

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    /// The end report of a finished attempt: cleared, the first three extra goals, the score and rank, the token.
    static QuestEndRequest MakeEndRequest(uint32_t stageId, const QuestMissionRecord& record, std::string token);
    /// In the career a rank of A or better; otherwise the mission's success.
    static bool IsGoodCondition(QuestScoreRank rank, bool isCleard, bool isCareer);
    /// The career condition of a rank: C gives Worst up to SS Great, and no rank Worst.
    static Career::Condition ToCondition(QuestScoreRank rank);
    static std::string RankToLabelEffectName(QuestScoreRank rank);
    /// Empty for A, which has no rank effect.
    static std::string RankToEffectName(QuestScoreRank rank);
    static SoundId::Career RankToSe(QuestScoreRank rank);
    /// The user's batter in the batting games, his pitcher in the pitching games; none in any other.
    static Ref<SceneObject> GetPickupCharacterPosition(QuestModeType mode);

    bool IsEndRequest() const { return m_IsEndRequest; }
    bool IsEndEffect() const { return m_IsEndEffect; }
    const std::shared_ptr<QuestEndResponse>& EndResponse() const { return m_QuestEndResponse; }
    const Ref<UIInGameQuestResult>& QuestResultScreen() const { return m_UIInGameQuestResult; }

    /// The result screen of a cleared stage under the HUD's 2D root, played with the answer to the quest end;
    /// `onEnd` follows its closing. None without the HUD or the template.
    static Ref<UIInGameQuestResult> OpenQuestResult(std::shared_ptr<QuestEndResponse> response, Action onEnd);
    /// After the result screen of a stage chosen on a home event's detail screen: that stage shows cleared there.
    static void MarkReturnStageCleared();

private:
    void SendQuestEnd();
    void PlayBatterResultCameraAnimation(QuestScoreRank rank);
    void PlayPitcherResultCameraAnimation(QuestScoreRank rank);
    /// Shows the players for the result's camera, all but the catcher and the plate umpire.
    static Ref<InGameCharacterManager> ShowResultCast();
    /// Plays the result's camera animation, then the effect; the effect at once without a camera.
    void PlayResultCamera(const std::string& animation);
    void PlayEffect();
    void LeaveQuest();
    void LeaveCareer(QuestScoreRank rank);
    void EndCareerTraining(Career::Condition condition);
    /// The career panel, and the rank's label effect with its sound and its effect at the player's feet.
    void PrepareCareerResult(QuestScoreRank rank, std::optional<QuestModeType> mode);
    /// Waits, then plays the career sound.
    static Routine PlaySe(SoundId::Career id, float sec);

    bool m_IsEndEffect = false;
    bool m_IsEndRequest = false;
    bool m_IsCleard = false;
    bool m_IsGoodCondition = false;
    bool m_IsCareerMode = false;
    bool m_IsLeaving = false;
    std::shared_ptr<QuestEndResponse> m_QuestEndResponse;
    Ref<UIInGameQuestResult> m_UIInGameQuestResult;
    Ref<UIInGameCareerResult> m_UICareerResult;
    bool m_IsCareerEnding = false;
};

}  // namespace Korvex
