/*
 * Drives small visual effects from component callbacks. Rotations are written to the object
 * itself, alpha and texture offsets go to renderer materials, and the flip-book swaps a widget's
 * sprite name. Some effects add up the time of each frame, while the sine swing and the flip-book
 * are worked out from a clock, so a slow frame does not shift them.
 */
#include "src/match/presentation/effects/animators/EffectAnimators.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(RotateEffect, RotateEffect_Sin, Rotater, RotateRandom, ScaleToMaterialAlpha, UVScrollSeconds,
         PlayerIconEvolveEffect, DinamicDefenseTraicer)

void RotateEffect::OnCreated() {
    // Taken once on creation, so that `OnEnabled` can undo whatever turn had built up before the
    // object was disabled.
    m_InitRot = Object().Rotation();
}

void RotateEffect::OnEnabled() {
    Object().SetRotation(m_InitRot);
}

void RotateEffect::OnFrame() {
    Object().Rotate(Vector3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) * Time::Delta());
}

void RotateEffect_Sin::OnCreated() {
    m_InitRot = Object().Rotation();
}

void RotateEffect_Sin::OnEnabled() {
    Object().SetRotation(m_InitRot);
}

void RotateEffect_Sin::OnFrame() {
    // Absolute, not accumulated: with `Y` 45 and `Speed` 1 the angle peaks at 45 degrees at about
    // 1.57 s and is back at 0 at about 3.14 s.
    const float s = std::sin(static_cast<float>(Time::Scaled()) * Speed);
    Object().SetEulerAngles(Vector3(X * s, Y * s, Z * s));
}

void Rotater::OnStarted() {
    m_trans = Object();
    const Vector3 angles = Object().EulerAngles();
    m_rotX = angles.x;
    m_rotY = angles.y;
    m_rotZ = angles.z;
}

void Rotater::OnFrame() {
    const float delta = Time::Delta();
    if (rotXEnable) m_rotX += rotXVelocity * delta;
    if (rotYEnable) m_rotY += rotYVelocity * delta;
    if (rotZEnable) m_rotZ += rotZVelocity * delta;
    if ((rotXEnable || rotYEnable || rotZEnable) && m_trans) {
        m_trans->SetLocalEulerAngles(Vector3(m_rotX, m_rotY, m_rotZ));
    }
}

void RotateRandom::OnEnabled() {
    const float x = Engine::Random::Range(Xrandom_low, Xrandom_high);
    const float y = Engine::Random::Range(Yrandom_low, Yrandom_high);
    const float z = Engine::Random::Range(Zrandom_low, Zrandom_high);
    Object().SetEulerAngles(Vector3(x, y, z));
}

float ScaleToMaterialAlpha::AlphaOf(float scaleX, float maxScale, bool positiveNumOnly) {
    // With `maxScale` 100, a scale of -50 gives 0.5 when the sign is ignored and 0 when it is not,
    // and 250 gives 1. A zero `maxScale` gives 0 instead of dividing.
    const float scale = positiveNumOnly ? std::fabs(scaleX) : scaleX;
    return Math::Clamp01(maxScale != 0 ? scale / maxScale : 0.0F);
}

void ScaleToMaterialAlpha::OnCreated() {
    // Shared materials keep their shader, because a change would show on every renderer using
    // them. `targetList` then stays as the template filled it.
    if (isShared || targetRenderer.empty()) return;
    targetList.clear();
    for (const Ref<Engine::Renderer>& renderer : targetRenderer) {
        if (!renderer || !renderer->SharedMaterial()) continue;
        targetList.push_back(renderer);
        if (const Engine::Shader* found = Engine::Shader::Find(shader)) renderer->OwnMaterial()->SetShader(found);
    }
}

void ScaleToMaterialAlpha::OnLateFrame() {
    if (!targetTrans || targetRenderer.empty() || key.empty()) return;
    baseColor.a = AlphaOf(targetTrans->LocalScale().x, maxScale, positiveNumOnly);
    for (const Ref<Engine::Renderer>& renderer : targetList) {
        if (!renderer) continue;
        const std::shared_ptr<Engine::Material> material =
            isShared ? renderer->SharedMaterial() : renderer->OwnMaterial();
        if (material) material->SetColor(key, baseColor);
    }
}

void UVScrollSeconds::Reset() {
    m_OfsU = 0;
    m_OfsV = 0;
    m_Time = 0;
    m_Delay = 0;
    if (const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>()) {
        if (const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial()) {
            material->SetMainTextureOffset(Vector2(0, 0));
        }
    }
}

void UVScrollSeconds::OnCreated() {
    if (m_IsResetOnAwake) Reset();
}

void UVScrollSeconds::OnFrame() {
    if (!m_Play) return;
    const float now = static_cast<float>(Time::Scaled());
    if (m_DelaySec > 0) {
        // Zero means not started: the first frame stores the time and later ones measure from it.
        // With a delay of 2 and a first frame at 10 s, scrolling starts at 12 s.
        if (m_Delay <= 0) m_Delay = now;
        if (now - m_Delay < m_DelaySec) return;
    }
    // The run is timed from the first frame past the delay. An `m_MoveSec` of 0 or less sets no
    // end.
    if (m_MoveSec > 0) {
        if (m_Time <= 0) m_Time = now;
        if (now - m_Time > m_MoveSec) {
            m_Play = false;
            return;
        }
    }
    m_OfsU += m_SpdU * Time::Delta();
    m_OfsV += m_SpdV * Time::Delta();
    if (m_OfsU > 1) m_OfsU -= 1;
    if (m_OfsV > 1) m_OfsV -= 1;
    if (const Ref<Engine::Renderer> renderer = GetComponent<Engine::Renderer>()) {
        // The offset goes to the shared material, so other renderers that use it scroll along.
        if (const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial()) {
            material->SetMainTextureOffset(Vector2(m_OfsU, m_OfsV));
        }
    }
}

void PlayerIconEvolveEffect::SetFramesPerSecond(int rate) {
    if (rate == framerate) return;
    framerate = rate;
    Play();
}

void PlayerIconEvolveEffect::Play() {
    if (frames.empty()) return;
    mStartAnimation = true;
    // One full pass in seconds: 12 frames at 30 a second take 0.4 s. The absolute value lets a
    // negative rate play like a positive one.
    mAnimationTime = std::fabs(1.0F / static_cast<float>(framerate)) * static_cast<float>(frames.size());
    OnFrame();
}

void PlayerIconEvolveEffect::OnFrame() {
    if (!mStartAnimation || framerate == 0 || frames.empty() || mAnimationTime <= 0) return;
    // For that 0.4 s pass, a clock at 1.05 s gives 2.625 cycles, a fraction of 0.625 and frame 7
    // of 0 to 11. The upper bound keeps rounding from reaching the frame count.
    const double cycles = Time::Unscaled() / mAnimationTime;
    const double fraction = cycles - std::floor(cycles);
    const int index = std::min(static_cast<int>(std::floor(fraction * static_cast<double>(frames.size()))),
                               static_cast<int>(frames.size()) - 1);
    if (index == mIndex) return;
    mIndex = index;
    if (!mWidgetSprite) mWidgetSprite = GetComponent<Engine::Sprite>();
    if (mWidgetSprite) mWidgetSprite->SetSpriteName(frames[index]);
}

}  // namespace Korvex
