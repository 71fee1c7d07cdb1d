/*
 * Keeps the result of each shader search in a map, a failed one included, so a name that gave null
 * is not searched for again while the map lasts.
 */
#include "src/platform/resources/ShaderManager.h"

#include <map>
#include <string>

#include "engine/base/Reset.h"

namespace Korvex {
namespace {

Engine::Resettable<std::map<std::string, const Engine::Shader*, std::less<>>> s_shaderMap;

}  // namespace

const Engine::Shader* ShaderManager::Find(std::string_view shaderName) {
    auto entry = s_shaderMap->find(shaderName);
    if (entry == s_shaderMap->end()) {
        entry = s_shaderMap->emplace(shaderName, Engine::Shader::Find(shaderName)).first;
    }
    return entry->second;
}

}  // namespace Korvex
