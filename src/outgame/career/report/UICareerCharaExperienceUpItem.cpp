/*
 * Fills one growth row from a pair of values, from which it derives the rank icons and the gain,
 * and shows the row last, once it is complete.
 */
#include "src/outgame/career/report/UICareerCharaExperienceUpItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerCharaExperienceUpItem)

void UICareerCharaExperienceUpItem::SetData(const std::string& name, int prev, int now, bool isSpeed) {
    KuiTools::SetLabelText(m_NameLabel, name);
    const std::string unit = isSpeed ? "km/h" : "";
    KuiTools::SetLabelText(m_PrevLabel, std::to_string(prev) + unit);
    KuiTools::SetLabelText(m_NowLabel, std::to_string(now) + unit);
    KuiTools::SetSpriteName(m_PrevSprite, KuiTools::GetRankIconSpriteName(Baseball::Logic::Param::ToRank(prev)));
    KuiTools::SetSpriteName(m_NowSprite, KuiTools::GetRankIconSpriteName(Baseball::Logic::Param::ToRank(now)));
    // A value that goes from 40 to 46 reads "(+6)".
    KuiTools::SetLabelText(m_DiffLabel, "(+" + std::to_string(now - prev) + ")");
    if (isSpeed) {
        for (const Ref<Engine::Sprite>& icon : {m_PrevSprite, m_NowSprite}) {
            // The parent of each icon is turned off rather than the icon itself, so whatever else
            // sits under that parent goes too.
            if (icon && icon->Object().Parent()) icon->Object().Parent()->SetActive(false);
        }
    }
    Object().SetActive(true);
}

}  // namespace Korvex
