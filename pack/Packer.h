#pragma once

#include <filesystem>

namespace Pack {

struct PackOptions {
    std::filesystem::path project;
    std::filesystem::path output;
    /// Packs even when no source has changed.
    bool force = false;
};

/// Checks and packs content/ and tests/content/ into `output`. Returns the number of errors, each printed as
/// "file:line: error: ...".
int PackContent(const PackOptions& options);

}  // namespace Pack
