// Turns draw items into GL state and draw calls.
#include <algorithm>

#include "engine/base/Guarded.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {
namespace {

using Blend = Shader::Blend;

/// The flattening of each pass of a planar shadow.
const Material::NameList& ShadowMatrices() {
    // The order is that of the passes: SetItemUniforms picks a matrix by the pass number, so pass
    // 0 reads the first name and pass 3 the last. A planar shadow can have no more passes than
    // there are names here.
    static const Material::NameList& names =
        Material::NameList::Of({"_MatrixProjectionShadow", "_MatrixProjectionShadow2", "_MatrixProjectionShadow3",
                                "_MatrixProjectionShadow4"});
    return names;
}
/// How much of a shadow's alpha one pass lays down, under one light and under several.
constexpr float kSingleShadowStrength = 0.7f;
constexpr float kSharedShadowStrength = 0.24f;
/// Shadows lie over every decal that a ground is likely to have.
constexpr int kShadowDecal = 8;
// The least softness of a clip edge. It keeps the division in SetClip away from zero and caps the
// sharpness at 1000.
constexpr float kHardClipEdge = 0.001f;
// DrawOne binds each texture at the number of its Unit, so Bindings has to have room for all of
// them.
static_assert(static_cast<int>(Unit::Count) <= Bindings::kUnits);

void Enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// The triple product of the first three columns is the determinant of the matrix without its
// translation, and it is negative when an odd number of axes is flipped. A scale of (-1, 1, 1)
// gives -1 and mirrors; (-1, -1, 1) gives 1, which is only a turn.
bool Mirrors(const Matrix4& matrix) {
    return Vector3::Dot(Vector3::Cross(matrix.Column(0).XYZ(), matrix.Column(1).XYZ()), matrix.Column(2).XYZ()) < 0;
}

/// Sends a value unless it is the one sent last.
template <class Value, class Send>
void Change(std::optional<Value>& sent, Value value, Send send) {
    // An empty optional differs from every value, so the first call always sends.
    if (sent != value) {
        send(value);
        sent = value;
    }
}

void SetEnabled(std::optional<bool>& sent, GLenum capability, bool on) {
    Change(sent, on, [capability](bool value) { Enable(capability, value); });
}

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

void SetViewUniforms(const Program& program, const View& view, int layer) {
    // Layers share the view's lighting entries by remainder. DrawOne forms its view key from the
    // same remainder, and the two have to agree.
    const Lighting& light = view.lighting[layer % View::kLayers];
    program.Set(Uniform::ViewProjection, view.projection * view.toCamera);
    program.Set(Uniform::View, view.toCamera);
    program.Set(Uniform::Eye, view.eye);
    program.Set(Uniform::ToLight, light.toLight);
    program.Set(Uniform::Direct, Rgb(light.direct));
    program.Set(Uniform::Sky, Rgb(light.sky));
    program.Set(Uniform::Ground, Rgb(light.ground));
}

void SetClip(const Program& program, const SoftClip& clip) {
    const Vector2 half(clip.area.width / 2, clip.area.height / 2);
    // The shader gets the centre and the half size. An area at (10, 20) of 100 by 40 becomes (60,
    // 40, 50, 20).
    program.Set(Uniform::Clip, Vector4(clip.area.x + half.x, clip.area.y + half.y, half.x, half.y));
    program.Set(Uniform::ClipSharpness,
                Vector2(1 / std::max(clip.softness.x, kHardClipEdge), 1 / std::max(clip.softness.y, kHardClipEdge)));
}

// Uniforms go to the program in use, so DrawOne chooses the program before it calls this.
void SetItemUniforms(const Program& program, const DrawItem& item, const Material& material, int pass) {
    const Vector2 scale = material.MainTextureScale();
    const Vector2 offset = material.MainTextureOffset();
    program.SetProperties(material);
    program.Set(Uniform::UvTransform, Vector4(scale.x, scale.y, offset.x, offset.y));
    program.Set(Uniform::Tint, Vector4(item.tint.r, item.tint.g, item.tint.b, item.tint.a));
    program.Set(Uniform::Model, item.toWorld);
    if (!item.skin.empty()) {
        program.SetBones(item.skin);
    }
    if (item.clip) {
        SetClip(program, *item.clip);
    }
    // The passes of a planar shadow share one program and differ only in the matrix that flattens
    // the mesh.
    if (const Shader& shader = *material.GetShader(); shader.program == Shader::Program::PlanarShadow) {
        program.Set(Uniform::Flatten, material.GetMatrices(ShadowMatrices())[pass]);
        program.Set(Uniform::ShadowStrength, shader.passes == 1 ? kSingleShadowStrength : kSharedShadowStrength);
    }
}

}  // namespace

// The item's own texture and mask win over the material's. The result is in the order of Unit, and
// a null entry makes DrawOne choose a variant that goes without that texture where one exists.
Device::Textures Device::TexturesOf(const DrawItem& item, const RenderTexture& target) const {
    const Material& material = MaterialOf(item);
    if (material.GetShader()->program == Shader::Program::PlanarShadow) {
        return {};
    }
    const std::span<const Texture* const> own = material.GetTextures(Samplers());
    Textures textures{item.texture ? item.texture : own[0], item.mask ? item.mask : own[1], own[2], own[3]};
    for (const Texture*& texture : textures) {
        // Reading a texture while drawing into it is undefined in GL, and one without width has
        // nothing to sample and would make DrawOne divide by zero for the texel size.
        if (texture == &target || (texture && texture->Width() == 0)) {
            texture = nullptr;
        }
    }
    return textures;
}

// Sends only what differs from m_State. The depth and stencil masks go through Bindings instead,
// because clears elsewhere change them too.
void Device::SetState(const DrawItem& item, const Material& material, int pass) {
    const Shader& shader = *material.GetShader();
    const bool blended = shader.blend == Blend::Alpha || shader.blend == Blend::Additive;
    const bool shadow = shader.program == Shader::Program::PlanarShadow;

    SetEnabled(m_State.blend, GL_BLEND, blended);
    Change(m_State.additive, shader.blend == Blend::Additive, [](bool additive) {
        if (additive) {
            // Additive light adds to the colour and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Colours come with their alpha multiplied in, so the source factor is one:
            // half-transparent red is (0.5, 0, 0, 0.5), and over full red it gives 0.5 + 1 * 0.5 =
            // 1.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    });
    SetEnabled(m_State.depthTest, GL_DEPTH_TEST,
               shader.depthTest && !material.onTop && shader.program != Shader::Program::Copy);
    // Blended items and backgrounds leave the depth alone, so that they hide nothing drawn after
    // them.
    Bindings::DepthMask(!blended && !shader.background);
    SetEnabled(m_State.cull, GL_CULL_FACE, !shader.twoSided && !material.twoSided);
    Change(m_State.cullFace, GLenum(material.backFaces ? GL_FRONT : GL_BACK), glCullFace);
    // A mirroring matrix reverses the winding of every triangle, and without the switch the wrong
    // side would be culled. For a skinned item the first bone speaks for the whole skin.
    Change(m_State.frontFace, GLenum(Mirrors(item.skin.empty() ? item.toWorld : item.skin.front()) ? GL_CCW : GL_CW),
           glFrontFace);

    const auto decal = static_cast<float>(shadow ? kShadowDecal : material.decal);
    SetEnabled(m_State.polygonOffset, GL_POLYGON_OFFSET_FILL, decal != 0);
    // The negative offset lowers the depth values, more so for a higher decal: decal 1 gives
    // (-0.125, -2), and a shadow's 8 gives (-1, -16).
    Change(m_State.offset, std::pair(-0.125f * decal, -2 * decal),
           [](std::pair<float, float> offset) { glPolygonOffset(offset.first, offset.second); });

    // Each light has a stencil bit, so that overlapping limbs darken a pixel only once.
    SetEnabled(m_State.stencilTest, GL_STENCIL_TEST, shadow);
    if (shadow) {
        // Only this pass's bit can be written: pass 0 owns bit value 1, pass 2 bit value 4.
        Bindings::StencilMask(1u << pass);
        // The operation is the same for every shadow, so it is sent once. An empty stencilBit
        // marks that first time, which is why this has to stand before the Change that fills it.
        if (!m_State.stencilBit) {
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        }
        // The test passes where the pass's bit is still clear. GL_REPLACE then writes 0xFF through
        // the mask, which sets that bit alone, so a second fragment on the same pixel fails.
        Change(m_State.stencilBit, GLuint(1u << pass), [](GLuint bit) { glStencilFunc(GL_NOTEQUAL, 0xFF, bit); });
    }
}

void Device::BeginView(const View& view, const RenderTexture& target, std::span<const Textures> textures) {
    // Resolving rebinds framebuffers, so it has to come before the first draw call.
    for (const Textures& ofItem : textures) {
        for (const Texture* texture : ofItem) {
            if (texture && texture->IsRenderTexture()) {
                PrepareForReading(static_cast<const RenderTexture&>(*texture));
            }
        }
    }
    GpuTarget& surface = Prepare(target);
    surface.BindForDrawing();

    // The viewport is in fractions of the target: 0.5 of a width of 1280 is 640 pixels.
    const auto pixels = [](float fraction, int whole) {
        return Math::RoundToInt(fraction * static_cast<float>(whole));
    };
    const PixelBox box{pixels(view.viewport.x, surface.Width()), pixels(view.viewport.y, surface.Height()),
                       pixels(view.viewport.width, surface.Width()), pixels(view.viewport.height, surface.Height())};
    glViewport(box.x, box.y, box.width, box.height);
    // glClear ignores the viewport but obeys the scissor box, which keeps the clear of a partial
    // view inside its own part. The switch is sent every time, since resolving and clearing a
    // target turn it off without m_State knowing.
    glScissor(box.x, box.y, box.width, box.height);
    Enable(GL_SCISSOR_TEST, view.viewport != Rect(0, 0, 1, 1));

    GLbitfield buffers = 0;
    if (const auto& color = view.clearColor) {
        // Multiplied by alpha, like everything else that is blended into the target.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) {
        // glClear obeys the write masks, and earlier draws may have left depth writing off or a
        // single stencil bit on.
        Bindings::DepthMask(true);
        Bindings::StencilMask(0xFF);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);
    // A new number makes new keys for TakeView, so each program takes this view's matrices and
    // light afresh.
    ++m_Views;
}

void Device::Draw(const View& view, std::span<const DrawItem> items) {
    const RenderTexture& target = view.target ? *view.target : ScreenTexture();
    m_ItemTextures.clear();
    for (const DrawItem& item : items) {
        // Items without a mesh get an entry too, so that the index of an item is also the index of
        // its textures.
        m_ItemTextures.push_back(TexturesOf(item, target));
    }
    BeginView(view, target, m_ItemTextures);
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.mesh) {
            continue;
        }
        Guarded([&] {
            // As uploaded, since the draw reads the same: the mesh itself is not looked at again.
            if (Prepare(*item.mesh).IsEmpty(item.subMesh, item.subMeshCount)) {
                // Leaves the lambda only, so the loop goes on with the next item.
                return;
            }
            for (int pass = 0; pass < MaterialOf(item).GetShader()->passes; ++pass) {
                DrawOne(view, item, m_ItemTextures[i], pass);
            }
        });
    }
}

void Device::DrawOne(const View& view, const DrawItem& item, const Textures& textures, int pass) {
    const Material& material = MaterialOf(item);
    const Shader& shader = *material.GetShader();
    const auto at = [&](Unit unit) { return textures[static_cast<size_t>(unit)]; };
    // The pass is part of the variant for a blur alone; the passes of other shaders share one
    // compiled program.
    const Program& program = Use({
        .program = shader.program,
        .pass = shader.program == Shader::Program::Blur ? pass : 0,
        .skinned = !item.skin.empty(),
        .textured = at(Unit::Main) != nullptr,
        .blended = shader.blend == Blend::Alpha || shader.blend == Blend::Additive,
        .cutout = shader.blend == Blend::Cutout,
        .masked = at(Unit::Mask) != nullptr,
        .clipped = item.clip.has_value(),
        .sphereMap = shader.program == Shader::Program::GlossyToon && at(Unit::Reflect),
        .background = shader.background,
    });
    // Every texture is sent before any is bound, since sending one binds it to whichever unit is active.
    std::array<const GpuTexture*, static_cast<size_t>(Unit::Count)> ready{};
    for (size_t unit = 0; unit < textures.size(); ++unit) {
        if (textures[unit]) {
            ready[unit] = &Ready(*textures[unit]);
        }
    }
    for (size_t unit = 0; unit < ready.size(); ++unit) {
        if (ready[unit]) {
            ready[unit]->Bind(static_cast<int>(unit));
        }
    }
    if (const Texture* main = at(Unit::Main)) {
        program.Set(Uniform::Texel, Vector2(1.0f / main->Width(), 1.0f / main->Height()));
    }
    // Multiplying by the number of layers leaves room for the remainder, so no two pairs of view
    // and layer share a key. TakeView remembers the key, so it is asked just once per draw.
    if (program.TakeView(m_Views * View::kLayers + static_cast<uint64_t>(item.layer % View::kLayers))) {
        SetViewUniforms(program, view, item.layer);
    }
    SetItemUniforms(program, item, material, pass);
    SetState(item, material, pass);
    Prepare(*item.mesh).Draw(item.subMesh, item.subMeshCount);
    ++m_DrawCalls;
}

}  // namespace Engine::Gl
