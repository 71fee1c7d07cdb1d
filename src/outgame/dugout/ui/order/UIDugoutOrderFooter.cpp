/*
 * Switches the footer between its order half and its directory half, and previews the deck's soul.
 * Draw follows the current order mode and refreshes the save button and the soul only in Order
 * mode. DrawSoul can also be called alone when a pick changes; it reads the deck and both picks
 * afresh each time and changes neither, so the figure it shows is only a forecast.
 */
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/ui/DugoutButton.h"

namespace Korvex {

REGISTER(UIDugoutOrderFooter)

namespace {

using ExtensionMethod::SetActive;

// A missing player counts as 0, which lets the sums in DrawSoul run without a check for each term.
int SoulAt(const CardPtr& player, Baseball::Position position) {
    return player && player->p ? player->p->SoulByPosition(position) : 0;
}

}  // namespace

// Both buttons start enabled; the Disable methods below change them later, and Draw does not reset
// them.
void UIDugoutOrderFooter::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(HeaderFooterDepth);
    if (m_BackButton) m_BackButton->SetInteractable(true);
    if (m_ComboButton) m_ComboButton->SetInteractable(true);
}

void UIDugoutOrderFooter::Draw() {
    DugoutPanel::Draw();
    const Ref<DugoutUI> ui = DugoutUI::I();
    const DugoutUI::OrderMode mode = ui ? ui->CurrentOrderMode() : DugoutUI::OrderMode::None;
    // The depth follows the mode on every draw, because the same panel serves both screens. In
    // None neither line applies and the last depth stays.
    if (mode == DugoutUI::OrderMode::Directory) SetDepth(DirectoryFooterDepth);
    if (mode == DugoutUI::OrderMode::Order) SetDepth(HeaderFooterDepth);
    SetActive(m_OrderObject, mode == DugoutUI::OrderMode::Order);
    SetActive(m_DirectoryObject, mode == DugoutUI::OrderMode::Directory);
    // Both halves are already switched by now, so leaving here skips only the work that needs a
    // deck.
    if (mode != DugoutUI::OrderMode::Order) return;
    const std::shared_ptr<DugoutDeck> deck = DugoutManager::IsValid() ? DugoutManager::I()->CurrentDeck() : nullptr;
    if (m_SaveButton) m_SaveButton->SetInteractable(deck && deck->IsModified());
    DrawSoul();
}

void UIDugoutOrderFooter::DrawSoul() {
    if (!DugoutManager::IsValid()) return;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager->CurrentDeck();
    if (!deck) return;
    const Ref<DugoutIconManager> icons = DugoutIconManager::IsValid() ? DugoutIconManager::I() : nullptr;
    const Ref<DugoutPlayerIconContainer> first = icons ? icons->ChangeIcon1() : nullptr;
    const Ref<DugoutPlayerIconContainer> second = icons ? icons->ChangeIcon2() : nullptr;
    // Swaps the single value for the before and after pair. Both objects are set each time, since
    // the previous draw may have shown the other form.
    const auto changing = [&](int before, int after) {
        SetActive(m_OrderSoulNomal, false);
        SetActive(m_OrderSoulChanging, true);
        if (m_OrderSoulChangingBefore) m_OrderSoulChangingBefore->SetText(std::to_string(before));
        if (m_OrderSoulChangingAfter) m_OrderSoulChangingAfter->SetText(std::to_string(after));
    };
    if (first && second) {
        const CardPtr a = manager->UserCharaMap().Get(first->UserCharaId());
        const CardPtr b = manager->UserCharaMap().Get(second->UserCharaId());
        const Baseball::Position posA = a ? deck->GetPosition(a->id) : Baseball::Position::NONE;
        const Baseball::Position posB = b ? deck->GetPosition(b->id) : Baseball::Position::NONE;
        // GetPosition returning NONE marks a player who holds no place in this deck, that is, a
        // farm player.
        const bool inA = posA != Baseball::Position::NONE;
        const bool inB = posB != Baseball::Position::NONE;
        if (inA != inB) {
            const CardPtr& placed = inA ? a : b;
            const CardPtr& farm = inA ? b : a;
            const Baseball::Position place = inA ? posA : posB;
            // Only one place changes hands, so its holder's soul is taken out and the newcomer's
            // is added at that same place. With a saved soul of 480, a current soul of 500, a
            // holder worth 40 and a newcomer worth 55, the label goes from 480 to 515.
            changing(deck->SoulOrigin(), deck->Soul() - SoulAt(placed, place) + SoulAt(farm, place));
        } else {
            // Two placed players trade places, and each is valued again at the other's. With a
            // soul of 500, `a` going from 40 to 30 and `b` from 50 to 35, the result is 500 - 40 -
            // 50 + 30 + 35 = 475. For two farm players both positions are NONE, the terms cancel
            // and the soul stays the same.
            changing(deck->SoulOrigin(),
                     deck->Soul() - SoulAt(a, posA) - SoulAt(b, posB) + SoulAt(a, posB) + SoulAt(b, posA));
        }
        return;
    }
    // With fewer than two picks there is no exchange to forecast, but unsaved changes still show
    // against the saved soul.
    if (deck->IsModified()) {
        changing(deck->SoulOrigin(), deck->Soul());
        return;
    }
    SetActive(m_OrderSoulNomal, true);
    SetActive(m_OrderSoulChanging, false);
    if (m_OrderSoulValue) m_OrderSoulValue->SetText(std::to_string(deck->Soul()));
    if (m_OrderSoulArrow) m_OrderSoulArrow->SetAlpha(0);
}

void UIDugoutOrderFooter::DisableBackButton(bool disable) {
    if (m_BackButton) m_BackButton->SetInteractable(!disable);
}

void UIDugoutOrderFooter::DisableComboButton(bool disable) {
    if (m_ComboButton) m_ComboButton->SetInteractable(!disable);
}

}  // namespace Korvex
