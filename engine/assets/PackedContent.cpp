#include "engine/assets/PackedContent.h"

#include "engine/base/Log.h"

namespace Engine::PackedContent {

const std::filesystem::path& Directory() {
    static const std::filesystem::path directory = "content";
    Unimplemented();
    return directory;
}

}  // namespace Engine::PackedContent
