/*
 * Caches the player lists of a season by team and turns book pages into teams through a rotating
 * offset. A request enters the queue, OnFrame makes the front one current, Send asks for its list,
 * and FinishRequest takes it out so that a later frame can start the next. Page lookups depend on
 * Setup for the offset and on the season list's answer, or ChangeSeason, for the season.
 */
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"

#include <algorithm>

#include "src/data/baseball/Baseball.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/System.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/DeckMessages.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(DugoutDirectoryManager)

namespace {

// The remainder is taken twice because % keeps the sign of a negative value: with twelve teams, -1
// stays -1, then becomes 11.
int Wrap(int value) {
    return ((value % Baseball::MAX_TEAM) + Baseball::MAX_TEAM) % Baseball::MAX_TEAM;
}

// An id outside the table gives -1, which callers must test before they index with it.
int TeamSlot(Baseball::Team team) {
    const int slot = static_cast<int>(team) - 1;
    return slot >= 0 && slot < Baseball::MAX_TEAM ? slot : -1;
}

}  // namespace

void DugoutDirectoryManager::Setup() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    m_currentTeamId = data && data->User() ? data->User()->teamId : Baseball::TeamOrder().front();
    // A team missing from the order has index -1, so it is raised to offset 0.
    m_startTeamOffset = std::max(0, GetTeamOrderIndex(m_currentTeamId));
}

int DugoutDirectoryManager::GetTeamOrderIndex(Baseball::Team team) {
    const std::vector<Baseball::Team>& order = Baseball::TeamOrder();
    const auto found = std::ranges::find(order, team);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

Baseball::Team DugoutDirectoryManager::TeamOfPage(int page) const {
    return Baseball::TeamOrder()[static_cast<size_t>(Wrap(page + m_startTeamOffset))];
}

void DugoutDirectoryManager::SetCurrentTeamId(int page) {
    m_currentTeamId = TeamOfPage(page);
}

void DugoutDirectoryManager::ResetCurrentStartTeamId(Baseball::Team teamId) {
    // Adding the difference of the two indexes keeps the page and changes its team. With offset 3
    // and the current team at index 5, page 2 is shown; picking index 1 gives 1 + 3 - 5 = -1,
    // wrapped to 11, and page 2 then leads to 13 mod 12 = 1.
    m_startTeamOffset = Wrap(GetTeamOrderIndex(teamId) + m_startTeamOffset - GetTeamOrderIndex(m_currentTeamId));
    m_currentTeamId = teamId;
}

void DugoutDirectoryManager::ChangeSeason(int season) {
    if (season == m_currentSeason) return;
    m_currentSeason = season;
    std::erase_if(m_userMapRequestList, [this, season](const UserMapRequest& request) {
        // The request under way stays listed so that the duplicate check still finds it. Its
        // answer is filed under its own season, whatever season is shown by then.
        const bool underWay =
            m_currentRequest && request.team == m_currentRequest->team && request.season == m_currentRequest->season;
        return request.season != season && !underWay;
    });
}

// Adds an empty entry on first use, so even a lookup can grow the vector. That may move the
// entries, so don't hold the returned reference across a call for another season.
DugoutDirectoryManager::SeasonUserCharaMap& DugoutDirectoryManager::SeasonEntry(int season) {
    const auto found = std::ranges::find(m_seasonUserCharaMap, season, &SeasonUserCharaMap::season);
    if (found != m_seasonUserCharaMap.end()) return *found;
    m_seasonUserCharaMap.push_back({.season = season, .TeamUserCharaMapList = {}});
    return m_seasonUserCharaMap.back();
}

DugoutDirectoryManager::MapPtr DugoutDirectoryManager::GetTeamUserCharaMap(Baseball::Team team, int season) {
    const int slot = TeamSlot(team);
    SeasonUserCharaMap& entry = SeasonEntry(season);
    return slot < 0 ? nullptr : entry.TeamUserCharaMapList[static_cast<size_t>(slot)];
}

DugoutDirectoryManager::MapPtr DugoutDirectoryManager::GetCurrentSeasonTeamUserCharaMap(int page) {
    return GetTeamUserCharaMap(TeamOfPage(page), m_currentSeason);
}

void DugoutDirectoryManager::SetCurrentUserCharaMap(int page) {
    m_UserCharaMap = GetCurrentSeasonTeamUserCharaMap(page);
}

void DugoutDirectoryManager::UpdateCurrentUserCharaMap() {
    m_UserCharaMap = GetTeamUserCharaMap(m_currentTeamId, m_currentSeason);
}

void DugoutDirectoryManager::RequestDirectorySeasonList(Action onComplete) {
    AppNetworkManager::I()->Request<DeckDirectoryResponse>(
        DeckDirectoryRequest{}, Bind(this, [this, onComplete](std::shared_ptr<DeckDirectoryResponse> response) {
            if (response->HasError()) {
                System::ForceJumpToHome();
                return;
            }
            m_currentSeason = response->season;
            m_seasonList = response->seasonList;
            std::ranges::reverse(m_seasonList);
            onComplete();
        }));
}

// A team outside the order returns without running the callback. A list already held runs it at
// once, before this method returns.
void DugoutDirectoryManager::RequestDirectoryUserCharaMap(Action onComplete) {
    if (GetTeamOrderIndex(m_currentTeamId) < 0) return;
    if (GetTeamUserCharaMap(m_currentTeamId, m_currentSeason)) {
        onComplete();
        return;
    }
    RequestDirectoryUserCharaMap(m_currentTeamId, m_currentSeason, std::move(onComplete));
}

void DugoutDirectoryManager::RequestDirectoryUserCharaMap(Baseball::Team teamId, int season, Action onComplete) {
    const bool queued = std::ranges::any_of(m_userMapRequestList, [&](const UserMapRequest& request) {
        return request.team == teamId && request.season == season;
    });
    // A repeated request leaves the queue as it is, and its callback is not kept.
    if (queued) return;
    m_userMapRequestList.push_back({.team = teamId, .season = season, .onComplete = std::move(onComplete)});
    m_Stepping = true;
}

void DugoutDirectoryManager::OnFrame() {
    if (!m_Stepping || m_currentRequest || m_userMapRequestList.empty()) return;
    m_currentRequest = m_userMapRequestList.front();
    Send(*m_currentRequest);
}

void DugoutDirectoryManager::Send(const UserMapRequest& request) {
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
    // Copied because the answer comes after this call, and `request` refers to m_currentRequest,
    // which is reset later.
    const Baseball::Team team = request.team;
    const int season = request.season;
    AppNetworkManager::I()->Request<DeckDirectoryResponse>(
        DeckDirectoryRequest{.teamId = team, .season = season},
        Bind(this, [this, team, season](std::shared_ptr<DeckDirectoryResponse> response) {
            if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
            const int slot = TeamSlot(team);
            if (response->HasError() || slot < 0) {
                // Nothing is kept; the page waits until it is asked for again, and later pages are still fetched.
                FinishRequest();
                return;
            }
            auto map = std::make_shared<CollectionMap>();
            for (const CollectionPtr& entry : response->list) {
                if (entry) (*map)[entry->id] = entry;
            }
            // Stored before the callback runs, so that the callback can already read the list from
            // the cache.
            SeasonEntry(season).TeamUserCharaMapList[static_cast<size_t>(slot)] = map;
            const Action onComplete = m_currentRequest ? m_currentRequest->onComplete : Action();
            if (onComplete) onComplete();
            FinishRequest();
        }));
}

// Both outcomes of a request must end here: OnFrame sends nothing while m_currentRequest is set,
// so the queue would stall.
void DugoutDirectoryManager::FinishRequest() {
    if (m_currentRequest) {
        const UserMapRequest done = *m_currentRequest;
        const auto found = std::ranges::find_if(m_userMapRequestList, [&](const UserMapRequest& request) {
            return request.team == done.team && request.season == done.season;
        });
        if (found != m_userMapRequestList.end()) m_userMapRequestList.erase(found);
    }
    m_currentRequest.reset();
}

}  // namespace Korvex
