/*
 * Builds the toggle rows of two sort popups, shows the stored filters on them, and on OK turns the
 * checked toggles back into a stored choice. The shared base fills the rows once in OnStart; each
 * Draw then checks toggles from the icon manager, and the player book popup also reads the book
 * for its club and season. Pressing toggles or season arrows changes only the popup. The execute
 * handlers read the rows through ReadChoice, refuse an empty mandatory group with a dialog, and
 * otherwise hand the lists to UpdateSort before leaving by FinishState. When the book popup picks
 * another club or season, it first requests that page's data and stores the filters from the
 * callback.
 */
#include "src/outgame/dugout/players/UIDugoutPopupSort.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/players/DugoutSortParts.h"
#include "src/outgame/dugout/players/UIDugoutDirectory.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDugoutPopupSortBase, UIDugoutPopupSort, UIDugoutPopupSortDirectory)

namespace {

constexpr const char* kTeamTemplate = "Prefabs/Parts/Sort/DugoutFilterTeam";
constexpr const char* kPositionTemplate = "Prefabs/Parts/Sort/DugoutFilterPosition";
constexpr const char* kRarityTemplate = "Prefabs/Parts/Sort/DugoutFilterRarity";
constexpr const char* kSortTemplate = "Prefabs/Parts/Sort/DugoutSortItem";
constexpr const char* kDirectionTemplate = "Prefabs/Parts/Sort/DugoutSortDirection";

/// A toggle from its template under the grid, named after what it stands for so that scripts can find it.
template <class T>
Ref<T> Make(const char* path, const Ref<Engine::Grid>& grid, const std::string& name) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<T> part = resources ? resources->Instantiate<T>(path, Ref<SceneObject>()) : Ref<T>();
    // Null stands for a missing resource manager as well as a template that gave no part. The
    // loops in OnStart skip such a result, so a failed toggle leaves a gap in its row and not a
    // null entry in the lists.
    if (!part) return part;
    part->Object().SetName(name);
    if (grid) KuiTools::SetParentAndReset(Ref<SceneObject>(part->Object()), Ref<SceneObject>(grid->Object()));
    return part;
}

// Called once per row after its last toggle is parented, so that the grid positions the finished
// set in one pass.
void LayOut(const Ref<Engine::Grid>& grid) {
    if (grid) grid->Reposition();
}

/// All off when every one is on, else all on.
template <class T>
void ToggleFilter(const std::vector<Ref<T>>& set) {
    // Worked out before the loop, because the loop changes the very states it reads. Null entries
    // count as on, so they can't block switching off. With three toggles and two on, the first
    // press turns all three on and the next turns all three off.
    const bool allOn = std::ranges::all_of(set, [](const Ref<T>& toggle) { return !toggle || toggle->Checked(); });
    for (const Ref<T>& toggle : set) {
        if (toggle) toggle->Check(!allOn);
    }
}

// Unlike ToggleFilter, the result doesn't depend on the present state, so pressing the same button
// twice changes nothing more.
template <class T>
void SetFilterCheck(const std::vector<Ref<T>>& set, bool check) {
    for (const Ref<T>& toggle : set) {
        if (toggle) toggle->Check(check);
    }
}

// A null list means no filter is stored, so each value counts as chosen; an empty list that exists
// holds nothing, so none does. With {4, 3} stored, rarity 3 is checked and 2 is not.
template <class T>
bool AbsentOrHolds(const DugoutIconManager::List<T>& list, T value) {
    return !list || std::ranges::find(*list, value) != list->end();
}

// The result is never null, even for an empty vector. An empty choice is therefore stored as
// "nothing chosen", which AbsentOrHolds tells apart from "no filter".
template <class T>
DugoutIconManager::List<T> Share(std::vector<T> values) {
    return std::make_shared<const std::vector<T>>(std::move(values));
}

}  // namespace

void UIDugoutPopupSortBase::OnStart() {
    DugoutPopupPanel::OnStart();
    const Ref<UIDugoutPopupSortBase> self = this;
    for (const Baseball::Team team : Baseball::TeamOrder()) {
        const Ref<DugoutFilterTeam> toggle =
            Make<DugoutFilterTeam>(kTeamTemplate, m_FilterTeamGrid, "Team" + std::to_string(static_cast<int>(team)));
        if (!toggle) continue;
        // The league lists share these toggles with the full list, so a league button and the
        // whole-row button act on the same state. A club in neither league is reached only through
        // the full list. The order of TeamOrder is kept, and ReadChoice returns the clubs in that
        // order.
        m_FilterTeamList.push_back(toggle);
        const Baseball::League league = Baseball::GetLeague(team);
        if (league == Baseball::League::FIRST) m_FilterTeamCentralList.push_back(toggle);
        if (league == Baseball::League::SECOND) m_FilterTeamPacificList.push_back(toggle);
        // UniqueTeam is virtual and is asked here, after construction, so the book popup's
        // override is the one that answers there.
        toggle->SetupTeam(team, UniqueTeam());
    }
    LayOut(m_FilterTeamGrid);

    // Fielders and pitchers share one grid and one combined list, fielders first; the two partial
    // lists serve the buttons that switch only one kind.
    for (const Baseball::Position position : Baseball::GetFielderPositions()) {
        const Ref<DugoutFilterPosition> toggle = Make<DugoutFilterPosition>(
            kPositionTemplate, m_FilterPositionGrid, "Position" + std::to_string(static_cast<int>(position)));
        if (!toggle) continue;
        m_FilterPositionList.push_back(toggle);
        m_FilterPositionFielderList.push_back(toggle);
        toggle->SetupFielder(position);
    }
    const std::vector<Baseball::Pitcher>& pitchers = Baseball::GetPitchers();
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list. With four entries, i runs from 0 to 2.
    for (size_t i = 0; i + 1 < pitchers.size(); ++i) {  // no toggle for the closer
        const Ref<DugoutFilterPosition> toggle = Make<DugoutFilterPosition>(
            kPositionTemplate, m_FilterPositionGrid, "Pitcher" + std::to_string(static_cast<int>(pitchers[i])));
        if (!toggle) continue;
        m_FilterPositionList.push_back(toggle);
        m_FilterPositionPitcherList.push_back(toggle);
        toggle->SetupPitcher(pitchers[i]);
    }
    LayOut(m_FilterPositionGrid);

    // This order is also the order of the rarities in the choice: with 4 and 1 checked, ReadChoice
    // gives {4, 1}.
    for (const int rarity : {4, 3, 2, 1}) {
        const Ref<DugoutFilterRarity> toggle =
            Make<DugoutFilterRarity>(kRarityTemplate, m_FilterRarityGrid, "Rarity" + std::to_string(rarity));
        if (!toggle) continue;
        m_FilterRarityList.push_back(toggle);
        toggle->SetupRarity(rarity);
    }
    LayOut(m_FilterRarityGrid);

    // The sort rows come from the icon manager. If it doesn't exist yet, the list stays empty and
    // ReadChoice has to fall back on the current sort.
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) {
        for (const auto& sort : icons->SortList()) {
            const Ref<DugoutSortItem> toggle = Make<DugoutSortItem>(kSortTemplate, m_SortGrid, sort->RowMessageId());
            if (!toggle) continue;
            m_SortItemList.push_back(toggle);
            toggle->SetupSort(sort, self);
        }
    }
    LayOut(m_SortGrid);

    // Descending is made first, so it leads both the grid and the list.
    for (const bool asc : {false, true}) {
        const Ref<DugoutSortDirection> toggle =
            Make<DugoutSortDirection>(kDirectionTemplate, m_SortDirectionGrid, asc ? "Asc" : "Desc");
        if (!toggle) continue;
        m_SortDirectionList.push_back(toggle);
        toggle->SetupDirection(asc);
    }
    LayOut(m_SortDirectionGrid);
}

void UIDugoutPopupSortBase::OnChangeSort(const DugoutSort& sort) {
    for (const Ref<DugoutSortDirection>& direction : m_SortDirectionList) {
        if (direction) direction->DrawLabel(sort);
    }
}

void UIDugoutPopupSortBase::OnClickTeamAll(Ref<DugoutButton>) {
    ToggleFilter(m_FilterTeamList);
}
void UIDugoutPopupSortBase::OnClickTeamAll_On(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterTeamList, true);
}
void UIDugoutPopupSortBase::OnClickTeamAll_Off(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterTeamList, false);
}
// Whether all are on is judged within this league alone: if its clubs are all checked, the press
// clears them and leaves the other league as it was.
void UIDugoutPopupSortBase::OnClickTeamCentral(Ref<DugoutButton>) {
    ToggleFilter(m_FilterTeamCentralList);
}
void UIDugoutPopupSortBase::OnClickTeamPacific(Ref<DugoutButton>) {
    ToggleFilter(m_FilterTeamPacificList);
}
void UIDugoutPopupSortBase::OnClickPositionAll(Ref<DugoutButton>) {
    ToggleFilter(m_FilterPositionList);
}
// Pitcher toggles are left alone. Clearing both kinds is possible here; the execute handlers are
// what refuse a choice without any position.
void UIDugoutPopupSortBase::OnClickPositionFielder(Ref<DugoutButton>) {
    ToggleFilter(m_FilterPositionFielderList);
}
void UIDugoutPopupSortBase::OnClickPositionPitcher(Ref<DugoutButton>) {
    ToggleFilter(m_FilterPositionPitcherList);
}
void UIDugoutPopupSortBase::OnClickPositionAll_On(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterPositionList, true);
}
void UIDugoutPopupSortBase::OnClickPositionAll_Off(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterPositionList, false);
}
void UIDugoutPopupSortBase::OnClickRarityAll(Ref<DugoutButton>) {
    ToggleFilter(m_FilterRarityList);
}
void UIDugoutPopupSortBase::OnClickRarityAll_On(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterRarityList, true);
}
void UIDugoutPopupSortBase::OnClickRarityAll_Off(Ref<DugoutButton>) {
    SetFilterCheck(m_FilterRarityList, false);
}

UIDugoutPopupSortBase::Choice UIDugoutPopupSortBase::ReadChoice() const {
    Choice choice;
    for (const Ref<DugoutFilterTeam>& toggle : m_FilterTeamList) {
        if (toggle && toggle->Checked()) choice.teams.push_back(toggle->Team());
    }
    for (const Ref<DugoutFilterPosition>& toggle : m_FilterPositionList) {
        if (!toggle || !toggle->Checked()) continue;
        // A toggle was set up either as a fielder or as a pitcher, so the kind must be tested
        // before the matching value is read.
        if (toggle->IsFielder()) {
            choice.fielders.push_back(toggle->Fielder());
        } else {
            choice.pitchers.push_back(toggle->Pitcher());
        }
    }
    for (const Ref<DugoutFilterRarity>& toggle : m_FilterRarityList) {
        if (toggle && toggle->Checked()) choice.rarities.push_back(toggle->Rarity());
    }
    const auto item =
        std::ranges::find_if(m_SortItemList, [](const auto& toggle) { return toggle && toggle->Checked(); });
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    // With no sort row checked, the sort in force is kept. The pointer can still be null when
    // there is no icon manager either.
    choice.sort = item != m_SortItemList.end() ? (*item)->Sort() : (icons ? icons->CurrentSort() : nullptr);
    const auto direction =
        std::ranges::find_if(m_SortDirectionList, [](const auto& toggle) { return toggle && toggle->Checked(); });
    // No direction checked reads as descending.
    choice.asc = direction != m_SortDirectionList.end() && (*direction)->Asc();
    return choice;
}

// The club row is left to the callers, since one popup shows a stored list of clubs and the other
// the single club of the current page.
void UIDugoutPopupSortBase::DrawFilters() {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (!icons) return;
    for (const Ref<DugoutFilterPosition>& toggle : m_FilterPositionList) {
        if (!toggle) continue;
        toggle->Check(toggle->IsFielder() ? AbsentOrHolds(icons->FilterFielderList(), toggle->Fielder())
                                          : AbsentOrHolds(icons->FilterPitcherList(), toggle->Pitcher()));
    }
    for (const Ref<DugoutFilterRarity>& toggle : m_FilterRarityList) {
        if (toggle) toggle->Check(AbsentOrHolds(icons->FilterRarityList(), toggle->Rarity()));
    }
    for (const Ref<DugoutSortDirection>& toggle : m_SortDirectionList) {
        if (toggle && toggle->Asc() == icons->SortAsc()) {
            toggle->Check();
            break;
        }
    }
    // The direction marks read as the sort in force does until another is chosen.
    if (icons->CurrentSort()) OnChangeSort(*icons->CurrentSort());
}

void UIDugoutPopupSortBase::OpenDialog(MessageId title, MessageId message) {
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<UIDialog> dialog = ui ? ui->Dialog() : nullptr;
    const Ref<MessageManager> messages = MessageManager::I();
    // Without a dialog or messages nothing opens, but the calling handler returns all the same, so
    // the refused choice is not stored and the popup is not finished.
    if (!dialog || !messages) return;
    dialog->Open(messages->GetMessage(title), messages->GetMessage(message), UIDialog::Type::Ok, {}, false);
}

void UIDugoutPopupSort::Draw() {
    UIDugoutPopupSortBase::Draw();
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (!icons) return;
    for (const Ref<DugoutFilterTeam>& toggle : m_FilterTeamList) {
        if (toggle) toggle->Check(AbsentOrHolds(icons->FilterTeamList(), toggle->Team()));
    }
    DrawFilters();
    // Rows are matched by message id and not by pointer, so a current sort held in a different
    // object with the same id still finds its row.
    const std::string current = icons->CurrentSort() ? icons->CurrentSort()->RowMessageId() : std::string();
    for (const Ref<DugoutSortItem>& toggle : m_SortItemList) {
        if (toggle && toggle->Sort() && toggle->Sort()->RowMessageId() == current) {
            toggle->Check();
            break;
        }
    }
}

void UIDugoutPopupSort::OnClickExecuteButton(Ref<DugoutButton>) {
    Choice choice = ReadChoice();
    // This entry keeps the stored club list from being empty, and this popup has no check for an
    // empty club row. With no club checked, the list holds just DUMMY.
    choice.teams.push_back(Baseball::Team::DUMMY);
    // One kind is enough: fielders alone pass, with an empty pitcher list stored beside them.
    if (choice.fielders.empty() && choice.pitchers.empty()) {
        OpenDialog(MessageId::ORDER_SORT_TITLE, MessageId::ORDER_SORT_NO_POSITION);
        return;
    }
    if (choice.rarities.empty()) {
        OpenDialog(MessageId::ORDER_SORT_TITLE, MessageId::ORDER_SORT_NO_RARITY);
        return;
    }
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) {
        // The lists are moved out of choice here, so they must not be read from it afterwards.
        icons->UpdateSort(Share(std::move(choice.teams)), Share(std::move(choice.fielders)),
                          Share(std::move(choice.pitchers)), Share(std::move(choice.rarities)), choice.sort,
                          choice.asc);
    }
    DugoutPlayerList::ResetPage();
    DugoutUI::FinishState(DugoutDirector::State::Back);
    // Drawn last, once the new filter is stored and the page is reset.
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->DrawIcons();
}

void UIDugoutPopupSortDirectory::Draw() {
    UIDugoutPopupSortBase::Draw();
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (!book || !icons) return;
    for (const Ref<DugoutFilterTeam>& toggle : m_FilterTeamList) {
        // The club comes from the book's current page; the icon manager's club list plays no part
        // in this popup.
        if (toggle && toggle->Team() == book->currentTeamId()) {
            toggle->Check(true);
            break;
        }
    }
    DrawFilters();
    // The book knows its sort by the record itself: the chosen entry after a choice in this scene.
    for (const Ref<DugoutSortItem>& toggle : m_SortItemList) {
        if (toggle && toggle->Sort() == icons->CurrentSort()) {
            toggle->Check();
            break;
        }
    }
    // Working copies: the arrows move m_season only, and the book keeps its own season until OK.
    // Each Draw copies afresh, dropping a season that was picked but never confirmed.
    m_season = book->currentSeason();
    m_seasonList = book->seasonList();
    UpdateSeason();
}

void UIDugoutPopupSortDirectory::UpdateSeason() {
    if (m_seasonLabel) m_seasonLabel->SetText(Baseball::Logic::Format::GetYearSeason(m_season));
    const auto found = std::ranges::find(m_seasonList, m_season);
    // A season outside the list has no neighbours to work out, so the arrows keep their last
    // state; the label is already set.
    if (found == m_seasonList.end()) return;
    const auto index = found - m_seasonList.begin();
    if (m_seasonLeft) m_seasonLeft->SetInteractable(index > 0);
    // With three seasons, index 0 disables left and index 2 disables right, since 2 + 1 < 3 is
    // false. The cast keeps the comparison signed on both sides.
    if (m_seasonRight) m_seasonRight->SetInteractable(index + 1 < static_cast<long>(m_seasonList.size()));
}

void UIDugoutPopupSortDirectory::OnClickSeasonLeft() {
    const auto found = std::ranges::find(m_seasonList, m_season);
    // Steps by place in the list and not by subtracting one, so gaps between seasons are jumped.
    // At the first entry, or when the season isn't found, it stays put.
    if (found != m_seasonList.end() && found != m_seasonList.begin()) m_season = *(found - 1);
    UpdateSeason();
}

void UIDugoutPopupSortDirectory::OnClickSeasonRight() {
    const auto found = std::ranges::find(m_seasonList, m_season);
    if (found != m_seasonList.end() && found + 1 != m_seasonList.end()) m_season = *(found + 1);
    UpdateSeason();
}

// Reached directly when the page stays the same, or from the request's callback when it changes.
// The order matters: the filters are stored first, then the book's map is updated, and only then
// is the directory redrawn.
void UIDugoutPopupSortDirectory::Apply(const Choice& choice) {
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) {
        icons->UpdateSort(Share(choice.fielders), Share(choice.pitchers), Share(choice.rarities), choice.sort,
                          choice.asc);
    }
    if (const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I()) book->UpdateCurrentUserCharaMap();
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(DugoutUI::UIType::Directory) : nullptr;
    if (const Ref<UIDugoutDirectory> directory = panel ? panel.As<UIDugoutDirectory>() : nullptr) {
        directory->Filter();
        directory->SetSort();
    }
    DugoutUI::FinishState(DugoutDirector::State::Back);
}

void UIDugoutPopupSortDirectory::OnClickExecuteButton(Ref<DugoutButton>) {
    Choice choice = ReadChoice();
    if (choice.teams.empty()) {
        OpenDialog(MessageId::ORDER_SORT_DIRECTORY_TITLE, MessageId::ORDER_SORT_NO_TEAM);
        return;
    }
    if (choice.fielders.empty() && choice.pitchers.empty()) {
        OpenDialog(MessageId::ORDER_SORT_DIRECTORY_TITLE, MessageId::ORDER_SORT_NO_POSITION);
        return;
    }
    if (choice.rarities.empty()) {
        OpenDialog(MessageId::ORDER_SORT_DIRECTORY_TITLE, MessageId::ORDER_SORT_NO_RARITY);
        return;
    }
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    if (!book) return;
    // The empty check above makes front() valid. Should several clubs be checked, the earliest in
    // row order is taken.
    const Baseball::Team team = choice.teams.front();
    // The same club and season need no new request, so only filters and sort are applied.
    if (team == book->currentTeamId() && m_season == book->currentSeason()) {
        Apply(choice);
        return;
    }
    book->ChangeSeason(m_season);
    const Ref<DugoutUI> ui = DugoutUI::I();
    const Ref<KuiPanel> panel = ui ? ui->GetUI(DugoutUI::UIType::Directory) : nullptr;
    // The page holders are cleared before the request, so cards of the old page don't stay up
    // while the new data is awaited.
    if (const Ref<UIDugoutDirectory> directory = panel ? panel.As<UIDugoutDirectory>() : nullptr) directory->Reset();
    book->ResetCurrentStartTeamId(team);
    // The choice is captured by copy because the local one ends with this method, while the
    // callback may run later. FinishState sits in Apply, so this path leaves the popup only once
    // the callback runs.
    book->RequestDirectoryUserCharaMap(Bind(this, [this, choice] { Apply(choice); }));
}

}  // namespace Korvex
