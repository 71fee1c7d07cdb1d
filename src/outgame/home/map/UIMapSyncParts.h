#pragma once

#include <vector>

#include "src/data/records/RegionIds.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class MapCameraManager;
class MapModelHelper;
class UIMapSyncPartsNameItem;

/// The name tags over the world map, one a region; while shown it steps the map camera each frame and keeps the tags
/// over their regions. A tap on a tag, while the home flow is on the map, selects that region: the camera glides there
/// and the owner's handler hears of it.
class UIMapSyncParts final : public KuiPanel {
public:
    static constexpr float ZoomShowLimitPos = 20.0f;

    static Ref<UIMapSyncParts> Instantiate(Ref<SceneObject> parent);

    using KuiPanel::Setup;
    void Setup(Ref<MapCameraManager> mapCamera, Ref<MapModelHelper> mapModelHelper);
    void Open(Action onResult, bool showFlag);
    void Close(bool immediate);
    void HideItem(bool immediate);
    Ref<UIMapSyncPartsNameItem> GetNameItem(RegionId id) const;
    void AddNameItem(RegionId id, bool updatePosition);
    void SetItemEnabled(RegionId id, bool enabled);
    void ShowCurrentFlag(bool show);
    void UpdateColor(RegionId id);
    void UpdateColor(RegionId id, int bestWinStreak);
    void UpdateRegionInfo();
    void UpdatePosition();
    void OnPushItem(RegionId id);

    RegionId selectRegionId() const { return m_selectRegionId; }
    const std::vector<Ref<UIMapSyncPartsNameItem>>& Items() const { return m_syncItemList; }

protected:
    void Initialize() override;
    void OnPlayingUpdate() override;
    void OnDestroyed() override;

private:
    void CreateItem(RegionId id);
    void OnChangeRegion(RegionId id);

    Required<SceneObject> m_syncItemRoot;
    Action m_onResult;
    Ref<MapModelHelper> m_mapModelHelper;
    Ref<MapCameraManager> m_mapCameraManager;
    std::vector<Ref<UIMapSyncPartsNameItem>> m_syncItemList;
    RegionId m_selectRegionId = RegionId::None;
    bool m_delayHideFlag = false;

    REFLECT(UIMapSyncParts, KuiPanel, m_syncItemRoot)
};

}  // namespace Korvex
