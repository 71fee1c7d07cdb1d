#include "tests/support/drive/PointerPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/support/drive/PitchWatch.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/ReplayCheck.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/TextCheck.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::BattingRecord;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

constexpr double kMostSecondsToTheNextMatch = 120;
/// Where the match's exit leads.
constexpr const char* kHomeScene = "HomeLeague";
constexpr const char* kPitchButtons = "MatchScreens/Screens/UIPitchingBasicSelect/Root/Buttons/Group";
constexpr const char* kStraightButton = "0";
constexpr const char* kAimZone = "MatchScreens/Screens/UIPitchingBasicSelect/Root/Trackpad/Zone";
constexpr const char* kAimCursor = "MatchScreens/Screens/UIPitchingBasicSelect/Root/Trackpad/Zone/Cursor";
/// The gauge's caps sit where its bands meet: Great's where the Perfect band begins, Bad's at the aim, where the
/// gauge ends. They are drawn only in the gauge's effects, but stand in place from the start of each run.
constexpr const char* kGauge = "MatchScreens/Screens/UIPitchingBasicSelect/Root/Gauge";
constexpr const char* kPerfectStart = "Caps/Great";
constexpr const char* kGaugeEnd = "Caps/Bad";
constexpr const char* kResultDetail = "MatchScreens/Screens/UIInGameResult/Root/Buttons/Detail";
constexpr const char* kResultReplay = "MatchScreens/Screens/UIInGameResult/Root/Buttons/Replay";
constexpr const char* kResultExit = "MatchScreens/Screens/UIInGameResult/Root/Buttons/Exit";
constexpr const char* kDetailBatters = "MatchScreens/Screens/UIInGameResultDetail/Root/Main/Fielder";
constexpr const char* kDetailPitchers = "MatchScreens/Screens/UIInGameResultDetail/Root/Main/Pitcher";
constexpr const char* kDetailBack = "MatchScreens/Screens/UIInGameResultDetail/Root/Main/Back";
constexpr const char* kTableOpponents = "MatchScreens/Screens/UIInGameResultDetail/Root/Detail/Teams/Enemy";
constexpr const char* kTableNextPage = "MatchScreens/Screens/UIInGameResultDetail/Root/Detail/Table/Right";
constexpr const char* kTableBack = "MatchScreens/Screens/UIInGameResultDetail/Root/Detail/Back";
constexpr const char* kSkip = "System(Clone)/UIManager(Clone)/UISkip(Clone)/Root/Button";
/// The full-swing toggle beside the batting screen, and its lit face, shown while the full swing is on.
constexpr const char* kFullSwing = "MatchScreens/Screens/UIButtonFullSwing/Root/Button";
constexpr const char* kFullSwingOn = "MatchScreens/Screens/UIButtonFullSwing/Root/Button/On";
/// The tap that goes on from the manager's instruction before a career player's at-bat in a digest match.
constexpr const char* kInstructionOnward = "MatchScreens/Screens/UIInstructionExplanation/Root/Tap";

/// Where the finger first lands on the trackpad, and where it taps for the gauge.
constexpr Vector2 kPadPoint{360, 560};
constexpr Vector2 kGaugeTapPoint{360, 500};

/// Frames a person takes to read the pitch buttons, and then the trackpad, before touching them.
constexpr int kReadFrames = 40;
/// The length of a frame of the match's full rate: the pitcher's waits are spans of time, counted in these frames.
constexpr double kFullRateFrameSeconds = 1.0 / 60;
/// How far from the zone's middle the aim may go, as a share of the zone's width either way: inside the zone.
constexpr float kAimSpread = 0.35F;
constexpr int kAimSteps = 3;
/// Frames of the match's full rate from the cursor's entry into the Perfect band to the aimed tap, 100 ms, whatever
/// the rate at which frames are shown: the band's middle, for a gauge that runs 1.5 s with its Perfect band from 1.2 s
/// to 1.425 s. Shown more slowly, the entry is seen up to a picture late, and the tap is still inside the band.
constexpr int kEntryToTapFrames = 6;
/// The batter's click goes in the frame in which the timing circle is drawn closed onto the ball icon, as a person
/// presses: the circle closes in the last frame whose press still meets the ball short of the swing zone's centre. A
/// click three frames before the close, the batting driver's own default, met the ball 0.39 of the swing zone's front
/// reach early on average, which turns a drive some 29 degrees toward the batter's pull side: half of them went to the
/// left third of the field, where the left fielder's throw to third is short and no triple is run, and one in sixteen
/// to centre (at the close, 0.19 early, one in four).
constexpr double kPressAtTheClose = 0;
constexpr double kFrameMs = 1000.0 / 60.0;

/// Frames a screen must stand unchanged, with a button a person would press, before the player presses it.
constexpr int kPatienceFrames = 45;
/// Game time between two pictures of the screen.
constexpr double kShotSeconds = 1.5;
/// Game time without a change of the screen after which the match counts as stalled.
constexpr double kStallSeconds = 90;

bool IsReachable(const char* path) {
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    return object && object->ActiveInHierarchy() && Pointer::CanReach(object);
}

/// Where a part of the gauge is drawn, shown or not.
Vector2 GaugePointOf(const char* part) {
    const Ref<SceneObject> gauge = SceneObject::FindInScenes(kGauge);
    const Ref<SceneObject> object = gauge ? gauge->Find(part) : nullptr;
    const std::optional<Vector2> point = Pointer::ScreenPointOf(object);
    if (!point) throw ScriptError(std::string("no camera shows ") + kGauge + "/" + part);
    return *point;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void TapAt(Session& session, Vector2 point) {
    Finger(session, Input::Press, point);
    Finger(session, Input::Release, point);
}

/// What a person sees change: the scenes, the directors' states and the visible texts.
std::string ScreenMark() {
    std::string mark = Session::ProgressMark();
    for (const Ref<Label>& label : SceneObject::FindComponentsInScenes<Label>()) {
        if (label->IsVisible()) mark += '|' + label->Text();
    }
    return mark;
}

int Outs(const std::vector<BattingRecord>& records) {
    int outs = 0;
    for (const BattingRecord& record : records) outs += record.AddedOut;
    return outs;
}

std::vector<Ref<SceneObject>> ReachablePitchButtons() {
    std::vector<Ref<SceneObject>> found;
    const Ref<SceneObject> group = SceneObject::FindInScenes(kPitchButtons);
    if (!group || !group->ActiveInHierarchy()) return found;
    for (const Ref<SceneObject>& child : group->Children()) {
        if (child->ActiveInHierarchy() && child->GetComponent<Button>() && Pointer::CanReach(child)) {
            found.push_back(child);
        }
    }
    return found;
}

/// Aims the chosen pitch on the trackpad at the zone's middle moved by `offsetInZone` pixels, and taps `offsetFrames`
/// frames from the middle of the gauge's Perfect band.
int64_t AimAndTap(Session& session, const std::function<Vector2()>& offsetInZone, int offsetFrames) {
    Vector2 finger = kPadPoint;
    Finger(session, Input::Press, finger);
    for (int step = 0; step < kAimSteps; ++step) {
        finger = finger + (ScreenPointOrFail(kAimZone) + offsetInZone() - ScreenPointOrFail(kAimCursor));
        Finger(session, Input::Move, finger);
    }
    const int64_t released = Time::FrameCount();
    Finger(session, Input::Release, finger);
    // The cursor starts from the far end of the gauge; it then runs to the aim.
    const auto entry = [] { return Distance(GaugePointOf(kPerfectStart), GaugePointOf(kGaugeEnd)); };
    session.RunUntil(
        [&] { return IsOnScreen(kGauge) && Distance(GaugePointOf("Cursor"), GaugePointOf(kGaugeEnd)) > entry(); },
        "the gauge to start");
    // Where frames are left out between the pictures, the cursor's pace over the last two tells when it enters the
    // band: once that falls before the next picture, the tap is made at its own moment after the entry, between the
    // pictures, as a person who watches the cursor come taps, and read in the frame of that moment.
    const double shown = session.ShownFrameSeconds();
    const bool leavesOut = shown > 1.0 / Time::TargetFrameRate() + 1e-9;
    std::optional<std::pair<double, float>> before;
    std::optional<double> enters;
    session.RunUntil(
        [&] {
            const float distance = Distance(GaugePointOf("Cursor"), GaugePointOf(kGaugeEnd));
            if (distance <= entry()) return true;
            const double now = Time::Real();
            if (leavesOut && before && before->second > distance) {
                const double pace = (before->second - distance) / (now - before->first);
                const double at = now + (distance - entry()) / pace;
                if (at < now + shown) enters = at;
            }
            before = std::pair(now, distance);
            return enters.has_value();
        },
        "the gauge's cursor to reach the Perfect band");
    const double toTap = std::max(0, kEntryToTapFrames + offsetFrames) * kFullRateFrameSeconds;
    if (enters) {
        Input::SetFeedMoment(*enters + toTap);
        Finger(session, Input::Press, kGaugeTapPoint);
        Input::SetFeedMoment(*enters + toTap + kFullRateFrameSeconds);
        Finger(session, Input::Release, kGaugeTapPoint);
        Input::SetFeedMoment(std::numeric_limits<double>::quiet_NaN());
    } else {
        session.RunFor(toTap);
        TapAt(session, kGaugeTapPoint);
    }
    session.RunUntil([&] { return ReachablePitchButtons().empty(); }, "the pitch");
    return released;
}

/// A pitch of a button chosen at random, aimed inside the zone, its tap moved by a draw of `scatter`; false when no
/// pitch button could be reached after reading them.
bool PitchRandomly(Session& session, std::mt19937_64& random, std::uniform_real_distribution<double>& scatter) {
    session.RunFor(kReadFrames * kFullRateFrameSeconds);
    const std::vector<Ref<SceneObject>> buttons = ReachablePitchButtons();
    if (buttons.empty()) return false;
    const Ref<SceneObject> choice = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)];
    TapAt(session, *Pointer::ScreenPointOf(choice));
    session.RunFor(kReadFrames * kFullRateFrameSeconds);
    // The zone is measured once the trackpad is up, after the choice.
    const float spread = kAimSpread * ScreenWidthOf(kAimZone).value_or(0);
    std::uniform_real_distribution<float> within(-spread, spread);
    const float x = within(random);
    const Vector2 offset(x, within(random));
    AimAndTap(session, [offset] { return offset; }, static_cast<int>(std::lround(scatter(random) / kFrameMs)));
    return true;
}

}  // namespace

bool ChooseSwing(Session& session, std::string& chosenFor) {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!score || !IsReachable(kFullSwing) || IsPitchComing()) return false;
    const int balls = score->Ball();
    const int strikes = score->Strike();
    const std::string count = std::to_string(score->Records(HomeAway::AWAY).size()) + ":" + std::to_string(balls) +
                              "-" + std::to_string(strikes);
    if (count == chosenFor) return false;
    chosenFor = count;
    const bool wantsFull = strikes < 2 && balls > strikes;
    if (wantsFull == IsOnScreen(kFullSwingOn)) return false;
    for (int frame = 0; frame < kReadFrames / 4; ++frame) session.RunFrame();
    if (!IsReachable(kFullSwing) || IsPitchComing()) return false;
    TapAt(session, ScreenPointOrFail(kFullSwing));
    return true;
}

namespace {

class Player {
public:
    Player(Session& session, PlayLine& line, double scatterMs)
        : m_Session(session), m_Line(line), m_Random(line.seed), m_Scatter(-scatterMs, scatterMs) {}

    /// Whether the result screen of the game set has come: the replay that it offers plays the match again, so the
    /// score book's figures stand from here on.
    bool HasSeenResult() const { return m_HasSeenResult; }
    /// Whether a new match has begun from the set-up screen after the exit.
    bool IsDone() const { return m_Line.startedAnother; }
    /// Whether the player has left the result screen by its exit.
    bool HasExited() const { return m_HasExited; }

    /// One action of the player, or one frame of watching.
    void Step() {
        m_Zone.Look();
        if (m_HasExited) {
            // The match's exit leads home, where nothing reaches the solo-match set-up: the developers open it from
            // their launcher, and so does the player here.
            if (Scenes::IsLoaded(kHomeScene) && !m_HasLeftHome) {
                m_Session.RunUntil(
                    [] {
                        const Ref<Korvex::GameScene> scene = Korvex::GameScene::I();
                        return scene && scene->CurrentState() == Korvex::GameScene::GameState::Run;
                    },
                    "home");
                Korvex::AppSceneManager::I()->JumpScene(Korvex::GameSceneType::DebugTop);
                m_HasLeftHome = true;
            }
            if (!IsReachable(kSetupDecide)) {
                // Scenes that keep their directors busy never look stalled, so the wait has an end of its own.
                if (Time::Unscaled() - m_ExitTime > kMostSecondsToTheNextMatch) {
                    throw ScriptError("no set-up screen for the next match within " +
                                      std::to_string(static_cast<int>(kMostSecondsToTheNextMatch)) +
                                      " s of game time after the exit");
                }
                m_Session.RunFrame();
                return;
            }
            Run(kReadFrames);
            Tap(kSetupDecide);
            m_Session.RunUntil([] { return IsReachable(kFirstStarter); }, "the starting pitchers");
            Run(kReadFrames);
            Tap(kFirstStarter);
            m_Session.RunUntil([] { return Scenes::IsLoaded(kMatchScene); }, "the next match");
            m_Line.startedAnother = true;
            return;
        }
        if (IsReachable(kDetailBack)) {
            // The box score: the batters' figures and then the pitchers', of our side, its next page and the
            // opponents' side; then back to the result.
            for (const char* table : {kDetailBatters, kDetailPitchers}) {
                Run(kReadFrames);
                Tap(table);
                for (const char* side : {kTableNextPage, kTableOpponents, kTableNextPage}) {
                    Run(kReadFrames);
                    if (IsReachable(side)) Tap(side);
                }
                Run(kReadFrames);
                Tap(kTableBack);
            }
            Run(kReadFrames);
            Tap(kDetailBack);
            m_Line.readBoxScore = true;
            return;
        }
        if (IsReachable(kResultExit)) {
            m_HasSeenResult = true;
            Run(kReadFrames);
            if (!m_Line.readBoxScore) {
                Tap(kResultDetail);
            } else if (!m_Line.watchedReplay && IsReachable(kResultReplay)) {
                Tap(kResultReplay);
                m_Line.watchedReplay = true;
            } else {
                Tap(kResultExit);
                m_HasExited = true;
                m_ExitTime = Time::Unscaled();
            }
            return;
        }
        if (ChooseSwing(m_Session, m_SwingChosenFor)) {
            ++m_Line.taps;
            return;
        }
        if (IsPitchComing()) {
            const bool isFull = IsOnScreen(kFullSwingOn);
            const PitchOutcome outcome = BatPitch(m_Session, m_Scatter(m_Random), m_Zone.Zone(), kPressAtTheClose);
            m_Line.fullSwings += outcome != PitchOutcome::Taken && isFull ? 1 : 0;
            m_Line.swings += outcome == PitchOutcome::Taken ? 0 : 1;
            m_Line.takes += outcome == PitchOutcome::Taken ? 1 : 0;
            m_Line.inPlay += outcome == PitchOutcome::InPlay ? 1 : 0;
            return;
        }
        if (IsOnScreen(kPitchButtons) && PitchButtons().size() > 0) {
            Pitch();
            return;
        }
        m_Session.RunFrame();
        const std::string mark = ScreenMark();
        if (mark != m_Mark) {
            m_Mark = mark;
            m_Since = Time::Unscaled();
            m_StillFrames = 0;
            return;
        }
        if (Time::Unscaled() - m_Since > kStallSeconds) throw ScriptError("the screen stood still: " + mark);
        // A skip button that stands for a while is pressed, as an impatient person would; the replay asked for
        // from the result screen is watched to its end.
        if (++m_StillFrames == kPatienceFrames && !m_Line.watchedReplay && IsReachable(kSkip)) {
            Tap(kSkip);
            return;
        }
    }

private:
    std::vector<Ref<SceneObject>> PitchButtons() const {
        std::vector<Ref<SceneObject>> buttons;
        const Ref<SceneObject> group = SceneObject::FindInScenes(kPitchButtons);
        if (!group) return buttons;
        for (const Ref<SceneObject>& child : group->Children()) {
            if (child->ActiveInHierarchy() && child->GetComponent<Button>() && Pointer::CanReach(child)) {
                buttons.push_back(child);
            }
        }
        return buttons;
    }

    void Tap(const char* path) {
        TapAt(m_Session, ScreenPointOrFail(path));
        ++m_Line.taps;
    }

    void Run(int frames) {
        for (; frames > 0; --frames) m_Session.RunFrame();
    }

    /// Chooses a pitch, aims it inside the zone and taps while the gauge's cursor runs through its Perfect band.
    void Pitch() {
        if (PitchRandomly(m_Session, m_Random, m_Scatter)) ++m_Line.pitches;
    }

    Session& m_Session;
    PlayLine& m_Line;
    std::mt19937_64 m_Random;
    std::uniform_real_distribution<double> m_Scatter;
    ZoneMemory m_Zone;
    bool m_HasSeenResult = false;
    bool m_HasExited = false;
    bool m_HasLeftHome = false;
    double m_ExitTime = 0;
    std::string m_Mark;
    double m_Since = 0;
    int m_StillFrames = 0;
    /// The at-bat and count for which the swing was last chosen.
    std::string m_SwingChosenFor;
};

}  // namespace

std::string PlayLine::ToJson() const {
    char scatter[32];
    std::snprintf(scatter, sizeof scatter, "%.0f", scatterMs);
    return "{\"seed\":" + std::to_string(seed) + ",\"innings\":" + std::to_string(innings) +
           ",\"scatter_ms\":" + scatter + ",\"away\":" + SideJson(away) + ",\"home\":" + SideJson(home) +
           ",\"away_outs\":" + std::to_string(awayOuts) + ",\"home_outs\":" + std::to_string(homeOuts) +
           ",\"swings\":" + std::to_string(swings) + ",\"takes\":" + std::to_string(takes) +
           ",\"in_play\":" + std::to_string(inPlay) + ",\"full_swings\":" + std::to_string(fullSwings) +
           ",\"pitches\":" + std::to_string(pitches) + ",\"taps\":" + std::to_string(taps) +
           ",\"read_box_score\":" + (readBoxScore ? "true" : "false") +
           ",\"watched_replay\":" + (watchedReplay ? "true" : "false") +
           ",\"started_another\":" + (startedAnother ? "true" : "false") + ",\"frames\":" + std::to_string(frames) +
           ",\"outcome\":\"" + JsonEscaped(outcome) + "\"}";
}

int64_t PitchAtRate(Session& session, const std::function<Vector2()>& rate, double offsetMs,
                    const std::string& button) {
    session.RunUntil([] { return !ReachablePitchButtons().empty(); }, "the pitch buttons");
    session.RunFor(kReadFrames * kFullRateFrameSeconds);
    const std::vector<Ref<SceneObject>> choices = ReachablePitchButtons();
    if (choices.empty()) throw ScriptError("the pitch buttons went away");
    // The button asked for; the straight ball, "0", the button above the others, falls back to the first when the
    // pitcher lacks it.
    Ref<SceneObject> choice = button == kStraightButton ? choices.front() : nullptr;
    for (const Ref<SceneObject>& each : choices) {
        if (each->Name() == button) choice = each;
    }
    if (!choice) throw ScriptError("the pitcher has no pitch on the button " + button);
    // The zone's size is read once the choice has brought up the trackpad.
    TapAt(session, *Pointer::ScreenPointOf(choice));
    session.RunFor(kReadFrames * kFullRateFrameSeconds);
    const float half = ScreenWidthOf(kAimZone).value_or(0) / 2;
    return AimAndTap(
        session, [&rate, half] { return rate() * half; }, static_cast<int>(std::lround(offsetMs / kFrameMs)));
}

void PitchAt(Session& session, float rateX, float rateY, double offsetMs, const std::string& button) {
    PitchAtRate(session, [rateX, rateY] { return Vector2(rateX, rateY); }, offsetMs, button);
}

void PlayMatchUntil(Session& session, std::mt19937_64& random, double scatterMs, const std::function<bool()>& isDone,
                    const std::string& awaited, const BatTurn& bat) {
    std::uniform_real_distribution<double> scatter(-scatterMs, scatterMs);
    ZoneMemory zone;
    std::string mark = ScreenMark();
    double since = Time::Unscaled();
    int stillFrames = 0;
    while (!isDone()) {
        zone.Look();
        if (bat) {
            if (bat(session, zone.Zone())) continue;
        } else if (IsPitchComing()) {
            BatPitch(session, scatter(random), zone.Zone());
            continue;
        }
        if (IsOnScreen(kPitchButtons) && !ReachablePitchButtons().empty()) {
            PitchRandomly(session, random, scatter);
            continue;
        }
        session.RunFrame();
        if (const std::string now = ScreenMark(); now != mark) {
            mark = now;
            since = Time::Unscaled();
            stillFrames = 0;
            continue;
        }
        if (Time::Unscaled() - since > kStallSeconds) {
            throw ScriptError("the screen stood still before " + awaited + ": " + mark);
        }
        // A skip button, or the prompt to go on from the manager's instruction, that stands for a while is pressed, as
        // an impatient person would.
        if (++stillFrames == kPatienceFrames) {
            for (const char* onward : {kSkip, kInstructionOnward}) {
                if (IsReachable(onward)) {
                    TapAt(session, ScreenPointOrFail(onward));
                    break;
                }
            }
        }
    }
}

PlayLine PlayByPointer(const Options& options, int innings, double scatterMs, bool replayCheck, bool textCheck,
                       const std::filesystem::path& shotsDir) {
    PlayLine line;
    line.seed = options.seed;
    line.innings = innings;
    line.scatterMs = scatterMs;
    // Each side's answers to the pitches of the match itself: the replay from the result screen plays them again.
    PitchWatch pitches;
    bool isLive = true;
    MatchLine answers;
    const auto countAnswers = [&] {
        if (!isLive) return;
        isLive = false;
        pitches.Finish(answers);
    };
    Session session(options);
    MissingWatch missing;
    const bool takesShots = !shotsDir.empty() && Display::Kind() != DisplayKind::None;
    const std::filesystem::path folder = shotsDir / ("seed-" + std::to_string(options.seed));
    if (takesShots) std::filesystem::create_directories(folder);
    TextCheck texts;
    session.SetFrameWatcher([&pitches, &isLive, &texts, textCheck, takesShots, folder, next = 0.0, shot = 0]() mutable {
        if (isLive) pitches.Observe();
        if (textCheck) texts.Observe();
        if (!takesShots || Time::Unscaled() < next) return;
        char name[32];
        std::snprintf(name, sizeof name, "%05d.png", shot++);
        Display::SaveScreenshot(folder / name);
        next = Time::Unscaled() + kShotSeconds;
    });
    int64_t startFrame = 0;
    const auto record = [&] {
        line.frames = Time::FrameCount() - startFrame;
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        if (!score) return;
        const std::vector<BattingRecord>& away = score->Records(HomeAway::AWAY);
        const std::vector<BattingRecord>& home = score->Records(HomeAway::HOME);
        line.away = Batting(away, home, score->AwayScore());
        line.home = Batting(home, away, score->HomeScore());
        line.awayOuts = Outs(away);
        line.homeOuts = Outs(home);
    };
    try {
        std::ostringstream ignored;
        GoToMatchSetup(session);
        RunScript(Script::Parse(InningsTaps(innings), "match length"), session, ignored);
        StartMatchFromSetup(session);
        startFrame = Time::FrameCount();
        Player player(session, line, scatterMs);
        // Every frame is watched, shown or not.
        ReplayCheck replays;
        session.SetEveryFrameWatcher([&replays](bool /*shown*/) { replays.Observe(); });
        const std::shared_ptr<void> unwatch(nullptr, [&session](void*) { session.SetEveryFrameWatcher(nullptr); });
        while (!player.IsDone()) {
            player.Step();
            // The match is what is checked for steps not built yet; the screens after its exit are not.
            if (player.HasExited()) missing.Stop();
            if (player.HasSeenResult()) {
                countAnswers();
            } else {
                record();
            }
        }
        line.outcome = "ok";
        if (!missing.Last().empty()) line.outcome = "error: reached a step not built yet: " + missing.Last();
        if (replayCheck) {
            std::cerr << "seed " << options.seed << " replays: " << replays.Summary() << '\n';
            if (const std::string faults = replays.Faults(); !faults.empty()) line.outcome = "error: replays:" + faults;
        }
        if (textCheck) {
            std::cerr << "seed " << options.seed << " texts: " << texts.Summary() << '\n' << texts.Faults();
            if (!texts.Faults().empty() && line.outcome == "ok") line.outcome = "error: texts: see the faults above";
        }
    } catch (const ScriptError& stall) {
        record();
        line.outcome = std::string("stall: ") + stall.what();
    } catch (const std::exception& error) {
        record();
        line.outcome = std::string("error: ") + error.what();
    }
    countAnswers();
    for (auto [side, from] : {std::pair{&line.away, &answers.away}, std::pair{&line.home, &answers.home}}) {
        side->takes = from->takes;
        side->swings = from->swings;
        side->fouls = from->fouls;
        side->misses = from->misses;
    }
    if (line.outcome != "ok") {
        std::cerr << "seed " << options.seed << ": " << line.outcome << '\n' << Session::StallReport();
    }
    return line;
}

}  // namespace Testing::Drive
