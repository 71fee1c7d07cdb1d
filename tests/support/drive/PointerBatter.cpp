#include "tests/support/drive/PointerBatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/score/ScoreRecords.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::BattingRecord;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

constexpr const char* kCircle = "MatchScreens/Screens/UIBatting/Root/BallCursor/Circle";
constexpr const char* kBallIcon = "MatchScreens/Screens/UIBatting/Root/BallCursor";
constexpr const char* kZoneFrame = "MatchScreens/Screens/UIBatting/Root/StrikeArea";
constexpr const char* kBatCore = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Normal";
/// The bunt bat, which stands in for the cores while the batter is in the bunt stance.
constexpr const char* kBuntBat = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Bat";
constexpr const char* kDiamond = "MatchScreens/Screens/UIDefense/Root";
/// A point clear of every button, for the click that swings.
constexpr Vector2 kClickPoint{360, 700};

/// The circle's width in pixels at which the bat is dragged onto the ball icon, and the one from which the click is
/// timed: it narrows from 96 to the icon's size as the ball flies from the release to the swing zone.
constexpr float kDragWidth = 70;
/// Moves of the finger that bring the bat's core onto the ball icon.
constexpr int kDragSteps = 3;
constexpr float kCueWidth = 50;
/// Frames from the cue to the aimed click: the middle of the frames in which a click meets the ball.
constexpr int kCueToClickFrames = 7;
constexpr double kFrameMs = 1000.0 / 60.0;
/// Frames from the press for the bunt bat to the ball in play or gone by, at the most.
constexpr int kBuntFrames = 180;
/// Frames after the click within which a ball in play shows the fielding diamond.
constexpr int kPitchEndFrames = 60;

bool IsShown(const char* path) {
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    return object && object->ActiveInHierarchy();
}

bool IsBuntStance() {
    const std::shared_ptr<Korvex::InGameSettings> settings =
        Korvex::InGameManager::IsValid() ? Korvex::InGameManager::GameSettings() : nullptr;
    return settings && settings->BuntMode;
}

/// A bunt, as a player lays one down: the finger brings the bunt bat up or down to the ball icon's height (the bat
/// moves only up and down, and a sideways move would turn the bunt's direction) and stays down, for the batter bunts
/// by himself once the ball is near; lifting it earlier would draw the bat back. It is lifted once the ball is in
/// play or past.
PitchOutcome BuntPitch(Session& session) {
    Vector2 finger = ScreenPointOrFail(kBuntBat);
    Finger(session, Input::Press, finger);
    // The ball icon drops as the ball comes in: the bat follows it (it stays put once the batter has squared round
    // for the ball), until the ball is in play or has gone by.
    for (int frame = 0; frame < kBuntFrames; ++frame) {
        const std::optional<Vector2> ball = Pointer::ScreenPointOf(SceneObject::FindInScenes(kBallIcon));
        const std::optional<Vector2> bat = Pointer::ScreenPointOf(SceneObject::FindInScenes(kBuntBat));
        if (ball && bat && IsShown(kBallIcon)) finger.y += ball->y - bat->y;
        Finger(session, Input::Move, finger);
        if (IsShown(kDiamond) || !IsShown(kBallIcon)) break;
    }
    Finger(session, Input::Release, finger);
    return IsShown(kDiamond) ? PitchOutcome::InPlay : PitchOutcome::Missed;
}

bool IsHalfOver() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    return score && (score->CurrentTurn() != 0 || score->IsGameSet());
}

}  // namespace

void ZoneMemory::Look() {
    if (const std::optional<Rect> frame = ScreenRectOf(kZoneFrame)) m_Zone = frame;
}

PitchOutcome BatPitch(Session& session, double offsetMs, const std::optional<Rect>& zone) {
    if (IsBuntStance()) return BuntPitch(session);
    // The bat tilts as it moves, so its core ends a little off the finger's path: as a player would, look again and
    // follow up until the core sits on the ball icon.
    Vector2 finger = ScreenPointOrFail(kBatCore);
    Finger(session, Input::Press, finger);
    for (int step = 0; step < kDragSteps; ++step) {
        finger = finger + (ScreenPointOrFail(kBallIcon) - ScreenPointOrFail(kBatCore));
        Finger(session, Input::Move, finger);
    }
    Finger(session, Input::Release, finger);
    session.RunUntil([&] { return ScreenWidthOf(kCircle).value_or(kCueWidth + 1) <= kCueWidth || !IsShown(kCircle); },
                     "the ball to near the batter");
    const int offset = static_cast<int>(std::lround(offsetMs / kFrameMs));
    for (int frame = std::max(0, kCueToClickFrames + offset); frame > 0; --frame) session.RunFrame();
    const std::optional<Vector2> ball = Pointer::ScreenPointOf(SceneObject::FindInScenes(kBallIcon));
    const bool swings = !zone || !ball || zone->Contains(Vector3(ball->x, ball->y, 0));
    if (swings) {
        Finger(session, Input::Press, kClickPoint);
        Finger(session, Input::Release, kClickPoint);
    }
    // A ball put in play brings up the fielding diamond within this time; a pitch that goes by does not.
    for (int frame = 0; frame < kPitchEndFrames; ++frame) {
        session.RunFrame();
        if (swings && IsShown(kDiamond)) return PitchOutcome::InPlay;
    }
    return swings ? PitchOutcome::Missed : PitchOutcome::Taken;
}

bool IsPitchComing() {
    return ScreenWidthOf(kCircle).value_or(kDragWidth + 1) <= kDragWidth;
}

std::string BatLine::ToJson() const {
    char scatter[32];
    std::snprintf(scatter, sizeof scatter, "%.0f", scatterMs);
    return "{\"seed\":" + std::to_string(seed) + ",\"scatter_ms\":" + scatter +
           ",\"clicks\":" + std::to_string(clicks) + ",\"in_play\":" + std::to_string(inPlay) +
           ",\"takes\":" + std::to_string(takes) + ",\"pa\":" + std::to_string(pa) +
           ",\"hits\":" + std::to_string(hits) + ",\"walks\":" + std::to_string(walks) +
           ",\"strikeouts\":" + std::to_string(strikeouts) + ",\"outs\":" + std::to_string(outs) +
           ",\"frames\":" + std::to_string(frames) + ",\"outcome\":\"" + JsonEscaped(outcome) + "\"}";
}

BatLine PlayBatting(const Options& options, double scatterMs, int maxPitches) {
    BatLine line;
    line.seed = options.seed;
    line.scatterMs = scatterMs;
    Session session(options);
    std::mt19937_64 random(options.seed);
    std::uniform_real_distribution<double> scatter(-scatterMs, scatterMs);
    int64_t startFrame = 0;
    const auto record = [&] {
        line.frames = Time::FrameCount() - startFrame;
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        if (!score) return;
        line.pa = line.hits = line.walks = line.strikeouts = 0;
        for (const BattingRecord& result : score->Records(HomeAway::AWAY)) {
            if (result.Result == Korvex::BattingResultType::MidstreamEnd) continue;
            ++line.pa;
            line.hits += Korvex::InGameExtension::IsHit(result.Result) ? 1 : 0;
            line.walks += Korvex::InGameExtension::IsFourBall(result.Result) ? 1 : 0;
            line.strikeouts += Korvex::InGameExtension::IsStrikeOut(result.Result) ? 1 : 0;
        }
        line.outs = score->CurrentTurn() == 0 ? std::max(line.outs, score->Out()) : 3;
    };
    try {
        GoToMatchSetup(session);
        StartMatchFromSetup(session);
        startFrame = Time::FrameCount();
        ZoneMemory memory;
        while (line.clicks + line.takes < maxPitches) {
            session.RunUntil(
                [&] {
                    memory.Look();
                    return IsHalfOver() || IsPitchComing();
                },
                "the next pitch");
            record();
            if (IsHalfOver()) break;
            const PitchOutcome outcome = BatPitch(session, scatter(random), memory.Zone());
            line.clicks += outcome == PitchOutcome::Taken ? 0 : 1;
            line.takes += outcome == PitchOutcome::Taken ? 1 : 0;
            line.inPlay += outcome == PitchOutcome::InPlay ? 1 : 0;
            record();
        }
        record();
        line.outcome = "ok";
    } catch (const ScriptError& stall) {
        record();
        line.outcome = std::string("stall: ") + stall.what();
    } catch (const std::exception& error) {
        record();
        line.outcome = std::string("error: ") + error.what();
    }
    return line;
}

}  // namespace Testing::Drive
