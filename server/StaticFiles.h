#pragma once

#include <filesystem>

#include "server/HttpsListener.h"

namespace Korvex::Server {

/// Serves the manifest, bundles, images and pages of one folder. No path leads out of it.
class StaticFiles {
public:
    explicit StaticFiles(const std::filesystem::path& root);

    Engine::HttpResponse Answer(const std::string& urlPath, const std::string& ifNoneMatch) const;

private:
    /// Empty when the path names nothing that may be served.
    std::filesystem::path Resolve(const std::string& urlPath) const;

    std::filesystem::path m_Root;
};

}  // namespace Korvex::Server
