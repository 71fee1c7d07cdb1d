/*
 * Converts numbers, texts, vectors, colours and dates to and from `Value`, and holds the helpers
 * that the codec templates share. `ReadValue` deals with nil before a codec's `Read` is called,
 * and codecs of several numbers call it again for each item. Bad input is reported to the context
 * instead of thrown, and the context's style decides how much is accepted and how much is said.
 * Named objects are looked up in the class registry, created, and then filled or copied through
 * their field tables.
 */
#include "engine/reflect/Codec.h"

#include <algorithm>
#include <span>

#include "engine/base/DateTime.h"
#include "engine/base/TypeName.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

/// Content is ours and is quoted in messages; what comes from a file or the network may hold secrets and is not.
void FailExpected(const Value& value, std::string_view wanted, ReadContext& context) {
    const std::string found = context.GetStyle() == Style::Content ? ", found '" + value.ToText() + "'" : "";
    context.Fail(value, "expected " + std::string(wanted) + found);
}

template <class T, class From>
void Assign(const std::optional<From>& converted, T& target, const Value& value, std::string_view wanted,
            ReadContext& context) {
    // A failed conversion leaves the target with the value it had.
    if (converted) {
        target = static_cast<T>(*converted);
    } else {
        FailExpected(value, wanted, context);
    }
}

/// Fills `numbers` from an array of at least `fewest` items, or in content from one number for all of them.
bool ReadFloats(const Value& value, std::span<float> numbers, size_t fewest, ReadContext& context) {
    const bool isContent = context.GetStyle() == Style::Content;
    if (isContent && value.IsNumber()) {
        std::ranges::fill(numbers, static_cast<float>(*value.ToDouble()));
        return true;
    }
    // Content may leave out trailing numbers but not add any; the other styles need them all and
    // ignore extras. For a `Vector3`, content takes two or three items, the others three or more.
    if (!value.IsArray() || value.Size() < (isContent ? fewest : numbers.size()) ||
        (isContent && value.Size() > numbers.size())) {
        if (isContent) {
            FailExpected(value, "a list of " + std::to_string(numbers.size()) + " numbers", context);
        }
        return false;
    }
    // Numbers past the end of the array keep what the caller put there, which is how defaults such
    // as an alpha of 1 get through.
    for (size_t i = 0; i < numbers.size() && i < value.Size(); ++i) {
        ReadValue(value.At(i), numbers[i], context);
    }
    return true;
}

}  // namespace

std::optional<int64_t> Detail::ReadInteger(const Value& value, int64_t min, int64_t max, ReadContext& context) {
    const std::optional<int64_t> number = value.ToInt();
    if (number && *number >= min && *number <= max) {
        return number;
    }
    // Tells a wrong kind from a wrong size: 300 for a `uint8_t` asks for a number from 0 to 255, a
    // word for an integer.
    FailExpected(value, number ? "a number from " + std::to_string(min) + " to " + std::to_string(max) : "an integer",
                 context);
    return std::nullopt;
}

std::optional<int64_t> Detail::ReadEnum(const Value& value, const EnumInfo& info, ReadContext& context) {
    const std::optional<int64_t> number = info.Parse(value.Text());
    if (!number) {
        FailExpected(value, "a member of the enumeration", context);
    }
    return number;
}

bool Detail::ExpectCollection(const Value& value, ReadContext& context) {
    const bool isCollection = value.IsArray() || value.IsMap();
    // Outside content a wrong shape gives no message; the caller just gets false and reads no
    // items.
    if (!isCollection && context.GetStyle() == Style::Content) {
        FailExpected(value, "a list or a map", context);
    }
    return isCollection;
}

ObjectFilter Detail::MakeFilter(bool (*accepts)(Referable&), const std::type_info& type) {
    return {accepts, TypeName(type)};
}

void Detail::FailWrongClass(const Value& value, const std::type_info& wanted, ReadContext& context) {
    FailExpected(value, "a " + TypeName(wanted), context);
}

std::unique_ptr<Reflected> Detail::ReadNamedObject(const Value& value, ReadContext& context) {
    if (!value.IsString() && !(value.IsMap() && value.Size() == 1)) {
        FailExpected(value, "a class name or {ClassName: {fields}}", context);
        return nullptr;
    }
    const std::string& name = value.IsString() ? value.Text() : value.Keys().front();
    const ClassInfo* type = FindClass(name);
    // A class can be registered and still have no `create`, for instance when it is abstract, so
    // the two cases get different messages.
    if (!type || !type->create) {
        context.Fail(value, (type ? "cannot create a '" : "unknown class '") + name + "'");
        return nullptr;
    }
    // The object starts as its default constructor leaves it, so fields that are not given keep
    // those defaults.
    std::unique_ptr<Reflected> object = type->create();
    object->Reflect().Read(value.At(0), context);
    return object;
}

Value Detail::WriteNamedObject(Reflected& object, WriteContext& context) {
    return Value::Map({{object.GetClass().name, object.Reflect().Write(context)}});
}

std::unique_ptr<Reflected> Detail::CloneNamedObject(Reflected& object, const CloneMap& map) {
    const ClassInfo& type = object.GetClass();
    if (!type.create) {
        throw std::logic_error("a " + std::string(type.name) + " cannot be cloned: it has no default constructor");
    }
    // Only the fields in the class table are copied; other members keep what the default
    // constructor gave them. Both objects have the same class, as `CopyFrom` requires.
    std::unique_ptr<Reflected> copy = type.create();
    copy->Reflect().CopyFrom(object.Reflect(), map);
    return copy;
}

Value Codec<bool>::Write(const bool& object, WriteContext&) {
    return object;
}

void Codec<bool>::Read(const Value& value, bool& object, ReadContext& context) {
    Assign(value.ToBool(), object, value, "true or false", context);
}

Value Codec<uint64_t>::Write(const uint64_t& object, WriteContext&) {
    return object;
}

void Codec<uint64_t>::Read(const Value& value, uint64_t& object, ReadContext& context) {
    // Does not use `ReadInteger`, whose `int64_t` limits cannot express the upper half of this
    // type's range.
    Assign(value.ToUInt(), object, value, "an unsigned integer", context);
}

Value Codec<float>::Write(const float& object, WriteContext&) {
    return object;
}

void Codec<float>::Read(const Value& value, float& object, ReadContext& context) {
    Assign(value.ToDouble(), object, value, "a number", context);
}

Value Codec<double>::Write(const double& object, WriteContext&) {
    return object;
}

void Codec<double>::Read(const Value& value, double& object, ReadContext& context) {
    Assign(value.ToDouble(), object, value, "a number", context);
}

Value Codec<std::string>::Write(const std::string& object, WriteContext&) {
    return object;
}

void Codec<std::string>::Read(const Value& value, std::string& object, ReadContext& context) {
    // Numbers and booleans are accepted and stored in their text form. Bytes are stored as they
    // are.
    if (value.IsArray() || value.IsMap()) {
        FailExpected(value, "a text", context);
    } else {
        object = value.IsBytes() ? value.Text() : value.ToText();
    }
}

Value Codec<Value>::Write(const Value& object, WriteContext&) {
    return object;
}

void Codec<Value>::Read(const Value& value, Value& object, ReadContext&) {
    object = value;
}

Value Codec<Vector2>::Write(const Vector2& object, WriteContext&) {
    return Value::Array({object.x, object.y});
}

void Codec<Vector2>::Read(const Value& value, Vector2& object, ReadContext& context) {
    float n[2] = {};
    // The result is not checked: a value of the wrong shape sets the vector to zero instead of
    // keeping the old one.
    ReadFloats(value, n, 2, context);
    object = {n[0], n[1]};
}

Value Codec<Vector3>::Write(const Vector3& object, WriteContext&) {
    return Value::Array({object.x, object.y, object.z});
}

void Codec<Vector3>::Read(const Value& value, Vector3& object, ReadContext& context) {
    // In content a missing z keeps its present value: [3, 4] read into (1, 2, 5) gives (3, 4, 5).
    // A single number still replaces all three.
    float n[3] = {0, 0, context.GetStyle() == Style::Content ? object.z : 0};
    ReadFloats(value, n, 2, context);
    object = {n[0], n[1], n[2]};
}

Value Codec<Vector4>::Write(const Vector4& object, WriteContext&) {
    return Value::Array({object.x, object.y, object.z, object.w});
}

void Codec<Vector4>::Read(const Value& value, Vector4& object, ReadContext& context) {
    float n[4] = {};
    ReadFloats(value, n, 4, context);
    object = {n[0], n[1], n[2], n[3]};
}

Value Codec<Quaternion>::Write(const Quaternion& object, WriteContext&) {
    return Value::Array({object.x, object.y, object.z, object.w});
}

void Codec<Quaternion>::Read(const Value& value, Quaternion& object, ReadContext& context) {
    float n[4] = {};
    if (ReadFloats(value, n, 3, context)) {
        // Three items can get here only in content, where [0, 90, 0] is taken as Euler angles. A
        // failed read keeps the old rotation.
        object = value.Size() < 4 ? Quaternion::Euler(n[0], n[1], n[2]) : Quaternion(n[0], n[1], n[2], n[3]);
    }
}

Value Codec<Color>::Write(const Color& object, WriteContext&) {
    return Value::Array({object.r, object.g, object.b, object.a});
}

void Codec<Color>::Read(const Value& value, Color& object, ReadContext& context) {
    // Alpha starts at 1, so [1, 0, 0] in content is an opaque red.
    float n[4] = {0, 0, 0, 1};
    if (!value.IsArray()) {
        Assign(Color::Parse(value.Text()), object, value, "a colour", context);
    } else if (ReadFloats(value, n, 3, context)) {
        object = {n[0], n[1], n[2], n[3]};
    }
}

Value Codec<Color32>::Write(const Color32& object, WriteContext&) {
    // Red ends up in the highest byte: (255, 128, 0, 255) gives 0xFF8000FF. Widening first
    // matters, since a `uint8_t` would be promoted to a signed int before the shift.
    return uint32_t{object.r} << 24 | uint32_t{object.g} << 16 | uint32_t{object.b} << 8 | uint32_t{object.a};
}

void Codec<Color32>::Read(const Value& value, Color32& object, ReadContext& context) {
    if (value.IsNumber()) {
        uint32_t rgba = 0;
        ReadValue(value, rgba, context);
        const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
        object = {byte(24), byte(16), byte(8), byte(0)};
    } else {
        // Starts from the present colour, so a failed read assigns that again instead of black.
        Color color = object;
        ReadValue(value, color, context);
        object = color;
    }
}

Value Codec<Rect>::Write(const Rect& object, WriteContext&) {
    return Value::Array({object.x, object.y, object.width, object.height});
}

void Codec<Rect>::Read(const Value& value, Rect& object, ReadContext& context) {
    float n[4] = {};
    ReadFloats(value, n, 4, context);
    object = {n[0], n[1], n[2], n[3]};
}

Value Codec<DateTime>::Write(const DateTime& object, WriteContext&) {
    return object.UnixSeconds();
}

void Codec<DateTime>::Read(const Value& value, DateTime& object, ReadContext& context) {
    // A text that converts to an integer counts as Unix seconds, and any other text is parsed as a
    // date. Seconds must lie between `MinValue` and `MaxValue`, or the old date stays.
    if (value.IsString() && !value.ToInt()) {
        Assign(DateTime::Parse(value.Text()), object, value, "a date", context);
    } else if (const auto seconds = Detail::ReadInteger(value, DateTime::MinValue.UnixSeconds(),
                                                        DateTime::MaxValue.UnixSeconds(), context)) {
        object = DateTime::FromUnixSeconds(*seconds);
    }
}

}  // namespace Engine
