/*
 * Expands content written with variables, expressions, conditions, repeats and reusable parts into
 * plain values. `ExpandFile` sets up the outermost context, and `Expand` then picks a method by
 * the kind of value. Maps and lists pass their entries through `Repeat`, which hands back each
 * kept copy with the context to expand it in. A map binds its variables first, then takes in the
 * parts it uses, then lays its own entries over them. Faults go to `Diagnostics`, and expansion
 * carries on with what is left.
 */
#include "pack/Expander.h"

#include <cmath>
#include <stdexcept>

#include "pack/Diagnostics.h"
#include "pack/Expression.h"

namespace Pack {
namespace {

using Engine::Value;

constexpr std::string_view kRemove = "$remove";
constexpr size_t kDeepestUse = 32;

}  // namespace

// Sets a key, or follows a path of keys: "/a/b" finds or makes the map "/a" and sets "/b" in it.
// "/a" alone is an ordinary key. A child on the path that is not a map is replaced by one.
void Overlay(Value& map, std::string_view key, Value value) {
    if (key.size() > 1 && key[0] == '/' && key.find('/', 1) != std::string_view::npos) {
        const size_t next = key.find('/', 1);
        const std::string_view first = key.substr(0, next);
        Value* child = map.Find(first);
        if (!child || !child->IsMap()) {
            // There is nothing to remove below a missing child, and going on would leave an empty
            // map behind.
            if (value.IsString() && value.Text() == kRemove) {
                return;
            }
            Value made = Value::Map();
            made.SetOrigin(value.Origin());
            map.Set(first, std::move(made));
            child = map.Find(first);
        }
        Overlay(*child, key.substr(next), std::move(value));
        return;
    }
    if (value.IsString() && value.Text() == kRemove) {
        map.Erase(key);
        return;
    }
    Value* present = map.Find(key);
    // Two maps merge key by key; any other pair, lists included, replaces the old value. Laying
    // {y: "$remove", z: 3} over {x: 1, y: 2} gives {x: 1, z: 3}.
    if (present && present->IsMap() && value.IsMap()) {
        for (size_t i = 0; i < value.Size(); ++i) {
            Overlay(*present, value.Keys()[i], value.At(i));
        }
        return;
    }
    map.Set(key, std::move(value));
}

struct Expander::Context {
    std::vector<const Value*> chain;  // innermost first
    const std::map<std::string, Value, std::less<>>* fileParts = nullptr;
    size_t depth = 0;

    // Puts the variables in front, ahead of outer ones. Only their address is stored, so they must
    // outlive the returned context, and values set in them later are seen through it. `ExpandMap`
    // and `UseParts` rely on that.
    Context With(const Value& variables) const {
        Context inner = *this;
        inner.chain.insert(inner.chain.begin(), &variables);
        return inner;
    }
};

Expander::Expander(Value globals, std::map<std::string, Value, std::less<>> parts)
    : m_Globals(std::move(globals)), m_Parts(std::move(parts)) {}

Value Expander::ExpandFile(const Value& file) const {
    Context context;
    context.chain = {&m_Globals};
    std::map<std::string, Value, std::less<>> fileParts;
    if (const Value* parts = file.Find("$parts")) {
        for (size_t i = 0; i < parts->Size(); ++i) {
            fileParts[parts->Keys()[i]] = parts->At(i);
        }
    }
    context.fileParts = &fileParts;
    if (!file.IsMap()) {
        return file.IsNil() ? Value::Map() : Expand(file, context).value_or(Value());
    }
    Value body = file;
    // Left in, the parts would be expanded here like any other entry, without their parameters.
    body.Erase("$parts");
    return ExpandMap(body, context);
}

std::string Expander::ExpandText(const std::string& text, const Value& where, const Context& context) const {
    std::string result;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '$') {
            result += text[i++];
        } else if (text.compare(i, 2, "$$") == 0) {
            result += '$';
            i += 2;
        } else if (text.compare(i, 2, "$(") == 0) {
            // `ExpressionEnd` takes the index of the '(' and returns the one after its ')'. In
            // "a$(1+2)b" the '$' is at 1 and the end is 7, so the expression is the 3 characters
            // from index 3.
            const size_t end = ExpressionEnd(text, i + 1);
            if (end == std::string::npos) {
                Diagnostics::Error(where, "a '$(' without its ')'");
                return result + text.substr(i);
            }
            if (const std::optional<Value> value = EvaluateIn(text.substr(i + 2, end - i - 3), context.chain, where)) {
                result += value->ToText();
            }
            i = end;
        } else {
            size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end])) {
                ++end;
            }
            // A dot may stand inside a name but not end it, so "$name." is the variable followed
            // by a full stop.
            while (end > i + 1 && text[end - 1] == '.') {
                --end;
            }
            const std::string name = text.substr(i + 1, end - i - 1);
            const Value* found = name.empty() ? nullptr : Lookup(name, context.chain);
            if (!found) {
                Diagnostics::Error(where, "unknown variable '$" + name + "'");
            } else {
                result += found->ToText();
            }
            i = end;
        }
    }
    return result;
}

// A string that is one whole expression or variable keeps the type of its value: "$(1+2)" gives a
// number, while "n=$(1+2)" gives text. No result at all tells the caller to leave the entry out;
// an unknown variable gives a nil value instead. "$remove" passes through for `Overlay` to act on.
std::optional<Value> Expander::ExpandString(const Value& text, const Context& context) const {
    const std::string& content = text.Text();
    if (content.find('$') == std::string::npos || content == kRemove) {
        return text;
    }
    Value result;
    // The end is compared with the size because "$(a)$(b)" also starts with "$(" but holds two
    // expressions, and so must become text.
    if (content.starts_with("$(") && ExpressionEnd(content, 1) == content.size()) {
        const std::optional<Value> value =
            EvaluateIn(std::string_view(content).substr(2, content.size() - 3), context.chain, text);
        if (!value) {
            return Value();
        }
        result = *value;
    } else if (content.size() > 1 && content[0] == '$' && content[1] != '$' &&
               std::all_of(content.begin() + 1, content.end(), IsNameChar)) {
        const Value* found = Lookup(std::string_view(content).substr(1), context.chain);
        if (!found) {
            Diagnostics::Error(text, "unknown variable '" + content + "'");
            return Value();
        }
        // This makes optional parameters work: with a nil default for x, an entry written "$x"
        // disappears unless the caller gives a value.
        if (found->IsNil()) {
            return std::nullopt;
        }
        result = *found;
    } else {
        result = ExpandText(content, text, context);
    }
    // Points later messages at the line that used the variable, not the one that defined it.
    result.SetOrigin(text.Origin());
    return result;
}

bool Expander::IsKept(const Value& entry, const Context& context) const {
    const Value* condition = entry.IsMap() ? entry.Find("$if") : nullptr;
    if (!condition) {
        return true;
    }
    const std::optional<Value> value = Expand(*condition, context);
    return value && IsTrue(*value);
}

// Calls `each` once for a plain entry, or once per pass of its "$repeat". The condition is tested
// inside each pass, so it can use the pass's variables, and is erased before the call so that it
// does not end up in the output.
template <class F>
void Expander::Repeat(const Value& entry, const Context& context, F each) const {
    const Value* repeat = entry.IsMap() ? entry.Find("$repeat") : nullptr;
    Value body = entry;
    if (body.IsMap()) {
        body.Erase("$repeat");
    }
    if (!repeat) {
        if (IsKept(body, context)) {
            body.Erase("$if");
            each(body, context);
        }
        return;
    }
    std::string name;
    Value how = Expand(*repeat, context).value_or(Value());
    if (how.IsMap() && how.Size() == 1) {
        name = how.Keys()[0];
        // Copied first, as the new value lives inside the map that it replaces.
        how = Value(how.At(0));
    }
    std::vector<Value> items;
    if (how.IsInteger()) {
        for (int64_t i = 0; i < *how.ToInt(); ++i) {
            items.emplace_back();
        }
    } else if (how.IsArray()) {
        items = how.Items();
    } else {
        Diagnostics::Error(*repeat, "$repeat takes a number, a list, or {name: either}");
        return;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Value variables = Value::Map();
        const bool isCount = how.IsInteger();
        // A count {row: 3} gives row = 0, 1, 2 and n = 1, 2, 3, without i. A list {card: [...]}
        // gives card the item, with i and n still counting; an unnamed list uses "it".
        variables.Set(name.empty() || !isCount ? "i" : name, static_cast<int64_t>(i));
        variables.Set("n", static_cast<int64_t>(i + 1));
        if (!isCount) {
            variables.Set(name.empty() ? "it" : name, items[i]);
            if (items[i].IsMap()) {
                // The keys of a map item become variables too. They are set last, so an item's own
                // "n" wins over the counter.
                for (size_t k = 0; k < items[i].Size(); ++k) {
                    variables.Set(items[i].Keys()[k], items[i].At(k));
                }
            }
        }
        const Context inner = context.With(variables);
        if (IsKept(body, inner)) {
            Value kept = body;
            if (kept.IsMap()) {
                kept.Erase("$if");
            }
            each(kept, inner);
        }
    }
}

// Expands the named parts and lays them over each other in order, a later part winning. Adds to
// `arguments` the caller's keys that served as parameters, so that `ExpandMap` does not also write
// them as fields.
Value Expander::UseParts(const Value& use, const Value& caller, const Context& context,
                         std::vector<std::string>& arguments) const {
    Value result = Value::Map();
    result.SetOrigin(use.Origin());
    const Value names = Expand(use, context).value_or(Value());
    const std::vector<Value> list = names.IsArray() ? names.Items() : std::vector<Value>{names};
    // The depth grows by one for each part used inside another. Without this limit, a part that
    // uses itself would recurse until the stack ran out.
    if (context.depth > kDeepestUse) {
        Diagnostics::Error(use, "parts use each other without end");
        return result;
    }
    for (const Value& name : list) {
        const Value* part = nullptr;
        // A file's own parts come before the shared ones of the same name.
        if (context.fileParts) {
            const auto found = context.fileParts->find(name.Text());
            part = found != context.fileParts->end() ? &found->second : nullptr;
        }
        if (!part) {
            const auto found = m_Parts.find(name.Text());
            part = found != m_Parts.end() ? &found->second : nullptr;
        }
        if (!part || !part->IsMap()) {
            Diagnostics::Error(use, "there is no part '" + name.ToText() + "'");
            continue;
        }
        // Its parameters: the caller's arguments, else the defaults, which may use earlier parameters.
        Value parameters = Value::Map();
        Context inner = context.With(parameters);
        inner.depth = context.depth + 1;
        const Value& declared = (*part)["$params"];
        for (size_t i = 0; i < declared.Size(); ++i) {
            const std::string& key = declared.Keys()[i];
            const Value* given = caller.Find(key);
            // Arguments are expanded with the caller's variables, defaults with the parameters set
            // so far. With parameters {w: 10, h: "$w"} and a caller that sets w to 4, both become
            // 4.
            std::optional<Value> value = given ? Expand(*given, context) : Expand(declared.At(i), inner);
            parameters.Set(key, value.value_or(Value()));
            if (given) {
                arguments.push_back(key);
            }
        }
        Value body = *part;
        body.Erase("$params");
        const Value expanded = ExpandMap(body, inner);
        for (size_t i = 0; i < expanded.Size(); ++i) {
            Overlay(result, expanded.Keys()[i], expanded.At(i));
        }
    }
    return result;
}

// Variables are bound in order, so a later one may use an earlier one, and before "$use", so that
// arguments can use them. The map's own entries come last and win over the parts: b: 3 over a part
// {a: 1, b: 2} gives {a: 1, b: 3}.
Value Expander::ExpandMap(const Value& map, const Context& outer) const {
    Value variables = Value::Map();
    Context context = outer;
    if (const Value* declared = map.Find("$vars")) {
        context = outer.With(variables);
        for (size_t i = 0; i < declared->Size(); ++i) {
            variables.Set(declared->Keys()[i], Expand(declared->At(i), context).value_or(Value()));
        }
    }
    std::vector<std::string> arguments;
    Value result = Value::Map();
    if (const Value* use = map.Find("$use")) {
        result = UseParts(*use, map, context, arguments);
    }
    result.SetOrigin(map.Origin());
    for (size_t i = 0; i < map.Size(); ++i) {
        const std::string& key = map.Keys()[i];
        if (key == "$vars" || key == "$use" || std::ranges::find(arguments, key) != arguments.end()) {
            continue;
        }
        Repeat(map.At(i), context, [&](const Value& entry, const Context& inner) {
            // "$type", "$answers" and the like are directives for the reader, and stay as they are.
            const bool isDirective = key.size() > 1 && key[0] == '$' && key[1] != '$' && key[1] != '(' &&
                                     std::all_of(key.begin() + 1, key.end(), IsNameChar);
            // The key is expanded in the pass's context, so "item$n" repeated twice makes item1
            // and item2. With a fixed key the passes would overlay one another.
            const std::string expandedKey =
                key.find('$') == std::string::npos || isDirective ? key : ExpandText(key, entry, inner);
            if (std::optional<Value> value = Expand(entry, inner)) {
                value->SetOrigin(map.At(i).Origin());
                Overlay(result, expandedKey, std::move(*value));
            }
        });
    }
    return result;
}

// One item can yield several through "$repeat", or none, leaving no gap: [1, "$x", 3] with a nil x
// gives [1, 3].
Value Expander::ExpandList(const Value& list, const Context& context) const {
    Value result = Value::Array();
    result.SetOrigin(list.Origin());
    for (const Value& item : list.Items()) {
        Repeat(item, context, [&](const Value& entry, const Context& inner) {
            if (std::optional<Value> value = Expand(entry, inner)) {
                result.Push(std::move(*value));
            }
        });
    }
    return result;
}

// Numbers, nil and other plain values come back unchanged. Only a string can yield no result here;
// maps and lists give a value even when empty.
std::optional<Value> Expander::Expand(const Value& value, const Context& context) const {
    if (value.IsString()) {
        return ExpandString(value, context);
    }
    if (value.IsMap()) {
        return ExpandMap(value, context);
    }
    if (value.IsArray()) {
        return ExpandList(value, context);
    }
    return value;
}

}  // namespace Pack
