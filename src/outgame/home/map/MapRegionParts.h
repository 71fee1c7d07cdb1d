#pragma once

#include "engine/assets/AssetTypes.h"
#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Korvex {

/// One region's model on its own, loaded when asked for, coloured by the user's best win streak there and sparkling
/// from a streak of five. Callers place and scale `Root`; a later request or a hide drops a load still under way.
class MapRegionParts final : public Component {
public:
    /// From its template, under `parent`.
    static Ref<MapRegionParts> Instantiate(Ref<SceneObject> parent);

    Ref<SceneObject> Root() const { return m_root; }
    /// Replaces the model shown; `onComplete` runs once the model stands.
    void ShowRegionParts(RegionId id, Action onComplete = {});
    void HideRegionParts();
    /// Okinawa's model is drawn from the top.
    static RegionId GetModificationId(RegionId id);

    RegionId CurrentId() const { return m_currentId; }
    Ref<SceneObject> CurrentShowObject() const { return m_currentShowObject; }

private:
    void OnLoaded(RegionId id, Action onComplete, const Engine::AssetPtr& asset);
    void SetMaterial();
    void SetEffect();

    Required<SceneObject> m_root;
    bool m_isShowParts = false;
    RegionId m_currentId = RegionId::Tutorial;
    Ref<SceneObject> m_currentShowObject;
    Ref<SceneObject> m_effectColorTrans;

    REFLECT(MapRegionParts, Component, m_root)
};

}  // namespace Korvex
