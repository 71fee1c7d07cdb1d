/*
 * Decodes this build's packed master tables into one value and packs a value into a content
 * folder's master file.
 */
#include "tests/server/MasterFixture.h"

#include <fstream>
#include <stdexcept>

#include "engine/assets/PackedContent.h"
#include "engine/reflect/Encoding.h"
#include "engine/storage/Files.h"

namespace Testing {

Engine::Value ReadMasterTables() {
    const auto file = Engine::PackedContent::Directory() / Engine::PackedContent::kMasterFile;
    const std::optional<std::string> bytes = Engine::Files::ReadText(file);
    if (!bytes) {
        throw std::runtime_error(file.string() + " is missing: build the content first");
    }
    return Engine::DecodeMessagePack(*bytes);
}

void WriteMasterFile(const std::filesystem::path& contentDir, const Engine::Value& tables) {
    std::filesystem::create_directories(contentDir);
    // The temporary stream closes at the end of this statement, so a reader may open the file at
    // once; binary mode keeps newline translation off the packed bytes.
    std::ofstream(contentDir / Engine::PackedContent::kMasterFile, std::ios::binary)
        << Engine::EncodeMessagePack(tables);
}

}  // namespace Testing
