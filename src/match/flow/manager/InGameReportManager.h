#pragma once

#include <memory>
#include <string>

#include "src/core/base/Singleton.h"
#include "src/match/flow/manager/ReproMessages.h"

namespace Korvex {

/// Holds one record of a batting situation, so that a reported play can be reproduced, and posts it with the report.
class InGameReportManager final : public Singleton<InGameReportManager> {
public:
    using SendCallback = Engine::Callback<void(std::shared_ptr<SendReproResponse>)>;

    const std::shared_ptr<KorvexDebug::Ingame::ReproData>& ReproData() const { return m_ReproData; }
    void SetReproData(std::shared_ptr<KorvexDebug::Ingame::ReproData> data) { m_ReproData = std::move(data); }

    /// The answer goes to `act`, when there is one.
    void SendReproData(const std::string& msg, SendCallback act);

private:
    std::shared_ptr<KorvexDebug::Ingame::ReproData> m_ReproData = std::make_shared<KorvexDebug::Ingame::ReproData>();
};

}  // namespace Korvex
