/*
 * Fills the page of recent league matches and handles the buttons of its rows. Open counts the
 * records in HomeManager's help data and hands the count to the base list, which calls SetUpRow
 * for each index; that reads the record and gives it to the row. A row keeps the opponent's user
 * for its two buttons: one opens the profile dialog and turns its answers into follow requests,
 * the other shows the opponent's order. The page also owns the friend manager object, which lives
 * until Close.
 */
#include "src/outgame/social/help/UIHomeHelpHistory.h"

#include <cctype>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeManager.h"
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

REGISTER(UIHomeHelpHistoryItem)
REGISTER(UIHomeHelpHistory)

namespace {

using ExtensionMethod::SetActive;

constexpr int kProfileDepth = 10;

void SetTeamSprite(const Ref<Engine::Sprite>& sprite, uint32_t team) {
    if (!sprite) return;
    const std::string name = UIHelper::CommonTeamIconString(static_cast<Baseball::Team>(team));
    // Switched both ways because rows are reused: a team without an icon name hides the sprite,
    // and the next record with one shows it again.
    sprite->Object().SetActive(!name.empty());
    if (!name.empty()) sprite->SetSpriteName(name);
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The interface root that a profile dialog stands under: the scene's "UIRoot", or the home screens' own root.
Ref<SceneObject> ProfileRoot() {
    if (const Ref<SceneObject> root = SceneObject::FindInScenes("/UIRoot")) return root;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    return screens ? screens->Root2D() : nullptr;
}

}  // namespace

void UIHomeHelpHistoryItem::Visible() {
    if (const Ref<Engine::Widget> widget = Object().GetComponent<Engine::Widget>()) widget->SetAlpha(1);
}

// The row may have shown another match before, so the roots and buttons are set to on or off for
// each record and not merely switched on.
void UIHomeHelpHistoryItem::SetUp(const LeagueRecodeDataModel& record, Ref<UIHomePanel> panel) {
    m_Panel = std::move(panel);
    m_User = record.opponentUser;
    SetActive(m_ScoreRoot, !record.isGiveUp);
    SetActive(m_GiveupRoot, record.isGiveUp);
    if (m_GiveupLabel && MessageManager::IsValid()) {
        // Filled for played matches too, where its root is hidden. Only Win selects the winning
        // text; any other result takes the losing one.
        m_GiveupLabel->SetText(MessageManager::I()->GetMessage(record.resultType == static_cast<uint32_t>(Status::Win)
                                                                   ? "LEAGUE_RESULT_GIVEUP_WIN"
                                                                   : "LEAGUE_RESULT_GIVEUP_LOSE"));
    }
    if (m_MyScore) m_MyScore->SetText(std::to_string(record.myScore));
    if (m_RivalScore) m_RivalScore->SetText(std::to_string(record.opponentScore));
    if (m_NameLabel) m_NameLabel->SetText(m_User ? m_User->name : "");
    // A computer-controlled opponent, or none at all, has no profile to open, so both the icon
    // button and the detail button are turned off.
    const bool real = m_User && !m_User->isNpc;
    if (m_PlayerIconButton) m_PlayerIconButton->SetInteractable(real);
    SetActive(m_UserDetailButton, real);
    SetTeamSprite(m_MyTeamIcon, record.teamId);
    SetTeamSprite(m_RivalTeamIcon, record.targetTeamId);
    // A result outside the three has no look of its own: it shows as a draw.
    const uint32_t type = record.resultType >= 1 && record.resultType <= 3 ? record.resultType : 3;
    // The sprite names are built from the enumerator's name: a result of 2 is Lose, lowered to
    // "lose", which gives "history_icon_lose", "history_frame_lose" and "history_frame_lose_name".
    // Renaming a Status value therefore changes the sprites that are asked for.
    const std::string status = Lower(EnumName(static_cast<Status>(type)));
    if (m_StatusIconSprite) m_StatusIconSprite->SetSpriteName("history_icon_" + status);
    if (m_BaseSprite) m_BaseSprite->SetSpriteName("history_frame_" + status);
    if (m_NameBaseSprite) m_NameBaseSprite->SetSpriteName("history_frame_" + status + "_name");
    if (m_User && m_User->leader && m_iconRoot) {
        // The icon is created once for a row and afterwards only updated with the new leader, so
        // refilling a row does not stack icons under the root.
        if (!m_playerIcon) {
            m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(m_User->leader, m_iconRoot);
        } else {
            m_playerIcon->UpdateIcon(m_User->leader, true);
        }
    }
}

void UIHomeHelpHistoryItem::OnPushDetail() {
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (!screens || !FriendManager::I() || !m_User) return;
    const Ref<UIFriendConfirm> dialog = screens->GetUIFriendConfirm();
    if (!dialog) return;
    // The dialog's callback keeps its own share of the user. The row may be filled with another
    // match before the answer comes, and the request must still go to the player whose profile was
    // opened.
    const std::shared_ptr<FriendUserModel> user = m_User;
    dialog->Open(user, [user](UIFriendConfirm::Result result) {
        if (!FriendNetworkManager::IsValid()) return;
        const uint32_t id = user->id;
        // Finds the dialog again through FriendUIManager when the request is answered, and does
        // nothing if the friend screens are gone by then.
        const auto redraw = [user] {
            const Ref<FriendUIManager> ui = FriendUIManager::I();
            if (const Ref<UIFriendConfirm> shown = ui ? ui->GetUIFriendConfirm() : nullptr) shown->UpdateRelation(user);
        };
        switch (result) {
            case UIFriendConfirm::Result::Follow:
                // All three requests follow the same order on their answer: the friend data is
                // changed first, then the dialog is redrawn, so that it shows the new relation.
                FriendNetworkManager::I()->RequestFriendFollow(id, [id, redraw] {
                    if (const Ref<Korvex::FriendManager> friends = Korvex::FriendManager::I()) {
                        friends->FollowHistoryUser(id, true);
                    }
                    redraw();
                });
                break;
            case UIFriendConfirm::Result::UnFollow:
                FriendNetworkManager::I()->RequestFriendUnFollow(id, [id, redraw] {
                    if (const Ref<Korvex::FriendManager> friends = Korvex::FriendManager::I()) {
                        friends->FollowHistoryUser(id, false);
                    }
                    redraw();
                });
                break;
            case UIFriendConfirm::Result::UnFollower:
                FriendNetworkManager::I()->RequestFriendRemoveFollower(id, [id, redraw] {
                    if (const Ref<Korvex::FriendManager> friends = Korvex::FriendManager::I()) {
                        friends->FollowerHistoryUser(id);
                    }
                    redraw();
                });
                break;
            case UIFriendConfirm::Result::Detail: break;
        }
    });
    // Keep::LocalValues carries the old local scale over to the new parent, so it is set back to
    // one. With neither root present the dialog stays under its current parent.
    if (const Ref<SceneObject> root = ProfileRoot()) {
        dialog->Object().SetParent(root, Keep::LocalValues);
        dialog->Object().SetLocalScale(Vector3::One);
    }
    // Over the list: the page's own panels stand above the depth the dialog would take on its own.
    const int listDepth = m_Panel ? m_Panel->Depth() + 3 : 0;
    // At least 10, and three above the page: a page depth of 12 gives 15, while a depth of 4 gives
    // 7 and so 10. Without a panel the result is 10.
    dialog->SetDepth(std::max(kProfileDepth, listDepth));
}

void UIHomeHelpHistoryItem::OnPushPlayer() {
    // Checked here too, so the handler does not rely on the icon button having been disabled by
    // SetUp.
    if (!m_User || m_User->isNpc) return;
    const Ref<SceneObject> parent = m_Panel ? Ref<SceneObject>(&m_Panel->Object()) : Ref<SceneObject>(&Object());
    FriendHelper::ShowOtherOrder(parent, *m_User, m_Panel ? m_Panel->Depth() : 0, {});
}

void UIHomeHelpHistory::Open(ResultCallback onResult) {
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    // Absent help data counts as zero rows, so SetUpRow is not called for it.
    const int rows = help ? static_cast<int>(help->LeagueRecords.size()) : 0;
    // No matches, whether the list is absent or empty, shows the notice.
    SetActive(m_emptyObject, rows == 0);
    OpenList(std::move(onResult), rows);
}

void UIHomeHelpHistory::Close() {
    // The state creates a new object on each entry, so this one is destroyed with the page.
    // Clearing the reference lets a second Close pass without destroying again.
    if (m_FriendManager) Destroy(m_FriendManager);
    m_FriendManager = nullptr;
    Hide();
}

// Needs held help data and an index below its record count. Open provides both, as it takes the
// count from the same data and the base list fills its rows before OpenList returns.
void UIHomeHelpHistory::SetUpRow(UIHomeHelpHistoryItem& item, int index) {
    const Ref<HomeManager> manager = HomeManager::I();
    const auto& help = manager ? manager->HelpData() : nullptr;
    item.SetUp(help->LeagueRecords[static_cast<size_t>(index)], Ref<UIHomePanel>(this));
}

}  // namespace Korvex
