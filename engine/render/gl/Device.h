#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace Engine::Gl {

/// Everything about a camera that drawing needs.
struct View {
    static constexpr int kLayers = 32;

    RenderTexture* target = nullptr;  ///< None is the screen.
    Rect viewport{0, 0, 1, 1};
    std::optional<Color> clearColor;
    bool clearDepth = false;
    Matrix4 toCamera = Matrix4::Identity();
    Matrix4 projection = Matrix4::Identity();
    Vector3 eye;
    std::array<Lighting, kLayers> lighting;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws with the current GL context, and exists exactly as long as that does.
class Device {
public:
    /// None without a display.
    static Device* Current();
    /// Whether the current context is drawn by the processor.
    static bool IsSoftware();

    explicit Device(bool antialias);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// The real size of the screen and of textures as large as it: a small window costs only the pixels it shows,
    /// and a large one is sharp.
    void SetScreenPixels(Image::Size pixels) { m_ScreenPixels = pixels; }
    RenderTexture& ScreenTexture();

    /// Clears the screen and the count of draw calls.
    void BeginFrame();
    void Draw(const View& view, std::span<const DrawItem> items);
    /// No material copies; no pass draws them all.
    void Blit(const Texture& source, RenderTexture* target, const Material* material, std::optional<int> pass);
    Image Read(const RenderTexture& source);
    /// Copies the screen into a part of the window and blacks out the rest.
    void Present(const PixelBox& area, const Image::Size& window);

    int DrawCalls() const { return m_DrawCalls; }

    /// Sends a picture to the driver now rather than at its first draw. Render textures are left alone: they are
    /// made as they are first drawn into.
    void Upload(const Texture& texture);

private:
    /// The fixed-function state that only drawing sets, as it was last sent; nothing while unknown. A draw sends
    /// only what differs from the draw before it.
    struct DrawState {
        std::optional<bool> blend;
        std::optional<bool> additive;
        std::optional<bool> depthTest;
        std::optional<bool> cull;
        std::optional<GLenum> cullFace;
        std::optional<GLenum> frontFace;
        std::optional<bool> polygonOffset;
        std::optional<std::pair<float, float>> offset;
        std::optional<bool> stencilTest;
        std::optional<GLuint> stencilBit;  ///< Of the stencil function; its operation never changes.
    };

    using Textures = std::array<const Texture*, static_cast<size_t>(Unit::Count)>;

    GpuTarget& Prepare(const RenderTexture& texture);
    GpuTarget& PrepareForReading(const RenderTexture& texture);
    GpuMesh& Prepare(const Mesh& mesh);
    /// The texture as the driver has it, sent first if need be. Sending it binds it to the active unit.
    const GpuTexture& Ready(const Texture& texture);
    void Stretch(GpuTarget& source, GpuTarget& target);
    const Program& Use(const Variant& variant);

    const Material& MaterialOf(const DrawItem& item) const { return item.material ? *item.material : m_Widget; }
    Textures TexturesOf(const DrawItem& item, const RenderTexture& target) const;
    /// Readies the render textures that the items read, then binds, clears and frames the target.
    void BeginView(const View& view, const RenderTexture& target, std::span<const Textures> textures);
    void DrawOne(const View& view, const DrawItem& item, const Textures& textures, int pass);
    void SetState(const DrawItem& item, const Material& material, int pass);

    int m_Samples = 0;
    Sampling m_Sampling;
    std::optional<Image::Size> m_ScreenPixels;
    std::unique_ptr<RenderTexture> m_Screen;
    /// By the key of their variant, in its order: a short list, searched on every change of program.
    std::vector<std::pair<uint64_t, std::unique_ptr<Program>>> m_Programs;
    Material m_Widget;
    Material m_Copy;
    Mesh m_FullView;
    int m_DrawCalls = 0;
    std::vector<Textures> m_ItemTextures;  ///< Of each item being drawn.
    DrawState m_State;
    const Program* m_InUse = nullptr;
    uint64_t m_InUseKey = 0;
    /// Counts the views begun, so that a program is given a view's matrices and light once per view.
    uint64_t m_Views = 0;
};

}  // namespace Engine::Gl
