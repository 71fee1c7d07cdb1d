#include "engine/assets/TemplateData.h"

#include <map>

#include "engine/scene/Component.h"

namespace Engine::TemplateData {
namespace {

class Writer final : public WriteContext {
public:
    Writer(const SceneObject& root, const AssetNamer& nameAsset)
        : WriteContext(Style::Content), m_NameAsset(nameAsset) {
        int number = -1;
        for (const Ref<SceneObject>& object : root.Subtree()) {
            ++number;
            m_Numbers[object.Get()] = number;
            int index = 0;
            for (const Ref<Component>& component : object->Components()) {
                m_Numbers[component.Get()] = Value::Array({number, index++});
            }
        }
    }

    Value NameObject(Referable& object) override {
        const auto found = m_Numbers.find(&object);
        return found == m_Numbers.end() ? Value() : found->second;
    }
    Value NameAsset(const Asset& asset) override { return m_NameAsset ? m_NameAsset(asset) : asset.Name(); }

private:
    std::map<const Referable*, Value> m_Numbers;
    const AssetNamer& m_NameAsset;
};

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

    Referable* FindObject(const Value& reference, const ObjectFilter& filter) override {
        Referable* found = nullptr;
        const auto object = [&](const Value& number) -> SceneObject* {
            const std::optional<int64_t> index = number.ToInt();
            return index && *index >= 0 && static_cast<size_t>(*index) < objects.size() ? objects[*index].object.Get()
                                                                                        : nullptr;
        };
        if (reference.IsInteger()) {
            found = object(reference);
        } else if (reference.IsArray() && reference.Size() == 2) {
            if (SceneObject* owner = object(reference.At(0))) {
                const std::optional<int64_t> index = reference.At(1).ToInt();
                const std::vector<Component*>& components = ComponentsOf(owner);
                if (index && *index >= 0 && static_cast<size_t>(*index) < components.size()) {
                    found = components[*index];
                }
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

    struct Made {
        Ref<SceneObject> object;
        std::vector<Component*> components;
        const Value* data = nullptr;
    };
    std::vector<Made> objects;

private:
    const std::vector<Component*>& ComponentsOf(SceneObject* owner) const {
        for (const Made& made : objects) {
            if (made.object.Get() == owner) {
                return made.components;
            }
        }
        static const std::vector<Component*> none;
        return none;
    }

    const AssetFinder& m_FindAsset;
};

template <class T>
void ReadTransform(const Value& data, std::string_view key, T& into, ReadContext& context) {
    if (const Value* value = data.Find(key)) {
        ReadValue(*value, into, context);
    }
}

/// Makes the objects and their components, without fields, so that every reference has its target.
void MakeObject(const Value& data, Ref<SceneObject> parent, Reader& reader, size_t depth) {
    if (!data.IsMap() || depth > 200) {
        reader.Fail(data, "expected an object");
        return;
    }
    const std::string name = data["name"].IsString() ? data["name"].Text() : std::string();
    const Ref<SceneObject> object = parent ? SceneObject::Create(name, parent) : SceneObject::CreateInert(name);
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
    if (const Value* active = data.Find("active")) {
        object->SetActive(active->ToBool().value_or(true));
    }
    for (const Value& component : data["components"].Items()) {
        const ClassInfo* type = component.At(0).IsString() ? FindClass(component.At(0).Text()) : nullptr;
        Ref<Component> added = type ? object->AddComponent(*type) : nullptr;
        if (!added) {
            reader.Fail(component, "no component class '" + component.At(0).ToText() + "'");
        }
        made.components.push_back(added.Get());
    }
    for (const Value& child : data["children"].Items()) {
        MakeObject(child, object, reader, depth + 1);
    }
}

}  // namespace

Value Write(const SceneObject& root, const AssetNamer& nameAsset) {
    Writer writer(root, nameAsset);
    return WriteObject(root, writer);
}

Ref<SceneObject> Read(const Value& data, const AssetFinder& findAsset) {
    Reader reader(findAsset);
    MakeObject(data, nullptr, reader, 0);
    for (const Reader::Made& made : reader.objects) {
        const std::vector<Value>& components = (*made.data)["components"].Items();
        for (size_t i = 0; i < made.components.size() && i < components.size(); ++i) {
            if (made.components[i]) {
                made.components[i]->Reflect().Read(components[i].At(1), reader);
            }
        }
    }
    return reader.objects.empty() ? nullptr : reader.objects.front().object;
}

}  // namespace Engine::TemplateData
