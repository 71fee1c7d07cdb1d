#pragma once

namespace Korvex {

/// An object that a scene sets up when it runs, and shuts down after.
class IOnRunSetup {
public:
    virtual void Setup() = 0;
    virtual void Shutdown() = 0;

protected:
    ~IOnRunSetup() = default;
};

}  // namespace Korvex
