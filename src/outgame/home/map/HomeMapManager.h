#pragma once

#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/RegionIds.h"
#include "src/outgame/home/map/MapModelHelper.h"

namespace Korvex {

class MapCameraManager;
class MapEffectHelper;

/// The 3D world map of the home scene: loads the model and the camera rig, counts the user's best win streaks over
/// every region, puts the camera on the selected region, plays the map's presentations (titles won with their dialogs,
/// the league event toward the whole country, a region's win, the sightseeing flight) and pauses the map under the
/// screens that cover it.
class HomeMapManager final : public SingletonComponent<HomeMapManager> {
public:
    void LoadWorldModel();
    void UpdateTotalWinStreakCount();
    void Load();
    void Setup();
    void SetCameraActive(bool active);
    void SetInputEunabled(bool enabled);
    void ResetCameraYPos();
    float GetCameraYPos() const;
    void TranslateRegionTarget(RegionId id);
    void TranslateRegionTargetAnimation(RegionId id, float time, Action onComplete, bool moveFlag);
    void UpdateColor(RegionId id);
    void UpdateColor(RegionId id, MapModelHelper::MaterialType type);
    void SetPlayOwnerTalkAfterFlag(bool flag) { m_isPlayOwnerTalkAfter = flag; }
    void ResetGroupTitleEffectAfterFlag();
    /// The titles won, one after another with their dialogs, then the league event's effect; then `onComplete`.
    void PlayEffect(Action onComplete);
    /// The region's win effect; its new colour after 3 s, `onComplete` a second later.
    void PlayRegionWinEffect(RegionId id, Action onComplete);
    /// The camera's flight through the way points under the camera locator.
    void PlayCameraAnimation(Action onComplete);

    int TotalUnExploreCount() const { return m_totalUnExploreCount; }
    int TotalBestWinStreak0() const { return m_totalBestWinStreak[0]; }
    int TotalBestWinStreak1() const { return m_totalBestWinStreak[1]; }
    int TotalBestWinStreak2() const { return m_totalBestWinStreak[2]; }
    int TotalBestWinStreak3() const { return m_totalBestWinStreak[3]; }
    int TotalBestWinStreak4() const { return m_totalBestWinStreak[4]; }
    int TotalBestWinStreak5() const { return m_totalBestWinStreak[5]; }
    int AllRegionBestWinStreak() const { return m_allRegionBestWinStreak; }
    int TotalAllRegionCount() const { return m_totalAllRegionCount; }
    int CurrentAllRegionRemainingCount() const { return m_currentAllRegionRemainingCount; }
    bool isPlayOwnerTalkAfter() const { return m_isPlayOwnerTalkAfter; }
    bool isPlayGroupTitleEffectAfter() const { return m_isPlayGroupTitleEffectAfter; }

    Ref<MapCameraManager> MapCamera() const { return m_mapCamera; }
    Ref<MapModelHelper> ModelHelper() const { return m_mapModelHelper; }
    const std::vector<Vector3>& PosList() const { return posList; }

private:
    void PlayTitleClearEffect();
    void OnTitleClearEffectEnd(TitleRewardModel title);
    void PlayPreCompEffect();
    void RunEffectComplete();

    Required<SceneObject> m_mapModelRoot;
    Ref<MapEffectHelper> m_mapEffectHelper;
    Ref<SceneObject> m_cameraLocater;
    Ref<MapCameraManager> m_mapCamera;
    Ref<MapModelHelper> m_mapModelHelper;
    bool m_isPlayOwnerTalkAfter = false;
    Action m_onEffectComplete;
    std::vector<TitleRewardModel> m_titleRewardArray;
    int m_titleRewardIndex = 0;
    bool m_isPlayGroupTitleEffectAfter = false;
    float m_cameraTime = 10.0f;
    std::vector<Vector3> posList;
    int m_totalUnExploreCount = 0;
    std::array<int, 6> m_totalBestWinStreak{};
    int m_allRegionBestWinStreak = 0;
    int m_totalAllRegionCount = 0;
    int m_currentAllRegionRemainingCount = 0;

    REFLECT(HomeMapManager, Component, m_mapModelRoot, m_mapEffectHelper, m_cameraLocater, m_cameraTime, m_mapCamera,
            m_mapModelHelper)
};

}  // namespace Korvex
