#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/records/EventRecords.h"
#include "src/outgame/social/challenges/UIChallengePanelBase.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Panel;
class ProgressBar;
class ScrollHandle;
class ScrollView;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIListAnimationHelper;
class UIUserIncentiveItem;

/// The base of the challenge rows: widgets whose depths follow the row's parent, and the row's index in its list.
class UIChallengeItemBase : public KuiObject {
public:
    virtual void SetParentWidget(Ref<Engine::Widget> parent);
    void SetIndex(int index) { m_index = index; }
    int Index() const { return m_index; }

    /// The picture of a reward: a material player shows as the material of his profile, anything else as itself.
    static std::pair<PresentType, uint64_t> IncentiveIcon(const UserIncentiveModel& incentive);

protected:
    void Initialize() override {}

    std::vector<Ref<Engine::Widget>> autoDepthSetupList;
    Ref<Engine::Widget> m_rootWidget;
    int m_index = 0;

    REFLECT(UIChallengeItemBase, KuiObject, autoDepthSetupList, m_rootWidget)
};

/// A current challenge: its name, the progress toward its target or the button that takes its reward, the reward,
/// and the time left of a daily challenge.
class UIChallengeTopItem final : public UIChallengeItemBase {
public:
    static constexpr const char* kTemplate = "UIChallengeTopItem";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw() override;
    void SetChallengeData(const UserChallengeDataModel& data);
    void SetEffect(const UserChallengeDataModel& data);
    void SetEffect();
    void HideAllEffect();
    void OnClick();
    void OnClickGet();

    Ref<SceneObject> ProgressRoot() const { return m_progressRoot; }
    Ref<SceneObject> ClearRoot() const { return m_clearRoot; }
    Ref<SceneObject> NewRoot() const { return m_newRoot; }
    Ref<Engine::Label> LimitLabel() const { return m_limitLabel; }
    Ref<Engine::Label> ProgressLabel() const { return m_progressLabel; }
    Ref<Engine::ProgressBar> Slider() const { return m_slider; }
    Ref<Engine::Button> ClearButton() const { return m_clearButton; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_limitLabel;
    Ref<SceneObject> m_progressRoot;
    Ref<Engine::Label> m_progressLabel;
    Ref<Engine::ProgressBar> m_slider;
    Ref<SceneObject> m_mainRoot;
    Ref<SceneObject> m_newRoot;
    Ref<SceneObject> m_clearRoot;
    Ref<Engine::Widget> m_incentiveRoot;
    Ref<Engine::Label> m_incentiveCountLabel;
    Ref<Engine::Button> m_clearButton;
    std::vector<Ref<SceneObject>> m_effectObjs;
    Ref<Engine::Button> m_button;
    Ref<UIUserIncentiveItem> m_incentiveIcon;
    int64_t m_dialyEndAt = 0;
    std::string CHALLENGE_TIMESTAMP;
    std::string EXPIRED_CHALLENGE_TEXT;

    REFLECT(UIChallengeTopItem, UIChallengeItemBase, m_titleLabel, m_limitLabel, m_progressRoot, m_progressLabel,
            m_slider, m_mainRoot, m_newRoot, m_clearRoot, m_incentiveRoot, m_incentiveCountLabel, m_clearButton,
            m_effectObjs, m_button, OnClick, OnClickGet)
};

/// A finished challenge: its name and its reward.
class UIChallengeTopClearItem final : public UIChallengeItemBase {
public:
    static constexpr const char* kTemplate = "UIChallengeTopClearItem";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw() override;

    Ref<Engine::Label> TitleLabel() const { return m_titleLabel; }

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_incentiveCountLabel;
    Ref<Engine::Widget> m_iconRoot;
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIChallengeTopClearItem, UIChallengeItemBase, m_titleLabel, m_incentiveCountLabel, m_iconRoot)
};

/// A reward icon with its label; the top panel makes none.
class UIChallengeTopIncentiveItemIcon final : public UIChallengeItemBase {
public:
    static constexpr const char* kTemplate = "UIChallengeTopIncentiveItemIcon";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw(const UserIncentiveModel& /*incentive*/) {}
    using UIChallengeItemBase::Draw;

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_label;
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIChallengeTopIncentiveItemIcon, UIChallengeItemBase, m_label)
};

/// The challenge scene's panel: the current challenges on the left tab, the finished ones (at most 30) on the right,
/// the achievement button and the close button.
class UIChallengeTop final : public UIChallengePanelBase {
public:
    NESTED_ENUM(TabType, int, Left = 0, Right = 1)

    static constexpr int kCurrentCapacity = 16;
    static constexpr int kClearCapacity = 31;
    static constexpr int kAnimationCapacity = 20;
    /// The most finished rows drawn.
    static constexpr int kClearRowsMax = 30;
    /// From this many finished challenges on the count says that the list is full.
    static constexpr uint32_t kClearCountMaxFrom = 30;
    static constexpr float kTabSeconds = 0.25f;
    static constexpr float kSlide = 1000;
    static constexpr float kOpenWaitSeconds = 0.3f;

    void Setup() override;
    void SetupLayerDepth() override;
    using UIChallengePanelBase::Draw;
    void Draw(ChallengeDirector::State state) override;
    void Open(Action onComplete) override;
    void Close(Action onComplete) override;
    void DrawChallengeCount();
    void OnTabChalnge(TabType type);
    Ref<UIChallengeTopItem> GetTopItem(int index);
    Ref<UIChallengeTopClearItem> GetClearItem(int index);
    void OnPushLeftTab();
    void OnPushRightTab();
    void OnPushAchievementButton();

    const std::vector<Ref<UIChallengeTopItem>>& ChallengeItems() const { return m_challengeItemList; }
    const std::vector<Ref<UIChallengeTopClearItem>>& ClearItems() const { return m_clearItemList; }
    Ref<SceneObject> ChallengeRoot() const { return m_challengeRoot; }
    Ref<SceneObject> ClearRoot() const { return m_clearRoot; }
    Ref<Engine::Label> ChallengeCountLabel() const { return m_challengeCountLabel; }
    Ref<Engine::Label> ClearCountLabel() const { return m_clearCountLabel; }
    Ref<Engine::Label> ClearCountMaxLabel() const { return m_clearCountMaxLabel; }

protected:
    void Initialize() override;

private:
    Routine OpenRoutine(Action onComplete);
    std::string TabTweenId() const;
    float RowPitch(const Ref<Engine::Grid>& grid) const;
    static void SetScrolling(const Ref<Engine::ScrollView>& view, const Ref<Engine::ScrollHandle>& drag, bool enabled);
    /// The scroll view's panel is taller than `rows` rows of `pitch`.
    static bool Fits(const Ref<Engine::ScrollView>& view, float rows, float pitch);

    Ref<DialogAnimationHelper> m_dialogAnimation;
    Ref<Engine::Button> m_leftTabButton;
    Ref<Engine::Button> m_rightTabButton;
    Ref<Engine::Widget> m_leftTabBase;
    Ref<Engine::Widget> m_rightTabBase;
    Ref<Engine::Panel> m_clipPanel;
    Ref<SceneObject> m_challengeRoot;
    Ref<SceneObject> m_challengeAnimationRoot;
    Ref<Engine::Label> m_challengeCountLabel;
    Ref<Engine::Widget> m_challengeListItemRoot;
    Ref<Engine::Grid> m_challengeListGrid;
    Ref<Engine::ScrollView> m_challengeScrollView;
    Ref<Engine::ScrollHandle> m_challengeDragScrollView;
    Ref<SceneObject> m_clearRoot;
    Ref<SceneObject> m_clearAnimationRoot;
    Ref<Engine::Label> m_clearCountLabel;
    Ref<Engine::Label> m_clearCountMaxLabel;
    Ref<Engine::Widget> m_clearListItemRoot;
    Ref<Engine::Grid> m_clearListGrid;
    Ref<Engine::ScrollView> m_clearScrollView;
    Ref<Engine::ScrollHandle> m_clearDragScrollView;
    Ref<SceneObject> m_gameCenterIcon;
    Ref<SceneObject> m_googlePlayIcon;
    std::vector<Ref<UIChallengeTopItem>> m_challengeItemList;
    std::vector<Ref<UIChallengeTopClearItem>> m_clearItemList;
    bool m_isChallengeItemInAnimation = false;
    std::shared_ptr<UIListAnimationHelper> m_challengeItemAnimation;

    REFLECT(UIChallengeTop, UIChallengePanelBase, m_dialogAnimation, m_leftTabButton, m_rightTabButton, m_leftTabBase,
            m_rightTabBase, m_clipPanel, m_challengeRoot, m_challengeAnimationRoot, m_challengeCountLabel,
            m_challengeListItemRoot, m_challengeListGrid, m_challengeScrollView, m_challengeDragScrollView, m_clearRoot,
            m_clearAnimationRoot, m_clearCountLabel, m_clearCountMaxLabel, m_clearListItemRoot, m_clearListGrid,
            m_clearScrollView, m_clearDragScrollView, m_gameCenterIcon, m_googlePlayIcon, m_isChallengeItemInAnimation,
            OnPushLeftTab, OnPushRightTab, OnPushAchievementButton)
};

}  // namespace Korvex
