#pragma once

#include <cstdint>
#include <string>

#include "src/Prelude.h"
#include "src/data/records/ItemRecords.h"

namespace Korvex {

class UIDialog;

/// What the gold exchanger's screen, its rows and its quantity dialog share: the kinds and tickets of the offers, the
/// user's money and items, the offers' icons and the message box over them.
namespace GoldExchange {

constexpr auto kGachaTicket = static_cast<uint8_t>(SHOP_ITEM_TYPE::GACHA_TICKET);
constexpr uint32_t kTicketNormal = 102;
constexpr uint32_t kTicketHard = 103;
/// How far above the panel that opens it a message box stands.
constexpr int kDialogDepthStep = 10;

/// The user's money; 0 without a user.
int64_t UserMoney();
/// How many of the item the user owns; 0 without the game's data.
int OwnedCount(uint32_t itemId);
/// The bundle of an offer's icon, in size "m" or "l".
std::string IconBundle(const char* size, uint32_t itemId);
/// A message box under `parent`, laid out as its template is, at `depth`.
Ref<UIDialog> MakeDialog(Ref<SceneObject> parent, int depth);

}  // namespace GoldExchange

}  // namespace Korvex
