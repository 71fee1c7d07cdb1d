#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct PackOptions {
    std::filesystem::path project;
    std::filesystem::path output;
    /// Packs even when no source has changed.
    bool force = false;
    /// The names of the generators to run; empty: every one there is. A small project of a test runs its own alone.
    std::vector<std::string> generators;
};

/// Checks and packs content/ and tests/content/ into `output`. Returns the number of errors, each printed as
/// "file:line: error: ...".
int PackContent(const PackOptions& options);

}  // namespace Pack
