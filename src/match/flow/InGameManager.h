#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// The match manager; it exists while a match scene is loaded.
class InGameManager final : public SingletonComponent<InGameManager> {
public:
    /// The app came back to the foreground during the match; the bench menu asks for the server time when it opens.
    bool IsRequestServerTime() const { return m_IsRequestServerTime; }
    void SetIsRequestServerTime(bool request) { m_IsRequestServerTime = request; }

private:
    bool m_IsRequestServerTime = false;

    REFLECT(InGameManager, Component)
};

}  // namespace Korvex
