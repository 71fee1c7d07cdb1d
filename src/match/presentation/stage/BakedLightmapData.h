#pragma once

#include <memory>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace Korvex {

/// The baked lightmaps that a stage object brings with it: which lightmap each of its renderers uses, where in it,
/// and the textures themselves. The stage data fills it in; the game's own flow never applies it, because the
/// renderer draws no lightmaps.
class BakedLightmapData final : public Component {
public:
    struct RendererInfo {
        Ref<Engine::Renderer> renderer;
        int lightmapIndex = 0;
        Vector4 lightmapOffsetScale;  ///< scale x, scale y, offset x, offset y

        REFLECT_RECORD(RendererInfo, void, renderer, lightmapIndex, lightmapOffsetScale)
    };

    const std::vector<RendererInfo>& RendererInfos() const { return m_RendererInfo; }
    const std::vector<std::shared_ptr<Engine::Texture>>& Lightmaps() const { return m_Lightmaps; }

private:
    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<Engine::Texture>> m_Lightmaps;
    bool m_applied = false;

    REFLECT(BakedLightmapData, Component, m_RendererInfo, m_Lightmaps, m_applied)
};

/// Places light probes over boxes of a stage while it is authored; the game reads only the boxes it leaves in the
/// stage data.
class LightProbeGenerator final {
public:
    struct LightProbeArea {
        Bounds ProbeVolume;
        Vector3 Subdivisions = Vector3(5, 5, 5);
        int RandomCount = 0;

        REFLECT_RECORD(LightProbeArea, void, ProbeVolume, Subdivisions, RandomCount)
    };
};

}  // namespace Korvex
