#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Context.h"

namespace Engine {

struct ClassInfo;
class Reflected;

/// What can be done with a field of one C++ type.
struct FieldType {
    const std::type_info* type;
    Value (*write)(const void* field, WriteContext& context);
    void (*read)(const Value& value, void* field, ReadContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& map);
    bool isRequired;
};

struct FieldInfo {
    /// As declared, less a trailing underscore (which lets a keyword be a name).
    std::string name;
    std::string wireName;
    /// Without "m_" and with the first letter lowered.
    std::string shortName;
    ptrdiff_t offset = 0;
    const FieldType* type = nullptr;

    const std::string& Key(Style style) const { return style == Style::Wire ? wireName : name; }
    bool Matches(std::string_view key, Style style) const;
};

/// What a method called by name is given: a plain value, an object, or nothing.
struct Argument {
    Value value;
    Ref<Referable> object;
};

struct MethodInfo {
    std::string_view name;
    MethodId id;
    void (*call)(void* self, MethodId id, const Argument& argument) = nullptr;
};

/// A field of one object.
struct FieldRef {
    void* address = nullptr;
    const FieldInfo* info = nullptr;

    explicit operator bool() const { return info != nullptr; }
    /// The field if its type is exactly `T`, else null.
    template <class T>
    T* As() const {
        return info && *info->type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
    void Read(const Value& value, ReadContext& context) const { info->type->read(value, address, context); }
    Value Write(WriteContext& context) const { return info->type->write(address, context); }
};

/// An object of a reflected class, with its type erased. Fields come in declaration order, the class's own before
/// those of its base.
struct Instance {
    void* address = nullptr;
    const ClassInfo* type = nullptr;

    std::vector<FieldRef> Fields() const;
    FieldRef FindField(std::string_view key, Style style = Style::Content) const;

    /// Sets the fields that `value` has, and leaves the others.
    void Read(const Value& value, ReadContext& context) const;
    Value Write(WriteContext& context) const;
    /// Copies every field of `source`, which has the same class.
    void CopyFrom(const Instance& source, const CloneMap& map) const;

    bool HasMethod(std::string_view name) const;
    /// Returns false when there is no such method.
    bool Call(std::string_view name, const Argument& argument = {}) const;
};

/// The table of one reflected class.
struct ClassInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    /// Null for records, and for classes that are abstract or have no default constructor.
    std::unique_ptr<Reflected> (*create)() = nullptr;
    /// The same, shared from the start, so that a class that shares itself (`enable_shared_from_this`) can. Null for
    /// components, which the scene owns.
    std::shared_ptr<Reflected> (*createShared)() = nullptr;
    /// Written as an array of its fields instead of a map.
    bool isPositional = false;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const ClassInfo& other) const;
    void AddField(std::string_view declaredName, ptrdiff_t offset, const FieldType& fieldType);
    void AddMethod(const MethodInfo& method);
};

/// Base of the classes that are created by name: components, assets, graph actions.
class Reflected {
public:
    virtual ~Reflected() = default;

    /// This object as its most derived reflected class. Supplied by `REFLECT`.
    virtual Instance Reflect() = 0;
    const ClassInfo& GetClass() const { return *const_cast<Reflected*>(this)->Reflect().type; }
};

/// Base of the records that are written as an array of their fields.
struct Positional {
    bool operator==(const Positional&) const = default;
};

/// The `Reflected` class that was registered under this name, or null.
const ClassInfo* FindClass(std::string_view name);
/// The names of all registered `Reflected` classes, sorted.
std::vector<std::string_view> ClassNames();

namespace Detail {
bool RegisterClass(std::string_view name, const ClassInfo& (*describe)());
}

}  // namespace Engine
