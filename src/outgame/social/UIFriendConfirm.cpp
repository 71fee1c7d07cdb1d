/*
 * Shows one player's profile as a dialog and turns its buttons into results for the caller's
 * callback. Open stores the callback and the user, writes the labels through Fill and picks the
 * relation buttons through SetupRelation. The push handlers first ask Accepts, so they do nothing
 * while the dialog is closed or the player's order is on view. Follow, unfollow and
 * remove-follower report a result and leave the dialog open; closing plays the animation back and
 * then hides it. The loading step that the friend screens share is here too.
 */
#include "src/outgame/social/UIFriendConfirm.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIFriendPanel)
REGISTER(UIFriendConfirm)

Ref<SceneObject> UIFriendPanel::InstantiateObject(const std::string& className, Ref<SceneObject> parent) {
    // A className of UIFriendMain loads Prefabs/UI/UIFriendMain. Without a resource manager the
    // Ref stays empty and takes the same null return as a failed load, so callers must check what
    // they get.
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject("Prefabs/UI/" + className, {}) : Ref<SceneObject>{};
    if (!created) return nullptr;
    if (parent) {
        created->SetParent(parent, Keep::LocalValues);
    } else {
        created->ResetLocalTransform();
    }
    return created;
}

Ref<UIFriendConfirm> UIFriendConfirm::Open(std::shared_ptr<FriendUserModel> user, ResultCallback onResult) {
    m_IsDialogOpen = true;
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    m_onResult = std::move(onResult);
    m_User = std::move(user);
    if (m_User) {
        Fill(*m_User);
        SetupRelation(m_User, !m_User->isNpc);
    }
    // Accepts reads this flag, so it goes up only after the labels and buttons have been set for
    // the new user.
    m_isOpenFlag = true;
    return Ref<UIFriendConfirm>(this);
}

std::string UIFriendConfirm::SeasonRecordText(const FriendUserModel& user) {
    // Each half of the text depends on its own record. 12 wins and 3 draws without a team record
    // give "12勝 3分 / - / -", while a team record without a battle record counts as zero wins and
    // draws, not as dashes.
    const auto& battle = user.battleRecord;
    const auto& team = user.teamRecord;
    if (battle && team) {
        return Format("{0}勝 {1}分 / {2} / {3}", battle->winCount, battle->drawCount,
                      Baseball::Logic::Format::ToRateString(team->battingAverage), team->era);
    }
    if (team) return "0勝 0分 / " + Baseball::Logic::Format::ToRateString(team->battingAverage) + " / " + team->era;
    if (battle) return Format("{0}勝 {1}分 / - / -", battle->winCount, battle->drawCount);
    return "- 勝 - 分 / - / -";
}

void UIFriendConfirm::Fill(const FriendUserModel& user) {
    if (m_teamNameLabel) m_teamNameLabel->SetText(user.teamName);
    if (m_userNameLabel) m_userNameLabel->SetText(user.name);
    // Shown as the user wrote it, never read as markup.
    if (m_commentLabel) {
        m_commentLabel->SetMarkup(false);
        m_commentLabel->SetText(user.appealComment);
    }
    if (m_rankFont) m_rankFont->SetText(std::to_string(user.level));
    if (m_ratingLabel) m_ratingLabel->SetText(std::to_string(user.pvp ? user.pvp->ratingPoint : 0));
    if (user.leader && m_iconRoot) {
        // The icon is made for the first user with a leader and updated after that, so opening the
        // dialog again does not stack icons under m_iconRoot.
        if (!m_playerIcon) {
            m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(user.leader, m_iconRoot);
        } else {
            m_playerIcon->UpdateIcon(user.leader, true);
        }
    }
    const auto& battle = user.battleRecord;
    // Without a battle record the array is five zeros, so the labels read 0 instead of keeping the
    // counts of the user shown before.
    const std::array<int, 5> wins =
        battle
            ? std::array<int, 5>{battle->leagueVictoryCount1, battle->leagueVictoryCount2, battle->leagueVictoryCount3,
                                 battle->leagueVictoryCount4, battle->leagueVictoryCount5}
            : std::array<int, 5>{};
    // The loop ends at the shorter of the two lists: with three labels bound, only the first three
    // counts are written.
    for (size_t i = 0; i < m_regionRecords.size() && i < wins.size(); ++i) {
        if (m_regionRecords[i]) m_regionRecords[i]->SetText(std::to_string(wins[i]));
    }
    if (m_seasonRecordLabel) m_seasonRecordLabel->SetText(SeasonRecordText(user));
    if (user.pvp) {
        HomeUIManager::SetupRegionLogo(user.pvp->regionId, user.pvp->bestWinStreak, m_textureRegionLogoBase,
                                       m_textureRegionLogoIcon);
    }
}

void UIFriendConfirm::SetupRelation(const std::shared_ptr<FriendUserModel>& user, bool isShowRelation) {
    const Ref<SceneObject> root = m_ManualRoot ? m_ManualRoot : Ref<SceneObject>(&Object());
    // Every button goes back to the root and is switched off first, so a second call, as after a
    // follow, starts from the same state and the grid keeps no button of the old relation.
    for (const Ref<Engine::Button>& button : {m_followButton, m_unFollowButton, m_unFollowerButton}) {
        if (!button) continue;
        button->Object().SetParent(root, Keep::LocalValues);
        button->Object().SetActive(false);
    }
    if (isShowRelation && user) {
        // Follow and unfollow exclude each other, while remove-follower depends on the other
        // direction alone. A user who follows the player but is not followed back gets follow and
        // remove-follower.
        const Ref<Engine::Button> shown = user->follow ? m_unFollowButton : m_followButton;
        if (shown) shown->Object().SetActive(true);
        if (user->follower && m_unFollowerButton) m_unFollowerButton->Object().SetActive(true);
    }
    if (!m_followGrid) return;
    // Only the active buttons move into the grid, always in this order, and Reposition comes last
    // because it has to lay out the final set.
    for (const Ref<Engine::Button>& button : {m_followButton, m_unFollowButton, m_unFollowerButton}) {
        if (button && button->Object().ActiveSelf()) {
            button->Object().SetParent(Ref<SceneObject>(&m_followGrid->Object()), Keep::LocalValues);
        }
    }
    m_followGrid->Reposition();
}

void UIFriendConfirm::Raise(Result result) {
    if (m_onResult) m_onResult(result);
}

void UIFriendConfirm::OnPushFollow() {
    if (!Accepts()) return;
    const Ref<FriendManager> friends = FriendManager::I();
    const auto& info = friends ? friends->FriendInfo() : nullptr;
    // The limit itself is already full: with a followMax of 30, a count of 29 raises Follow and a
    // count of 30 brings up the notice.
    if (info && info->followCount < info->followMax) {
        Raise(Result::Follow);
        return;
    }
    const Ref<FriendUIManager> screens = FriendUIManager::I();
    if (const Ref<UIDialog> dialog = screens ? screens->GetUIDialog() : nullptr) {
        dialog->SetDepth(Depth() + 2);
        dialog->Open(kFollowLimitTitle, kFollowLimitText, UIDialog::Type::Ok, {});
    }
}

void UIFriendConfirm::OnPushUnFollow() {
    if (Accepts()) Raise(Result::UnFollow);
}

void UIFriendConfirm::OnPushUnFollower() {
    if (Accepts()) Raise(Result::UnFollower);
}

void UIFriendConfirm::OnPushPlayer() {
    if (!Accepts()) return;
    if (!m_User) return;
    // Raised before the order view opens, so that the callback which lowers it cannot come first.
    // Until then Accepts turns away every button, the close button included.
    m_isShowOtherOrder = true;
    FriendHelper::ShowOtherOrder(Ref<SceneObject>(&Object()), *m_User, Depth() + 2,
                                 Bind(this, [this] { m_isShowOtherOrder = false; }));
}

void UIFriendConfirm::OnPushClose() {
    if (!Accepts()) return;
    Close();
}

void UIFriendConfirm::Close() {
    // The flags drop before the animation starts, so a second call during the fade returns here
    // and Hide is not queued twice.
    if (!m_isOpenFlag || !m_IsDialogOpen) return;
    m_isOpenFlag = false;
    m_IsDialogOpen = false;
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

}  // namespace Korvex
