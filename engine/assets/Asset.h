#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Engine {

/// Base of what bundles hold besides object trees: textures, meshes, clips, tables. Held by `std::shared_ptr`.
/// A derived class lists its stored fields with `REFLECT`. Whoever creates one wraps it in a shared pointer at once, so
/// that `SharedFrom` works from `OnLoaded` on.
class Asset : public Reflected, public std::enable_shared_from_this<Asset> {
public:
    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

    /// Runs once after the stored fields have been read. Throws to reject data that does not fit together.
    virtual void OnLoaded() {}

protected:
    /// A shared pointer to this asset as its own class.
    template <class Self>
    std::shared_ptr<Self> SharedFrom(Self* self) {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    std::string m_AssetName;

    REFLECT(Asset, void)
};

}  // namespace Engine
