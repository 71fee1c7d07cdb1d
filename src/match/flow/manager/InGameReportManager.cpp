/*
 * Posts the held batting record with a report text and passes the reply on to the caller.
 */
#include "src/match/flow/manager/InGameReportManager.h"

#include "src/net/api/NetworkManager.h"

namespace Korvex {

void InGameReportManager::SendReproData(const std::string& msg, SendCallback act) {
    const SendReproRequest request{.repro = m_ReproData, .report = msg};
    // The callback is moved into the reply handler, so it lives on after this method returns.
    NetworkManager::I()->Request<SendReproResponse>(SendReproRequest::kPath, request,
                                                    [act = std::move(act)](std::shared_ptr<SendReproResponse> reply) {
                                                        if (act) act(std::move(reply));
                                                    });
}

}  // namespace Korvex
