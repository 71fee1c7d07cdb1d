#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// Fades geometry out toward the edges of a rectangle and cuts it off outside.
struct SoftClip {
    Rect area;         ///< In the space of the mesh's vertices.
    Vector2 softness;  ///< Width of the fade inside each edge; 0 gives a hard edge.
};

/// One draw call. What it points to must stay unchanged until the camera has drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    int subMeshCount = 1;                ///< Sub-meshes from `subMesh` on that are drawn together, as one call.
    const Material* material = nullptr;  ///< None draws as a widget does: texture times vertex colour, blended.
    const Texture* texture = nullptr;    ///< Takes the place of the material's main texture.
    const Texture* mask = nullptr;       ///< Its alpha, read at the vertices' second UV, multiplies a widget's.
    Matrix4 toWorld = Matrix4::Identity();
    std::span<const Matrix4> skin;  ///< Mesh space to world for each bone; when given, `toWorld` is not used.
    Color tint = Color(1, 1, 1, 1);
    std::optional<SoftClip> clip;
    int layer = 0;

    int queue = 3000;  ///< Lower queues are drawn first.
    int order = 0;     ///< Decides within a queue.
    /// Along the camera's view; decides within an order. Opaque queues go near to far, the others far to near, and
    /// equal items in the order they were added.
    float distance = 0;
};

/// What one camera is about to draw. Lists exist only in frames that really are drawn.
class DrawList {
public:
    explicit DrawList(const Camera& camera);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    const Camera& GetCamera() const { return m_Camera; }
    /// The layers it shows, one bit each.
    uint32_t Layers() const { return m_Layers; }
    bool Shows(int layer) const { return (m_Layers >> layer & 1u) != 0; }
    /// Whether any of a sphere can be in view.
    bool Sees(const Vector3& centre, float radius) const;
    /// How far in front of the camera a point is.
    float DistanceTo(const Vector3& point) const;
    /// The share of the view's height that a length, standing across the view at that point, is drawn over; 0 for
    /// a point that is not in front of the camera.
    float ViewShareOf(const Vector3& point, float length) const;

    void Add(const DrawItem& item) { m_Items.push_back(item); }
    /// Puts the items into drawing order, and makes one item of those that differ only in their geometry where one
    /// call can draw them: neighbouring sub-meshes of one mesh, and the parts of one skinned figure (its opaque
    /// parts gathered by look first, since they lie at one distance).
    std::span<const DrawItem> Sorted();

private:
    const Camera& m_Camera;
    uint32_t m_Layers;
    Matrix4 m_View;
    float m_HalfHeight;  ///< Of the view: at distance 1, or everywhere when orthographic.
    float m_HalfWidth;
    std::vector<DrawItem> m_Items;
};

/// Lets a module add geometry of its own to every camera's list:
///     static Engine::DrawSource s_Panels{[](DrawList& list) { ... list.Add(item); }};
class DrawSource {
public:
    using Submit = void (*)(DrawList&);

    explicit DrawSource(Submit submit);

    static void SubmitAll(DrawList& list);
};

}  // namespace Engine
