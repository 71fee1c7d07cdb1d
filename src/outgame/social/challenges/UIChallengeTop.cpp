/*
 * Draws the challenge scene's top panel from the manager's current challenge data and slides
 * between its two tabs. Opening shows the counts and the dialog animation first and fills the
 * lists after a short wait. Rows are made on demand through ChallengeUIManager, kept in two lists
 * by index and reused by later draws, which hide the surplus ones. A tab change holds the
 * manager's animation wait until the incoming tab arrives, and the slides of one panel share a
 * tween id so that a new change can finish the earlier ones first.
 */
#include "src/outgame/social/challenges/UIChallengeTop.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/outgame/social/challenges/ChallengeUIManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIChallengeTop)

namespace {

using State = ChallengeDirector::State;

// The key doubles as the fallback text, so a label without a message shows its key.
std::string Text(std::string_view key) {
    return MessageOr(key, key);
}

}  // namespace

void UIChallengeTop::Initialize() {
    KuiTools::SetActive(m_gameCenterIcon, false);
    KuiTools::SetActive(m_googlePlayIcon, false);
    // Reserving only spares reallocations; both lists still start empty and grow as the getters
    // make rows.
    m_challengeItemList.reserve(kCurrentCapacity);
    m_clearItemList.reserve(kClearCapacity);
    m_challengeItemAnimation = std::make_shared<UIListAnimationHelper>(kAnimationCapacity);
}

// Starts on the left tab without a visible slide: the tab change begins its tweens, and completing
// their id at once puts them at their end. The animation wait that the tab change set is then
// cleared here too, so a fresh panel doesn't start with it held.
void UIChallengeTop::Setup() {
    UIChallengePanelBase::Setup();
    KuiTools::SetActive(m_clearRoot, false);
    OnTabChalnge(TabType::Left);
    Engine::Tweens::CompleteId(TabTweenId());
    if (const Ref<ChallengeManager> manager = ChallengeManager::I()) manager->SetIsAnimationWait(false);
}

// Depths are set from the panel's own depth: at depth 100 the clip panel gets 101 and both scroll
// panels 102, which keeps the lists above the clip panel.
void UIChallengeTop::SetupLayerDepth() {
    UIChallengePanelBase::SetupLayerDepth();
    const int depth = Depth();
    if (m_clipPanel) m_clipPanel->SetDepth(depth + 1);
    for (const Ref<Engine::ScrollView>& view : {m_challengeScrollView, m_clearScrollView}) {
        if (!view) continue;
        if (const Ref<Engine::Panel> panel = view->GetPanel()) panel->SetDepth(depth + 2);
    }
}

void UIChallengeTop::Open(Action onComplete) {
    StartRoutine(OpenRoutine(std::move(onComplete)));
}

// The counts are drawn before Show, so the panel doesn't appear with old numbers. The current
// list's scroll view stays off during the opening animation, until Draw decides whether it
// scrolls. The completion runs last, when the rows have been drawn.
Routine UIChallengeTop::OpenRoutine(Action onComplete) {
    co_await NextFrame{};
    DrawChallengeCount();
    if (m_challengeScrollView) m_challengeScrollView->SetEnabled(false);
    Show();
    if (m_dialogAnimation) m_dialogAnimation->Play(false, {});
    co_await Seconds(kOpenWaitSeconds);
    Draw(State::Top);
    if (onComplete) onComplete();
}

// The completion goes to the reversed animation; with no animation it runs at once, so that a
// caller waiting for it isn't left hanging.
void UIChallengeTop::Close(Action onComplete) {
    if (!m_dialogAnimation) {
        if (onComplete) onComplete();
        return;
    }
    m_dialogAnimation->PlayBack(false, std::move(onComplete));
}

// The row height comes from the grid's cell, though the rows are placed by hand. With no grid it
// is 0, which puts the rows made then at the same height.
float UIChallengeTop::RowPitch(const Ref<Engine::Grid>& grid) const {
    return grid ? grid->CellSize().y : 0;
}

// The comparison is strict: five rows of 100 fit a view of 501, but not one of 500, which
// therefore scrolls. A missing view or panel counts as not fitting.
bool UIChallengeTop::Fits(const Ref<Engine::ScrollView>& view, float rows, float pitch) {
    const Ref<Engine::Panel> panel = view ? view->GetPanel() : nullptr;
    return panel && panel->ViewSize().y > rows * pitch;
}

void UIChallengeTop::SetScrolling(const Ref<Engine::ScrollView>& view, const Ref<Engine::ScrollHandle>& drag,
                                  bool enabled) {
    if (view) view->SetEnabled(enabled);
    if (drag) drag->SetEnabled(enabled);
}

// Redraws both lists and the counts from the data, whatever the state passed. Without data it
// returns before touching anything, so the rows keep what they showed.
void UIChallengeTop::Draw(ChallengeDirector::State /*state*/) {
    const auto cache = ChallengeManager::CurrentChallengeData();
    if (!cache) return;
    const int count = cache->activeChallengeCount();
    // Rows left from a longer list are hidden, not destroyed: with five rows made and three
    // challenges, rows 3 and 4 go off and wait for reuse.
    for (size_t i = static_cast<size_t>(count); i < m_challengeItemList.size(); ++i) {
        KuiTools::SetActive(m_challengeItemList[i], false);
    }
    for (int i = 0; i < count; ++i) {
        const Ref<UIChallengeTopItem> row = GetTopItem(i);
        // Rows are appended in index order, so after one failure the loop must stop: a later index
        // would no longer match its place in the list.
        if (!row) break;
        if (!row->Object().ActiveSelf()) row->Object().SetActive(true);
        row->Draw();
        if (!m_isChallengeItemInAnimation) row->Object().SetActive(false);
    }
    const float pitch = RowPitch(m_challengeListGrid);
    SetScrolling(m_challengeScrollView, m_challengeDragScrollView,
                 !Fits(m_challengeScrollView, static_cast<float>(count), pitch));

    // When the data is flagged as updated, the list returns to its start and slides in anew. The
    // helper is cleared first, so that it doesn't keep rows from the previous run.
    if (cache->challengeUpdateFlag()) {
        UIHelper::ResetScrollView(m_challengeScrollView);
        if (m_challengeItemAnimation) m_challengeItemAnimation->Clear(true);
        // The list can be shorter than the count when a row could not be made, hence the second
        // bound.
        for (int i = 0; i < count && i < static_cast<int>(m_challengeItemList.size()); ++i) {
            const Ref<UIChallengeTopItem> row = m_challengeItemList[static_cast<size_t>(i)];
            if (!row) continue;
            // The drawing loop hides each row again while m_isChallengeItemInAnimation is off, so
            // it is shown here before it joins the animation.
            row->Object().SetActive(true);
            if (m_challengeItemAnimation) m_challengeItemAnimation->Add(Ref<SceneObject>(&row->Object()));
        }
        if (m_challengeItemAnimation) m_challengeItemAnimation->Play(kSlide, UIListAnimationHelper::SpeedType::Fast);
    }

    const uint32_t total = cache->totalClearCount();
    // The server's finished list may hold fewer than the total: only the entries present are drawn.
    const int shown =
        std::min({static_cast<int>(std::min<uint32_t>(total, kClearRowsMax)), cache->clearChallengeCount()});
    // With a total of 45 and 28 entries present, the limits 30 and 28 give 28 rows; with 40
    // entries present they give 30.
    for (int i = 0; i < shown; ++i) {
        const Ref<UIChallengeTopClearItem> row = GetClearItem(i);
        if (!row) break;
        KuiTools::SetActive(row, true);
        row->Draw();
    }
    // The lower bound of 0 matters because a negative count cast to size_t would be huge, and the
    // loop would then hide nothing.
    for (size_t i = static_cast<size_t>(std::max(shown, 0)); i < m_clearItemList.size(); ++i) {
        KuiTools::SetActive(m_clearItemList[i], false);
    }
    SetScrolling(m_clearScrollView, m_clearDragScrollView,
                 !Fits(m_clearScrollView, static_cast<float>(total), RowPitch(m_clearListGrid)));
    DrawChallengeCount();
}

// Needs only the data and the labels, not the rows, so OpenRoutine can call it before the lists
// are drawn. With nothing finished a separate message is used and the "full" label is off; 29
// finished shows the number alone, 30 adds that label.
void UIChallengeTop::DrawChallengeCount() {
    const auto cache = ChallengeManager::CurrentChallengeData();
    if (!cache) return;
    const int active = cache->activeChallengeCount();
    KuiTools::SetLabelText(m_challengeCountLabel,
                           active < 1 ? Text("CHALLENGE_ALL_CLAER") : Format(Text("CHALLENGE_PROGRESS_COUNT"), active));
    const uint32_t total = cache->totalClearCount();
    if (total == 0) {
        KuiTools::SetLabelText(m_clearCountLabel, Text("CHALLENGE_CLEAR_ZERO_COUNT"));
        KuiTools::SetActive(m_clearCountMaxLabel, false);
    } else {
        KuiTools::SetLabelText(m_clearCountLabel, Format(Text("CHALLENGE_CLEAR_COUNT"), total));
        KuiTools::SetActive(m_clearCountMaxLabel, total >= kClearCountMaxFrom);
    }
}

// The instance id keeps the tweens of two panels apart, so completing one panel's slides leaves
// the other's running.
std::string UIChallengeTop::TabTweenId() const {
    return "UIChallengeTop.Tab." + std::to_string(Object().InstanceId());
}

// Swaps the tab buttons and slides one root out while the other comes in. The finished list rests
// off to the right at kSlide, the current one off to the left at -kSlide, and the shown one at 0.
void UIChallengeTop::OnTabChalnge(TabType type) {
    const std::string id = TabTweenId();
    // Earlier slides are finished before anything is switched. Otherwise, after a quick change
    // from left to right, the pending end of the first slide could hide the finished list that has
    // just been opened.
    Engine::Tweens::CompleteId(id);
    const Ref<ChallengeManager> manager = ChallengeManager::I();
    // Set after the earlier tweens are completed, because their end handlers can clear the same
    // wait.
    if (manager) manager->SetIsAnimationWait(true);
    KuiTools::SetActive(m_leftTabButton, type != TabType::Left);
    KuiTools::SetActive(m_leftTabBase, type == TabType::Left);
    KuiTools::SetActive(m_rightTabButton, type != TabType::Right);
    KuiTools::SetActive(m_rightTabBase, type == TabType::Right);
    // Looks the manager up when it runs, not when the slide starts, since the manager may be gone
    // by then.
    const auto releaseWait = [] {
        if (const Ref<ChallengeManager> current = ChallengeManager::I()) current->SetIsAnimationWait(false);
    };

    if (type == TabType::Left) {
        // The finished list slides out only if it is showing; on the first setup it is already
        // hidden. Its root is switched off at the end of the slide, so it stays visible while it
        // moves.
        if (m_clearRoot && m_clearRoot->ActiveSelf() && m_clearAnimationRoot) {
            Engine::Tweens::LocalMoveX(m_clearAnimationRoot, kSlide, kTabSeconds)
                .SetEase(Engine::Ease::OutCubic)
                .SetId(id)
                .OnComplete(Bind(this, [this] { KuiTools::SetActive(m_clearRoot, false); }));
        }
        // The incoming root is put at its starting side before it is activated, so it doesn't
        // flash at its old place.
        if (m_challengeAnimationRoot) {
            Vector3 position = m_challengeAnimationRoot->LocalPosition();
            position.x = -kSlide;
            m_challengeAnimationRoot->SetLocalPosition(position);
        }
        KuiTools::SetActive(m_challengeRoot, true);
        // Runs when the current list has arrived: it clears the wait and only then turns on the
        // row effects, which the change to the right tab had switched off.
        const Action arrived = Bind(this, [this, releaseWait] {
            releaseWait();
            // Rows made for a longer list than the one shown now keep their effects off.
            const auto cache = ChallengeManager::CurrentChallengeData();
            const int count = cache ? cache->activeChallengeCount() : 0;
            for (size_t i = 0; i < m_challengeItemList.size() && static_cast<int>(i) < count; ++i) {
                if (m_challengeItemList[i]) m_challengeItemList[i]->SetEffect();
            }
        });
        // With no root to move, the arrival is run directly; otherwise the wait set above would
        // stay held.
        if (m_challengeAnimationRoot) {
            Engine::Tweens::LocalMoveX(m_challengeAnimationRoot, 0, kTabSeconds)
                .SetEase(Engine::Ease::InCubic)
                .SetId(id)
                .OnComplete(arrived);
        } else {
            arrived();
        }
        return;
    }

    if (m_clearAnimationRoot) {
        Vector3 position = m_clearAnimationRoot->LocalPosition();
        position.x = kSlide;
        m_clearAnimationRoot->SetLocalPosition(position);
    }
    KuiTools::SetActive(m_clearRoot, true);
    const Action arrived = Bind(this, [this, releaseWait] {
        KuiTools::SetActive(m_clearRoot, true);
        releaseWait();
    });
    if (m_clearAnimationRoot) {
        Engine::Tweens::LocalMoveX(m_clearAnimationRoot, 0, kTabSeconds)
            .SetEase(Engine::Ease::InCubic)
            .SetId(id)
            .OnComplete(arrived);
    } else {
        arrived();
    }
    if (m_challengeRoot && m_challengeRoot->ActiveSelf()) {
        // Effects go off before the slide starts, so they don't play on rows that are moving out.
        for (const Ref<UIChallengeTopItem>& row : m_challengeItemList) {
            if (row) row->HideAllEffect();
        }
        if (m_challengeAnimationRoot) {
            Engine::Tweens::LocalMoveX(m_challengeAnimationRoot, -kSlide, kTabSeconds)
                .SetEase(Engine::Ease::OutCubic)
                .SetId(id)
                .OnComplete(Bind(this, [this] { KuiTools::SetActive(m_challengeRoot, false); }));
        }
    }
}

// Returns the row at an index, making it if the list ends there. One call adds one row, so indices
// must be asked for in order from 0, as Draw does; skipping one would read past the end. The index
// is set before the row is returned because the row's Draw uses it to find its entry. With a pitch
// of 120, row 3 is placed at y = -360.
Ref<UIChallengeTopItem> UIChallengeTop::GetTopItem(int index) {
    if (index >= static_cast<int>(m_challengeItemList.size())) {
        const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
        const Ref<UIChallengeTopItem> row =
            ui ? ui->InstantiateItem<UIChallengeTopItem>(m_challengeListItemRoot) : nullptr;
        if (!row) return nullptr;
        row->SetIndex(index);
        Vector3 position = row->Object().LocalPosition();
        position.y = -static_cast<float>(index) * RowPitch(m_challengeListGrid);
        row->Object().SetLocalPosition(position);
        m_challengeItemList.push_back(row);
    }
    return m_challengeItemList[static_cast<size_t>(index)];
}

// Works as GetTopItem does, with the finished list's root and grid, and has the same need for
// indices in order. A failed creation adds nothing, so a later draw can try that index again.
Ref<UIChallengeTopClearItem> UIChallengeTop::GetClearItem(int index) {
    if (index >= static_cast<int>(m_clearItemList.size())) {
        const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
        const Ref<UIChallengeTopClearItem> row =
            ui ? ui->InstantiateItem<UIChallengeTopClearItem>(m_clearListItemRoot) : nullptr;
        if (!row) return nullptr;
        row->SetIndex(index);
        Vector3 position = row->Object().LocalPosition();
        position.y = -static_cast<float>(index) * RowPitch(m_clearListGrid);
        row->Object().SetLocalPosition(position);
        m_clearItemList.push_back(row);
    }
    return m_clearItemList[static_cast<size_t>(index)];
}

void UIChallengeTop::OnPushLeftTab() {
    // The same check guards both tabs, so a press the manager refuses leaves the tabs and their
    // slides untouched.
    if (ChallengeManager::TopAllowsPress()) OnTabChalnge(TabType::Left);
}

void UIChallengeTop::OnPushRightTab() {
    if (ChallengeManager::TopAllowsPress()) OnTabChalnge(TabType::Right);
}

void UIChallengeTop::OnPushAchievementButton() {
    if (const Ref<ChallengeManager> manager = ChallengeManager::I()) {
        manager->RequestChangeState(State::AchievementLogin);
    }
}

}  // namespace Korvex
