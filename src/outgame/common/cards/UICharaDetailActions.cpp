// The dugout's actions on the card detail view: captain, favourite, power-up and sale.
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

namespace {

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

}  // namespace

// Releases the hold that the captain, favourite, power-up and sell handlers take before they open
// a box or send a request. A path of theirs that leaves this view in charge has to end here;
// otherwise `m_IsDisableTransition` stays set and the next press on any of those buttons returns
// at its guard.
void UICharaDetail::ClearTransition() {
    m_IsDisableTransition = false;
}

// Decides from the dugout's state and the card's own flags whether the card may be sold. With no
// card, manager or dugout the answer is no. A captain, a favourite, a card placed in a deck or one
// the manager reports in use is refused, and so is any order mode other than `Order`.
bool UICharaDetail::CanSell(const CardPtr& data, bool askDeck) const {
    const Ref<DugoutManager> manager = DugoutManager::I();
    const Ref<DugoutUI> dugout = DugoutUI::I();
    if (!data || !manager || !dugout) return false;
    const std::shared_ptr<DugoutDeck>& deck = manager->CurrentDeck();
    // The position counts as `NONE` when `askDeck` is false or there is no current deck, so this
    // test then refuses nothing and the remaining conditions decide alone.
    const Baseball::Position position = askDeck && deck ? deck->GetPosition(data->id) : Baseball::Position::NONE;
    return position == Baseball::Position::NONE && data->CurrentDeck() == nullptr && !data->leader && !data->lock &&
           !manager->IsUseChara(data->id) && dugout->CurrentOrderMode() == DugoutUI::OrderMode::Order;
}

// Works on `m_CurrentUserChara`, so it has to run after the shown card has been replaced. When the
// view shows another order, the current deck's positions are not consulted.
void UICharaDetail::UpdateSellButton() {
    if (!m_SellButton) return;
    const Ref<DugoutUI> dugout = DugoutUI::I();
    const bool enabled = DugoutManager::I() && dugout && dugout->CurrentOrderMode() != DugoutUI::OrderMode::Directory &&
                         CanSell(m_CurrentUserChara, !m_IsOtherOrder);
    m_SellButton->SetInteractable(enabled);
}

void UICharaDetail::OnClickCaptain() {
    if (m_IsDisableTransition || m_IsCardReverseAnimation || !m_CurrentUserChara) return;
    // The hold is taken before the box opens, so a second press while the question or the request
    // is pending returns at the guard above.
    m_IsDisableTransition = true;
    const Ref<UIDialog> box = dialog();
    if (!box) {
        ClearTransition();
        return;
    }
    const CardPtr card = m_CurrentUserChara;
    // The present captain gets a notice instead of a question and no request is sent. Whatever the
    // result of that box, the hold is released.
    if (card->leader) {
        box->Open(Text(MessageId::ORDER_LEADER), Text(MessageId::ORDER_LEADER_SAME), UIDialog::Type::Ok,
                  Bind(this, [this](UIDialog::Result) { ClearTransition(); }));
        return;
    }
    // A card without its `c` record still gets the question, with an empty name.
    const std::string name = card->c ? card->c->name : std::string();
    const std::string message = MessageOr(MessageId::ORDER_LEADER_CONFIRM, name, name);
    box->Open(Text(MessageId::ORDER_LEADER), message, UIDialog::Type::YesNo,
              Bind(this, [this, card](UIDialog::Result result) {
                  // The answer arrives later, so the manager and its deck are looked up again here
                  // rather than captured when the button was pressed.
                  const Ref<DugoutManager> manager = DugoutManager::I();
                  if (result != UIDialog::Result::Yes || !manager || !manager->CurrentDeck()) {
                      ClearTransition();
                      return;
                  }
                  const bool sent = manager->RequestLeader(card->id, manager->CurrentDeck()->Deck,
                                                           Bind(this,
                                                                [this, card] {
                                                                    DugoutPlayerList::SetDirtyAll();
                                                                    ClearTransition();
                                                                    // The flag changes only once the request has
                                                                    // succeeded, so a refused or failed one leaves the
                                                                    // card as it was. Setting it on the card itself also
                                                                    // covers a view opened without a list, where the
                                                                    // loop in `SetCaptainCard` has nothing to mark.
                                                                    card->leader = !card->leader;
                                                                    SetCaptainCard(card);
                                                                }),
                                                           Bind(this, [this] { ClearTransition(); }));
                  // The dugout sends nothing while it waits for another answer; nothing will call back.
                  if (!sent) ClearTransition();
              }));
}

// Shows `captain` as the captain and makes it the current card. The stored flags, the status icon,
// the symbol on the card face and the sell button are changed together so that they agree.
void UICharaDetail::SetCaptainCard(const CardPtr& captain) {
    if (!captain) return;
    if (m_UserCharaList) {
        for (const CardPtr& card : *m_UserCharaList) {
            // Comparing every card by id also takes the mark from the former captain. With ids 7,
            // 8 and 9 and 8 chosen, the flags become false, true, false.
            if (card) card->leader = card->id == captain->id;
        }
    }
    m_CurrentUserChara = captain;
    if (m_CaptainStatus) KuiTools::SetSpriteName(m_CaptainStatus, "outgame_icon_captain_ON");
    if (m_Card) m_Card->SetCaptainSymbol(true);
    // No need to ask `CanSell`: it refuses a captain in any case.
    if (m_SellButton) m_SellButton->SetInteractable(false);
}

void UICharaDetail::OnClickFavorite() {
    if (m_IsDisableTransition || m_IsCardReverseAnimation || !m_CurrentUserChara) return;
    m_IsDisableTransition = true;
    const Ref<UIDialog> box = dialog();
    if (!box) {
        ClearTransition();
        return;
    }
    const CardPtr card = m_CurrentUserChara;
    // One request serves both directions, and the card's present `lock` only picks which question
    // is asked.
    box->Open(Text(MessageId::ORDER_LOCK),
              Text(card->lock ? MessageId::ORDER_UNLOCK_CONFIRM : MessageId::ORDER_LOCK_CONFIRM), UIDialog::Type::YesNo,
              Bind(this, [this, card](UIDialog::Result result) {
                  const Ref<DugoutManager> manager = DugoutManager::I();
                  if (result != UIDialog::Result::Yes || !manager) {
                      ClearTransition();
                      return;
                  }
                  const bool sent = manager->RequestLock(card->id,
                                                         Bind(this,
                                                              [this, card] {
                                                                  DugoutPlayerList::SetDirtyAll();
                                                                  // The flag has to flip before `SetFavoriteCard`,
                                                                  // which reads `data->lock` to choose the icon, to
                                                                  // update the list and to settle the sell button.
                                                                  card->lock = !card->lock;
                                                                  SetFavoriteCard(card);
                                                                  ClearTransition();
                                                              }),
                                                         Bind(this, [this] { ClearTransition(); }));
                  if (!sent) ClearTransition();
              }));
}

// Copies the lock to the list entries with the same id, since the list may hold a different object
// for the same card, and then brings the icon and the sell button into line.
void UICharaDetail::SetFavoriteCard(const CardPtr& data) {
    if (!data) return;
    if (m_UserCharaList) {
        for (const CardPtr& card : *m_UserCharaList) {
            if (card && card->id == data->id) card->lock = data->lock;
        }
    }
    m_CurrentUserChara = data;
    // A favourite cannot be sold, so the button goes off without further checks. Removing the lock
    // does not by itself turn it on again: the other conditions in `CanSell` still apply, such as
    // a place in the deck.
    if (data->lock) {
        if (m_FavoriteStatus) KuiTools::SetSpriteName(m_FavoriteStatus, "outgame_icon_favorite_ON");
        if (m_SellButton) m_SellButton->SetInteractable(false);
        return;
    }
    if (m_FavoriteStatus) KuiTools::SetSpriteName(m_FavoriteStatus, "outgame_icon_favorite_OFF");
    if (m_SellButton) m_SellButton->SetInteractable(CanSell(data, true));
}

void UICharaDetail::OnPushPowerUp() {
    PowerUpOrSell(false);
}

void UICharaDetail::OnPushSell() {
    PowerUpOrSell(true);
}

// Leaves for the dugout's sale check or power-up selection with the current card selected. An
// unmodified deck goes there at once; a modified one must first be saved, with the user's consent,
// and declining keeps the view open.
void UICharaDetail::PowerUpOrSell(bool sell) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager || m_IsDisableTransition || m_IsCardReverseAnimation || !m_CurrentUserChara) return;
    m_IsDisableTransition = true;
    // The id and the next state are copied here because the callbacks below use them after this
    // method has returned.
    const uint64_t id = m_CurrentUserChara->id;
    const int next = static_cast<int>(sell ? DugoutUI::FinishResult::SellCheck : DugoutUI::FinishResult::PowerUpSelect);
    const std::shared_ptr<DugoutDeck>& deck = manager->CurrentDeck();
    // Having no deck counts as having nothing to save.
    if (!deck || !deck->IsModified()) {
        manager->SelectUserChara(id);
        if (const Ref<DugoutUI> dugout = DugoutUI::I()) dugout->FinishState(next);
        return;  // the dugout's next state takes over
    }
    const Ref<UIDialog> box = dialog();
    if (!box) {
        ClearTransition();
        return;
    }
    box->Open(std::string(), Text(MessageId::ORDER_CHANGE_CONFIRM), UIDialog::Type::YesNo,
              Bind(this, [this, id, next, sell](UIDialog::Result result) {
                  const Ref<DugoutManager> manager = DugoutManager::I();
                  if (result != UIDialog::Result::Yes || !manager) {
                      ClearTransition();
                      return;
                  }
                  // The state changes only in the success callback, so a failed save leaves the
                  // user on this view with the buttons released.
                  manager->RequestModify(Bind(this,
                                              [id, next, sell] {
                                                  const Ref<DugoutManager> saved = DugoutManager::I();
                                                  const Ref<DugoutUI> dugout = DugoutUI::I();
                                                  // The order depends on the action: a power-up
                                                  // selects the card before the dugout's state
                                                  // finishes, a sale selects it afterwards. Keep the
                                                  // two separate when changing this.
                                                  if (!sell && saved) saved->SelectUserChara(id);
                                                  if (dugout) dugout->FinishState(next);
                                                  if (sell && saved) saved->SelectUserChara(id);
                                              }),
                                         Bind(this, [this] { ClearTransition(); }));
              }));
}

}  // namespace Korvex
