// The device's targets, uploads and copies. Its draw calls are in DeviceDrawing.cpp.
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <string_view>

#include "engine/render/Screen.h"

namespace Engine::Gl {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3.0 driver has as many
constexpr float kAnisotropy = 8;

Device* s_Current = nullptr;

bool DriverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    // glGetString gives null without a current context, which counts as a no.
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// The slot's resource, unless it belongs to a context that is gone.
template <class T>
T* Living(GpuSlot& slot) {
    // The cast is unchecked, so a slot must only ever hold one kind of resource.
    auto* resource = static_cast<T*>(slot.resource.get());
    return resource && resource->IsAlive() ? resource : nullptr;
}

// A replacement starts without content, so the slot is marked outdated and the caller's next check
// uploads everything.
template <class T>
T& LivingOrNew(GpuSlot& slot) {
    if (!Living<T>(slot)) {
        slot.resource = std::make_unique<T>();
        slot.outdated = true;
    }
    return static_cast<T&>(*slot.resource);
}

// Turns premultiplied colour back into plain colour. Adding half the alpha rounds to nearest: 64
// at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes
// nothing, so both are skipped; the cap holds a channel brighter than its alpha at 255.
void DivideByAlpha(Image& image) {
    for (Color32& pixel : image.Pixels()) {
        if (const unsigned alpha = pixel.a; alpha != 0 && alpha != 255) {
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<uint8_t>(std::min((*channel * 255u + alpha / 2) / alpha, 255u));
            }
        }
    }
}

}  // namespace

Device* Device::Current() {
    return s_Current;
}

bool Device::IsSoftware() {
    return DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe");
}

Device::Device(bool antialias)
    : m_Samples(antialias ? kSamples : 0), m_Widget(&Shader::Widget()), m_Copy("Hidden/Copy") {
    m_Sampling.blendMipmaps = antialias;
    if (!IsSoftware() && DriverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        m_Sampling.anisotropy = kAnisotropy;
    }
    m_FullView.AddQuad(
        {Vertex{{-1, -1}, {0, 0}}, Vertex{{-1, 1}, {0, 1}}, Vertex{{1, 1}, {1, 1}}, Vertex{{1, -1}, {1, 0}}});
    // Whatever the record holds belongs to an earlier context, and trusting it would skip calls
    // that this one needs.
    Bindings::Forget();
    // GL starts with GL_LESS, which would reject a later pass over the same surface at equal
    // depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    s_Current = this;
}

Device::~Device() {
    // The body runs before the members are destroyed, so resources learn of the closing while the
    // programs and meshes held here still exist.
    Resource::OnContextClosed();
    s_Current = nullptr;
}

RenderTexture& Device::ScreenTexture() {
    // A change of screen size replaces the texture, so callers should not keep the reference
    // across frames.
    if (!m_Screen || m_Screen->Width() != Screen::Width() || m_Screen->Height() != Screen::Height()) {
        m_Screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), 24);
    }
    return *m_Screen;
}

void Device::BeginFrame() {
    m_DrawCalls = 0;
    Draw({.clearColor = Color::Black, .clearDepth = true}, {});
}

GpuTarget& Device::Prepare(const RenderTexture& texture) {
    Image::Size size{texture.Width(), texture.Height()};
    // Matching is by size alone: if the screen counts as 1280 x 720 but shows 640 x 360 pixels,
    // every 1280 x 720 render texture is backed by 640 x 360.
    if (m_ScreenPixels && size.width == Screen::Width() && size.height == Screen::Height()) {
        size = *m_ScreenPixels;
    }
    GpuSlot& slot = texture.Gpu();
    auto* old = Living<GpuTarget>(slot);
    if (old && old->Width() == size.width && old->Height() == size.height) {
        return *old;
    }
    auto target =
        std::make_unique<GpuTarget>(size.width, size.height, texture.HasDepth(), texture.HasDepth() ? m_Samples : 0,
                                    texture.Format() == RenderTextureFormat::ARGB1555);
    // A change of size keeps the picture. The old target is resolved and configured so that it can
    // be sampled, and must be drawn across before the slot lets go of it below.
    if (old) {
        old->Resolve();
        old->Configure(texture, m_Sampling);
        Stretch(*old, *target);
    }
    slot.resource = std::move(target);
    // The new target has no sampling settings yet; the flag makes PrepareForReading apply them.
    slot.outdated = true;
    return static_cast<GpuTarget&>(*slot.resource);
}

GpuTarget& Device::PrepareForReading(const RenderTexture& texture) {
    GpuTarget& target = Prepare(texture);
    // Resolve stands first so that it runs whatever the filter is. Fresh content makes the smaller
    // mipmap levels stale, hence a new Configure even when the settings have not changed.
    const bool needsMipmaps = target.Resolve() && texture.Filter() == TextureFilter::Mipmapped;
    if (std::exchange(texture.Gpu().outdated, false) || needsMipmaps) {
        target.Configure(texture, m_Sampling);
    }
    return target;
}

GpuMesh& Device::Prepare(const Mesh& mesh) {
    auto& uploaded = LivingOrNew<GpuMesh>(mesh.Gpu());
    if (std::exchange(mesh.Gpu().outdated, false)) {
        uploaded.Upload(mesh);
    }
    return uploaded;
}

const GpuTexture& Device::Ready(const Texture& texture) {
    if (texture.IsRenderTexture()) {
        // Handed back without resolving; BeginView has to ready what the items read beforehand.
        return Prepare(static_cast<const RenderTexture&>(texture));
    }
    // Has to be asked before LivingOrNew, which fills the slot and would make the answer always
    // no.
    const bool fresh = !Living<GpuTexture>(texture.Gpu());
    auto& uploaded = LivingOrNew<GpuTexture>(texture.Gpu());
    if (std::exchange(texture.Gpu().outdated, false)) {
        const std::optional<std::vector<Image::Area>> changed = texture.TakeChangedAreas();
        // Patching areas needs a picture already in the driver, so a fresh texture is sent whole
        // even when only some areas changed.
        if (changed && !fresh) {
            for (const Image::Area& area : *changed) {
                uploaded.Upload(texture.Pixels(), area);
            }
            uploaded.Configure(texture, m_Sampling);
        } else {
            const std::vector<Image> levels = texture.TakeUploadLevels();
            uploaded.Upload(levels.front());
            uploaded.Configure(texture, m_Sampling, levels);
        }
    }
    return uploaded;
}

void Device::Upload(const Texture& texture) {
    if (!texture.IsRenderTexture() && texture.Width() > 0) {
        Ready(texture);
    }
}

// Leaves the target bound, its viewport set and the scissor test off, so a caller that goes on
// drawing elsewhere must bind its own target again.
void Device::Stretch(GpuTarget& source, GpuTarget& target) {
    target.BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.Width(), target.Height());
    source.Bind(0);
    // Counts as a view of its own, or the copy program could keep the matrices of the view before.
    ++m_Views;
    DrawOne({}, {.mesh = &m_FullView, .material = &m_Copy}, {}, 0);
}

const Program& Device::Use(const Variant& variant) {
    const uint64_t key = variant.Key();
    if (m_InUse && key == m_InUseKey) {
        return *m_InUse;
    }
    // The lower bound is also where a missing key belongs, so inserting there keeps the list
    // sorted. Programs sit behind unique_ptr, so m_InUse stays valid when the insertion shifts the
    // entries.
    auto at = std::ranges::lower_bound(m_Programs, key, {}, &std::pair<uint64_t, std::unique_ptr<Program>>::first);
    const bool made = at == m_Programs.end() || at->first != key;
    if (made) {
        at = m_Programs.emplace(at, key, std::make_unique<Program>(variant));
    }
    const Program& program = *at->second;
    // A program is in use while it is being made, too.
    if (made || m_InUse != &program) {
        program.Use();
        m_InUse = &program;
    }
    m_InUseKey = key;
    return program;
}

void Device::Blit(const Texture& source, RenderTexture* target, const Material* material, std::optional<int> pass) {
    const DrawItem item{.mesh = &m_FullView, .material = material ? material : &m_Copy, .texture = &source};
    // Only depth is cleared: the target's colour stays, and a material that blends or leaves
    // pixels out shows it.
    const View view{.target = target, .clearDepth = true};
    const RenderTexture& destination = target ? *target : ScreenTexture();
    const Textures textures = TexturesOf(item, destination);
    BeginView(view, destination, {&textures, 1});
    for (int i = 0; i < item.material->GetShader()->passes; ++i) {
        // Without a chosen pass, i is compared with itself and every pass runs. A pass the shader
        // does not have draws nothing.
        if (i == pass.value_or(i)) {
            DrawOne(view, item, textures, i);
        }
    }
}

Image Device::Read(const RenderTexture& source) {
    Image image(source.Width(), source.Height());
    GpuTarget* target = &PrepareForReading(source);
    std::optional<GpuTarget> resized;
    // The image has the texture's nominal size, while its target may be backed by the screen's
    // real pixels. The copy in between has neither depth nor samples, and lives until the pixels
    // are read.
    if (target->Width() != image.Width() || target->Height() != image.Height()) {
        Stretch(*target, resized.emplace(image.Width(), image.Height(), false, 0));
        target = &*resized;
    }
    target->BindForReading();
    // Four bytes a pixel keep each row on GL's default alignment of 4, so the rows arrive without
    // padding. The first row is the bottom one.
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    DivideByAlpha(image);
    return image;
}

void Device::Present(const PixelBox& area, const Image::Size& window) {
    // Resolving comes first because it may change the framebuffer bindings that the next lines set
    // up.
    GpuTarget& screen = PrepareForReading(ScreenTexture());
    screen.BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both the clear and the blit obey the scissor test, so one left over from drawing would cut
    // the picture.
    glDisable(GL_SCISSOR_TEST);
    // An area as large as the window is covered completely by the blit and needs no clear.
    if (area.width != window.width || area.height != window.height) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
