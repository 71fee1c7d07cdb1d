#pragma once

#include "engine/base/Reset.h"

namespace Korvex {

/// Base of a plain singleton: created on first use and kept until the engine is reset. `T` needs a public constructor
/// without arguments.
template <class T>
class Singleton {
public:
    static T* I() { return s_Instance.operator->(); }
    static T* GetInstance() { return I(); }
    /// Never creates the instance.
    static bool HasInstance() { return s_Instance.Exists(); }
    static bool IsValid() { return HasInstance(); }

private:
    static inline constinit Engine::Resettable<T> s_Instance;
};

}  // namespace Korvex
