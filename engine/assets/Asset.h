#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Engine {

/// Base of what bundles hold besides object trees: textures, meshes, clips, tables. Held by `std::shared_ptr`.
/// A derived class lists its stored fields with `REFLECT`.
class Asset : public Reflected {
public:
    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }

    /// Runs once after the stored fields have been read. Throws to reject data that does not fit together.
    virtual void OnLoaded() {}

private:
    std::string m_AssetName;

    REFLECT(Asset, void)
};

}  // namespace Engine
