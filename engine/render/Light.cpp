/*
 * Keeps the enabled lights in one shared list, appended to by OnEnabled and trimmed by OnDisabled,
 * which ForLayer searches from its newest end, so enabling a light again puts it ahead of the
 * others.
 */
#include "engine/render/Light.h"

#include "engine/base/Reset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Resettable<std::vector<Ref<Light>>> s_Enabled;

}  // namespace

REGISTER(Light)

const std::vector<Ref<Light>>& Light::All() {
    return *s_Enabled;
}

Ref<Light> Light::ForLayer(int layer) {
    for (auto light = s_Enabled->rbegin(); light != s_Enabled->rend(); ++light) {
        // Bit `layer` of the mask decides: a mask of 5 takes in layers 0 and 2, but not 1.
        if ((*light)->m_Type == LightType::Directional &&
            (static_cast<unsigned>((*light)->m_CullingMask) >> layer & 1u)) {
            return *light;
        }
    }
    return {};
}

void Light::SetAmbient(const Color& sky, const Color& ground) {
    m_AmbientSky = sky;
    m_AmbientGround = ground;
}

Lighting Light::GetLighting() const {
    return {.toLight = -Object().Forward(),
            .direct = Lighting{}.direct * m_Color * m_Intensity,
            .sky = m_AmbientSky,
            .ground = m_AmbientGround};
}

void Light::OnEnabled() {
    s_Enabled->push_back(this);
}

void Light::OnDisabled() {
    // References that have gone empty are dropped along with this light.
    std::erase_if(*s_Enabled, [this](const Ref<Light>& light) { return !light || light.Get() == this; });
}

}  // namespace Engine
