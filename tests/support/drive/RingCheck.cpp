#include "tests/support/drive/RingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/shot/ShotManagerServices.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/FieldState.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::InGameBallShotManager;
using Korvex::InGameScoreManager;

/// A pitch is over well within this many frames of its circle's first showing.
constexpr int kPitchFrames = 600;
/// With pictures asked for: of the first pitches, the frames in which the circle is drawn this narrow or less.
constexpr float kShotWidth = 48;
constexpr int kShotPitches = 4;

constexpr const char* kQuickDelivery = "Pitcher.QuickRelease";

/// What one frame showed of the pitch.
struct Sample {
    std::optional<float> ring;
    std::optional<float> icon;
    std::optional<float> ballZ;
    std::optional<float> zoneZ;
    /// The swing zone's reach in front of its centre and behind it.
    float zoneFore = 0;
    float zoneBack = 0;
    /// As this frame leaves it, a press would lock the bat; the pitch's flight has ended and a swing no longer
    /// meets the ball.
    bool locks = false;
    bool flightOver = false;
    /// Where a swing judged this far beyond the end of this frame finds the ball, and whether the flight has ended
    /// by then: the judgement of a press read in a frame longer than one of the match's full rate.
    std::optional<float> judgedZ;
    bool flightOverJudged = false;
    /// Where the pitcher's throwing hand holds the ball, as the figure is drawn.
    std::optional<Vector3> hand;
    /// The pitcher is in his quick delivery, with runners on.
    bool quick = false;
    /// How far the pitcher's feet, the foot of his figure, stand above the ground under him.
    std::optional<float> aboveGround;
    /// The frame's picture was shown: with frames left out, only those show the circle.
    bool shown = true;
};

Sample Look() {
    Sample sample;
    sample.ring = ScreenWidthOf(kCircle);
    sample.icon = ScreenWidthOf(kBallIcon);
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
    if (const Ref<SceneObject> ball = shots ? shots->Ball() : nullptr) sample.ballZ = ball->Position().z;
    const float beyond = Korvex::MitManager::SwingJudgementAfter(Time::UnscaledDelta()).beyond;
    if (sample.ballZ) sample.judgedZ = beyond > 0 ? shots->PitchPointAhead(beyond).z : *sample.ballZ;
    if (const Ref<Korvex::SwingZone> zone = Korvex::ShotServices::GetSwingZone()) {
        sample.zoneZ = zone->Object().Position().z;
        sample.zoneFore = zone->SwingZoneFore();
        sample.zoneBack = zone->SwingZoneBack();
    }
    if (const Ref<Korvex::MitManager> mit = Korvex::MitManager::IsValid() ? Korvex::MitManager::I() : nullptr)
        sample.locks = mit->CheckLockEnable();
    const Ref<Korvex::BatterControllerSkelton> batter =
        Korvex::CurrentPlayers::Batter<Korvex::BatterControllerSkelton>();
    sample.flightOver = batter && batter->IsEndPitching();
    sample.flightOverJudged = sample.flightOver || (beyond > 0 && shots && !shots->IsPitchFlyingAhead(beyond));
    // The point the pitch is released from: the ball bone of the pitcher's throwing hand.
    sample.hand = Korvex::ShotServices::ReleaseStartPosition();
    const Ref<Korvex::GameCharacterController> pitcher = Korvex::CurrentPlayers::Pitcher();
    const Ref<Korvex::GameCharacterAvatar> avatar = pitcher ? pitcher->MyAvatar() : nullptr;
    if (const Ref<Animator> animator = avatar ? avatar->MyAnimator() : nullptr)
        sample.quick = animator->CurrentState().IsName(kQuickDelivery);
    if (pitcher) {
        const Vector3 feet = pitcher->Object().Position();
        sample.aboveGround = feet.y - Korvex::FieldState::GroundHeightAt(feet);
    }
    return sample;
}

bool IsHalfOver() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    return score && (score->CurrentTurn() != 0 || score->IsGameSet());
}

bool IsPitchOver() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
    return !ScreenWidthOf(kCircle) && !(shots && shots->Ball());
}

/// Reads the frames of one pitch: from the release on, when the circle closed and when the ball reached the zone.
void Judge(const std::vector<Sample>& frames, RingPitch& pitch) {
    for (const Sample& frame : frames) {
        if (frame.aboveGround) pitch.offGround = std::max(pitch.offGround, std::abs(*frame.aboveGround));
    }
    int release = -1;
    for (size_t i = 0; i < frames.size() && release < 0; ++i)
        if (frames[i].icon) release = static_cast<int>(i);
    if (release < 0) return;
    const float iconAtRelease = *frames[static_cast<size_t>(release)].icon;
    for (int i = 0; i < release; ++i) {
        const Sample& frame = frames[static_cast<size_t>(i)];
        if (frame.shown && frame.ring && *frame.ring <= iconAtRelease + kWholeUnit) pitch.closedBeforeRelease = true;
    }
    const Korvex::MitManager::SwingJudgement judgement = Korvex::MitManager::SwingJudgementAfter(Time::UnscaledDelta());
    int pastCentre = -1;
    for (size_t i = static_cast<size_t>(release); i < frames.size(); ++i) {
        const Sample& frame = frames[i];
        const int at = static_cast<int>(i) - release;
        if (pitch.ringClosed < 0 && frame.shown && frame.ring && frame.icon && *frame.ring <= *frame.icon + kWholeUnit)
            pitch.ringClosed = at;
        // The closed circle's picture stands until the next frame shown.
        if (pitch.ringClosed >= 0 && pitch.ringStands < 0 && at > pitch.ringClosed && frame.shown)
            pitch.ringStands = at - pitch.ringClosed;
        if (pitch.ballAtZone < 0 && frame.ballZ && frame.zoneZ && *frame.ballZ <= *frame.zoneZ) pitch.ballAtZone = at;
        // A press made as this frame runs, shown or not, read in the next: the bat locks as this frame left the ball,
        // and the swing is judged one fixed step after the end of the frame that read it, at the end of the frame
        // after, where the frame after that draws the ball; unless the flight has ended by then.
        const size_t judgedAt = i + 1 + static_cast<size_t>(judgement.frameEnds);
        if (judgedAt >= frames.size() || !frame.locks) continue;
        const Sample& judged = frames[judgedAt];
        if (judged.flightOverJudged || !judged.judgedZ || !judged.zoneZ) continue;
        const float depth = *judged.judgedZ - *judged.zoneZ;
        const float reach = depth >= 0 ? judged.zoneFore : judged.zoneBack;
        if (!(reach > 0) || std::abs(depth) > reach) continue;
        if (pitch.firstPressFrame < 0) pitch.firstPressFrame = at;
        pitch.lastPressFrame = at;
        if (depth >= 0) {
            pitch.pressFrame = at;
        } else if (pastCentre < 0) {
            pastCentre = at;
        }
    }
    if (pitch.pressFrame < 0) pitch.pressFrame = pastCentre;
    // Where no later press meets the ball, the one a frame earlier, so that a press a frame late still meets it.
    if (pitch.pressFrame == pitch.lastPressFrame && pitch.pressFrame > pitch.firstPressFrame) --pitch.pressFrame;
    if (pitch.ringClosed >= 0 && pitch.ringStands < 0)
        pitch.ringStands = static_cast<int>(frames.size()) - release - pitch.ringClosed;
    // The hand lets the ball go in the frame in which the ball first flies, moving toward the plate (down the z axis)
    // as fast as it ever does in the delivery.
    int shot = -1;
    for (size_t i = 0; i < frames.size() && shot < 0; ++i)
        if (frames[i].ballZ) shot = static_cast<int>(i);
    if (shot < 1) return;
    pitch.quick = frames[static_cast<size_t>(shot) - 1].quick;
    float fastest = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        const std::optional<Vector3>& before = frames[i - 1].hand;
        const std::optional<Vector3>& now = frames[i].hand;
        if (!before || !now) continue;
        const float speed = (before->z - now->z) * static_cast<float>(Time::TargetFrameRate());
        if (speed > fastest) {
            fastest = speed;
            pitch.handFastest = static_cast<int>(i) - shot;
        }
        if (static_cast<int>(i) == shot) pitch.handSpeed = speed;
    }
}

}  // namespace

std::string RingPitch::ToJson() const {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0f", kmh);
    return "{\"seed\":" + std::to_string(seed) + ",\"pitch\":" + std::to_string(pitch) + ",\"kind\":\"" + kind +
           "\",\"kmh\":" + speed + ",\"timing\":\"" + timing + "\",\"ring_closed\":" + std::to_string(ringClosed) +
           ",\"ring_stands\":" + std::to_string(ringStands) + ",\"ball_at_zone\":" + std::to_string(ballAtZone) +
           ",\"press_frame\":" + std::to_string(pressFrame) + ",\"first_press\":" + std::to_string(firstPressFrame) +
           ",\"last_press\":" + std::to_string(lastPressFrame) +
           ",\"closed_before_release\":" + (closedBeforeRelease ? "true" : "false") + ",\"delivery\":\"" +
           (quick ? "quick" : "normal") + "\",\"hand_fastest\":" + std::to_string(handFastest) +
           ",\"hand_speed\":" + Engine::Format("{0:0.0}", handSpeed) +
           ",\"off_ground\":" + Engine::Format("{0:0.000}", offGround) + ",\"holds\":" + (Holds() ? "true" : "false") +
           "}";
}

int CheckRing(const Options& options, int maxPitches, std::ostream& out, const std::filesystem::path& shotsDir) {
    Session session(options);
    GoToMatchSetup(session);
    StartMatchFromSetup(session);
    int broken = 0;
    for (int pitch = 0; pitch < maxPitches; ++pitch) {
        session.RunUntil([] { return IsHalfOver() || ScreenWidthOf(kCircle).has_value(); }, "the next pitch");
        if (IsHalfOver()) break;
        // Every frame is read, shown or not: a press made while a picture stands may be read in any of them.
        std::vector<Sample> frames;
        frames.push_back(Look());
        session.SetEveryFrameWatcher([&frames](bool shown) {
            frames.push_back(Look());
            frames.back().shown = shown;
        });
        bool shooting = false;
        for (int frame = 0; frame < kPitchFrames && !(frames.size() > 1 && IsPitchOver()); ++frame) {
            session.RunFrame();
            const std::optional<float>& ring = frames.back().ring;
            const bool closing = ring && *ring <= kShotWidth;
            if (!shotsDir.empty() && pitch < kShotPitches && (closing || shooting)) {
                ScriptCommands::Screenshot(shotsDir / Engine::Format("pitch{0}-frame{1:D3}.png", pitch + 1, frame + 1));
            }
            shooting = closing;
        }
        session.SetEveryFrameWatcher(nullptr);
        RingPitch line;
        line.seed = options.seed;
        line.pitch = pitch + 1;
        if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
            line.kind = EnumName(shots->LastSelectPitchType());
            line.kmh = shots->PitchingSpeed();
            line.timing = EnumName(shots->CurrentSelectPitchTiming());
        }
        Judge(frames, line);
        out << line.ToJson() << std::endl;
        broken += line.Holds() ? 0 : 1;
    }
    session.Finish();
    return broken;
}

}  // namespace Testing::Drive
