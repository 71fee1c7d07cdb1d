#pragma once

namespace Korvex {

/// An object that a scene has load what it needs while the scene loads, and drop it when the scene goes.
class IOnLoadLoad {
public:
    virtual void Load() = 0;
    virtual void Destroy() = 0;

protected:
    ~IOnLoadLoad() = default;
};

}  // namespace Korvex
