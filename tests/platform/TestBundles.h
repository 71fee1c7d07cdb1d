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
/// The manifest's entry of a bundle file with these bytes: its hash is theirs.
Engine::BundleManifest::Entry EntryOf(const std::string& bundleFile, const Engine::Bytes& bytes);
/// The manifest's own bundle.
Engine::Bytes ManifestBundle(const std::vector<Engine::BundleManifest::Entry>& entries);

}  // namespace Testing
