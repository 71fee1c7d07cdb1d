#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Runs a quest stage inside the match scene. Not built yet.
class InGameQuestManager : public SingletonComponent<InGameQuestManager> {
public:
    /// Prepares the selected stage's mission and builds the match data.
    void SetupQuest() { Engine::Unimplemented(); }

    /// Whether the quest logic runs in this match.
    bool IsEnabledQuest() const { return m_IsEnabledQuest; }
    void SetIsEnabledQuest(bool value) { m_IsEnabledQuest = value; }

private:
    bool m_IsEnabledQuest = false;
};

}  // namespace Korvex
