#pragma once

#include <string>
#include <utility>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {

class CardPackEffectMaterialHelper;

/// The 3D pack shown when a pack is won: a light, a camera and the pack model with the pack kind's texture, one
/// overlay chosen by its rarity and one by how it was got. Everything stays hidden until `Show`; at the close the
/// pack flies into the pocket.
class CardPackGetEffectHelper final : public Component {
public:
    static constexpr const char* kPackBundle = "Effects/ef-CardPack";
    static constexpr const char* kGetBundle = "Effects/ef-PvpResult";

    /// The rarity overlay and the kind overlay of a pack kind.
    static std::pair<std::string, std::string> OverlayNames(const CardPackModel& model);

    /// Loads the parts, puts the pack's texture on, and turns `isEnd` true once everything has arrived.
    void Setup(const CardPackModel& model, int cameraDepth);
    bool isEnd() const { return m_isEnd; }
    void Show();
    /// The overlays go, and the pack rises and shrinks over `time` seconds; 0.75 s later the whole effect is off.
    void SetPocketAnimation(float time);

protected:
    void OnDestroyed() override;

private:
    Routine SetupRoutine(CardPackModel model, int cameraDepth);
    Routine DeactivateAfter(float seconds);
    void Place(const Ref<SceneObject>& part, const Ref<SceneObject>& parent);

    Ref<SceneObject> m_light;
    Ref<SceneObject> m_camera;
    Ref<SceneObject> m_effect;
    Ref<SceneObject> m_effect2;
    Ref<SceneObject> m_effect3;
    Ref<SceneObject> m_first;
    Ref<SceneObject> m_second;
    Ref<SceneObject> m_reverse;
    Ref<SceneObject> m_loop;
    Ref<SceneObject> m_effectRoot;
    Ref<CardPackEffectMaterialHelper> m_materialHelper;
    bool m_isEnd = false;

    REFLECT(CardPackGetEffectHelper, Component, m_first, m_second, m_reverse, m_loop, m_effectRoot)
};

}  // namespace Korvex
