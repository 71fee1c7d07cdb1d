/*
 * Fills the league's weekly ranking page from what HomeManager holds: the help response supplies
 * the reward tiers and the ranking info supplies the period. Open runs SetRewardData before
 * showing the page; that hands tier 0 to SetHeaderFrame and tiers 0 to 2 to SetRewardFrameItem,
 * and both draw the tier's first reward. Missing data gets an explicit blank state, because the
 * widgets are kept between openings and would otherwise go on showing earlier contents.
 */
#include "src/outgame/social/help/UIHomeWeeklyRankingInfo.h"

#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIHomeWeeklyRankingInfo, UIHomeWeeklyRankingInfo::RewardFrameItem)

namespace {

constexpr int kTopIconDepth = 3;
constexpr int kFrameIconDepth = 4;
constexpr const char* kTextTextureAsset = "TextTexture";

// Folds a null tier and a tier without rewards into one null result, so callers test once. The
// pointer reaches into the tier's own list and must not outlive the response that holds it.
const UserIncentiveModel* FirstReward(const PvpRankingIncentives* tier) {
    return tier && !tier->incentives.empty() ? &tier->incentives.front() : nullptr;
}

// Passes the key as its own fallback text, so a text that is not found shows up as its key instead
// of a blank.
std::string Message(const std::string& key) {
    return MessageOr(key, key);
}

}  // namespace

void UIHomeWeeklyRankingInfo::Setup() {
    UIHomePanel::Setup();
    for (size_t i = 0; i < m_helpLabels.size(); ++i) {
        // The message keys count from 1 while the labels count from 0: label 0 takes
        // LEAGUE_WEEKLY_REWARD_HELP_TEXT1.
        if (m_helpLabels[i]) m_helpLabels[i]->SetText(Message(Format("LEAGUE_WEEKLY_REWARD_HELP_TEXT{0}", i + 1)));
    }
    // Guarded by the icon itself, so a repeated Setup does not put a second icon under the root.
    // The smaller frame icons are made later, in SetRewardFrameItem.
    if (m_topRewardIncentiveIconRoot && !m_topRewardIncentiveIcon) {
        m_topRewardIncentiveIcon =
            UIUserIncentiveItem::Instantiate(m_topRewardIncentiveIconRoot, UIUserIncentiveItem::Size::Large);
        if (m_topRewardIncentiveIcon) m_topRewardIncentiveIcon->SetDepth(kTopIconDepth);
    }
}

void UIHomeWeeklyRankingInfo::Open(ResultCallback onResult) {
    // The contents are written before the page opens, so it does not appear with the previous
    // opening's rewards.
    SetRewardData();
    OpenPage();
    m_onResult = std::move(onResult);
}

std::string UIHomeWeeklyRankingInfo::PeriodText(int64_t unixSeconds) {
    const Engine::DateTime time = TimeManager::GetLocalUnixTime(unixSeconds);
    return Format("{0}({1}){2}", MessageManager::DayOfTheMonth(time),
                  Message(Format("DAY_OF_WEEK_{0}", time.DayOfWeek())), MessageManager::HourAndMinute(time));
}

void UIHomeWeeklyRankingInfo::SetRewardData() {
    const Ref<HomeManager> manager = HomeManager::I();
    const std::shared_ptr<BattleHelpResponse> help = manager ? manager->HelpData() : nullptr;
    // Gives null for a missing response and for an index past the end. With two tiers, tier(2) is
    // null and the third frame shows the no-reward text. The local help pointer keeps the response
    // alive while these raw pointers are in use.
    const auto tier = [&help](size_t i) -> const PvpRankingIncentives* {
        return help && i < help->PvpRankingIncentives.size() ? &help->PvpRankingIncentives[i] : nullptr;
    };
    SetHeaderFrame(tier(0));
    // Bounded by the constant and by the frames the layout supplies, so a layout with fewer than
    // three frames is filled as far as it goes.
    for (size_t i = 0; i < static_cast<size_t>(kFrames) && i < m_rewardFrameItem.size(); ++i) {
        SetRewardFrameItem(m_rewardFrameItem[i], tier(i));
    }
    const auto& period = manager ? manager->WeeklyRankingInfo() : nullptr;
    // The dates depend on both sources: a period without the help response leaves both labels
    // empty, to match the empty rewards.
    const bool shown = help && period;
    if (m_weeklyInfoStartLabel) m_weeklyInfoStartLabel->SetText(shown ? PeriodText(period->startAt) : "");
    if (m_weeklyInfoEndLabel) m_weeklyInfoEndLabel->SetText(shown ? PeriodText(period->endAt) : "");
}

std::string UIHomeWeeklyRankingInfo::TextTextureBundle(const UserIncentiveModel& reward) {
    // An ITEM reward has a bundle of its own per id, so itemId 12 gives
    // "UI/HomeLeague/WeeklyIncentive/Item/12"; the other kinds share one bundle per kind, and both
    // pack kinds use the same one.
    switch (reward.itemType) {
        case PresentType::MONEY: return "UI/HomeLeague/WeeklyIncentive/Money";
        case PresentType::GOLD: return "UI/HomeLeague/WeeklyIncentive/Gold";
        case PresentType::ITEM: return Format("UI/HomeLeague/WeeklyIncentive/Item/{0}", reward.itemId);
        case PresentType::CARD_PACK:
        case PresentType::PRESENT_CARD_PACK: return "UI/HomeLeague/WeeklyIncentive/Pack";
        case PresentType::SCOUT_POINT: return "UI/HomeLeague/WeeklyIncentive/SpPoint";
        case PresentType::SCOUTMAN: return "UI/HomeLeague/WeeklyIncentive/Scoutman";
        case PresentType::EVOLVE_MATERIAL: return "UI/HomeLeague/WeeklyIncentive/Material";
        default: return "";
    }
}

void UIHomeWeeklyRankingInfo::SetHeaderFrame(const PvpRankingIncentives* tier) {
    const UserIncentiveModel* reward = FirstReward(tier);
    if (!reward) {
        // The icon is hidden, not destroyed, so a later opening with a reward can switch it on
        // again.
        if (m_topRewardIncentiveIcon) m_topRewardIncentiveIcon->Object().SetActive(false);
        if (m_topRewardTextTexture) m_topRewardTextTexture->SetTexture(nullptr);
        return;
    }
    if (m_topRewardIncentiveIcon) {
        m_topRewardIncentiveIcon->SetData(reward->itemType, reward->itemId);
        m_topRewardIncentiveIcon->Object().SetActive(true);
    }
    if (!m_topRewardTextTexture) return;
    const std::string bundle = TextTextureBundle(*reward);
    // A kind without a banner clears the texture, or the banner of an earlier reward would stay
    // beside the new icon.
    if (bundle.empty()) {
        m_topRewardTextTexture->SetTexture(nullptr);
    } else {
        m_topRewardTextTexture->SetAssetBundleAsync(bundle, kTextTextureAsset);
    }
}

// Takes the frame by reference because the icon made here is stored in it and used again at the
// next opening.
void UIHomeWeeklyRankingInfo::SetRewardFrameItem(RewardFrameItem& frame, const PvpRankingIncentives* tier) {
    const UserIncentiveModel* reward = FirstReward(tier);
    if (!reward) {
        if (frame.countLabel) frame.countLabel->SetText("");
        if (frame.iconItem) frame.iconItem->Object().SetActive(false);
        if (frame.nameLabel) frame.nameLabel->SetText(kNoReward);
        return;
    }
    if (frame.countLabel) frame.countLabel->SetText(Format("x{0}", reward->itemNum));
    // The icon is created at the first reward this frame receives; a frame that never gets one
    // never creates it.
    if (!frame.iconItem && frame.incentiveRoot) {
        frame.iconItem = UIUserIncentiveItem::Instantiate(frame.incentiveRoot, UIUserIncentiveItem::Size::Medium);
        if (frame.iconItem) frame.iconItem->SetDepth(kFrameIconDepth);
    }
    if (frame.iconItem) {
        // An earlier opening without a reward may have switched the icon off, so it is switched on
        // each time.
        frame.iconItem->Object().SetActive(true);
        frame.iconItem->SetData(reward->itemType, reward->itemId);
    }
    if (frame.nameLabel) frame.nameLabel->SetText(UIIncentiveDialogHelper::GetIncentiveName(*reward));
}

}  // namespace Korvex
