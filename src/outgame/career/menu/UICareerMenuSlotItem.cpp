/*
 * Shows one saved career in a menu slot, or the slot's empty look. Set is the way in: it stores
 * the new save, remembers the former one, and either fills the widgets or hands over to SetEmpty.
 * Slots are reused, so each path has to undo what the other switched on or off. Initialize must
 * have run before, as it loads the placeholder text that both paths write.
 */
#include "src/outgame/career/menu/UICareerMenuSlotItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/menu/CareerMenuLinks.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UICareerMenuSlotItem)

Ref<UICareerMenuSlotItem> UICareerMenuSlotItem::InstantiateUICareerMenuSlotItem(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Null without a resource manager, so the caller has to check the result.
    return resources ? resources->Instantiate<UICareerMenuSlotItem>(IO::Category::UI, kTemplate, parent) : nullptr;
}

void UICareerMenuSlotItem::Initialize() {
    // Fetched once and kept; without a message manager the placeholder is a blank string.
    m_EmptyText = MessageManager::IsValid()
                      ? MessageManager::I()->GetMessage(std::string_view("CAREER_DATA_DETAIL_EMPTY_TEXT"))
                      : std::string();
}

void UICareerMenuSlotItem::Set(std::shared_ptr<Career::SaveDataWrapper> saveDataCareer) {
    // The order matters: the former save is moved aside before its field is overwritten. Setting
    // the same save twice leaves both fields pointing to it.
    m_LastSaveDataCareer = std::move(m_SaveDataCareer);
    m_SaveDataCareer = std::move(saveDataCareer);
    // A wrapper that lacks its player or its save is treated just like no wrapper at all.
    if (!m_SaveDataCareer || !m_SaveDataCareer->Player() || !m_SaveDataCareer->Save()) {
        SetEmpty();
        return;
    }
    const UserCareerModel& save = *m_SaveDataCareer->Save();
    KuiTools::SetActive(m_ThumbnailRoot, true);
    KuiTools::SetActive(m_EmptyThumbnail, false);
    // The icon is created for the first save shown and kept from then on. SetEmpty only hides its
    // root, so a later save finds it here and merely updates it.
    if (!m_Thumbnail) {
        m_Thumbnail = CareerMenuLinks::InstantiatePlayerSimpleIcon(m_SaveDataCareer->Player());
        if (m_Thumbnail && m_ThumbnailRoot) m_Thumbnail->Object().SetParent(m_ThumbnailRoot, Keep::LocalValues);
    }
    if (m_Thumbnail) m_Thumbnail->UpdateIcon(m_SaveDataCareer->Player(), false);
    // A save without a character shows "0/0".
    const int level = save.userChara ? save.userChara->level : 0;
    const int maxLevel = save.userChara ? save.userChara->maxLevel : 0;
    KuiTools::SetLabelText(m_LevelLabel, std::to_string(level) + "/" + std::to_string(maxLevel));
    // The key is built from the position's number, so a value of 3 asks for "POSITION_3". Without
    // a message manager the key itself is shown.
    const std::string position = "POSITION_" + std::to_string(static_cast<int>(save.position));
    KuiTools::SetLabelText(m_PositionLabel, MessageManager::IsValid()
                                                ? MessageManager::I()->GetMessage(std::string_view(position))
                                                : position);
    // Reverses what SetEmpty did to the condition widgets, in case the slot was empty before.
    KuiTools::SetActive(m_ConditionEmptyLabel, false);
    KuiTools::SetActive(m_ConditionIconSprite, true);
    KuiTools::SetActive(m_ConditionTextSprite, true);
    KuiTools::SetSpriteName(m_ConditionIconSprite, CareerHelper::ConditionIconString(save.condition), true);
    KuiTools::SetSpriteName(m_ConditionTextSprite, CareerHelper::ConditionTextSpriteString(save.condition), true);
    KuiTools::SetLabelText(m_DateLabel, m_EmptyText);

    // A career with no result yet is shown with a default one, which spares the label code below
    // any null check.
    const CharaResultModel result = save.result ? *save.result : CharaResultModel{};
    const bool pitcher = InGameExtension::IsPitcher(save.position);
    KuiTools::SetActive(m_PitcherLabelObject, pitcher);
    KuiTools::SetActive(m_BatterLabelObject, !pitcher);
    // Only the visible side's labels are written; the other side keeps its former texts while
    // hidden.
    if (pitcher) {
        using Type = Career::PitcherStatsType;
        const Career::CareerPosition role = save.CareerPosition();
        // The kind comes from the character's place in the deck and falls back to STARTER without
        // one, while the role for the stats comes from the save. The two are separate sources, and
        // the kind affects only the score title.
        const Baseball::Pitcher kind = save.userChara && save.userChara->CurrentDeck()
                                           ? save.userChara->CurrentDeck()->Pitcher()
                                           : Baseball::Pitcher::STARTER;
        KuiTools::SetLabelText(m_ScoreTitleLabel, CareerHelper::GetPitcherScoreText(kind, false));
        KuiTools::SetLabelText(m_VictoryOrDefeatLabel, result.GetPitcherStatstypeString(Type::Win, role));
        KuiTools::SetLabelText(m_ERALabel, result.GetPitcherStatstypeString(Type::Era, role));
        KuiTools::SetLabelText(m_StrikeoutLabel, result.GetPitcherStatstypeString(Type::Strike, role));
    } else {
        using Type = Career::BatterStatsType;
        KuiTools::SetLabelText(m_AvgLabel, result.GetBatterStatstypeString(Type::Avg));
        KuiTools::SetLabelText(m_HrLabel, result.GetBatterStatstypeString(Type::Hr));
        KuiTools::SetLabelText(m_RbiLabel, result.GetBatterStatstypeString(Type::Rbi));
    }
}

void UICareerMenuSlotItem::SetEmpty() {
    KuiTools::SetActive(m_ThumbnailRoot, false);
    KuiTools::SetActive(m_EmptyThumbnail, true);
    // Covers batter and pitcher labels alike, because this path does not switch between the two
    // sides and either may still be visible from the last save.
    for (const Ref<Engine::Label>& label :
         {m_LevelLabel, m_PositionLabel, m_DateLabel, m_AvgLabel, m_HrLabel, m_RbiLabel, m_VictoryOrDefeatLabel,
          m_ERALabel, m_StrikeoutLabel, m_ConditionEmptyLabel}) {
        KuiTools::SetLabelText(label, m_EmptyText);
    }
    KuiTools::SetActive(m_ConditionEmptyLabel, true);
    KuiTools::SetActive(m_ConditionIconSprite, false);
    KuiTools::SetActive(m_ConditionTextSprite, false);
    // There is no pitcher to ask for his kind, so STARTER is passed, with true where a filled slot
    // passes false.
    KuiTools::SetLabelText(m_ScoreTitleLabel, CareerHelper::GetPitcherScoreText(Baseball::Pitcher::STARTER, true));
}

}  // namespace Korvex
