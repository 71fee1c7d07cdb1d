#include "src/match/characters/MotionPoses.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Korvex {

namespace {

using Engine::ClipDefinition;
using Engine::KeyBlend;
using Engine::Vector3;

// Arms hang along the body: the right arm, out along +x, turns down about z by a negative angle, the left by a
// positive.
constexpr float kArmDown = 75.0f;
/// The hips' place over the figure's feet in its rest pose, where a track of their position starts and ends.
constexpr float kHipsHeight = 0.95f;

float Length(const ClipDefinition& clip) {
    return clip.length > 0.0f ? clip.length : 1.0f;
}

/// A bone held at one rotation over the whole clip.
void Hold(ClipDefinition& clip, const char* bone, const Vector3& euler) {
    clip.Track(bone, "rotation", KeyBlend::Smooth).Key(0, euler).Key(Length(clip), euler);
}

/// A key time strictly inside the clip, so that the keys around it stay in order.
float Inside(float t, float length) {
    return std::clamp(t, length * 0.05f, length * 0.95f);
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

/// The arms of a wind-up from the set to the stride, the glove arm on to the end of the clip; the throwing arm's and
/// forearm's tracks go on from the stride with the release and the follow-through.
void ArmsToTheStride(ClipDefinition& clip, float lift, float stride) {
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 60, -30))
        .Key(lift, Vector3(0, 70, -20))
        .Key(stride, Vector3(0, 40, 60));
    clip.Track("RightForeArm", "rotation", KeyBlend::Smooth).Key(0, Vector3::Zero).Key(stride, Vector3(0, 0, 100));
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, -60, 30))
        .Key(lift, Vector3(0, -70, 20))
        .Key(stride, Vector3(0, 30, 0))
        .Key(Length(clip), Vector3(0, 0, kArmDown));
}

/// "LeftArm" for "RightArm" and the reverse, in every part of a path.
std::string OtherSide(std::string_view path) {
    std::string mirrored;
    for (size_t at = 0; at < path.size();) {
        if (path.substr(at, 4) == "Left") {
            mirrored += "Right";
            at += 4;
        } else if (path.substr(at, 5) == "Right") {
            mirrored += "Left";
            at += 5;
        } else {
            mirrored += path[at++];
        }
    }
    return mirrored;
}

}  // namespace

void MotionPoses::Mirror(ClipDefinition& clip) {
    for (Engine::TrackDefinition& track : clip.tracks) {
        track.path = OtherSide(track.path);
        for (std::vector<float>& key : track.keys) {
            // A key is its time followed by its numbers. Mirroring across the plane x = 0 turns a rotation about x
            // the same way and those about y and z the other way; a place moves to the other side.
            if ((track.property == "rotation" || track.property == "euler") && key.size() >= 4) {
                key[2] = -key[2];
                key[3] = -key[3];
            } else if ((track.property == "position" || track.property == "rootPosition") && key.size() >= 2) {
                key[1] = -key[1];
            } else if (track.property == "rootYaw" && key.size() >= 2) {
                key[1] = -key[1];
            }
        }
    }
}

void MotionPoses::Stand(ClipDefinition& clip) {
    Hold(clip, "RightArm", {0, 0, -kArmDown});
    Hold(clip, "LeftArm", {0, 0, kArmDown});
    Hold(clip, "RightForeArm", {0, 0, -10});
    Hold(clip, "LeftForeArm", {0, 0, 10});
}

void MotionPoses::Run(ClipDefinition& clip, float stride) {
    const float length = Length(clip);
    const float half = length / 2;
    clip.Track("LeftUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(-stride, 0, 0))
        .Key(half, Vector3(stride, 0, 0))
        .Key(length, Vector3(-stride, 0, 0));
    clip.Track("RightUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(stride, 0, 0))
        .Key(half, Vector3(-stride, 0, 0))
        .Key(length, Vector3(stride, 0, 0));
    clip.Track("LeftLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(stride, 0, 0))
        .Key(half, Vector3(10, 0, 0))
        .Key(length, Vector3(stride, 0, 0));
    clip.Track("RightLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(10, 0, 0))
        .Key(half, Vector3(stride, 0, 0))
        .Key(length, Vector3(10, 0, 0));
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(-stride, 0, -kArmDown))
        .Key(half, Vector3(stride, 0, -kArmDown))
        .Key(length, Vector3(-stride, 0, -kArmDown));
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(stride, 0, kArmDown))
        .Key(half, Vector3(-stride, 0, kArmDown))
        .Key(length, Vector3(stride, 0, kArmDown));
    Hold(clip, "RightForeArm", {0, -60, 0});
    Hold(clip, "LeftForeArm", {0, 60, 0});
    Hold(clip, "Spine", {stride / 4, 0, 0});
}

void MotionPoses::Catch(ClipDefinition& clip, float height, float catchTime) {
    const float length = Length(clip);
    const float at = Inside(catchTime, length);
    // The glove arm comes round to the front, raised with the ball's height.
    // A high ball has the glove up over the head; a low one the arm down to the ground.
    const float raise = height > 0 ? 50.0f * height : 20.0f * height;
    const Vector3 reach(0, 80, kArmDown * (1.0f - Clamp01(height + 1.0f)) - raise);
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 0, kArmDown))
        .Key(at, reach)
        .Key(length, Vector3(0, 40, kArmDown / 2));
    Hold(clip, "RightArm", {0, 0, -kArmDown});
    const float bend = height < 0 ? -45.0f * height : 0.0f;
    clip.Track("Spine", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(at, Vector3(bend, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("LeftUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(at, Vector3(-bend, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("RightUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(at, Vector3(-bend, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("LeftLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(at, Vector3(bend * 1.5f, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("RightLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(at, Vector3(bend * 1.5f, 0, 0))
        .Key(length, Vector3::Zero);
}

void MotionPoses::Throw(ClipDefinition& clip, float releaseTime) {
    const float length = Length(clip);
    const float release = Inside(releaseTime, length);
    const float cock = release * 0.6f;
    // The arm goes up and back, comes over the top at the release and finishes down across the body.
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 0, -kArmDown))
        .Key(cock, Vector3(0, 60, 30))
        .Key(release, Vector3(0, -40, 60))
        .Key(length, Vector3(0, -70, -kArmDown));
    clip.Track("RightForeArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(cock, Vector3(0, 0, 90))
        .Key(release, Vector3(0, 0, 10))
        .Key(length, Vector3::Zero);
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 0, kArmDown))
        .Key(cock, Vector3(0, 40, 0))
        .Key(length, Vector3(0, 0, kArmDown));
    clip.Track("Spine", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(cock, Vector3(0, 40, 0))
        .Key(release, Vector3(20, -30, 0))
        .Key(length, Vector3(10, -10, 0));
    // The glove-side leg lifts with its knee bent and strides out straight as the arm comes over.
    clip.Track("LeftUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(cock, Vector3(-40, 0, 0))
        .Key(release, Vector3(-30, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("LeftLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(cock, Vector3(60, 0, 0))
        .Key(release, Vector3(10, 0, 0))
        .Key(length, Vector3::Zero);
}

void MotionPoses::WindUp(ClipDefinition& clip, float releaseTime) {
    const float length = Length(clip);
    const float release = Inside(releaseTime, length);
    const float lift = release * 0.45f;
    const float stride = release * 0.8f;
    clip.Track("LeftUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(-85, 0, 0))
        .Key(stride, Vector3(-45, 0, 0))
        .Key(length, Vector3(-20, 0, 0));
    clip.Track("LeftLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(90, 0, 0))
        .Key(stride, Vector3(20, 0, 0))
        .Key(length, Vector3::Zero);
    clip.Track("RightLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(15, 0, 0))
        .Key(release, Vector3(40, 0, 0))
        .Key(length, Vector3(60, 0, 0));
    clip.Track("Spine", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(-10, 70, 0))
        .Key(release, Vector3(30, -20, 0))
        .Key(length, Vector3(40, -30, 0));
    ArmsToTheStride(clip, lift, stride);
    clip.Track("RightArm", "rotation").Key(release, Vector3(0, -40, 60)).Key(length, Vector3(0, -80, -kArmDown));
    clip.Track("RightForeArm", "rotation").Key(release, Vector3(0, 0, 10)).Key(length, Vector3::Zero);
}

void MotionPoses::Delivery(ClipDefinition& clip, float releaseTime, bool quick) {
    const float length = Length(clip);
    const float release = Inside(releaseTime, length);
    const float turn = release * 0.25f;
    const float lift = release * 0.45f;
    const float stride = release * 0.8f;
    // The arm and trunk keep turning past the release at the pace they came in with: the spline through the keys
    // slows at a key as much as the slower of its two sides, and a follow-through spread evenly to the end of the
    // clip would bring the arm nearly to rest in the very moment the ball leaves the hand.
    const float through = release + (length - release) * 0.06f;
    // The hips turn the glove side to the plate, so that the lifted knee is seen side on from home, then drop and
    // drive toward the plate with the stride, opening as the front foot lands; the trunk turns after them. The quick
    // delivery lifts the knee lower and sooner gives it up.
    const float liftThigh = quick ? -55.0f : -90.0f;
    const float liftKnee = quick ? 70.0f : 95.0f;
    const float sideOn = quick ? 80.0f : 85.0f;
    clip.Track("Hips", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(turn, Vector3(0, sideOn * 0.7f, 0))
        .Key(lift, Vector3(0, sideOn, 0))
        .Key(stride, Vector3::Zero)
        .Key(release, Vector3::Zero)
        .Key(through, Vector3(0, -10, 0))
        .Key(length, Vector3(0, -25, 0));
    // Up over the pivot foot at the lift, then low and forward: the feet stay where the stride plants them, the
    // front one some 0.75 m ahead of the rubber and the pivot foot on it until it drags after the release.
    clip.Track("Hips", "position", KeyBlend::Smooth)
        .Key(0, Vector3(0, kHipsHeight, 0))
        .Key(lift, Vector3(0, kHipsHeight + 0.01f, -0.04f))
        .Key(stride, Vector3(0, kHipsHeight - 0.15f, 0.3f))
        .Key(release, Vector3(0, kHipsHeight - 0.15f, 0.4f))
        .Key(through, Vector3(0, kHipsHeight - 0.15f, 0.44f))
        .Key(length, Vector3(0, kHipsHeight - 0.09f, 0.55f));
    clip.Track("LeftUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(liftThigh, 0, 0))
        .Key(stride, Vector3(-41, 0, 0))
        .Key(release, Vector3(-50, 0, 0))
        .Key(through, Vector3(-51, 0, 0))
        .Key(length, Vector3(-38, 0, 0));
    clip.Track("LeftLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(liftKnee, 0, 0))
        .Key(stride, Vector3(14, 0, 0))
        .Key(release, Vector3(42, 0, 0))
        .Key(through, Vector3(53, 0, 0))
        .Key(length, Vector3(45, 0, 0));
    clip.Track("RightUpLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(-3, 0, 0))
        .Key(stride, Vector3(-2, 0, 0))
        .Key(release, Vector3(15, 0, 0))
        .Key(through, Vector3(25, 0, 0))
        .Key(length, Vector3(10, 0, 0));
    clip.Track("RightLeg", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(5, 0, 0))
        .Key(stride, Vector3(53, 0, 0))
        .Key(release, Vector3(45, 0, 0))
        .Key(through, Vector3(55, 0, 0))
        .Key(length, Vector3(70, 0, 0));
    // The trunk, on the turning hips: closed at the lift, still closed as they open at the stride, then square to the
    // plate and bent over it at the release.
    clip.Track("Spine", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(lift, Vector3(-10, -10, 0))
        .Key(stride, Vector3(5, 15, 0))
        .Key(release, Vector3(25, -5, 0))
        .Key(through, Vector3(40, -30, 0))
        .Key(length, Vector3(40, -5, 0));
    ArmsToTheStride(clip, lift, stride);
    clip.Track("RightArm", "rotation")
        .Key(release, Vector3(0, -20, 60))
        .Key(through, Vector3(0, -80, 30))
        .Key(length, Vector3(0, -80, -kArmDown));
    clip.Track("RightForeArm", "rotation")
        .Key(release, Vector3(0, 0, 40))
        .Key(through, Vector3(0, 0, -15))
        .Key(length, Vector3::Zero);
}

void MotionPoses::BattingStance(ClipDefinition& clip) {
    Hold(clip, "Spine", {10, -70, 0});
    Hold(clip, "RightArm", {0, 60, -40});
    Hold(clip, "LeftArm", {0, -50, 20});
    Hold(clip, "RightForeArm", {0, 0, 100});
    Hold(clip, "LeftForeArm", {0, 0, -60});
    Hold(clip, "LeftUpLeg", {-20, 0, 0});
    Hold(clip, "RightUpLeg", {-20, 0, 0});
    Hold(clip, "LeftLeg", {30, 0, 0});
    Hold(clip, "RightLeg", {30, 0, 0});
}

void MotionPoses::Swing(ClipDefinition& clip, float contactTime) {
    const float length = Length(clip);
    const float contact = Inside(contactTime, length);
    clip.Track("Spine", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(10, -80, 0))
        .Key(contact, Vector3(10, 0, 0))
        .Key(length, Vector3(10, 90, 0));
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 60, -40))
        .Key(contact, Vector3(0, 80, -10))
        .Key(length, Vector3(0, 20, 60));
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, -50, 20))
        .Key(contact, Vector3(0, 80, 10))
        .Key(length, Vector3(0, 100, -30));
    clip.Track("RightForeArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 0, 100))
        .Key(contact, Vector3(0, 0, 10))
        .Key(length, Vector3(0, 0, 60));
    Hold(clip, "LeftUpLeg", {-25, 0, 0});
    Hold(clip, "LeftLeg", {10, 0, 0});
    Hold(clip, "RightUpLeg", {-10, 0, 0});
    Hold(clip, "RightLeg", {40, 0, 0});
}

void MotionPoses::Bunt(ClipDefinition& clip) {
    Hold(clip, "Spine", {20, -20, 0});
    Hold(clip, "RightArm", {0, 80, -10});
    Hold(clip, "LeftArm", {0, 70, 10});
    Hold(clip, "LeftUpLeg", {-40, 0, 0});
    Hold(clip, "RightUpLeg", {-40, 0, 0});
    Hold(clip, "LeftLeg", {60, 0, 0});
    Hold(clip, "RightLeg", {60, 0, 0});
}

void MotionPoses::Slide(ClipDefinition& clip) {
    const float length = Length(clip);
    clip.Track("Hips", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(length * 0.3f, Vector3(-25, 0, 0))
        .Key(length, Vector3(-30, 0, 0));
    Hold(clip, "LeftUpLeg", {-30, 0, 0});
    Hold(clip, "RightUpLeg", {-60, 0, 0});
    Hold(clip, "RightLeg", {80, 0, 0});
    Hold(clip, "RightArm", {0, 0, 30});
    Hold(clip, "LeftArm", {0, 0, -30});
}

void MotionPoses::Dive(ClipDefinition& clip) {
    const float length = Length(clip);
    clip.Track("Hips", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(length * 0.4f, Vector3(20, 0, 25))
        .Key(length, Vector3(25, 0, 35));
    Hold(clip, "LeftArm", {0, 0, -40});
    Hold(clip, "RightArm", {0, 0, -kArmDown});
}

void MotionPoses::Signal(ClipDefinition& clip) {
    const float length = Length(clip);
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 0, -kArmDown))
        .Key(length * 0.3f, Vector3(0, 0, 80))
        .Key(length, Vector3(0, 0, 80));
    clip.Track("RightForeArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3::Zero)
        .Key(length * 0.3f, Vector3(0, 0, 60))
        .Key(length, Vector3(0, 0, 60));
    Hold(clip, "LeftArm", {0, 0, kArmDown});
}

void MotionPoses::SafeSign(ClipDefinition& clip) {
    const float length = Length(clip);
    clip.Track("RightArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, 60, 0))
        .Key(length * 0.3f, Vector3(0, 0, 0))
        .Key(length, Vector3(0, 0, 0));
    clip.Track("LeftArm", "rotation", KeyBlend::Smooth)
        .Key(0, Vector3(0, -60, 0))
        .Key(length * 0.3f, Vector3(0, 0, 0))
        .Key(length, Vector3(0, 0, 0));
}

void MotionPoses::Crouch(ClipDefinition& clip) {
    Hold(clip, "LeftUpLeg", {-45, 0, -20});
    Hold(clip, "RightUpLeg", {-45, 0, 20});
    Hold(clip, "LeftLeg", {60, 0, 0});
    Hold(clip, "RightLeg", {60, 0, 0});
    Hold(clip, "Spine", {20, 0, 0});
    Hold(clip, "LeftArm", {0, 70, 20});
    Hold(clip, "RightArm", {0, 0, -kArmDown});
}

void MotionPoses::Rise(ClipDefinition& clip) {
    const float length = Length(clip);
    const auto rise = [&clip, length](const char* bone, const Vector3& crouched, const Vector3& standing) {
        clip.Track(bone, "rotation", KeyBlend::Smooth).Key(0, crouched).Key(length, standing);
    };
    rise("LeftUpLeg", {-45, 0, -20}, Vector3::Zero);
    rise("RightUpLeg", {-45, 0, 20}, Vector3::Zero);
    rise("LeftLeg", {60, 0, 0}, Vector3::Zero);
    rise("RightLeg", {60, 0, 0}, Vector3::Zero);
    rise("Spine", {20, 0, 0}, Vector3::Zero);
    rise("LeftArm", {0, 70, 20}, {0, 0, kArmDown});
    rise("RightArm", {0, 0, -kArmDown}, {0, 0, -kArmDown});
}

}  // namespace Korvex
