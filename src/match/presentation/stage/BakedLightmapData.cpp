/*
 * Registers the lightmap component and the two record types that stage data uses.
 */
#include "src/match/presentation/stage/BakedLightmapData.h"

#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"

namespace Korvex {

REGISTER(BakedLightmapData, BakedLightmapData::RendererInfo, LightProbeGenerator::LightProbeArea)

}  // namespace Korvex
