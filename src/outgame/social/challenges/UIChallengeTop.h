/*
 * Declares the challenge scene's top panel, with its limits, timings, widget references and row
 * lists. Setup picks the left tab, Open plays the entrance and then calls Draw, and the tab
 * handlers go through OnTabChalnge. Both row lists are filled by GetTopItem and GetClearItem, and
 * the other methods read them by index. Most widget references are checked before use, so a
 * template may leave some of them unset.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/outgame/social/challenges/UIChallengePanelBase.h"
#include "src/outgame/social/challenges/UIChallengeTopClearItem.h"
#include "src/outgame/social/challenges/UIChallengeTopItem.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Panel;
class ScrollHandle;
class ScrollView;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIListAnimationHelper;

/// The challenge scene's panel: the current challenges on the left tab, the finished ones (at most 30) on the right,
/// the achievement button and the close button.
class UIChallengeTop final : public UIChallengePanelBase {
public:
    NESTED_ENUM(TabType, int, Left = 0, Right = 1)

    static constexpr int kCurrentCapacity = 16;
    // Only the space reserved at the start; kClearRowsMax is what limits the rows that Draw makes.
    static constexpr int kClearCapacity = 31;
    static constexpr int kAnimationCapacity = 20;
    /// The most finished rows drawn.
    static constexpr int kClearRowsMax = 30;
    /// From this many finished challenges on the count says that the list is full.
    static constexpr uint32_t kClearCountMaxFrom = 30;
    // Both slides of a tab change take this time, so the outgoing and the incoming list end
    // together.
    static constexpr float kTabSeconds = 0.25f;
    // How far a hidden tab stands from the centre, to the right for the finished list and to the
    // left for the current one; the row animation gets the same distance.
    static constexpr float kSlide = 1000;
    // Counted from the start of the opening animation; the rows are drawn and the completion runs
    // after it.
    static constexpr float kOpenWaitSeconds = 0.3f;

    void Setup() override;
    void SetupLayerDepth() override;
    using UIChallengePanelBase::Draw;
    void Draw(ChallengeDirector::State state) override;
    void Open(Action onComplete) override;
    void Close(Action onComplete) override;
    void DrawChallengeCount();
    void OnTabChalnge(TabType type);
    // `index` may be at most the number of rows already made; null means that a new row could not
    // be created.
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
    // Sets the view and its drag handle together, so that a list that fits can't still be dragged;
    // either may be null.
    static void SetScrolling(const Ref<Engine::ScrollView>& view, const Ref<Engine::ScrollHandle>& drag, bool enabled);
    /// The scroll view's panel is taller than `rows` rows of `pitch`.
    static bool Fits(const Ref<Engine::ScrollView>& view, float rows, float pitch);

    // Optional: without it the panel still opens, after the same wait, and Close completes at
    // once.
    Ref<DialogAnimationHelper> m_dialogAnimation;
    // A tab's button is active while the other tab is chosen, and its base while it is chosen
    // itself, so the chosen tab offers no button to press.
    Ref<Engine::Button> m_leftTabButton;
    Ref<Engine::Button> m_rightTabButton;
    Ref<Engine::Widget> m_leftTabBase;
    Ref<Engine::Widget> m_rightTabBase;
    Ref<Engine::Panel> m_clipPanel;
    // The root is switched on and off, while the animation root below is the one that slides; the
    // finished list has the same pair.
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
    // Both store icons are switched off in Initialize.
    Ref<SceneObject> m_gameCenterIcon;
    Ref<SceneObject> m_googlePlayIcon;
    // Row i of the list draws entry i of the data. Rows are appended and hidden but not removed,
    // so the size is the longest list drawn so far, not the current count.
    std::vector<Ref<UIChallengeTopItem>> m_challengeItemList;
    std::vector<Ref<UIChallengeTopClearItem>> m_clearItemList;
    // While false, Draw hides each current row again right after drawing it.
    bool m_isChallengeItemInAnimation = false;
    // Made in Initialize; it holds the rows that slide in after an update of the data.
    std::shared_ptr<UIListAnimationHelper> m_challengeItemAnimation;

    // The two row lists and the animation helper are left out, as the panel makes them itself at
    // run time.
    REFLECT(UIChallengeTop, UIChallengePanelBase, m_dialogAnimation, m_leftTabButton, m_rightTabButton, m_leftTabBase,
            m_rightTabBase, m_clipPanel, m_challengeRoot, m_challengeAnimationRoot, m_challengeCountLabel,
            m_challengeListItemRoot, m_challengeListGrid, m_challengeScrollView, m_challengeDragScrollView, m_clearRoot,
            m_clearAnimationRoot, m_clearCountLabel, m_clearCountMaxLabel, m_clearListItemRoot, m_clearListGrid,
            m_clearScrollView, m_clearDragScrollView, m_gameCenterIcon, m_googlePlayIcon, m_isChallengeItemInAnimation,
            OnPushLeftTab, OnPushRightTab, OnPushAchievementButton)
};

}  // namespace Korvex
