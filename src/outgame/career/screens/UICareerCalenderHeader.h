#pragma once

#include <string>

#include "src/data/records/CareerEnums.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class PsdLayerSpriteFontProportional;
class UISlideAnimationHelper;
struct CareerScheduleModel;

/// The career calendar's header: the career player's name and level, his condition, and the day, which is the game
/// number on a game day and the training mark on a training day.
class UICareerCalenderHeader final : public KuiPanel {
public:
    /// Takes the career player, then sets the panel up.
    void Setup() override;
    void Show() override { KuiPanel::Show(); }

    void UpdatePlayer(const PlayerInfo* player);
    /// The calendar asks for the week display on every level but the easy one; this header has none.
    void SetData(bool isNeedWeek) { static_cast<void>(isNeedWeek); }
    void UpdateDay(const CareerScheduleModel& data);
    /// The day, then the header slides in and calls back when it stands.
    void UpdateDayWithAnimation(const CareerScheduleModel& schedule, Action onComplete);
    /// Without `isDisplay` both condition pictures are emptied.
    void UpdateMyCondition(Career::Condition condition, bool isDisplay);
    void OpenAnimation();
    void CloseAnimation(Action onComplete);

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<SceneObject> m_ConditionRoot;
    Ref<Engine::Sprite> m_ConditionSprite;
    Ref<Engine::Sprite> m_ConditionTextSprite;
    Ref<SceneObject> m_DayRoot;
    Ref<PsdLayerSpriteFontProportional> m_NumFont;
    Ref<PsdLayerSpriteFontProportional> m_LevelFont;
    Ref<SceneObject> m_BattleRoot;
    Ref<SceneObject> m_TrainingRoot;
    std::string m_TweenerId;
    Ref<UISlideAnimationHelper> m_UISlideAnimationHelper;

    REFLECT(UICareerCalenderHeader, KuiPanel, m_NameLabel, m_ConditionRoot, m_ConditionSprite, m_ConditionTextSprite,
            m_DayRoot, m_NumFont, m_LevelFont, m_BattleRoot, m_TrainingRoot, m_UISlideAnimationHelper)
};

/// Two decoration objects of the calendar stage, the inning's and the character's, switched on and off.
class UICareerCalenderStageEffect final : public KuiObject {
public:
    void SetActiveInning(bool v);
    void SetActiveCharacter(bool v);

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_RootInning;
    Ref<SceneObject> m_RootCharacter;

    REFLECT(UICareerCalenderStageEffect, KuiObject, m_RootInning, m_RootCharacter)
};

}  // namespace Korvex
