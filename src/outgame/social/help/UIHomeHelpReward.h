#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/help/UIHomeHelpList.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

struct LeagueIncentiveDataModel;
class UIUserIncentiveItem;

/// One league's reward: the league's title, the count and the reward's icon.
class UIHomeHelpRewardItem final : public KuiObject {
public:
    static constexpr float Height = 150.0F;
    static constexpr const char* kTemplate = "UIHomeHelpRewardItem";

    /// Creates the large icon.
    void Initialize() override;
    /// Binds the row to the panel of the list it now stands in.
    void Visible();
    void SetUp(const LeagueIncentiveDataModel& entry);

    Ref<Engine::Label> RewardLabel() const { return m_RewardLabel; }
    Ref<Engine::Label> TitleLabel() const { return m_TitleLabel; }

private:
    Ref<Engine::Label> m_TitleLabel;
    Ref<Engine::Label> m_RewardLabel;
    Ref<SceneObject> m_iconRoot;
    Ref<UIUserIncentiveItem> m_uiIncentiveItem;
    /// The count label's own text, a pattern with {0} for the count, kept so that a reused row formats it again.
    std::string m_rewardFormat;
    bool m_hasRewardFormat = false;

    REFLECT(UIHomeHelpRewardItem, KuiObject, m_TitleLabel, m_RewardLabel, m_iconRoot)
};

/// The rewards of every league, the last of the server's list at the top.
class UIHomeHelpReward final : public UIHomeHelpList<UIHomeHelpRewardItem> {
public:
    static constexpr int ScrollViewRange = 6;
    static constexpr int ScrollViewRangeHalf = 3;
    /// Rows that slide in when the list opens.
    static constexpr int kAnimatedRows = 7;

    UIHomeHelpReward() : UIHomeHelpList(kAnimatedRows, ScrollViewRangeHalf) {}

    void Open(ResultCallback onResult);

protected:
    void SetUpRow(UIHomeHelpRewardItem& item, int index) override;

private:
    REFLECT(UIHomeHelpReward, UIHomePanel, m_scrollView, m_animationPlayer, m_beltAnimationHelper, OnPushBack)
};

}  // namespace Korvex
