#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The taps on the home characters and areas. Not built yet.
class HomeInputManager : public SingletonComponent<HomeInputManager> {
public:
    void Setup() { Engine::Unimplemented(); }
    void AttachController() { Engine::Unimplemented(); }
    void DetachController() { Engine::Unimplemented(); }
};

}  // namespace Korvex
