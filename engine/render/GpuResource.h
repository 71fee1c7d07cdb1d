#pragma once

#include <memory>

namespace Engine {

/// What the drawing back end keeps for a texture or a mesh. It is made when its owner is first drawn.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

/// Holds an asset's GpuResource. A copy of the asset starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        resource.reset();
        return *this;
    }

    std::unique_ptr<GpuResource> resource;
    bool outdated = true;  ///< The asset has changed since it was uploaded.
};

}  // namespace Engine
