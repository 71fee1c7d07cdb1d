/*
 * Writes what clients report to the server's log, one line for each report, and answers with an
 * empty reply or, for a match report, with its id. The handlers read the request and the call but
 * change no state, so they depend on no order of calls. AddTraceHandlers ties them to the router.
 */
#include "engine/base/Format.h"
#include "server/handlers/Handlers.h"
#include "src/match/flow/manager/ReproMessages.h"
#include "src/net/api/EngineLogger.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/net/api/battle/DigestMessages.h"

// Traces go to the server's log and are not stored.
namespace Korvex::Server {
namespace {

using Engine::Format;

Network::Response EngineTrace(CallContext& call, const EngineLog& trace) {
    call.log(Format("client error in {0} ({1}): {2}", trace.Scene, trace.State.value_or("no state"), trace.Condition));
    return {};
}

SendReproResponse Repro(CallContext& call, const SendReproRequest& request) {
    // The id is the call's time cut to 32 bits; the same number goes to the log and to the client.
    const auto id = static_cast<uint32_t>(call.now);
    call.log(Format("match report {0} from user {1}: {2}", id, call.account->id, request.report));
    return {.reproId = id};
}

TracePvpLogResponse PvpLog(CallContext& call, const TracePvpLogRequest& request) {
    // Only the number of steps is logged, not the steps themselves.
    call.log(Format("user {0} sent {1} steps before error {2}", call.account->id, request.logs.size(), request.error));
    return {};
}

/// A report of misconduct against another player goes to the log for a person to read.
ReportResponse UserReport(CallContext& call, const ReportRequest& request) {
    call.log(Format("user {0} reports user {1} (room {2}, type {3}, affected {4}): {5}", call.account->id, request.tuid,
                    request.lid, request.rt, request.isSelf, request.b));
    return {};
}

}  // namespace

void AddTraceHandlers(Router& router) {
    // Open to callers who are not signed in, so EngineTrace must not read call.account as the
    // other handlers do.
    router.Add(EngineLog::kPath, EngineTrace, Access::Anyone);
    router.Add(SendReproRequest::kPath, Repro, Access::SignedIn);
    router.Add(PvpLog);
    router.Add(UserReport);
}

}  // namespace Korvex::Server
