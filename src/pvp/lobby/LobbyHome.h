#pragma once

namespace Korvex {

/// What the lobby asks of home, the scene that it opens over and hands the screen back to. The lobby names nothing of
/// home's own classes: home fills these hooks from a static initialiser, and until it does they do nothing, as when
/// no home lies beneath.
class LobbyHome {
public:
    /// Home's answers, one function for each request below.
    struct Hooks {
        void (*coverHome)() = [] {};
        void (*uncoverHome)() = [] {};
    };

    /// The table that home fills.
    static Hooks& Install() { return s_Hooks; }

    /// The lobby's own stage is ready: home's league panel closes and home's cameras stop drawing beneath it.
    static void CoverHome() { s_Hooks.coverHome(); }
    /// The lobby is leaving: home's cameras draw and take touches again.
    static void UncoverHome() { s_Hooks.uncoverHome(); }

private:
    static Hooks s_Hooks;
};

inline constinit LobbyHome::Hooks LobbyHome::s_Hooks{};

}  // namespace Korvex
