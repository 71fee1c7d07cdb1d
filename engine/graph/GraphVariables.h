#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

/// A variable that holds a component of one class.
struct ComponentVariable {
    std::string type;  ///< The class's name; empty accepts any.
    Ref<Component> value;

    bool Accepts(Ref<Component> component) const;

    REFLECT_RECORD(ComponentVariable, void, type, value)
};

/// Named variables, one table for each kind. In content: `variables: {bools: {isEndLoad: false}, ints: {Count: 3}}`.
struct GraphVariables {
    template <class T>
    using Table = OrderedMap<std::string, T>;

    Table<int> ints;
    Table<float> floats;
    Table<bool> bools;
    Table<std::string> strings;
    Table<Color> colors;
    Table<Vector2> vector2s;
    Table<Vector3> vector3s;
    Table<std::shared_ptr<Texture>> textures;
    Table<Ref<SceneObject>> objects;
    Table<ComponentVariable> components;

    /// The variables that every graph sees, unless it has its own of the same name.
    static GraphVariables& Global();

    /// Null when there is none of that name and kind. Valid until a variable is added.
    template <class T>
    T* Find(const std::string& name) {
        return TableOf<T>().Find(name);
    }

    template <class T>
    T* FindHereOrGlobal(const std::string& name) {
        T* own = Find<T>(name);
        return own ? own : Global().Find<T>(name);
    }

    /// Sets the variable, adding it if need be.
    template <class T>
    void Set(const std::string& name, T value) {
        TableOf<T>()[name] = std::move(value);
    }

private:
    template <class T>
    Table<T>& TableOf() {
        return std::get<Table<T>&>(
            std::tie(ints, floats, bools, strings, colors, vector2s, vector3s, textures, objects, components));
    }

    REFLECT_RECORD(GraphVariables, void, ints, floats, bools, strings, colors, vector2s, vector3s, textures, objects,
                   components)
};

}  // namespace Engine
