/*
 * Draws the picture through blur shaders whenever PostEffectProc is called. BlurFilter works on
 * shrunken temporary textures: one downsample pass, a vertical and a horizontal pass for each
 * iteration, then a combine pass into the destination. RadialBlurFilter needs a single pass.
 */
#include "src/game/posteffect/BlurFilters.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "src/game/posteffect/SceneTexture.h"
#include "src/platform/resources/ShaderManager.h"

namespace Korvex {
namespace {

using Engine::Graphics;
using Engine::RenderTexture;

constexpr float kWeakestBlur = 0.01f;

// The values are handed to Blit as pass indices, so their order has to match the passes of the
// blur shader.
enum BlurPass { kCombinePass, kDownsamplePass, kVerticalPass, kHorizontalPass };

}  // namespace

REGISTER(BlurFilter, RadialBlurFilter, DepthOfField, BlurStrengthHelper)

void BlurFilter::OnCreated() {
    _blurMaterial = std::make_shared<Engine::Material>(ShaderManager::Find("Custom/UI/Blur"));
}

void BlurFilter::PostEffectProc(const std::shared_ptr<RenderTexture>& src, RenderTexture* dest) {
    // At a strength of 0.01 or less, as at the start of a fade, a plain copy replaces all the blur
    // passes.
    if (blurStrength() <= kWeakestBlur) {
        FilterBase::PostEffectProc(src, dest);
        return;
    }
    // The mask keeps the shift between 0 and 31, where shifting an int is defined. A downsample of
    // 2 turns a width of 1920 into 480.
    const int shift = downsample & 31;
    const auto through = [&](const RenderTexture& source, BlurPass pass) {
        auto result = RenderTexture::Temporary(SceneTexture::GetOffScreenSizeX() >> shift,
                                               SceneTexture::GetOffScreenSizeY() >> shift);
        Graphics::Blit(source, result.get(), *_blurMaterial, pass);
        return result;
    };

    std::shared_ptr<RenderTexture> blurred = through(*src, kDownsamplePass);
    // A downsample of 0 would otherwise divide by zero.
    const float widthMod = downsample != 0 ? 1.0f / static_cast<float>(downsample) : 1.0f;
    for (int i = 0; i < iterationNum; ++i) {
        // The spread grows by one with each iteration: with downsample 2 and strength 0.25 it is
        // 0.125, then 1.125.
        const float spread = widthMod * blurStrength() + static_cast<float>(i);
        _blurMaterial->SetVector("_Parameter", {spread, -spread, 0, 0});
        // The old texture is released only on assignment, after the pass has read from it.
        blurred = through(*blurred, kVerticalPass);
        blurred = through(*blurred, kHorizontalPass);
    }
    _blurMaterial->SetFloat("_BlurRate", blurRate());
    // The combine pass needs the untouched picture next to the blurred one, so it is bound before
    // the last Blit.
    _blurMaterial->SetTexture("_BaseTex", src);
    Graphics::Blit(*blurred, dest, *_blurMaterial, kCombinePass);
}

void RadialBlurFilter::OnCreated() {
    _blurMaterial =
        std::make_shared<Engine::Material>(ShaderManager::Find("mobile/Custom/ImageEffect/RadialBlurFilter"));
}

void RadialBlurFilter::SetStrength(float strength) {
    _strength = strength;
    if (_blurMaterial) _blurMaterial->SetFloat("_Power", strength);
}

void RadialBlurFilter::SetCenter(Vector2 screenPos) {
    if (_blurMaterial) _blurMaterial->SetVector("_Origin", {screenPos.x, screenPos.y, 0, 0});
}

void RadialBlurFilter::PostEffectProc(const std::shared_ptr<RenderTexture>& src, RenderTexture*) {
    if (_blurMaterial) {
        Graphics::Blit(*src, nullptr, *_blurMaterial);
    } else {
        Graphics::Blit(*src, nullptr);
    }
}

}  // namespace Korvex
