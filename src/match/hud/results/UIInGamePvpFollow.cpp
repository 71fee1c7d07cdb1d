/*
 * Drives two dialogs. The follow dialog fills its labels, icon and buttons from a shared user
 * model, sends a follow or unfollow request on a tap, and swaps the two buttons once the server
 * has answered without an error. Its Close hands the switch's value to the opener a single time
 * per Open, then plays the closing animation. The league bonus dialog adds the incentives up into
 * one amount, and on OK runs its callback and destroys its own object.
 */
#include "src/match/hud/results/UIInGamePvpFollow.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Toggle.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/OtherUserOrder.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/social/FriendMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIInGamePvpFollow)
REGISTER(UIInGamePvpLeagueBonusDialog)

namespace {

void SetY(const Ref<SceneObject>& object, float y) {
    if (!object) return;
    const Vector3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, y, at.z});
}

/// The reward icon's item type of gold among the league incentives.
constexpr uint8_t kGoldItemType = 4;
constexpr int kBonusIconDepth = 3;

}  // namespace

// The follow offer.

Ref<UIInGamePvpFollow> UIInGamePvpFollow::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIInGamePvpFollow> dialog =
        resources ? resources->Instantiate<UIInGamePvpFollow>(IO::Category::UI, kTemplate, parent) : nullptr;
    // The template's own place under the new parent.
    if (dialog) dialog->Object().ResetLocalTransform();
    return dialog;
}

void UIInGamePvpFollow::Open(std::shared_ptr<TargetUserModel> user, std::shared_ptr<UserPvpStatusModel> pvp,
                             CloseCallback onClose) {
    m_onClose = std::move(onClose);
    // Cleared on each Open, because Close returns early while it is set; without this a reopened
    // dialog could not be closed.
    m_closed = false;
    SetMaskActive(false);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    SetupDisp(std::move(user), pvp);
}

void UIInGamePvpFollow::SetupDisp(std::shared_ptr<TargetUserModel> user,
                                  const std::shared_ptr<UserPvpStatusModel>& pvp) {
    m_user = std::move(user);
    // The model is stored before this check, so a null user also turns the follow, unfollow and
    // player buttons into no-ops, as each of them tests m_user.
    if (!m_user) return;
    if (m_nameLabel) m_nameLabel->SetText(m_user->name);
    if (m_commentLabel) m_commentLabel->SetText(m_user->appealComment);
    if (m_ratingLabel) m_ratingLabel->SetText(std::to_string(pvp ? pvp->ratingPoint : 0));
    if (m_rankFont) m_rankFont->text = std::to_string(m_user->level);
    if (m_user->leader) SetupPlayerIcon(std::make_shared<PlayerInfo>(m_user->leader));
    SetupFollowButton(m_user->follow);
}

void UIInGamePvpFollow::SetupPlayerIcon(const std::shared_ptr<PlayerInfo>& player) {
    // The first call creates the icon and hangs it under m_iconRoot. Later calls only refresh it,
    // so filling the dialog again does not stack a second card on the first.
    if (m_playerIcon) {
        m_playerIcon->UpdateIcon(player, false);
        return;
    }
    const Ref<InGameUI> ui = InGameUI::I();
    m_playerIcon = ui ? ui->InstantiatePlayerSimpleIcon(player, false) : nullptr;
    if (m_playerIcon) m_playerIcon->Object().SetParent(m_iconRoot, Engine::Keep::LocalValues);
}

void UIInGamePvpFollow::SetupFollowButton(bool isFollow) {
    // Writes into the shared model, so everyone holding the same user sees the new state. When
    // SetupDisp calls this, the value is the model's own and nothing changes.
    if (m_user) m_user->follow = isFollow;
    if (m_followButton) m_followButton->SetActive(!isFollow);
    if (m_unfollowButton) m_unfollowButton->SetActive(isFollow);
}

void UIInGamePvpFollow::SetMaskActive(bool isActive) {
    if (m_mask) m_mask->SetActive(isActive);
}

void UIInGamePvpFollow::OnPushFollow() {
    if (!m_user || !AppNetworkManager::IsValid()) return;
    FriendFollowRequest request;
    request.toUserId = m_user->id;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    // The buttons and the model change only in the answer. A response with an error leaves the
    // follow button showing, so the player can tap again.
    AppNetworkManager::I()->Request<FriendFollowResponse>(
        request, Bind(this, [this](std::shared_ptr<FriendFollowResponse> response) {
            if (!response->HasError()) SetupFollowButton(true);
        }));
}

void UIInGamePvpFollow::OnPushUnFollow() {
    if (!m_user || !AppNetworkManager::IsValid()) return;
    FriendUnFollowRequest request;
    request.toUserId = m_user->id;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    AppNetworkManager::I()->Request<FriendUnFollowResponse>(
        request, Bind(this, [this](std::shared_ptr<FriendUnFollowResponse> response) {
            // Mirrors OnPushFollow: success brings the follow button back, an error keeps the
            // unfollow button.
            if (!response->HasError()) SetupFollowButton(false);
        }));
}

void UIInGamePvpFollow::OnPushPlayer() {
    if (!m_user) return;
    // The order opens one depth above this dialog's panel: a panel at depth 10 gives 11, and no
    // panel gives 1.
    OtherUserOrder::Show(Ref<SceneObject>(Object()), *m_user, (m_panel ? m_panel->Depth() : 0) + 1);
}

void UIInGamePvpFollow::OnIgnoreToggle() {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
}

void UIInGamePvpFollow::Close() {
    // A second tap while the dialog closes answers nothing more.
    if (m_closed) return;
    // Set before the callback runs, so a callback that calls Close again returns at the check
    // above instead of answering twice.
    m_closed = true;
    // Without a toggle the opener receives false.
    if (m_onClose) m_onClose(m_ignoreToggle && m_ignoreToggle->IsOn());
    SetMaskActive(true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->PlayBack(false, {});
}

// Without the switch the frame is 100 lower, 540 instead of 640, and the content and the OK button
// each shift by half of that, to y -50 and y 50. The positions are absolute, so repeated calls do
// not add up.
void UIInGamePvpFollow::ShowIgnoreToggle(bool isActive) {
    if (!m_ignoreRoot) return;
    m_ignoreRoot->SetActive(isActive);
    if (m_frameSprite) m_frameSprite->SetHeight(isActive ? kFrameHeight : kFrameHeightWithoutSwitch);
    SetY(m_offsetTrans, isActive ? 0 : -kShiftWithoutSwitch);
    SetY(m_okButtonTrans, isActive ? 0 : kShiftWithoutSwitch);
}

void UIInGamePvpFollow::SetFollowMessage(const std::string& message) {
    // An empty message keeps the text the label already has.
    if (!message.empty() && m_followMessageLabel) m_followMessageLabel->SetText(message);
}

// The league bonus.

void UIInGamePvpLeagueBonusDialog::Open(Action onComplete) {
    // The flag stays set for the dialog's whole life, so a second Open returns before it stores
    // its onComplete, and that callback does not run.
    if (m_isShow) return;
    m_isShow = true;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::vector<ShopItemModel> incentives = global ? global->PvpUpIncentives() : std::vector<ShopItemModel>{};
    ShopItemModel reward;
    // The type comes from the first incentive alone, while the loop below adds up the item ids of
    // all of them as the amount; ids of 100 and 200 add 300.
    if (!incentives.empty()) reward.itemType = incentives.front().itemType;
    for (const ShopItemModel& incentive : incentives) reward.itemId += incentive.itemId;
    m_onComplete = std::move(onComplete);
    // Only gold fills the icon and the name. With another type or no incentive the dialog still
    // opens, and OK still leads to onComplete.
    if (!incentives.empty() && reward.itemType == kGoldItemType) {
        m_item = UIUserIncentiveItem::Instantiate(m_iconRoot, UIUserIncentiveItem::Size::Large);
        if (m_item) {
            m_item->SetDepth(kBonusIconDepth);
            m_item->SetData(PresentType::GOLD, 0);
        }
        if (m_incentiveNameLabel && MessageManager::IsValid()) {
            m_incentiveNameLabel->SetText(MessageManager::I()->GetMessage(MessageId::PRESENT_TYPE_3) + "x" +
                                          std::to_string(reward.itemId));
        }
    }
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIInGamePvpLeagueBonusDialog::Close() {
    if (!m_isShow) return;
    // The callback runs before Destroy, so the opener can still reach the dialog's object from
    // inside it.
    const Action finish = Bind(this, [this] {
        if (m_onComplete) m_onComplete();
        Destroy(Object());
    });
    PlayBackOrCall(m_dialogAnimationHelper, finish);
}

}  // namespace Korvex
