/*
 * Paints small white pictures whose alpha follows a formula of the pixel's place, and keeps one
 * material for each pair of look and blend mode. `EffectMaterial` makes a material on the first
 * request, with a texture from `Paint`, which asks `Coverage` for each pixel; later requests find
 * it in `s_Materials`.
 */
#include "engine/render/renderers/EffectLook.h"

#include <map>

#include "engine/base/Reset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kSize = 64;

Resettable<std::map<std::pair<EffectLook, bool>, std::shared_ptr<Material>>> s_Materials;

/// 1 up to `from`, easing to 0 at `to`.
float Falloff(float value, float from, float to) {
    return Math::SmoothStep(1, 0, Math::InverseLerp(from, to, value));
}

/// `point` runs from -1 to 1 each way.
float Coverage(EffectLook look, const Vector2& point) {
    const float radius = point.Length();
    switch (look) {
        case EffectLook::Glow: return Falloff(radius, 0, 1);
        case EffectLook::Disc: return Falloff(radius, 0.88f, 0.96f);
        // Full from 0.78 to 0.86 and gone at 0.68 and 0.96, so the ring ends before the picture's
        // edge.
        case EffectLook::Ring: return Falloff(Math::Abs(radius - 0.82f), 0.04f, 0.14f);
        case EffectLook::Star:
            return Math::Max(Falloff(Math::Sqrt(Math::Abs(point.x)) + Math::Sqrt(Math::Abs(point.y)), 0.8f, 1.1f),
                             Falloff(radius, 0, 0.7f) * 0.6f);
        case EffectLook::Beam: return Falloff(Math::Abs(point.y), 0.3f, 1);
        case EffectLook::Plain: break;
    }
    return 1;
}

std::shared_ptr<Texture> Paint(EffectLook look) {
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres run from -0.984 to 0.984, which keeps the picture symmetric about its
            // middle.
            const Vector2 point = Vector2(x + 0.5f, y + 0.5f) * (2.0f / kSize) - Vector2::One;
            image.At(x, y) = Color::White.WithAlpha(Coverage(look, point));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

}  // namespace

const Material& EffectMaterial(EffectLook look, bool additive) {
    // The first lookup of a pair inserts an empty pointer, which the block below fills.
    std::shared_ptr<Material>& material = (*s_Materials)[{look, additive}];
    if (!material) {
        material = std::make_shared<Material>(additive ? "Particles/Additive" : "Particles/Blended");
        material->SetMainTexture(look == EffectLook::Plain ? nullptr : Paint(look));
    }
    return *material;
}

}  // namespace Engine
