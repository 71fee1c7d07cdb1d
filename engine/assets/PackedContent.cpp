/*
 * Holds two process-wide settings, the content directory and the test-resources switch; the
 * directory is worked out on first use unless one was set before.
 */
#include "engine/assets/PackedContent.h"

#include <optional>
#include <system_error>

namespace Engine::PackedContent {
namespace {

// Not reset with the engine: the choice belongs to the process.
std::optional<std::filesystem::path> g_Directory;
bool g_UsesTestResources = false;

}  // namespace

const std::filesystem::path& Directory() {
    if (!g_Directory) {
        // Two levels up from the resolved program: /opt/app/bin/game gives /opt/app/content. If
        // the link cannot be read, `content` under the working directory serves.
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        g_Directory = error ? std::filesystem::path("content") : program.parent_path().parent_path() / "content";
    }
    return *g_Directory;
}

void SetDirectory(std::filesystem::path directory) {
    g_Directory = std::move(directory);
}

bool UsesTestResources() {
    return g_UsesTestResources;
}

void SetUsesTestResources(bool use) {
    g_UsesTestResources = use;
}

}  // namespace Engine::PackedContent
