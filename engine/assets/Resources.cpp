#include "engine/assets/Resources.h"

#include "engine/base/Log.h"

namespace Engine::Resources {

AssetPtr Load(std::string_view, AssetType) {
    Unimplemented();
    return nullptr;
}

}  // namespace Engine::Resources
