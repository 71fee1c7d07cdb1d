/*
 * Fills one row of a friend list from a user record and passes pushes on its two buttons to the
 * actions set by the list. The widgets are checked for null before use, so a template may leave
 * some out.
 */
#include "src/outgame/social/friends/UIFriendProfileItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/outgame/social/FriendHelper.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIFriendProfileItem)

void UIFriendProfileItem::SetOnPushUser(Action action) {
    // Clicked.Add appends to the handlers, so each setter is meant to be called once per row, as
    // the list does when it creates one.
    if (m_userButton) m_userButton->Clicked.Add(std::move(action));
}

void UIFriendProfileItem::SetOnPushPlayer(Action action) {
    if (m_playerButton) m_playerButton->Clicked.Add(std::move(action));
}

// Changes only the alpha; whether the object is active is up to the list.
void UIFriendProfileItem::Visible() {
    if (m_rootWidget) m_rootWidget->SetAlpha(1);
}

void UIFriendProfileItem::Hidden() {
    if (m_rootWidget) m_rootWidget->SetAlpha(0);
}

void UIFriendProfileItem::SetData(const FriendUserModel& user) {
    if (m_teamNameLabel) m_teamNameLabel->SetText(user.teamName);
    if (m_userRankLabel) m_userRankLabel->SetText("Rank." + std::to_string(user.level));
    if (m_userNameLabel) m_userNameLabel->SetText(user.name);
    // What a player wrote shows as he wrote it, never as markup.
    if (m_userCommentLabel) {
        m_userCommentLabel->SetMarkup(false);
        m_userCommentLabel->SetText(user.appealComment);
    }
    if (m_lastLoginLabel) m_lastLoginLabel->SetText(FriendHelper::GetLastLoginTimeStr(user.loginAt));
    // A user without a pvp record shows a rating of 0.
    if (m_ratingLabel) m_ratingLabel->SetText(std::to_string(user.pvp ? user.pvp->ratingPoint : 0));
    SetupRelation(user);
    if (user.leader && m_iconRoot) {
        // The icon is created for the first leader and updated afterwards, so a reused row doesn't
        // collect a second one.
        if (!m_playerIcon) {
            m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(user.leader, m_iconRoot);
        } else {
            m_playerIcon->UpdateIcon(user.leader, true);
        }
    }
}

void UIFriendProfileItem::SetupRelation(const FriendUserModel& user) {
    if (!m_relationIcon) return;
    const std::string name = FriendHelper::GetRelationSpriteName(user.follow, user.follower);
    // No sprite name means there is no relation to show, and the icon is hidden.
    m_relationIcon->Object().SetActive(!name.empty());
    if (!name.empty()) m_relationIcon->SetSpriteName(name);
}

void UIFriendProfileItem::SetEnableButton(bool enable) {
    if (m_userButton) m_userButton->SetInteractable(enable);
    if (m_playerButton) m_playerButton->SetInteractable(enable);
}

}  // namespace Korvex
