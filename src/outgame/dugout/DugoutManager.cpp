/*
 * Keeps the user's cards and decks for the dugout screens and carries their changes to the server
 * and back. `RequestDeck` loads everything: it builds the decks, then `RegisterCards` files the
 * cards and places them. Later requests send a change and, when the answer has no error, replace
 * card records, bring the decks in line and call back. Several of them share a gate that admits
 * one at a time. Decks and cards are selected by number or id and looked up on use, so their
 * objects may be replaced while selected.
 */
#include "src/outgame/dugout/DugoutManager.h"

#include <algorithm>

#include "engine/widgets/layout/Grid.h"
#include "src/core/base/Debug.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/System.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/RequestId.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(DugoutManager)

CardList DugoutManager::HeldCards() {
    CardList cards;
    // Without a manager the list is simply empty, which a caller cannot tell from a user without
    // cards.
    if (const Ref<DugoutManager> manager = I()) {
        for (const auto& [id, card] : manager->UserCharaMap()) cards.push_back(card);
    }
    return cards;
}

bool DugoutManager::IsNewUserChara(uint64_t id) {
    const Ref<DugoutManager> manager = I();
    return manager && std::ranges::find(manager->NewUserCharaIdList, id) != manager->NewUserCharaIdList.end();
}

// Null cards are skipped, and of two cards with the same id the later one stays. The flag is set
// even for an empty list: it means that cards were loaded, not that there are some, and
// `ApplyUserCharaFromPresentToDugout` relies on it.
void DugoutManager::SetUserCharas(const CardList& cards) {
    m_UserCharaMap.clear();
    for (const CardPtr& card : cards) {
        if (card) m_UserCharaMap[card->id] = card;
    }
    m_HasCardMap = true;
}

// The number is looked up at each call, so after `RequestBuyDeck` has rebuilt the map the same
// selection yields the new object. Null when nothing is selected or the number is not in the map.
std::shared_ptr<DugoutDeck> DugoutManager::CurrentDeck() const {
    if (!m_CurrentDeck) return nullptr;
    const auto found = DeckMap.find(*m_CurrentDeck);
    return found == DeckMap.end() ? nullptr : found->second;
}

void DugoutManager::SetCurrentDeck(std::shared_ptr<DugoutDeck> deck) {
    if (!deck) {
        // Null clears the selection but leaves the decks in the map.
        m_CurrentDeck.reset();
        return;
    }
    m_CurrentDeck = deck->Deck;
    // `std::move` is just a cast; the pointer is emptied by the assignment itself, after
    // `deck->Deck` has been read for the key.
    DeckMap[deck->Deck] = std::move(deck);
}

CardPtr DugoutManager::CurrentUserChara() const {
    // The flag tells which of two maps the selected id belongs to, the player book's or the user's
    // own. Because the id is resolved anew each time, a record replaced by an answer shows up
    // without selecting it again.
    if (m_SelectingDirectoryUserChara) {
        const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
        const DugoutDirectoryManager::MapPtr map = book ? book->UserCharaMap() : nullptr;
        return map ? map->Get(m_CurrentUserCharaId) : nullptr;
    }
    return m_UserCharaMap.Get(m_CurrentUserCharaId);
}

bool DugoutManager::IsConnecting() const {
    const Ref<DugoutUI> ui = DugoutUI::I();
    return (ui && ui->IsConnecting()) || m_IsConnecting || m_ScreenConnecting;
}

// True means that the caller now holds the gate and must reach `EndGate` on every path. False
// means that nothing was started, so the caller must not end it.
bool DugoutManager::StartGate() {
    // A screen waiting for an answer of its own holds the dugout's requests back without a second one being sent.
    if (m_ScreenConnecting) return false;
    // While the dugout UI exists it keeps the gate, and the manager's own flag is not set. The
    // flag stands in when there is no UI.
    if (const Ref<DugoutUI> ui = DugoutUI::I()) return ui->StartConnecting();
    if (IsConnecting()) {
        Debug::LogError("[Dugout:c]Multiple request");
        return false;
    }
    m_IsConnecting = true;
    return true;
}

// Both gates are cleared, since the UI may have come or gone between sending and answer. A
// screen's own wait, `m_ScreenConnecting`, is left as it is.
void DugoutManager::EndGate() {
    if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->EndConnecting();
    m_IsConnecting = false;
}

// The ids come from the answer to `RequestDeck`.
bool DugoutManager::IsUseChara(uint64_t userCharaId) const {
    return std::find(m_useCharaIdList.begin(), m_useCharaIdList.end(), userCharaId) != m_useCharaIdList.end();
}

// An unknown id is added as a new card. Lists holding the old pointer, such as
// `UserCharaSortList`, keep it until they are updated themselves, and the decks are not touched.
void DugoutManager::StoreCard(const CardPtr& card) {
    // The answer's record takes the place of the old one. Screens that show the old object change it themselves, so
    // writing the answer into it would change it twice.
    if (card) m_UserCharaMap[card->id] = card;
}

// True says that the request was sent, not that it succeeded. On false neither callback will run,
// so the caller must not wait for one.
bool DugoutManager::RequestLeader(uint64_t userCharaId, Baseball::Deck deck, Action onComplete, Action onError) {
    if (!StartGate()) return false;
    DeckLeaderRequest request;
    request.ucId = userCharaId;
    request.d = deck;
    AppNetworkManager::I()->Request<DeckLeaderResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckLeaderResponse> response) {
            // The gate is ended before the error test and before either callback, so a failed
            // answer does not leave it shut and a callback may start the next request at once.
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            // The answer can bring two changed cards; `StoreCard` passes over a null one.
            StoreCard(response->u);
            StoreCard(response->pu);
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            if (onComplete) onComplete();
        }));
    return true;
}

bool DugoutManager::RequestLock(uint64_t userCharaId, Action onComplete, Action onError) {
    if (!StartGate()) return false;
    DeckLockRequest request;
    request.ucId = userCharaId;
    // A new id is drawn for each call. The card's new lock state is read from the answer's record,
    // not flipped here.
    request.requestId = Network::NewRequestId();
    AppNetworkManager::I()->Request<DeckLockResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckLockResponse> response) {
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            StoreCard(response->u);
            if (onComplete) onComplete();
        }));
    return true;
}

// Sends the current deck's unsaved edits. Having no result, it gives no sign when there is no deck
// or the gate is taken: neither callback runs then.
void DugoutManager::RequestModify(Action onComplete, Action onError) {
    const std::shared_ptr<DugoutDeck> deck = CurrentDeck();
    // The deck is tested first, so that a missing deck returns before the gate is taken. The other
    // order would leave it shut with no answer to open it.
    if (!deck || !StartGate()) return;
    const std::vector<UserCharaModifyModel> changes = deck->GetModifyList();
    // No request goes out here, so no answer will end the gate; this branch must do so itself, and
    // it takes down the connecting screen as well.
    if (changes.empty()) {
        Debug::LogError("[Dugout:c]Modify is empty.");
        EndGate();
        if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
        if (onError) onError();
        return;
    }
    DeckModifyRequest request;
    request.d = deck->Deck;
    // A card sent to the farm is left out: the server sends whoever lost his place there itself.
    for (const UserCharaModifyModel& change : changes) {
        // If farm card 9 takes the place of starter 5, the list holds 9 with the position and 5
        // with NONE, and only 9 is sent.
        if (change.d && change.d->position != Baseball::Position::NONE) request.ucm.push_back(change);
    }
    AppNetworkManager::I()->Request<DeckModifyResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckModifyResponse> response) {
            EndGate();
            // On an error the deck is not saved or reset, so the edits stay and can be sent again.
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            for (const CardPtr& card : response->list) StoreCard(card);
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            for (CardPtr& entry : UserCharaSortList) {
                // The sort list holds pointers of its own, so it is pointed at the new records
                // here. An entry whose id the map lacks keeps its old card.
                if (entry) entry = m_UserCharaMap.Get(entry->id, entry);
            }
            // Saving makes the accepted order the new origin, so `IsModified` no longer reports
            // it. It comes before the callback, which may already ask.
            if (const std::shared_ptr<DugoutDeck> current = CurrentDeck()) current->Save();
            if (onComplete) onComplete();
        }));
}

// The decks must already be in `DeckMap`; a record naming a deck that is not there is skipped.
// They must also be fresh, because placing a card with `false` adds its soul to the origin side,
// and a second round on the same objects would count it twice.
void DugoutManager::RegisterCards(const CardList& cards) {
    SetUserCharas(cards);
    for (const CardPtr& card : cards) {
        if (!card) continue;
        for (const UserCharaDeckModel& record : card->d) {
            const auto deck = DeckMap.find(record.deck);
            if (deck != DeckMap.end()) deck->second->RegisterUserChara(*card, record, false);
        }
    }
    // The cards were placed on the origin side alone. One `Reset` per deck, after the last card,
    // copies the finished order and soul to the side that is edited.
    for (const auto& [number, deck] : DeckMap) deck->Reset();
}

// Loads cards and decks anew. The gate is not used, and there is no error callback because a
// failure leaves the dugout for the home screen. The selected deck number is kept.
void DugoutManager::RequestDeck(Action onComplete) {
    AppNetworkManager::I()->Request<DeckListResponse>(
        Bind(this, [this, onComplete](std::shared_ptr<DeckListResponse> response) {
            if (response->HasError()) {
                System::ForceJumpToHome();
                return;
            }
            m_deckPrice = response->price;
            m_useCharaIdList = response->useCharaIdList;
            // Unsaved edits go with the old deck objects. The new ones must stand in the map
            // before `RegisterCards` looks them up.
            DeckMap.clear();
            for (const UserDeckModel& deck : response->userDeckList) {
                DeckMap[deck.deck] = std::make_shared<DugoutDeck>(deck.deck, deck.name, deck.pvpFlg);
            }
            RegisterCards(response->list);
            if (onComplete) onComplete();
        }));
}

bool DugoutManager::RequestAutoOrder(DeckAutoOrderRequest::AutoOrderType type, Action onComplete, Action onError) {
    const std::shared_ptr<DugoutDeck> deck = CurrentDeck();
    if (!deck || !StartGate()) return false;
    DeckAutoOrderRequest request;
    request.d = deck->Deck;
    request.type = type;
    AppNetworkManager::I()->Request<DeckAutoOrderResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckAutoOrderResponse> response) {
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            if (const std::shared_ptr<DugoutDeck> current = CurrentDeck()) {
                // The proposal changes only the edited side, so `Reset` can still undo it and
                // `RequestModify` must send it before it counts on the server. The card map is
                // passed because the proposal is matched against the cards held.
                current->RegisterAutoOrder(m_UserCharaMap, response->ucm);
            }
            if (onComplete) onComplete();
        }));
    return true;
}

void DugoutManager::RequestBuyDeck(Action onComplete, Action onError) {
    DeckAddDeckRequest request;
    const auto& user = GlobalDataManager::I()->User();
    // The gold known here is sent along, or 0 when no user is loaded.
    request.nowGold = user ? static_cast<int>(user->gold) : 0;
    AppNetworkManager::I()->Request<DeckAddDeckResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckAddDeckResponse> response) {
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            m_deckPrice = response->price;
            // The known decks are built again from number, name and flag instead of being reused.
            // `RegisterCards` adds souls, so a deck at 300 would otherwise end at 600. Unsaved
            // edits in the decks are dropped by this, and a pointer taken earlier still leads to
            // the old object.
            std::map<Baseball::Deck, std::shared_ptr<DugoutDeck>> decks;
            for (const auto& [number, deck] : DeckMap) {
                decks[number] = std::make_shared<DugoutDeck>(deck->Deck, deck->Name, deck->PvPFlag);
            }
            if (response->userDeck) {
                const UserDeckModel& added = *response->userDeck;
                decks[added.deck] = std::make_shared<DugoutDeck>(added.deck, added.name, added.pvpFlg);
            }
            // Must come before `RegisterCards`, which finds its decks in this map.
            DeckMap = std::move(decks);
            RegisterCards(response->list);
            if (onComplete) onComplete();
        }));
}

void DugoutManager::RequestChangeDeckName(const std::shared_ptr<DugoutDeck>& deck, const std::string& name,
                                          Action onComplete, Action onError) {
    if (!deck) return;
    DeckChangeDeckNameRequest request;
    request.d = deck->Deck;
    request.name = name;
    // The callback holds the deck itself, not its number, so the object lives until the answer
    // even if the map is rebuilt meanwhile.
    AppNetworkManager::I()->Request<DeckChangeDeckNameResponse>(
        request, Bind(this, [deck, onComplete, onError](std::shared_ptr<DeckChangeDeckNameResponse> response) {
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            // The name is taken from the answer, which need not equal the text sent. Without a
            // deck in the answer the old name stays.
            if (response->userDeck) deck->Name = response->userDeck->name;
            if (onComplete) onComplete();
        }));
}

void DugoutManager::RequestSetPvpFlg(const std::shared_ptr<DugoutDeck>& deck, Action onComplete, Action onError) {
    // Tested before the connecting screen is shown, since without a request nothing would hide it
    // again.
    if (!deck) return;
    if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
    DeckSetPvpFlgRequest request;
    request.d = deck->Deck;
    AppNetworkManager::I()->Request<DeckSetPvpFlgResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckSetPvpFlgResponse> response) {
            if (UIManager::IsValid()) UIManager::I()->HideConnectingScreen();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            // The answer lists decks and not just the chosen one, so flags that changed on the
            // others are taken over too. Numbers unknown here are ignored.
            for (const UserDeckModel& listed : response->userDeckList) {
                const auto found = DeckMap.find(listed.deck);
                if (found != DeckMap.end()) found->second->PvPFlag = listed.pvpFlg;
            }
            if (onComplete) onComplete();
        }));
}

bool DugoutManager::RequestEvolveCheck(uint64_t userCharaId, const std::vector<uint64_t>& useUserCharas,
                                       Action onComplete, Action onError) {
    // Cleared before sending, so that neither the wait nor a failed check leaves the result of an
    // earlier card to be shown.
    PrePowerUpCurrentUserChara = nullptr;
    DeckEvolveCheckRequest request;
    request.ucId = userCharaId;
    request.mUcIds = useUserCharas;
    AppNetworkManager::I()->Request<DeckEvolveCheckResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckEvolveCheckResponse> response) {
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            PrePowerUpCurrentUserChara = response->userChara;
            if (onComplete) onComplete();
        }));
    return true;
}

void DugoutManager::RequestEvolve(uint64_t userCharaId, const std::vector<uint64_t>& useUserCharas, Action onComplete,
                                  Action onError) {
    DeckEvolveRequest request;
    request.ucId = userCharaId;
    request.mUcIds = useUserCharas;
    AppNetworkManager::I()->Request<DeckEvolveResponse>(
        request, Bind(this, [this, userCharaId, useUserCharas, onComplete,
                             onError](std::shared_ptr<DeckEvolveResponse> response) {
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            if (const CardPtr& evolved = response->userChara) {
                // The decks' souls take the new record's value at the place he holds; later exchanges subtract it.
                if (const CardPtr before = m_UserCharaMap.Get(userCharaId)) {
                    // This needs the old record and so must run before the map entry is replaced.
                    // If his soul at his place rises from 40 to 55, a side at 300 goes to 315.
                    for (const auto& [number, deck] : DeckMap) deck->ApplySoulChange(*before, *evolved);
                }
                m_UserCharaMap[userCharaId] = evolved;
                for (const UserCharaDeckModel& record : evolved->d) {
                    const auto deck = DeckMap.find(record.deck);
                    // He is placed again with `true` because his soul has just been adjusted; with
                    // `false` it would be added a second time.
                    if (deck != DeckMap.end()) deck->second->RegisterUserChara(*evolved, record, true);
                }
                for (CardPtr& entry : UserCharaSortList) {
                    if (entry && entry->id == evolved->id) {
                        entry = evolved;
                        // The search ends at the first match, which relies on a card standing in
                        // the list once.
                        break;
                    }
                }
            }
            // The cards used up leave the map only after a successful answer.
            for (const uint64_t id : useUserCharas) m_UserCharaMap.erase(id);
            if (response->user) GlobalDataManager::I()->SetUser(response->user);
            if (onComplete) onComplete();
        }));
}

// Asks about the order as edited, without saving it. Unlike `RequestModify` it also sends an empty
// change list, so an unedited deck can be asked about.
bool DugoutManager::RequestCombo(Action onComplete, Action onError) {
    const std::shared_ptr<DugoutDeck> deck = CurrentDeck();
    if (!deck || !StartGate()) return false;
    DeckCheckComboRequest request;
    request.d = deck->Deck;
    for (const UserCharaModifyModel& change : deck->GetModifyList()) {
        if (change.d && change.d->position != Baseball::Position::NONE) request.ucm.push_back(change);
    }
    AppNetworkManager::I()->Request<DeckCheckComboResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckCheckComboResponse> response) {
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            // The results are stored before the callback, which may open a screen that reads them.
            BeforeComboSoul = response->beforeSoul;
            AfterComboSoul = response->afterSoul;
            CurrentComboList = response->charaComboList;
            if (onComplete) onComplete();
        }));
    return true;
}

// Changes no cards; the price from the answer goes straight to the callback.
void DugoutManager::RequestSellCheck(const std::vector<uint64_t>& ucids, std::function<void(int)> onComplete,
                                     Action onError) {
    DeckSellCheckRequest request;
    request.ucIds = ucids;
    AppNetworkManager::I()->Request<DeckSellCheckResponse>(
        request, Bind(this, [this, onComplete, onError](std::shared_ptr<DeckSellCheckResponse> response) {
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            if (onComplete) onComplete(response->money);
        }));
}

void DugoutManager::RequestSell(const std::vector<uint64_t>& ucids,
                                std::function<void(std::shared_ptr<UserModel>, int)> onComplete, Action onError) {
    DeckSellRequest request;
    request.ucIds = ucids;
    // The ids are captured by copy, because they are needed again when the answer comes and the
    // caller's vector may be gone by then.
    AppNetworkManager::I()->Request<DeckSellResponse>(
        request, Bind(this, [this, ucids, onComplete, onError](std::shared_ptr<DeckSellResponse> response) {
            EndGate();
            if (response->HasError()) {
                if (onError) onError();
                return;
            }
            for (const uint64_t id : ucids) m_UserCharaMap.erase(id);
            // The user record is handed to the callback and not stored here, in contrast to
            // `RequestModify` or `RequestEvolve`, so storing it is left to the caller.
            if (onComplete) onComplete(response->user, response->money);
        }));
}

void DugoutManager::RequestTargetUserDeck(uint32_t userId, Action onComplete) {
    DeckTargetUserRequest request;
    request.target = userId;
    AppNetworkManager::I()->Request<DeckTargetUserResponse>(
        request, Bind(this, [this, onComplete](std::shared_ptr<DeckTargetUserResponse> response) {
            if (response->HasError()) {
                System::ForceJumpToHome();
                return;
            }
            TargetUserCharaList = response->targetUserDeck;
            // All nine places start as null, so a slot nobody fills can be told by its null entry,
            // and nothing of the previously viewed user remains.
            TargetUserLineup.assign(9, nullptr);
            for (const CardPtr& card : TargetUserCharaList) {
                const UserCharaDeckModel* place = card ? card->CurrentDeck() : nullptr;
                // A slot outside the order would index past the nine entries.
                if (!place || !place->lineup || *place->lineup < 1 || *place->lineup > 9) continue;
                // Slots count from 1 and the list from 0, so slot 4 goes to index 3. If two cards
                // name the same slot, the later one stays.
                TargetUserLineup[static_cast<size_t>(*place->lineup - 1)] = card;
            }
            if (onComplete) onComplete();
        }));
}

bool DugoutManager::SelectUserChara(uint64_t userCharaId) {
    // An unknown id is refused before anything is written, so the earlier selection survives a
    // false result.
    if (!m_UserCharaMap.contains(userCharaId)) return false;
    m_CurrentUserCharaId = userCharaId;
    m_SelectingDirectoryUserChara = false;
    return true;
}

bool DugoutManager::SelectDirectoryUserChara(uint64_t userCharaId) {
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    const DugoutDirectoryManager::MapPtr map = book ? book->UserCharaMap() : nullptr;
    // Fails as well while the player book or its map does not exist yet; the earlier selection
    // then stays in force.
    if (!map || !map->contains(userCharaId)) return false;
    m_CurrentUserCharaId = userCharaId;
    m_SelectingDirectoryUserChara = true;
    return true;
}

// Takes the book's cards in grid order as the list to page through. Material cards stay in, unlike
// in `SetUserCharaSortlist`. Without a grid the list becomes empty.
void DugoutManager::SetDirectoryCharaSortlist(const Ref<DugoutCollection>& collection) {
    CardList list;
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (collection && collection->Grid()) {
        for (const Ref<SceneObject>& child : collection->Grid()->Children()) {
            const Ref<DugoutPlayerIconContainer> slot = child->GetComponent<DugoutPlayerIconContainer>();
            if (!slot || slot->UserCharaId() == 0) continue;
            if (icons && icons->IsFilteredIcon(slot->UserChara())) continue;
            list.push_back(slot->UserChara());
        }
    }
    UserCharaSortList = std::move(list);
}

namespace {

/// The players of the grid's slots in the grid's order, skipping empty slots and those the filter hides.
void AppendGridPlayers(const Ref<DugoutCollection>& collection, bool skipMaterials, CardList& list) {
    if (!collection || !collection->Grid()) return;
    const Ref<DugoutIconManager> icons = DugoutIconManager::IsValid() ? DugoutIconManager::I() : nullptr;
    const SceneObject& grid = collection->Grid()->Object();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        const Ref<DugoutPlayerIconContainer> slot = grid.Child(i)->GetComponent<DugoutPlayerIconContainer>();
        // An id of 0 marks an empty slot, which has no card to add.
        if (!slot || slot->UserCharaId() == 0) continue;
        const CardPtr& player = slot->UserChara();
        if (icons && icons->IsFilteredIcon(player)) continue;
        if (skipMaterials && player && player->IsMaterial()) continue;
        list.push_back(player);
    }
}

}  // namespace

// Starters come first, in the order given, followed by the grid's cards. The icon filter and the
// material test apply to the grid part only, so a starter is listed even when the filter would
// hide him.
void DugoutManager::SetUserCharaSortlist(Ref<DugoutCollection> collection,
                                         const std::vector<Ref<DugoutStartingMember>>& startingMenber) {
    CardList list;
    for (const Ref<DugoutStartingMember>& member : startingMenber) {
        // An empty place has no slot, and so no player to page to.
        if (member && member->PlayerIcon()) list.push_back(member->PlayerIcon()->UserChara());
    }
    AppendGridPlayers(collection, true, list);
    UserCharaSortList = std::move(list);
}

void DugoutManager::Setup() {
    // `RequestDeck` must have filled the map by now; if the deck is not found, the earlier
    // selection stays.
    SelectDeck(Baseball::Deck::Default1);
    if (GlobalDataManager::IsValid() && GlobalDataManager::I()->User()) {
        m_MaxCapacity = GlobalDataManager::I()->User()->maxCapacity;
    }
    DugoutPlayerList::ResetPage(0);
}

// Copies from the named deck into the current one, not the other way round. Copying a deck onto
// itself does nothing. The result is an unsaved edit until `RequestModify` sends it.
void DugoutManager::DeckCopy(Baseball::Deck deck) {
    const std::shared_ptr<DugoutDeck> current = CurrentDeck();
    const auto source = DeckMap.find(deck);
    if (!current || current->Deck == deck || source == DeckMap.end() || !source->second) return;
    current->CopyFrom(*source->second);
}

bool DugoutManager::SelectDeck(Baseball::Deck deck) {
    const auto found = DeckMap.find(deck);
    if (found == DeckMap.end()) return false;
    m_CurrentDeck = found->first;
    return true;
}

void DugoutManager::ApplyUserCharaFromPresentToDugout(const CardList& cards) {
    // Before the first load there is no map to extend, and the later load replaces it as a whole.
    if (cards.empty() || !m_HasCardMap) return;
    for (const CardPtr& card : cards) StoreCard(card);
    // The cards are stored first, so that the lists marked here and the order panel redrawn below
    // find them in the map.
    DugoutPlayerList::SetDirtyAll();
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        if (const Ref<KuiPanel> order = ui->GetUI(DugoutUI::UIType::OrderSwipe)) order->Redraw();
    }
}

}  // namespace Korvex
