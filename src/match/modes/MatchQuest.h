#pragma once

#include "src/Prelude.h"
#include "src/match/modes/IMatchQuest.h"

namespace Korvex {

/// Where the match finds the quest stage that runs in its scene. The match names nothing of the quest's own classes:
/// the quest fills these hooks from a static initialiser, and until it does there is no quest.
class MatchQuest {
public:
    /// The quest's answers, one function for each question below.
    struct Hooks {
        Ref<IMatchQuest> (*manager)() = [] { return Ref<IMatchQuest>(); };
        Ref<IMatchQuest> (*findManager)() = [] { return Ref<IMatchQuest>(); };
    };

    /// The table that the quest fills.
    static Hooks& Install() { return s_Hooks; }

    /// The quest's manager registered for this scene, or none; never searches.
    static Ref<IMatchQuest> Manager() { return s_Hooks.manager(); }
    /// The same, looking for a manager not registered yet among the active objects, at most once a frame.
    static Ref<IMatchQuest> FindManager() { return s_Hooks.findManager(); }

private:
    static Hooks s_Hooks;
};

inline constinit MatchQuest::Hooks MatchQuest::s_Hooks{};

}  // namespace Korvex
