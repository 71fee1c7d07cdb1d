/*
 * Shows an eye look by shifting the main texture offset of the eye material, and runs the blink as
 * a loop with two states held in m_IsOpenEyes. Each pass changes the look and flips the flag
 * before it waits, so a routine started anew carries on with the next state.
 */
#include "src/avatar/BlinkingEyes.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Korvex {

void BlinkingEyes::ChangeEye(AvatarEyeType type) {
    const Ref<SceneObject> eye = EyeObject();
    if (!eye) return;
    const Ref<Engine::Renderer> renderer = eye->GetComponent<Engine::Renderer>();
    const std::shared_ptr<Engine::Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) {
        Engine::Log::Error("eyeMat is null");
        return;
    }
    switch (type) {
        case AvatarEyeType::Eyes_Open_Front: material->SetMainTextureOffset({0.0f, 0.0f}); break;
        case AvatarEyeType::Eyes_Open_Left: material->SetMainTextureOffset({0.0f, 0.845f}); break;
        case AvatarEyeType::Eyes_Open_Right: material->SetMainTextureOffset({0.0f, 0.688f}); break;
        // Returns without storing the type, so m_CurrentEyeOpenType still holds the open look that
        // EyewinkRoutine goes back to.
        case AvatarEyeType::Eyes_Close: material->SetMainTextureOffset({0.625f, 0.0f}); return;
        default: Engine::Log::Error(Format("ChangeEye() default: type = {0}", static_cast<int>(type))); return;
    }
    m_CurrentEyeOpenType = type;
}

Routine BlinkingEyes::EyewinkRoutine() {
    constexpr float kCloseWait = 0.165f;
    constexpr float kRapidWait = 0.12f;
    while (true) {
        if (m_IsOpenEyes) {
            ChangeEye(AvatarEyeType::Eyes_Close);
            m_IsOpenEyes = false;
            co_await RealSeconds(kCloseWait);
            continue;
        }
        ChangeEye(m_CurrentEyeOpenType);
        m_IsOpenEyes = true;
        // Draws of 3 and 4 pass. The flag bars a third quick blink: the next opening skips this
        // branch, clears the flag and takes the long wait.
        if (!m_IsRapidEyewink && Engine::Random::Range(0, 5) > 2) {
            m_IsRapidEyewink = true;
            co_await RealSeconds(kRapidWait);
            continue;
        }
        m_IsRapidEyewink = false;
        co_await RealSeconds(2.0f + 2.0f * Engine::Random::Value());
    }
}

}  // namespace Korvex
