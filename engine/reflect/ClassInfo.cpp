/*
 * Reads, writes and copies the fields of type-erased objects through their class tables, and calls
 * their methods by name. Walks climb from the instance's class to its bases, so a derived member
 * is met before a base's of the same name. `Instance::Read` hands the value to a positional or
 * keyed reader, which goes through each field's `FieldType` and may come back here for a nested
 * object. A registry maps class names to functions that supply the tables.
 */
#include "engine/reflect/ClassInfo.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"

namespace Engine {
namespace {

using Registry = std::multimap<std::string_view, const ClassInfo& (*)()>;

Registry& Classes() {
    // A local static exists from the first call on, so classes can register during static
    // initialisation in any order. It is not destroyed, so lookups during exit still work.
    [[clang::no_destroy]] static Registry classes;
    return classes;
}

std::string LowerFirst(std::string_view name) {
    std::string lowered(name);
    if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') {
        lowered[0] += 'a' - 'A';
    }
    return lowered;
}

Instance BaseOf(const Instance& instance) {
    // The address may change, since a base need not lie at the start of the object. Without a base
    // the result has a null type, which ends the climbing loops.
    return instance.type->base ? Instance{instance.type->toBase(instance.address), instance.type->base} : Instance{};
}

FieldRef FieldOf(const Instance& instance, const FieldInfo& field) {
    return {static_cast<char*>(instance.address) + field.offset, &field};
}

template <class F>
void ForEachField(Instance instance, F visit) {
    for (; instance.type; instance = BaseOf(instance)) {
        for (const FieldInfo& field : instance.type->fields) {
            visit(FieldOf(instance, field));
        }
    }
}

struct FoundMethod {
    void* self = nullptr;
    const MethodInfo* info = nullptr;
};

FoundMethod FindMethod(Instance instance, std::string_view name) {
    for (; instance.type; instance = BaseOf(instance)) {
        for (const MethodInfo& method : instance.type->methods) {
            if (method.name == name) {
                return {instance.address, &method};
            }
        }
    }
    return {};
}

void ReadField(const FieldRef& field, const Value& value, ReadContext& context) {
    context.place.fieldName = field.info->name;
    field.Read(value, context);
    // Cleared so that a later failure on the object itself, such as an unknown key, does not name
    // the last field read.
    context.place.fieldName = {};
}

void ReadPositional(const Instance& instance, const Value& array, ReadContext& context) {
    size_t index = 0;
    ForEachField(instance, [&](const FieldRef& field) {
        // Own fields take the first values: with two of them and one in the base, [1, 2, 3] gives
        // 3 to the base. Fields past the end of a short array stay unchanged.
        if (index < array.Size()) {
            ReadField(field, array.At(index++), context);
        }
    });
    if (index < array.Size() && context.GetStyle() == Style::Content) {
        context.Fail(array, "more values than fields");
    }
}

void ReadKeyed(const Instance& instance, const Value& map, ReadContext& context) {
    const Style style = context.GetStyle();
    const std::vector<FieldRef> fields = instance.Fields();
    size_t expected = 0;  // keys mostly come in the order of the fields, so each search starts after the last match
    for (size_t i = 0; i < map.Size(); ++i) {
        const std::string& key = map.Keys()[i];
        const FieldRef* match = nullptr;
        for (size_t tried = 0; tried < fields.size() && !match; ++tried) {
            // Wraps round, so keys in another order are still found: outside content, a match at
            // index 2 of three fields makes the next search try 0, 1, 2.
            const size_t index = (expected + tried) % fields.size();
            if (fields[index].info->Matches(key, style)) {
                match = &fields[index];
                // In content a derived class's field hides its base's, so there the search always starts over.
                expected = style == Style::Content ? 0 : index + 1;
            }
        }
        if (match) {
            ReadField(*match, map.At(i), context);
        } else if (style == Style::Content) {
            context.Fail(map.At(i), "unknown field '" + key + "'");
        }
    }
}

void CheckRequiredFields(const Instance& instance, const Value& value, ReadContext& context) {
    ForEachField(instance, [&](const FieldRef& field) {
        const auto names = [&](const std::string& key) { return field.info->Matches(key, Style::Content); };
        if (field.info->type->isRequired && std::ranges::none_of(value.Keys(), names)) {
            context.Fail(value, "required field '" + field.info->name + "' is not set");
        }
    });
}

}  // namespace

bool FieldInfo::Matches(std::string_view key, Style style) const {
    return key == Key(style) || (style == Style::Content && key == shortName);
}

std::vector<FieldRef> Instance::Fields() const {
    std::vector<FieldRef> fields;
    fields.reserve(type->fields.size());
    ForEachField(*this, [&](const FieldRef& field) { fields.push_back(field); });
    return fields;
}

FieldRef Instance::FindField(std::string_view key, Style style) const {
    FieldRef found;
    ForEachField(*this, [&](const FieldRef& field) {
        // The walk cannot be stopped early, so `!found` keeps the first match, the most derived
        // one.
        if (!found && field.info->Matches(key, style)) {
            found = field;
        }
    });
    return found;
}

void Instance::Read(const Value& value, ReadContext& context) const {
    // Nested objects come through here too, so the outer place is put back at the end for the
    // enclosing object's messages.
    const ReadContext::Place outer = std::exchange(context.place, {type->name, {}});
    const bool isContent = context.GetStyle() == Style::Content;
    // Content may give any class as a list or a map. In the other styles a value of the wrong
    // shape, such as a map for a positional class, is skipped and leaves the object unchanged.
    if (value.IsArray() && (type->isPositional || isContent)) {
        ReadPositional(*this, value, context);
    } else if (isContent && !value.IsMap() && !value.IsNil()) {
        context.Fail(value, "expected a map of fields");
    } else if (isContent || (value.IsMap() && !type->isPositional)) {
        ReadKeyed(*this, value, context);
        if (isContent) {
            CheckRequiredFields(*this, value, context);
        }
    }
    context.place = outer;
}

Value Instance::Write(WriteContext& context) const {
    Value written = type->isPositional ? Value::Array() : Value::Map();
    ForEachField(*this, [&](const FieldRef& field) {
        if (type->isPositional) {
            written.Push(field.Write(context));
        } else {
            written.Append(field.info->Key(context.GetStyle()), field.Write(context));
        }
    });
    return written;
}

void Instance::CopyFrom(const Instance& source, const CloneMap& map) const {
    // Both objects have the same layout, so one distance serves inherited fields too: with this
    // object at 1000 and the source at 5000, the field at 1016 is copied from 5016.
    const ptrdiff_t distance = static_cast<char*>(source.address) - static_cast<char*>(address);
    ForEachField(*this, [&](const FieldRef& field) {
        field.info->type->copy(static_cast<char*>(field.address) + distance, field.address, map);
    });
}

bool Instance::HasMethod(std::string_view name) const {
    return FindMethod(*this, name).info != nullptr;
}

bool Instance::Call(std::string_view name, const Argument& argument) const {
    const FoundMethod method = FindMethod(*this, name);
    if (method.info) {
        method.info->call(method.self, method.info->id, argument);
    }
    return method.info != nullptr;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

void ClassInfo::AddField(std::string_view declaredName, ptrdiff_t offset, const FieldType& fieldType) {
    if (declaredName.ends_with('_')) {
        declaredName.remove_suffix(1);
    }
    const std::string_view bare = declaredName.substr(declaredName.starts_with("m_") ? 2 : 0);
    // `m_Speed` gets the wire name "m_Speed", as its first letter is already small, and the short
    // name "speed". Add all fields before handing out a `FieldRef`, since growing the vector would
    // leave its `info` dangling. `fieldType` is kept by address and must outlive the table.
    fields.push_back({std::string(declaredName), LowerFirst(declaredName), LowerFirst(bare), offset, &fieldType});
}

void ClassInfo::AddMethod(const MethodInfo& method) {
    methods.push_back(method);
}

const ClassInfo* FindClass(std::string_view name) {
    const auto [first, last] = Classes().equal_range(name);
    if (first == last) {
        return nullptr;
    }
    // Registration accepts duplicates, so a clash shows up here, at each lookup of the name. The
    // class registered first is used.
    if (std::next(first) != last) {
        Log::Error("two classes are registered as '" + std::string(name) + "'");
    }
    return &first->second();
}

std::vector<std::string_view> ClassNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, describe] : Classes()) {
        names.push_back(name);
    }
    return names;
}

// Keeps `name` as a view, so its characters must outlive the registry. `describe` is not called
// until `FindClass` needs the table.
bool Detail::RegisterClass(std::string_view name, const ClassInfo& (*describe)()) {
    Classes().emplace(name, describe);
    return true;
}

}  // namespace Engine
