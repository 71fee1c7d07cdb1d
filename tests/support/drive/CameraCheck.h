#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Testing::Drive {

/// Watches the camera that follows a batted ball, frame by frame: the ball stays inside the picture, and the camera
/// stays above the ground with no wall between it and the ball while the ball is in the field. A ball that has left
/// the field lies behind the fence from every camera that watches the field, so that is counted apart and is no fault.
/// On a fly, once a fielder runs to catch it, he stands in the picture too, head to feet and not under the play's
/// panel, for most of the flight, and the ball is never drawn smaller than a person can follow.
class CameraCheck {
public:
    /// The least share of a fly's followed frames, from the moment a fielder runs for it, with him in the picture.
    static constexpr double kFielderShare = 0.8;
    /// The least height of the ball in the picture, as a share of the picture's height, as drawn: 0.8 % is 10 pixels
    /// of a 1280-pixel screen, at which the ball with its rim stands out against the sky and the grass.
    static constexpr float kReadableShare = 0.0075f;

    /// Looks at the frame just run.
    void Observe();

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, or nothing.
    std::string Faults() const;
    /// What the last frame looked at showed: the view, the camera, its field of view, where the ball and the fly's
    /// fielder stood in the picture (0 to 1 from the bottom left) and the ball's drawn height in the picture.
    const std::string& LastFrame() const { return m_LastFrame; }

private:
    /// Ends the count of the fly followed now, if one was.
    void EndFly();

    /// What the followed ball is doing: in the air before it touched anything, on the ground, thrown by a fielder
    /// after a catch, or on its way to a home run.
    enum Kind { Fly, Grounder, Throw, Homerun, KindCount };

    std::array<int64_t, KindCount> m_Followed{};
    std::array<int64_t, KindCount> m_OutOfFrame{};
    int64_t m_UnderGround = 0;
    int64_t m_BehindWall = 0;
    int64_t m_BeyondFence = 0;
    /// Frames of a followed fly with a fielder running for it, and those of them with the fielder out of the picture.
    int64_t m_FielderWatched = 0;
    int64_t m_FielderOut = 0;
    /// Followed frames of a fly with the ball drawn smaller than readable.
    int64_t m_BallTooSmall = 0;
    std::string m_LastFrame;
    /// The fly followed now: its frames with a fielder running for it, and those with him out of the picture.
    struct FlyFrames {
        int64_t watched = 0;
        int64_t out = 0;
    };
    FlyFrames m_Fly;
    static bool IsJudged(const FlyFrames& fly);
    static bool IsFielderLost(const FlyFrames& fly);
    /// Flies followed long enough with a fielder running for them, and those of them with him out of the picture in
    /// more than the allowed share of their frames.
    int64_t m_FliesWithFielder = 0;
    int64_t m_FliesFielderLost = 0;
};

}  // namespace Testing::Drive
