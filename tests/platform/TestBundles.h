#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/base/Bytes.h"

namespace Testing {

/// A bundle of text assets, laid out as korvex-pack writes one.
Engine::Bytes TextBundle(const std::string& bundleFile, const std::vector<std::pair<std::string, std::string>>& texts);
/// A bundle of one template: a root of that name with a child "Child".
Engine::Bytes TemplateBundle(const std::string& bundleFile, const std::string& name);
/// The manifest's own bundle.
Engine::Bytes ManifestBundle(const std::vector<Engine::BundleManifest::Entry>& entries);

}  // namespace Testing
