#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// Well-known places in the drawing order.
namespace RenderQueue {
constexpr int kBackground = 1000;
constexpr int kOpaque = 2000;
constexpr int kCutout = 2450;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// A named way of drawing: one of the built-in programs with its render state. Shaders live for the whole run.
struct Shader {
    enum class Program { Unlit, Lit, Toon, GlossyToon, PlanarShadow, Blur, Copy };
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    /// None when no shader has that name.
    static const Shader* Find(std::string_view name);
    /// Texture times vertex colour, blended, on both sides and without a depth test.
    static const Shader& Widget();

    /// Every name that Find knows.
    static std::vector<std::string_view> Names();

    std::string_view Name() const { return name; }

    std::string_view name;
    Program program = Program::Unlit;
    Blend blend = Blend::Opaque;
    int queue = RenderQueue::kOpaque;
    int passes = 1;
    bool twoSided = false;
    bool depthTest = true;
    bool background = false;  ///< Drawn at the far plane, however large the mesh is.
};

}  // namespace Engine
