#include "src/outgame/home/map/MapRegionParts.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/map/MapModelHelper.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(MapRegionParts)

namespace {

constexpr int kStreakOfSparkle = 5;

int BestWinStreakOf(RegionId id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const UserLeagueRecordModel* record = data ? data->GetUserLeagueRecordModel(id) : nullptr;
    return record ? static_cast<int>(record->bestWinStreak) : 0;
}

}  // namespace

Ref<MapRegionParts> MapRegionParts::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    return resources ? resources->Instantiate<MapRegionParts>("Prefabs/Map/MapRegionParts", parent) : nullptr;
}

RegionId MapRegionParts::GetModificationId(RegionId id) {
    return id == RegionId::Okinawa ? RegionId::OkinawaTopModelId : id;
}

void MapRegionParts::ShowRegionParts(RegionId id, Action onComplete) {
    m_isShowParts = true;
    if (id == m_currentId) return;
    if (m_currentShowObject) Destroy(m_currentShowObject);
    m_currentShowObject = nullptr;
    m_currentId = id;
    const std::string name = Format("map_regionparts_{0:D3}", static_cast<int>(GetModificationId(id)));
    ResourceManager::I()->LoadAsync(
        "Home/Map/Prefabs/RegionParts/" + name, name, Engine::AssetType::Of<SceneObject>(),
        Bind(this, [this, id, onComplete](Engine::AssetPtr asset) { OnLoaded(id, onComplete, asset); }));
}

void MapRegionParts::OnLoaded(RegionId id, Action onComplete, const Engine::AssetPtr& asset) {
    if (!m_isShowParts || m_currentId != id) return;
    const Ref<SceneObject> model = Engine::TemplateRoot(asset);
    if (!model) return;
    m_currentShowObject = Korvex::Instantiate(model, m_root);
    m_currentShowObject->SetLayerRecursively(Object().Layer());
    m_currentShowObject->ResetLocalTransform();
    SetMaterial();
    SetEffect();
    if (onComplete) onComplete();
}

void MapRegionParts::HideRegionParts() {
    if (!m_currentShowObject && m_currentId == RegionId::None) return;
    m_isShowParts = false;
    if (m_currentShowObject) Destroy(m_currentShowObject);
    m_currentShowObject = nullptr;
    m_effectColorTrans = nullptr;
    m_currentId = RegionId::None;
}

void MapRegionParts::SetMaterial() {
    const int streak = std::min(BestWinStreakOf(m_currentId), 5);
    // The model often arrives while its screen is still hidden: its renderer is coloured all the same.
    const Ref<Engine::Renderer> renderer =
        m_currentShowObject->GetComponentInChildren<Engine::Renderer>(Engine::Inactive::Include);
    if (!renderer) return;
    const auto material = ResourceManager::I()->GetResource<Engine::Material>(IO::Category::Home, "Map/Materials",
                                                                              Format("WorldMapMat_{0:D2}", streak));
    renderer->SetMaterials({renderer->SharedMaterial(), material});
}

void MapRegionParts::SetEffect() {
    if (BestWinStreakOf(m_currentId) < kStreakOfSparkle) return;
    // The effect is made at the world map's scale and lying as the map lies: it goes onto the object that carries the
    // region's mesh, which the model enlarges and tips toward the viewer, so that it sparkles across the whole slab.
    const Ref<Engine::Renderer> mesh =
        m_currentShowObject->GetComponentInChildren<Engine::Renderer>(Engine::Inactive::Include);
    const Ref<SceneObject> holder = mesh ? Ref<SceneObject>(mesh->Object()) : m_currentShowObject;
    const Ref<SceneObject> effect = MapModelHelper::CreateWin5Effect(static_cast<int>(GetModificationId(m_currentId)),
                                                                     holder, m_currentShowObject->Layer());
    if (!effect) return;
    // The world map's effect stands a little above its region; here it sits on the model itself.
    effect->ResetLocalTransform();
    if (const Ref<SceneObject> star = effect->Find("star")) star->SetActive(false);
    // Particles follow the scale of their hierarchy, so the colour sparkle shrinks with the callers' root.
    m_effectColorTrans = effect->Find("color");
}

}  // namespace Korvex
