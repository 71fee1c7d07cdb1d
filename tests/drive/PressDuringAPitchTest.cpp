#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

constexpr const char* kEarlyWord = "MatchScreens/Screens/UIBattingGauge/Root/ef-11021(Clone)";
constexpr const char* kLateWord = "MatchScreens/Screens/UIBattingGauge/Root/ef-11022(Clone)";
constexpr const char* kBatCore = "MatchScreens/Screens/UIBatting/Root/BatCursor/Manual/Reverse/Normal";
/// A point clear of every button, for a press meant as a swing.
constexpr Vector2 kClickPoint{360, 700};
/// Frames after a press in which its swing or its word have shown.
constexpr int kAfterPress = 6;

bool IsPitchInFlight() {
    const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
    return shots && shots->Ball();
}

bool IsInLockZone() {
    return Korvex::MitManager::IsValid() && Korvex::MitManager::I()->CheckLockEnable();
}

bool IsJudged() {
    const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
    return umpire && umpire->Judge();
}

bool HasSwung() {
    const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
    return umpire && umpire->IsBatterSwing();
}

bool IsWordShown(const char* path) {
    const Ref<SceneObject> word = SceneObject::FindInScenes(path);
    return word && word->ActiveInHierarchy();
}

bool IsWindingUp() {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    const Ref<Korvex::PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<Korvex::PitcherControllerSkelton>() : nullptr;
    return pitcher && pitcher->IsPitchingMotionStarted() && !IsPitchInFlight() && !IsJudged();
}

/// What a press came to, a few frames on.
struct PressOutcome {
    bool swung = false;
    bool early = false;
    bool late = false;
};

class PressDuringAPitchTest : public ::testing::Test {
protected:
    PressDuringAPitchTest() { Log::SetPrinting(false); }
    ~PressDuringAPitchTest() override { Log::SetPrinting(true); }

    /// The timing words of earlier presses go, so that each press shows its own.
    static void ClearWords() {
        if (const Ref<Korvex::InGameUI> ui = Korvex::InGameUI::I()) {
            ui->HideUI(Korvex::InGameUI::UIType::BattingTimingGauge);
        }
    }

    PressOutcome Watch(Session& session) {
        PressOutcome outcome;
        for (int frame = 0; frame < kAfterPress; ++frame) {
            session.RunFrame();
            outcome.swung = outcome.swung || HasSwung();
            outcome.early = outcome.early || IsWordShown(kEarlyWord);
            outcome.late = outcome.late || IsWordShown(kLateWord);
        }
        return outcome;
    }

    /// A click: the finger goes down and comes up in the next frame, where it went down.
    PressOutcome Tap(Session& session) {
        ClearWords();
        Finger(session, Input::Press, kClickPoint);
        Finger(session, Input::Release, kClickPoint);
        return Watch(session);
    }

    /// A quick drag of the bat from its core, through the given points (offsets from the core), one a frame, and up
    /// at the last; as short in time as a click. With a single point the finger moves only as it comes up.
    PressOutcome Drag(Session& session, std::initializer_list<Vector2> path) {
        ClearWords();
        const Vector2 start = ScreenPointOrFail(kBatCore);
        Finger(session, Input::Press, start);
        const Vector2* last = path.end() - 1;
        for (const Vector2* point = path.begin(); point != last; ++point) Finger(session, Input::Move, start + *point);
        Finger(session, Input::Release, start + *last);
        return Watch(session);
    }

    static void UntilPitchEnds(Session& session) {
        session.RunUntil([] { return !IsPitchInFlight() || IsJudged(); }, "the pitch to end");
        session.RunUntil([] { return !IsJudged() && !IsPitchInFlight() && IsWindingUp(); }, "the next wind-up");
    }
};

TEST_F(PressDuringAPitchTest, APressSwingsOnlyOnceTheBallIsNearAndAClickBeforeThatShowsTheEarlyWord) {
    Session session{Options{}};
    GoToMatchSetup(session);
    StartMatchFromSetup(session);
    struct Case {
        const char* when;
        bool (*isDue)();
        /// The offsets from the bat's core through which a drag goes; none for a click.
        std::initializer_list<Vector2> drag;
        PressOutcome expected;
    };
    const auto onItsWay = [] { return IsPitchInFlight() && !IsInLockZone(); };
    // In the order of a pitch's flight, over five pitches: a click as the pitcher winds up, before the ball is thrown,
    // does nothing; a click while the ball comes but is not yet near swings nothing and shows the early word; a drag of
    // the bat then is no swing either, and says nothing; a click once the ball is near swings. Nor does a drag say
    // anything however short it is, whether it ends where it began or moves only as the finger comes up.
    const Case cases[] = {
        {"winding up", &IsWindingUp, {}, {false, false, false}},
        {"ball on its way", onItsWay, {}, {false, true, false}},
        {"ball on its way, a long drag", onItsWay, {{0, -75}, {0, -150}, {0, -150}}, {false, false, false}},
        {"ball near", [] { return IsPitchInFlight() && IsInLockZone() && !IsJudged(); }, {}, {true, false, false}},
        {"ball on its way, a drag of 20", onItsWay, {{0, -10}, {0, -20}, {0, -20}}, {false, false, false}},
        {"ball on its way, a drag there and back", onItsWay, {{40, 0}, {0, 0}, {0, 0}}, {false, false, false}},
        {"ball on its way, a drag as the finger lifts", onItsWay, {{0, 50}}, {false, false, false}},
    };
    session.RunUntil(&IsWindingUp, "the first wind-up");
    for (const Case& c : cases) {
        const bool drag = c.drag.size() > 0;
        if (drag) UntilPitchEnds(session);
        session.RunUntil(c.isDue, c.when);
        const PressOutcome outcome = drag ? Drag(session, c.drag) : Tap(session);
        EXPECT_EQ(outcome.swung, c.expected.swung) << c.when;
        EXPECT_EQ(outcome.early, c.expected.early) << c.when;
        EXPECT_EQ(outcome.late, c.expected.late) << c.when;
    }
    session.Finish();
}

constexpr const char* kCircle = "MatchScreens/Screens/UIBatting/Root/BallCursor/Circle";
constexpr const char* kBallIcon = "MatchScreens/Screens/UIBatting/Root/BallCursor";

/// The top of the first inning, which the player bats, is over.
bool IsHalfOver() {
    const Ref<Korvex::InGameScoreManager> score = Korvex::InGameScoreManager::I();
    return score && (score->CurrentTurn() != 0 || score->IsGameSet());
}

/// The circle is drawn closed onto the ball icon, or gone: the moment to press.
bool IsCircleClosed() {
    const Ref<SceneObject> circle = SceneObject::FindInScenes(kCircle);
    const std::optional<float> width =
        circle && circle->ActiveInHierarchy() ? ScreenWidthOf(kCircle) : std::optional<float>();
    const std::optional<float> icon = ScreenWidthOf(kBallIcon);
    return !width || (icon && *width <= *icon + 0.5F);
}

TEST_F(PressDuringAPitchTest, APressAsTheCircleClosesMeetsASlowPitchWhoseIconTheBatFollowedUntilItLocked) {
    // The ball icon slides from where the pitch is aimed to where it crosses the zone, most of the way for a breaking
    // ball, and is still sliding when the bat locks onto the ball. A bat put on the icon once, as the pitch starts,
    // is left behind; one kept on it until it locks meets the ball with a press as the circle closes.
    int slow = 0;
    int slowInPlay = 0;
    for (uint64_t seed = 500; seed < 506; ++seed) {
        Session session{Options{.seed = seed}};
        GoToMatchSetup(session);
        StartMatchFromSetup(session);
        while (true) {
            session.RunUntil([] { return IsHalfOver() || (IsPitchInFlight() && !IsInLockZone()); }, "a pitch");
            if (IsHalfOver()) break;
            // Only a pitch that crosses the strike zone, where the bat can reach it, is pressed at.
            const bool inZone = Korvex::MitManager::I()->JudgeCatcherResult() == Korvex::CatchType::Catcher_Strike;
            const bool isSlow = Korvex::InGameBallShotManager::I()->PitchingSpeed() < kFastKmh;
            if (inZone) {
                Vector2 finger = ScreenPointOrFail(kBatCore);
                Finger(session, Input::Press, finger);
                while (!IsInLockZone() && !IsCircleClosed()) {
                    finger = finger + (ScreenPointOrFail(kBallIcon) - ScreenPointOrFail(kBatCore));
                    Finger(session, Input::Move, finger);
                }
                Finger(session, Input::Release, finger);
                session.RunUntil(&IsCircleClosed, "the circle to close");
                Finger(session, Input::Press, kClickPoint);
                Finger(session, Input::Release, kClickPoint);
                bool inPlay = false;
                for (int frame = 0; frame < 30 && !inPlay; ++frame) {
                    session.RunFrame();
                    inPlay = Korvex::InGameFieldManager::I() && Korvex::InGameFieldManager::I()->IsExistBall();
                }
                slow += isSlow ? 1 : 0;
                slowInPlay += isSlow && inPlay ? 1 : 0;
            }
            session.RunUntil([] { return !IsPitchInFlight() || IsJudged(); }, "the pitch to end");
            session.RunUntil([] { return IsHalfOver() || (!IsPitchInFlight() && IsWindingUp()); }, "the next pitch");
            if (IsHalfOver()) break;
        }
        session.Finish();
    }
    EXPECT_GE(slow, 5);
    EXPECT_EQ(slowInPlay, slow);
}

}  // namespace
}  // namespace Testing::Drive
