#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Engine {

class Component;
class SceneObject;

/// Any asset: a texture, a data table, a template...
using AssetPtr = std::shared_ptr<Asset>;

/// The root of a template; empty for any other asset. A loaded template lives until the engine is reset.
Ref<SceneObject> TemplateRoot(const AssetPtr& asset);

namespace Detail {
/// The first component on a template's root that `accepts`.
Component* TemplateComponent(const AssetPtr& asset, bool (*accepts)(Component*));
}  // namespace Detail

/// What a load of a `T` gives: a shared pointer for an asset class, a `Ref` for `SceneObject` (the root of a template)
/// and for a component class (that component of the root).
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

/// The asset as a `T`, or nothing.
template <class T>
Loaded<T> AssetCast(const AssetPtr& asset) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return std::dynamic_pointer_cast<T>(asset);
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return TemplateRoot(asset);
    } else {
        const auto accepts = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
        return dynamic_cast<T*>(Detail::TemplateComponent(asset, accepts));
    }
}

/// The kind of asset that a load wants. The default takes any.
class AssetType {
public:
    template <class T>
    static AssetType Of() {
        AssetType type;
        type.m_Accepts = [](const AssetPtr& asset) { return static_cast<bool>(AssetCast<T>(asset)); };
        return type;
    }

    bool Accepts(const AssetPtr& asset) const { return asset && (!m_Accepts || m_Accepts(asset)); }

private:
    bool (*m_Accepts)(const AssetPtr&) = nullptr;
};

/// A load under way. It completes at the start of a later frame, or within the call that began it where that says so:
/// `co_await Until([load] { return load->IsDone(); })`.
template <class T>
class Loading {
public:
    bool IsDone() const { return m_Done; }
    float Progress() const { return m_Done ? 1.0f : 0.0f; }
    /// Empty until the load is done, and after a failure.
    const T& Result() const { return m_Result; }

    void Complete(T result) {
        m_Result = std::move(result);
        m_Done = true;
    }

private:
    T m_Result{};
    bool m_Done = false;
};

using AssetLoad = std::shared_ptr<Loading<AssetPtr>>;

}  // namespace Engine
