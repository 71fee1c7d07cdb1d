#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Korvex {

/// What the layers below the game ask of the scenes and of the running scene's director. The game's scene wiring
/// (`AppSceneManager.cpp`) sets every hook from a static initialiser, so that these layers name nothing of it.
struct SceneHooks {
    /// The reset of the app: leaves the current screen at once for the title.
    std::function<void()> forceJumpToTitle;
    /// Leaves the current screen at once for home, after an error dialog.
    std::function<void()> forceJumpToHome;
    /// Loads the scene on show again, through the transition scene.
    std::function<void()> reloadCurrentScene;
    /// Goes back to the scene shown before this one, through the transition scene.
    std::function<void()> backToPreviousScene;
    /// Whether the scene on show is a match's.
    std::function<bool()> isMatchSceneShown;
    /// The name of the state of the running scene's director; none without a game scene or its director.
    std::function<std::optional<std::string>()> directorStateName;
    /// Holds the running scene's director on its state, and lets it go on.
    std::function<void()> haltDirector;
    std::function<void()> resumeDirector;

    static SceneHooks& Get();
};

}  // namespace Korvex
