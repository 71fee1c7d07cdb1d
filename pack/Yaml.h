#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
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
/// What `convert` makes of `source`, kept in the same cache under the source's kind and content, since drawing a
/// picture from its SVG takes far longer than reading the result. Without a cache folder it just converts.
Engine::Bytes ConvertCached(std::string_view kind, Engine::ByteView source,
                            const std::function<Engine::Bytes()>& convert);

}  // namespace Pack
