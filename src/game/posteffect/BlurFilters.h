#pragma once

#include "src/game/posteffect/FilterBase.h"

namespace Engine {
class Material;
}

namespace Korvex {

/// Blurs a smaller copy of the picture and blends it over the original by the blur rate.
class BlurFilter final : public FilterBase {
public:
    int downsample = 2;  ///< How often the picture is halved.
    int iterationNum = 2;

    const std::shared_ptr<Engine::Material>& blurMaterial() const { return _blurMaterial; }

    void PostEffectProc(const std::shared_ptr<Engine::RenderTexture>& src, Engine::RenderTexture* dest) override;
    void OnCreated() override;

private:
    std::shared_ptr<Engine::Material> _blurMaterial;

    REFLECT(BlurFilter, FilterBase, downsample, iterationNum)
};

/// Draws the picture through the radial blur shader, to the screen whatever the camera's target.
class RadialBlurFilter final : public FilterBase {
public:
    const std::shared_ptr<Engine::Material>& blurMaterial() const { return _blurMaterial; }
    float strength() const { return _strength; }
    void SetStrength(float strength);
    void SetCenter(Vector2 screenPos);

    void PostEffectProc(const std::shared_ptr<Engine::RenderTexture>& src, Engine::RenderTexture* dest) override;
    void OnCreated() override;

private:
    std::shared_ptr<Engine::Material> _blurMaterial;
    float _strength = 0;

    REFLECT(RadialBlurFilter, FilterBase, _strength)
};

/// A filter that leaves the picture as it is.
class DepthOfField final : public FilterBase {
    REFLECT(DepthOfField, FilterBase)
};

/// A marker without data or behaviour.
class BlurStrengthHelper final : public Component {
    REFLECT(BlurStrengthHelper, Component)
};

}  // namespace Korvex
