/*
 * Shows the player book one club per page, using a few holders that are reused as the user swipes.
 * The wrap content gives a holder its page in OnInitializeItem, OnCenter makes that page current
 * and requests its cards, and the answer fills the holder through ApplyCollectionPage. Each holder
 * remembers which page its icons were built for, so coming back to that page costs no rebuild. The
 * header panel shows season, logo, count and sort, and its move buttons lead back into the page
 * change here.
 */
#include "src/outgame/dugout/players/UIDugoutDirectory.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/WrapContent.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/outgame/dugout/ui/UIDugoutGlobalFooter.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIDugoutDirectory, UIDugoutDirectorySwipeParts)

namespace {

// Three holders give the centred page one neighbour on each side; ExecuteChangePage relies on such
// a row when it steps sideways.
constexpr int kPageHolders = 3;
constexpr int kPageMaxCount = 20;

// Folds an endless index onto the clubs. The remainder in C++ keeps the sign, hence the second
// step: if MAX_TEAM were 12, -1 would give -1, then 11, and 25 would give 1.
int PageOf(int realIndex) {
    return ((realIndex % Baseball::MAX_TEAM) + Baseball::MAX_TEAM) % Baseball::MAX_TEAM;
}

}  // namespace

Ref<DugoutCollection> UIDugoutDirectory::Collection() const {
    // The bounds test covers the time before OnStart has made holders, when the index 0 points at
    // nothing.
    return m_CollectionData < m_CollectionList.size() ? m_CollectionList[m_CollectionData].collection : nullptr;
}

Ref<UIDugoutDirectorySwipeParts> UIDugoutDirectory::Header() {
    // Looked up on first use and kept. A failed lookup is tried again on the next call, so callers
    // must accept null.
    if (!m_directorySwipeParts) {
        if (const Ref<DugoutUI> ui = DugoutUI::I()) {
            const Ref<KuiPanel> panel = ui->GetUI(DugoutUI::UIType::DirectorySwipeParts);
            m_directorySwipeParts = panel ? panel.As<UIDugoutDirectorySwipeParts>() : nullptr;
        }
    }
    return m_directorySwipeParts;
}

void UIDugoutDirectory::OnStart() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (ui && ui->GlobalFooter() && ui->GlobalFooter()->Footer()) {
        ui->GlobalFooter()->Footer()->Object().SetActive(false);
    }
    const Ref<SceneObject> content =
        m_CollectionWrapContent ? Ref<SceneObject>(m_CollectionWrapContent->Object()) : Ref<SceneObject>();
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < kPageHolders && ui && content; ++i) {
        const Ref<DugoutCollection> collection = ui->InstantiateCollection(content, DugoutUI::OrderMode::Directory);
        if (!collection) continue;
        collection->Object().SetName(std::to_string(i));
        collection->SetMaxCount(kPageMaxCount);
        // The list must be filled before the wrap content places its children below.
        // OnInitializeItem looks the holder up here, and an unknown one would get no page.
        m_CollectionList.push_back({.obj = Ref<SceneObject>(collection->Object()), .collection = collection});
        children.push_back(Ref<SceneObject>(collection->Object()));
    }
    if (m_CollectionWrapContent) {
        m_CollectionWrapContent->ItemPlaced.Add(this, &UIDugoutDirectory::OnInitializeItem);
        m_CollectionWrapContent->ResetChildren();
    }
    m_CollectionData = 0;
    DugoutSwipePanel::OnStart();
    SetChildren(children);
    // OnCenter ignores a page that is already current, so starting at 0 would drop the first
    // centring on page 0 and load nothing.
    SetCurrentPage(-1);  // no page is current until the first centring
    if (m_CenterOnChild) {
        // The paged screen hears the centring only when it has its drag area.
        if (!m_DragScrollView)
            m_CenterOnChild->Centered.Add(this, [this](Ref<SceneObject> centered) { OnCenter(centered); });
        // Comes after the subscription, so that the first centring can reach OnCenter and start
        // the first request.
        if (!m_CollectionList.empty()) m_CenterOnChild->CenterOn(m_CollectionList.front().obj);
    }
}

// Finds a holder by object identity. The result points into m_CollectionList and goes stale if
// that vector grows, so it must not be kept for later.
UIDugoutDirectory::CollectionIndexData* UIDugoutDirectory::HolderOf(const Ref<SceneObject>& object) {
    for (CollectionIndexData& data : m_CollectionList) {
        if (data.obj.Get() == object.Get()) return &data;
    }
    return nullptr;
}

void UIDugoutDirectory::OnInitializeItem(Ref<SceneObject> object, int, int realIndex) {
    CollectionIndexData* data = HolderOf(object);
    if (!data) return;
    data->page = PageOf(realIndex);
    // The holder still has the icons of its former page, so it is hidden until ApplyCollectionPage
    // has filled it. The page last shown is left alone: a holder moved from page 4 to 7 is
    // rebuilt, but one that is given 4 again can keep its icons.
    if (data->collection) data->collection->SetActive(false);
}

// Reacts once to each change of the centred page. The page number also serves as the club's id,
// and it is set on the book before the header is told, because UpdateTeamLogo reads it from there.
void UIDugoutDirectory::OnCenter(Ref<SceneObject> centered) {
    CollectionIndexData* data = HolderOf(centered);
    if (!data || data->page == CurrentPage()) return;
    // The pointer lies inside the vector, so the subtraction yields the holder's index.
    SetCurrentPage(data->page);
    // The centred holder is the book's current one: its list is sorted, paged and scrolled back after a filter.
    m_CollectionData = static_cast<size_t>(data - m_CollectionList.data());
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    if (!book) return;
    book->SetCurrentTeamId(data->page);
    if (const Ref<UIDugoutDirectorySwipeParts> header = Header()) {
        header->UpdateTeamLogo();
        // The old count belongs to the page just left, so it stays hidden until the new list is
        // ready.
        if (header->Count()) header->Count()->HideCount();
    }
    const Ref<SceneObject> holder = data->obj;
    // The answer can come after the user has swiped on, so the callback carries the holder's
    // object and looks its data up again. If page 4 was requested and page 5 is centred by then, 4
    // no longer equals the current page and the answer is dropped.
    book->RequestDirectoryUserCharaMap(Bind(this, [this, holder] {
        CollectionIndexData* current = HolderOf(holder);
        const Ref<DugoutDirectoryManager> manager = DugoutDirectoryManager::I();
        if (!current || !manager || current->page != CurrentPage()) return;
        // Without cards for this page the holder stays hidden.
        if (!manager->GetCurrentSeasonTeamUserCharaMap(current->page)) return;
        manager->SetCurrentUserCharaMap(current->page);
        ApplyCollectionPage(*current, false);
        HandSortList(current->collection);
    }));
}

// Just the side on which the page lies counts, not its distance: from page 5, both 6 and 9 move
// one holder to the right. The current page is not changed here; that happens in OnCenter once the
// neighbour is centred.
void UIDugoutDirectory::ExecuteChangePage(int page) {
    if (page == CurrentPage() || !m_CenterOnChild) return;
    const Ref<SceneObject> centred = m_CenterOnChild->CenteredObject();
    if (!centred) return;
    // The holders stand side by side in the order of their pages: take the neighbour on that side, or wrap round.
    std::vector<Ref<SceneObject>> row = Children();
    // This sorts a copy, so the order of the children in the swipe panel stays as it was.
    std::ranges::sort(row, {}, [](const Ref<SceneObject>& child) { return child->LocalPosition().x; });
    const auto at =
        std::ranges::find_if(row, [&](const Ref<SceneObject>& child) { return child.Get() == centred.Get(); });
    if (at == row.end()) return;
    const size_t index = static_cast<size_t>(at - row.begin());
    const size_t count = row.size();
    // The count is added before 1 is taken away because the index is unsigned. With three holders
    // and index 0, the step back gives (0 + 3 - 1) % 3 = 2, the last one.
    const size_t next = page < CurrentPage() ? (index + count - 1) % count : (index + 1) % count;
    m_CenterOnChild->CenterOn(row[next]);
}

// Fills a holder with the filtered cards of its page and then brings the scroll position, header
// and sort list into line. Icons are rebuilt just when the page differs from the one last shown or
// when force is set; the rest runs each time. Without a map the list is empty and the holder loses
// its slots.
void UIDugoutDirectory::ApplyCollectionPage(CollectionIndexData& data, bool force) {
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!book || !data.collection) return;
    if (data.page != data.lastShowPage || force) {
        std::vector<DugoutDirectoryManager::CollectionPtr> list;
        if (const DugoutDirectoryManager::MapPtr map = book->GetCurrentSeasonTeamUserCharaMap(data.page)) {
            for (const auto& [id, entry] : *map) {
                // Without an icon manager there is no filter to ask, so the cards all pass.
                if (!icons || !icons->IsFilteredIcon(entry.get())) list.push_back(entry);
            }
        }
        // Slots are reused, so just the difference is removed or made. With 20 slots and 14 cards
        // the last 6 go and the other 14 are updated. A surplus slot leaves both lists, since
        // m_playerIcons must not keep one that is being destroyed.
        while (data.icons.size() > list.size()) {
            const Ref<DugoutPlayerIconContainer> surplus = data.icons.back();
            data.icons.pop_back();
            std::erase_if(m_playerIcons, [&](const auto& icon) { return icon.Get() == surplus.Get(); });
            if (surplus) {
                // Taken out of the grid first, so the layout further down does not count it even
                // if the destruction takes effect later.
                surplus->Object().SetParent(nullptr);
                Destroy(surplus->Object());
            }
        }
        int collected = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const CardPtr card = list[i];
            if (i < data.icons.size()) {
                data.icons[i]->UpdateIcon(card, Baseball::Position::NONE, true);
            } else if (ui) {
                const Ref<DugoutPlayerIconContainer> slot = ui->InstantiateLazyIcon(data.collection->GridTransform());
                if (!slot) continue;
                // Set before SetupIcon, which may borrow and draw a tile straight away. The set-up
                // does not reset this flag.
                slot->SetHideEvolveParamEffect(true);
                slot->SetupIcon(card, Baseball::Position::NONE, true, true, DugoutPlayerIcon::Mode::Default);
                data.icons.push_back(slot);
                m_playerIcons.push_back(slot);
            }
            // Needed for both kinds of slot: a new one has just had the flag cleared, and a reused
            // one still has that of its former card.
            if (i < data.icons.size()) data.icons[i]->SetIconNoOwn(!list[i]->collected);
            // Counts owned cards among those that passed the filter, so the number in the header
            // follows the filter.
            collected += list[i]->collected ? 1 : 0;
        }
        data.collectionCount = collected;
        data.lastShowPage = data.page;
    }
    // Read before the collection is switched on. A list that was already visible keeps its scroll
    // position, while one that was hidden starts from the top.
    const bool wasActive = data.collection->Active();
    data.collection->SetActive(true);
    if (data.collection->Initialized()) {
        data.collection->Reposition(wasActive);
        if (!wasActive) data.collection->ResetScroll();
    } else {
        data.collection->SetInitialized();
    }
    const Ref<UIDugoutDirectorySwipeParts> header = Header();
    if (data.page == CurrentPage() && header && header->Count())
        header->Count()->DrawDirectoryCount(data.collectionCount);
    // Freshly set up slots are on parameter page 0, so the shared page is sent out again to make
    // them match the rest.
    DugoutPlayerList::ResetPage();
    if (m_PlayerList) {
        // On a shown panel this draws at once and the Draw below finds no mark left; on a hidden
        // one the Draw below does the work.
        m_PlayerList->SetSort();
        m_PlayerList->Draw(false);
    }
    if (header) {
        header->DrawSortButton();
        header->Redraw();
    }
    // The neighbours are filled too when Draw runs, but just the centred list may become the one
    // that the manager sorts.
    if (data.page == CurrentPage()) HandSortList(data.collection);
}

void UIDugoutDirectory::HandSortList(const Ref<DugoutCollection>& collection) {
    if (const Ref<DugoutManager> manager = DugoutManager::I()) manager->SetDirectoryCharaSortlist(collection);
}

void UIDugoutDirectory::Draw() {
    DugoutSwipePanel::Draw();
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    for (CollectionIndexData& data : m_CollectionList) {
        if (book && book->GetCurrentSeasonTeamUserCharaMap(data.page)) {
            // Forced, because a new filter can change the cards while the page stays the same.
            ApplyCollectionPage(data, true);
        } else {
            if (data.collection) data.collection->SetActive(false);
            // Page numbers from PageOf are never negative, so -1 differs from each of them and
            // makes the next fill a rebuild.
            data.lastShowPage = -1;
        }
    }
    // Repeated after the loop because the centred page may have had no cards, in which case
    // nothing above handed over its collection.
    HandSortList(Collection());
    if (const Ref<UIDugoutDirectorySwipeParts> header = Header()) header->DrawSortButton();
}

void UIDugoutDirectory::Filter() {
    Draw();
    if (const Ref<DugoutCollection> collection = Collection()) collection->ResetScroll();
}

void UIDugoutDirectory::SetSort() {
    if (m_PlayerList) m_PlayerList->SetSort();
}

// Hides the holders and marks them as out of date. The slots stay, so the next fill can reuse
// them.
void UIDugoutDirectory::Reset() {
    for (CollectionIndexData& data : m_CollectionList) {
        if (data.collection) data.collection->SetActive(false);
        data.lastShowPage = -1;
    }
}

void UIDugoutDirectory::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) {
    if (!container) return;
    // The numbers of the cards are each club's own: only a card of the centred page is looked up in its list.
    const auto holder = std::ranges::find_if(m_CollectionList, [&](const CollectionIndexData& data) {
        return std::ranges::find(data.icons, container) != data.icons.end();
    });
    if (holder == m_CollectionList.end() || holder->page != CurrentPage()) return;
    // The book's current map is brought up to date before the manager selects from it by id.
    if (const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I()) book->UpdateCurrentUserCharaMap();
    const Ref<DugoutManager> manager = DugoutManager::I();
    // A failed selection ends here, so neither the sound nor the change to the detail state
    // happens without a card.
    if (!manager || !manager->SelectDirectoryUserChara(container->UserCharaId())) return;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
    DugoutUI::FinishState(DugoutDirector::State::Detail);
}

void UIDugoutDirectorySwipeParts::OnStart() {
    DugoutPanel::OnStart();
    if (m_SortLabel) {
        if (const Ref<MessageManager> messages = MessageManager::I()) {
            // A starting text for the time before a sort is known; DrawSortButton replaces it with
            // the chosen one.
            m_SortLabel->SetText(messages->GetMessage(MessageId::ORDER_SORT_DIRECTORY));
        }
    }
    if (const Ref<DugoutUI> ui = DugoutUI::I()) {
        const Ref<KuiPanel> panel = ui->GetUI(DugoutUI::UIType::Directory);
        m_DugoutDirectory = panel ? panel.As<UIDugoutDirectory>() : nullptr;
    }
}

// Without a card map there is no season or club to show, so both are hidden; UpdateData switches
// them on again. The sort button does not depend on the map and is drawn in either case.
void UIDugoutDirectorySwipeParts::Draw() {
    DugoutPanel::Draw();
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    if (book && book->UserCharaMap()) {
        UpdateData();
    } else {
        if (m_SeasonLabel) m_SeasonLabel->Object().SetActive(false);
        if (m_TeamLogoTexture) m_TeamLogoTexture->Object().SetActive(false);
    }
    DrawSortButton();
}

void UIDugoutDirectorySwipeParts::UpdateData() {
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    if (m_SeasonLabel) {
        m_SeasonLabel->Object().SetActive(true);
        if (book) m_SeasonLabel->SetText(Baseball::Logic::Format::GetYearSeason(book->currentSeason()));
    }
    if (m_TeamLogoTexture) m_TeamLogoTexture->Object().SetActive(true);
    DrawSortButton();
    UpdateTeamLogo();
}

void UIDugoutDirectorySwipeParts::DrawSortButton() {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (!icons) return;
    if (m_SortLabel && icons->CurrentSort()) m_SortLabel->SetText(icons->CurrentSort()->Message());
    if (m_SortDirectionSprite) {
        // One arrow picture serves both directions and is turned upside down for ascending.
        m_SortDirectionSprite->SetFlip(icons->SortAsc() ? Engine::Flip::Vertical : Engine::Flip::None);
    }
}

void UIDugoutDirectorySwipeParts::UpdateTeamLogo() {
    const Ref<DugoutDirectoryManager> book = DugoutDirectoryManager::I();
    if (!m_TeamLogoTexture || !book) return;
    // The club comes from the book, not from the directory's page, so the book must be given its
    // new id before this runs.
    const int team = static_cast<int>(book->currentTeamId());
    m_TeamLogoTexture->SetAssetBundle(Format(FORMAT_LOGO_PATH, team), Format(FORMAT_LOGO_ASSET, team));
}

void UIDugoutDirectorySwipeParts::OnPushMoveButton(Ref<DugoutButton> button) {
    if (!button || !m_DugoutDirectory) return;
    // The button's index is a signed step: on page 5, an index of -1 asks for page 4. From page 0
    // it asks for -1.
    m_DugoutDirectory->ChangePage(m_DugoutDirectory->CurrentPage() + button->Index());
}

}  // namespace Korvex
