/*
 * Follows the umpire pitch by pitch over a real score book, with no players in the scene. Pitch
 * plays one pitch from a letter, Count writes the book as balls, strikes and outs, and m_NextPlays
 * counts the NextPlay events that end a play. Each pitch starts with ResetOnePlay, while the count
 * in the book carries on from one pitch to the next. Time passes only when a test runs it, so an
 * event that is sent with a delay needs RunSeconds.
 */
#include <string>
#include <vector>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/InGameManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// An umpire over a real score book and event bus, with nobody on the field.
class UmpireTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Bus = object->AddComponent<InGameEventManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Book->SetInningParamters(1, true);
        m_Book->SetBallCountParameters(0, 0, 0);
        m_Book->ClearOnePlayWorkData();
        m_Book->ReserveBallCount();
        // Listening on the bus is how these tests see a play end; the handler counts the events,
        // so an event sent twice would show.
        m_Bus->SetEventCallback(InGameEventManager::EventType::NextPlay, [this](const auto&) { ++m_NextPlays; });
    }

    /// One pitch: the umpire resets the play, the batter may swing, and the pitch is judged or fouled off.
    void Pitch(char kind) {
        m_Umpire->ResetOnePlay();
        // Judging is opened after the reset and before any swing or verdict, the order in which a
        // pitch goes through the umpire.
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
                // The bunt flag must be up before the foul is counted: with two strikes a plain
                // foul leaves the count alone, while a bunt foul is handled as a third strike.
                m_Umpire->SetIsBatterBunt(true);
                m_Umpire->ExecCountFoul();
                break;
            // FAIL returns from this helper only; the calling test records the failure and goes
            // on.
            default: FAIL() << kind;
        }
    }

    std::string Count() const { return Format("{0}-{1} {2}", m_Book->Ball(), m_Book->Strike(), m_Book->Out()); }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameEventManager> m_Bus;
    Ref<InGameUmpire> m_Umpire;
    int m_NextPlays = 0;
};

// One at-bat written as letters for Pitch. The counts need an entry for each letter, since the
// test reads them by the same index.
struct PitchCase {
    const char* name;
    std::string pitches;
    /// Balls-strikes outs after each pitch.
    std::vector<std::string> counts;
    InGameScoreManager::AddResult result;
};

TEST_F(UmpireTest, PitchesAreCountedAgainstTheScoreBook) {
    using enum InGameScoreManager::AddResult;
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
        // The cases that end in a strikeout leave an out in the book, so the outs are set back to
        // zero along with the balls and strikes.
        m_Book->ResetBallCount();
        m_Book->SetBallCountParameters(0, 0, 0);
        for (size_t i = 0; i < c.pitches.size(); ++i) {
            Pitch(c.pitches[i]);
            EXPECT_EQ(Count(), c.counts[i]) << "after pitch " << i + 1;
        }
        // The result is checked after the last pitch only. In "fffs" the third foul stays at 0-2,
        // and the swing then gives 0-3 with one out, so the result is BatterOut.
        EXPECT_EQ(m_Umpire->Result(), c.result);
    }
}

TEST_F(UmpireTest, AVerdictIsRememberedAndMarksThePitchJudged) {
    m_Umpire->ResetOnePlay();
    m_Umpire->StartToJudgeBatting();
    EXPECT_EQ(m_Umpire->JudgeStrikeOrBall(), UmpireJudgeType::Num);  // no mitt verdict and no swing
    EXPECT_FALSE(m_Umpire->IsBatterSwing());
    m_Umpire->RequestJudge(UmpireJudgeType::Deadball);
    EXPECT_TRUE(m_Umpire->Judge());
    // A dead ball marks the pitch as judged but adds neither a ball nor a strike.
    EXPECT_EQ(Count(), "0-0 0");
    m_Umpire->JdBatterSwing();
    EXPECT_EQ(m_Umpire->JudgeStrikeOrBall(), UmpireJudgeType::Strike);
    // JudgeStrikeOrBall stores its own verdict: it replaces the dead ball here without another
    // RequestJudge.
    EXPECT_EQ(m_Umpire->LastJudge, UmpireJudgeType::Strike);
    m_Umpire->ResetOnePlay();
    EXPECT_FALSE(m_Umpire->Judge());
}

TEST_F(UmpireTest, AFoulIsCountedOnceAPlayAndEndsThePlayHalfASecondLater) {
    Pitch('f');
    m_Umpire->ExecCountFoul();  // the same ball reported again
    EXPECT_EQ(Count(), "0-1 0");
    EXPECT_TRUE(m_Umpire->JudgeFoul);
    RunSeconds(0.4F);
    EXPECT_EQ(m_NextPlays, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(m_NextPlays, 1);
    // By now 1.6 seconds have passed and the count is still one, so the second report of the foul
    // has not set off an event of its own.
    RunSeconds(1);
    EXPECT_EQ(m_NextPlays, 1);
}

TEST_F(UmpireTest, ATwoStrikeBuntFoulWithoutABatterRunnerCountsNothingButEndsThePlay) {
    ExpectError("ERROR!!!!!");
    Pitch('c');
    Pitch('c');
    Pitch('u');
    EXPECT_TRUE(m_Umpire->IsThreeBunt);
    // Nobody is there to be put out, so the strikes stay at two and no out is added.
    EXPECT_EQ(Count(), "0-2 0");
    RunSeconds(0.6F);
    EXPECT_EQ(m_NextPlays, 1);
}

TEST_F(UmpireTest, ForceOutsAreCountedForThePlay) {
    m_Umpire->ResetOnePlay();
    // The second argument marks a force out. Two calls with true and one with false make three
    // outs in the book but a force count of 2.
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

}  // namespace
}  // namespace Korvex
