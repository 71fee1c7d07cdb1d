/*
 * Runs the local server as a process: `main` turns the command line into the server's options,
 * settles which referee program to use and hands over to `Serve`. `Serve` blocks the stop signals,
 * takes the lock on the state folder, builds the server and sleeps until a stop signal comes. What
 * goes wrong on the way is thrown as an exception, which `main` prints to standard error and turns
 * into a failing exit status.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "server/LocalServer.h"

namespace {

constexpr int kHighestPort = 65535;

/// The referee program beside this one, as the build puts it.
std::filesystem::path RefereeBeside() {
    // The link leads to the running binary whatever the working directory is. Where it cannot be
    // read, the empty path makes `main` go on with no referee and no warning.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path() / "korvex-referee";
}

// The result is the exit status: `sigwait` gives 0 once a stop signal arrives. Locals go in
// reverse order, so the server is destroyed before the folder's lock.
int Serve(Korvex::Server::LocalServer::Options options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    options.log = [](const std::string& line) { std::cerr << "korvex-server: " + line + '\n'; };
    // One server to a state folder: two would share one database and one client-settings file.
    const std::unique_ptr<Engine::FolderLock> held = Engine::FolderLock::Take(options.stateDir);
    if (!held) {
        throw std::runtime_error("another korvex-server is already running on " + options.stateDir.string());
    }
    // This waits for the lock, as it would otherwise touch the folder of a server that is still
    // running.
    Engine::Files::RemoveDrafts(options.stateDir);
    const Korvex::Server::LocalServer server(std::move(options));
    // `std::endl` flushes, so that a program reading through a pipe has the address before the
    // wait begins.
    std::cout << "Listening on " << server.Settings().connectTo << "; client settings are in "
              << server.SettingsFile().string() << std::endl;
    int received = 0;
    return sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Korvex::Server::LocalServer::Options options;
    CLI::App app("The local stand-in for Korvex's servers.", "korvex-server");
    app.add_option("--state-dir", options.stateDir, "Folder for keys, accounts and client-settings.json")->required();
    app.add_option("--port", options.port, "Port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option(
           "--relay-port", options.relayPort,
           "Port of the real-time relay on 127.0.0.1 (default: any free one); a server started again on the same "
           "ports keeps the relay's addresses that its clients hold")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--content-dir", options.contentDir, "Output of korvex-pack (default: this build's)");
    app.add_option("--host-name", options.hostName,
                   "Host of its addresses, under localhost; a second server needs its own (default: korvex.localhost)");
    std::optional<std::string> referee;
    app.add_option("--referee", referee,
                   "Referee program that plays each real-time match beside its members; \"\" for none (default: "
                   "korvex-referee beside this program)");
    uint64_t seed = 0;
    CLI::Option* seeded = app.add_option(
        "--seed", seed,
        "Seed of the server's random draws, so that they repeat, for tests (default: a new one each start)");
    try {
        app.parse(argc, argv);
        // The count tells a given seed from none, so `--seed 0` is a seed like any other.
        if (seeded->count() > 0) options.seed = seed;
        if (!referee) {
            options.refereeProgram = RefereeBeside();
            // The default program may be missing, which costs a warning and the referee but not
            // the start.
            if (!options.refereeProgram.empty() && !std::filesystem::is_regular_file(options.refereeProgram)) {
                std::cerr << "korvex-server: no referee program at " << options.refereeProgram.string()
                          << ": real-time matches are judged by the members' books alone\n";
                options.refereeProgram.clear();
            }
        } else if (!referee->empty()) {
            // A program named on the command line must be executable, or the start fails.
            options.refereeProgram = std::filesystem::absolute(*referee);
            if (access(options.refereeProgram.c_str(), X_OK) != 0) {
                throw std::runtime_error("the referee program " + options.refereeProgram.string() + " cannot be run");
            }
        }
        return Serve(std::move(options));
    } catch (const CLI::Success& help) {
        // `CLI::Success` is a `std::exception` too, so it has to be caught first: `--help` ends
        // with status 0 here, while a bad option falls to the handler below.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "korvex-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
