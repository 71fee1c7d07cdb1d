/*
 * Drives the umpire through single plays and reads the outcome from the score book, the event bus
 * and the umpire's own flags. Verdicts go in directly, through RequestJudge and the Exec methods,
 * or as reserved calls that raise their events at a later fixed step, so tests of reserved calls
 * run a frame before they look. ResetOnePlay opens a play by clearing what the last one left, such
 * as the judged mark and the forced outs. The cases of a table share one umpire and one score
 * book, so the loops put the counts back themselves.
 */
#include <string>
#include <vector>

#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/InGameEvents.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// An umpire over a real score book and event bus, with nobody on the field.
class UmpireTest : public Testing::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // A NextPlay event is how the tests see that a play has ended. The counter runs on through
        // the whole test, since no pitch sets it back.
        m_Bus->SetEventCallback(InGameEventManager::EventType::NextPlay, [this](const auto&) { ++m_NextPlays; });
    }

    /// One pitch: the umpire resets the play, the batter may swing, and the pitch is judged or fouled off.
    void Pitch(char kind) {
        // A foul counts once per play, so without this reset the second foul of "fff" would leave
        // the count at one strike.
        m_Umpire->ResetOnePlay();
        m_Umpire->StartToJudgeBatting();
        switch (kind) {
            case 'c': m_Umpire->RequestJudge(UmpireJudgeType::Strike); break;  // called strike
            case 'b': m_Umpire->RequestJudge(UmpireJudgeType::Ball); break;
            case 's':  // swinging strike: the swing alone makes the verdict
                m_Umpire->JdBatterSwing();
                m_Umpire->RequestJudge(m_Umpire->JudgeStrikeOrBall());
                break;
            case 'f': m_Umpire->ExecCountFoul(); break;
            case 'u':  // a bunt fouled off
                // The flag has to be up before the foul is counted: a plain foul stops at two
                // strikes, while a bunt foul on two strikes is handled as a three-bunt.
                m_Umpire->SetIsBatterBunt(true);
                m_Umpire->ExecCountFoul();
                break;
            // FAIL returns from this method only, and works here because the method returns void;
            // the calling test goes on with the next pitch.
            default: FAIL() << kind;
        }
    }

    // One string lets a single comparison cover all three counts. After a strikeout it reads "0-3
    // 1", because the third strike stays in the book until the count is reset.
    std::string Count() const { return Format("{0}-{1} {2}", m_Book->Ball(), m_Book->Strike(), m_Book->Out()); }

    int m_NextPlays = 0;
};

// The letters of pitches and the entries of counts run in parallel, so counts needs one entry for
// each letter. The result is compared once, after the last pitch.
struct PitchCase {
    const char* name;
    std::string pitches;
    /// Balls-strikes outs after each pitch.
    std::vector<std::string> counts;
    InGameScoreManager::AddResult result;
};

TEST_F(UmpireTest, PitchesAreCountedAgainstTheScoreBook) {
    using enum InGameScoreManager::AddResult;
    // In "fffs" the first two fouls bring the strikes to 1 and 2, the third leaves them at 2, and
    // it takes the swing to make the third strike and the out.
    const std::vector<PitchCase> cases = {
        {"CalledStrikesOut", "ccc", {"0-1 0", "0-2 0", "0-3 1"}, BatterOut},
        {"SwingingStrikeOut", "css", {"0-1 0", "0-2 0", "0-3 1"}, BatterOut},
        {"FourBalls", "bbcbb", {"1-0 0", "2-0 0", "2-1 0", "3-1 0", "4-1 0"}, Fourball},
        {"FoulsNeverMakeTheThirdStrike", "fffs", {"0-1 0", "0-2 0", "0-2 0", "0-3 1"}, BatterOut},
        {"FoulAfterABallCountsAStrike", "bfb", {"1-0 0", "1-1 0", "2-1 0"}, None},
        {"BuntFoulWithOneStrikeIsAStrike", "cu", {"0-1 0", "0-2 0"}, None},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left three strikes and an out in the shared book, so balls,
        // strikes and outs all go back to zero.
        m_Book->ResetBallCount();
        m_Book->SetBallCountParameters(0, 0, 0);
        for (size_t i = 0; i < c.pitches.size(); ++i) {
            Pitch(c.pitches[i]);
            EXPECT_EQ(Count(), c.counts[i]) << "after pitch " << i + 1;
        }
        EXPECT_EQ(m_Umpire->Result(), c.result);
    }
}

TEST_F(UmpireTest, AVerdictIsRememberedAndMarksThePitchJudged) {
    m_Umpire->ResetOnePlay();
    m_Umpire->StartToJudgeBatting();
    EXPECT_EQ(m_Umpire->JudgeStrikeOrBall(), UmpireJudgeType::Num);  // no mitt verdict and no swing
    EXPECT_FALSE(m_Umpire->IsBatterSwing());
    // A dead ball is a verdict too: it marks the pitch judged although balls, strikes and outs
    // stay as they were.
    m_Umpire->RequestJudge(UmpireJudgeType::Deadball);
    EXPECT_TRUE(m_Umpire->Judge());
    EXPECT_EQ(Count(), "0-0 0");
    m_Umpire->JdBatterSwing();
    // The recorded swing turns the answer from Num into Strike, and LastJudge then holds Strike
    // although no strike was requested.
    EXPECT_EQ(m_Umpire->JudgeStrikeOrBall(), UmpireJudgeType::Strike);
    EXPECT_EQ(m_Umpire->LastJudge, UmpireJudgeType::Strike);
    m_Umpire->ResetOnePlay();
    EXPECT_FALSE(m_Umpire->Judge());
}

TEST_F(UmpireTest, AFoulIsCountedOnceAPlayAndEndsThePlayHalfASecondLater) {
    Pitch('f');
    m_Umpire->ExecCountFoul();  // the same ball reported again
    EXPECT_EQ(Count(), "0-1 0");
    EXPECT_TRUE(m_Umpire->JudgeFoul);
    // The two runs bracket the delay of half a second: at 0.4 s nothing has come yet, and at 0.4 +
    // 0.2 = 0.6 s the event has been raised.
    RunSeconds(0.4F);
    EXPECT_EQ(m_NextPlays, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(m_NextPlays, 1);
    // A further second shows that the foul reported twice does not end the play twice.
    RunSeconds(1);
    EXPECT_EQ(m_NextPlays, 1);
}

TEST_F(UmpireTest, ATwoStrikeBuntFoulWithoutABatterRunnerCountsNothingButEndsThePlay) {
    // The out on a three-bunt needs a batter runner, and nobody is on the field, so this message
    // is expected. The count stays at two strikes and no outs, yet the three-bunt flag is set and
    // the play still ends on time.
    ExpectError("ERROR!!!!!");
    Pitch('c');
    Pitch('c');
    Pitch('u');
    EXPECT_TRUE(m_Umpire->IsThreeBunt);
    EXPECT_EQ(Count(), "0-2 0");
    RunSeconds(0.6F);
    EXPECT_EQ(m_NextPlays, 1);
}

TEST_F(UmpireTest, ForceOutsAreCountedForThePlay) {
    m_Umpire->ResetOnePlay();
    // The second argument marks a force out. Two such calls bring ForcedOutCount to 2; the later
    // call with false adds the third out to the book and leaves the forced count alone.
    m_Umpire->ExecCountOut(false, true);
    m_Umpire->ExecCountOut(false, true);
    EXPECT_EQ(m_Umpire->ForcedOutCount, 2);
    EXPECT_EQ(m_Book->OnePlayAddedOut(), 2);
    EXPECT_FALSE(m_Umpire->IsFieldersChoiceOccured());
    m_Umpire->ExecCountOut(false, false);
    EXPECT_EQ(m_Umpire->ForcedOutCount, 2);
    EXPECT_EQ(Count(), "0-0 3");
    m_Umpire->ResetOnePlay();
    EXPECT_EQ(m_Umpire->ForcedOutCount, 0);
}

TEST_F(UmpireTest, CallsActAtTheNextFixedStepInTheOrderReserved) {
    using Type = InGameEventManager::EventType;
    std::vector<std::string> raised;
    m_Bus->SetEventCallback(Type::TouchGround, [&](const auto&) { raised.push_back("ground"); });
    m_Bus->SetEventCallback(Type::Foul, [&](const auto&) { raised.push_back("foul"); });
    m_Bus->SetEventCallback(Type::BallDead, [&](const auto&) { raised.push_back("dead"); });
    EXPECT_EQ(m_Umpire->EventUmpirePoolSize(), 8);
    // Four and four calls take up the eight slots the pool starts with, so the ninth makes it grow
    // to 9. Nothing is raised while the calls are being reserved.
    for (int i = 0; i < 4; ++i) m_Umpire->CallTouchGround();
    for (int i = 0; i < 4; ++i) m_Umpire->CallFoul();
    m_Umpire->CallBallDead();  // the ninth call finds the pool busy
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(m_Umpire->EventUmpirePoolSize(), 9);
    EXPECT_EQ(m_Umpire->ActiveEventUmpireCount(), 9);
    RunFrames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"ground", "ground", "ground", "ground", "foul", "foul", "foul", "foul",
                                                "dead"}));
    EXPECT_EQ(m_Umpire->ActiveEventUmpireCount(), 0);
    // The slot that was added stays in the pool after its call is done.
    EXPECT_EQ(m_Umpire->EventUmpirePoolSize(), 9);
}

TEST_F(UmpireTest, TagsAreCalledAsTagPlaysAndMarkTheRunToTheHomePlate) {
    using Type = InGameEventManager::EventType;
    const Ref<RunnerControllerSkelton> runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
    // The handlers keep the arguments alive for a look after the frame. The cast further down
    // gives null both when no event came and when it carried another type, and the ASSERT stops
    // the test before a null is read.
    std::shared_ptr<InGameEventManager::EventArgs> out;
    std::shared_ptr<InGameEventManager::EventArgs> safe;
    m_Bus->SetEventCallback(Type::Out, [&](const auto& args) { out = args; });
    m_Bus->SetEventCallback(Type::Safe, [&](const auto& args) { safe = args; });

    m_Umpire->CallOut(runner, BaseType::Second, true);
    RunFrames(1);
    EXPECT_FALSE(m_Umpire->IsHomeTouchPlayOccured());
    const auto* outArgs = dynamic_cast<InGameEventManager::EventArgsOut*>(out.get());
    ASSERT_NE(outArgs, nullptr);
    EXPECT_EQ(outArgs->Runner, runner);
    EXPECT_FALSE(outArgs->IsForceOut);
    EXPECT_TRUE(outArgs->TryTouch);
    EXPECT_FALSE(outArgs->InfieldFly);

    m_Umpire->CallSafe(runner, BaseType::Third, true);
    RunFrames(1);
    // The tag call at second left the flag down and the one at third raises it; it then stays up
    // until the play is reset.
    EXPECT_TRUE(m_Umpire->IsHomeTouchPlayOccured());
    const auto* safeArgs = dynamic_cast<InGameEventManager::EventArgsSafe*>(safe.get());
    ASSERT_NE(safeArgs, nullptr);
    EXPECT_EQ(safeArgs->BaseType, BaseType::Third);
    EXPECT_TRUE(safeArgs->TryTouch);
    m_Umpire->ResetOnePlay();
    EXPECT_FALSE(m_Umpire->IsHomeTouchPlayOccured());
}

TEST_F(UmpireTest, ABaseTouchCallIsRefusedAndItsSlotFreed) {
    ExpectError("Invalid call type : BaseTouch");
    // Only one of these two reservations takes a slot: the Unknown call is dropped, while
    // BaseTouch holds its slot until the fixed step frees it.
    m_Umpire->ReserveUmpireCall(false, UmpireCallType::BaseTouch, nullptr, BaseType::First, false);
    m_Umpire->ReserveUmpireCall(false, UmpireCallType::Unknown, nullptr, BaseType::First, false);
    EXPECT_EQ(m_Umpire->ActiveEventUmpireCount(), 1);
    RunFrames(1);
    EXPECT_EQ(m_Umpire->ActiveEventUmpireCount(), 0);
}

TEST_F(UmpireTest, TheSituationIsReadFromTheBasesAndTheScore) {
    struct Case {
        DiamondCountData bases;
        int outs, away, home;
        bool chance, sacrificeBunt, squeeze;
    };
    // The second and third rows differ by a single run: with runners on second and third and one
    // out, 3-0 is still a chance and 4-0 is not. The squeeze does not depend on that run and holds
    // in both.
    const std::vector<Case> cases = {
        {{true, false, false}, 0, 0, 0, false, true, false},
        {{false, true, true}, 1, 3, 0, true, false, true},
        {{false, true, true}, 1, 4, 0, false, false, true},
        {{true, true, false}, 2, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}{1}{2} outs {3} score {4}-{5}", c.bases.first, c.bases.second, c.bases.third, c.outs,
                            c.away, c.home));
        m_Book->UpdateDiamondData(c.bases);
        m_Book->SetBallCountParameters(0, 0, c.outs);
        // Comes after the counts are set, so that what is reserved belongs to this row and not to
        // the one before.
        m_Book->ReserveBallCount();
        m_Book->SetScoreCount(1, ScoreCountData(c.away, c.home));
        EXPECT_EQ(m_Umpire->IsChance(), c.chance);
        EXPECT_EQ(m_Umpire->IsSacrificeBunt(), c.sacrificeBunt);
        EXPECT_EQ(m_Umpire->IsSqueeze(), c.squeeze);
        EXPECT_TRUE(m_Umpire->TestExistRunnerOnSwingTiming(c.bases.first, c.bases.second, c.bases.third));
    }
}

TEST_F(UmpireTest, TheFirstSafeCallBeyondFirstOnAnInfieldBallIsAFieldersChoice) {
    struct Case {
        const char* name;
        RoleType fielder;
        std::vector<BaseType> safes;
        bool forceOutFirst, predictedHit;
        RoleType throwError;
        bool fieldersChoice;
    };
    using B = BaseType;
    using R = RoleType;
    // Only the first row gives a fielder's choice. Each later row brings a reason against it: a
    // first safe call at first base, an outfielder, an earlier force out, a predicted hit or a
    // throwing error. In {First, Second} the call at first has already decided, so the one at
    // second changes nothing.
    const std::vector<Case> cases = {
        {"ShortThrowsLateToSecond", R::Short, {B::Second}, false, false, R::Unassigned, true},
        {"SafeAtFirstOnly", R::Short, {B::First}, false, false, R::Unassigned, false},
        {"OnlyTheFirstSafeCounts", R::Short, {B::First, B::Second}, false, false, R::Unassigned, false},
        {"OutfieldBall", R::Left, {B::Third}, false, false, R::Unassigned, false},
        {"AfterAForceOut", R::Second, {B::Third}, true, false, R::Unassigned, false},
        {"PredictedInfieldHit", R::Third, {B::Second}, false, true, R::Unassigned, false},
        {"ThrowingError", R::Third, {B::Second}, false, false, R::Third, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Umpire->ResetOnePlay();
        // Fielder, prediction and throwing error must be in place before the first ExecSafe,
        // because that call settles the question for the play.
        m_Umpire->CatchedRoleType = c.fielder;
        m_Umpire->IsPredictedInfieldHit = c.predictedHit;
        m_Umpire->ThrowErrorRole = c.throwError;
        if (c.forceOutFirst) m_Umpire->ExecCountOut(false, true);
        for (const BaseType base : c.safes) m_Umpire->ExecSafe(base);
        EXPECT_EQ(m_Umpire->IsFieldersChoiceOccured(), c.fieldersChoice);
        // The row with the force out adds an out to the shared book, which the next row must not
        // inherit.
        m_Book->SetBallCountParameters(0, 0, 0);
    }
    // A later force out in the same play is no fielder's choice after all.
    m_Umpire->ResetOnePlay();
    m_Umpire->CatchedRoleType = RoleType::Short;
    m_Umpire->ExecSafe(BaseType::Second);
    m_Umpire->ExecCountOut(false, true);
    // The safe call alone would give true, as in the first row of the table, so the answer is
    // final only when the play is over.
    EXPECT_FALSE(m_Umpire->IsFieldersChoiceOccured());
}

}  // namespace
}  // namespace Korvex
