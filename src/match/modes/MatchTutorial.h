#pragma once

#include "src/Prelude.h"
#include "src/data/records/TutorialId.h"
#include "src/match/modes/IMatchTutorial.h"

namespace Korvex {

/// Where the match finds the tutorial that runs in its scene. The match names nothing of the tutorial's own classes:
/// the tutorial fills these hooks from a static initialiser, and until it does there is no tutorial, which the match
/// reads as every tutorial passed.
class MatchTutorial {
public:
    /// The tutorial's answers, one function for each question below.
    struct Hooks {
        Ref<IMatchTutorial> (*events)() = [] { return Ref<IMatchTutorial>(); };
        Ref<IMatchTutorial> (*findEvents)() = [] { return Ref<IMatchTutorial>(); };
        Ref<IMatchTutorialTalk> (*findTalk)() = [] { return Ref<IMatchTutorialTalk>(); };
        void (*requestOpeningBundles)() = [] {};
    };

    /// The table that the tutorial fills.
    static Hooks& Install() { return s_Hooks; }

    /// The tutorial's events registered for this scene, or none; never searches.
    static Ref<IMatchTutorial> Events() { return s_Hooks.events(); }
    /// The same, looking for events not registered yet among the active objects, at most once a frame.
    static Ref<IMatchTutorial> FindEvents() { return s_Hooks.findEvents(); }
    /// The tutorial's talk and focus frame, looked for as `FindEvents` does.
    static Ref<IMatchTutorialTalk> FindTalk() { return s_Hooks.findTalk(); }
    /// Requests the bundles of the tutorial match's opening movies with the scene's other bundles.
    static void RequestOpeningBundles() { s_Hooks.requestOpeningBundles(); }

    /// The registered events hold the tutorial ended: false without them.
    static bool HasEnded(TutorialId id) {
        const Ref<IMatchTutorial> events = Events();
        return events && events->IsTutorialEnd(id);
    }
    /// No tutorial's events are registered, or they hold the tutorial ended.
    static bool IsPast(TutorialId id) {
        const Ref<IMatchTutorial> events = Events();
        return !events || events->IsTutorialEnd(id);
    }

private:
    static Hooks s_Hooks;
};

inline constinit MatchTutorial::Hooks MatchTutorial::s_Hooks{};

}  // namespace Korvex
