#include "src/platform/host/UrlUtil.h"

#include "engine/base/Log.h"

namespace Korvex {

void UrlUtil::DoUrlAction(const std::string&, const Engine::Action&) {
    Engine::Unimplemented();
}

}  // namespace Korvex
