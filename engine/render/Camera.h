#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

NAMED_ENUM(ClearMode, int, Color, Depth, Nothing)

/// Looks along its object's +z. Enabled cameras render in order of depth, lowest first; a disabled one still
/// projects. Viewport points run from (0, 0) bottom-left to (1, 1), screen points are pixels, and the z of both is
/// the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr int kAllLayers = -1;

    /// The enabled cameras in rendering order.
    static std::vector<Ref<Camera>> All();
    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The first enabled camera that shows the layer, preferring those that draw to the screen.
    static Ref<Camera> ForLayer(int layer);
    /// Raised after each camera's own OnAfterRender.
    static Event<Camera&>& OnAnyRendered();
    /// Raised only for a picture that is drawn, once the widgets have their render queues and before the renderers'
    /// are read. Nothing but drawing may depend on it.
    static Event<>& OnQueuesAssigned();

    /// Raised around the camera's turn in every frame, with any display, whether or not the frame is drawn.
    Event<> OnBeforeRender;
    Event<> OnAfterRender;

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool Shows(int layer) const { return (static_cast<unsigned>(m_CullingMask) >> layer & 1u) != 0; }
    ClearMode GetClearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode mode) { m_ClearMode = mode; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }
    /// None is the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_TargetTexture = std::move(target); }
    /// The part of the target that is drawn into, as fractions of it.
    Rect Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    Rect PixelRect() const;

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }
    /// Width over height: that of the pixel rectangle unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0; }
    /// Half the height of what is seen at that distance.
    float HalfHeightAt(float distance) const;

    /// Into a space with +z ahead. The object's scale plays no part.
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// Starts on the near plane; the point's z is ignored.
    Ray ViewportPointToRay(const Vector3& point) const;
    Ray ScreenPointToRay(const Vector3& point) const;

    /// Takes a turn now, hooks included, even when disabled. A turn into a texture is never skipped.
    void Render();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    float m_Depth = 0;
    int m_CullingMask = kAllLayers;
    ClearMode m_ClearMode = ClearMode::Color;
    Color m_BackgroundColor{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> m_TargetTexture;
    Rect m_Viewport{0, 0, 1, 1};
    bool m_Orthographic = false;
    float m_OrthographicSize = 1;
    float m_FieldOfView = 60;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    float m_Aspect = 0;

    REFLECT(Camera, Component, m_Depth, m_CullingMask, m_ClearMode, m_BackgroundColor, m_TargetTexture, m_Viewport,
            m_Orthographic, m_OrthographicSize, m_FieldOfView, m_NearClipPlane, m_FarClipPlane)
};

}  // namespace Engine
