/*
 * Writes the career player's name, level and condition and the day into the header's widgets, and
 * slides the header in and out. Setup pulls the player itself from the career data, while the day
 * and the condition are pushed in by the caller. The sliding is left to a helper; a method that
 * takes a completion callback calls it at once when no helper is assigned, so the caller's flow
 * goes on either way.
 */
#include "src/outgame/career/screens/UICareerCalenderHeader.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UICareerCalenderHeader, UICareerCalenderStageEffect)

void UICareerCalenderHeader::Initialize() {
    // The instance id keeps the key distinct between headers whose objects share a name.
    m_TweenerId = Format("{0}_{1}", Object().Name(), Object().InstanceId());
}

// With no data manager or no player, UpdatePlayer gets null and leaves the name and level as they
// were.
void UICareerCalenderHeader::Setup() {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    const std::shared_ptr<PlayerInfo> player = data ? data->Player() : nullptr;
    UpdatePlayer(player.get());
    KuiPanel::Setup();
}

void UICareerCalenderHeader::UpdatePlayer(const PlayerInfo* player) {
    if (!player) return;
    KuiTools::SetLabelText(m_NameLabel, player->Name());
    if (m_LevelFont) m_LevelFont->text = std::to_string(player->Level());
}

// The two roots are switched as opposites, so a change of day type also turns the other mark off.
// A training day leaves the number's text at the last game day's.
void UICareerCalenderHeader::UpdateDay(const CareerScheduleModel& data) {
    const bool isTraining = data.IsTrainingDay();
    if (!isTraining && m_NumFont) m_NumFont->text = std::to_string(data.BattleNum());
    KuiTools::SetActive(m_BattleRoot, !isTraining);
    KuiTools::SetActive(m_TrainingRoot, isTraining);
}

void UICareerCalenderHeader::UpdateDayWithAnimation(const CareerScheduleModel& schedule, Action onComplete) {
    // The day is written before the slide starts, so the header comes in with the new one.
    UpdateDay(schedule);
    if (m_UISlideAnimationHelper) {
        m_UISlideAnimationHelper->Open(std::move(onComplete), false);
    } else if (onComplete) {
        onComplete();
    }
    if (!IsShow()) Show();
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::InGame::Pitching_Normal);
}

void UICareerCalenderHeader::UpdateMyCondition(Career::Condition condition, bool isDisplay) {
    if (isDisplay) {
        KuiTools::SetSpriteName(m_ConditionTextSprite, CareerHelper::ConditionTextSpriteString(condition), true);
        KuiTools::SetSpriteName(m_ConditionSprite, CareerHelper::ConditionIconString(condition));
    } else {
        KuiTools::SetSpriteName(m_ConditionTextSprite, "");
        KuiTools::SetSpriteName(m_ConditionSprite, "");
    }
}

void UICareerCalenderHeader::OpenAnimation() {
    if (m_UISlideAnimationHelper) m_UISlideAnimationHelper->Open(false);
}

void UICareerCalenderHeader::CloseAnimation(Action onComplete) {
    if (m_UISlideAnimationHelper) {
        m_UISlideAnimationHelper->Close(std::move(onComplete), false);
    } else if (onComplete) {
        onComplete();
    }
}

void UICareerCalenderStageEffect::SetActiveInning(bool v) {
    KuiTools::SetActive(m_RootInning, v);
}

void UICareerCalenderStageEffect::SetActiveCharacter(bool v) {
    KuiTools::SetActive(m_RootCharacter, v);
}

}  // namespace Korvex
