#include "src/outgame/dugout/DugoutManager.h"

#include <algorithm>

#include "src/core/base/Debug.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/dugout/DugoutDeck.h"

namespace Korvex {

REGISTER(DugoutManager)

void DugoutManager::SetUserCharas(const CardList& cards) {
    m_UserCharaMap.clear();
    for (const CardPtr& card : cards) {
        if (card) m_UserCharaMap[card->id] = card;
    }
    m_HasCardMap = true;
}

bool DugoutManager::IsUseChara(uint64_t userCharaId) const {
    return std::find(m_UseCharaIds.begin(), m_UseCharaIds.end(), userCharaId) != m_UseCharaIds.end();
}

void DugoutManager::StoreCard(const CardPtr& card) {
    // The answer's record takes the place of the old one. Screens that show the old object change it themselves, so
    // writing the answer into it would change it twice.
    if (card) m_UserCharaMap[card->id] = card;
}

bool DugoutManager::RequestLeader(uint64_t userCharaId, Baseball::Deck deck, Action onComplete, Action onError) {
    if (IsConnecting()) return false;
    m_IsConnecting = true;
    DeckLeaderRequest request;
    request.ucId = userCharaId;
    request.d = deck;
    AppNetworkManager::I()->Request<DeckLeaderResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckLeaderResponse> response) {
            m_IsConnecting = false;
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            StoreCard(response->u);
            StoreCard(response->pu);
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            if (onComplete) onComplete();
        }));
    return true;
}

bool DugoutManager::RequestLock(uint64_t userCharaId, Action onComplete, Action onError) {
    if (IsConnecting()) return false;
    m_IsConnecting = true;
    DeckLockRequest request;
    request.ucId = userCharaId;
    AppNetworkManager::I()->Request<DeckLockResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckLockResponse> response) {
            m_IsConnecting = false;
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            StoreCard(response->u);
            if (onComplete) onComplete();
        }));
    return true;
}

void DugoutManager::RequestModify(Action onComplete, Action onError) {
    if (!m_CurrentDeck) {
        if (onError) onError();
        return;
    }
    const std::vector<UserCharaModifyModel> changes = m_CurrentDeck->GetModifyList();
    if (changes.empty()) {
        Debug::LogError("[Dugout:c]Modify is empty.");
        if (onError) onError();
        return;
    }
    DeckModifyRequest request;
    request.d = m_CurrentDeck->Deck;
    // A card sent to the farm is left out: the server sends whoever lost his place there itself.
    for (const UserCharaModifyModel& change : changes) {
        if (change.d && change.d->position != Baseball::Position::NONE) request.ucm.push_back(change);
    }
    AppNetworkManager::I()->Request<DeckModifyResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckModifyResponse> response) {
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            for (const CardPtr& card : response->list) StoreCard(card);
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            if (m_CurrentDeck) m_CurrentDeck->MarkSaved();
            if (onComplete) onComplete();
        }));
}

bool DugoutManager::SelectUserChara(uint64_t userCharaId) {
    if (!m_UserCharaMap.contains(userCharaId)) return false;
    m_SelectedUserCharaId = userCharaId;
    return true;
}

void DugoutManager::ApplyUserCharaFromPresentToDugout(const CardList& cards) {
    if (cards.empty() || !m_HasCardMap) return;
    for (const CardPtr& card : cards) StoreCard(card);
}

}  // namespace Korvex
