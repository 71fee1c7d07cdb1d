/*
 * Shows the league rewards as a scrolling list, read from the home manager's help data. Open
 * passes the number of rewards to the shared list code, and SetUpRow fills one row at a time from
 * the same data, counted from its end. A row makes its icon once and keeps its label's pattern, so
 * it can be filled again with another reward.
 */
#include "src/outgame/social/help/UIHomeHelpReward.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/social/help/UIHomeHelpRows.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIHomeHelpRewardItem)
REGISTER(UIHomeHelpReward)

namespace {

constexpr int kIconDepth = 2;

}  // namespace

void UIHomeHelpRewardItem::Initialize() {
    // An icon that already exists is kept, so a second call adds no other.
    if (!m_iconRoot || m_uiIncentiveItem) return;
    m_uiIncentiveItem = UIUserIncentiveItem::Instantiate(m_iconRoot, UIUserIncentiveItem::Size::Large);
    if (m_uiIncentiveItem) m_uiIncentiveItem->SetDepth(kIconDepth);
}

void UIHomeHelpRewardItem::Visible() {
    // The widgets find the list's panel by themselves once they stand under it; the row shows at full alpha.
    if (const Ref<Engine::Widget> widget = Object().GetComponent<Engine::Widget>()) widget->SetAlpha(1);
}

void UIHomeHelpRewardItem::SetUp(const LeagueIncentiveDataModel& entry) {
    // The pattern has to be read before the first SetText below replaces it; later the label holds
    // a finished text with no {0} left to fill.
    if (m_RewardLabel && !m_hasRewardFormat) {
        m_rewardFormat = m_RewardLabel->Text();
        m_hasRewardFormat = true;
    }
    const int count = entry.incentive ? entry.incentive->itemNum : 0;
    if (m_RewardLabel) m_RewardLabel->SetText(Format(m_rewardFormat, std::to_string(count)));
    if (m_TitleLabel) m_TitleLabel->SetText(entry.incentive ? entry.incentive->comment : "");
    if (m_uiIncentiveItem && entry.incentive) {
        m_uiIncentiveItem->SetData(entry.incentive->itemType, entry.incentive->itemId);
    }
}

void UIHomeHelpReward::Open(ResultCallback onResult) {
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    // Without a manager or help data the list opens with no rows.
    OpenList(std::move(onResult), help ? static_cast<int>(help->LeagueIncentives.size()) : 0);
}

void UIHomeHelpReward::SetUpRow(UIHomeHelpRewardItem& item, int index) {
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    // With five rewards, row 0 takes entry 4 and row 4 takes entry 0.
    if (help) item.SetUp(help->LeagueIncentives[static_cast<size_t>(RankingNum() - 1 - index)]);
}

}  // namespace Korvex
