/*
 * Turns the command line into PackOptions, hands them to PackContent and maps the outcome to an
 * exit code: 0 when no errors are counted, 1 for counted errors or a thrown std::exception.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/Packer.h"

int main(int argc, char** argv) {
    Pack::PackOptions options;
    CLI::App app("Checks the content of Korvex and packs it into built-in resources and bundles.", "korvex-pack");
    app.add_option("--project", options.project, "The repository, which holds content/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "Where the packed content goes")->required();
    app.add_flag("--force", options.force, "Pack even what has not changed");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for --help also arrives here as a ParseError; exit prints the text and gives 0
        // for it, nonzero for real mistakes.
        return app.exit(error);
    }
    try {
        const int errors = Pack::PackContent(options);
        if (errors > 0) {
            std::cerr << "korvex-pack: " << errors << (errors == 1 ? " error\n" : " errors\n");
            return 1;
        }
    } catch (const std::exception& fault) {
        std::cerr << "korvex-pack: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
