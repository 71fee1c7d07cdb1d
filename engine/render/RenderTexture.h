#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// How a render texture stores its pixels: 8 bits a channel, or 5 bits a colour channel and 1 of alpha.
NAMED_ENUM(RenderTextureFormat, int, ARGB32 = 0, ARGB1555 = 1)

/// A texture that cameras and blits draw into. It starts transparent and keeps its contents until drawn into again.
/// Read it with Graphics::ReadPixels.
class RenderTexture final : public Texture {
public:
    RenderTexture() : RenderTexture(1, 1) {}
    /// Any `depthBits` above 0 gives a depth and stencil buffer, and anti-aliasing where the display has it.
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    /// A transient texture without depth from a pool. It returns there when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height);

    bool HasDepth() const { return m_DepthBits > 0; }
    RenderTextureFormat Format() const { return m_Format; }
    /// Whether the display can draw into textures of the format. Without a display none can.
    static bool SupportsFormat(RenderTextureFormat format);

    /// A transient texture is drawn afresh every frame, so frames that are not shown leave it out. Drawing into
    /// any other texture is never skipped.
    bool IsTransient() const { return m_Transient; }
    void SetTransient(bool transient) { m_Transient = transient; }

    /// Whether a camera's picture was left out since the texture was last drawn into.
    bool IsBehind() const { return m_Behind; }
    void SetBehind(bool behind) { m_Behind = behind; }

    /// Drops the contents and their memory. The texture can still be drawn into.
    void Release() { Gpu().resource.reset(); }

    bool IsRenderTexture() const override { return true; }
    void OnLoaded() override;

private:
    int m_DepthBits = 0;
    RenderTextureFormat m_Format = RenderTextureFormat::ARGB32;
    bool m_Transient = false;
    bool m_Behind = false;

    REFLECT(RenderTexture, Texture, m_Width, m_Height, m_DepthBits, m_Format, m_Transient)
};

}  // namespace Engine
