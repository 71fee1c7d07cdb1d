#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

class InGameSettings;

/// The match manager; it exists while a match scene is loaded.
class InGameManager final : public SingletonComponent<InGameManager> {
public:
    InGameManager();
    ~InGameManager() override;

    /// The one settings record of the match scene. Throws when there is no match manager.
    static std::shared_ptr<InGameSettings> GameSettings() { return I()->m_GameSettings; }
    /// The side the user plays in the current half-inning, or a quest, training or tutorial phase.
    static InGamePhaseType Phase() { return I()->m_Phase; }
    static void SetPhase(InGamePhaseType phase) { I()->m_Phase = phase; }

    /// The app came back to the foreground during the match; the bench menu asks for the server time when it opens.
    bool IsRequestServerTime() const { return m_IsRequestServerTime; }
    void SetIsRequestServerTime(bool request) { m_IsRequestServerTime = request; }

private:
    std::shared_ptr<InGameSettings> m_GameSettings;
    InGamePhaseType m_Phase = InGamePhaseType::Batting;
    bool m_IsRequestServerTime = false;

    REFLECT(InGameManager, Component)
};

}  // namespace Korvex
