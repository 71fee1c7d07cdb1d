/*
 * Keeps the filter, the sort and the two slots chosen for a swap, and works out how the other
 * slots look against the first choice. Setup loads the saved filter and sort, and UpdateSort
 * replaces them, re-sorts the lists and saves. SelectIcon and DeselectIcon change the chosen pair
 * and then call DrawIcons, which marks the slots of the order panel through IsDisableIcon and
 * IsNotSuitIcon. Those checks read positions from the current deck, where NONE stands for a player
 * in the farm.
 */
#include "src/outgame/dugout/players/DugoutIconManager.h"

#include <algorithm>

#include "src/audio/SoundManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

REGISTER(DugoutIconManager)

namespace {

using Baseball::Pitcher;
using Baseball::Position;
using Baseball::Rank;

template <class T>
bool Holds(const DugoutIconManager::List<T>& list, T value) {
    return list && std::ranges::find(*list, value) != list->end();
}

// A null list and an empty one both mean that this filter is off.
template <class T>
bool HasEntries(const DugoutIconManager::List<T>& list) {
    return list && !list->empty();
}

template <class T>
DugoutIconManager::List<T> Share(const std::vector<T>& values) {
    return std::make_shared<const std::vector<T>>(values);
}

template <class T>
std::vector<T> Values(const DugoutIconManager::List<T>& list) {
    return list ? *list : std::vector<T>();
}

bool IsStarterSlot(Position position) {
    return InGameExtension::IsStarter(position);
}

bool IsRelieverOrCloserSlot(Position position) {
    return InGameExtension::IsReliever(position) || InGameExtension::IsCloser(position);
}

bool IsPitcherSlot(Position position) {
    return IsStarterSlot(position) || IsRelieverOrCloserSlot(position);
}

Position MainPosition(const CardPtr& card) {
    return card && card->c ? card->c->mainPosition : Position::NONE;
}

uint32_t ProfileId(const CardPtr& card) {
    return card && card->c ? card->c->profileId : 0;
}

bool IsLeaderIn(const CardPtr& card, const DugoutDeck& deck) {
    const UserCharaDeckModel* entry = card ? CharaParamUtil::GetUserCharaDeck(*card, deck.Deck) : nullptr;
    return entry && entry->leader;
}

// A card without parameters counts as DISABLE, the same as one that can't play the position.
Rank RankAt(const CardPtr& card, Position position) {
    if (!card || !card->p) return Rank::DISABLE;
    return Baseball::Logic::Param::CalcRank(position, card->p->fielders, card->p->pitchers);
}

bool DugoutTutorialRunning() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    return manager && manager->IsTutolial();
}

void PlaySe(SoundId::UISE se) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(se, 1, false);
}

}  // namespace

// Must run before m_CurrentSort is read if no saved sort has been loaded; the first offer is the
// default.
void DugoutIconManager::Initialize() {
    m_SortOffers.clear();
    for (const DugoutSort& sort : m_SortList) m_SortOffers.push_back(std::make_shared<const DugoutSort>(sort));
    if (!m_SortOffers.empty()) m_CurrentSort = m_SortOffers.front();
}

// The dugout and the player book fill the same fields, so the latest call decides which saved set
// applies. Without local data the current values stay.
void DugoutIconManager::Setup(bool isDictionary) {
    const Ref<LocalDataManager> local = LocalDataManager::I();
    if (!local) return;
    const SaveDataDugoutSort& stored = isDictionary ? local->DictionarySort() : local->GetDugoutSort();
    m_FilterTeamList = Share(stored.Teams());
    m_FilterFielderList = Share(stored.Positions());
    m_FilterPitcherList = Share(stored.Pitchers());
    m_FilterRarityList = Share(stored.Rarities());
    m_CurrentSort = std::make_shared<const DugoutSort>(stored.SortInfo());
    m_SortAsc = stored.IsAsc();
}

void DugoutIconManager::UpdateSort(List<Baseball::Team> teams, List<Position> fielders, List<Pitcher> pitchers,
                                   List<int> rarities, SortPtr sort, bool asc) {
    // This compares shared pointers, not contents: a newly built list with the same entries counts
    // as a change and is sorted and saved again.
    if (teams == m_FilterTeamList && fielders == m_FilterFielderList && pitchers == m_FilterPitcherList &&
        rarities == m_FilterRarityList && sort == m_CurrentSort && asc == m_SortAsc) {
        return;
    }
    m_FilterTeamList = std::move(teams);
    m_FilterFielderList = std::move(fielders);
    m_FilterPitcherList = std::move(pitchers);
    m_FilterRarityList = std::move(rarities);
    m_CurrentSort = std::move(sort);
    m_SortAsc = asc;
    DugoutPlayerList::SetSortAll();
    if (const Ref<LocalDataManager> local = LocalDataManager::I()) {
        local->SetAndSaveDugoutSort(Values(m_FilterTeamList), Values(m_FilterFielderList), Values(m_FilterPitcherList),
                                    Values(m_FilterRarityList), m_CurrentSort ? *m_CurrentSort : DugoutSort(),
                                    m_SortAsc);
    }
}

// The player book's variant takes no teams: m_FilterTeamList keeps its value and is neither
// compared nor saved here.
void DugoutIconManager::UpdateSort(List<Position> fielders, List<Pitcher> pitchers, List<int> rarities, SortPtr sort,
                                   bool asc) {
    if (fielders == m_FilterFielderList && pitchers == m_FilterPitcherList && rarities == m_FilterRarityList &&
        sort == m_CurrentSort && asc == m_SortAsc) {
        return;
    }
    m_FilterFielderList = std::move(fielders);
    m_FilterPitcherList = std::move(pitchers);
    m_FilterRarityList = std::move(rarities);
    m_CurrentSort = std::move(sort);
    m_SortAsc = asc;
    DugoutPlayerList::SetSortAll();
    if (const Ref<LocalDataManager> local = LocalDataManager::I()) {
        local->SetAndSaveDictionarySort(Values(m_FilterFielderList), Values(m_FilterPitcherList),
                                        Values(m_FilterRarityList), m_CurrentSort ? *m_CurrentSort : DugoutSort(),
                                        m_SortAsc);
    }
}

// Returns true when the player is to be left out. The team, position and rarity filters must all
// pass, but within the position filter a match as fielder or as pitcher is enough.
bool DugoutIconManager::IsFilteredIcon(const UserCharaDataModel* userChara) const {
    if (!userChara) return false;
    const CharaModel* chara = userChara->c.get();
    if (HasEntries(m_FilterTeamList) && !(chara && Holds(m_FilterTeamList, chara->teamId))) return true;

    if (HasEntries(m_FilterFielderList) || HasEntries(m_FilterPitcherList)) {
        const UserCharaParamModel* params = userChara->p.get();
        const bool fields = HasEntries(m_FilterFielderList) && params &&
                            std::ranges::any_of(params->fielders, [this](const auto& fielder) {
                                // Being listed for a position is not enough: the rank there must
                                // be above G.
                                return fielder.rank > Rank::G && Holds(m_FilterFielderList, fielder.position);
                            });
        if (!fields) {
            // With fielder positions chosen and no pitcher roles, a player who failed the fielder
            // test is left out here.
            if (!HasEntries(m_FilterPitcherList) || !params || params->pitchers.empty()) return true;
            // Reliever and closer count as one group: a filter with just CLOSER also lets through
            // a player whose RELIEVER rank is above G.
            const bool relief =
                Holds(m_FilterPitcherList, Pitcher::RELIEVER) || Holds(m_FilterPitcherList, Pitcher::CLOSER);
            const bool starts = Holds(m_FilterPitcherList, Pitcher::STARTER);
            const bool pitches = std::ranges::any_of(params->pitchers, [&](const auto& pitcher) {
                if (pitcher.rank <= Rank::G) return false;
                if (pitcher.pitcher == Pitcher::STARTER) return starts;
                return relief;
            });
            if (!pitches) return true;
        }
    }

    return HasEntries(m_FilterRarityList) && !(chara && Holds(m_FilterRarityList, chara->rarity));
}

// Looks the player up by the slot's present id on each call, so a slot whose id is no longer in
// the map gives null.
CardPtr DugoutIconManager::SelectedPlayer() const {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!m_ChangeIcon1 || !manager) return nullptr;
    const auto found = manager->UserCharaMap().find(m_ChangeIcon1->UserCharaId());
    return found != manager->UserCharaMap().end() ? found->second : nullptr;
}

// The first press picks slot 1 and a press on another slot picks slot 2; a further slot replaces
// slot 2. Pressing slot 2 again drops just that choice, while pressing slot 1 again drops both. So
// A, B, C leaves A and C, and then A leaves nothing chosen.
void DugoutIconManager::SelectIcon(Ref<DugoutPlayerIconContainer> selectedIcon) {
    if (!selectedIcon) return;
    // During the tutorial just the flagged slots react. The flag is cleared by an accepted press,
    // so the same slot needs it set again before it reacts once more.
    if (DugoutTutorialRunning() && !selectedIcon->IsTutolial()) return;
    selectedIcon->SetIsTutolial(false);
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (!m_ChangeIcon1) {
        m_ChangeIcon1 = selectedIcon;
        PlaySe(SoundId::UISE::Button1);
        if (tutorial) tutorial->StartTriggerCustom("FirstPlayer");
        if (DugoutTutorialRunning()) DugoutManager::I()->SetTutorialPage(1);
    } else if (m_ChangeIcon1.Get() == selectedIcon.Get()) {
        m_ChangeIcon1 = nullptr;
        m_ChangeIcon2 = nullptr;
        PlaySe(SoundId::UISE::Cancel);
    } else if (m_ChangeIcon2.Get() == selectedIcon.Get()) {
        m_ChangeIcon2 = nullptr;
        PlaySe(SoundId::UISE::Cancel);
    } else {
        m_ChangeIcon2 = selectedIcon;
        PlaySe(SoundId::UISE::Button1);
        if (tutorial) tutorial->StartTriggerCustom("SecondPlayer");
    }
    DrawIcons();
}

void DugoutIconManager::DeselectIcon() {
    m_ChangeIcon1 = nullptr;
    m_ChangeIcon2 = nullptr;
    DrawIcons();
}

void DugoutIconManager::DrawIcons() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!ui || !manager) return;
    const Ref<KuiPanel> order = ui->GetUI(DugoutUI::UIType::OrderSwipe);
    const Ref<IDugoutPlayerPanel> panel = order ? order->Object().GetComponent<IDugoutPlayerPanel>() : nullptr;
    if (!panel) return;
    // Null once nothing is chosen, which makes both checks below return false and so clears the
    // old marks.
    const CardPtr selected = SelectedPlayer();
    for (const Ref<DugoutPlayerIconContainer>& slot : panel->PlayerIcons()) {
        if (!slot) continue;  // an empty member place has no slot
        // The chosen slots are handled first, so they skip the checks below and don't get marked
        // as disabled against themselves.
        if (slot.Get() == m_ChangeIcon1.Get()) {
            slot->SetIconSelected(1);
        } else if (slot.Get() == m_ChangeIcon2.Get()) {
            slot->SetIconSelected(2);
        } else if (const auto found = manager->UserCharaMap().find(slot->UserCharaId());
                   found != manager->UserCharaMap().end()) {
            slot->SetIconSelected(0);
            if (slot->UserCharaId() != 0) {
                slot->SetIconDisabled(IsDisableIcon(found->second, selected));
                slot->SetIconNotSuit(IsNotSuitIcon(found->second));
            }
        } else {
            slot->RemoveIcon();
        }
    }
    for (const DugoutUI::UIType type :
         {DugoutUI::UIType::OrderSwipe, DugoutUI::UIType::OrderSwipeParts, DugoutUI::UIType::OrderFooter}) {
        if (const Ref<KuiPanel> screen = ui->GetUI(type)) screen->Redraw();
    }
}

// Tells whether `userChara` can't trade places with the selected player. The checks run in order,
// and later ones rely on the first having ruled out two farm players.
bool DugoutIconManager::IsDisableIcon(const CardPtr& userChara, const CardPtr& selectedUserChara) const {
    if (!selectedUserChara || !userChara) return false;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!deck) return false;
    const Position posC = deck->GetPosition(userChara->id);
    const Position posS = deck->GetPosition(selectedUserChara->id);
    const Position mainC = MainPosition(userChara);
    const Position mainS = MainPosition(selectedUserChara);
    const bool candidateInFarm = posC == Position::NONE;
    const bool selectedInFarm = posS == Position::NONE;

    // Two farm players both give NONE, so this rejects a swap that would leave the deck unchanged,
    // as well as a player against himself.
    if (posC == posS) return true;
    // A leader may move within the deck but not trade places with a farm player.
    if ((candidateInFarm && IsLeaderIn(selectedUserChara, *deck)) || (selectedInFarm && IsLeaderIn(userChara, *deck))) {
        return true;
    }
    // Each player must be able to play the place he would take over. A farm side is skipped, since
    // it has no place to fill.
    if (!candidateInFarm && RankAt(selectedUserChara, posC) == Rank::DISABLE) return true;
    if (!selectedInFarm && RankAt(userChara, posS) == Rank::DISABLE) return true;
    if (IsStarterSlot(posS) && !IsStarterSlot(mainC)) return true;
    if (IsRelieverOrCloserSlot(posS) && IsStarterSlot(mainC)) return true;
    // The selected player is in the farm, so the candidate holds a deck place. A starter can
    // replace just a player whose main position is starter, and another pitcher just one whose
    // main position is not.
    if (selectedInFarm && IsPitcherSlot(mainS) && IsStarterSlot(mainC) != IsStarterSlot(mainS)) return true;
    if (IsDisableIconCheckProfileId(userChara, selectedUserChara)) return true;
    return userChara->IsMaterial();
}

// Keeps two cards of one profile out of the deck, since different cards can share a profile id.
bool DugoutIconManager::IsDisableIconCheckProfileId(const CardPtr& userChara, const CardPtr& selectedUserChara) const {
    if (!selectedUserChara || !userChara) return false;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!deck) return false;
    const Position posC = deck->GetPosition(userChara->id);
    const Position posS = deck->GetPosition(selectedUserChara->id);
    if (posS != Position::NONE) {
        // Two deck members merely trade places, and a card replacing another of its own profile
        // adds no duplicate. Otherwise the farm candidate is refused if its profile is already in
        // the deck.
        if (posC != Position::NONE || ProfileId(userChara) == ProfileId(selectedUserChara)) return false;
        return deck->GetPositionByProfileId(ProfileId(userChara)) != Position::NONE;
    }
    const Position taken = deck->GetPositionByProfileId(ProfileId(selectedUserChara));
    // If the deck already holds the selected player's profile, that card's place is the one place
    // he may take. With profile 7 at first base, for example, every candidate elsewhere is
    // disabled.
    return taken != Position::NONE && posC != taken;
}

bool DugoutIconManager::IsNotSuitIcon(const CardPtr& userChara) const {
    const CardPtr selected = SelectedPlayer();
    if (!selected || !userChara || !selected->p || !userChara->p) return false;
    const Ref<DugoutManager> manager = DugoutManager::I();
    const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
    if (!deck) return false;
    const Position posC = deck->GetPosition(userChara->id);
    const Position posS = deck->GetPosition(selected->id);
    // One loss is enough, and a gain on the other side doesn't offset it: a player with soul 500
    // who would have 450 at the other's position marks the slot.
    return selected->p->SoulByPosition(posC) < selected->p->soul ||
           userChara->p->SoulByPosition(posS) < userChara->p->soul;
}

}  // namespace Korvex
