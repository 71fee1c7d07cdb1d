#pragma once

#include <memory>
#include <string>

#include "src/match/rules/control/ReproData.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// A reported play's reproduction record, sent to the operators with the report.
namespace Korvex {

struct SendReproResponse : Network::Response {
    uint32_t reproId = 0;

    REFLECT_RECORD(SendReproResponse, Network::Response, reproId)
};

/// A batting situation to reproduce. It goes straight through NetworkManager, to `kPath`.
struct SendReproRequest : Network::IPackMap {
    static constexpr const char* kPath = "/ajax/trace/repro";

    std::shared_ptr<KorvexDebug::Ingame::ReproData> repro;
    std::string report;

    REFLECT_RECORD(SendReproRequest, void, repro, report)
};

}  // namespace Korvex
