#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A call of a reflected method that content sets up, such as what a button does. It is written
///     OnClickOk               on the nearest component, from this object upward, that has the method
///     "../List:OnSelect"      on the object at that reference
///     OnClickTab(2)           with an argument
struct Handler {
    Ref<Component> target;
    std::string method;
    Value argument;

    explicit operator bool() const { return static_cast<bool>(target); }
    /// A method that takes an object is given `sender`. Does nothing when the target is gone.
    void operator()(Ref<Referable> sender = nullptr) const;
    /// The same with `value` as the argument, unless content gave one.
    void Call(const Value& value, Ref<Referable> sender = nullptr) const;
};

template <>
struct Codec<Handler> {
    static Value Write(const Handler& handler, WriteContext& context);
    static void Read(const Value& value, Handler& handler, ReadContext& context);
    static void Copy(const Handler& from, Handler& to, const CloneMap& map);
};

/// The object or component that a reference in content names, seen from the object that holds the reference:
///     "Root/Label", "../Icon", "."     a path
///     "#Label", "#Row/Icon"            the nearest of that name: in this tree, then in the parent's, and so on up
///     "^"                              this object or the nearest above it that will do
/// The object itself is offered to the filter first, then its components in order. Null when nothing is accepted.
Referable* ResolveReference(SceneObject& from, std::string_view reference, const ObjectFilter& filter);

}  // namespace Engine
