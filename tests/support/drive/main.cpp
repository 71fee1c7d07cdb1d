#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/base/Log.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/MonkeyRunner.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/Session.h"

namespace {

using namespace Testing::Drive;

constexpr const char* kProgram = "korvex-drive";

const std::map<std::string, Engine::DisplayKind> kDisplays = {
    {"none", Engine::DisplayKind::None},
    {"offscreen", Engine::DisplayKind::Offscreen},
    {"window", Engine::DisplayKind::Window},
};

struct MatchArguments {
    int games = 1;
    int innings = 9;
    std::filesystem::path shotsDir;
};

struct BatArguments {
    int runs = 1;
    double scatterMs = 50;
    int pitches = 40;
};

struct PlayArguments {
    int games = 1;
    int innings = 9;
    double scatterMs = 50;
};

struct MonkeyArguments {
    int runs = 1;
    int events = 20000;
};

int RunScriptFile(const Options& options, const std::filesystem::path& file) {
    const Script script = Script::Load(file);
    Session session(options);
    try {
        RunScript(script, session, std::cout);
    } catch (const ScriptError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n' << Session::StallReport();
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// One JSON line a game, from the seed upward. Fails when any game did not reach its game set.
int PlayMatches(const Options& options, const MatchArguments& arguments) {
    bool isClean = true;
    for (int game = 0; game < arguments.games; ++game) {
        Options gameOptions = options;
        gameOptions.seed = options.seed + static_cast<uint64_t>(game);
        const MatchLine line = PlayMatch(gameOptions, arguments.innings, arguments.shotsDir);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a run, from the seed upward. Fails when any run crashed into an error or a dead screen.
int PlayMonkeys(const Options& options, const MonkeyArguments& arguments) {
    bool isClean = true;
    for (int run = 0; run < arguments.runs; ++run) {
        Options runOptions = options;
        runOptions.seed = options.seed + static_cast<uint64_t>(run);
        const MonkeyLine line = PlayMonkey(runOptions, arguments.events);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a half-inning batted by pointer, from the seed upward, and a last line with the totals. Fails when
/// any run stalled or failed.
int PlayBattings(const Options& options, const BatArguments& arguments) {
    bool isClean = true;
    BatLine total;
    total.seed = options.seed;
    total.scatterMs = arguments.scatterMs;
    for (int run = 0; run < arguments.runs; ++run) {
        Options runOptions = options;
        runOptions.seed = options.seed + static_cast<uint64_t>(run);
        const BatLine line = PlayBatting(runOptions, arguments.scatterMs, arguments.pitches);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
        total.clicks += line.clicks;
        total.inPlay += line.inPlay;
        total.pa += line.pa;
        total.hits += line.hits;
        total.walks += line.walks;
        total.strikeouts += line.strikeouts;
        total.outs += line.outs;
        total.frames += line.frames;
    }
    if (arguments.runs > 1) {
        total.outcome = "total of " + std::to_string(arguments.runs) + " runs";
        std::cout << total.ToJson() << std::endl;
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a match played by pointer, from the seed upward. Fails when any match stalled or failed.
int PlayByPointers(const Options& options, const PlayArguments& arguments) {
    bool isClean = true;
    for (int game = 0; game < arguments.games; ++game) {
        Options gameOptions = options;
        gameOptions.seed = options.seed + static_cast<uint64_t>(game);
        const PlayLine line = PlayByPointer(gameOptions, arguments.innings, arguments.scatterMs);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::filesystem::path scriptFile;
    MatchArguments match;
    MonkeyArguments monkey;
    BatArguments bat;
    PlayArguments play;

    CLI::App app("Drives the game and its server in one process, on a virtual clock.", kProgram);
    app.require_subcommand(1);
    app.fallthrough();
    std::string display = "none";
    app.add_option("--display", display, "none, offscreen or window")
        ->check(CLI::IsMember({"none", "offscreen", "window"}))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of the random source (default: 1)");
    app.add_option("--data-dir", options.dataDir,
                   "Keep the game's and the server's files here (default: a temporary folder)");
    app.add_option("--settings", options.settingsFile,
                   "Use the server of this client-settings.json, not one of our own")
        ->check(CLI::ExistingFile);

    CLI::App* script = app.add_subcommand("script", "Run a test script: one command a line");
    script->add_option("FILE", scriptFile, "The script")->required();

    CLI::App* matches = app.add_subcommand("match", "Play the computer against itself and print a JSON line a game");
    matches->add_option("--games", match.games, "How many games, from the seed upward")->check(CLI::PositiveNumber);
    matches->add_option("--innings", match.innings, "Innings a game, as the set-up screen offers them")
        ->check(CLI::Range(1, 9));
    matches->add_option("--shots", match.shotsDir, "Write screenshots of each game here");

    CLI::App* monkeys =
        app.add_subcommand("monkey", "Send random taps and drags from the first screen on and print a JSON line a run");
    monkeys->add_option("--runs", monkey.runs, "How many runs, from the seed upward")->check(CLI::PositiveNumber);
    monkeys->add_option("--events", monkey.events, "Taps and drags a run")->check(CLI::PositiveNumber);

    CLI::App* batting = app.add_subcommand(
        "bat", "Bat the top of the first inning of a solo match by pointer and print a JSON line a run");
    batting->add_option("--runs", bat.runs, "How many runs, from the seed upward")->check(CLI::PositiveNumber);
    batting->add_option("--scatter-ms", bat.scatterMs, "Largest distance of a click from the aimed moment")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    batting->add_option("--pitches", bat.pitches, "At most this many pitches a run")->check(CLI::PositiveNumber);

    CLI::App* plays =
        app.add_subcommand("play", "Play a solo match by pointer, as a person would, and print a JSON line a match");
    plays->add_option("--games", play.games, "How many matches, from the seed upward")->check(CLI::PositiveNumber);
    plays->add_option("--innings", play.innings, "Innings a match, as the set-up screen offers them")
        ->check(CLI::Range(1, 9));
    plays->add_option("--scatter-ms", play.scatterMs, "Largest distance of a click or tap from the aimed moment")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();

    try {
        app.parse(argc, argv);
        options.display = kDisplays.at(display);
        if (script->parsed()) return RunScriptFile(options, scriptFile);
        if (monkeys->parsed()) return PlayMonkeys(options, monkey);
        if (batting->parsed()) return PlayBattings(options, bat);
        if (plays->parsed()) return PlayByPointers(options, play);
        return PlayMatches(options, match);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
