#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Context.h"

namespace Engine {

class SceneObject;

/// An inert tree of objects, as a bundle stores it: {name, tag, layer, active, pos, rot, scale, components, children}.
/// Each component is [class, {fields}]. In the fields an object is its number in pre-order from the root, and a
/// component [object, index on it]; another template, or a component of its root, "@" and the name of that asset. Keys
/// with their default values are left out.
namespace TemplateData {

using AssetNamer = std::function<Value(const Asset&)>;
using AssetFinder =
    std::function<std::shared_ptr<Asset>(const Value& name, const std::type_info& type, ReadContext& context)>;

/// `nameOutside` names what lies outside the tree, such as the root of another template; nil drops the reference.
using ObjectNamer = std::function<Value(Referable& object)>;

Value Write(const SceneObject& root, const AssetNamer& nameAsset, const ObjectNamer& nameOutside = nullptr);
/// A new inert tree; what does not fit is reported to the log, and left out or at its default.
Ref<SceneObject> Read(const Value& data, const AssetFinder& findAsset);

}  // namespace TemplateData

/// The asset of a loaded template. Its tree lives as long as the asset, or until the engine is reset.
class TemplateAsset final : public Asset {
public:
    explicit TemplateAsset(Ref<SceneObject> root) : m_Root(std::move(root)) {}
    /// The tree goes with the asset, at the end of the frame: it was only ever there to be copied.
    ~TemplateAsset() override;
    TemplateAsset(const TemplateAsset&) = delete;
    TemplateAsset& operator=(const TemplateAsset&) = delete;
    const Ref<SceneObject>& Root() const { return m_Root; }

private:
    Ref<SceneObject> m_Root;
};

}  // namespace Engine
