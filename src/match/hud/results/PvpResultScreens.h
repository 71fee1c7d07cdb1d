#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Where the match opens the screens that close a real-time league match and a friend match. They hand out the packs
/// won through the gacha's card-pack screens, and so lie with the screens around the match: the match names nothing
/// of their classes, and they fill the hooks from a static initialiser. Until they do, no result screen opens, and
/// the call says so in the error log, since the result state waits for the screen to lead the user on.
class PvpResultScreens {
public:
    /// The screens' answers, one function for each request below.
    struct Hooks {
        void (*showLeague)(Ref<SceneObject> parent) = [](Ref<SceneObject>) {
            Engine::Log::Error("no result screen of a league match is installed");
        };
        void (*showFriend)(Ref<SceneObject> parent) = [](Ref<SceneObject>) {
            Engine::Log::Error("no result screen of a friend match is installed");
        };
    };

    /// The table that the screens fill.
    static Hooks& Install() { return s_Hooks; }

    /// Opens the league match's result screen under `parent`, which reads the stored answer and leads the user on.
    static void ShowLeague(Ref<SceneObject> parent) { s_Hooks.showLeague(std::move(parent)); }
    /// Opens the friend match's result screen under `parent`, as `ShowLeague` does.
    static void ShowFriend(Ref<SceneObject> parent) { s_Hooks.showFriend(std::move(parent)); }

private:
    static Hooks s_Hooks;
};

inline constinit PvpResultScreens::Hooks PvpResultScreens::s_Hooks{};

}  // namespace Korvex
