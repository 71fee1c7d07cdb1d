#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/ErrorCode.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/net/api/cards/DeckMessages.h"

namespace Korvex {

class DugoutCollection;
class DugoutCollection;
class DugoutDeck;
class DugoutStartingMember;

/// The dugout scene's manager: its map of the user's cards, the deck being edited and the requests that change cards.
/// It exists only in the dugout scene.
///
/// The leader and lock requests are sent under the dugout's connecting guard: while one is waiting for its answer a
/// further one sends nothing, calls neither callback and returns false, so that a caller can stop waiting.
class DugoutManager final : public SingletonComponent<DugoutManager> {
public:
    /// The selected deck of the deck map; none before the decks have arrived or while none is selected.
    std::shared_ptr<DugoutDeck> CurrentDeck() const;
    /// Puts the deck into the deck map under its number and selects it.
    void SetCurrentDeck(std::shared_ptr<DugoutDeck> deck);
    /// The selected player: of the player book when he was picked there, else of the card map.
    CardPtr CurrentUserChara() const;
    /// The cards by id, in the order in which the server listed them.
    const OrderedMap<uint64_t, CardPtr>& UserCharaMap() const { return m_UserCharaMap; }
    /// The cards of the card map in its order; none without a dugout manager.
    static CardList HeldCards();
    void SetUserCharas(const CardList& cards);
    void SetUseCharaIds(std::vector<uint64_t> ids) { m_useCharaIdList = std::move(ids); }
    bool IsUseChara(uint64_t userCharaId) const;
    /// A gated request runs: the dugout registry's connecting gate, or the manager's own outside the dugout.
    bool IsConnecting() const;
    /// The dugout's screen is waiting for an answer of its own.
    void SetScreenConnecting(bool connecting) { m_ScreenConnecting = connecting; }

    /// Whether the request was sent.
    bool RequestLeader(uint64_t userCharaId, Baseball::Deck deck, Action onComplete, Action onError);
    bool RequestLock(uint64_t userCharaId, Action onComplete, Action onError);
    void RequestModify(Action onComplete, Action onError);
    /// The decks, the cards and the in-use list from the server; every deck's edits are dropped. An error sends the
    /// app home.
    void RequestDeck(Action onComplete);
    /// Whether the request was sent. The server's order becomes an unsaved edit of the current deck.
    bool RequestAutoOrder(DeckAutoOrderRequest::AutoOrderType type, Action onComplete, Action onError);
    /// Buys a further deck with gold; unsaved edits of every deck are dropped.
    void RequestBuyDeck(Action onComplete, Action onError);
    void RequestChangeDeckName(const std::shared_ptr<DugoutDeck>& deck, const std::string& name, Action onComplete,
                               Action onError);
    /// Marks the deck for league matches.
    void RequestSetPvpFlg(const std::shared_ptr<DugoutDeck>& deck, Action onComplete, Action onError);
    /// Whether the request was sent. The preview of the target after the power-up is `PrePowerUpCurrentUserChara`.
    bool RequestEvolveCheck(uint64_t userCharaId, const std::vector<uint64_t>& useUserCharas, Action onComplete,
                            Action onError);
    /// Replaces the target's record with the answer's and takes the materials out of the card map.
    void RequestEvolve(uint64_t userCharaId, const std::vector<uint64_t>& useUserCharas, Action onComplete,
                       Action onError);
    /// Whether the request was sent. Judges the current deck with its unsaved changes.
    bool RequestCombo(Action onComplete, Action onError);
    /// Calls back with the money that the sale would bring.
    void RequestSellCheck(const std::vector<uint64_t>& ucids, std::function<void(int)> onComplete, Action onError);
    /// Calls back with the new user record and the money; the caller stores the user.
    void RequestSell(const std::vector<uint64_t>& ucids,
                     std::function<void(std::shared_ptr<UserModel>, int)> onComplete, Action onError);
    /// Another user's deck in play and its batting order; an error sends the app home.
    void RequestTargetUserDeck(uint32_t userId, Action onComplete);

    /// The user's decks by number.
    std::map<Baseball::Deck, std::shared_ptr<DugoutDeck>> DeckMap;
    /// The gold of the next deck; none when no more can be bought.
    std::optional<int> DeckPrice() const { return m_deckPrice; }
    CardPtr PrePowerUpCurrentUserChara;
    int BeforeComboSoul = 0;
    int AfterComboSoul = 0;
    std::vector<CharaComboModel> CurrentComboList;
    CardList TargetUserCharaList;
    /// Nine entries, by batting slot; null for a slot nobody holds.
    CardList TargetUserLineup;
    /// False when the id is not among the dugout's cards.
    bool SelectUserChara(uint64_t userCharaId);
    /// False when the player book's page lacks the id; afterwards the selection reads the book's entry.
    bool SelectDirectoryUserChara(uint64_t userCharaId);
    uint64_t SelectedUserCharaId() const { return m_CurrentUserCharaId; }
    /// The card detail view of the player book pages through the cards of the collection that the filter keeps, in
    /// the collection's order.
    void SetDirectoryCharaSortlist(const Ref<DugoutCollection>& collection);
    /// Adds received cards to the card map; nothing for none, or before the dugout has its cards.
    void ApplyUserCharaFromPresentToDugout(const CardList& cards);

    /// The card detail view's pages for the order, power-up and sale screens: the members in place order, then the
    /// grid's shown players, materials left out.
    void SetUserCharaSortlist(Ref<DugoutCollection> collection,
                              const std::vector<Ref<DugoutStartingMember>>& startingMenber);
    /// Selects the first deck, reads the box capacity and puts the lists back on their first page.
    void Setup();
    /// False, keeping the selection, when the deck map lacks the deck.
    bool SelectDeck(Baseball::Deck deck);
    /// The current deck takes another deck's placement, batting order and soul as an edit.
    void DeckCopy(Baseball::Deck deck);
    /// The player selected in the player book, not in the dugout's own lists.
    bool SelectingDirectoryUserChara() const { return m_SelectingDirectoryUserChara; }
    int MaxCapacity() const { return m_MaxCapacity; }

    /// The dugout tutorial runs: only its page can be paged to.
    bool IsTutolial() const { return m_IsTutolial; }
    void SetIsTutolial(bool tutorial) { m_IsTutolial = tutorial; }
    int TutorialPage() const { return m_TutorialPage; }
    void SetTutorialPage(int page) { m_TutorialPage = page; }
    /// How many steps of the order tutorial have been shown.
    int TutorialStep() const { return m_TutorialStep; }
    void SetTutorialStep(int step) { m_TutorialStep = step; }

    /// The players obtained since the last visit, marked NEW in the lists.
    std::vector<uint64_t> NewUserCharaIdList;
    /// Whether the player is one of those; none is without a dugout manager.
    static bool IsNewUserChara(uint64_t id);
    /// The players in the order in which the card detail view pages through them.
    CardList UserCharaSortList;

private:
    /// Stores a card from an answer in the map, in place of the record it had.
    void StoreCard(const CardPtr& card);
    /// Takes the connecting gate; false, sending nothing, while another gated request runs.
    bool StartGate();
    void EndGate();
    /// The card map from a list, with each card registered in the decks of its records.
    void RegisterCards(const CardList& cards);

    std::optional<int> m_deckPrice;

    std::optional<Baseball::Deck> m_CurrentDeck;
    OrderedMap<uint64_t, CardPtr> m_UserCharaMap;
    bool m_HasCardMap = false;
    std::vector<uint64_t> m_useCharaIdList;
    bool m_IsConnecting = false;
    bool m_ScreenConnecting = false;
    uint64_t m_CurrentUserCharaId = 0;
    bool m_SelectingDirectoryUserChara = false;
    int m_MaxCapacity = 0;
    bool m_IsTutolial = false;
    int m_TutorialPage = 0;
    int m_TutorialStep = 0;

    REFLECT(DugoutManager, Component)
};

}  // namespace Korvex
