#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/net/WebSocketClient.h"
#include "src/match/rules/control/PlayTrace.h"
#include "tests/support/drive/ContactSheet.h"
#include "tests/support/drive/FieldRig.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/MonkeyRunner.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/RingCheck.h"
#include "tests/support/drive/RoomFlooder.h"
#include "tests/support/drive/ScreenBatter.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/Session.h"
#include "tests/support/drive/SurviveRunner.h"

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
    std::filesystem::path picturesDir;
    bool batSecond = false;
    bool night = false;
    bool soundCheck = false;
    std::optional<float> volume;
    bool cameraCheck = false;
    bool checkMix = false;
    std::filesystem::path writeRepro;
    std::filesystem::path replayRepro;
    double setupWait = 0;
};

struct BatArguments {
    int runs = 1;
    double scatterMs = 50;
    int pitches = 40;
    std::optional<double> leadFrames;
    /// The least shares, in per cent, of the clicks and of the clicks at fast pitches that must put the ball in play.
    std::optional<double> inPlayAtLeast;
    std::optional<double> fastInPlayAtLeast;
};

struct ScreenBatArguments {
    int runs = 1;
    int innings = 9;
    ScreenBatting batting;
    bool batStill = false;
    bool normalSwing = false;
    bool table = false;
    /// The least shares, in per cent, of the swings that must meet the ball and of the plate appearances that must be
    /// home runs.
    std::optional<double> metAtLeast;
    std::optional<double> homersAtLeast;
};

struct RingArguments {
    int runs = 3;
    int pitches = 40;
    std::filesystem::path shotsDir;
};

struct PlayArguments {
    int games = 1;
    int innings = 9;
    double scatterMs = 50;
    bool replayCheck = false;
    bool textCheck = false;
    std::filesystem::path shotsDir;
};

struct PlayOneArguments {
    std::vector<float> launch = {0, 10, 25};
    int bases = 0;
    int outs = 0;
    bool bunt = false;
    bool steal = false;
    int runnerSpeed = 0;
    std::string errors = "off";
    int repeat = 1;
    int sweep = 0;
    int first = 0;
    std::filesystem::path shotsDir;
    int shotFrames = 6;
    bool cameraCheck = false;
};

struct SurviveArguments {
    int moments = 100;
    int firstMoment = 0;
    bool loseAnswers = false;
    std::vector<std::filesystem::path> scripts;
};

struct MonkeyArguments {
    int runs = 1;
    int events = 20000;
    std::string account;
    double wallSeconds = 0;
    int traced = 0;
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
        const MatchLine line =
            PlayMatch(gameOptions, arguments.innings, arguments.shotsDir, arguments.picturesDir, arguments.batSecond,
                      arguments.soundCheck, arguments.cameraCheck, arguments.volume, arguments.night,
                      arguments.writeRepro, arguments.replayRepro, arguments.setupWait);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
        if (arguments.checkMix) {
            for (const std::string& fault : MixFaults(line)) {
                std::cerr << "seed " << gameOptions.seed << ": " << fault << '\n';
                isClean = false;
            }
        }
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line, with every fault that the kills found. Fails when there was any.
int PlaySurvives(const Options& options, const SurviveArguments& arguments) {
    const SurviveLine line = arguments.loseAnswers
                                 ? PlayLostAnswers(options, arguments.scripts, arguments.moments, arguments.firstMoment)
                                 : PlaySurvive(options, arguments.scripts, arguments.moments, arguments.firstMoment);
    std::cout << line.ToJson() << std::endl;
    return line.faults.empty() && line.made == arguments.moments ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a run, from the seed upward. Fails when any run crashed into an error or a dead screen.
int PlayMonkeys(const Options& options, const MonkeyArguments& arguments) {
    bool isClean = true;
    for (int run = 0; run < arguments.runs; ++run) {
        Options runOptions = options;
        runOptions.seed = options.seed + static_cast<uint64_t>(run);
        const MonkeyLine line =
            PlayMonkey(runOptions, arguments.events, arguments.account, arguments.wallSeconds, arguments.traced);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a pitch, from the seed upward, and a last line with the totals. Fails when any pitch's timing circle
/// did not close onto its ball icon in the last frame whose press still meets the ball short of the swing zone's
/// centre, or its drawn pitcher's hand moved fastest toward the plate away from the release, or the pitcher stood off
/// the ground, or a run stalled.
int CheckRings(const Options& options, const RingArguments& arguments) {
    int pitches = 0;
    int broken = 0;
    for (int run = 0; run < arguments.runs; ++run) {
        Options runOptions = options;
        runOptions.seed = options.seed + static_cast<uint64_t>(run);
        std::ostringstream lines;
        try {
            broken += CheckRing(runOptions, arguments.pitches, lines, arguments.shotsDir);
        } catch (const std::exception& error) {
            std::cout << lines.str() << "{\"seed\":" << runOptions.seed << ",\"outcome\":\""
                      << JsonEscaped(error.what()) << "\"}" << std::endl;
            return EXIT_FAILURE;
        }
        const std::string text = lines.str();
        std::cout << text << std::flush;
        pitches += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    std::cout << "{\"pitches\":" << pitches << ",\"broken\":" << broken << "}" << std::endl;
    return broken == 0 && pitches > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Whether `part` of `whole` falls short of the share `least`, in per cent, when one is asked for; says so when it
/// does.
bool FallsShort(const char* what, int part, int whole, const std::optional<double>& least) {
    if (!least) return false;
    const double share = whole > 0 ? 100.0 * part / whole : 0.0;
    if (share >= *least) return false;
    std::cout << what << ": " << part << " of " << whole << ", fewer than " << *least << " %" << std::endl;
    return true;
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
        const BatLine line = PlayBatting(runOptions, arguments.scatterMs, arguments.pitches, arguments.leadFrames);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
        total.clicks += line.clicks;
        total.inPlay += line.inPlay;
        total.takes += line.takes;
        total.fastClicks += line.fastClicks;
        total.fastInPlay += line.fastInPlay;
        total.perfect += line.perfect;
        total.timed += line.timed;
        total.pa += line.pa;
        total.hits += line.hits;
        total.walks += line.walks;
        total.strikeouts += line.strikeouts;
        total.outs += line.outs;
        total.frames += line.frames;
        total.offsetsMs.insert(total.offsetsMs.end(), line.offsetsMs.begin(), line.offsetsMs.end());
    }
    if (arguments.runs > 1) {
        total.outcome = "total of " + std::to_string(arguments.runs) + " runs";
        std::cout << total.ToJson() << std::endl;
    }
    // The shares asked for, of all the runs together.
    const bool fellShort = FallsShort("swings in play", total.inPlay, total.clicks, arguments.inPlayAtLeast);
    const bool fastFellShort =
        FallsShort("swings at fast pitches in play", total.fastInPlay, total.fastClicks, arguments.fastInPlayAtLeast);
    return isClean && !fellShort && !fastFellShort ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a match batted by the screen batter, from the seed upward, a last line with the totals, and with
/// `table` the totals as a Markdown table. Fails when any match stalled or failed, or a share asked for fell short.
int PlayScreenBattings(const Options& options, ScreenBatArguments arguments) {
    arguments.batting.dragsBat = !arguments.batStill;
    arguments.batting.fullSwingAhead = !arguments.normalSwing;
    bool isClean = true;
    ScreenBatLine total;
    total.seed = options.seed;
    total.innings = arguments.innings;
    total.batting = arguments.batting;
    for (int run = 0; run < arguments.runs; ++run) {
        Options runOptions = options;
        runOptions.seed = options.seed + static_cast<uint64_t>(run);
        const ScreenBatLine line = PlayScreenBatting(runOptions, arguments.batting, arguments.innings);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
        total.Add(line);
    }
    total.outcome = "total of " + std::to_string(arguments.runs) + " matches";
    if (arguments.runs > 1) std::cout << total.ToJson() << std::endl;
    if (arguments.table) std::cout << total.Table();
    const SwingTally swings = total.Total();
    const bool metShort = FallsShort("swings that met the ball", swings.met, swings.swings, arguments.metAtLeast);
    const bool homersShort =
        FallsShort("plate appearances that were home runs", total.homers, total.pa, arguments.homersAtLeast);
    return isClean && !metShort && !homersShort ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// One JSON line a match played by pointer, from the seed upward. Fails when any match stalled or failed.
int PlayByPointers(const Options& options, const PlayArguments& arguments) {
    bool isClean = true;
    for (int game = 0; game < arguments.games; ++game) {
        Options gameOptions = options;
        gameOptions.seed = options.seed + static_cast<uint64_t>(game);
        const PlayLine line = PlayByPointer(gameOptions, arguments.innings, arguments.scatterMs, arguments.replayCheck,
                                            arguments.textCheck, arguments.shotsDir);
        std::cout << line.ToJson() << std::endl;
        isClean = isClean && line.outcome == "ok";
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

const std::map<std::string, FieldErrors> kErrors = {
    {"off", FieldErrors::Off},
    {"normal", FieldErrors::Normal},
    {"catches", FieldErrors::Catches},
    {"throws", FieldErrors::Throws},
};

/// One JSON line a play. Fails when any play went wrong.
int PlayOne(const Options& options, const PlayOneArguments& arguments) {
    if (arguments.sweep > 0) {
        const SweepTotals totals = Sweep(options, arguments.sweep, arguments.first, std::cout);
        std::cout << totals.ToJson() << std::endl;
        return totals.problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    PlayRig rig(options);
    if (!arguments.shotsDir.empty()) rig.WriteShots(arguments.shotsDir, arguments.shotFrames);
    if (arguments.cameraCheck) rig.CheckCameras();
    bool isClean = true;
    for (int i = 0; i < arguments.repeat; ++i) {
        PlaySetup setup;
        setup.launch = Engine::Vector3(arguments.launch[0], arguments.launch[1], arguments.launch[2]);
        setup.bases = arguments.bases;
        setup.outs = arguments.outs;
        setup.bunt = arguments.bunt;
        setup.steal = arguments.steal;
        setup.runnerSpeed = arguments.runnerSpeed;
        setup.errors = kErrors.at(arguments.errors);
        const PlayReport report = rig.Play(setup);
        std::cout << report.ToJson() << std::endl;
        isClean = isClean && report.problem.empty();
    }
    return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::filesystem::path scriptFile;
    MatchArguments match;
    MonkeyArguments monkey;
    SurviveArguments survive;
    BatArguments bat;
    RingArguments ring;
    ScreenBatArguments screenBat;
    PlayArguments play;
    PlayOneArguments one;

    CLI::App app("Drives the game and its server in one process, on a virtual clock.", kProgram);
    app.require_subcommand(1);
    app.fallthrough();
    std::string display = "none";
    app.add_option("--display", display, "none, offscreen or window")
        ->check(CLI::IsMember({"none", "offscreen", "window"}))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of the random source (default: 1)");
    app.add_flag("--paced", options.paced, "Keep game time to wall time, as two drivers of one real-time match must");
    app.add_option("--frame-rate", options.frameRate,
                   "Show at most this many frames a second of game time, as a slow phone or a busy machine's window "
                   "does, while every frame of the rate that the scene asks for runs, each as long as at that rate; "
                   "what the driver looks at, and a frame that it counts, is a frame shown (default: every frame)")
        ->check(CLI::Range(10, 60));
    app.add_option("--shown-rate", options.shownRate, "The same as --frame-rate")->check(CLI::Range(10, 60));
    size_t relayReadRate = 0;
    app.add_option("--relay-read-rate", relayReadRate,
                   "Read the relay's frames at no more than this many bytes a second, as over a phone's slow link, "
                   "with little held unread in the socket (default: as fast as they come)")
        ->check(CLI::PositiveNumber);
    std::string playTrace;
    app.add_option("--play-trace", playTrace,
                   "Write each play of a match from contact to its end here, fixed step by fixed step (for setting "
                   "two clients of one real-time match side by side)");
    app.add_option("--data-dir", options.dataDir,
                   "Keep the game's and the server's files here (default: a temporary folder)");
    app.add_option("--settings", options.settingsFile,
                   "Use the server of this client-settings.json, not one of our own")
        ->check(CLI::ExistingFile);
    // Our own server referees each real-time match between two players, as korvex-server does, with the referee
    // program built beside this one.
    std::error_code noProgram;
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe", noProgram).parent_path() / "korvex-referee";
    if (std::filesystem::exists(beside, noProgram)) options.refereeProgram = beside;
    app.add_option("--referee", options.refereeProgram,
                   "The referee program that our own server runs beside each real-time match between two players "
                   "(default: korvex-referee beside this program, where it is built; empty for none)");

    CLI::App* script = app.add_subcommand("script", "Run a test script: one command a line");
    script->add_option("FILE", scriptFile, "The script")->required();

    CLI::App* matches = app.add_subcommand("match", "Play the computer against itself and print a JSON line a game");
    matches->add_option("--games", match.games, "How many games, from the seed upward")->check(CLI::PositiveNumber);
    matches->add_option("--innings", match.innings, "Innings a game, as the set-up screen offers them")
        ->check(CLI::Range(1, 9));
    matches->add_option("--shots", match.shotsDir, "Write screenshots of each game here");
    matches->add_option("--pictures", match.picturesDir,
                        "Write here the final highlight picture of a game the player's side won with a walk-off");
    matches->add_flag("--bat-second", match.batSecond, "The player's side bats second");
    matches->add_flag("--night", match.night, "Play a night game");
    matches->add_flag(
        "--camera-check", match.cameraCheck,
        "Check that a followed ball stays in the picture and the camera above the ground, before any wall");
    CLI::Option* soundCheck = matches->add_flag(
        "--sound-check", match.soundCheck,
        "Check the cues heard: bat, glove, umpire, crowd and commentary, in order, one line at a time; "
        "and that the mixed sound is audible, or silent at volume 0");
    matches
        ->add_option("--volume", match.volume,
                     "With --sound-check: set the player's music, effects and commentary volumes to this (0 to 1)")
        ->check(CLI::Range(0.0F, 1.0F))
        ->needs(soundCheck);
    matches->add_option("--write-repro", match.writeRepro,
                        "Write the reproduction record of the first pitch's situation to this file");
    matches->add_option("--repro", match.replayRepro, "Play the match from this reproduction record's seed")
        ->check(CLI::ExistingFile);
    matches->add_option("--setup-wait", match.setupWait, "Stay this many seconds on the set-up screen first")
        ->check(CLI::Range(0.0, 600.0));
    matches->add_flag("--check-mix", match.checkMix,
                      "Fail unless each side's pitchers mixed their pitches and courses, each side's batters took, "
                      "swung, fouled and missed, and no starter left fresh after one run or none");
    matches
        ->add_option("--stronger", options.ownClubBonus,
                     "Make the player's club this much stronger: added to each ability of its players")
        ->check(CLI::Range(0, 99));

    CLI::App* monkeys =
        app.add_subcommand("monkey", "Send random taps and drags from the first screen on and print a JSON line a run");
    monkeys->add_option("--runs", monkey.runs, "How many runs, from the seed upward")->check(CLI::PositiveNumber);
    monkeys->add_option("--events", monkey.events, "Taps and drags a run")->check(CLI::PositiveNumber);
    monkeys->add_option("--account", monkey.account,
                        "Start signed in as this prepared account, from the title on past the registration");
    monkeys
        ->add_option("--wall-seconds", monkey.wallSeconds,
                     "End a run without a fault after this much wall-clock time, with the events made so far "
                     "(default: no limit)")
        ->check(CLI::PositiveNumber);
    monkeys
        ->add_option("--trace", monkey.traced,
                     "On a dead screen, print this many of the last taps and drags before it, with what each pressed")
        ->check(CLI::PositiveNumber);

    CLI::App* survives = app.add_subcommand(
        "survive",
        "Play scripts of the game's road, kill the game or the server at random frames, start them again "
        "and check that nothing held was lost or doubled; print a JSON line");
    survives->add_option("--moments", survive.moments, "How many kills, or answers lost")->check(CLI::PositiveNumber);
    survives
        ->add_option("--first-moment", survive.firstMoment,
                     "Draw the seed's moments before this one (from 0) and make none of them, so that runs from "
                     "several moments make the same kills as one run of them all")
        ->check(CLI::NonNegativeNumber);
    survives->add_flag("--lose-answers", survive.loseAnswers,
                       "Lose the answers of calls that grant, spend or move the player's state, after the server has "
                       "done their work, where the game or the server would be killed: the game retries each, and "
                       "the road must play on to its end with nothing lost or doubled");
    survives->add_option("SCRIPTS", survive.scripts, "The road's scripts, in order")
        ->required()
        ->check(CLI::ExistingFile);

    CLI::App* batting = app.add_subcommand(
        "bat", "Bat the top of the first inning of a solo match by pointer and print a JSON line a run");
    batting->add_option("--runs", bat.runs, "How many runs, from the seed upward")->check(CLI::PositiveNumber);
    batting->add_option("--scatter-ms", bat.scatterMs, "Largest distance of a click from the aimed moment")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    batting->add_option("--pitches", bat.pitches, "At most this many pitches a run")->check(CLI::PositiveNumber);
    batting
        ->add_option("--lead-frames", bat.leadFrames,
                     "Click this many frames before the one in which the timing circle is drawn closed; 0 clicks as "
                     "that frame is shown (default: as many as 50 ms takes, 3 at 60 frames a second)")
        ->check(CLI::NonNegativeNumber);
    batting
        ->add_option("--in-play-at-least", bat.inPlayAtLeast,
                     "Fail unless this share of the clicks, in per cent, puts the ball in play")
        ->check(CLI::Range(0.0, 100.0));
    batting
        ->add_option(
            "--fast-in-play-at-least", bat.fastInPlayAtLeast,
            "Fail unless this share of the clicks at pitches of 135 km/h or more, in per cent, puts the ball in play")
        ->check(CLI::Range(0.0, 100.0));

    CLI::App* screenBatting = app.add_subcommand(
        "screenbat",
        "Play solo matches batting as a person does from what the screen draws: the bat dragged after the ball with a "
        "lag and the press as the timing circle closes, with a scatter; print a JSON line a match, and the totals");
    screenBatting->add_option("--runs", screenBat.runs, "How many matches, from the seed upward")
        ->check(CLI::PositiveNumber);
    screenBatting->add_option("--innings", screenBat.innings, "Innings a match, as the set-up screen offers them")
        ->check(CLI::Range(1, 9))
        ->capture_default_str();
    screenBatting->add_option("--lag-ms", screenBat.batting.lagMs, "How long after the ball the bat follows it")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    screenBatting
        ->add_option("--scatter-ms", screenBat.batting.scatterMs,
                     "Largest distance of a press from the moment the circle closes")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    screenBatting
        ->add_option("--late-ms", screenBat.batting.lateMs,
                     "How late the presses come on average after the circle closes (negative: before)")
        ->capture_default_str();
    screenBatting->add_flag("--bat-still", screenBat.batStill, "Leave the bat where the at-bat puts it, in the middle");
    screenBatting->add_flag("--normal-swing", screenBat.normalSwing,
                            "Always take the normal swing, never the full swing ahead in the count");
    screenBatting->add_flag("--table", screenBat.table,
                            "Print the totals as a Markdown table by kind and speed of pitch");
    screenBatting
        ->add_option("--met-at-least", screenBat.metAtLeast,
                     "Fail unless this share of the swings, in per cent, meets the ball")
        ->check(CLI::Range(0.0, 100.0));
    screenBatting
        ->add_option("--homers-at-least", screenBat.homersAtLeast,
                     "Fail unless this share of the plate appearances, in per cent, are home runs")
        ->check(CLI::Range(0.0, 100.0));

    CLI::App* rings = app.add_subcommand(
        "ring",
        "Let the pitches of the top of the first inning of a solo match go by and check, frame by frame as drawn, "
        "that each timing circle closes onto its ball icon in the last frame in which a press still meets the ball "
        "short of the swing zone's centre, in time to lock the bat and be judged before the flight ends, "
        "that the pitcher's throwing hand moves fastest toward the plate as it lets the ball go, and that he stands on "
        "the mound; print a JSON line a pitch");
    rings->add_option("--runs", ring.runs, "How many matches, from the seed upward")->check(CLI::PositiveNumber);
    rings->add_option("--pitches", ring.pitches, "At most this many pitches a match")->check(CLI::PositiveNumber);
    rings->add_option("--shots", ring.shotsDir,
                      "Write pictures of the closing circle of the first pitches here (with --display offscreen)");

    CLI::App* plays =
        app.add_subcommand("play", "Play a solo match by pointer, as a person would, and print a JSON line a match");
    plays->add_option("--games", play.games, "How many matches, from the seed upward")->check(CLI::PositiveNumber);
    plays->add_option("--innings", play.innings, "Innings a match, as the set-up screen offers them")
        ->check(CLI::Range(1, 9));
    plays->add_option("--scatter-ms", play.scatterMs, "Largest distance of a click or tap from the aimed moment")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    plays->add_option("--shots", play.shotsDir, "Write a picture of the screen every 1.5 s of game time here");
    plays->add_flag("--replay-check", play.replayCheck,
                    "Check that each replay ends with the outs, runners and runs of its play and that the real score "
                    "comes back");
    plays->add_flag("--text-check", play.textCheck,
                    "Check every half second that each label shown shows all its text, inside the screen, at 22 px or "
                    "more and clear of the other labels");

    CLI::App* field = app.add_subcommand("field", "Play set-up plays in the match scene and print a JSON line a play");
    field->add_option("--launch", one.launch, "The ball off the bat: x y z in metres a second")->expected(3);
    field->add_option("--bases", one.bases, "Runners before the pitch: bit 0 first, bit 1 second, bit 2 third")
        ->check(CLI::Range(0, 7));
    field->add_option("--outs", one.outs, "Outs before the pitch")->check(CLI::Range(0, 2));
    field->add_flag("--bunt", one.bunt, "The ball is bunted");
    field->add_flag("--steal", one.steal,
                    "No ball is hit: the steal mode is on for the pitch, and the runners go when they choose to");
    field->add_option("--runner-speed", one.runnerSpeed, "Base-running ability of the runners put on base (1 to 100)")
        ->check(CLI::Range(1, 100));
    field
        ->add_option(
            "--errors", one.errors,
            "Fielders' errors: off, normal, catches (every catch fails) or throws (every throw that may fail does)")
        ->check(CLI::IsMember({"off", "normal", "catches", "throws"}));
    field->add_option("--repeat", one.repeat, "Play it this many times")->check(CLI::PositiveNumber);
    field
        ->add_option("--sweep", one.sweep,
                     "Instead, play this many plays of the seeded sweep; print a line for each that went wrong and "
                     "the totals")
        ->check(CLI::PositiveNumber);
    field->add_option("--first", one.first, "The sweep's first play")->check(CLI::NonNegativeNumber);
    field->add_option("--shots", one.shotsDir,
                      "Write a picture of the screen every few frames of each play here, from the ball off the bat "
                      "on, and print what the camera shows in each");
    field->add_option("--shot-frames", one.shotFrames, "Frames between two pictures of --shots")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    field->add_flag("--camera-check", one.cameraCheck,
                    "Check the follow camera as match --camera-check does: a play whose camera loses the ball or "
                    "the fielder who runs for a fly is a problem");

    RoomFloodArguments roomFlood;
    CLI::App* floodRooms = app.add_subcommand(
        "flood-rooms",
        "With the --settings of a server: form league rooms of lent accounts over its HTTPS calls, join both members "
        "of each to its relay and have each send the other chats for a while, as a flooder of rooms of his own does; "
        "print a JSON line");
    floodRooms->add_option("--logins", roomFlood.logins, "The accounts' sign-ins, as 'lend account KEY FILE N' writes")
        ->required()
        ->check(CLI::ExistingFile);
    floodRooms->add_option("--start-file", roomFlood.startFile, "Begin once this file is there");
    floodRooms->add_option("--formed-file", roomFlood.formedFile,
                           "Write this file once every room has formed and its members have joined the relay");
    floodRooms->add_option("--rooms", roomFlood.rooms, "Rooms, two accounts each")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    floodRooms->add_option("--seconds", roomFlood.seconds, "How long the flood lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    floodRooms->add_option("--megabytes", roomFlood.megabytes, "What all the members send in that time together")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    floodRooms->add_option("--chat-bytes", roomFlood.chatBytes, "The size of a chat's phrase key")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();

    SheetOptions sheet;
    CLI::App* poses = app.add_subcommand(
        "poses", "Photograph the players' key poses for both hands and the umpires' calls on one contact sheet");
    poses->add_option("--out", sheet.file, "The sheet, a PNG; a text file of the same name lists its pictures")
        ->capture_default_str();
    poses->add_option("--only", sheet.only, "Shoot only the poses whose label holds this text (repeatable)");
    poses->add_option("--hide", sheet.hide,
                      "Switch off the renderers of every object whose name holds this text while the pictures are "
                      "taken, inside the players' trees or outside them (repeatable)");
    poses->add_flag(
        "--parts", sheet.listParts,
        "Print, with each player's picture, every renderer and panel that it draws within 1.5 m of his hips");

    try {
        app.parse(argc, argv);
        options.display = kDisplays.at(display);
        Engine::WebSocketClient::SetMostBytesReadASecond(relayReadRate);
        if (!playTrace.empty() && !Korvex::PlayTrace::Open(playTrace))
            throw std::runtime_error("cannot write " + playTrace);
        if (script->parsed()) return RunScriptFile(options, scriptFile);
        if (monkeys->parsed()) return PlayMonkeys(options, monkey);
        if (survives->parsed()) return PlaySurvives(options, survive);
        if (batting->parsed()) return PlayBattings(options, bat);
        if (rings->parsed()) return CheckRings(options, ring);
        if (screenBatting->parsed()) return PlayScreenBattings(options, screenBat);
        if (plays->parsed()) return PlayByPointers(options, play);
        if (field->parsed()) return PlayOne(options, one);
        if (poses->parsed()) return MakeContactSheet(options, sheet, std::cout);
        if (floodRooms->parsed()) return FloodRooms(options, roomFlood);
        return PlayMatches(options, match);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
