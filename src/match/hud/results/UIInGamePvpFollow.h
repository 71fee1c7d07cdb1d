#pragma once

#include <memory>
#include <string>

#include "src/Prelude.h"

namespace Engine {
class Label;
class Panel;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class PlayerInfo;
class PsdLayerSpriteFont;
class UIOPlayerIconBase;
class UIUserIncentiveItem;
struct TargetUserModel;
struct UserPvpStatusModel;

/// The offer, after a match against another player, to follow him: his leader's card, name, comment, level and
/// rating, a follow or an unfollow button that asks the server at once, his deck order behind the card, and after a
/// league match a switch that stops the offer after later league matches. OK hands the switch's value to the opener.
class UIInGamePvpFollow final : public Component {
public:
    using CloseCallback = Callback<void(bool)>;
    static constexpr const char* kTemplate = "UIInGamePvpFollow";
    static constexpr int kFrameHeight = 640;
    static constexpr int kFrameHeightWithoutSwitch = 540;
    static constexpr float kShiftWithoutSwitch = 50;

    static Ref<UIInGamePvpFollow> Instantiate(Ref<SceneObject> parent);

    void Open(std::shared_ptr<TargetUserModel> user, std::shared_ptr<UserPvpStatusModel> pvp, CloseCallback onClose);
    void Close();
    void ShowIgnoreToggle(bool isActive);
    void SetFollowMessage(const std::string& message);
    void SetupDisp(std::shared_ptr<TargetUserModel> user, const std::shared_ptr<UserPvpStatusModel>& pvp);
    void SetupPlayerIcon(const std::shared_ptr<PlayerInfo>& player);
    void SetupFollowButton(bool isFollow);
    void SetMaskActive(bool isActive);

    void OnPushOk() { Close(); }
    void OnPushFollow();
    void OnPushUnFollow();
    void OnPushPlayer();
    void OnIgnoreToggle();

    const std::shared_ptr<TargetUserModel>& user() const { return m_user; }

private:
    Ref<SceneObject> m_root;
    Ref<SceneObject> m_iconRoot;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Sprite> m_frameSprite;
    Ref<SceneObject> m_offsetTrans;
    Ref<SceneObject> m_okButtonTrans;
    Ref<Engine::Label> m_followMessageLabel;
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_commentLabel;
    Ref<Engine::Label> m_ratingLabel;
    Ref<Engine::Toggle> m_ignoreToggle;
    Ref<PsdLayerSpriteFont> m_rankFont;
    Ref<SceneObject> m_mask;
    Ref<SceneObject> m_followButton;
    Ref<SceneObject> m_unfollowButton;
    Ref<SceneObject> m_ignoreRoot;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<UIOPlayerIconBase> m_playerIcon;
    CloseCallback m_onClose;
    std::shared_ptr<TargetUserModel> m_user;
    bool m_closed = false;

    REFLECT(UIInGamePvpFollow, Component, m_root, m_iconRoot, m_panel, m_frameSprite, m_offsetTrans, m_okButtonTrans,
            m_followMessageLabel, m_nameLabel, m_commentLabel, m_ratingLabel, m_ignoreToggle, m_rankFont, m_mask,
            m_followButton, m_unfollowButton, m_ignoreRoot, m_dialogAnimationHelper, OnPushOk, OnPushFollow,
            OnPushUnFollow, OnPushPlayer, OnIgnoreToggle)
};

/// The reward of the last league match's league incentives: one icon with its name and amount, and OK.
class UIInGamePvpLeagueBonusDialog final : public Component {
public:
    /// Shows the dialog once; `onComplete` runs after it has closed.
    void Open(Action onComplete);
    void Close();
    void OnClickOk() { Close(); }

    bool IsShown() const { return m_isShow; }

private:
    Ref<SceneObject> m_iconRoot;
    Ref<Engine::Label> m_incentiveNameLabel;
    Ref<SceneObject> m_okButton;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<UIUserIncentiveItem> m_item;
    Action m_onComplete;
    bool m_isShow = false;

    REFLECT(UIInGamePvpLeagueBonusDialog, Component, m_iconRoot, m_incentiveNameLabel, m_okButton,
            m_dialogAnimationHelper, OnClickOk)
};

}  // namespace Korvex
