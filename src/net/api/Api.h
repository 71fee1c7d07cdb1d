#pragma once

#include <concepts>

#include "engine/reflect/Reflect.h"
#include "src/core/base/Pack.h"

namespace Korvex::Network {

/// Binds a message to its endpoint, as a static member named `EntryPoint`. Every request has one, and so has the
/// response of a call that has no request.
struct EntryPointAttribute {
    const char* partialUrl;
    /// Asks the wrappers that look at it not to send the call. AppNetworkManager itself sends it regardless.
    bool isStub = false;
};

/// Base of every request. A request also names its usual response type, as `Reply`.
struct Api : IPackMap {
    REFLECT_RECORD(Api, void)
};

template <class T>
concept ApiRequest = std::derived_from<T, Api> && requires { T::EntryPoint; };

}  // namespace Korvex::Network
