#pragma once

#include "src/Prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Korvex {

/// The box around the contact point through which a ball can be met. Its origin is its object's position; it reaches
/// `SwingZoneFore` toward the pitcher and `SwingZoneBack` behind, both shrunk in powerful mode.
class SwingZone final : public Component {
public:
    /// 1 in bunt mode or outside powerful mode.
    float SwingCoefficient() const;
    float SwingZoneFore() const { return m_LengthFore * SwingCoefficient(); }
    float SwingZoneBack() const { return (m_MyBoxSize.z - m_LengthFore) * SwingCoefficient(); }
    float centerZ() const;
    /// The box becomes `length` deep around local z `center`, reaching `forelength` in front of the origin.
    void ResizeZone(float forelength, float center, float length);

    bool isBallStay = false;

protected:
    void OnStarted() override;

private:
    static constexpr float kDefaultPowerfulCoefficient = 0.75f;

    Ref<Engine::BoxCollider> m_MyBoxCollider;
    Vector3 m_MyBoxSize;
    float m_PowerfulCoefficient = kDefaultPowerfulCoefficient;
    float m_LengthFore = 0.0f;
    bool m_IsResized = false;

    REFLECT(SwingZone, Component, isBallStay)
};

/// Marks the strike-zone object of the match scene; the batting judge owns its geometry.
class StrikeZone final : public Component {
    REFLECT(StrikeZone, Component)
};

/// Marks the object that holds the strike zones of the match scene.
class StrikeZoneController final : public Component {
    REFLECT(StrikeZoneController, Component)
};

}  // namespace Korvex
