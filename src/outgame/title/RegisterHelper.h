#pragma once

#include "src/core/base/Singleton.h"
#include "src/core/scene/GameSceneType.h"

namespace Korvex {

/// Tells the title and the registration whether this device has registered, and so where the start button leads.
class RegisterHelper final : public Singleton<RegisterHelper> {
public:
    /// The device holds a whole login record.
    static bool IsRegisterFinished();
    /// The game entrance for a registered device, else the registration.
    static GameSceneType GetNextScene();
};

}  // namespace Korvex
