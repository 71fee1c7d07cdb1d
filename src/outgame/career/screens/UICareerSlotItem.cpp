/*
 * Picks a reel caption's picture from a result class and the pitcher or batter role, after
 * reducing a real result and its runs to such a class where one is given.
 */
#include "src/outgame/career/screens/UICareerSlotItem.h"

#include "engine/widgets/Sprite.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerSlotItem)

void UICareerSlotItem::SetData(Career::ResultTypeFuzzy type, bool isPitcher) {
    // ResultType is untouched here, so a class-only call leaves its earlier value.
    TypeFuzzy = type;
    KuiTools::SetSpriteName(m_NameSprite,
                            Format(FORMAT_SPRITE, isPitcher ? "pitcher" : "batter", static_cast<int>(type)), true);
}

void UICareerSlotItem::SetData(BattingResultType result, bool isPitcher, int rbi) {
    ResultType = result;
    SetData(Career::CareerExtension::ToFuzzyResult(result, rbi), isPitcher);
}

void UICareerSlotItem::SetActiveLabel(bool active) {
    if (m_NameSprite) KuiTools::SetActive(Ref<SceneObject>(m_NameSprite->Object()), active);
}

}  // namespace Korvex
