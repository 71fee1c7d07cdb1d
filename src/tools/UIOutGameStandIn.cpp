/*
 * Opens shared out-game screens without their usual scenes. For the card detail, it requests the
 * user's cards, rebuilds the dugout's deck from the places stored on them, and puts the dugout
 * components on its own object before it creates the view. Requests and open views are tracked so
 * that a second press does not start another.
 */
#include "src/tools/UIOutGameStandIn.h"

#include "src/data/records/CardRecords.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"

namespace Korvex {

REGISTER(UIOutGameStandIn)

void UIOutGameStandIn::Initialize() {
    Hide();
}

void UIOutGameStandIn::OnPushOpen() {
    Show();
}

void UIOutGameStandIn::OnPushClose() {
    Hide();
}

void UIOutGameStandIn::OnPushCardDetail() {
    if (m_Requesting || m_Detail) return;
    m_Requesting = true;
    AppNetworkManager::I()->Request<DeckListResponse>(Bind(this, [this](std::shared_ptr<DeckListResponse> response) {
        // Lowered before the checks, so a failed or empty reply can be followed by another try.
        m_Requesting = false;
        if (response->HasError() || response->list.empty()) return;
        OpenDetail(std::make_shared<CardList>(response->list));
    }));
}

// The list must not be empty, because the view starts on its first card; OnPushCardDetail checks
// this.
void UIOutGameStandIn::OpenDetail(std::shared_ptr<CardList> cards) {
    // The dugout's manager and registry, as the dugout's order screen holds them.
    const Ref<DugoutManager> manager = Object().GetOrAddComponent<DugoutManager>();
    manager->SetUserCharas(*cards);
    auto deck = std::make_shared<DugoutDeck>();
    for (const CardPtr& card : *cards) {
        // Null cards and cards without a place in a deck are skipped.
        if (const UserCharaDeckModel* place = card ? card->CurrentDeck() : nullptr) {
            // Each placed card sets the deck number again, so the last one in the list decides it.
            deck->Deck = place->deck;
            deck->SetPosition(card->id, place->position);
        }
    }
    // The positions just filled in come from the server, so they are marked as saved and not as
    // pending edits.
    deck->MarkSaved();
    manager->SetCurrentDeck(deck);
    Object().GetOrAddComponent<DugoutUI>()->SetCurrentOrderMode(DugoutUI::OrderMode::Order);

    // Without an assigned screen root, the view is created under this object.
    m_Detail = UICharaDetail::Instantiate(m_ScreenRoot ? m_ScreenRoot : Ref<SceneObject>(Object()));
    if (!m_Detail) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isFromDugout = true;
    m_Detail->Setup(cards->front(), setting, {}, cards, {});
}

void UIOutGameStandIn::OnPushDiamondShop() {
    Engine::Unimplemented();
}

void UIOutGameStandIn::OnPushItemShop() {
    Engine::Unimplemented();
}

void UIOutGameStandIn::OnPushGoldExchanger() {
    Engine::Unimplemented();
}

}  // namespace Korvex
