/*
 * Gives every active camera its turn in a frame's render phase and keeps track of the pictures
 * that undrawn frames leave out. RenderFrame settles whether the frame is drawn, then
 * Graphics::Render runs each camera's hooks and asks DeviceFor, which either hands over the device
 * or marks the target as behind. Pictures left out are made good on demand: a blit or read from a
 * texture that is behind goes through BringUpToDate to DrawBehind, and CatchUp does the same for
 * the screen. The state they share is s_Frame.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Event.h"
#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/display/Display.h"
#include "engine/render/gl/Device.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct Frame {
    bool skipping = false;  ///< Inside the render phase of a frame that is not drawn.
    // Set by RequestDraw and used up by the next RenderFrame.
    bool requested = false;
    // True from the start, as nothing has been drawn yet.
    bool screenBehind = true;
};
Frame s_Frame;
OnReset s_Reset{[] { s_Frame = {}; }};

/// The device, if what goes into this target is to be drawn now. Otherwise notes that the target falls behind.
Gl::Device* DeviceFor(RenderTexture* target, bool neverSkip = false) {
    // Only the screen and transient targets are ever skipped; a lasting texture is drawn even in a
    // skipped frame.
    const bool skip = s_Frame.skipping && !neverSkip && (!target || target->IsTransient());
    if (target) {
        target->SetBehind(skip);
    }
    return skip ? nullptr : Gl::Device::Current();
}

void DrawCamera(Gl::Device& device, const Camera& camera) {
    DrawList list(camera);
    DrawSource::SubmitAll(list);
    Camera::OnQueuesAssigned().Raise();
    Renderer::SubmitAll(list);

    Gl::View view{.target = camera.TargetTexture().get(),
                  .viewport = camera.Viewport(),
                  .clearDepth = camera.GetClearMode() != ClearMode::Nothing,
                  .toCamera = camera.WorldToCameraMatrix(),
                  .projection = camera.ProjectionMatrix(),
                  .eye = camera.Object().Position()};
    if (camera.GetClearMode() == ClearMode::Color) {
        view.clearColor = camera.BackgroundColor();
    }
    if (camera.Orthographic()) {
        // Seen from the camera's own place, directions would fan out. With a far plane at 100, the
        // eye moves 100 back, and a point 10 to the side at the camera's depth is then only 10 in
        // 100 off the view's axis.
        view.eye -= camera.Object().Forward() * camera.FarClipPlane();
    }
    for (int layer = 0; layer < Gl::View::kLayers; ++layer) {
        if (const Ref<Light> light = camera.Shows(layer) ? Light::ForLayer(layer) : nullptr) {
            view.lighting[layer] = light->GetLighting();
        }
    }
    // Sorted returns a view of the list's own items, so the list must live until Draw returns.
    device.Draw(view, list.Sorted());
}

/// Draws the cameras whose pictures were left out: those of textures, and of the screen too if asked.
void DrawBehind(Gl::Device& device, bool screen) {
    std::vector<std::shared_ptr<RenderTexture>> drawn;
    for (const Ref<Camera>& camera : Camera::All()) {
        const std::shared_ptr<RenderTexture>& target = camera->TargetTexture();
        if (target ? target->IsBehind() : screen) {
            DrawCamera(device, *camera);
            drawn.push_back(target);
        }
    }
    // Marks are cleared only after all cameras have had their turn: cleared at once, a second
    // camera drawing into the same texture would be passed over.
    for (const std::shared_ptr<RenderTexture>& target : drawn) {
        if (target) {
            target->SetBehind(false);
        }
    }
}

/// For the events of every camera in every frame, drawn or not: one with no live listener, as most cameras' have, or
/// with only the empty list that its last listener left behind, is passed over, as a raise takes a share of the list.
template <class... Args>
void RaiseIfHeard(const Event<Args...>& event, Args... args) {
    if (!event.IsEmpty()) {
        event.Raise(args...);
    }
}

void BringUpToDate(Gl::Device& device, const Texture& source) {
    if (source.IsRenderTexture() && static_cast<const RenderTexture&>(source).IsBehind()) {
        DrawBehind(device, false);
    }
}

void BlitWith(const Texture& source, RenderTexture* target, const Material* material, std::optional<int> pass) {
    if (Gl::Device* device = DeviceFor(target)) {
        BringUpToDate(*device, source);
        device->Blit(source, target, material, pass);
    }
}

void RenderFrame() {
    Gl::Device* device = Gl::Device::Current();
    // The exchange stands first so that a request is used up even when the world is drawing
    // anyway, and does not carry over to a later frame.
    const bool drawing = (std::exchange(s_Frame.requested, false) || World::IsDrawing()) && device;
    s_Frame.skipping = s_Frame.screenBehind = !drawing;
    if (drawing) {
        device->BeginFrame();
    }
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled()) {
            Graphics::Render(*camera, false);
        }
    }
    // Ends skipping with the phase, so that blits between frames go ahead.
    s_Frame.skipping = false;
    if (drawing) {
        Display::Present();
    }
}

FrameStep s_Step{FramePhase::Render, RenderFrame};

}  // namespace

bool Graphics::IsDrawing() {
    // Also true between frames when there is a device.
    return Gl::Device::Current() && !s_Frame.skipping;
}

void Graphics::RequestDraw() {
    s_Frame.requested = true;
}

int Graphics::DrawCalls() {
    return Gl::Device::Current() ? Gl::Device::Current()->DrawCalls() : 0;
}

double Graphics::DriverSeconds() {
    return std::chrono::duration<double>(Gl::DriverTime()).count();
}

double Graphics::DriverProcessorSeconds() {
    return std::chrono::duration<double>(Gl::DriverProcessorTime()).count();
}

void Graphics::CountDriverProcessorTime(bool on) {
    Gl::CountDriverProcessorTime(on);
}

double Graphics::ThreadProcessorSeconds() {
    return std::chrono::duration<double>(Gl::ThreadProcessorTime()).count();
}

void Graphics::Blit(const Texture& source, RenderTexture* target) {
    BlitWith(source, target, nullptr, std::nullopt);
}

void Graphics::Blit(const Texture& source, RenderTexture* target, const Material& material, int pass) {
    BlitWith(source, target, &material, pass == kAllPasses ? std::nullopt : std::optional(pass));
}

void Graphics::Upload(const Texture& texture) {
    if (Gl::Device* device = Gl::Device::Current()) {
        device->Upload(texture);
    }
}

Image Graphics::ReadPixels(const RenderTexture& source) {
    Gl::Device* device = Gl::Device::Current();
    if (!device) {
        return Image(source.Width(), source.Height(), Color::Black);
    }
    BringUpToDate(*device, source);
    return device->Read(source);
}

void Graphics::Render(Camera& camera, bool neverSkip) {
    // A hook may destroy the camera; this reference then turns empty, and `camera` must not be
    // touched.
    const Ref<Camera> alive = camera;
    RaiseIfHeard(camera.OnBeforeRender);
    if (!alive) {
        return;
    }
    if (Gl::Device* device = DeviceFor(camera.TargetTexture().get(), neverSkip)) {
        Guarded([&] { DrawCamera(*device, camera); });
    }
    RaiseIfHeard(camera.OnAfterRender);
    if (alive) {
        // The argument is spelled out because deduction from `camera` would give Camera, which
        // conflicts with the event's Camera&.
        RaiseIfHeard<Camera&>(Camera::OnAnyRendered(), camera);
    }
}

void Graphics::CatchUp() {
    // The device is tested first, so without one the screen stays marked; a second call in a row
    // draws nothing.
    if (Gl::Device* device = Gl::Device::Current(); device && std::exchange(s_Frame.screenBehind, false)) {
        device->BeginFrame();
        DrawBehind(*device, true);
    }
}

}  // namespace Engine
