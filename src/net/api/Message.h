#pragma once

#include "engine/base/Bytes.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Encoding.h"

namespace Korvex::Network {

/// Maps reflected records to the wire and back. A record is a map with every key, its own fields before its bases'
/// and the first letter of each lowered; an IPackArray is an array. Safe on any thread.
class Message {
public:
    template <class T>
    static Engine::Value Pack(const T& value) {
        return Engine::ToValue(value, Engine::Style::Wire);
    }

    /// Absent keys keep their defaults and unknown ones are ignored. So does a member of the wrong type, which is
    /// logged and makes the result false.
    template <class T>
    static bool Unpack(const Engine::Value& item, T& value) {
        Reader reader;
        Engine::ReadValue(item, value, reader);
        return reader.FailureCount() == 0;
    }

    template <class T>
    static Engine::Bytes Serialize(const T& value) {
        return Engine::ToBytes(Engine::EncodeMessagePack(Pack(value)));
    }

    /// Throws Engine::DecodeError when the bytes are not MessagePack.
    template <class T>
    static T Deserialize(Engine::ByteView bytes) {
        T value{};
        Unpack(Engine::DecodeMessagePack(Engine::AsText(bytes)), value);
        return value;
    }

private:
    class Reader final : public Engine::ReadContext {
    public:
        Reader() : ReadContext(Engine::Style::Wire) {}

    private:
        void Report(const Engine::Value& where, const std::string& message) override;
    };
};

/// The same mapping, as JSON text.
class Json {
public:
    template <class T>
    static std::string Encode(const T& value) {
        return Engine::EncodeJson(Message::Pack(value));
    }

    /// Throws Engine::DecodeError when the text is not JSON.
    template <class T>
    static T Decode(std::string_view text) {
        T value{};
        Message::Unpack(Engine::DecodeJson(text), value);
        return value;
    }
};

}  // namespace Korvex::Network
