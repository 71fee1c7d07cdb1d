#pragma once

#include <string>
#include <string_view>

#include "src/Prelude.h"
#include "src/data/records/TutorialId.h"

namespace Korvex {

/// What the scene wiring asks of the tutorial's events: how far the user has come, the list fetched once the user's
/// data is in, and the tutorial bound to a flow state. The tutorial's event manager implements it; the wiring reaches
/// it through `GameTutorial`.
class IGameTutorial {
public:
    using CallFuncCallback = Callback<void(const std::string&)>;

    virtual ~IGameTutorial() = default;

    /// The tutorial has been played or skipped; while there is no list, every tutorial counts as passed.
    virtual bool IsTutorialEnd(TutorialId id) const = 0;
    /// The tutorial has been played through; true also for an id that is not listed.
    virtual bool IsTutorialClear(TutorialId id) const = 0;
    /// Whether the forced onboarding still holds the player.
    virtual bool IsForceTutorial() const = 0;
    /// Whether the tutorial of that id is still to be played.
    virtual bool FindTutorialData(int tutorialId) const = 0;
    /// Fetches the list, unless a non-empty one is held and `isReload` is false.
    virtual void LoadInitTutorial(Action onFinish, bool isReload) = 0;
    /// Selects the tutorial bound to this flow state of the current scene.
    virtual bool IsTriggerSceneStart(std::string_view flowName) = 0;
    /// Runs the selected tutorial from its first event.
    virtual void Open(Action onFinish, CallFuncCallback onCallFunc) = 0;
};

/// Where the scene wiring finds the tutorial, which lies above it. The tutorial fills these hooks from a static
/// initialiser; until it does there is no tutorial: none is bound to a flow state, and none has a talk to take down.
class GameTutorial {
public:
    /// The tutorial's answers, one function for each question below.
    struct Hooks {
        Ref<IGameTutorial> (*events)() = [] { return Ref<IGameTutorial>(); };
        Ref<IGameTutorial> (*findEvents)() = [] { return Ref<IGameTutorial>(); };
        void (*disableTalk)() = [] {};
    };

    /// The table that the tutorial fills.
    static Hooks& Install() { return s_Hooks; }

    /// The tutorial's events once they are registered, or none; never searches.
    static Ref<IGameTutorial> Events() { return s_Hooks.events(); }
    /// The same, looking for events not registered yet among the active objects, at most once a frame.
    static Ref<IGameTutorial> FindEvents() { return s_Hooks.findEvents(); }
    /// Takes down the tutorial's talk, focus frames, collider and arrow, if its interface is registered.
    static void DisableTalk() { s_Hooks.disableTalk(); }

private:
    static Hooks s_Hooks;
};

inline constinit GameTutorial::Hooks GameTutorial::s_Hooks{};

}  // namespace Korvex
