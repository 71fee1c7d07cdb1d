/*
 * Makes the name tags over the world map and steps the map camera while the panel plays. Setup
 * must come first: it stores the camera manager and model helper that the later calls use, and
 * makes the tags from the group flow in the group league or from the model's regions otherwise.
 * When a camera step returns true, UpdatePosition moves the tags, lets each show or hide itself by
 * height, and switches the map's stars. A region change in GlobalDataManager refreshes the tags'
 * flags and frames.
 */
#include "src/outgame/home/map/UIMapSyncParts.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/map/MapCameraManager.h"
#include "src/outgame/home/map/MapModelHelper.h"
#include "src/outgame/home/map/UIMapSyncPartsNameItem.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIMapSyncParts)

namespace {

constexpr int kUILayer = 9;
constexpr float kEffectsBelow = 25;
constexpr float kDelayedHideSeconds = 0.1f;
constexpr float kGlideSeconds = 0.2f;

bool IsHomeOnTheMap() {
    const Ref<HomeDirector> director = SceneObject::FindComponentInScenes<HomeDirector>();
    return director && director->GetCurrentStateNo() == static_cast<int>(HomeDirector::State::Map);
}

}  // namespace

Ref<UIMapSyncParts> UIMapSyncParts::Instantiate(Ref<SceneObject> parent) {
    return ResourceManager::I()->Instantiate<UIMapSyncParts>("Prefabs/UI/UIMapSyncParts", parent);
}

void UIMapSyncParts::Initialize() {
    GlobalDataManager::I()->onChangeRegion.Add(Bind(this, &UIMapSyncParts::OnChangeRegion));
}

void UIMapSyncParts::OnDestroyed() {
    // At teardown the data manager may already be gone, and then there is no handler list left to
    // leave.
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->onChangeRegion.RemoveAll(Ref<const Referable>(this));
    KuiPanel::OnDestroyed();
}

void UIMapSyncParts::OnChangeRegion(RegionId /*id*/) {
    UpdateRegionInfo();
}

void UIMapSyncParts::Setup(Ref<MapCameraManager> mapCamera, Ref<MapModelHelper> mapModelHelper) {
    m_mapCameraManager = mapCamera;
    m_mapModelHelper = mapModelHelper;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data->CurrentLeagueMode() == LeagueMode::GROUP) {
        for (const LeagueGroupFlowModel& flow : data->LeagueGroupFlowModels()) {
            CreateItem(flow.regionId);
            if (const Ref<UIMapSyncPartsNameItem> item = GetNameItem(flow.regionId)) item->SetEnabled(false);
        }
        if (data->IsNextRegionFlagInGroupMode()) UpdateColor(data->CurrentSelectedRegionId(), -1);
    } else {
        for (const MapModelHelper::RegionParts& parts : m_mapModelHelper->regionPartsList()) CreateItem(parts.id);
    }
    UpdatePosition();
}

// A region without model parts still gets a tag, but with no target to follow, so its position
// isn't updated. This doesn't look for an existing tag of the region; AddNameItem does that before
// it calls here.
void UIMapSyncParts::CreateItem(RegionId id) {
    const MapModelHelper::RegionParts* parts = m_mapModelHelper->GetRegionParts(id);
    const Ref<UIMapSyncPartsNameItem> item = UIMapSyncPartsNameItem::Instantiate(m_syncItemRoot);
    if (!item) return;
    item->SetSyncTarget(Engine::Camera::ForLayer(kUILayer), m_mapCameraManager->mapCamera(),
                        parts ? parts->partsObj : nullptr);
    item->UpdatePosition();
    item->Setup(Bind(this, &UIMapSyncParts::OnPushItem), id);
    m_syncItemList.push_back(item);
}

void UIMapSyncParts::Open(Action onResult, bool showFlag) {
    m_onResult = std::move(onResult);
    m_selectRegionId = GlobalDataManager::I()->CurrentSelectedRegionId();
    // A delayed hide from Close may still be pending. Clearing the flag makes its timer do
    // nothing, so a panel reopened within 0.1 seconds stays up.
    m_delayHideFlag = false;
    Show();
    m_mapCameraManager->UpdateCamera();
    // Called whatever UpdateCamera returned, since tags hidden by Close come back only through
    // UpdatePosition.
    UpdatePosition();
    ShowCurrentFlag(showFlag);
}

void UIMapSyncParts::Close(bool immediate) {
    if (immediate) {
        m_delayHideFlag = false;
        HideItem(true);
        Hide();
        return;
    }
    // The panel waits 0.1 seconds, as long as the tags take to shrink, so that they do so in view.
    m_delayHideFlag = true;
    HideItem(false);
    Engine::Tweens::DelayedCall(kDelayedHideSeconds, Bind(this,
                                                          [this] {
                                                              if (m_delayHideFlag) Hide();
                                                          }))
        .SetTarget(Ref<Referable>(this));
}

void UIMapSyncParts::HideItem(bool immediate) {
    for (const Ref<UIMapSyncPartsNameItem>& item : m_syncItemList) item->Hide(immediate);
}

Ref<UIMapSyncPartsNameItem> UIMapSyncParts::GetNameItem(RegionId id) const {
    for (const Ref<UIMapSyncPartsNameItem>& item : m_syncItemList) {
        if (item && item->id() == id) return item;
    }
    return nullptr;
}

void UIMapSyncParts::AddNameItem(RegionId id, bool updatePosition) {
    if (!GetNameItem(id)) CreateItem(id);
    if (updatePosition) UpdatePosition();
}

void UIMapSyncParts::SetItemEnabled(RegionId id, bool enabled) {
    if (const Ref<UIMapSyncPartsNameItem> item = GetNameItem(id)) item->SetEnabled(enabled);
}

void UIMapSyncParts::ShowCurrentFlag(bool show) {
    for (const Ref<UIMapSyncPartsNameItem>& item : m_syncItemList) item->SetShowCurrentFlag(show);
}

void UIMapSyncParts::UpdateColor(RegionId id) {
    if (const Ref<UIMapSyncPartsNameItem> item = GetNameItem(id)) item->UpdateColor();
}

// Sets the frame whatever the record says; -1 selects frame 6. It lasts until the tag next works
// out its own frame, as UpdateRegionInfo and ShowCurrentFlag make it do.
void UIMapSyncParts::UpdateColor(RegionId id, int bestWinStreak) {
    if (const Ref<UIMapSyncPartsNameItem> item = GetNameItem(id)) item->SetFrameSprite(bestWinStreak);
}

void UIMapSyncParts::UpdateRegionInfo() {
    for (const Ref<UIMapSyncPartsNameItem>& item : m_syncItemList) item->UpdateInfo();
}

void UIMapSyncParts::UpdatePosition() {
    const float height = m_mapCameraManager->currentYPos();
    for (const Ref<UIMapSyncPartsNameItem>& item : m_syncItemList) item->UpdatePosition(height);
    // At height 24 the stars are on, at 25 they are off.
    m_mapModelHelper->SetActiveEffect(height < kEffectsBelow);
}

void UIMapSyncParts::OnPlayingUpdate() {
    if (m_mapCameraManager && m_mapCameraManager->UpdateCamera()) UpdatePosition();
}

// The tapped region is stored before the handler runs, so a handler that reads selectRegionId gets
// the new one. Camera input stays off from here until the glide's callback turns it on again.
void UIMapSyncParts::OnPushItem(RegionId id) {
    if (!IsHomeOnTheMap()) return;
    m_selectRegionId = id;
    HideItem(false);
    m_mapCameraManager->SetInputEunabled(false);
    if (m_onResult) m_onResult();
    m_mapCameraManager->TranslateRegionTargetAnimation(id, kGlideSeconds,
                                                       Bind(this,
                                                            [this, id] {
                                                                m_selectRegionId = id;
                                                                UpdatePosition();
                                                                // UpdatePosition brings the tags back when the
                                                                // camera is low enough, so the hide has to follow
                                                                // it; the other way round they would reappear at the
                                                                // end of the glide.
                                                                HideItem(false);
                                                                m_mapCameraManager->SetInputEunabled(true);
                                                            }),
                                                       false);
}

}  // namespace Korvex
