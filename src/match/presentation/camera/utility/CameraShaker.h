#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Shakes its object's position for a moment, whatever the time scale. Called from scene data and clip events.
class CameraShaker final : public Component {
public:
    void PlayShake();

    Vector3 vShaleAmount{0.5F, 0.5F, 0};
    float fTime = 0.3F;

private:
    REFLECT(CameraShaker, Component, vShaleAmount, fTime, PlayShake)
};

/// The base of camera effects; it does nothing of its own.
class CameraEffectComponent : public Component {
    REFLECT(CameraEffectComponent, Component)
};

}  // namespace Korvex
