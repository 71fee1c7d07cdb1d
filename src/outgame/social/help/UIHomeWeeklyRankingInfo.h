#pragma once

#include <vector>

#include "src/outgame/social/help/UIHomeHelp.h"

namespace Engine {
class Label;
}

namespace Korvex {

class AppUITexture;
struct PvpRankingIncentives;
struct UserIncentiveModel;
class UIUserIncentiveItem;

/// The weekly ranking's page: the running period, the top reward's large icon and the banner naming it, the first
/// reward of each of the first three tiers, and the help texts. It is filled from the help desk's data each time it
/// opens.
class UIHomeWeeklyRankingInfo final : public UIHomeHelpPage<HelpPageResult> {
public:
    static constexpr const char* kNoReward = "報酬情報がありません";
    static constexpr int kFrames = 3;

    /// One tier's reward frame.
    struct RewardFrameItem {
        Ref<Engine::Label> nameLabel;
        Ref<Engine::Label> countLabel;
        Ref<SceneObject> incentiveRoot;
        Ref<UIUserIncentiveItem> iconItem;

        REFLECT_RECORD(RewardFrameItem, void, nameLabel, countLabel, incentiveRoot)
    };

    /// Fills the help texts and makes the top reward's icon.
    void Setup() override;
    void Open(ResultCallback onResult);
    void SetRewardData();
    void SetHeaderFrame(const PvpRankingIncentives* tier);
    static void SetRewardFrameItem(RewardFrameItem& frame, const PvpRankingIncentives* tier);
    void OnPushBack() { Answer(Result::Back); }

    /// The bundle of the banner that names a reward of this kind, or empty for a kind without one.
    static std::string TextTextureBundle(const UserIncentiveModel& reward);
    /// "{month}{day}({weekday}){hh:mm}" of a Unix time in local time.
    static std::string PeriodText(int64_t unixSeconds);

    const std::vector<RewardFrameItem>& Frames() const { return m_rewardFrameItem; }
    Ref<UIUserIncentiveItem> TopIcon() const { return m_topRewardIncentiveIcon; }
    Ref<AppUITexture> TopBanner() const { return m_topRewardTextTexture; }

private:
    Ref<AppUITexture> m_topRewardTextTexture;
    Ref<SceneObject> m_topRewardIncentiveIconRoot;
    std::vector<RewardFrameItem> m_rewardFrameItem;
    Ref<Engine::Label> m_weeklyInfoStartLabel;
    Ref<Engine::Label> m_weeklyInfoEndLabel;
    std::vector<Ref<Engine::Label>> m_helpLabels;
    Ref<UIUserIncentiveItem> m_topRewardIncentiveIcon;

    REFLECT(UIHomeWeeklyRankingInfo, UIHomePanel, m_animationPlayer, m_beltAnimationHelper, m_topRewardTextTexture,
            m_topRewardIncentiveIconRoot, m_rewardFrameItem, m_weeklyInfoStartLabel, m_weeklyInfoEndLabel, m_helpLabels,
            OnPushBack)
};

}  // namespace Korvex
