/*
 * Shows the user's balances and opens the card detail, shop and parental dialogs from one panel.
 * Dialogs are created on demand below m_ScreenRoot, or below this object when there is none, and
 * most are kept for the next push. Several of them receive ShowBalances as their callback, and the
 * same method also listens to the data holder's user and item events. The card detail first needs
 * a deck list from the server, from which OpenDetail builds the dugout state that goes with it.
 */
#include "src/tools/menu/UIOutGameStandIn.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/common/shop/UIGoldExchanger.h"
#include "src/outgame/common/shop/UIItemShop.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/ui/dialogs/shop/UIAgeDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"

namespace Korvex {

REGISTER(UIOutGameStandIn)

void UIOutGameStandIn::Initialize() {
    Hide();
}

// The events hold handlers bound to this object, so both are removed before the base class
// finishes the destruction.
void UIOutGameStandIn::OnDestroyed() {
    if (GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->onUpdateUserModel.Remove(this, &UIOutGameStandIn::OnUserUpdated);
        GlobalDataManager::I()->OnUpdateUserItem.Remove(this, &UIOutGameStandIn::ShowBalances);
    }
    KuiPanel::OnDestroyed();
}

// Adapts the user event to ShowBalances. Its arguments can be ignored because the balances are
// read from the data holder.
void UIOutGameStandIn::OnUserUpdated(std::shared_ptr<UserModel>, bool) {
    ShowBalances();
}

void UIOutGameStandIn::ShowBalances() {
    if (!GlobalDataManager::IsValid()) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserModel>& user = data->User();
    // Without a user the labels keep their last text.
    if (!user) return;
    // The jewel label shows the user's gold field, and the ゴールド label below shows money. The inner
    // format groups the digits: 1234567 becomes 1,234,567 and 0 stays 0.
    if (m_Jewels) m_Jewels->SetText(Format("ジュエル {0}", Format("{0:#,0}", user->gold)));
    if (m_Money) m_Money->SetText(Format("ゴールド {0}", Format("{0:#,0}", user->money)));
    if (m_Tickets) {
        m_Tickets->SetText(Format("チケット {0} / {1} / {2}{3}", data->GetUserItemCount(101),
                                  data->GetUserItemCount(102), data->GetUserItemCount(103),
                                  user->isStopperSet ? "　使いすぎ防止" : ""));
    }
}

void UIOutGameStandIn::OnPushOpen() {
    // The menu is made before the app's data holder, so it listens from its first opening on.
    if (!m_Listening && GlobalDataManager::IsValid()) {
        m_Listening = true;
        GlobalDataManager::I()->onUpdateUserModel.Add(this, &UIOutGameStandIn::OnUserUpdated);
        GlobalDataManager::I()->OnUpdateUserItem.Add(this, &UIOutGameStandIn::ShowBalances);
    }
    Show();
    // Changes made before the handlers were added have not reached the labels, so they are filled
    // on each opening.
    ShowBalances();
}

void UIOutGameStandIn::OnPushClose() {
    Hide();
}

void UIOutGameStandIn::OnPushCardDetail() {
    // m_Requesting is shared with OnPushStopper, so neither button sends a request while the
    // other's is pending.
    if (m_Requesting || m_Detail) return;
    m_Requesting = true;
    AppNetworkManager::I()->Request<DeckListResponse>(Bind(this, [this](std::shared_ptr<DeckListResponse> response) {
        // Cleared before the checks, so that the buttons work again after an error or an empty
        // list. OpenDetail relies on the list not being empty, because it takes the front card.
        m_Requesting = false;
        if (response->HasError() || response->list.empty()) return;
        OpenDetail(std::make_shared<CardList>(response->list));
    }));
}

void UIOutGameStandIn::OpenDetail(std::shared_ptr<CardList> cards) {
    // The dugout's manager and registry, as the dugout's order screen holds them.
    const Ref<DugoutManager> manager = Object().GetOrAddComponent<DugoutManager>();
    manager->SetUserCharas(*cards);
    auto deck = std::make_shared<DugoutDeck>();
    for (const CardPtr& card : *cards) {
        // Null cards and cards without a place in a deck are skipped. Each placed card sets
        // deck->Deck, so the last one decides it.
        if (const UserCharaDeckModel* place = card ? card->CurrentDeck() : nullptr) {
            deck->Deck = place->deck;
            // Decks keep no leader of their own: the user record names him.
            UserCharaDeckModel record = *place;
            // The flag is cleared on a copy, which leaves the card's own deck record unchanged.
            record.leader = false;
            deck->RegisterUserChara(*card, record, false);
        }
    }
    deck->Reset();
    manager->SetCurrentDeck(deck);
    Object().GetOrAddComponent<DugoutUI>()->SetCurrentOrderMode(DugoutUI::OrderMode::Order);

    // The detail is created only after the manager has its cards and deck and the order mode is
    // set, since it is opened as if from the dugout.
    m_Detail = UICharaDetail::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
    if (!m_Detail) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isFromDugout = true;
    m_Detail->Setup(cards->front(), setting, {}, cards, {});
}

void UIOutGameStandIn::OnPushDiamondShop() {
    if (m_DiamondShop) return;
    m_DiamondShop = UIDiamondShopDialog::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
    if (m_DiamondShop) m_DiamondShop->Open(Bind(this, &UIOutGameStandIn::ShowBalances));
}

void UIOutGameStandIn::OnPushParentalPassword() {
    if (!m_Parental) {
        m_Parental =
            UIParentalPasswordSettingDialog::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
        if (!m_Parental) return;
        m_Parental->Init();
        // Ten above this panel, so depth 5 gives 15, or 100 when there is no panel. This is done
        // once, when the dialog is created; later pushes only show it again.
        m_Parental->SetDepth(GetPanel() ? GetPanel()->Depth() + 10 : 100);
    }
    m_Parental->Show(Bind(this, &UIOutGameStandIn::ShowBalances));
}

void UIOutGameStandIn::OnPushStopper() {
    if (m_Requesting) return;
    m_Requesting = true;
    AppNetworkManager::I()->Request<UserSetStopperResponse>(
        UserSetStopperRequest{}, Bind(this, [this](std::shared_ptr<UserSetStopperResponse> response) {
            m_Requesting = false;
            // The stored user is replaced only by a reply that brings one.
            if (!response->HasError() && response->user) GlobalDataManager::I()->SetUser(response->user);
        }));
}

void UIOutGameStandIn::OnPushItemShop() {
    if (!m_ItemShop) m_ItemShop = UIItemShop::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
    // A shop already on show is left alone. Otherwise its callback and depth are set anew on each
    // opening, so a changed panel depth is followed.
    if (m_ItemShop && !m_ItemShop->IsShow()) {
        m_ItemShop->SetData(Bind(this, &UIOutGameStandIn::ShowBalances), GetPanel() ? GetPanel()->Depth() + 10 : 100);
    }
}

void UIOutGameStandIn::OnPushGoldExchanger() {
    if (!m_GoldExchanger) {
        m_GoldExchanger = UIGoldExchanger::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
        if (!m_GoldExchanger) return;
        m_GoldExchanger->SetDepth(GetPanel() ? GetPanel()->Depth() + 10 : 100);
    }
    // The exchanger keeps the depth it was given at creation, and a push while it is on show does
    // nothing.
    if (!m_GoldExchanger->IsShow()) m_GoldExchanger->Open(Bind(this, &UIOutGameStandIn::ShowBalances));
}

}  // namespace Korvex
