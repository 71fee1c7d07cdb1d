#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class Panel;

/// Distances inward from the edges of a target. One edge of an axis pins the element there; both stretch it.
struct Anchor {
    /// The default is the nearest widget or panel above; a panel that does not clip is as large as the screen.
    Ref<SceneObject> target;
    std::optional<int> all;  ///< For every edge that is not given.
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> top;
    std::optional<int> bottom;

    bool IsSet() const { return all || left || right || top || bottom; }

    REFLECT_RECORD(Anchor, void, target, all, left, right, top, bottom)
};

/// What widgets and panels share: a rectangle, an alpha that everything beneath inherits, and an anchor.
/// An anchor is applied when the element is first enabled and whenever it or its target is resized, so in between an
/// animation is free to move it. Only a named target is also followed when it moves.
class Element : public Component {
public:
    /// Anything fainter is neither drawn nor touched.
    static constexpr float kLeastVisibleAlpha = 0.001f;

    /// In the object's own space.
    virtual Rect LocalRect() const = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const;
    /// The box around this element in another object's space, or in the world's.
    Rect RectIn(Ref<SceneObject> space) const;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// Multiplied by the alpha of every widget and panel above.
    float FinalAlpha() const { return InheritedAlpha(Object()); }
    /// The product of the alphas on an object and above it.
    static float InheritedAlpha(Ref<SceneObject> object);
    /// Rises whenever the alpha of a widget or panel changes, a depth or clip region is set, or an animation writes a
    /// field of one. With `SceneObject::LastTreeVersion()`, it tells caches of what panels show that nothing has.
    static uint64_t LastVersion() { return s_Version; }
    /// Rises whenever a panel's clip area moves while it stays the same size (a scroll), which changes what panels
    /// clip and nothing else. `LastVersion` does not rise then.
    static uint64_t LastClipVersion() { return s_ClipVersion; }
    /// Rises whenever an element may have changed its size or its pivot. With the tree, element and transform
    /// versions, it tells caches of where widgets lie that nothing has.
    static uint64_t LastShapeVersion() { return s_ShapeVersion; }

    const Anchor& GetAnchor() const { return m_Anchor; }
    void SetAnchor(const Anchor& anchor);
    void UpdateAnchor();

protected:
    void OnEnabled() override;
    void OnStarted() override;

    /// Makes the element cover a rectangle of its parent's space.
    virtual void Place(const Rect& rect) = 0;
    /// What it covers now in its parent's space, rotation and scale apart.
    Rect Placement() const;
    /// The rectangle that anchors refer to.
    virtual Rect AnchorRect() const { return LocalRect(); }
    /// Re-anchors this element and those anchored to it.
    void Resized();
    void NoteChange() {
        ++s_Version;
        NoteChangeInTree();
    }
    static void NoteClipMoved() { ++s_ClipVersion; }
    void NoteShapeChange() {
        ++s_ShapeVersion;
        NoteChangeInTree();
    }
    void OnFieldKeyed() override { NoteChange(); }

private:
    Ref<Element> AnchorTarget() const;
    void AttachAnchor();
    Rect TargetRect() const;
    /// `UpdateAnchor`; true unless its last pass still moved the element.
    bool PlaceByAnchor();
    Routine FollowTarget();

    static inline uint64_t s_Version = 0;
    static inline uint64_t s_ClipVersion = 0;
    static inline uint64_t s_ShapeVersion = 0;

    Anchor m_Anchor;
    Ref<Element> m_AnchoredTo;
    std::vector<Ref<Element>> m_Dependents;
    RoutineHandle m_Following;
    Vector2 m_ParentOffset;  ///< From the default target's origin to the parent's, as first found.
    bool m_Attached = false;
    bool m_Anchoring = false;

    REFLECT(Element, Component, m_Anchor, SetAlpha)
};

/// The box around two boxes, and the part that they share (of negative size if there is none).
Rect Union(const Rect& a, const Rect& b);
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine
