#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"
#include "tests/platform/FakeContentServer.h"

namespace Korvex {
class AssetBundleManager;
class ResourceManager;
}  // namespace Korvex

namespace Testing {

/// The game's own packed bundles, served as the content server would, with the bundle system and the resource
/// manager that load them: for tests of code that builds from real content.
class PackedBundles {
public:
    PackedBundles();

    /// Loads the bundles by name ("Avatar/Materials/uni/chr_00_uni_01") and waits for them: false when one failed.
    [[nodiscard]] bool Load(const std::vector<std::string>& names);

    Engine::Ref<Korvex::ResourceManager> Resources() const { return m_Resources; }

private:
    FakeContentServer m_Server;
    Engine::Ref<Korvex::AssetBundleManager> m_Bundles;
    Engine::Ref<Korvex::ResourceManager> m_Resources;
};

}  // namespace Testing
