#include "server/handlers/Handlers.h"
#include "src/net/api/account/InfoMessages.h"

namespace Korvex::Server {
namespace {

/// There is only ever one manifest here; a client sees changed bundles by their hashes in it.
constexpr int kManifestVersion = 1;

InfoResponse Info(CallContext&, const InfoRequest&) {
    InfoResponse reply;
    reply.assetManifestVersion = kManifestVersion;
    return reply;
}

/// Every answer carries the time.
InfoServerTimeResponse ServerTime(CallContext&, const InfoServerTimeRequest&) {
    return {};
}

}  // namespace

void AddInfoHandlers(Router& router) {
    router.Add(Info, Access::Anyone);
    router.Add(ServerTime, Access::Anyone);
}

}  // namespace Korvex::Server
