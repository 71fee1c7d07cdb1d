#pragma once

namespace Korvex {

/// The fielders' reach, shared by every character of a match.
class CharacterDefine {
public:
    /// The highest point a fielder catches standing, in metres.
    static float CatchableHeight() { return m_CatchableHeight; }
    /// The height at which a fly is best caught.
    static float BestCatchFlyHeight() { return 0.8f * CatchableHeight(); }
    /// How far from a fielder, across the ground, a ball can be caught.
    static float CatchableHorizontalDistance() { return m_CatchableHorizotalDistance; }
    /// The slowest throw, in metres per second.
    static float MinThrowingForce() { return m_MinThrowingForce; }

private:
    // Built-in defaults; the configuration replaces them once a match first starts.
    static inline float m_CatchableHeight = 2.0f;
    static inline float m_CatchableHorizotalDistance = 0.75f;
    static inline float m_MinThrowingForce = 22.0f;
};

}  // namespace Korvex
