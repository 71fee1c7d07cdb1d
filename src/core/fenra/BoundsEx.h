#pragma once

#include "engine/math/Bounds.h"
#include "src/core/fenra/ComponentEx.h"
#include "src/core/fenra/RectEx.h"

namespace Fenra {

/// The extent of an object and all below it, each taken as a flat rectangle whose size is its scale. It keeps what it
/// measured last and does not follow the object.
struct BoundsEx {
    BoundsEx() = default;
    explicit BoundsEx(Engine::Ref<Engine::SceneObject> object, bool swapYZ = false) { Set(object, swapYZ); }
    explicit BoundsEx(const ComponentEx& components, bool swapYZ = false) { Set(components.sceneObject, swapYZ); }

    /// With `local`, in the space of the object's parent; otherwise in the world.
    static Engine::Bounds GetBounds(Engine::Ref<Engine::SceneObject> object, bool local = true,
                                    bool onlyChildren = false);

    void Set(Engine::Ref<Engine::SceneObject> object, bool swapYZ = false);
    bool IsExist() const { return Bounds.Size() != Engine::Vector3::Zero; }

    RectEx XYRect() const { return Project(Bounds, kX, kY); }
    RectEx XZRect() const { return Project(Bounds, kX, kZ); }
    RectEx YZRect() const { return Project(Bounds, kY, kZ); }
    RectEx LocalXYRect() const { return Project(LocalBounds, kX, kY); }
    RectEx LocalXZRect() const { return Project(LocalBounds, kX, kZ); }
    RectEx LocalYZRect() const { return Project(LocalBounds, kY, kZ); }

    Engine::Ref<Engine::SceneObject> Transform;
    Engine::Bounds Bounds;
    Engine::Bounds LocalBounds;

private:
    enum Axis { kX, kY, kZ };

    static RectEx Project(const Engine::Bounds& box, Axis a, Axis b) {
        return {box.Min()[a], box.Min()[b], box.Size()[a], box.Size()[b]};
    }
};

}  // namespace Fenra
