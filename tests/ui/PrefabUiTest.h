#pragma once

#include "engine/assets/Resources.h"
#include "tests/platform/PackedBundles.h"
#include "tests/ui/UiKit.h"

namespace Korvex::Testing {

/// An interface test of the game's own prefabs, from its packed content, placed under the interface's root.
class PrefabUiTest : public UiTest {
protected:
    /// The prefab of that name placed under the root; null where it cannot be loaded.
    Ref<SceneObject> Place(const char* name) {
        const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(name);
        return prefab ? Instantiate(prefab, m_Root) : Ref<SceneObject>();
    }

    ::Testing::PackedBundles m_Bundles;
};

}  // namespace Korvex::Testing
