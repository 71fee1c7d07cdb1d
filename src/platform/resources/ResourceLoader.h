#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/platform/resources/IO.h"

namespace Korvex {

/// Loads a list of resources through the resource manager and tells when all have arrived.
class ResourceLoader {
public:
    struct Request {
        IO::Category category = IO::Category::Unknown;
        /// The name inside the category.
        std::string path;
    };

    void Load(const std::vector<Request>& requests);
    /// Also true before the first `Load`.
    bool IsLoaded() const;

private:
    /// Shared with the callbacks, which may outlive the loader.
    std::shared_ptr<std::vector<bool>> m_loadedFlags;
};

}  // namespace Korvex
