/*
 * Drives two panels for friend matches: a menu with a top and a create page, and a key pad for a
 * room number. Both are opened with a callback and hand the user's choice back through it; what
 * follows is up to the caller. The menu's web dialog pointer doubles as a lock, and while it is
 * set the menu's back, detail and result handling does nothing. The pad keeps its digits in
 * HomeManager's m_roomIdString, edits that text key by key and redraws from it. Entering a room
 * goes through a starter selection first.
 */
#include "src/outgame/home/friend/UIHomeFriend.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/social/FriendMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIHomeFriend)
REGISTER(UIHomeFriendParticipation)

namespace {

constexpr float kBeltHeight = -150;
constexpr float kAnimationDelay = 0.5f;
// Keys are told apart by the number their object is named with: zero and up is typed, these two
// edit the text, and another negative value changes nothing.
constexpr int kBackspace = -2;
constexpr int kClear = -3;

/// The starter selection in usable-all mode under `parent`: the chosen card becomes the selected starter and
/// `onSelected` runs; a cancel only closes the selection.
void ChooseStarter(Ref<SceneObject> parent, Action onSelected) {
    const Ref<UIPvpStarterSelect> select = UIPvpStarterSelect::InstantiateUIPvpStarterSelect(parent);
    if (!select) return;
    // Shared by the choice and the cancel. The object is destroyed in Hide's callback and not
    // before, so that hiding can finish on a living panel.
    const auto close = [select] {
        select->Hide(Bind(select, [select] { Engine::Destroy(Ref<SceneObject>(select->Object())); }));
    };
    select->Show(true,
                 Bind(select,
                      [close, onSelected](CardPtr card) {
                          if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                              // Stored before onSelected runs, because the join request that
                              // follows reads the starter from there.
                              global->SetSelectStarter(std::move(card));
                          }
                          close();
                          if (onSelected) onSelected();
                      }),
                 Bind(select, close));
}

}  // namespace

// The menu.

void UIHomeFriend::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, nullptr);
    const Ref<HomeManager> home = HomeManager::I();
    // Also guards the status read below, which is dereferenced without a check of its own.
    const bool campaign = home && home->IsFriendInvitationCampaign();
    if (m_friendInvitationRoot) m_friendInvitationRoot->SetActive(campaign);
    if (campaign) {
        const FriendInvitationStatusModel& status = *home->friendInvitationStatus();
        if (m_LogoTexture) m_LogoTexture->SetAssetBundle("UI/HomeLeague/Friend", status.imagePath);
        if (m_friendInvitationCountLabel && MessageManager::IsValid()) {
            // Shows the invitations left, not those made: a maximum of 10 with 3 used gives 7.
            m_friendInvitationCountLabel->SetText(
                MessageManager::I()->GetMessage("EVENT_FRIEND_INVITATION_LIMIT", status.maxCount - status.inviteCount));
        }
    } else if (m_LogoTexture) {
        m_LogoTexture->SetAssetBundle("UI/HomeLeague/Friend", "friend_match_Introduction_default");
    }
    // Opening starts on the top page even if the menu was last left on the create page.
    ToTop();
}

void UIHomeFriend::ToTop() {
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "ShowTop", nullptr);
    m_state = State::Top;
}

void UIHomeFriend::ToCreate() {
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "ShowCreate", nullptr);
    m_state = State::Create;
}

void UIHomeFriend::Hide() {
    KuiPanel::Hide();
    // The dialog is a separate object under the 2D root, so hiding the panel does not remove it.
    // Clearing the pointer also releases the lock for the next opening.
    if (m_UIWebViewDialog) Engine::Destroy(Ref<SceneObject>(m_UIWebViewDialog->Object()));
    m_UIWebViewDialog = nullptr;
}

void UIHomeFriend::Report(Result result) {
    if (m_UIWebViewDialog) return;
    if (m_onResult) m_onResult(result);
    Hide();
}

void UIHomeFriend::OnPushBack() {
    if (m_UIWebViewDialog) return;
    // Back climbs one page at a time: from the create page to the top, and from there out of the
    // menu.
    if (m_state == State::Create) {
        ToTop();
        return;
    }
    Report(Result::Back);
}

void UIHomeFriend::OnPushDetail() {
    if (m_UIWebViewDialog) return;
    const Ref<HomeManager> home = HomeManager::I();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!home || !home->IsFriendInvitationCampaign() || !screens) return;
    // Setting the pointer locks the menu. If no dialog could be made it stays null and the menu
    // goes on working; otherwise the callback below destroys the dialog and clears it.
    m_UIWebViewDialog = UIWebViewDialog::Instantiate(screens->Root2D());
    if (!m_UIWebViewDialog) return;
    const FriendInvitationStatusModel& status = *home->friendInvitationStatus();
    m_UIWebViewDialog->Open(status.helpUrl(), status.helpTitle, WebViewModel::Layout::Event, Bind(this, [this] {
                                if (m_UIWebViewDialog) Engine::Destroy(Ref<SceneObject>(m_UIWebViewDialog->Object()));
                                m_UIWebViewDialog = nullptr;
                            }));
}

// The room number's entry.

void UIHomeFriendParticipation::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    // The text lives in HomeManager and outlasts the panel, so the number of an earlier visit is
    // cleared before UpdateNumber draws the empty slots.
    if (const Ref<HomeManager> home = HomeManager::I()) home->m_roomIdString.clear();
    UpdateNumber();
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, nullptr);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
    if (const Ref<Engine::Widget> root = m_ManualRoot ? m_ManualRoot->GetComponent<Engine::Widget>() : nullptr) {
        // Keeps the root invisible through the half second that updateAnimation waits before it
        // plays the clip.
        root->SetAlpha(0);
    }
    StartRoutine(updateAnimation());
}

void UIHomeFriendParticipation::Show() {
    KuiPanel::Show();
    if (m_header) m_header->SetActive(true);
}

void UIHomeFriendParticipation::Hide() {
    KuiPanel::Hide();
    if (m_header) m_header->SetActive(false);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
}

Routine UIHomeFriendParticipation::updateAnimation() {
    co_await Seconds(kAnimationDelay);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Play();
}

void UIHomeFriendParticipation::OnPushTenKey(Ref<Component> sender) {
    const Ref<HomeManager> home = HomeManager::I();
    if (!sender || !home) return;
    const std::string& name = sender->Object().Name();
    int value = 0;
    try {
        size_t used = 0;
        value = std::stoi(name, &used);
        // stoi stops at the first character that is no digit and would take "3a" as 3; comparing
        // the used length turns such names away. A name without a leading number throws instead.
        if (used != name.size()) return;
    } catch (const std::exception&) {
        return;  // a button that names no value
    }
    std::string& number = home->m_roomIdString;
    if (value >= 0) {
        // A full number ignores further digits until one is taken back or the text is cleared.
        if (number.size() < kDigits) number += std::to_string(value);
    } else if (value == kBackspace) {
        if (!number.empty()) number.pop_back();
    } else if (value == kClear) {
        number.clear();
    }
    UpdateNumber();
}

void UIHomeFriendParticipation::UpdateNumber() {
    const Ref<HomeManager> home = HomeManager::I();
    const std::string number = home ? home->m_roomIdString : std::string();
    for (size_t i = 0; i < kDigits; ++i) {
        // Each slot shows either its digit or its empty mark. With "42" typed, slots 0 and 1 show
        // roomnumber_4 and roomnumber_2, and the rest show the mark.
        const bool typed = i < number.size();
        if (i < m_numbers.size() && m_numbers[i]) {
            m_numbers[i]->Object().SetActive(typed);
            if (typed) m_numbers[i]->SetSpriteName(std::string("roomnumber_") + number[i]);
        }
        if (i < m_numbersNone.size() && m_numbersNone[i]) m_numbersNone[i]->Object().SetActive(!typed);
    }
    // The button works just with a full number, so a shorter one cannot be confirmed through it.
    if (m_desideButton) m_desideButton->SetInteractable(number.size() == kDigits);
}

void UIHomeFriendParticipation::OnPushBack() {
    Hide();
    if (m_onResult) m_onResult(Result::Back);
}

void UIHomeFriendParticipation::OnPushDeside() {
    // Enter is reported once a starter is chosen. A cancelled selection closes by itself and
    // leaves the pad open with its number.
    ChooseStarter(Ref<SceneObject>(Object()), Bind(this, [this] {
                      if (m_onResult) m_onResult(Result::Enter);
                      Hide();
                  }));
}

}  // namespace Korvex
