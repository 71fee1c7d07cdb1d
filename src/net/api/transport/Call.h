#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Guarded.h"
#include "src/net/api/Message.h"
#include "src/net/api/Response.h"

namespace Korvex::Network {

/// What is to be sent and what is expected back, with the message types erased. The request is held as a snapshot,
/// so that a worker can encode it, and a retry repeats it, whatever becomes of the records it was made from.
struct Call {
    /// Makes the typed response from a decoded message; from nil, a fresh one.
    using Reader = std::shared_ptr<Response> (*)(const Engine::Value&);

    std::string path;
    /// Nil for a call without a request; absent when the request could not be mapped.
    std::optional<Engine::Value> request = Engine::Value();
    /// Null when nobody waits for the answer.
    Reader read = nullptr;

    /// A fresh response of the expected type that holds only the error.
    std::shared_ptr<Response> Failure(ErrorCode code) const {
        std::shared_ptr<Response> response = read(Engine::Value());
        response->Error = code;
        return response;
    }

    template <class Record>
    static std::optional<Engine::Value> Snapshot(const Record& request) {
        std::optional<Engine::Value> value;
        Engine::Guarded([&] { value = Message::Pack(request); });
        return value;
    }

    template <class T>
    static std::shared_ptr<Response> Read(const Engine::Value& message) {
        auto response = std::make_shared<T>();
        if (!message.IsNil()) {
            Message::Unpack(message, *response);
        }
        return response;
    }

    /// Adapts a feature's callback to the response that Read<T> makes.
    template <class T>
    static ResponseCallback<Response> Deliver(ResponseCallback<T> callback) {
        return [callback](std::shared_ptr<Response> response) { callback(std::static_pointer_cast<T>(response)); };
    }
};

}  // namespace Korvex::Network
