/*
 * Answers URL paths with files below one root folder. Resolve turns the path into a canonical file
 * inside the root, or an empty path; Answer then reads that file and tags it by its content, so
 * that an unchanged copy need not be sent again.
 */
#include "server/StaticFiles.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/net/Crypto.h"
#include "engine/storage/Files.h"

namespace Korvex::Server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, const char*> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
};

std::string ContentTypeOf(const fs::path& file) {
    for (const auto& [extension, type] : kContentTypes) {
        if (file.extension() == extension) {
            return type;
        }
    }
    return "application/octet-stream";
}

}  // namespace

StaticFiles::StaticFiles(const fs::path& root) : m_Root(fs::weakly_canonical(root)) {}

fs::path StaticFiles::Resolve(const std::string& urlPath) const {
    fs::path file = m_Root;
    for (const std::string& segment : Engine::Text::Split(urlPath, '/', true)) {
        // Refuses "..", which would climb out, along with hidden files, and a NUL, which would end
        // the path early for the system.
        if (segment.starts_with('.') || segment.find('\0') != std::string::npos) {
            return {};
        }
        file /= segment;
    }
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        // So "news" is tried as "news.html" when no file "news" exists.
        file += ".html";  // pages are addressed without their extension
    }
    file = fs::canonical(file, error);
    // The canonical path has its links resolved, so a link leading outside fails here. Whole
    // components are compared: "/srv/www2" is not inside "/srv/www".
    const bool inside = !error && std::ranges::mismatch(m_Root, file).in1 == m_Root.end();
    return inside ? file : fs::path();
}

Engine::HttpResponse StaticFiles::Answer(const std::string& urlPath, const std::string& ifNoneMatch) const {
    const fs::path file = Resolve(urlPath);
    auto content = Engine::Files::Read(file);
    if (!content) {
        return EmptyAnswer(Status::NotFound);
    }
    const std::string entityTag = '"' + Engine::Text::ToHex(Engine::Crypto::Sha256(*content)) + '"';
    Engine::HttpResponse answer = EmptyAnswer(ifNoneMatch == entityTag ? Status::NotModified : Status::Ok);
    answer.headers = {{"Content-Type", ContentTypeOf(file)}, {"ETag", entityTag}};
    if (answer.status == Status::Ok) {
        answer.body = std::move(*content);
    }
    return answer;
}

}  // namespace Korvex::Server
