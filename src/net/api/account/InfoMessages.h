#pragma once

#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// Calls whose answers matter only through the common fields: server time, popups, manifest version.
namespace Korvex {

struct InfoResponse : Network::Response {
    REFLECT_RECORD(InfoResponse, Network::Response)
};

struct InfoRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/info/info"};
    using Reply = InfoResponse;

    REFLECT_RECORD(InfoRequest, Network::Api)
};

struct InfoServerTimeResponse : Network::Response {
    REFLECT_RECORD(InfoServerTimeResponse, Network::Response)
};

struct InfoServerTimeRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/info/get-server-time"};
    using Reply = InfoServerTimeResponse;

    REFLECT_RECORD(InfoServerTimeRequest, Network::Api)
};

}  // namespace Korvex
