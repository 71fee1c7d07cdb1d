// korvex-referee: the server's referee of a real-time room (see server/referee/program/Referee.h for what it writes),
// one room a process, or with --serve a fork of one loaded process for each room (see Serving.h there).
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "server/referee/program/Referee.h"
#include "server/referee/program/Serving.h"

namespace fs = std::filesystem;
using Korvex::RefereeProgram::kProgram;
using Korvex::RefereeProgram::Referee;
using Korvex::RefereeProgram::Serving;

int main(int argc, char** argv) {
    fs::path content;
    bool serve = false;
    CLI::App app("Plays a real-time room's match again from what the relay carries of it, as the server's referee.",
                 kProgram);
    app.add_option("--content", content, "The packed content folder")->required();
    app.add_flag("--serve", serve,
                 "Load what every room loads alike once, and fork a referee for each room asked on the standard input, "
                 "a Unix socket (see server/referee/program/Serving.h)");
    try {
        app.parse(argc, argv);
        if (!fs::is_directory(content)) throw std::runtime_error("no content folder at " + content.string());
        Referee referee(fs::absolute(content));
        if (serve) return Serving(referee).Serve();
        return referee.Run();
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << kProgram << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
