/*
 * Turns the command line into an Arguments value and plays the game from it. Play prepares the
 * engine before it opens display and sound, then asks for a scene and stays in the frame loop
 * until a quit. Errors travel up as exceptions, and main prints them and turns them into the exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/Launch.h"
#include "app/MainLoop.h"

namespace {

constexpr const char* kProgram = "korvex";

struct Arguments {
    std::vector<std::filesystem::path> settingsFiles;
    std::filesystem::path dataDir;
    std::string scene{Korvex::App::kFirstScene};
    bool developer = false;
};

int Play(const Arguments& arguments) {
    // Comes first, so that a SIGINT or SIGTERM during start-up becomes a quit request instead of
    // ending the process at once.
    Korvex::App::StopOnTerminationSignals();
    std::vector<Engine::ClientSettings> servers;
    for (const std::filesystem::path& file : arguments.settingsFiles) {
        servers.push_back(Engine::ClientSettings::Load(file));
    }
    Korvex::App::PrepareEngine({
        .servers = std::move(servers),
        .dataDir = arguments.dataDir,
        .claimFolder = true,
    });
    Korvex::App::OpenDisplay(Engine::DisplayKind::Window, kProgram);
    Korvex::App::OpenSound();
    // This only asks for the scene; the frames that load it run in RunUntilQuit.
    Korvex::App::LoadFirstScene(arguments.developer ? std::string(Korvex::App::kDeveloperScene) : arguments.scene);
    Korvex::App::RunUntilQuit();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Korvex, a baseball game of player cards, teams and matches played by touch.", kProgram);
    app.add_option("--settings", arguments.settingsFiles,
                   "The client-settings.json that the local server wrote; given again for each further server, which "
                   "the developers' launcher can switch to")
        ->required();
    app.add_option("--data-dir", arguments.dataDir,
                   "Keep the login, preferences and caches here (default: XDG folders)");
    CLI::Option* scene = app.add_option("--scene", arguments.scene, "The scene to open first")->capture_default_str();
    // The two options clash only when both are typed: the default value of --scene does not count
    // as given.
    app.add_flag("--developer", arguments.developer,
                 "Open the developers' launcher first: test matches, the solo-match set-up and the other tools")
        ->excludes(scene);
    try {
        app.parse(argc, argv);
        return Play(arguments);
    } catch (const CLI::Success& help) {
        // Caught ahead of ParseError, its base class, or --help would be reported as a failure.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
