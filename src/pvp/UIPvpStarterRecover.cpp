#include "src/pvp/UIPvpStarterRecover.h"

#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIPvpStarterRecover)

Ref<UIPvpStarterRecover> UIPvpStarterRecover::InstantiateUIPvpStarterRecover(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    return ResourceManager::I()->Instantiate<UIPvpStarterRecover>(IO::Category::UI, "UIPvpStarterRecover", parent);
}

}  // namespace Korvex
