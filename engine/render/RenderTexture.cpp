#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Reset.h"
#include "engine/render/gl/Device.h"

namespace Engine {
namespace {

/// Idle temporaries of other sizes are dropped once the pool holds this many.
constexpr size_t kPoolSize = 8;

Resettable<std::vector<std::shared_ptr<RenderTexture>>> s_Pool;

}  // namespace

REGISTER(RenderTexture)

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_DepthBits(depthBits), m_Format(format) {
    m_Width = width;
    m_Height = height;
    SetFilter(TextureFilter::Bilinear);
    SetWrap(TextureWrap::Clamp);
    OnLoaded();
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
    // OpenGL ES 3.0 can draw into both formats, so a display answers for all of them.
    return Gl::Device::Current() != nullptr &&
           (format == RenderTextureFormat::ARGB32 || format == RenderTextureFormat::ARGB1555);
}

void RenderTexture::OnLoaded() {
    m_Width = std::clamp(m_Width, 1, Image::kMaxSide);
    m_Height = std::clamp(m_Height, 1, Image::kMaxSide);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height) {
    const auto isIdle = [](const std::shared_ptr<RenderTexture>& texture) { return texture.use_count() == 1; };
    for (const std::shared_ptr<RenderTexture>& texture : *s_Pool) {
        if (isIdle(texture) && texture->Width() == width && texture->Height() == height) {
            return texture;
        }
    }
    if (s_Pool->size() >= kPoolSize) {
        std::erase_if(*s_Pool, isIdle);
    }
    s_Pool->push_back(std::make_shared<RenderTexture>(width, height));
    s_Pool->back()->SetTransient(true);
    return s_Pool->back();
}

}  // namespace Engine
