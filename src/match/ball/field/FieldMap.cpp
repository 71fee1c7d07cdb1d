#include "src/match/ball/field/FieldMap.h"

#include "engine/render/Texture.h"

namespace Korvex {

REGISTER(FieldMap, FieldMap::LightMap)

void FieldMap::OnStarted() {
    if (m_lightMapList.empty()) return;
    // The renderer lights per vertex and has no light-map slots to install these in.
    Engine::Log::Warning(
        Format("{0}: the renderer draws no light maps; {1} are left unused", Describe(), m_lightMapList.size()));
}

void FieldMap::OnDestroyed() {
    m_lightMapList.clear();
}

}  // namespace Korvex
