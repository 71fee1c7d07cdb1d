#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

/// A tree of plain data: what YAML, MessagePack and JSON have in common. Maps have text keys and keep their order.
class Value {
public:
    /// `UInt` is used only for numbers too large for `Int`.
    enum class Kind : uint8_t { Nil, Bool, Int, UInt, Float, Double, String, Bytes, Array, Map };

    Value();
    Value(std::nullptr_t) : Value() {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : Value() {
        if constexpr (std::is_same_v<T, bool>) {
            SetInteger(Kind::Bool, number);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_Kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            m_Real = number;
        } else {
            const auto integer = static_cast<int64_t>(number);
            SetInteger(std::is_unsigned_v<T> && integer < 0 ? Kind::UInt : Kind::Int, integer);
        }
    }
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value Bytes(std::string bytes);
    static Value Array(std::vector<Value> items = {});
    static Value Map();
    static Value Map(std::initializer_list<std::pair<std::string_view, Value>> entries);

    Kind GetKind() const { return m_Kind; }
    bool IsNil() const { return m_Kind == Kind::Nil; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInteger() const { return m_Kind == Kind::Int || m_Kind == Kind::UInt; }
    bool IsNumber() const { return m_Kind >= Kind::Int && m_Kind <= Kind::Double; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsBytes() const { return m_Kind == Kind::Bytes; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    /// Conversions among bools, numbers and texts that spell one. A fraction rounds half to even; what does not fit
    /// gives nothing.
    std::optional<bool> ToBool() const;
    std::optional<int64_t> ToInt() const;
    std::optional<uint64_t> ToUInt() const;
    std::optional<double> ToDouble() const;
    /// The text form of a scalar; a short description of anything else.
    std::string ToText() const;

    /// The content of a `String` or of `Bytes`; empty otherwise.
    const std::string& Text() const { return m_Text; }

    /// The items of an array, or the values of a map. A map's keys run parallel to them.
    const std::vector<Value>& Items() const { return m_Items; }
    std::vector<Value>& Items() { return m_Items; }
    const std::vector<std::string>& Keys() const { return m_Keys; }
    size_t Size() const { return m_Items.size(); }

    /// Nil when there is no such item or key.
    const Value& At(size_t index) const;
    const Value& operator[](std::string_view key) const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    /// Appends to an array. Nil becomes one.
    Value& Push(Value item);
    /// Sets a key of a map, keeping its place if it has one. Nil becomes a map.
    Value& Set(std::string_view key, Value value);
    /// Like `Set` for a key known to be new, without the search.
    Value& Append(std::string key, Value value);
    void Erase(std::string_view key);

    /// A number that the value's reader may attach to tell later where it came from (a file and line). 0 is none.
    uint32_t Origin() const { return m_Origin; }
    void SetOrigin(uint32_t origin) { m_Origin = origin; }

    /// Compares content and order; origins do not count.
    bool operator==(const Value& other) const;

private:
    void SetInteger(Kind kind, int64_t integer) {
        m_Kind = kind;
        m_Integer = integer;
    }

    Kind m_Kind = Kind::Nil;
    uint32_t m_Origin = 0;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<Value> m_Items;
    std::vector<std::string> m_Keys;
};

}  // namespace Engine
