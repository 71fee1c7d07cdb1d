/*
 * Holds an action's setting as a literal or a variable's name, and reads, writes and copies it as
 * content. The name is looked up only when the action calls Get or Set, so a change to the
 * variable shows at the next Get.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Engine {

/// A setting of an action: a value, the name of a variable, or neither. In content `time: 0.3` or `time: {var: Speed}`.
template <class T>
struct GraphParam {
    GraphParam() = default;
    // Implicit, so that a field can be initialised with a plain value.
    GraphParam(T literal) : value(std::move(literal)) {}

    static GraphParam Variable(std::string name) {
        GraphParam param;
        param.variable = std::move(name);
        return param;
    }

    bool IsNone() const { return !value && variable.empty(); }

    std::optional<T> value;
    std::string variable;
};

template <class T>
struct Codec<GraphParam<T>> {
    static constexpr const char* kVariableKey = "var";

    static Value Write(const GraphParam<T>& param, WriteContext& context) {
        return param.variable.empty() ? WriteValue(param.value, context) : Value::Map({{kVariableKey, param.variable}});
    }
    static void Read(const Value& value, GraphParam<T>& param, ReadContext& context) {
        // Clears both members first, so that an earlier variable name cannot hide a literal read
        // now.
        param = {};
        if (const Value* variable = value.IsMap() ? value.Find(kVariableKey) : nullptr) {
            param.variable = variable->ToText();
        } else {
            // A map without the key also comes here and is read as a literal.
            ReadValue(value, param.value, context);
        }
    }
    static void Copy(const GraphParam<T>& from, GraphParam<T>& to, const CloneMap& map) {
        to.variable = from.variable;
        CopyValue(from.value, to.value, map);
    }
};

}  // namespace Engine
