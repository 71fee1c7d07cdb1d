#pragma once

#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Enum.h"

namespace Engine {

struct Bounds;
struct Color;
struct Color32;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;
class Curve;
class DateTime;

/// How a type becomes a `Value` and back. To support another type, specialise it with
///     static Value Write(const T&, WriteContext&);
///     static void Read(const Value&, T&, ReadContext&);            // never given nil
///     static void Copy(const T& from, T& to, const CloneMap&);     // only if plain assignment will not do
template <class T>
struct Codec;

template <class T>
Value WriteValue(const T& object, WriteContext& context) {
    return Codec<T>::Write(object, context);
}

/// Nil gives the type's zero value.
template <class T>
void ReadValue(const Value& value, T& object, ReadContext& context) {
    if (value.IsNil()) {
        object = T();
    } else {
        Codec<T>::Read(value, object, context);
    }
}

/// Copies for a clone: references into the cloned tree are turned to the copies.
template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
    if constexpr (requires { Codec<T>::Copy(from, to, map); }) {
        Codec<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

template <class T>
Value ToValue(const T& object, Style style = Style::Declared) {
    WriteContext context(style);
    return WriteValue(object, context);
}

/// Reads what it can, logs the rest, and returns whether everything was read.
template <class T>
bool FromValue(const Value& value, T& object, Style style = Style::Declared) {
    ReadContext context(style);
    ReadValue(value, object, context);
    return context.FailureCount() == 0;
}

/// A `Ref` that content must set: the pack fails otherwise.
template <class T>
struct Required : Ref<T> {
    using Ref<T>::Ref;
    Required(const Ref<T>& ref) : Ref<T>(ref) {}
};

namespace Detail {

template <class T>
concept HasClass = requires { T::StaticClass(); };

template <class T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
};

/// Types whose lists are stored in content as one block of bytes.
template <class T>
concept Packable = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, Vector2> ||
                   std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
                   std::is_same_v<T, Color> || std::is_same_v<T, Color32>;

inline constexpr size_t kShortestPackedList = 16;

std::optional<int64_t> ReadInteger(const Value& value, int64_t min, int64_t max, ReadContext& context);
std::optional<int64_t> ReadEnum(const Value& value, const EnumInfo& info, ReadContext& context);
bool ExpectCollection(const Value& value, ReadContext& context);
ObjectFilter MakeFilter(bool (*accepts)(Referable&), const std::type_info& type);
void FailWrongClass(const Value& value, const std::type_info& wanted, ReadContext& context);

/// An object of a named class is written "ClassName", or {ClassName: {fields}}.
std::unique_ptr<Reflected> ReadNamedObject(const Value& value, ReadContext& context);
Value WriteNamedObject(Reflected& object, WriteContext& context);
std::unique_ptr<Reflected> CloneNamedObject(Reflected& object, const CloneMap& map);

template <class T>
Instance InstanceOf(const T& object) {
    T& self = const_cast<T&>(object);
    if constexpr (std::is_base_of_v<Reflected, T>) {
        return self.Reflect();
    } else {
        return {static_cast<typename T::ReflectedSelf*>(&self), &T::StaticClass()};
    }
}

template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Reflected> object) {
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
}

}  // namespace Detail

/// Declares a `Codec` whose two functions are defined in a source file.
#define ENGINE_DECLARE_CODEC(Type)                                                \
    template <>                                                                   \
    struct Codec<Type> {                                                          \
        static Value Write(const Type& object, WriteContext& context);            \
        static void Read(const Value& value, Type& object, ReadContext& context); \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(uint64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Value);
/// Arrays of numbers. In content one number serves for all, and a `Vector3` may leave out z.
ENGINE_DECLARE_CODEC(Vector2);
ENGINE_DECLARE_CODEC(Vector3);
ENGINE_DECLARE_CODEC(Vector4);
/// Four components, or three Euler angles.
ENGINE_DECLARE_CODEC(Quaternion);
/// Three or four channels, or "#rrggbb[aa]".
ENGINE_DECLARE_CODEC(Color);
/// 0xRRGGBBAA, or anything a `Color` reads.
ENGINE_DECLARE_CODEC(Color32);
/// x, y, width, height.
ENGINE_DECLARE_CODEC(Rect);
/// [center, size].
ENGINE_DECLARE_CODEC(Bounds);
/// A list of keys, or {keys: [...], wrap: Loop}. A key is [time, value, inTangent, outTangent]; a single tangent
/// serves both sides, and with none the curve runs straight to the neighbouring keys.
ENGINE_DECLARE_CODEC(Curve);
/// Unix seconds.
ENGINE_DECLARE_CODEC(DateTime);

template <class T>
    requires std::is_integral_v<T>
struct Codec<T> {
    static Value Write(T number, WriteContext&) { return number; }
    static void Read(const Value& value, T& number, ReadContext& context) {
        using Limits = std::numeric_limits<T>;
        number = static_cast<T>(Detail::ReadInteger(value, Limits::min(), Limits::max(), context).value_or(number));
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;

    static Value Write(E member, WriteContext&) { return static_cast<Number>(member); }
    static void Read(const Value& value, E& member, ReadContext& context) {
        auto number = static_cast<Number>(member);
        if constexpr (NamedEnum<E>) {
            if (value.IsString()) {
                member = static_cast<E>(Detail::ReadEnum(value, EnumInfoOf<E>(), context).value_or(number));
                return;
            }
        }
        Codec<Number>::Read(value, number, context);
        member = static_cast<E>(number);
    }
};

template <Detail::HasClass T>
struct Codec<T> {
    static Value Write(const T& record, WriteContext& context) { return Detail::InstanceOf(record).Write(context); }
    static void Read(const Value& value, T& record, ReadContext& context) {
        Detail::InstanceOf(record).Read(value, context);
    }
    static void Copy(const T& from, T& to, const CloneMap& map) {
        Detail::InstanceOf(to).CopyFrom(Detail::InstanceOf(from), map);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Write(const std::optional<T>& optional, WriteContext& context) {
        return optional ? WriteValue(*optional, context) : Value();
    }
    static void Read(const Value& value, std::optional<T>& optional, ReadContext& context) {
        optional = T();
        ReadValue(value, *optional, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        to.reset();
        if (from) {
            to = T();
            CopyValue(*from, *to, map);
        }
    }
};

/// A list reads from an array, or from the values of a map.
template <class T>
struct Codec<std::vector<T>> {
    static Value Write(const std::vector<T>& list, WriteContext& context) {
        if constexpr (Detail::Packable<T>) {
            if (context.GetStyle() == Style::Content && list.size() >= Detail::kShortestPackedList) {
                return Value::Bytes(std::string(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)));
            }
        }
        Value array = Value::Array();
        for (const T& item : list) {
            array.Push(WriteValue(item, context));
        }
        return array;
    }

    static void Read(const Value& value, std::vector<T>& list, ReadContext& context) {
        list.clear();
        if constexpr (Detail::Packable<T>) {
            if (value.IsBytes() && value.Text().size() >= sizeof(T)) {
                list.resize(value.Text().size() / sizeof(T));
                std::memcpy(list.data(), value.Text().data(), list.size() * sizeof(T));
                return;
            }
        }
        if (Detail::ExpectCollection(value, context)) {
            // As long as what was written, and no longer: the content's lists are read by the thousand and kept.
            list.reserve(value.Items().size());
            for (const Value& written : value.Items()) {
                T item = T();
                ReadValue(written, item, context);
                list.push_back(std::move(item));
            }
        }
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        if constexpr (std::is_arithmetic_v<T> || Detail::Packable<T>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) {
                CopyValue(from[i], to[i], map);
            }
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static Value Write(const std::array<T, N>& items, WriteContext& context) {
        Value array = Value::Array();
        for (const T& item : items) {
            array.Push(WriteValue(item, context));
        }
        return array;
    }
    static void Read(const Value& value, std::array<T, N>& items, ReadContext& context) {
        if (value.Size() > N && context.GetStyle() == Style::Content) {
            context.Fail(value, "too many items");
        }
        for (size_t i = 0; Detail::ExpectCollection(value, context) && i < N && i < value.Size(); ++i) {
            ReadValue(value.At(i), items[i], context);
        }
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneMap& map) {
        for (size_t i = 0; i < N; ++i) {
            CopyValue(from[i], to[i], map);
        }
    }
};

/// Keys take their text form. A dictionary also reads from an array, keyed by index.
template <Detail::Dictionary M>
struct Codec<M> {
    static Value Write(const M& dictionary, WriteContext& context) {
        Value map = Value::Map();
        for (const auto& [key, item] : dictionary) {
            map.Append(WriteValue(key, context).ToText(), WriteValue(item, context));
        }
        return map;
    }
    static void Read(const Value& value, M& dictionary, ReadContext& context) {
        dictionary.clear();
        if (Detail::ExpectCollection(value, context)) {
            for (size_t i = 0; i < value.Size(); ++i) {
                Value written = value.IsMap() ? Value(value.Keys()[i]) : Value(i);
                written.SetOrigin(value.At(i).Origin());
                typename M::key_type key{};
                ReadValue(written, key, context);
                ReadValue(value.At(i), dictionary[key], context);
            }
        }
    }
    static void Copy(const M& from, M& to, const CloneMap& map) {
        to.clear();
        for (const auto& [key, item] : from) {
            CopyValue(item, to[key], map);
        }
    }
};

/// An asset goes by name; any other shared record is written in place. A clone shares either with its original.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static Value Write(const std::shared_ptr<T>& shared, WriteContext& context) {
        if (!shared) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Asset, T>) {
            return context.NameAsset(*shared);
        } else {
            return WriteValue<std::remove_const_t<T>>(*shared, context);
        }
    }
    static void Read(const Value& value, std::shared_ptr<T>& shared, ReadContext& context) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            const std::shared_ptr<Asset> asset = context.FindAsset(value, typeid(T));
            shared = std::dynamic_pointer_cast<T>(asset);
            if (asset && !shared) {
                Detail::FailWrongClass(value, typeid(T), context);
            }
        } else {
            const auto record = std::make_shared<std::remove_const_t<T>>();
            ReadValue(value, *record, context);
            shared = record;
        }
    }
};

/// An owned object of any registered class derived from `T`. A clone gets a copy of its own.
template <class T>
    requires std::is_base_of_v<Reflected, T>
struct Codec<std::unique_ptr<T>> {
    static Value Write(const std::unique_ptr<T>& owned, WriteContext& context) {
        return owned ? Detail::WriteNamedObject(*owned, context) : Value();
    }
    static void Read(const Value& value, std::unique_ptr<T>& owned, ReadContext& context) {
        if (std::unique_ptr<Reflected> object = Detail::ReadNamedObject(value, context)) {
            owned = Detail::Downcast<T>(std::move(object));
            if (!owned) {
                Detail::FailWrongClass(value, typeid(T), context);
            }
        }
    }
    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const CloneMap& map) {
        to = from ? Detail::Downcast<T>(Detail::CloneNamedObject(*from, map)) : nullptr;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static_assert(sizeof(T) > 0, "include the header of this field's class in the file that has the REGISTER");

    static Value Write(const Ref<T>& ref, WriteContext& context) {
        return ref ? context.NameObject(*dynamic_cast<Referable*>(ref.Get())) : Value();
    }
    static void Read(const Value& value, Ref<T>& ref, ReadContext& context) {
        const auto accepts = [](Referable& object) { return dynamic_cast<T*>(&object) != nullptr; };
        ref = dynamic_cast<T*>(context.FindObject(value, Detail::MakeFilter(accepts, typeid(T))));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        Referable* copy = map.CopyOf(from.Life());
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct Codec<Required<T>> : Codec<Ref<T>> {
    static constexpr bool kIsRequired = true;
};

}  // namespace Engine
