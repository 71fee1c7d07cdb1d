#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Bindings.h"
#include "engine/render/gl/Driver.h"

namespace Engine {
class Mesh;
class Texture;
}  // namespace Engine

namespace Engine::Gl {

/// Holds GL names. Assets may outlive the context that those belong to; the resource is then dead and is replaced.
class Resource : public GpuResource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    /// Declares every existing resource dead.
    static void OnContextClosed();
    bool IsAlive() const { return m_Context == s_Context; }

protected:
    Resource() : m_Context(s_Context) {}

private:
    /// Counts the contexts closed.
    static inline uint32_t s_Context = 0;
    uint32_t m_Context;
};

/// How much care goes into reading textures from afar.
struct Sampling {
    bool blendMipmaps = true;
    float anisotropy = 1;
};

class GpuTexture : public Resource {
public:
    GpuTexture();
    ~GpuTexture() override;

    /// Binds to the active unit.
    void Bind() const { Bindings::Texture(m_Texture); }
    void Bind(int unit) const { Bindings::Texture(unit, m_Texture); }
    /// Sends the first level: pixels whose alpha is multiplied in already, so that filtering leaves no dark fringe.
    void Upload(const Image& premultiplied);
    /// Sends one area of straight-alpha pixels again, their alpha multiplied in, into a texture that has them all
    /// already.
    void Upload(const Image& image, const Image::Area& area);
    /// Applies the texture's filter and wrap, and rebuilds the mipmaps if it has any: from the levels given, as
    /// `Texture::UploadLevels` makes them, or else from its pixels.
    void Configure(const Texture& texture, const Sampling& sampling, std::span<const Image> levels = {});

protected:
    GLuint m_Texture = 0;
};

/// A texture to draw into. With samples, drawing goes to a second buffer that is resolved before the texture is read.
class GpuTarget final : public GpuTexture {
public:
    GpuTarget(int width, int height, bool depth, int samples, bool lowColour = false);
    ~GpuTarget() override;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    void BindForDrawing();
    /// Makes the texture hold all that was drawn. It changes the framebuffer bindings and the scissor test.
    /// True when something was drawn since the last call.
    bool Resolve();
    /// Also binds it as the framebuffer to read from.
    void BindForReading();

private:
    int m_Width;
    int m_Height;
    bool m_Drawn = false;
    GLuint m_Framebuffer = 0;
    GLuint m_SampledFramebuffer = 0;
    GLuint m_SampledColor = 0;
    GLuint m_Depth = 0;
};

class GpuMesh final : public Resource {
public:
    GpuMesh();
    ~GpuMesh() override;

    /// Throws when a triangle names a vertex that does not exist.
    void Upload(const Mesh& mesh);
    /// Draws `count` sub-meshes from `subMesh` on, those that exist, in one call.
    void Draw(int subMesh, int count = 1) const;
    /// Whether none of those sub-meshes has a triangle, as uploaded.
    bool IsEmpty(int subMesh, int count) const;

private:
    GLuint m_Layout = 0;
    GLuint m_Vertices = 0;
    GLuint m_Indices = 0;
    /// Where each sub-mesh starts in the index buffer, then where the last ends.
    std::span<const size_t> Starts() const {
        return m_StartCount <= kFewStarts ? std::span<const size_t>(m_FewStarts.data(), m_StartCount) : m_ManyStarts;
    }

    /// Most meshes have so few sub-meshes that their starts are kept in place, and a draw reads no further memory.
    static constexpr size_t kFewStarts = 6;
    size_t m_StartCount = 0;
    std::array<size_t, kFewStarts> m_FewStarts{};
    std::vector<size_t> m_ManyStarts;
};

}  // namespace Engine::Gl
