/*
 * Opens the help desk's menu in the layout that fits the weekly ranking, passes its button answers
 * on, and holds the opening steps shared by the simpler pages.
 */
#include "src/outgame/social/help/UIHomeHelp.h"

#include "src/outgame/home/HomeManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIHomeHelp)
REGISTER(UIHomeHelpInfo)
REGISTER(UIHomeHelpTitle)

template <class ResultT>
void UIHomeHelpPage<ResultT>::OpenPage() {
    this->Show();
    this->PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
}

// OpenPage is defined in this source file, so a page with another result type needs its own
// instantiation here to link.
template class UIHomeHelpPage<int>;
template class UIHomeHelpPage<HelpPageResult>;

void UIHomeHelp::Open(ResultCallback onResult) {
    const Ref<HomeManager> manager = HomeManager::I();
    const bool weekly = manager && manager->NowOpenWeeklyRanking();
    if (m_normalRoot) m_normalRoot->SetActive(!weekly);
    if (m_weeklyRoot) m_weeklyRoot->SetActive(weekly);
    m_onHelpResult = std::move(onResult);
    OpenPage();
}

void UIHomeHelp::Push(Result result) {
    // Calls a copy, since the callback may open the menu again and replace the stored one while it
    // runs.
    const ResultCallback onResult = m_onHelpResult;
    if (onResult) onResult(result);
    Close();
}

}  // namespace Korvex
