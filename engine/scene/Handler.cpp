/*
 * Resolves references written in content to objects or components, and stores, reads and calls the
 * handlers built on them. A handler's text is split into reference, method and argument. The
 * reference is then looked up with a filter that accepts only components having the method.
 * Calling the handler later goes through reflection by the method's name.
 */
#include "engine/scene/Handler.h"

namespace Engine {
namespace {

Referable* Accepted(Ref<SceneObject> object, const ObjectFilter& filter) {
    if (!object || filter.accepts(*object)) {
        return object.Get();
    }
    for (const Ref<Component>& component : object->Components()) {
        if (filter.accepts(*component)) {
            return component.Get();
        }
    }
    return nullptr;
}

/// `reference` is a name, optionally followed by a path below the object of that name.
Referable* AcceptedByName(const SceneObject& tree, std::string_view reference, const ObjectFilter& filter) {
    // "Row/Icon" gives the name "Row" and the path "Icon". "Label" has no slash, so it is all
    // name, and the minimum keeps the start of the path within the text.
    const std::string_view name = reference.substr(0, reference.find('/'));
    const std::string_view path = reference.substr(std::min(name.size() + 1, reference.size()));
    for (const Ref<SceneObject>& object : tree.Subtree()) {
        // An object of the right name whose path leads to nothing acceptable does not end the
        // search; the next one of that name is tried.
        if (Referable* found = object->Name() == name ? Accepted(object->Find(path), filter) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Referable* ResolveReference(SceneObject& from, std::string_view reference, const ObjectFilter& filter) {
    if (reference != "^" && !reference.starts_with('#')) {
        return Accepted(from.Find(reference), filter);
    }
    Referable* found = nullptr;
    // Each step up searches the whole subtree of that ancestor for a "#" reference, but offers
    // just the ancestor itself for "^".
    for (Ref<SceneObject> object = from; object && !found; object = object->Parent()) {
        found = reference == "^" ? Accepted(object, filter) : AcceptedByName(*object, reference.substr(1), filter);
    }
    return found;
}

void Handler::operator()(Ref<Referable> sender) const {
    Call(nullptr, sender);
}

void Handler::Call(const Value& value, Ref<Referable> sender) const {
    if (target) {
        // An argument given in content wins over the caller's value.
        target->Reflect().Call(method, {argument.IsNil() ? value : argument, sender});
    }
}

Value Codec<Handler>::Write(const Handler& handler, WriteContext& context) {
    if (!handler) {
        return nullptr;
    }
    const std::string argument = handler.argument.IsNil() ? "" : "(" + handler.argument.ToText() + ")";
    return context.NameObject(*handler.target).Text() + ":" + handler.method + argument;
}

void Codec<Handler>::Read(const Value& value, Handler& handler, ReadContext& context) {
    handler = {};
    std::string_view text = value.Text();
    // The argument is cut off first, so a colon inside it is not taken for the separator.
    // "../List:OnTab(2)" leaves "../List:OnTab" and the argument "2".
    if (const size_t open = text.rfind('('); open != std::string_view::npos && text.ends_with(')')) {
        handler.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const size_t colon = text.rfind(':');
    Value reference = colon == std::string_view::npos ? "^" : text.substr(0, colon);
    reference.SetOrigin(value.Origin());
    // Without a colon, npos + 1 wraps to 0 and the whole text is the method.
    handler.method = text.substr(colon + 1);

    const auto hasMethod = [&](Referable& candidate) {
        auto* component = dynamic_cast<Component*>(&candidate);
        return component && component->Reflect().HasMethod(handler.method);
    };
    const ObjectFilter filter{hasMethod, "component with the method '" + handler.method + "'"};
    // The cast relies on the filter, which refuses anything that is not a component.
    handler.target = static_cast<Component*>(context.FindObject(reference, filter));
}

void Codec<Handler>::Copy(const Handler& from, Handler& to, const CloneMap& map) {
    to = from;
    // The plain assignment left the original's target in place; this passes it through the clone
    // map.
    CopyValue(from.target, to.target, map);
}

}  // namespace Engine
