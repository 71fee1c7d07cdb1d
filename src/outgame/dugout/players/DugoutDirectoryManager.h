#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/Prelude.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

struct UserCharaCollectionModel;

/// The player book's data for the dugout scene: the seasons it offers, the season and team shown, which team each of
/// the twelve pages stands for, the lists already fetched, and a queue that fetches one list at a time.
///
/// Page p shows team `TeamOrder[(p + offset) mod 12]`; the offset puts the user's own team on page 0 and moves when the
/// user picks another team, so that the centred page shows it. Each team's list of a season is fetched once per scene.
/// A list request that fails is dropped from the queue, so that the pages asked for after it are still fetched; its
/// page stays in its loading look until it is asked for again.
class DugoutDirectoryManager final : public SingletonComponent<DugoutDirectoryManager> {
public:
    using CollectionPtr = std::shared_ptr<UserCharaCollectionModel>;
    using CollectionMap = OrderedMap<uint64_t, CollectionPtr>;
    using MapPtr = std::shared_ptr<const CollectionMap>;

    struct SeasonUserCharaMap {
        int season = 0;
        /// By team id - 1; absent until that team's list has arrived.
        std::array<MapPtr, 12> TeamUserCharaMapList;
    };

    struct UserMapRequest {
        Baseball::Team team{};
        int season = 0;
        Action onComplete;
    };

    /// Page 0 shows the user's own team.
    void Setup();
    static int GetTeamOrderIndex(Baseball::Team team);
    Baseball::Team TeamOfPage(int page) const;
    void SetCurrentTeamId(int page);
    /// The page that showed the current team shows `teamId` from now on.
    void ResetCurrentStartTeamId(Baseball::Team teamId);
    /// Drops the queued requests of other seasons; the one under way goes on.
    void ChangeSeason(int season);
    MapPtr GetTeamUserCharaMap(Baseball::Team team, int season);
    MapPtr GetCurrentSeasonTeamUserCharaMap(int page);
    void SetCurrentUserCharaMap(int page);
    void UpdateCurrentUserCharaMap();
    /// Asks for the season list; an error goes home, without `onComplete`.
    void RequestDirectorySeasonList(Action onComplete);
    /// Runs `onComplete` once the current team's list of the current season is at hand.
    void RequestDirectoryUserCharaMap(Action onComplete);
    /// Queues a list request, unless one for the same team and season is queued or under way.
    void RequestDirectoryUserCharaMap(Baseball::Team teamId, int season, Action onComplete);

    Baseball::Team currentTeamId() const { return m_currentTeamId; }
    int currentSeason() const { return m_currentSeason; }
    const std::vector<int>& seasonList() const { return m_seasonList; }
    int StartTeamOffset() const { return m_startTeamOffset; }
    const MapPtr& UserCharaMap() const { return m_UserCharaMap; }
    void SetUserCharaMap(MapPtr map) { m_UserCharaMap = std::move(map); }
    /// The requests queued, the one under way first.
    const std::vector<UserMapRequest>& QueuedRequests() const { return m_userMapRequestList; }
    bool IsRequesting() const { return m_currentRequest.has_value(); }

protected:
    void OnFrame() override;

private:
    SeasonUserCharaMap& SeasonEntry(int season);
    void Send(const UserMapRequest& request);
    void FinishRequest();

    int m_startTeamOffset = 0;
    Baseball::Team m_currentTeamId = Baseball::Team::NONE;
    int m_currentSeason = 0;
    std::vector<int> m_seasonList;
    std::vector<SeasonUserCharaMap> m_seasonUserCharaMap;
    std::optional<UserMapRequest> m_currentRequest;
    std::vector<UserMapRequest> m_userMapRequestList;
    MapPtr m_UserCharaMap;
    bool m_Stepping = false;

    REFLECT(DugoutDirectoryManager, Component)
};

}  // namespace Korvex
