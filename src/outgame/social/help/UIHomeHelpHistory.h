/*
 * Pairs the row of one league match with the list page that shows such rows. The page inherits
 * pooling, placing and scrolling from UIHomeHelpList and adds the empty notice, the filling of a
 * row from its record and the ownership of the friend manager object. Each row is given the page
 * as its panel, from which it takes the parent and depth for the screens it opens.
 */
#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/help/UIHomeHelpList.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct FriendUserModel;
struct LeagueRecodeDataModel;
class UIOPlayerIconBase;

/// One league match of the history: both clubs, the score or the give-up, the opponent's name and leader card.
class UIHomeHelpHistoryItem final : public KuiObject {
public:
    // The numbers are part of the data format: SetUp compares and casts the record's resultType to
    // these values, so they must not be renumbered.
    NESTED_ENUM(Status, int, Win = 1, Lose = 2, Draw = 3)
    static constexpr float Height = 210.0F;
    static constexpr const char* kTemplate = "UIHomeHelpHistoryItem";

    void Initialize() override {}
    void Visible();
    void SetUp(const LeagueRecodeDataModel& record, Ref<UIHomePanel> panel);
    void OnPushDetail();
    void OnPushPlayer();

    const std::shared_ptr<FriendUserModel>& User() const { return m_User; }

private:
    Ref<SceneObject> m_iconRoot;
    Ref<Engine::Sprite> m_StatusIconSprite;
    Ref<Engine::Sprite> m_BaseSprite;
    Ref<Engine::Sprite> m_NameBaseSprite;
    Ref<Engine::Label> m_MyScore;
    Ref<Engine::Label> m_RivalScore;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_GiveupLabel;
    Ref<Engine::Sprite> m_MyTeamIcon;
    Ref<Engine::Sprite> m_RivalTeamIcon;
    Ref<SceneObject> m_ScoreRoot;
    Ref<SceneObject> m_GiveupRoot;
    Ref<Engine::Button> m_PlayerIconButton;
    Ref<SceneObject> m_UserDetailButton;
    // Null until the row first shows an opponent with a leader; reused from then on.
    Ref<UIOPlayerIconBase> m_playerIcon;
    // Shared ownership keeps the opponent valid for the buttons even if the help data is replaced
    // while the row is shown.
    std::shared_ptr<FriendUserModel> m_User;
    // May be null; the buttons then use the row itself as parent and a page depth of 0.
    Ref<UIHomePanel> m_Panel;

    REFLECT(UIHomeHelpHistoryItem, KuiObject, m_iconRoot, m_StatusIconSprite, m_BaseSprite, m_NameBaseSprite, m_MyScore,
            m_RivalScore, m_NameLabel, m_GiveupLabel, m_MyTeamIcon, m_RivalTeamIcon, m_ScoreRoot, m_GiveupRoot,
            m_PlayerIconButton, m_UserDetailButton, OnPushDetail, OnPushPlayer)
};

/// The help desk's recent league matches, in the server's order.
class UIHomeHelpHistory final : public UIHomeHelpList<UIHomeHelpHistoryItem> {
public:
    static constexpr int ScrollViewRange = 5;
    // Half of the range, rounded down: two rows on either side of the centre one make 2 + 1 + 2 =
    // 5.
    static constexpr int ScrollViewRangeHalf = 2;
    static constexpr int kAnimatedRows = 5;

    UIHomeHelpHistory() : UIHomeHelpList(kAnimatedRows, ScrollViewRangeHalf) {}

    // Hands the object over to the page, whose Close destroys it.
    void SetFriendManager(Ref<SceneObject> object) { m_FriendManager = std::move(object); }
    Ref<SceneObject> FriendManager() const { return m_FriendManager; }

    void Open(ResultCallback onResult);
    void Close() override;

protected:
    void SetUpRow(UIHomeHelpHistoryItem& item, int index) override;

private:
    Ref<SceneObject> m_emptyObject;
    Ref<SceneObject> m_FriendManager;

    REFLECT(UIHomeHelpHistory, UIHomePanel, m_scrollView, m_animationPlayer, m_beltAnimationHelper, m_emptyObject,
            OnPushBack)
};

}  // namespace Korvex
