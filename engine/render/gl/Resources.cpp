/*
 * Owns the GL objects behind textures, render targets and meshes, and fills them with data.
 * Constructors create the objects, and destructors delete them only while IsAlive holds, since the
 * names mean nothing once their context is closed. A target with samples is drawn into one
 * framebuffer and copied by Resolve into another, whose texture can be read. Most calls act on
 * whatever is bound at the moment, so the order of binding matters throughout.
 */
#include "engine/render/gl/Resources.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine::Gl {
namespace {

// Attaches to the framebuffer that is bound, so the caller binds its own first. The caller also
// owns the returned name. Zero samples give plain storage.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// glClear obeys the scissor test and both write masks, so all three are opened first.
void ClearEverything() {
    glDisable(GL_SCISSOR_TEST);
    Bindings::DepthMask(true);
    Bindings::StencilMask(0xFF);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Sends the levels below the first, made as the driver's own mipmap generation would make them, but without the
/// program that a software driver builds for that on first use: a tenth of a second or more inside whatever frame
/// first shows a texture of a new shape.
void UploadLowerLevels(std::span<const Image> levels) {
    // Level 0 went up with Upload, so the first image is passed over, and the index is also the
    // mipmap level.
    for (size_t index = 1; index < levels.size(); ++index) {
        const Image& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.Pixels().data());
    }
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Raising the number sets the objects of the closed context apart from later ones. The remembered
// bindings belonged to that context too.
void Resource::OnContextClosed() {
    ++s_Context;
    Bindings::Forget();
}

GpuTexture::GpuTexture() {
    glGenTextures(1, &m_Texture);
}

GpuTexture::~GpuTexture() {
    if (IsAlive()) {
        glDeleteTextures(1, &m_Texture);
        // GL may hand the same name to a new texture, which Bindings would otherwise take for one
        // already bound.
        Bindings::TextureDeleted(m_Texture);
    }
}

void GpuTexture::Upload(const Image& premultiplied) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.Width(), premultiplied.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, premultiplied.Pixels().data());
}

// Replaces a part of a texture whose storage an earlier full Upload made. Unlike that one, it
// takes an image whose alpha is not yet multiplied in.
void GpuTexture::Upload(const Image& image, const Image::Area& area) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    Image pixels(area.width, area.height);
    // The negative offset moves the area's corner to the origin: with an area at (32, 16), the
    // image's pixel (32, 16) lands on (0, 0).
    pixels.Paste(image, -area.x, -area.y);
    pixels.MultiplyAlpha();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

void GpuTexture::Configure(const Texture& texture, const Sampling& sampling, std::span<const Image> levels) {
    Bind();
    // GL has no mipmaps for magnifying, so a mipmapped texture is magnified linearly.
    const GLint magnify = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GLint minify = magnify;
    if (texture.Filter() == TextureFilter::Mipmapped) {
        // With such a filter GL treats a texture that lacks lower levels as incomplete, so they
        // are made or sent in this same branch.
        minify = sampling.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
        if (texture.IsRenderTexture()) {
            // The pixels of a render texture exist only on the graphics side, so the driver has to
            // make its levels.
            glGenerateMipmap(GL_TEXTURE_2D);
        } else if (!levels.empty()) {
            UploadLowerLevels(levels);
        } else {
            // No levels were prepared beforehand, so they are made here from the texture's pixels.
            UploadLowerLevels(Texture::UploadLevels(texture.Pixels(), true));
        }
        // One is GL's default, and less than one is an invalid value.
        if (sampling.anisotropy > 1) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
        }
    }
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GpuTarget::GpuTarget(int width, int height, bool depth, int samples, bool lowColour)
    : m_Width(width), m_Height(height) {
    Bind();
    // The sampled buffer has to have the texture's format, or the blit in Resolve would be an
    // error. The low one takes 16 bits a pixel instead of 32.
    const GLenum colour = lowColour ? GL_RGB5_A1 : GL_RGBA8;
    if (lowColour) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, width, height, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    if (samples > 0) {
        glGenFramebuffers(1, &m_SampledFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer);
        m_SampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, colour, samples, width, height);
    }
    if (depth) {
        // Goes to the framebuffer bound last, which is the sampled one if there is one, and so the
        // one that is drawn into. Its sample count has to match the colour's.
        m_Depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, width, height);
    }
    // New storage has undefined contents, so it is cleared. Binding this way also marks the target
    // as drawn, so the first Resolve carries the cleared pixels over.
    BindForDrawing();
    ClearEverything();
}

GpuTarget::~GpuTarget() {
    if (IsAlive()) {
        // GL ignores the name 0, so parts that were never made need no check.
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteFramebuffers(1, &m_SampledFramebuffer);
        glDeleteRenderbuffers(1, &m_SampledColor);
        glDeleteRenderbuffers(1, &m_Depth);
    }
}

void GpuTarget::BindForDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer ? m_SampledFramebuffer : m_Framebuffer);
    m_Drawn = true;
}

// Returns whether anything was bound for drawing since the last call, with samples or without. It
// can leave other framebuffers bound, so the caller binds its target afterwards.
bool GpuTarget::Resolve() {
    if (m_Drawn && m_SampledFramebuffer) {
        // A blit obeys the scissor box, and a partial view's box would leave the rest of the
        // texture stale.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampledFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
        glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return std::exchange(m_Drawn, false);
}

void GpuTarget::BindForReading() {
    // The framebuffer with the texture, as glReadPixels cannot read a multisampled one. Resolve
    // has to have run for its pixels to be current.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &m_Layout);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    // The vertex array records the index buffer and the attribute pointers set while it is bound,
    // so it comes before both.
    Bindings::VertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);

    struct Attribute {
        GLint components;
        GLenum type;
        size_t offset;
    };
    // In the order of the vertex shader's locations.
    constexpr Attribute kAttributes[] = {
        {3, GL_FLOAT, offsetof(Vertex, position)},
        {2, GL_FLOAT, offsetof(Vertex, uv)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {3, GL_FLOAT, offsetof(Vertex, normal)},
        {2, GL_FLOAT, offsetof(Vertex, uv2)},
        {2, GL_UNSIGNED_SHORT, offsetof(Vertex, bones.first)},
        {1, GL_FLOAT, offsetof(Vertex, bones.secondWeight)},
    };
    for (GLuint location = 0; location < std::size(kAttributes); ++location) {
        const auto [components, type, offset] = kAttributes[location];
        glEnableVertexAttribArray(location);
        // Bone indices reach the shader as integers. Other types become floats, and the colour's
        // bytes are scaled so that 255 reads as 1.
        if (type == GL_UNSIGNED_SHORT) {
            glVertexAttribIPointer(location, components, type, sizeof(Vertex), BufferOffset(offset));
        } else {
            glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        }
    }
}

GpuMesh::~GpuMesh() {
    if (IsAlive()) {
        glDeleteVertexArrays(1, &m_Layout);
        Bindings::VertexArrayDeleted(m_Layout);
        glDeleteBuffers(1, &m_Vertices);
        glDeleteBuffers(1, &m_Indices);
    }
}

// Joins the triangles of all sub-meshes into one index buffer and keeps where each begins, with
// the end as a last entry: sub-meshes of 6 and 3 indices give the starts 0, 6, 9.
void GpuMesh::Upload(const Mesh& mesh) {
    const std::vector<Vertex>& vertices = mesh.Vertices();
    // A mesh that is uploaded again is likely to keep changing, so from then on the driver is told
    // to expect it.
    const GLenum usage = m_StartCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Mesh::Indices indices;
    std::vector<size_t> starts{0};
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        indices.insert(indices.end(), mesh.Triangles(i).begin(), mesh.Triangles(i).end());
        starts.push_back(indices.size());
    }
    // Set to zero before the check, so that a refused mesh does not keep the starts of its former
    // contents.
    m_StartCount = 0;
    // An index past the end would make the driver read outside the vertex buffer.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("a triangle of the mesh \"" + mesh.Name() + "\" names a vertex that it lacks");
    }
    m_StartCount = starts.size();
    if (starts.size() <= kFewStarts) {
        std::ranges::copy(starts, m_FewStarts.begin());
        m_ManyStarts.clear();
    } else {
        m_ManyStarts = std::move(starts);
    }
    // The index buffer is bound through the vertex array, so without this the indices would go
    // into another mesh's buffer.
    Bindings::VertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), usage);
}

bool GpuMesh::IsEmpty(int subMesh, int count) const {
    const std::span<const size_t> starts = Starts();
    const int uploaded = static_cast<int>(std::ssize(starts)) - 1;
    // The range is cut to the sub-meshes that were uploaded, so one wholly outside counts as
    // empty.
    for (int i = std::max(subMesh, 0); i < std::min(subMesh + count, uploaded); ++i) {
        if (starts[i + 1] > starts[i]) {
            return false;
        }
    }
    return true;
}

void GpuMesh::Draw(int subMesh, int count) const {
    const std::span<const size_t> starts = Starts();
    // Neighbouring sub-meshes lie one after another, so one call draws them all. With starts 0, 6,
    // 9, Draw(1, 5) cuts last to 2 and draws 3 indices from byte 24.
    const int last = std::min(subMesh + count, static_cast<int>(std::ssize(starts)) - 1);
    if (subMesh >= 0 && subMesh < last) {
        const size_t start = starts[subMesh];
        Bindings::VertexArray(m_Layout);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(starts[last] - start), GL_UNSIGNED_INT,
                       BufferOffset(start * sizeof(uint32_t)));
    }
}

}  // namespace Engine::Gl
