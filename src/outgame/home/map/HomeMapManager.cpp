/*
 * Puts the world map on the home screen and plays what happens on it. `Load` builds the model, its
 * helper and the camera rig and counts the win streaks; `Setup` aims the camera and hands both to
 * the name tags, so it has to come after. `PlayEffect` keeps one completion callback while a chain
 * of callbacks shows the won titles one at a time and then a pending pre-comp event. The region
 * win and the camera path are separate sequences with callbacks of their own.
 */
#include "src/outgame/home/map/HomeMapManager.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/TutorialId.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/outgame/home/map/HomeMapDialogs.h"
#include "src/outgame/home/map/MapCameraManager.h"
#include "src/outgame/home/map/MapEffectHelper.h"
#include "src/outgame/home/map/UIMapSyncParts.h"
#include "src/outgame/home/map/UIMapSyncPartsNameItem.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(HomeMapManager)

namespace {

// Start value for the search of the lowest streak; it stays as the result when the model has no
// regions.
constexpr int kNoRegionCounted = 99;
constexpr float kWinEffectHeight = 0.005f;
constexpr float kRecolourAfter = 3.0f;
constexpr float kCompleteAfterRecolour = 1.0f;
constexpr int kPathResolution = 10;

// Relies on the order of the enum: an id placed between V1 and V5 counts as one of these events.
bool IsPreCompEvent(TutorialId id) {
    return id >= TutorialId::SecondLeaguePreCompV1 && id <= TutorialId::SecondLeaguePreCompV5;
}

}  // namespace

// A missing model leaves both the helper and the camera null, a missing rig only the camera; the
// methods that use them test for this.
void HomeMapManager::LoadWorldModel() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> source = resources->GetResource<SceneObject>(
        IO::Category::Home, "Map/Prefabs/WorldMap/map_worldmap_01", "map_worldmap_01");
    if (!source) {
        Engine::Log::Error("no world map model map_worldmap_01");
        return;
    }
    const Ref<SceneObject> model = Instantiate(source, m_mapModelRoot);
    model->ResetLocalTransform();
    model->SetLayerRecursively(Object().Layer());
    m_mapModelHelper = model->AddComponent<MapModelHelper>();
    m_mapModelHelper->Setup();

    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data->CurrentLeagueMode() == LeagueMode::GROUP && data->IsNextRegionFlagInGroupMode()) {
        // The region just won keeps its old look until its win effect recolours it.
        m_mapModelHelper->UpdateMaterial(data->CurrentSelectedRegionId(), MapModelHelper::MaterialType::Default);
    }
    m_mapCamera = resources->Instantiate<MapCameraManager>("Prefabs/Map/MapCameraManager", m_mapModelRoot);
    if (!m_mapCamera) {
        Engine::Log::Error("no map camera rig Prefabs/Map/MapCameraManager");
        return;
    }
    m_mapCamera->Setup(m_mapModelHelper);
}

// Entry `level` of `m_totalBestWinStreak` counts the regions whose best streak is at least
// `level`, the tutorial left out. Bests of 0, 2 and 5 give 3, 2, 2, 1, 1 and 1 for levels 0 to 5.
void HomeMapManager::UpdateTotalWinStreakCount() {
    m_totalBestWinStreak.fill(0);
    m_allRegionBestWinStreak = kNoRegionCounted;
    int counted = 0;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::vector<MapModelHelper::RegionParts> none;
    const auto& parts = m_mapModelHelper ? m_mapModelHelper->regionPartsList() : none;
    for (const MapModelHelper::RegionParts& part : parts) {
        const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel(part.id);
        if (!record) {
            // A region without a record pulls the lowest streak down to 0, where `min` then keeps
            // it.
            m_allRegionBestWinStreak = 0;
            continue;
        }
        if (record->regionId == RegionId::Tutorial) continue;
        const int best = static_cast<int>(record->bestWinStreak);
        m_allRegionBestWinStreak = std::min(m_allRegionBestWinStreak, best);
        ++counted;
        for (int level = 0; level < static_cast<int>(m_totalBestWinStreak.size()); ++level) {
            if (level <= best) ++m_totalBestWinStreak[static_cast<size_t>(level)];
        }
    }
    const int total = static_cast<int>(parts.size());
    m_totalUnExploreCount = total - counted;
    m_totalAllRegionCount = total;
    m_currentAllRegionRemainingCount = 0;
    // A second pass, because it needs the final lowest streak: it counts the regions still at that
    // level. Bests of 1, 1 and 3 give 2. If a region has no record the level is 0, and the regions
    // at 0 or without a record count.
    for (const MapModelHelper::RegionParts& part : parts) {
        const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel(part.id);
        const bool unplayed = !record && m_allRegionBestWinStreak == 0;
        const bool atLowest = record && record->regionId != RegionId::Tutorial &&
                              static_cast<int>(record->bestWinStreak) == m_allRegionBestWinStreak;
        if (unplayed || atLowest) ++m_currentAllRegionRemainingCount;
    }
    data->SetupPlayLeagueEventPreComp(total, m_totalBestWinStreak[0], m_totalBestWinStreak[1], m_totalBestWinStreak[2],
                                      m_totalBestWinStreak[3], m_totalBestWinStreak[4], m_totalBestWinStreak[5]);
}

void HomeMapManager::Load() {
    LoadWorldModel();
    UpdateTotalWinStreakCount();
}

void HomeMapManager::Setup() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    RegionId id = data->CurrentSelectedRegionId();
    // If the model has no part for the selected region, the camera goes to the first region of the
    // group flow, or to Kanagawa when the mode isn't `GROUP` or the flow is empty.
    if (!m_mapModelHelper || !m_mapModelHelper->GetPartsTrans(id)) {
        const auto& flow = data->LeagueGroupFlowModels();
        id = data->CurrentLeagueMode() == LeagueMode::GROUP && !flow.empty() ? flow.front().regionId
                                                                             : RegionId::Kanagawa;
    }
    if (m_mapCamera) m_mapCamera->TranslateRegionTarget(id);
    if (const Ref<UIMapSyncParts> tags = HomeMapDialogs::NameTags()) tags->Setup(m_mapCamera, m_mapModelHelper);
    if (m_mapEffectHelper) m_mapEffectHelper->Setup(HomeMapDialogs::EffectRoot());
}

// Sets the DoF against the map: off while the map is active, on with the `Pause` type while it
// isn't. The model's effect is refreshed on activation even without a post-effect manager.
void HomeMapManager::SetCameraActive(bool active) {
    const Ref<PostEffectManager> effects = PostEffectManager::IsValid() ? PostEffectManager::I() : nullptr;
    if (active) {
        if (effects) effects->DeactiveDoF();
        if (m_mapModelHelper) m_mapModelHelper->RefreshEffect();
    } else if (effects) {
        effects->ActiveDoF(PostEffectManager::DoFType::Pause, 0.5f);
    }
}

void HomeMapManager::SetInputEunabled(bool enabled) {
    if (m_mapCamera) m_mapCamera->SetInputEunabled(enabled);
}

void HomeMapManager::ResetCameraYPos() {
    if (m_mapCamera) m_mapCamera->ResetCameraYPos();
}

float HomeMapManager::GetCameraYPos() const {
    return m_mapCamera ? m_mapCamera->currentYPos() : 0;
}

void HomeMapManager::TranslateRegionTarget(RegionId id) {
    if (m_mapCamera) m_mapCamera->TranslateRegionTarget(id);
}

// Without a camera `onComplete` runs at once, so a caller that waits for the move isn't left
// hanging.
void HomeMapManager::TranslateRegionTargetAnimation(RegionId id, float time, Action onComplete, bool moveFlag) {
    if (m_mapCamera) {
        m_mapCamera->TranslateRegionTargetAnimation(id, time, std::move(onComplete), moveFlag);
    } else if (onComplete) {
        onComplete();
    }
}

void HomeMapManager::UpdateColor(RegionId id) {
    if (m_mapModelHelper) m_mapModelHelper->UpdateMaterial(id);
    if (const Ref<UIMapSyncParts> tags = HomeMapDialogs::NameTags()) tags->UpdateColor(id);
}

void HomeMapManager::UpdateColor(RegionId id, MapModelHelper::MaterialType type) {
    if (m_mapModelHelper) m_mapModelHelper->UpdateMaterial(id, type);
    if (const Ref<UIMapSyncParts> tags = HomeMapDialogs::NameTags()) tags->UpdateColor(id, static_cast<int>(type));
}

// `OnTitleClearEffectEnd` raises the group title flag and doesn't lower it, so it stays up until
// this call.
void HomeMapManager::ResetGroupTitleEffectAfterFlag() {
    m_isPlayGroupTitleEffectAfter = false;
    m_isPlayOwnerTalkAfter = false;
}

// Titles go first; a pre-comp event pending at the same time plays after the last of them, from
// `PlayTitleClearEffect`. With neither, `onComplete` runs before this returns.
void HomeMapManager::PlayEffect(Action onComplete) {
    m_onEffectComplete = std::move(onComplete);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data->HasTitleRewardModel()) {
        // Taking them saves the local record without them: each title is presented once, even if the app stops.
        m_titleRewardArray = data->GetAndClearTitleRewardModels();
        m_titleRewardIndex = 0;
        PlayTitleClearEffect();
    } else if (IsPreCompEvent(data->PlayLeaguePreCompEventId())) {
        PlayPreCompEffect();
    } else {
        RunEffectComplete();
    }
}

// The member is emptied before the call: the callback may start `PlayEffect` again, and clearing
// afterwards would wipe out the newly stored one.
void HomeMapManager::RunEffectComplete() {
    Action complete = std::move(m_onEffectComplete);
    m_onEffectComplete = {};
    if (complete) complete();
}

// Called by `PlayEffect` for the first title and then at each closing of a title's message box.
// With two titles the index goes 0, 1, 2, and the third call finds it equal to the size and passes
// on to the pre-comp event or the callback.
void HomeMapManager::PlayTitleClearEffect() {
    if (m_titleRewardIndex < static_cast<int>(m_titleRewardArray.size())) {
        const TitleRewardModel title = m_titleRewardArray[static_cast<size_t>(m_titleRewardIndex++)];
        m_mapEffectHelper->PlayTitleClearEffect(title, Bind(this, [this, title] { OnTitleClearEffectEnd(title); }));
        return;
    }
    m_titleRewardArray.clear();
    m_titleRewardIndex = 0;
    if (IsPreCompEvent(GlobalDataManager::I()->PlayLeaguePreCompEventId())) {
        PlayPreCompEffect();
    } else {
        RunEffectComplete();
    }
}

// An area id from `HOKKAIDO` to `KYUSYU`, both included, marks a group title. Without a master
// record the box still opens, with an empty name, because its closing is what brings on the next
// title.
void HomeMapManager::OnTitleClearEffectEnd(TitleRewardModel title) {
    const TitleMasterModel* master = GlobalDataManager::I()->GetTitleMasterModel(title.titleId);
    if (master && master->targetAreaId >= static_cast<int>(GroupId::HOKKAIDO) &&
        master->targetAreaId <= static_cast<int>(GroupId::KYUSYU)) {
        m_isPlayGroupTitleEffectAfter = true;
    }
    const std::string name = master ? master->name : std::string();
    const Ref<MessageManager> texts = MessageManager::I();
    HomeMapDialogs::OpenOk(texts->GetMessage(MessageId::MAP_REGION_TITLE_GET_TITLE, name),
                           texts->GetMessage(MessageId::MAP_REGION_TITLE_GET_MESSAGE, title.jewelCount),
                           Bind(this, &HomeMapManager::PlayTitleClearEffect));
}

// The event is cleared once its effect has ended and before the callback, so a `PlayEffect`
// started from there doesn't find it pending again.
void HomeMapManager::PlayPreCompEffect() {
    const int id = static_cast<int>(GlobalDataManager::I()->PlayLeaguePreCompEventId());
    m_mapEffectHelper->PlayPreCompEffect(id, Bind(this, [this] {
                                             GlobalDataManager::I()->ClearPlayLeaguePreCompEventId();
                                             RunEffectComplete();
                                         }));
}

// Runs on fixed times and not on the end of the effect: the recolouring comes after 3 seconds and
// `onComplete` 1 second later, 4 in all. A missing effect, sound manager or name tag is skipped
// without holding back the callback.
void HomeMapManager::PlayRegionWinEffect(RegionId id, Action onComplete) {
    const MapModelHelper::RegionParts* parts = m_mapModelHelper ? m_mapModelHelper->GetRegionParts(id) : nullptr;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (parts && resources) {
        // Region id 7 asks for `ef-72007`.
        const Ref<SceneObject> source =
            resources->GetResource<SceneObject>("Effects/ef-Home", Format("ef-720{0:D2}", static_cast<int>(id)));
        if (source) {
            const Ref<SceneObject> effect = Instantiate(source, parts->partsObj);
            effect->ResetLocalTransform();
            effect->SetLocalPosition({0, kWinEffectHeight, 0});
            effect->SetLayerRecursively(parts->partsObj->Layer());
        }
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Home::LeagueWin, 1, false);
    if (const Ref<UIMapSyncParts> tags = HomeMapDialogs::NameTags()) {
        if (const Ref<UIMapSyncPartsNameItem> tag = tags->GetNameItem(id)) tag->PlayWinAnimation();
    }
    Engine::Tweens::DelayedCall(kRecolourAfter, Bind(this,
                                                     [this, id, onComplete] {
                                                         // Replaces the default look that `LoadWorldModel`
                                                         // may have left on the region.
                                                         UpdateColor(id);
                                                         Engine::Tweens::DelayedCall(kCompleteAfterRecolour,
                                                                                     Bind(this,
                                                                                          [onComplete] {
                                                                                              if (onComplete)
                                                                                                  onComplete();
                                                                                          }))
                                                             .SetTarget(Ref<Referable>(this));
                                                     }))
        .SetTarget(Ref<Referable>(this));
}

void HomeMapManager::PlayCameraAnimation(Action onComplete) {
    posList.clear();
    if (m_cameraLocater) {
        for (const Ref<SceneObject>& point : m_cameraLocater->Subtree(Inactive::Include)) {
            // The subtree includes the locator itself, which isn't a point of the path; inactive
            // objects do count as points.
            if (point != m_cameraLocater) posList.push_back(point->LocalPosition());
        }
    }
    if (posList.empty() || !m_mapCamera) {
        if (onComplete) onComplete();
        return;
    }
    // Puts the rig on the first point, so that the path doesn't begin wherever the camera happened
    // to stand.
    m_mapCamera->Object().SetPosition(posList.front());
    Engine::Tweens::Path(m_mapCamera->Object(), posList, m_cameraTime, Engine::Tweens::PathShape::Smooth,
                         kPathResolution)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete(Bind(this, [this, onComplete] {
            // The tween moves the rig's object directly, so `MapCameraManager` is told to update
            // its height before the callback runs.
            m_mapCamera->UpdateCameraYPos();
            if (onComplete) onComplete();
        }));
}

}  // namespace Korvex
