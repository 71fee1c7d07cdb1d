/*
 * Fills the waiting screen shown before a match with the room's rules and stadium, all read from
 * the GlobalDataManager. OnCreated starts with the room number and searching sign hidden and the
 * back button disabled; Setup then chooses between those two signs and shows either the room
 * details or the mask. SetRoomId draws the number separately and decides its visibility anew, so
 * the later of the two calls wins. The back button has independent visible and interactive states,
 * and a press runs the stored cancel action.
 */
#include "src/pvp/lobby/UIPvpWait.h"

#include <charconv>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIPvpWait)

namespace {

using ExtensionMethod::SetActive;

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

/// The shortest decimal text that reads back as the same float: 100 for 100, 99.5 for 99.5.
std::string FloatText(float value) {
    // Room enough for the shortest form of any float, sign and exponent included, so to_chars does
    // not run out of space.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Yields an empty text while there is no MessageManager, so a label is blanked instead of showing
// the raw key.
std::string Text(const std::string& key) {
    return MessageManager::IsValid() ? MessageManager::I()->GetMessage(key) : std::string();
}

}  // namespace

void UIPvpWait::OnCreated() {
    SetActive(m_roomNumber, false);
    SetActive(m_searching, false);
    SetDisableBackButton();
}

// Tells whether this player bats first. With kHostHome the host is the home side and bats second,
// so the guest gets true; kHostAway turns this round. Any other value gives false for both
// players.
bool UIPvpWait::BatsFirst(uint32_t battingFirst, bool isHost) {
    return (battingFirst == kHostHome && !isHost) || (battingFirst == kHostAway && isHost);
}

void UIPvpWait::Setup() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const bool friendRoom = global && global->isFriendRoom();
    SetActive(m_roomNumber, friendRoom);
    SetActive(m_searching, !friendRoom);
    SetDisableBackButton();
    const std::shared_ptr<QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
    // Without a room there is nothing to describe, so the details and the stadium picture give way
    // to the mask; the branch below sets the same four objects the opposite way, which lets Setup
    // run again once a room exists.
    if (!room) {
        if (m_backTexture) m_backTexture->Object().SetActive(false);
        SetActive(m_DetailObj, false);
        SetActive(m_Stdobj, false);
        SetActive(m_Maskobj, true);
        return;
    }
    if (m_backTexture) m_backTexture->Object().SetActive(true);
    SetActive(m_DetailObj, true);
    SetActive(m_Stdobj, true);
    SetActive(m_Maskobj, false);
    // The sky type is padded to two digits to form the message key, so 1 looks up BATTLE_TIME_01.
    // Each label is checked by its own index, so a shorter list fills only what it has.
    if (m_DetailLabels.size() > 0) SetLabel(m_DetailLabels[0], Text(Format("BATTLE_TIME_{0:D2}", room->skyType)));
    if (m_DetailLabels.size() > 1) SetLabel(m_DetailLabels[1], std::to_string(room->inning) + "イニング");
    if (m_DetailLabels.size() > 2 && MessageManager::IsValid()) {
        SetLabel(m_DetailLabels[2], MessageManager::I()->GetMessage(BatsFirst(room->battingFirst, room->IsHost())
                                                                        ? MessageId::BATTING_FIRST
                                                                        : MessageId::BATTING_SECOND));
    }
    // No null check on global is needed here, because a room can only have come from a valid one.
    const StadiumModel* stadium = global->GetStadiumModel(static_cast<FieldType>(room->stadiumId));
    if (!stadium) return;
    SetLabel(m_stadiumNameLabel, stadium->name);
    SetLabel(m_stadiumLeftWingValueLabel, FloatText(stadium->leftFieldLength));
    SetLabel(m_stadiumRightWingValueLabel, FloatText(stadium->rightFieldLength));
    SetLabel(m_stadiumBackBoneValueLabel, FloatText(stadium->backBoneLength));
    if (m_backTexture) m_backTexture->SetAssetBundle(kBackgroundBundle, Format(STADIUM_BG_TEXTURE, stadium->id));
}

void UIPvpWait::SetRoomId(uint32_t roomId) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
    // Narrower than the test in Setup: only the host of a friend room sees the number, while a
    // guest has it hidden.
    SetActive(m_roomNumber, global && global->isFriendRoom() && room && room->IsHost());
    // Padding to five digits keeps leading zeros, so 42 becomes 00042 and the first sprite is
    // roomnumber_0, the last roomnumber_2.
    const std::string digits = Format("{0:D5}", roomId);
    for (size_t i = 0; i < m_roomIdSprite.size() && i < digits.size(); ++i) {
        if (m_roomIdSprite[i]) m_roomIdSprite[i]->SetSpriteName(std::string("roomnumber_") + digits[i]);
    }
}

// Despite the name this may leave the button disabled: it reacts only when the tutorial events are
// found and report the practice tutorial as ended.
void UIPvpWait::SetEnableBackButton() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (m_backButton) m_backButton->SetInteractable(tutorial && tutorial->IsTutorialEnd(TutorialId::Practice));
}

void UIPvpWait::SetDisableBackButton() {
    if (m_backButton) m_backButton->SetInteractable(false);
}

void UIPvpWait::ShowBackButton() {
    if (m_backButton) m_backButton->Object().SetActive(true);
}

void UIPvpWait::HideBackButton() {
    if (m_backButton) m_backButton->Object().SetActive(false);
}

void UIPvpWait::OnPushBack() {
    if (m_onCancel) m_onCancel();
}

}  // namespace Korvex
