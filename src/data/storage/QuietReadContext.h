#pragma once

#include <string>

#include "engine/reflect/Context.h"

namespace Korvex {

/// Reads data that may be damaged: failures are only counted, and the caller reports them once.
class QuietReadContext final : public Engine::ReadContext {
public:
    using ReadContext::ReadContext;

protected:
    void Report(const Engine::Value& /*where*/, const std::string& /*message*/) override {}
};

}  // namespace Korvex
