/*
 * Holds the fixed table of shaders and looks them up in it. The small builders fill in the state
 * that a kind of shader shares and leave the rest at Shader's defaults. The table is made at
 * compile time and never changes, so the pointers, references and names handed out stay valid for
 * the whole run.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace Engine {
namespace {

using enum Shader::Program;
using Blend = Shader::Blend;
using namespace RenderQueue;

constexpr Shader Solid(std::string_view name, Shader::Program program, int passes = 1) {
    return {.name = name, .program = program, .passes = passes};
}

constexpr Shader Cutout(std::string_view name, Shader::Program program) {
    return {.name = name, .program = program, .blend = Blend::Cutout, .queue = kCutout, .twoSided = true};
}

constexpr Shader Blended(std::string_view name, Shader::Program program) {
    return {.name = name, .program = program, .blend = Blend::Alpha, .queue = kTransparent};
}

// The program stays at the default, Unlit. With no depth test the picture covers whatever was
// drawn before it.
constexpr Shader Effect(std::string_view name, Blend blend, bool depthTest = true) {
    return {.name = name, .blend = blend, .queue = kTransparent, .twoSided = true, .depthTest = depthTest};
}

// Queue 2001 comes straight after the ordinary opaque meshes at 2000. There is one pass for each
// light.
constexpr Shader Shadow(std::string_view name, int lights) {
    return {.name = name, .program = PlanarShadow, .blend = Blend::Alpha, .queue = kOpaque + 1, .passes = lights};
}

// The first entry must stay first, because Widget returns it by position. Names must differ: Find
// stops at the first match.
constexpr Shader kShaders[] = {
    Effect("Unlit/Transparent Colored", Blend::Alpha, false),
    Effect("Unlit/Transparent Masked", Blend::Alpha, false),
    Solid("Unlit/Texture", Unlit),
    Cutout("Unlit/Cutout", Unlit),
    Blended("Unlit/Transparent", Unlit),
    // After everything opaque, so that only the pixels left over are shaded.
    {.name = "Unlit/Sky", .queue = kLastOpaque, .twoSided = true, .background = true},
    {.name = "Unlit/Screen", .twoSided = true, .depthTest = false},
    Solid("Lit/Opaque", Lit),
    Cutout("Lit/Cutout", Lit),
    Blended("Lit/Transparent", Lit),
    Solid("Toon/KORVEX_chr", Toon),
    Solid("Toon/KORVEX_chr_metallic", GlossyToon),
    Effect("Particles/Blended", Blend::Alpha),
    Effect("Particles/Additive", Blend::Additive),
    Effect("Mobile/Particles/AdditiveColor", Blend::Additive),
    Effect("Custom/InGame/Particles/Additive", Blend::Additive),
    Shadow("Custom/PlaneProjectionShadow", 1),
    Shadow("Custom/MultiPlaneProjectionShadow", 4),
    Solid("Custom/UI/Blur", Blur, 4),
    Solid("mobile/Custom/ImageEffect/RadialBlurFilter", Copy),
    Solid("Hidden/Copy", Copy),
};

}  // namespace

// Compares whole names, with case: "unlit/texture" finds nothing.
const Shader* Shader::Find(std::string_view name) {
    const auto* found = std::ranges::find(kShaders, name, &Shader::name);
    return found != std::end(kShaders) ? found : nullptr;
}

const Shader& Shader::Widget() {
    return kShaders[0];
}

std::vector<std::string_view> Shader::Names() {
    std::vector<std::string_view> names;
    for (const Shader& shader : kShaders) {
        names.push_back(shader.name);
    }
    return names;
}

}  // namespace Engine
