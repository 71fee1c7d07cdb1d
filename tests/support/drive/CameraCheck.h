#pragma once

#include <cstdint>
#include <string>

namespace Testing::Drive {

/// Watches the camera that follows a batted ball, frame by frame: the ball stays inside the picture, and the camera
/// stays above the ground with no wall between it and the ball.
class CameraCheck {
public:
    /// Looks at the frame just run.
    void Observe();

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;

private:
    int64_t m_Followed = 0;
    int64_t m_OutOfFrame = 0;
    int64_t m_UnderGround = 0;
    int64_t m_BehindWall = 0;
};

}  // namespace Testing::Drive
