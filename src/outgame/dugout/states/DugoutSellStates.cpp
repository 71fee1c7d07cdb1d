/*
 * Runs the sale of players: entering the sell list, choosing, asking for a quote, selling and
 * returning. A sale starts either from the shown sell list or from the single player of an open
 * card detail, and ShownList decides which, both for the quote and for the sale. The server calls
 * answer through callbacks, so the check and execute states stay active until an answer, an error
 * or a closed dialog leads to Finish. What they open for the player is kept in a member and
 * removed in OnExit.
 */
#include "src/outgame/dugout/states/DugoutSellStates.h"

#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/UIDugoutSellList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateSellEnter, SellEnter)
REGISTER_DUGOUT_STATE(DugoutStateSell, Sell)
REGISTER_DUGOUT_STATE(DugoutStateSellCheck, SellCheck)
REGISTER_DUGOUT_STATE(DugoutStateSellExecute, SellExecute)
REGISTER_DUGOUT_STATE(DugoutStateSellEnd, SellEnd)

namespace {

/// A rarity from this one up asks the player to think twice.
constexpr int kWarningRarity = 3;
constexpr int kResultDialogDepth = 1720;

/// The sell list, when the sale runs from it rather than from a card detail.
Ref<UIDugoutSellList> ShownList() {
    const Ref<UIDugoutSellList> list = DugoutUI::ScreenAs<UIDugoutSellList>(DugoutUI::UIType::SellList);
    // A list that exists but is hidden counts as absent, which sends the callers on to the card
    // detail's player.
    return list && list->IsShow() ? list : nullptr;
}

}  // namespace

void DugoutStateSellEnter::OnEnter() {
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->StopPreloadTexture();
    UIGlobalFooter::Close();
    // The order screen and its three background textures are hidden in the first callback, and
    // only then does the second fade begin to uncover the screen for the sell list.
    UIManager::FadeThen(true, Bind(this, [this] {
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                registry->HideUI(DugoutUI::UIType::OrderSwipe);
                                registry->HideUI(DugoutUI::UIType::OrderSwipeParts);
                                registry->HideUI(DugoutUI::UIType::OrderFooter);
                                if (const Ref<UIDugoutBackground> background = registry->Background()) {
                                    background->HideOrderTexture1();
                                    background->HideOrderTexture2();
                                    background->HideOrderTexture3();
                                }
                            }
                            UIManager::FadeThen(
                                false, Bind(this, [this] {
                                    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                        registry->SetCurrentOrderMode(DugoutUI::OrderMode::Sell);
                                        registry->ShowUI(DugoutUI::UIType::SellList);
                                        if (const Ref<UIDugoutBackground> background = registry->Background()) {
                                            background->ShowSellCard();
                                        }
                                    }
                                    // Passes on the director's request after the list is up;
                                    // without a director the sell list itself is the destination.
                                    Finish(m_Director ? m_Director->RequestedState() : State::Sell);
                                }));
                        }));
    DugoutCommonState::OnEnter();
}

void DugoutStateSell::OnEnter() {
    if (const Ref<UIDugoutSellList> list = DugoutUI::ScreenAs<UIDugoutSellList>(DugoutUI::UIType::SellList)) {
        // Undoes the SetIsDisableCheck(true) of DugoutStateSellCheck, so the list takes choices
        // again after a quote or a sale.
        list->SetIsDisableCheck(false);
    }
    DugoutCommonState::OnEnter();
}

// Collects the ids and the warning flag, asks for the quote and then waits. The base OnEnter is
// put off until the quote arrives, so neither the early return nor the error path reaches it.
void DugoutStateSellCheck::OnEnter() {
    std::vector<uint64_t> ids;
    bool warning = false;
    Action onClose;
    if (const Ref<UIDugoutSellList> list = ShownList()) {
        // Stays set past this state, until DugoutStateSell is entered again.
        list->SetIsDisableCheck(true);
        ids = list->GetSelectCharaIds();
        for (const CardPtr& player : list->GetSelectCharaList()) {
            // One card at or above the limit is enough: rarities 1 and 3 give a warning, 1 and 2
            // do not. An entry whose c is null adds none.
            warning = warning || (player->c && player->c->rarity >= kWarningRarity);
        }
    } else if (const Ref<DugoutUI> registry = DugoutUI::I(); registry && registry->CharaDetail()) {
        const Ref<UICharaDetail> detail = registry->CharaDetail();
        if (const CardPtr& player = detail->UserChara()) {
            ids.push_back(player->id);
            warning = player->c && player->c->rarity >= kWarningRarity;
        }
        // Set only for a sale from a card detail; from the list the popup receives an empty
        // action.
        onClose = detail->OnHideDialog();
    }
    const Ref<DugoutManager> manager = DugoutManager::I();
    // With nobody chosen there is nothing to quote, so no request is sent.
    if (!manager || ids.empty()) {
        Finish(State::Back);
        return;
    }
    // The flag and the close action are captured by value, because this method's locals are gone
    // by the time a later answer arrives.
    const Callback<void(int)> quoted = Bind(this, [this, warning, onClose](int money) {
        m_Popup = DugoutUI::ScreenAs<UIDugoutSellCheck>(DugoutUI::UIType::SellCheck);
        if (m_Popup) {
            m_Popup->SetData({.Money = money, .IsWarning = warning}, onClose);
            if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->ShowUI(DugoutUI::UIType::SellCheck);
        }
        // The input gate opens only now that there is something to answer.
        DugoutCommonState::OnEnter();
    });
    // The second callback handles a failed request and goes back without showing a popup.
    manager->RequestSellCheck(ids, [quoted](int money) { quoted(money); }, Bind(this, [this] { Finish(State::Back); }));
}

void DugoutStateSellCheck::OnExit() {
    // The popup may already be closed by now, so it is hidden only while still shown. The member
    // is cleared either way, and the next entry looks the popup up afresh.
    if (m_Popup && m_Popup->IsShow()) {
        if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->HideUI(Ref<KuiPanel>(m_Popup.Get()));
    }
    m_Popup = nullptr;
    DugoutCommonState::OnExit();
}

std::string DugoutStateSellExecute::ResultMessage(int count, int money) {
    return Format("[001f79]{0}人の選手を\n[f20739]{1}ゴールド[-]で売却しました。", count, money);
}

// Creates the result dialog first and then sends the sale, so the dialog is at hand when the
// answer comes. The ids are gathered again from the list or the card detail, not handed over by
// DugoutStateSellCheck.
void DugoutStateSellExecute::OnEnter() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    m_Dialog = registry ? UIDialog::Instantiate(registry->Root2D()) : nullptr;
    if (m_Dialog) m_Dialog->Object().SetName("SellResultDialog");
    const Ref<UIDugoutSellList> list = ShownList();
    // Fixed on entry and captured by the callbacks, so the way back does not depend on whether the
    // list is still shown when the server answers.
    const bool fromList = static_cast<bool>(list);
    std::vector<uint64_t> ids;
    if (list) {
        ids = list->GetSelectCharaIds();
    } else if (registry && registry->CharaDetail() && registry->CharaDetail()->UserChara()) {
        ids.push_back(registry->CharaDetail()->UserChara()->id);
    }
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (manager && !ids.empty()) {
        const size_t count = ids.size();
        const Callback<void(std::shared_ptr<UserModel>, int)> sold =
            Bind(this, [this, fromList, count](std::shared_ptr<UserModel> user, int money) {
                // The new user data must be in place before OnSold, whose follow-up rebuilds the
                // lists. A null user leaves the current data alone.
                if (user && GlobalDataManager::IsValid()) GlobalDataManager::I()->SetUser(user);
                OnSold(fromList, count, money);
            });
        manager->RequestSell(
            ids, [sold](std::shared_ptr<UserModel> user, int money) { sold(std::move(user), money); },
            Bind(this, [this, fromList] { Finish(fromList ? State::Sell : State::Order); }));
    }
    DugoutCommonState::OnEnter();
    // With nothing to sell no callback will ever come, so the state finishes itself, after the
    // base OnEnter has run.
    if (!manager || ids.empty()) Finish(fromList ? State::Sell : State::Order);
}

// Puts the whole follow-up into one action, which runs when the dialog closes, or straight away if
// there is none.
void DugoutStateSellExecute::OnSold(bool fromList, size_t count, int money) {
    const Action closed = Bind(this, [this, fromList] {
        if (fromList) {
            if (const Ref<UIDugoutSellList> list = DugoutUI::ScreenAs<UIDugoutSellList>(DugoutUI::UIType::SellList)) {
                // The sold players are dropped from the choice before the list is redrawn and
                // rebuilt, so they are no longer selected when it returns.
                list->ClearSelectCharaList();
                list->Redraw();
                list->RebuildList();
            }
            DugoutPlayerList::SetDirtyAll();
            Finish(State::Sell);
            return;
        }
        // The sold player came from a card detail, so its icon is deselected before the order
        // screen is rebuilt.
        if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->DeselectIcon();
        if (const Ref<DugoutUI> registry = DugoutUI::I()) {
            if (const Ref<UIDugoutOrderSwipe> order = registry->OrderSwipe()) {
                order->RebuildList();
                order->Redraw();
            }
            if (const Ref<UIDugoutOrderSwipeParts> parts = registry->OrderSwipeParts()) parts->Redraw();
        }
        Finish(State::Order);
    });
    // Without a dialog nothing would call the action later, and the state would never finish.
    if (!m_Dialog) {
        closed();
        return;
    }
    m_Dialog->SetTemporaryLabelWhiteColor();
    m_Dialog->SetDepth(kResultDialogDepth);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2, 1, false);
    m_Dialog->Open("確認", ResultMessage(static_cast<int>(count), money), UIDialog::Type::Ok,
                   [closed](UIDialog::Result) { closed(); });
}

void DugoutStateSellExecute::OnExit() {
    // This state created the dialog, so it also destroys the dialog's object, including after a
    // failed sale that never opened it.
    if (m_Dialog) Engine::Destroy(Ref<Referable>(&m_Dialog->Object()));
    m_Dialog = nullptr;
    DugoutCommonState::OnExit();
}

void DugoutStateSellEnd::OnEnter() {
    // Closes input before the fade, as the base OnEnter runs only in the callback.
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->SetEnableState(false);
    UIManager::FadeThen(true, Bind(this, [this] {
                            Finish(State::Order);
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                if (const Ref<UIDugoutBackground> background = registry->Background())
                                    background->HideSlellCard();
                            }
                            DugoutCommonState::OnEnter();
                        }));
}

}  // namespace Korvex
