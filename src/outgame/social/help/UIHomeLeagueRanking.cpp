/*
 * Runs the league ranking page: four lists, the best or the part around the player, each by fans
 * or by soul, drawn with one pool of rows. Every change of list goes through ChangeRanking, which
 * counts the rows, finds the player's own and has SetupItemList fill, place and scroll them. While
 * the page is in its Run state, UpdateViewRange watches the scroll position and lets rows build
 * their leader icons as they come into view. Presses on a row open the player's orders or a
 * profile dialog, whose result HandleConfirm turns into friend requests or a card detail.
 */
#include "src/outgame/social/help/UIHomeLeagueRanking.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/outgame/social/UIFriendConfirm.h"
#include "src/outgame/social/help/UIHomeHelpRows.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeLeagueRankingItem)
REGISTER(UIHomeLeagueRanking)

namespace {

using ExtensionMethod::SetActive;

using RankingMode = HomeManager::RankingMode;

constexpr int kListAnimationCapacity = 20;
constexpr int kProfileDepth = 10;
// The names read the other way round from the selection: the tab whose list is shown wears
// kTabOff, and the one that can be pressed wears kTabOn. The push handlers compare against kTabOff
// to tell that their tab is already chosen.
constexpr const char* kTabOn = "button_tab_on";
constexpr const char* kTabOff = "button_tab_off";

bool IsSoul(RankingMode mode) {
    return mode == RankingMode::SoulBest || mode == RankingMode::SoulUser;
}

const char* EmptyKey(RankingMode mode) {
    switch (mode) {
        case RankingMode::Best: return "RANKING_EMPTY_BEST";
        case RankingMode::User: return "RANKING_EMPTY_USER";
        case RankingMode::SoulBest: return "RANKING_EMPTY_SOULBEST";
        default: return "RANKING_EMPTY_SOUL";
    }
}

/// The row of a list, a fan row or a soul row, by index; none past its end or without a list.
const UserPvpStatusModel* RowOf(RankingMode mode, size_t index) {
    // The pointer leads into the manager's own list, so use it at once and do not keep it past a
    // change of that list.
    const Ref<HomeManager> manager = HomeManager::I();
    if (!manager) return nullptr;
    if (IsSoul(mode)) {
        const auto* list = manager->GetSoulRanking(mode);
        return list && index < list->size() ? &(*list)[index] : nullptr;
    }
    const auto* list = manager->GetRanking(mode);
    return list && index < list->size() ? &(*list)[index] : nullptr;
}

// An empty list still counts as a list here; only a missing one does not. The soul modes also need
// the manager's RankingList().
bool HasList(RankingMode mode) {
    const Ref<HomeManager> manager = HomeManager::I();
    if (!manager) return false;
    return IsSoul(mode) ? manager->GetSoulRanking(mode) != nullptr && manager->RankingList() != nullptr
                        : manager->GetRanking(mode) != nullptr;
}

/// The middle of the window of five rows around a focus.
int WindowCentre(int focus, int count) {
    // The window is pushed inward at both ends so that it still covers five rows. With 10 rows,
    // focus 0 gives 2 (rows 0 to 4), focus 5 stays 5, and focus 9 gives 7 (rows 5 to 9). A focus
    // of -1, for a player not in the list, also gives 2.
    return focus < UIHomeLeagueRanking::ScrollViewRangeHalf
               ? UIHomeLeagueRanking::ScrollViewRangeHalf
               : std::min(focus, count - UIHomeLeagueRanking::ScrollViewRangeHalf - 1);
}

/// The interface root that a profile dialog stands under: the scene's "UIRoot", or the home screens' own root.
Ref<SceneObject> ProfileRoot() {
    if (const Ref<SceneObject> root = SceneObject::FindInScenes("/UIRoot")) return root;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    return screens ? screens->Root2D() : nullptr;
}

}  // namespace

// ---- a row

void UIHomeLeagueRankingItem::Visible() {
    if (m_rootWidget) m_rootWidget->SetAlpha(1);
}

void UIHomeLeagueRankingItem::Hidden() {
    if (m_rootWidget) m_rootWidget->SetAlpha(0);
}

void UIHomeLeagueRankingItem::OnView() {
    // Runs once per filling: SetUser clears the flag, so a reused row refreshes its icon the next
    // time it comes into view. The flag is set even when there is no user or leader, and such a
    // row is not tried again until it is refilled.
    if (m_isView) return;
    m_isView = true;
    if (!m_user || !m_user->leader || !m_iconRoot) return;
    if (!m_playerIcon) {
        m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(m_user->leader, m_iconRoot);
    } else {
        m_playerIcon->UpdateIcon(m_user->leader, true);
    }
}

void UIHomeLeagueRankingItem::SetData(const UserPvpStatusModel& pvp, std::shared_ptr<FriendUserModel> user,
                                      bool isHighLight, RankingMode mode) {
    // The user is moved into the row here, so the next call has to read m_user and not the emptied
    // parameter.
    SetUser(std::move(user));
    SetupDisp(pvp, m_user.get(), isHighLight, mode);
}

void UIHomeLeagueRankingItem::SetupDisp(const UserPvpStatusModel& pvp, const FriendUserModel* user, bool isHighLight,
                                        RankingMode mode) {
    // A user the answer lacks leaves his row with its rank and count only.
    if (m_nameLabel) m_nameLabel->SetText(user ? user->name : "");
    if (m_teamNameLabel) m_teamNameLabel->SetText(user ? user->teamName : "");
    const bool soul = IsSoul(mode);
    if (soul) {
        // The soul lists hold soul rows, and only they are filled in these modes.
        const auto& soulRow = static_cast<const SoulRankingsModel&>(pvp);
        if (m_soulLabel) m_soulLabel->SetText(std::to_string(soulRow.soul));
    } else if (m_fanLabel) {
        m_fanLabel->SetText(std::to_string(pvp.fanCount));
    }
    // Both groups are switched at each filling, because a pooled row may have served the other
    // kind of list before.
    SetActive(m_leagueInfo, !soul);
    SetActive(m_soulInfo, soul);
    SetActive(m_highLightObj, isHighLight);
    SetupRanking(pvp.ranking);
    SetupTeamIcon(user ? user->teamId : Baseball::Team{});
    // A reused row may still carry the icon of its former player. Without a user it is hidden
    // here, since OnView returns before touching it; with one it is shown again and updated later
    // by OnView.
    if (m_playerIcon) m_playerIcon->Object().SetActive(user != nullptr);
}

void UIHomeLeagueRankingItem::SetupRanking(uint32_t ranking) {
    // Ranks 1 to 3 use a picture, so rank 2 shows "icon_ranking_2". Other ranks are text: 4 gives
    // "4位", and 0, which stands for no rank, gives "-".
    const bool upper = ranking >= 1 && ranking <= 3;
    SetActive(m_upperRankingObj, upper);
    SetActive(m_lowerRankingObj, !upper);
    if (upper) {
        if (m_rankingSprite) m_rankingSprite->SetSpriteName("icon_ranking_" + std::to_string(ranking));
    } else if (m_rankingLabel) {
        m_rankingLabel->SetText(ranking == 0 ? "-" : std::to_string(ranking) + "位");
    }
}

void UIHomeLeagueRankingItem::SetupTeamIcon(Baseball::Team teamId) {
    if (!m_teamIconSprite) return;
    const std::string name = UIHelper::CommonTeamIconString(teamId);
    // A team without an icon name hides the sprite, so that a reused row does not keep the former
    // team's picture.
    m_teamIconSprite->Object().SetActive(!name.empty());
    if (!name.empty()) m_teamIconSprite->SetSpriteName(name);
}

void UIHomeLeagueRankingItem::SetOnPushStatus(Action action) {
    if (m_statusButton) m_statusButton->Clicked.Add(std::move(action));
}

void UIHomeLeagueRankingItem::SetOnPushPlayer(Action action) {
    if (m_playerButton) m_playerButton->Clicked.Add(std::move(action));
}

// ---- the page

void UIHomeLeagueRanking::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

// Opens on the fan list around the player. The state becomes Run only after ChangeRanking has
// filled the rows and ForcusScroll has recorded the scroll origin that UpdateViewRange measures
// from. The tab sprites are set here because ChangeRanking leaves them alone.
void UIHomeLeagueRanking::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    ChangeRanking(RankingMode::User);
    PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
    m_state = State::Run;
    if (m_leagueTab) m_leagueTab->SetSpriteName(kTabOff);
    if (m_soulTab) m_soulTab->SetSpriteName(kTabOn);
}

// Going back to Idle stops the view range updates. The page also destroys the object given to
// SetFriendManagerObject, so whoever handed it over must not use it after the page closes.
void UIHomeLeagueRanking::Close() {
    m_state = State::Idle;
    if (m_friendManagerObject) Destroy(m_friendManagerObject);
    m_friendManagerObject = nullptr;
    Hide();
}

// Walks the list until RowOf returns null, which also yields an empty result when there is no
// manager or no list.
std::vector<uint32_t> UIHomeLeagueRanking::ListedIds() const {
    std::vector<uint32_t> ids;
    for (size_t i = 0;; ++i) {
        const UserPvpStatusModel* row = RowOf(m_rankingMode, i);
        if (!row) return ids;
        ids.push_back(row->userId);
    }
}

void UIHomeLeagueRanking::ChangeRanking(RankingMode mode) {
    m_rankingMode = mode;
    // The count comes first: the empty notice, the window of animated rows and the scrolling all
    // depend on it.
    m_rankingNum = static_cast<int>(ListedIds().size());
    SetActive(m_emptyObj, m_rankingNum == 0);
    if (m_rankingNum == 0 && m_emptyLabel && MessageManager::IsValid()) {
        m_emptyLabel->SetText(MessageManager::I()->GetMessage(EmptyKey(mode)));
    }
    m_scrollMy = GetMyPosition();
    // The best lists open at the top, the others on the player's row, which is -1 if he is not
    // listed.
    m_scrollForcus = mode == RankingMode::Best || mode == RankingMode::SoulBest ? 0 : m_scrollMy;
    // A computed start is never below 0, so -1 makes the next UpdateViewRange run OnView on the
    // visible rows even if the new list stands at the same scroll position as the old one.
    m_scrollStart = -1;
    SetActive(m_switchBestObj, mode == RankingMode::Best || mode == RankingMode::SoulBest);
    SetActive(m_switchUserObj, mode == RankingMode::User || mode == RankingMode::SoulUser);
    SetupItemList();
}

// Gives the index of the player's row in the current list, or -1 without user data or when his id
// is not in it. SetupItemList compares row indices with it, so -1 highlights none.
int UIHomeLeagueRanking::GetMyPosition() const {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->User()) return -1;
    const std::vector<uint32_t> ids = ListedIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == data->User()->id) return static_cast<int>(i);
    }
    return -1;
}

void UIHomeLeagueRanking::SetupItemList() {
    const Ref<SceneObject> manualRoot = m_ManualRoot ? m_ManualRoot : Ref<SceneObject>(&Object());
    // ListedIds may have counted rows although RankingList() is missing, so the count is put back
    // to 0 and all pooled rows are parked. The other modes take the normal path below, where a
    // missing list simply means zero rows.
    if (m_rankingMode == RankingMode::SoulUser && !HasList(m_rankingMode)) {
        m_rankingNum = 0;
        ClearItemList(0, manualRoot);
        return;
    }
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<HomeManager> manager = HomeManager::I();
    const Ref<SceneObject> list = m_scrollView ? Ref<SceneObject>(&m_scrollView->Object()) : manualRoot;
    std::vector<FriendManager::UserPtr> users;
    // Taken from the focus, not from the scroll view, because the list is scrolled only after the
    // rows are placed.
    const int centre = WindowCentre(m_scrollForcus, m_rankingNum);
    for (int i = 0; i < m_rankingNum; ++i) {
        // Not null here, as m_rankingNum was counted from the same list through the same RowOf.
        const UserPvpStatusModel* row = RowOf(m_rankingMode, static_cast<size_t>(i));
        std::shared_ptr<FriendUserModel> user = manager ? manager->GetRankingUser(row->userId) : nullptr;
        const Ref<UIHomeLeagueRankingItem> item = GetItem(i);
        // The template gave no row, and further indices would fail the same way.
        if (!item) break;
        // These calls undo what ClearItemList does to a parked row: it was switched off, moved out
        // of the scroll view and made transparent.
        item->Object().SetActive(true);
        item->Object().SetParent(list, Keep::LocalValues);
        // Rows hang downward from the top at 210 units each, so row 3 stands at y = -630.
        item->Object().SetLocalPosition({0, -UIHomeLeagueRankingItem::Height * static_cast<float>(i), 0});
        item->Visible();
        item->SetData(*row, user, i == m_scrollMy, m_rankingMode);
        // A row without its user is no friend to follow.
        if (user) users.push_back(user);
        // Only the rows that will be on screen slide in. With 10 rows and the focus on 6, the
        // centre is 6 and rows 4 to 8 are added; the rest just stand in place.
        if (i >= centre - ScrollViewRangeHalf && i <= centre + ScrollViewRangeHalf && m_uiListAnimationHelper) {
            m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
        }
    }
    ForcusScroll(m_scrollForcus);
    // A shorter list than the one before leaves pooled rows over; they must not stay in the scroll
    // view with old data.
    ClearItemList(m_rankingNum, manualRoot);
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
    if (const Ref<FriendManager> friends = FriendManager::I()) friends->SetupUserList(users, true);
}

Ref<UIHomeLeagueRankingItem> UIHomeLeagueRanking::GetItem(int index) {
    // The handlers are attached when a row is made and not at each filling. Capturing n is sound
    // because rows are only ever appended to the pool, so a row keeps its index, and the handlers
    // look up its present user when pressed.
    return HelpListRow(m_itemPool, index, m_scrollView, Object(),
                       [this](const Ref<UIHomeLeagueRankingItem>& item, int n) {
                           item->SetOnPushStatus(Bind(this, [this, n] { OnPushStatus(n); }));
                           item->SetOnPushPlayer(Bind(this, [this, n] { OnPushPlayer(n); }));
                       });
}

void UIHomeLeagueRanking::ClearItemList(int start, Ref<SceneObject> parent) {
    // A negative start counts as 0, and one past the end of the pool does nothing. Parked rows
    // stay in the pool for the next longer list.
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < m_itemPool.size(); ++i) {
        if (!m_itemPool[i]) continue;
        m_itemPool[i]->Object().SetParent(parent, Keep::LocalValues);
        m_itemPool[i]->Hidden();
        // Hidden rows neither show their old players nor answer for them.
        m_itemPool[i]->Object().SetActive(false);
    }
}

bool UIHomeLeagueRanking::IsView(int current, int center) const {
    return UIHelper::InRowWindow(current, center, m_rankingNum, ScrollViewRangeHalf);
}

void UIHomeLeagueRanking::ResetScroll() {
    UIHelper::ResetScrollView(m_scrollView);
    if (!m_scrollView) return;
    const Ref<Engine::Panel> panel = m_scrollView->GetPanel();
    // Remembers where the view stands when scrolled to the top, including the panel's soft edge.
    // UpdateViewRange takes its distance from this value.
    m_scrollInitPos = m_scrollView->Object().LocalPosition().y + (panel ? panel->ClipSoftness().y : 0);
}

void UIHomeLeagueRanking::ForcusScroll(int forcus) {
    // The reset has to come first, since it records the origin at the top position. Recorded after
    // the scroll to the row, the origin would make the focused row count as the first one.
    ResetScroll();
    UIHelper::ScrollRowToMiddle(m_scrollView, forcus, UIHomeLeagueRankingItem::Height, m_rankingNum);
}

void UIHomeLeagueRanking::OnUpdate() {
    if (m_state == State::Run) UpdateViewRange();
}

// Finds the first row in view and calls OnView on it and the four after it, so icons are built
// only for rows that have been scrolled to.
void UIHomeLeagueRanking::UpdateViewRange() {
    if (!m_scrollView) return;
    const auto bound = [this](int value) { return std::clamp(value, 0, m_rankingNum); };
    // A distance of 450 gives 450 / 210, cut to row 2, and the range is rows 2 to 6. With only six
    // rows the end is clamped to 6 and row 5 is the last. Pulling the list above its top gives 0.
    const int start = bound(static_cast<int>((m_scrollView->Object().LocalPosition().y - m_scrollInitPos) /
                                             UIHomeLeagueRankingItem::Height));
    const int end = bound(start + ScrollViewRange);
    // Nothing more to do until the scroll has crossed into another row.
    if (start == m_scrollStart) return;
    m_scrollStart = start;
    // The pool is checked as well as the count, because it can be shorter when SetupItemList had
    // to stop early.
    for (int i = start; i < end && i < static_cast<int>(m_itemPool.size()); ++i) {
        if (m_itemPool[static_cast<size_t>(i)]) m_itemPool[static_cast<size_t>(i)]->OnView();
    }
}

// Switches between the best list and the player's surroundings while staying with fans or soul, so
// the tabs need no change.
void UIHomeLeagueRanking::OnPushSwitch() {
    switch (m_rankingMode) {
        case RankingMode::Best: ChangeRanking(RankingMode::User); break;
        case RankingMode::User: ChangeRanking(RankingMode::Best); break;
        case RankingMode::SoulBest: ChangeRanking(RankingMode::SoulUser); break;
        case RankingMode::SoulUser: ChangeRanking(RankingMode::SoulBest); break;
    }
}

void UIHomeLeagueRanking::OnPushLeagueTab() {
    if (m_leagueTab && m_leagueTab->SpriteName() == kTabOff) return;
    // Changing tabs keeps the kind of view: from the best by soul to the best by fans, and from
    // the player's part to the player's part. OnPushSoulTab does the same in the other direction.
    ChangeTab(m_rankingMode == RankingMode::SoulBest ? RankingMode::Best : RankingMode::User);
}

void UIHomeLeagueRanking::OnPushSoulTab() {
    if (m_soulTab && m_soulTab->SpriteName() == kTabOff) return;
    ChangeTab(m_rankingMode == RankingMode::Best ? RankingMode::SoulBest : RankingMode::SoulUser);
}

void UIHomeLeagueRanking::ChangeTab(RankingMode mode) {
    const bool soul = IsSoul(mode);
    if (m_leagueTab) m_leagueTab->SetSpriteName(soul ? kTabOn : kTabOff);
    if (m_soulTab) m_soulTab->SetSpriteName(soul ? kTabOff : kTabOn);
    ChangeRanking(mode);
}

void UIHomeLeagueRanking::OnPushPlayer(int index) {
    // The index is the row's place in the pool, fixed when it was made. A row without its user
    // does nothing.
    if (m_rankingNum == 0 || index < 0 || index >= static_cast<int>(m_itemPool.size())) return;
    if (!m_itemPool[static_cast<size_t>(index)]->User()) return;
    const Ref<Engine::Panel> list = m_scrollView ? m_scrollView->GetPanel() : nullptr;
    FriendHelper::ShowOtherOrder(Ref<SceneObject>(&Object()), *m_itemPool[static_cast<size_t>(index)]->User(),
                                 list ? list->Depth() + 1 : Depth() + 1, {});
}

// Opens the profile of the row's present user. Setting isNpc on the player's own entry changes the
// shared model, not a copy, so other holders of it see the flag too.
void UIHomeLeagueRanking::OnPushStatus(int index) {
    if (m_rankingNum == 0 || index < 0 || index >= static_cast<int>(m_itemPool.size())) return;
    const std::shared_ptr<FriendUserModel> user = m_itemPool[static_cast<size_t>(index)]->User();
    if (!user) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The player's own row offers nothing to follow.
    if (data && data->User() && data->User()->id == user->id) user->isNpc = true;
    ShowFriendStatus(user);
}

void UIHomeLeagueRanking::ShowFriendStatus(std::shared_ptr<FriendUserModel> user) {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!screens || !FriendManager::I()) return;
    const Ref<UIFriendConfirm> dialog = screens->GetUIFriendConfirm();
    if (!dialog) return;
    // The callback holds its own reference to the user, so it still acts on the player the dialog
    // was opened for if the row is refilled meanwhile.
    dialog->Open(user, Bind(this, [this, user](UIFriendConfirm::Result result) {
                     HandleConfirm(user, static_cast<int>(result));
                 }));
    if (const Ref<SceneObject> root = ProfileRoot()) {
        // The dialog leaves its former parent but keeps its local values, and the scale is then
        // set to one. Without a root it stays where it is.
        dialog->Object().SetParent(root, Keep::LocalValues);
        dialog->Object().SetLocalScale(Vector3::One);
    }
    // Over the list: the page's own panels stand above the depth the dialog would take on its own.
    const Ref<Engine::Panel> list = m_scrollView ? m_scrollView->GetPanel() : nullptr;
    // At least 10, and two above the list's panel if that is higher: a list at depth 5 gives 10,
    // one at 12 gives 14.
    dialog->SetDepth(std::max(kProfileDepth, list ? list->Depth() + 2 : 0));
}

void UIHomeLeagueRanking::HandleConfirm(std::shared_ptr<FriendUserModel> user, int result) {
    if (!FriendNetworkManager::IsValid() || !user) return;
    const uint32_t id = user->id;
    // Looks the dialog up again when it runs instead of holding on to it, and does nothing if it
    // is gone by then.
    const auto redraw = [user] {
        const Ref<FriendUIManager> screens = FriendUIManager::I();
        if (const Ref<UIFriendConfirm> dialog = screens ? screens->GetUIFriendConfirm() : nullptr) {
            dialog->UpdateRelation(user);
        }
    };
    switch (static_cast<UIFriendConfirm::Result>(result)) {
        case UIFriendConfirm::Result::Follow:
            // In all three requests the local friend data changes in the callback and before
            // redraw, so that the dialog reads the new relation. The callbacks capture only the id
            // and the redraw step, not the page, and so do not depend on it still being open.
            FriendNetworkManager::I()->RequestFriendFollow(id, [id, redraw] {
                if (const Ref<FriendManager> friends = FriendManager::I()) friends->FollowUser(id);
                redraw();
            });
            break;
        case UIFriendConfirm::Result::UnFollow:
            FriendNetworkManager::I()->RequestFriendUnFollow(id, [id, redraw] {
                if (const Ref<FriendManager> friends = FriendManager::I()) friends->UnFollowUser(id);
                redraw();
            });
            break;
        case UIFriendConfirm::Result::UnFollower:
            FriendNetworkManager::I()->RequestFriendRemoveFollower(id, [id, redraw] {
                if (const Ref<FriendManager> friends = FriendManager::I()) friends->UnFollowerUser(id);
                redraw();
            });
            break;
        case UIFriendConfirm::Result::Detail: ShowLeaderDetail(user); break;
    }
}

void UIHomeLeagueRanking::ShowLeaderDetail(const std::shared_ptr<FriendUserModel>& user) {
    if (!user || !user->leader) return;
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(Ref<SceneObject>(&Object()));
    if (!detail) return;
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    const Ref<UIFriendConfirm> dialog = screens ? screens->GetUIFriendConfirm() : nullptr;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    // Two above the profile dialog it is opened from, so a dialog at 10 puts the detail at 12;
    // without a dialog it is counted from the page.
    setting->depth = (dialog ? dialog->Depth() : Depth()) + 2;
    setting->isShowLeagueRecord = true;
    detail->Setup(user->leader, setting, {}, nullptr, {});
}

}  // namespace Korvex
