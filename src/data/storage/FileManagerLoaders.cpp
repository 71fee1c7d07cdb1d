/*
 * Makes resource loaders. A category is first turned into its directory, and one that has no
 * directory gives no loader.
 */
#include "src/data/storage/FileManager.h"

namespace Korvex {

std::optional<SmartLoader> FileManager::CreateLoader(IO::Category category, bool useAssetBundle) {
    const std::string_view directory = IO::DirectoryOf(category);
    if (directory.empty()) {
        return std::nullopt;
    }
    return CreateLoader(std::string(directory), useAssetBundle);
}

SmartLoader FileManager::CreateLoader(const std::string& path, bool useAssetBundle) {
    return SmartLoader(path, useAssetBundle);
}

}  // namespace Korvex
