#pragma once

#include <memory>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Texture;
}

namespace Korvex {

/// Installs the light maps of a stadium while it is loaded.
class FieldMap final : public Component {
public:
    /// The two textures of one light-map slot.
    struct LightMap {
        std::shared_ptr<Engine::Texture> near;
        std::shared_ptr<Engine::Texture> far;

        REFLECT_RECORD(LightMap, void, near, far)
    };

    const std::vector<LightMap>& LightMapList() const { return m_lightMapList; }
    void SetLightMapList(std::vector<LightMap> list) { m_lightMapList = std::move(list); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<LightMap> m_lightMapList;

    REFLECT(FieldMap, Component, m_lightMapList)
};

}  // namespace Korvex
