#pragma once

#include "src/Prelude.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvex {

struct UserCardPackModel;

/// One card-pack slot of the status header: empty, holding a pack, or holding a pack that a scoutman opens, with the
/// progress of the opening and a check mark once it is full.
class UIUserPackGauge final : public Component {
public:
    static constexpr const char* kTemplate = "UIUserPackGauge";

    /// Null shows an empty slot.
    void SetData(const UserCardPackModel* data);
    /// Clamped to 0..1.
    void SetValue(float rate);

    void OnCreated() override;

private:
    Ref<Engine::Sprite> m_hasPackSprite;
    Ref<Engine::Sprite> m_gaugeTexture;
    Ref<Engine::Sprite> m_setScoutSprite;
    Ref<Engine::Sprite> m_checkSprite;
    Ref<SceneObject> m_packEffect;
    Ref<Engine::Sprite> m_emptySprite;
    int m_height = 0;

    REFLECT(UIUserPackGauge, Component, m_hasPackSprite, m_gaugeTexture, m_setScoutSprite, m_checkSprite, m_packEffect,
            m_emptySprite)
};

}  // namespace Korvex
