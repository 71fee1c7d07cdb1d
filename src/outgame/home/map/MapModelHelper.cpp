/*
 * Finds the region parts of the map model by name, paints each by the player's best win streak
 * there, and adds a sparkle effect from a streak of 5 up. `Setup` loads the materials, then lists
 * the parts, then paints them; the last step joins the results of the first two, so the order is
 * fixed. Later calls look a region up in that list, and `OnFrame` scrolls the texture of the
 * chosen materials.
 */
#include "src/outgame/home/map/MapModelHelper.h"

#include <charconv>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/Renderer.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(MapModelHelper)

namespace {

constexpr std::string_view kPartsPrefix = "map_regionparts_";
constexpr int kStreakOfSparkle = 5;

/// The decimal number left when the prefix is taken out of the name, or none.
std::optional<int> PartNumber(const std::string& name) {
    // "map_regionparts_14" gives 14. The whole rest must be a number that fits an int, so
    // "map_regionparts_14a" gives none and that object is not taken for a region.
    const size_t at = name.find(kPartsPrefix);
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = name.substr(0, at) + name.substr(at + kPartsPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return number;
}

const UserLeagueRecordModel* RecordOf(RegionId id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetUserLeagueRecordModel(id) : nullptr;
}

}  // namespace

void MapModelHelper::Setup() {
    SetupMaterial();
    SetupRegionParts();
    SetRegionRecordMaterial();
}

// The slot number is both the material's file number and the `MaterialType` value that later picks
// it, so files and enum must keep the same order.
void MapModelHelper::SetupMaterial() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    for (int i = 0; i < static_cast<int>(m_mapMaterials.size()); ++i) {
        m_mapMaterials[static_cast<size_t>(i)] =
            resources ? resources->GetResource<Engine::Material>(IO::Category::Home, "Map/Materials",
                                                                 Format("WorldMapMat_{0:D2}", i))
                      : nullptr;
    }
}

// Appends to the list without clearing it, so it is meant to run once. Inactive parts are listed
// too.
void MapModelHelper::SetupRegionParts() {
    for (const Ref<SceneObject>& part : Object().Subtree(Inactive::Include)) {
        if (const std::optional<int> number = PartNumber(part->Name())) {
            m_regionPartsList.push_back(CreateRegionParts(part, static_cast<RegionId>(*number)));
        }
    }
}

MapModelHelper::RegionParts MapModelHelper::CreateRegionParts(Ref<SceneObject> part, RegionId id) const {
    RegionParts parts;
    parts.partsObj = part;
    parts.renderer = part->GetComponent<Engine::Renderer>();
    parts.id = id;
    // For region 7 this is the child "locator_07", the point the camera moves to through
    // `GetPartsTrans`.
    parts.trans = part->Find(Format("locator_{0:D2}", static_cast<int>(id)));
    const UserLeagueRecordModel* record = RecordOf(id);
    // Decided once, when the part is listed: a streak that reaches 5 later changes the material
    // through `UpdateMaterial` but adds no effect here.
    if (record && record->bestWinStreak >= kStreakOfSparkle) {
        parts.effectObj = CreateWin5Effect(static_cast<int>(id), part, part->Layer());
        if (parts.effectObj) {
            parts.starEffectObj = parts.effectObj->Find("star");
            if (const Ref<SceneObject> color = parts.effectObj->Find("color")) {
                parts.colorEffect = color->GetComponent<Engine::ParticleSystem>();
                if (parts.colorEffect) parts.colorEffect->SetSortingOrder(1);
            }
        }
    }
    return parts;
}

Ref<SceneObject> MapModelHelper::CreateWin5Effect(int id, Ref<SceneObject> parent, int layer) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> effect =
        resources ? resources->GetResource<SceneObject>("Effects/ef-Home5Win", Format("ef-740{0:D2}", id)) : nullptr;
    if (!effect) return nullptr;
    const Ref<SceneObject> instance = Instantiate(effect, parent);
    instance->ResetLocalTransform();
    // Lifted slightly so that the effect does not lie at the same height as the part's origin.
    instance->SetLocalPosition({0, 0.01f, 0});
    instance->SetLayerRecursively(layer);
    return instance;
}

// Paints only regions that have a record; the others keep the materials of the model.
void MapModelHelper::SetRegionRecordMaterial() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    for (const UserLeagueRecordModel& record : data->UserLeagueRecordModels()) {
        UpdateMaterial(record.regionId);
    }
}

// The pointer leads into the list and holds only until the list grows. An unlisted region gives
// null, which `UpdateMaterial` and `GetPartsTrans` accept.
const MapModelHelper::RegionParts* MapModelHelper::GetRegionParts(RegionId id) const {
    for (const RegionParts& parts : m_regionPartsList) {
        if (parts.id == id) return &parts;
    }
    return nullptr;
}

Ref<SceneObject> MapModelHelper::GetPartsTrans(RegionId id) const {
    const RegionParts* parts = GetRegionParts(id);
    return parts ? parts->trans : nullptr;
}

void MapModelHelper::UpdateMaterial(RegionId id) {
    UpdateMaterial(GetRegionParts(id), GetMaterial(id));
}

void MapModelHelper::UpdateMaterial(RegionId id, MaterialType type) {
    UpdateMaterial(GetRegionParts(id), m_mapMaterials[static_cast<size_t>(type)]);
}

void MapModelHelper::UpdateMaterial(const RegionParts* item, const std::shared_ptr<Engine::Material>& mat) {
    if (!item || !item->renderer) return;
    // The list is rebuilt from the renderer's shared material and the new one, so repainting
    // replaces the earlier choice instead of piling up materials.
    item->renderer->SetMaterials({item->renderer->SharedMaterial(), mat});
}

// The streak is itself the type's value, capped at 5: 3 gives type 3 and 9 gives type 5. No record
// gives the default.
MapModelHelper::MaterialType MapModelHelper::GetMaterial(const UserLeagueRecordModel* record) {
    if (!record) return MaterialType::Default;
    return static_cast<MaterialType>(std::min<uint32_t>(record->bestWinStreak, 5));
}

std::shared_ptr<Engine::Material> MapModelHelper::GetMaterial(RegionId id) const {
    return m_mapMaterials[static_cast<size_t>(GetMaterial(RecordOf(id)))];
}

// The count is signed, so anything below 1 is caught before the cast; a negative value would
// otherwise index outside the materials.
MapModelHelper::MaterialType MapModelHelper::GetMaterial(int winCount) {
    if (winCount < 1) return MaterialType::Default;
    return static_cast<MaterialType>(std::min(winCount, 5));
}

void MapModelHelper::SetActiveEffect(bool active) {
    for (const RegionParts& parts : m_regionPartsList) {
        if (parts.starEffectObj && parts.starEffectObj->ActiveSelf() != active) parts.starEffectObj->SetActive(active);
    }
}

// The colour effects are set back and started in one pass, which brings those of different regions
// into step.
void MapModelHelper::RefreshEffect() {
    for (const RegionParts& parts : m_regionPartsList) {
        if (!parts.colorEffect) continue;
        parts.colorEffect->Simulate(0, true, true);
        parts.colorEffect->Play(true);
    }
}

void MapModelHelper::OnFrame() {
    // The first slot stands for the whole set: while it is empty, nothing scrolls.
    if (!m_mapMaterials[0]) return;
    // Wrapped at 1, a full texture length, so 0.99 plus 0.02 goes on at 0.01. The value stays
    // small and loses no precision over a long stay on the map.
    uiOffsetCache = std::fmod(uiOffsetCache + Time::Delta() * m_uvMaterialAnimationSpeed, 1.0f);
    for (const int type : m_uvMaterialTypeList) {
        // The listed types are plain ints, so one outside the array is skipped.
        if (type < 0 || type >= static_cast<int>(m_mapMaterials.size())) continue;
        if (const auto& material = m_mapMaterials[static_cast<size_t>(type)]) {
            material->SetMainTextureOffset({0, uiOffsetCache});
        }
    }
}

}  // namespace Korvex
