#include "tests/support/drive/PointerBatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/batting/BattingBallCursor.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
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

/// The bunt bat, which stands in for the cores while the batter is in the bunt stance.
constexpr const char* kBuntBat = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Bat";
constexpr const char* kDiamond = "MatchScreens/Screens/UIDefense/Root";
/// A point clear of every button, for the click that swings.
constexpr Vector2 kClickPoint{360, 700};

/// The circle's width in pixels at which the bat is dragged onto the ball icon, and the one from which the click is
/// timed: it narrows from 96 to the icon's size as the ball flies from the release to the swing zone.
constexpr float kDragWidth = 70;
/// Moves of the finger that bring the bat's core onto the ball icon, one a frame at 60 frames a second.
constexpr int kDragSteps = 3;
constexpr double kFullRateFrameSeconds = 1.0 / 60;
/// How long before the frame in which the circle is drawn closed onto the ball icon the click goes, unless told
/// otherwise, in frames of the match's full rate: a span of time, the same 50 ms however often frames are shown. A
/// click meets the ball when its press finds the ball inside the zone that locks a swing, which it enters six to
/// thirteen frames of that rate before the circle closes by the pitch's speed, and the swing, judged a frame of the
/// match's full rate after the frame that reads it, is still in time and ahead of the catcher's catch: the circle
/// closes in the last frame whose press still meets the ball short of the swing zone's centre.
constexpr double kClickLeadFrames = 3;
/// Frames of the match's full rate from the press for the bunt bat to the ball in play or gone by, at the most: a span
/// of time, as long however few frames are shown.
constexpr int kBuntFrames = 180;
/// Frames of the match's full rate after the click within which a ball in play shows the fielding diamond: a span of
/// time too, so that a slow phone does not watch the next pitch come and go meanwhile.
constexpr int kPitchEndFrames = 60;

/// The game time, to a millisecond, at which a span of `frames` frames of the match's full rate from now ends.
double EndOfFullRateFrames(int frames) {
    return Time::Unscaled() + frames * kFullRateFrameSeconds - 1e-3;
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
    for (const double ends = EndOfFullRateFrames(kBuntFrames); Time::Unscaled() < ends;) {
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

bool IsBuntStance() {
    const std::shared_ptr<Korvex::InGameSettings> settings =
        Korvex::InGameManager::IsValid() ? Korvex::InGameManager::GameSettings() : nullptr;
    return settings && settings->BuntMode;
}

bool IsShown(const char* path) {
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    return object && object->ActiveInHierarchy();
}

std::optional<double> ClosingCircle::Look(double at, float width, float closedWidth) {
    if (!m_Seen.empty() && m_Seen.back().first == at) m_Seen.pop_back();
    m_Seen.emplace_back(at, static_cast<double>(width));
    if (m_Seen.size() > kPaceLooks) m_Seen.erase(m_Seen.begin());
    if (m_Seen.size() < 3) return std::nullopt;
    // The straight line through the widths seen (they are whole pixels, so single steps are uneven).
    double meanAt = 0;
    double meanWidth = 0;
    for (const auto& [when, w] : m_Seen) {
        meanAt += when;
        meanWidth += w;
    }
    meanAt /= static_cast<double>(m_Seen.size());
    meanWidth /= static_cast<double>(m_Seen.size());
    double covariance = 0;
    double variance = 0;
    for (const auto& [when, w] : m_Seen) {
        covariance += (when - meanAt) * (w - meanWidth);
        variance += (when - meanAt) * (when - meanAt);
    }
    const double pace = covariance / variance;
    if (pace >= -1e-9) return std::nullopt;
    const double now = meanWidth + pace * (at - meanAt);
    return (static_cast<double>(closedWidth) - now) / pace;
}

/// How the game timed the batter's swing against the ball once it has judged one, from the ball's distance from the
/// swing zone's depth that the batter keeps as a share of the zone's fore or back length (a share of 1 or more is the
/// ball beyond it); none before.
Korvex::TimingType JudgedSwingTiming() {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    const Ref<Korvex::BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<Korvex::BatterControllerSkelton>() : nullptr;
    const Ref<Korvex::MitManager> mit = Korvex::MitManager::IsValid() ? Korvex::MitManager::I() : nullptr;
    const Ref<Korvex::SwingZone> zone = mit ? mit->SwingZone() : nullptr;
    if (!batter || batter->LastSwingTiming() <= 0 || !zone) return Korvex::TimingType::None;
    const float share = batter->LastSwingTimingRawValue();
    if (std::abs(share) >= 1) return Korvex::TimingType::Miss;
    const float length = share >= 0 ? zone->SwingZoneFore() : zone->SwingZoneBack();
    return mit->CalcSwingTiming(zone->Object().Position().z + share * length);
}

void ZoneMemory::Look() {
    if (const std::optional<Rect> frame = ScreenRectOf(kZoneFrame)) m_Zone = frame;
}

PitchOutcome BatPitch(Session& session, double offsetMs, const std::optional<Rect>& zone,
                      std::optional<double> leadFrames, Korvex::TimingType* timing, std::optional<double>* pressedMs) {
    if (pressedMs) pressedMs->reset();
    // Where frames are left out, the timing circle closes in the frame shown whose picture stands as the moment to
    // press comes, up to a picture before the frame in which it closes at the full rate: a driver that looks at every
    // frame, to press in the frame in which it presses at the full rate, watches the pitch with every frame shown.
    const bool fullRate = session.LooksAtEveryFrame() && !session.ShowsEveryFrame();
    if (fullRate) session.SetFullRate(true);
    const std::shared_ptr<void> backToRate(nullptr, [&session, fullRate](void*) {
        if (fullRate) session.SetFullRate(false);
    });
    if (IsBuntStance()) return BuntPitch(session);
    // The bat tilts as it moves, so its core ends a little off the finger's path: as a player would, look again and
    // follow up until the core sits on the ball icon.
    const char* core = IsShown(kFullSwingCore) ? kFullSwingCore : kBatCore;
    // As a player judges it: from the pace at which the circle has been closing, watched from the drag on, how many
    // frames are left before it closes onto the icon; the click goes in the next frame, when the lead is left, whatever
    // the pitch's speed. A circle seen closed, or gone already, means the ball is there: the click goes at once. An
    // offset is what a person adds to that moment, once he has the circle's pace: the click goes in the frame nearest
    // the moment aimed at and the offset, as often after it as before, the aimed moment as the game will close the
    // circle. Frames are counted as shown, and a click made as a frame is shown is read in the frame after it; with no
    // offset, one whose moment, as the circle's pace tells it, falls before the next frame shown is made at that
    // moment, between the two pictures, and read in the frame of that moment, shown or not.
    const double frameMs = 1000.0 * session.ShownFrameSeconds();
    const double lead = leadFrames.value_or(kClickLeadFrames * kFullRateFrameSeconds / session.ShownFrameSeconds());
    const int64_t late = std::lround(offsetMs / frameMs);
    ClosingCircle circle;
    // The moment, in seconds of Time::Real, at which the circle's pace last said it would close.
    std::optional<double> paceCloses;
    // Whether the click without an offset is due within `within` frames.
    const auto dueWithout = [&](double within) {
        const std::optional<float> width = IsShown(kCircle) ? ScreenWidthOf(kCircle) : std::nullopt;
        const std::optional<float> icon = ScreenWidthOf(kBallIcon);
        if (!width) return true;
        if (!icon) return false;
        if (*width <= *icon + kWholeUnit) return true;
        const std::optional<double> left = circle.Look(static_cast<double>(session.ShownFrames()), *width, *icon);
        if (left) paceCloses = Time::Real() + *left * session.ShownFrameSeconds();
        return left && *left <= within;
    };
    // The frame in which the circle is drawn closed, or gone: `lead` frames before it is the moment aimed at. Until it
    // is, the frame in which the game will close it, as it reckons the pitch in the frame last shown: a swing that
    // meets the ball before then leaves the circle as it was.
    std::optional<int64_t> closedFrame;
    std::optional<int64_t> closingFrame;
    const auto noteCircle = [&] {
        if (closedFrame) return;
        const std::optional<float> width = IsShown(kCircle) ? ScreenWidthOf(kCircle) : std::nullopt;
        const std::optional<float> icon = ScreenWidthOf(kBallIcon);
        if (!width || (icon && *width <= *icon + kWholeUnit)) {
            closedFrame = session.ShownFrames();
            return;
        }
        const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
        const Ref<Korvex::MitManager> mit = Korvex::MitManager::IsValid() ? Korvex::MitManager::I() : nullptr;
        if (shots && mit && shots->Ball()) {
            // The next frame shown reckons from the pitch as the frame before it leaves it: the frames left out
            // between are that much nearer the moment to press.
            const double shown = session.ShownFrameSeconds();
            const double frame = 1.0 / Time::TargetFrameRate();
            const double toPress = Korvex::BattingBallCursor::SecondsToPress(*shots, *mit) - (shown - frame);
            closingFrame =
                session.ShownFrames() + 1 + static_cast<int64_t>(std::max(0.0, std::floor(toPress / shown + 1e-4)));
        }
    };
    const auto aimedClose = [&] { return closedFrame ? closedFrame : closingFrame; };
    // Whether the click is due within `ahead` frames (0: in this one).
    const auto dueWithin = [&](int64_t ahead) {
        if (late == 0) return dueWithout(lead + static_cast<double>(ahead));
        const std::optional<int64_t> close = aimedClose();
        return close && static_cast<double>(session.ShownFrames() + ahead) >= static_cast<double>(*close + late) - lead;
    };
    const auto watch = [&] {
        noteCircle();
        return dueWithin(0);
    };
    // The finger drags the core onto the ball icon in as long as a person takes, `kDragSteps` moves at 60 frames a
    // second and fewer when frames are shown more slowly, and lifts early for a click due by the frame after: a finger
    // lifted in the frame of the click would hold it back by one.
    const int moves =
        std::max(1, static_cast<int>(std::lround(kDragSteps * kFullRateFrameSeconds / session.ShownFrameSeconds())));
    Vector2 finger = ScreenPointOrFail(core);
    // The picture that showed the pitch coming is the first look at the circle's pace: at 10 frames a second a fast
    // pitch's circle can be drawn closed three pictures later, and without it the pace would still be unknown then.
    if (late == 0) dueWithout(lead);
    Finger(session, Input::Press, finger);
    noteCircle();
    bool lifts = dueWithin(1);
    for (int step = 0; step < moves && !lifts && IsShown(kBallIcon); ++step) {
        finger = finger + (ScreenPointOrFail(kBallIcon) - ScreenPointOrFail(core));
        Finger(session, Input::Move, finger);
        noteCircle();
        lifts = dueWithin(1);
    }
    // Where frames are left out and the click is due before the next picture, as when the circle is drawn closed
    // during the drag, the finger lifts in the next frame and the click follows in the frame after it, between the
    // two pictures: waiting for the next picture to lift it would press up to a picture after the moment.
    if (!session.ShowsEveryFrame() && !session.LooksAtEveryFrame() && dueWithin(0)) {
        Input::Release(finger);
    } else {
        Finger(session, Input::Release, finger);
    }
    session.RunUntil(watch, "the ball to near the batter");
    const int64_t pressFrame = session.ShownFrames();
    const std::optional<int64_t> pressClose = aimedClose();
    const std::optional<Vector2> ball = Pointer::ScreenPointOf(SceneObject::FindInScenes(kBallIcon));
    const bool swings = !zone || !ball || zone->Contains(Vector3(ball->x, ball->y, 0));
    const double aimed = paceCloses.value_or(0) - lead * session.ShownFrameSeconds();
    const double betweenPictures = offsetMs == 0 && paceCloses ? std::max(0.0, aimed - Time::Real()) : 0;
    // The moment of the click: between two pictures, or as this one is shown.
    const double clickedAt = Time::Real() + betweenPictures;
    if (swings) {
        if (betweenPictures > 0) Input::SetFeedMoment(aimed);
        Finger(session, Input::Press, kClickPoint);
        Finger(session, Input::Release, kClickPoint);
        Input::SetFeedMoment(std::numeric_limits<double>::quiet_NaN());
    }
    // A ball put in play brings up the fielding diamond within this time; a pitch that goes by does not.
    if (timing) *timing = Korvex::TimingType::None;
    PitchOutcome outcome = swings ? PitchOutcome::Missed : PitchOutcome::Taken;
    for (const double ends = EndOfFullRateFrames(kPitchEndFrames); Time::Unscaled() < ends;) {
        session.RunFrame();
        noteCircle();
        if (swings && timing && *timing == Korvex::TimingType::None) *timing = JudgedSwingTiming();
        if (swings && IsShown(kDiamond)) {
            outcome = PitchOutcome::InPlay;
            break;
        }
    }
    // With no offset the moment aimed at is the one that the circle's pace told; with one, or with no pace seen, that
    // of the frame in which the circle was drawn closed.
    if (swings && pressedMs && offsetMs == 0 && paceCloses) {
        *pressedMs = 1000 * (clickedAt - aimed);
    } else if (swings && pressedMs && pressClose) {
        *pressedMs = (static_cast<double>(pressFrame - *pressClose) + lead) * frameMs;
    }
    return outcome;
}

bool IsPitchComing() {
    return ScreenWidthOf(kCircle).value_or(kDragWidth + 1) <= kDragWidth;
}

std::string BatLine::ToJson() const {
    char scatter[32];
    std::snprintf(scatter, sizeof scatter, "%.0f", scatterMs);
    std::string offsets;
    for (const double offset : offsetsMs) {
        char number[32];
        std::snprintf(number, sizeof number, "%.0f", offset);
        offsets += (offsets.empty() ? "" : ",") + std::string(number);
    }
    return "{\"seed\":" + std::to_string(seed) + ",\"scatter_ms\":" + scatter +
           ",\"clicks\":" + std::to_string(clicks) + ",\"in_play\":" + std::to_string(inPlay) +
           ",\"takes\":" + std::to_string(takes) + ",\"fast_clicks\":" + std::to_string(fastClicks) +
           ",\"fast_in_play\":" + std::to_string(fastInPlay) + ",\"perfect\":" + std::to_string(perfect) +
           ",\"timed\":" + std::to_string(timed) + ",\"pa\":" + std::to_string(pa) +
           ",\"hits\":" + std::to_string(hits) + ",\"walks\":" + std::to_string(walks) +
           ",\"strikeouts\":" + std::to_string(strikeouts) + ",\"outs\":" + std::to_string(outs) +
           ",\"frames\":" + std::to_string(frames) + ",\"offsets_ms\":[" + offsets + "],\"outcome\":\"" +
           JsonEscaped(outcome) + "\"}";
}

BatLine PlayBatting(const Options& options, double scatterMs, int maxPitches, std::optional<double> leadFrames) {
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
            // The pitch's speed as it comes: by the time a pitch let go by or missed is over, at a slow frame rate,
            // the next one may have been decided.
            const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
            const bool fast = shots && shots->PitchingSpeed() >= kFastKmh;
            Korvex::TimingType timing = Korvex::TimingType::None;
            std::optional<double> pressedMs;
            const PitchOutcome outcome =
                BatPitch(session, scatter(random), memory.Zone(), leadFrames, &timing, &pressedMs);
            if (pressedMs) line.offsetsMs.push_back(*pressedMs);
            line.fastClicks += fast && outcome != PitchOutcome::Taken ? 1 : 0;
            line.fastInPlay += fast && outcome == PitchOutcome::InPlay ? 1 : 0;
            line.perfect += timing == Korvex::TimingType::Perfect ? 1 : 0;
            line.timed += timing == Korvex::TimingType::Perfect || timing == Korvex::TimingType::Good ||
                                  timing == Korvex::TimingType::Normal
                              ? 1
                              : 0;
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
