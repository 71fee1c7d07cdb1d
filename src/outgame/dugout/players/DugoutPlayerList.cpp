/*
 * Keeps a registry of the player lists together with two page numbers, one for the user's own
 * lists and one for another user's order view. The marking methods raise flags, and Draw turns the
 * flags into calls on the panel found on the same object. A mark on a shown panel is worked off at
 * once, while a hidden one keeps it until its next Draw. Page switches store the number first, so
 * a list drawn later reads the newest one.
 */
#include "src/outgame/dugout/players/DugoutPlayerList.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/reflect/ClassInfo.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"

namespace Korvex {

REGISTER(DugoutPlayerList)

namespace {

// The page numbers are plain counters with no upper limit here; the tiles receive them as they
// are.
struct Registry {
    Registry() { lists.reserve(5); }

    std::vector<Ref<DugoutPlayerList>> lists;
    int page = 0;
    int otherOrderPage = 0;
};

Engine::Resettable<Registry> s_Registry;

/// A copy, so that a list made or destroyed by the work of another does not disturb the walk.
std::vector<Ref<DugoutPlayerList>> Lists() {
    return s_Registry->lists;
}

bool CarriesOtherOrderView(const SceneObject& object) {
    // Another user's order view lives with the screens of other scenes too; it is recognised by its class.
    const Engine::ClassInfo* view = Engine::FindClass("UIDugoutOtherOrder");
    if (!view) return false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).GetClass().IsA(*view)) return true;
    }
    return false;
}

}  // namespace

void DugoutPlayerList::OnCreated() {
    // The panel must be a component of the same object. Without one, Draw returns early and the
    // flags stay pending.
    m_PlayerPanel = Object().GetComponent<IDugoutPlayerPanel>();
    s_Registry->lists.push_back(this);
}

void DugoutPlayerList::OnDestroyed() {
    // Entries whose reference has become null are swept out along with this one.
    std::erase_if(s_Registry->lists, [this](const Ref<DugoutPlayerList>& list) { return list.Get() == this || !list; });
}

bool DugoutPlayerList::PanelShown() const {
    return m_PlayerPanel && m_PlayerPanel->IsShow();
}

// Does one kind of work by priority: first build, then refill, then re-sort. A list marked both
// dirty and for sorting is rebuilt once, without the Reposition and the sort button update of a
// pure re-sort. Both choices are fixed up front, before the panel is called.
void DugoutPlayerList::Draw(bool isOther) {
    if (!m_PlayerPanel) return;
    const bool build = !m_Setup;
    const bool resort = !build && !m_Dirty && m_Sort;
    if (build) {
        m_PlayerPanel->BuildList();
    } else if (m_Dirty) {
        m_PlayerPanel->RebuildList();
    } else if (m_Sort) {
        m_PlayerPanel->RebuildList();
        if (const Ref<DugoutCollection> collection = m_PlayerPanel->Collection()) {
            collection->Reposition(m_PlayerPanel->IsShow());
        }
    }
    if (build || resort) {
        if (const Ref<DugoutCollection> collection = m_PlayerPanel->Collection()) collection->DrawSortButton();
    }
    // A build or refill may bring in new slots, and a slot's set-up puts its page back to 0, so
    // the page is handed out again. A pure re-sort skips this unless a switch is pending.
    if (build || m_Dirty || m_SwitchPage) {
        const int page = isOther ? s_Registry->otherOrderPage : s_Registry->page;
        for (const Ref<DugoutPlayerIconContainer>& icon : m_PlayerPanel->PlayerIcons()) {
            if (icon) icon->SetIconPage(page);
        }
    }
    // One pass settles everything, including marks that a stronger kind of work has covered.
    m_Setup = true;
    m_Dirty = false;
    m_Sort = false;
    m_SwitchPage = false;
}

void DugoutPlayerList::SetDirty() {
    m_Dirty = true;
    if (PanelShown()) Draw(false);
}

void DugoutPlayerList::SetSort() {
    m_Sort = true;
    if (PanelShown()) Draw(false);
}

void DugoutPlayerList::SetDirtyAll() {
    for (const Ref<DugoutPlayerList>& list : Lists()) {
        if (list && !list->m_IgnoreAll) list->SetDirty();
    }
}

void DugoutPlayerList::SetSortAll() {
    for (const Ref<DugoutPlayerList>& list : Lists()) {
        if (list && !list->m_IgnoreAll) list->SetSort();
    }
}

void DugoutPlayerList::SwitchPage() {
    ResetPage(s_Registry->page + 1);
}

void DugoutPlayerList::ResetPage() {
    // Sends the unchanged page out again, which slots set up since the last switch need because
    // they start at 0.
    ResetPage(s_Registry->page);
}

void DugoutPlayerList::ResetPage(int page) {
    // Stored before the walk because Draw reads it from the registry. If a hidden list misses the
    // switches to 3 and 4, its next Draw goes straight to 4.
    s_Registry->page = page;
    for (const Ref<DugoutPlayerList>& list : Lists()) {
        if (!list) continue;
        list->m_SwitchPage = true;
        if (list->PanelShown()) list->Draw(false);
    }
}

void DugoutPlayerList::SwitchOtherOrderPage() {
    ResetOtherOrderPage(s_Registry->otherOrderPage + 1);
}

void DugoutPlayerList::ResetOtherOrderPage(int page) {
    s_Registry->otherOrderPage = page;
    for (const Ref<DugoutPlayerList>& list : Lists()) {
        if (!list || !CarriesOtherOrderView(list->Object())) continue;
        list->m_SwitchPage = true;
        if (list->PanelShown()) list->Draw(true);
        // Stops at the first match even if its panel is hidden; that list then stays marked.
        return;
    }
}

int DugoutPlayerList::Page() {
    return s_Registry->page;
}

int DugoutPlayerList::OtherOrderPage() {
    return s_Registry->otherOrderPage;
}

}  // namespace Korvex
