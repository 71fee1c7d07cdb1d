#pragma once

#include <array>
#include <memory>

#include "src/outgame/social/UIFriendPanel.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
struct FriendUserModel;
class UIOPlayerIconBase;

/// Another player's profile: team, name, comment, level, rating, league record and leader card, with the follow,
/// unfollow and remove-follower buttons that fit the relation, and a look at his order. It sends nothing itself:
/// the caller hears the result, makes the call and redraws the relation.
class UIFriendConfirm final : public UIFriendPanel {
public:
    NESTED_ENUM(Result, int, Follow, UnFollow, UnFollower, Detail)
    using ResultCallback = Callback<void(Result)>;

    static constexpr const char* kFollowLimitTitle = "フォロー";
    static constexpr const char* kFollowLimitText = "これ以上フォロー出来ません";

    /// Opens for `user`; a computer-run player gets no relation buttons.
    Ref<UIFriendConfirm> Open(std::shared_ptr<FriendUserModel> user, ResultCallback onResult);
    void Close();
    void UpdateRelation(const std::shared_ptr<FriendUserModel>& user) { SetupRelation(user, true); }
    void SetupRelation(const std::shared_ptr<FriendUserModel>& user, bool isShowRelation);

    void OnPushFollow();
    void OnPushUnFollow();
    void OnPushUnFollower();
    void OnPushPlayer();
    void OnPushClose();

    /// "12勝 3分 / .285 / 3.21", with dashes for what the user lacks.
    static std::string SeasonRecordText(const FriendUserModel& user);
    bool IsOpen() const { return m_isOpenFlag; }
    const std::shared_ptr<FriendUserModel>& User() const { return m_User; }

private:
    void Fill(const FriendUserModel& user);
    bool Accepts() const { return m_isOpenFlag && !m_isShowOtherOrder; }
    void Raise(Result result);

    Ref<Engine::Button> m_followButton;
    Ref<Engine::Button> m_unFollowButton;
    Ref<Engine::Button> m_unFollowerButton;
    Ref<Engine::Grid> m_followGrid;
    Ref<Engine::Label> m_teamNameLabel;
    Ref<Engine::Label> m_userNameLabel;
    Ref<Engine::Label> m_commentLabel;
    Ref<Engine::Label> m_ratingLabel;
    Ref<Engine::Label> m_seasonRecordLabel;
    std::vector<Ref<Engine::Label>> m_regionRecords;
    Ref<Engine::Label> m_rankFont;
    Ref<AppUITexture> m_textureRegionLogoBase;
    Ref<AppUITexture> m_textureRegionLogoIcon;
    Ref<SceneObject> m_iconRoot;
    Ref<UIOPlayerIconBase> m_playerIcon;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;

    std::shared_ptr<FriendUserModel> m_User;
    ResultCallback m_onResult;
    bool m_IsDialogOpen = false;
    bool m_isOpenFlag = false;
    bool m_isShowOtherOrder = false;

    REFLECT(UIFriendConfirm, UIFriendPanel, m_followButton, m_unFollowButton, m_unFollowerButton, m_followGrid,
            m_teamNameLabel, m_userNameLabel, m_commentLabel, m_ratingLabel, m_seasonRecordLabel, m_regionRecords,
            m_rankFont, m_textureRegionLogoBase, m_textureRegionLogoIcon, m_iconRoot, m_dialogAnimationHelper,
            OnPushFollow, OnPushUnFollow, OnPushUnFollower, OnPushPlayer, OnPushClose)
};

}  // namespace Korvex
