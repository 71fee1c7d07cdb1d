#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Testing::Drive {

/// Watches the camera that follows a batted ball, frame by frame: the ball stays inside the picture, and the camera
/// stays above the ground with no wall between it and the ball while the ball is in the field. A ball that has left
/// the field lies behind the fence from every camera that watches the field, so that is counted apart and is no fault.
class CameraCheck {
public:
    /// Looks at the frame just run.
    void Observe();

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;

private:
    /// What the followed ball is doing: in the air before it touched anything, on the ground, thrown by a fielder
    /// after a catch, or on its way to a home run.
    enum Kind { Fly, Grounder, Throw, Homerun, KindCount };

    std::array<int64_t, KindCount> m_Followed{};
    std::array<int64_t, KindCount> m_OutOfFrame{};
    int64_t m_UnderGround = 0;
    int64_t m_BehindWall = 0;
    int64_t m_BeyondFence = 0;
};

}  // namespace Testing::Drive
