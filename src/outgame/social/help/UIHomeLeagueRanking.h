#pragma once

#include <memory>
#include <vector>

#include "src/outgame/home/HomeManager.h"
#include "src/outgame/social/help/UIHomeHelp.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct FriendUserModel;
class UIListAnimationHelper;
class UIOPlayerIconBase;
struct UserPvpStatusModel;

/// One row of the league ranking: rank, name, team, fans or soul, and the leader's icon, built when the row first
/// scrolls into view. A row whose user the answer lacks keeps its rank and count, with nothing to press.
class UIHomeLeagueRankingItem final : public KuiObject {
public:
    using RankingMode = HomeManager::RankingMode;
    static constexpr float Height = 210.0F;
    static constexpr const char* kTemplate = "UIHomeLeagueRankingItem";

    void Initialize() override {}
    void Visible();
    void Hidden();
    /// Builds the leader's icon, once a filling.
    void OnView();
    void SetData(const UserPvpStatusModel& pvp, std::shared_ptr<FriendUserModel> user, bool isHighLight,
                 RankingMode mode);
    void SetupDisp(const UserPvpStatusModel& pvp, const FriendUserModel* user, bool isHighLight, RankingMode mode);
    void SetupRanking(uint32_t ranking);
    void SetupTeamIcon(Baseball::Team teamId);

    void SetOnPushStatus(Action action);
    void SetOnPushPlayer(Action action);
    const std::shared_ptr<FriendUserModel>& User() const { return m_user; }
    void SetUser(std::shared_ptr<FriendUserModel> user) {
        m_user = std::move(user);
        m_isView = false;
    }

private:
    Ref<Engine::Widget> m_rootWidget;
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_teamNameLabel;
    Ref<Engine::Label> m_rankingLabel;
    Ref<Engine::Label> m_fanLabel;
    Ref<Engine::Label> m_soulLabel;
    Ref<Engine::Sprite> m_rankingSprite;
    Ref<Engine::Sprite> m_teamIconSprite;
    Ref<Engine::Button> m_statusButton;
    Ref<Engine::Button> m_playerButton;
    Ref<SceneObject> m_upperRankingObj;
    Ref<SceneObject> m_lowerRankingObj;
    Ref<SceneObject> m_highLightObj;
    Ref<SceneObject> m_iconRoot;
    Ref<SceneObject> m_leagueInfo;
    Ref<SceneObject> m_soulInfo;
    Ref<UIOPlayerIconBase> m_playerIcon;
    std::shared_ptr<FriendUserModel> m_user;
    bool m_isView = false;

    REFLECT(UIHomeLeagueRankingItem, KuiObject, m_rootWidget, m_nameLabel, m_teamNameLabel, m_rankingLabel, m_fanLabel,
            m_soulLabel, m_rankingSprite, m_teamIconSprite, m_statusButton, m_playerButton, m_upperRankingObj,
            m_lowerRankingObj, m_highLightObj, m_iconRoot, m_leagueInfo, m_soulInfo)
};

/// The help desk's league ranking: the top of the league and the part around the player, by fans and by soul. It
/// opens on the part around the player with his row in the middle, and the rows open profiles and orders.
class UIHomeLeagueRanking final : public UIHomeHelpPage<HelpPageResult> {
public:
    using RankingMode = HomeManager::RankingMode;
    NESTED_ENUM(State, int, Idle, Run)
    static constexpr int ScrollViewRange = 5;
    static constexpr int ScrollViewRangeHalf = 2;
    static constexpr float kSlideFromX = 800;

    void SetFriendManagerObject(Ref<SceneObject> object) { m_friendManagerObject = std::move(object); }
    Ref<SceneObject> FriendManagerObject() const { return m_friendManagerObject; }

    void Open(ResultCallback onResult);
    void Close() override;
    void ChangeRanking(RankingMode mode);
    void ChangeTab(RankingMode mode);
    void SetupItemList();
    Ref<UIHomeLeagueRankingItem> GetItem(int index);
    void ClearItemList(int start, Ref<SceneObject> parent);
    int GetMyPosition() const;
    bool IsView(int current, int center) const;
    void ForcusScroll(int forcus);
    void ResetScroll();
    void UpdateViewRange();

    void OnPushBack() { Answer(Result::Back); }
    void OnPushSwitch();
    void OnPushLeagueTab();
    void OnPushSoulTab();
    void OnPushPlayer(int index);
    void OnPushStatus(int index);
    /// The card detail of the user's leader over the ranking, with his league record.
    void ShowLeaderDetail(const std::shared_ptr<FriendUserModel>& user);
    void ShowFriendStatus(std::shared_ptr<FriendUserModel> user);

    RankingMode Mode() const { return m_rankingMode; }
    int RankingNum() const { return m_rankingNum; }
    int MyPosition() const { return m_scrollMy; }
    const std::vector<Ref<UIHomeLeagueRankingItem>>& Items() const { return m_itemPool; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    /// The user ids of the list shown, in order; every row's count is read again from the stored answer.
    std::vector<uint32_t> ListedIds() const;
    void HandleConfirm(std::shared_ptr<FriendUserModel> user, int result);

    Ref<Engine::ScrollView> m_scrollView;
    Ref<SceneObject> m_switchBestObj;
    Ref<SceneObject> m_switchUserObj;
    Ref<Engine::Button> m_switchButton;
    Ref<SceneObject> m_emptyObj;
    Ref<Engine::Label> m_emptyLabel;
    Ref<Engine::Sprite> m_leagueTab;
    Ref<Engine::Sprite> m_soulTab;
    std::vector<Ref<UIHomeLeagueRankingItem>> m_itemPool;
    std::shared_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    Ref<SceneObject> m_friendManagerObject;
    RankingMode m_rankingMode = RankingMode::User;
    int m_rankingNum = 0;
    State m_state = State::Idle;
    int m_scrollMy = -1;
    int m_scrollForcus = 0;
    int m_scrollStart = -1;
    float m_scrollInitPos = 0;

    REFLECT(UIHomeLeagueRanking, UIHomePanel, m_scrollView, m_switchBestObj, m_switchUserObj, m_switchButton,
            m_emptyObj, m_emptyLabel, m_animationPlayer, m_beltAnimationHelper, m_leagueTab, m_soulTab, OnPushBack,
            OnPushSwitch, OnPushLeagueTab, OnPushSoulTab)
};

}  // namespace Korvex
