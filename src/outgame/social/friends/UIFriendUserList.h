#pragma once

#include <memory>
#include <vector>

#include "src/outgame/social/UIFriendPanel.h"

namespace Engine {
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIFriendProfileItem;
class UIListAnimationHelper;

/// The friend lists: a page at a time of players, with the next page loaded when its last row comes into view. A row
/// opens the player's profile, whose answers become follow, unfollow and remove-follower calls. The follow list,
/// the follower list and the search differ only in what they fetch and show about it.
class UIFriendUserList : public UIFriendPanel {
public:
    void Open(Action onClose);
    void Close();
    void OnPushBack() { Close(); }
    void OnPushUser(int index);
    void OnPushPlayer(int index);
    void OnNextPage();
    void UpdatePage(bool isClear);
    void UpdateUserList(bool isClear);
    void ClearUserList();
    void ClearItemList(int start, Ref<SceneObject> parent);
    Ref<UIFriendProfileItem> GetItem(int index);
    void SetEnableItemButton(bool enable);

    int Page() const { return m_page; }
    int DispCount() const { return m_dispCount; }
    bool HasNextPageTrigger() const { return m_dispEvent >= 0; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;

    /// Asks for page `m_page` of the list, then calls `onComplete`.
    virtual void RequestPage(bool isClear, Action onComplete) = 0;
    /// The count against the limit, or nothing.
    virtual void UpdateCount() {}
    /// After a page has come, before its rows are filled.
    virtual void OnPageArrived() {}
    /// After its rows are filled.
    virtual void OnPageShown() {}
    /// The profile's and the row's relation after an answer.
    virtual void Refresh(int index);
    int ScrollDepth() const;

    Ref<SceneObject> m_emptyObject;
    Ref<Engine::ScrollView> m_userScroll;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    std::vector<Ref<UIFriendProfileItem>> m_itemPool;
    std::shared_ptr<UIListAnimationHelper> m_uiListAnimationHelper;
    Action m_onClose;
    int m_page = 1;
    int m_dispCount = 0;
    /// The row whose coming into view loads the next page; -1 for none.
    int m_dispEvent = -1;
    bool m_IsDialogOpen = false;

    REFLECT(UIFriendUserList, UIFriendPanel, m_emptyObject, m_userScroll, m_dialogAnimationHelper, OnPushBack)
};

class UIFriendFollow final : public UIFriendUserList {
protected:
    void RequestPage(bool isClear, Action onComplete) override;
    void UpdateCount() override;

private:
    Ref<Engine::Label> m_followLabel;

    REFLECT(UIFriendFollow, UIFriendUserList, m_followLabel)
};

class UIFriendFollower final : public UIFriendUserList {
protected:
    void RequestPage(bool isClear, Action onComplete) override;
    void UpdateCount() override;
    /// Seeing the followers clears their badge.
    void OnPageArrived() override;

private:
    Ref<Engine::Label> m_followerLabel;

    REFLECT(UIFriendFollower, UIFriendUserList, m_followerLabel)
};

class UIFriendSearch final : public UIFriendUserList {
public:
    NESTED_ENUM(Mode, int, Recommend, UserNameSearch)
    static constexpr const char* kSearchCaption = "名前検索";
    static constexpr const char* kSearchOperation = "検索するユーザー名を入力して下さい";
    static constexpr const char* kNotFound = "ユーザーが見つかりませんでした";
    static constexpr int kNameLimit = 12;

    void Open(Action onClose);
    void OnPushRecommend(bool isFirst);
    void OnPushRecommendButton() { OnPushRecommend(false); }
    void OnPushUserNameSearch();
    /// Starts a name search, once for one dialog.
    void SearchName(const std::string& name);
    Mode GetMode() const { return m_mode; }

protected:
    void RequestPage(bool isClear, Action onComplete) override;
    void OnPageShown() override;
    void Refresh(int index) override;

private:
    Mode m_mode = Mode::Recommend;
    std::string m_userName;
    bool m_isSearchLock = false;

    REFLECT(UIFriendSearch, UIFriendUserList, OnPushRecommendButton, OnPushUserNameSearch)
};

}  // namespace Korvex
