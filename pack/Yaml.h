#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace Pack {

/// Reads YAML into a `Value` whose every node carries its file and line. Plain scalars become null, booleans,
/// integers or floats where they spell one; quoted ones stay texts. A fault is reported and gives nil.
Engine::Value ParseYaml(std::string_view text, std::string_view file);
/// The same for a file. With a cache folder, a file read before is taken from there, lines and all.
Engine::Value LoadYaml(const std::filesystem::path& path, std::string_view shownName);
/// Empty for none.
void SetYamlCache(std::filesystem::path folder);
/// Removes what the files read since `SetYamlCache` did not use.
void PruneYamlCache();

}  // namespace Pack
