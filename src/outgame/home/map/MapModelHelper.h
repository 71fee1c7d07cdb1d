#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Korvex {

struct UserLeagueRecordModel;

/// The world map of the regions: finds the model's region parts ("map_regionparts_N", each with a child
/// "locator_NN" that is the camera's target over it), colours each region by the user's best win streak there, puts a
/// sparkle on regions won five times running and scrolls the coloured materials' texture.
class MapModelHelper final : public Component {
public:
    NESTED_ENUM(MaterialType, int, Default = 0, WinCount1 = 1, WinCount2 = 2, WinCount3 = 3, WinCount4 = 4,
                WinCount5 = 5, Max = 6)

    /// One region of the model.
    struct RegionParts {
        RegionId id = RegionId::None;
        Ref<SceneObject> partsObj;
        /// The camera's target over the region; none when the part lacks its locator.
        Ref<SceneObject> trans;
        /// Slot 1 of its materials carries the colour.
        Ref<Engine::Renderer> renderer;
        Ref<SceneObject> effectObj;
        Ref<SceneObject> starEffectObj;
        Ref<Engine::ParticleSystem> colorEffect;
    };

    /// Materials, then the regions, then their colours.
    void Setup();

    const std::vector<RegionParts>& regionPartsList() const { return m_regionPartsList; }
    /// The first entry of the region, or null.
    const RegionParts* GetRegionParts(RegionId id) const;
    Ref<SceneObject> GetPartsTrans(RegionId id) const;

    /// By the user's record.
    void UpdateMaterial(RegionId id);
    /// Whatever the record says.
    void UpdateMaterial(RegionId id, MaterialType type);
    /// The renderer keeps its first material and takes `mat` as its second.
    static void UpdateMaterial(const RegionParts* item, const std::shared_ptr<Engine::Material>& mat);

    static MaterialType GetMaterial(const UserLeagueRecordModel* record);
    std::shared_ptr<Engine::Material> GetMaterial(RegionId id) const;
    static MaterialType GetMaterial(int winCount);

    /// Switches the star of every sparkling region.
    void SetActiveEffect(bool active);
    /// Starts the colour sparkles again from their beginning.
    void RefreshEffect();

    void OnFrame() override;

    /// The streak effect of a region, reset under `parent` and put on `layer`. None when the bundle lacks it.
    static Ref<SceneObject> CreateWin5Effect(int id, Ref<SceneObject> parent, int layer);

private:
    void SetupMaterial();
    void SetupRegionParts();
    void SetRegionRecordMaterial();
    RegionParts CreateRegionParts(Ref<SceneObject> part, RegionId id) const;

    std::vector<RegionParts> m_regionPartsList;
    std::array<std::shared_ptr<Engine::Material>, 6> m_mapMaterials;
    float m_uvMaterialAnimationSpeed = 0.15f;
    std::vector<int> m_uvMaterialTypeList{1, 2, 3, 4, 5};
    float uiOffsetCache = 0;

    REFLECT(MapModelHelper, Component, m_uvMaterialAnimationSpeed, m_uvMaterialTypeList)
};

}  // namespace Korvex
