#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace Pack {

/// Expands the variables, expressions, parts, repeats and conditions of a YAML file (docs/content.md), keeping every
/// value's origin. Faults are reported through `Diagnostics`.
class Expander {
public:
    /// The variables that every file sees, and the parts that every file can use.
    Expander(Engine::Value globals, std::map<std::string, Engine::Value, std::less<>> parts);

    /// A whole file: its `$vars` and `$parts` apply inside it.
    Engine::Value ExpandFile(const Engine::Value& file) const;

private:
    struct Scope;
    struct Context;

    std::optional<Engine::Value> Expand(const Engine::Value& value, const Context& context) const;
    std::optional<Engine::Value> ExpandString(const Engine::Value& text, const Context& context) const;
    std::string ExpandText(const std::string& text, const Engine::Value& where, const Context& context) const;
    Engine::Value ExpandMap(const Engine::Value& map, const Context& context) const;
    Engine::Value ExpandList(const Engine::Value& list, const Context& context) const;
    Engine::Value UseParts(const Engine::Value& use, const Engine::Value& caller, const Context& context,
                           std::vector<std::string>& arguments) const;
    template <class F>
    void Repeat(const Engine::Value& entry, const Context& context, F each) const;
    bool IsKept(const Engine::Value& entry, const Context& context) const;

    Engine::Value m_Globals;
    std::map<std::string, Engine::Value, std::less<>> m_Parts;
};

/// Lays `value` over `map` at `key`: maps merge, anything else replaces, "$remove" deletes, and a key such as
/// "/Root/Frame/Title" reaches or makes a deeper child.
void Overlay(Engine::Value& map, std::string_view key, Engine::Value value);

}  // namespace Pack
