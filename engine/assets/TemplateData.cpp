/*
 * Turns a tree of scene objects into a plain `Value` and builds such a tree again. Writing numbers
 * the whole tree first and then walks it, so that a field can refer to an object further on.
 * Reading goes over the data twice: the first pass makes objects and components and collects them
 * in pre-order, the second fills in the fields. References inside the tree travel as strings: "3"
 * is the fourth object and "3.1" the second component on it.
 */
#include "engine/assets/TemplateData.h"

#include <charconv>
#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine::TemplateData {
namespace {

// Holds both namers by reference, so they must outlive it; `Write` keeps a writer only for the
// length of its own call.
class Writer final : public WriteContext {
public:
    Writer(const SceneObject& root, const AssetNamer& nameAsset, const ObjectNamer& nameOutside)
        : WriteContext(Style::Content), m_NameAsset(nameAsset), m_NameOutside(nameOutside) {
        int number = -1;
        // The root is 0. If its children are A, which holds B, and then C, they become 1, 2 and 3
        // in pre-order, and the second component on B is "2.1". The reader counts the same way
        // from the order of the data, so `WriteObject` must write children and components in this
        // order.
        for (const Ref<SceneObject>& object : root.Subtree()) {
            ++number;
            m_Numbers[object.Get()] = std::to_string(number);
            int index = 0;
            for (const Ref<Component>& component : object->Components()) {
                m_Numbers[component.Get()] = std::to_string(number) + "." + std::to_string(index++);
            }
        }
    }

    // Looks the target up by its address: one inside the tree gives its number, one outside goes
    // to the caller's namer, or becomes nil when there is none.
    Value NameObject(Referable& object) override {
        const auto found = m_Numbers.find(&object);
        if (found != m_Numbers.end()) {
            return found->second;
        }
        return m_NameOutside ? m_NameOutside(object) : Value();
    }
    Value NameAsset(const Asset& asset) override { return m_NameAsset ? m_NameAsset(asset) : asset.Name(); }

private:
    std::map<const Referable*, Value> m_Numbers;
    const AssetNamer& m_NameAsset;
    const ObjectNamer& m_NameOutside;
};

// The name is written even when empty. The other keys appear only where they differ from what
// `MakeObject` takes for an absent key, so a default changed on one side must change on the other.
Value WriteObject(const SceneObject& object, Writer& writer) {
    Value data = Value::Map({{"name", object.Name()}});
    if (!object.Tag().empty()) {
        data.Append("tag", object.Tag());
    }
    if (object.Layer() != 0) {
        data.Append("layer", object.Layer());
    }
    if (!object.ActiveSelf()) {
        data.Append("active", false);
    }
    // Exact comparisons: vectors compare equal within a tolerance, and a small offset must survive.
    const Vector3 position = object.LocalPosition();
    const Quaternion rotation = object.LocalRotation();
    const Vector3 scale = object.LocalScale();
    if (position.x != 0 || position.y != 0 || position.z != 0) {
        data.Append("pos", ToValue(position));
    }
    // The identity rotation is (0, 0, 0, 1), hence w is compared with 1.
    if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0 || rotation.w != 1) {
        data.Append("rot", ToValue(rotation));
    }
    if (scale.x != 1 || scale.y != 1 || scale.z != 1) {
        data.Append("scale", ToValue(scale));
    }
    Value components = Value::Array();
    for (const Ref<Component>& component : object.Components()) {
        const Instance instance = component->Reflect();
        components.Push(Value::Array({instance.type->name, instance.Write(writer)}));
    }
    if (components.Size() > 0) {
        data.Append("components", std::move(components));
    }
    Value children = Value::Array();
    for (const Ref<SceneObject>& child : object.Children()) {
        children.Push(WriteObject(*child, writer));
    }
    if (children.Size() > 0) {
        data.Append("children", std::move(children));
    }
    return data;
}

class Reader final : public ReadContext {
public:
    explicit Reader(const AssetFinder& findAsset) : ReadContext(Style::Content), m_FindAsset(findAsset) {}

    // Resolves a reference to something that the field's filter accepts. A number is looked up in
    // `objects`, so it works only once `MakeObject` has gone through the whole tree.
    Referable* FindObject(const Value& reference, const ObjectFilter& filter) override {
        Referable* found = nullptr;
        const std::string& text = reference.Text();
        if (text.starts_with('@') && m_FindAsset) {
            // Another template: its root, or the first fitting component on it.
            const Ref<SceneObject> root = TemplateRoot(m_FindAsset(text.substr(1), typeid(SceneObject), *this));
            // Returns before the report at the end of this method.
            if (!root) {
                return nullptr;
            }
            found = root.Get();
            if (!filter.accepts(*found)) {
                found = nullptr;
                for (const Ref<Component>& component : root->Components()) {
                    if (!found && filter.accepts(*component)) {
                        found = component.Get();
                    }
                }
            }
        } else if (reference.IsString()) {
            size_t objectIndex = 0;
            size_t componentIndex = 0;
            const char* end = text.data() + text.size();
            std::from_chars_result read = std::from_chars(text.data(), end, objectIndex);
            // "3.1" stops the first read at the dot, and the second read goes on behind it. "3."
            // fails because no digit follows, and "3x" because the text is not used up.
            const bool isComponent = read.ec == std::errc() && read.ptr != end && *read.ptr == '.';
            if (isComponent) {
                read = std::from_chars(read.ptr + 1, end, componentIndex);
            }
            if (read.ec == std::errc() && read.ptr == end && !text.empty() && objectIndex < objects.size()) {
                const Made& made = objects[objectIndex];
                // A component slot may hold null, where its class was not found; that ends in the
                // report below like an index out of range.
                found = !isComponent                              ? static_cast<Referable*>(made.object.Get())
                        : componentIndex < made.components.size() ? made.components[componentIndex]
                                                                  : nullptr;
            }
        }
        if (!found || !filter.accepts(*found)) {
            Fail(reference, "no " + filter.description + " there");
            return nullptr;
        }
        return found;
    }

    std::shared_ptr<Asset> FindAsset(const Value& name, const std::type_info& type) override {
        if (!m_FindAsset) {
            return ReadContext::FindAsset(name, type);
        }
        return m_FindAsset(name, type, *this);
    }

    // One entry for each object made, at the position that is its number. `data` points into the
    // value given to `Read`, which must stay unchanged until the fields are read.
    struct Made {
        Ref<SceneObject> object;
        std::vector<Component*> components;
        const Value* data = nullptr;
    };
    std::vector<Made> objects;

private:
    const AssetFinder& m_FindAsset;
};

// Leaves `into` as it was when the key is absent, so the caller's starting value is the default.
template <class T>
void ReadTransform(const Value& data, std::string_view key, T& into, ReadContext& context) {
    if (const Value* value = data.Find(key)) {
        ReadValue(*value, into, context);
    }
}

/// Makes the objects and their components, without fields, so that every reference has its target.
void MakeObject(const Value& data, Ref<SceneObject> parent, Reader& reader, size_t depth) {
    // The root has depth 0, so 201 levels are built. What lies deeper, or is no map, is reported
    // and skipped together with its children.
    if (!data.IsMap() || depth > 200) {
        reader.Fail(data, "expected an object");
        return;
    }
    const std::string name = data["name"].IsString() ? data["name"].Text() : std::string();
    const Ref<SceneObject> object = parent ? SceneObject::Create(name, parent) : SceneObject::CreateInert(name);
    // Added before the children are visited, which makes the order pre-order. The reference `made`
    // holds only until the recursion below, since a child's entry may move the vector's storage;
    // it must not be used after that.
    Reader::Made& made = reader.objects.emplace_back(Reader::Made{object, {}, &data});
    if (data["tag"].IsString()) {
        object->SetTag(data["tag"].Text());
    }
    int layer = 0;
    ReadTransform(data, "layer", layer, reader);
    object->SetLayer(layer);
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One;
    ReadTransform(data, "pos", position, reader);
    ReadTransform(data, "rot", rotation, reader);
    ReadTransform(data, "scale", scale, reader);
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    // A value that does not convert to a boolean counts as active.
    if (const Value* active = data.Find("active")) {
        object->SetActive(active->ToBool().value_or(true));
    }
    for (const Value& component : data["components"].Items()) {
        const ClassInfo* type = component.At(0).IsString() ? FindClass(component.At(0).Text()) : nullptr;
        Ref<Component> added = type ? object->AddComponent(*type) : nullptr;
        if (!added) {
            reader.Fail(component, "no component class '" + component.At(0).ToText() + "'");
        }
        // Null is stored too, so that the later components keep their index: if the class of "0.1"
        // is unknown, "0.2" still means the third entry of the data.
        made.components.push_back(added.Get());
    }
    for (const Value& child : data["children"].Items()) {
        MakeObject(child, object, reader, depth + 1);
    }
}

}  // namespace

Value Write(const SceneObject& root, const AssetNamer& nameAsset, const ObjectNamer& nameOutside) {
    Writer writer(root, nameAsset, nameOutside);
    return WriteObject(root, writer);
}

// Gives null when the data itself is no map, as no object is made then. A faulty part further down
// is reported, and the rest of the tree is still returned.
Ref<SceneObject> Read(const Value& data, const AssetFinder& findAsset) {
    Reader reader(findAsset);
    MakeObject(data, nullptr, reader, 0);
    // Starts only when all objects exist, because a field of the first object may refer to the
    // last one.
    for (const Reader::Made& made : reader.objects) {
        const std::vector<Value>& components = (*made.data)["components"].Items();
        for (size_t i = 0; i < made.components.size() && i < components.size(); ++i) {
            // The same index serves the made components and their data, thanks to the null kept
            // for each class not found; those have no fields to fill.
            if (made.components[i]) {
                made.components[i]->Reflect().Read(components[i].At(1), reader);
            }
        }
    }
    return reader.objects.empty() ? nullptr : reader.objects.front().object;
}

}  // namespace Engine::TemplateData

namespace Engine {

TemplateAsset::~TemplateAsset() {
    // Inert trees live until destroyed, so each bundle opened again would otherwise leave one more behind. After a
    // reset the reference is dead and this does nothing.
    Destroy(m_Root);
}

}  // namespace Engine
