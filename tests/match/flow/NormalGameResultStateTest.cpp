/*
 * Checks where the match goes once a pitch has been judged, by setting the count, the umpire's
 * flags and the score by hand and then asking the result state for its next state. The fixture's
 * score book and umpire carry that input, and the state reads them instead of being handed a
 * result. A full pass calls OnBegin, then OnUpdate until IsFinished, then RequestNext and OnEnd;
 * the shorter tests query a fresh state directly. The later tests cover judgement answers, a
 * departed peer, the batting records, the run forced in by a walk and the stamina charges.
 */
#include <optional>
#include <string>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameStateResult.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/NetPackets.h"
#include "src/pvp/RealtimeNet.h"
#include "tests/match/rules/OpenInning.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using enum BattingResultType;

/// A stand-alone match in the top of the first, over a real score book and umpire.
class NormalGameResultStateTest : public ::Testing::EngineTest {
protected:
    // InGameManager is added without keeping a reference, because the tests reach its settings
    // through the static GameSettings(). The components get one frame before the half-inning is
    // opened on the book.
    NormalGameResultStateTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        RunFrames(1);
        ::Testing::OpenTopOfInning(*m_Book, 0);
    }

    /// The count after the pitch, from the count before it.
    void Count(int strike, int ball, int out, int newStrike, int newBall, int newOut) {
        // Arguments run strike, ball, out, here and in the case tables, not in the ball-strike
        // order of a scoreboard.
        m_Book->SetBallCountParameters(strike, ball, out);
        // Has to stand between the two sets, where the book still holds the count before the
        // pitch. Moved below the second set it would reserve the new count, and a pitch that
        // changed nothing could not be told from one that did.
        m_Book->ReserveBallCount();
        m_Book->SetBallCountParametersWithoutOldParameters(newStrike, newBall, newOut);
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
};

// Asks GetNext and IsBatterEnd without running the state, so the answers come from the count and
// the umpire's flags alone. A third strike or fourth ball ends the at-bat, but when the outs go
// from 2 to 3 the half-inning ends instead, and Change wins over BatterNext. The two foul cases
// have the same count, 2 strikes before and after, and differ only in threeBunt, which turns
// Syncronize into BatterNext.
TEST_F(NormalGameResultStateTest, TheNextStateFollowsTheCountAndThePlay) {
    const struct {
        std::string name;
        int strike, ball, out, newStrike, newBall, newOut;
        bool batted, foul, threeBunt;
        InGameState next;
        bool batterEnd;
    } cases[] = {
        {"called third strike", 2, 0, 0, 3, 0, 1, false, false, false, InGameState::BatterNext, true},
        {"third strike for the third out", 2, 1, 2, 3, 1, 3, false, false, false, InGameState::Change, true},
        {"ball four", 1, 3, 1, 1, 4, 1, false, false, false, InGameState::BatterNext, true},
        {"a ball", 0, 0, 0, 0, 1, 0, false, false, false, InGameState::Syncronize, false},
        {"a foul with two strikes", 2, 0, 0, 2, 0, 0, true, true, false, InGameState::Syncronize, false},
        {"a two-strike bunt foul", 2, 0, 0, 2, 0, 0, true, true, true, InGameState::BatterNext, true},
        {"a batted ball in play", 0, 0, 0, 0, 0, 1, true, false, false, InGameState::BatterNext, true},
    };
    for (const auto& item : cases) {
        Count(item.strike, item.ball, item.out, item.newStrike, item.newBall, item.newOut);
        // All three flags are written for every case because the umpire outlives the loop; a flag
        // left from the bunt foul would otherwise change the next case.
        m_Umpire->IsBatted = item.batted;
        m_Umpire->JudgeFoul = item.foul;
        m_Umpire->IsThreeBunt = item.threeBunt;
        NormalGameStateResult state(nullptr);
        EXPECT_EQ(state.GetNext(), item.next) << item.name;
        EXPECT_EQ(state.IsBatterEnd(), item.batterEnd) << item.name;
    }
}

TEST_F(NormalGameResultStateTest, AWalkOffEndsTheGameBeforeTheThirdOut) {
    InGameManager::GameSettings()->SetInning(1, 0, 1);
    // Inning numbers count from zero and the flag is true for the top half, so this is the bottom
    // of the first, with the home side at bat.
    m_Book->SetInningParamters(0, false);
    m_Book->AddScore(1, HomeAway::HOME);
    // The outs stay at 1, so neither the count nor a third out can end the half. Only the home
    // lead of 1 to 0 in the last inning leads to GameSet.
    Count(0, 0, 1, 0, 0, 1);
    m_Umpire->IsBatted = true;
    NormalGameStateResult state(nullptr);
    EXPECT_EQ(state.GetNext(), InGameState::GameSet);
}

TEST_F(NormalGameResultStateTest, TheDigestCodeOfAPitchTellsAnEndedAtBatATwoStrikeFoulAndTheCall) {
    NormalGameStateResult state(nullptr);
    // An ended at-bat gives 3 before a count or a foul has been set.
    EXPECT_EQ(state.PitchingResultCode(true), 3);
    // With the at-bat still going, two strikes and a foul together give code 2.
    m_Book->SetBallCountParameters(2, 1, 0);
    m_Umpire->JudgeFoul = true;
    EXPECT_EQ(state.PitchingResultCode(false), 2);
}

// Follows one ball through the whole state with the clock running, from OnBegin to OnEnd.
TEST_F(NormalGameResultStateTest, AStandAloneResultShowsRecordsAndEndsAfterItsWaits) {
    m_Global->SetConfig(ConfigParameter::Online_AutoSkipSettings, {0.5F, 0, 0, 0, 0.25F});
    Count(0, 0, 0, 0, 1, 0);
    NormalGameStateResult state(nullptr);
    state.OnBegin();
    EXPECT_EQ(state.CurrentState(), NormalGameStateResult::State::Common);
    EXPECT_EQ(m_Book->PitchingCountAtBat, 1);
    // Lets some time pass before the updates, which by themselves do not advance the clock.
    RunSeconds(0.1F);
    for (int frame = 0; frame < 3; ++frame) state.OnUpdate();
    // A ball: no wait, then the touch wait of a pitch that is not the third out.
    EXPECT_EQ(state.Helper().CurrentState(), InGameResultStateHelper::State::WaitTouch);
    // Each pass runs a frame before the update so that the touch wait can run out. The limit of 60
    // makes a state that never finishes fail the check below instead of hanging the test.
    for (int frame = 0; frame < 60 && !state.IsFinished(); ++frame) {
        RunFrames(1);
        state.OnUpdate();
    }
    EXPECT_TRUE(state.IsFinished());
    EXPECT_EQ(state.RequestNext(), InGameState::Syncronize);
    state.OnEnd();
    EXPECT_EQ(m_Book->PitchingCountAtBat, 1) << "the at-bat goes on";
}

TEST_F(NormalGameResultStateTest, InADigestMatchAnEndedAtBatGoesBackToTheDigestAndAPitchDoesNot) {
    const Ref<InGameDigestManager> digest = m_Book->Object().AddComponent<InGameDigestManager>();
    RunFrames(1);
    // The same result state serves both kinds of match; this setting is what sends an ended at-bat
    // back to the digest.
    InGameManager::GameSettings()->InGameMode = InGameMode::Digest;
    m_Umpire->IsFoulLike = true;          // no waits
    m_Book->AddScore(5, HomeAway::AWAY);  // a gap wide enough for the digest to take over again
    const struct {
        std::string name;
        int strike, ball, newStrike, newBall, newOut;
        InGameState next;
    } cases[] = {
        {"a ball", 0, 0, 0, 1, 0, InGameState::Syncronize},
        {"a strike-out", 2, 0, 3, 0, 1, InGameState::PrepareForDigest},
    };
    // The strike-out has to stay last, since the check after the loop looks at what its at-bat
    // left in the digest manager.
    for (const auto& item : cases) {
        Count(item.strike, item.ball, 0, item.newStrike, item.newBall, item.newOut);
        NormalGameStateResult state(nullptr);
        state.OnBegin();
        // No frames run here: with the waits off, a handful of updates is enough to walk through
        // the steps.
        for (int frame = 0; frame < 8 && !state.IsFinished(); ++frame) state.OnUpdate();
        ASSERT_TRUE(state.IsFinished()) << item.name;
        EXPECT_EQ(state.RequestNext(), item.next) << item.name;
        state.OnEnd();
    }
    // The state itself answers PrepareForDigest, while the state it would have gone to in a normal
    // match, BatterNext after the strike-out, is kept in the digest manager for later.
    EXPECT_EQ(digest->ResultState(), InGameState::BatterNext) << "the state that the result meant to go to";
}

// Only updates are called and no time passes, so a wait left in the path would keep the state from
// finishing within eight updates.
TEST_F(NormalGameResultStateTest, AFoulLikePlaySkipsTheWaits) {
    m_Umpire->IsFoulLike = true;
    m_Umpire->IsBatted = true;
    m_Umpire->JudgeFoul = true;
    Count(0, 0, 0, 1, 0, 0);
    NormalGameStateResult state(nullptr);
    state.OnBegin();
    for (int frame = 0; frame < 8 && !state.IsFinished(); ++frame) state.OnUpdate();
    EXPECT_TRUE(state.IsFinished());
}

TEST_F(NormalGameResultStateTest, AJudgementThatFailsEndsTheMatchInsteadOfApplyingAVerdict) {
    NormalGameStateResult state(nullptr);
    BattlePvPJudgeResponse failed;
    // The error decides before the verdict is looked at: the answer goes straight to InvalidMatch.
    failed.Error = Network::ErrorCode::APP_RESET_ERROR;
    state.OnJudgeResponse(failed);
    EXPECT_EQ(state.CurrentState(), NormalGameStateResult::State::InvalidMatch);

    NormalGameStateResult judged(nullptr);
    BattlePvPJudgeResponse verdict;
    // A good answer first waits in SyncErrorResultWait, and only OnSyncErrorEnd moves the state on
    // to PrepareForExit.
    verdict.judge = true;
    verdict.seed = 1234;
    judged.OnJudgeResponse(verdict);
    EXPECT_EQ(judged.CurrentState(), NormalGameStateResult::State::SyncErrorResultWait);
    judged.OnSyncErrorEnd();
    EXPECT_EQ(judged.CurrentState(), NormalGameStateResult::State::PrepareForExit);
}

TEST_F(NormalGameResultStateTest, APeerThatLeftAfterTheViewThatReachesTheLimitVoidsTheLeagueMatchHereToo) {
    // The peer's view of the play arrives and the peer is gone, as a client that has just met the limit of differences
    // and closed: its view still counts when one more difference ends the match. Otherwise the match plays on here
    // alone, as after any other departure.
    const Ref<InGameDigestManager> digest = m_Book->Object().AddComponent<InGameDigestManager>();
    m_Book->Object().AddComponent<RealtimeNet>();
    const Ref<InGameNet> hub = m_Book->Object().AddComponent<InGameNet>();
    RunFrames(1);
    InGameManager::GameSettings()->PVPMode = PvpMode::Pvp;
    // Three differences void the match. With 2 already judged, one more makes 3 and gives
    // InvalidMatch; with 1 judged, one more makes only 2 and the match goes on to PreEnd.
    m_Global->SetConfig(ConfigParameter::SyncError_InvalidMatch, {3});
    m_Umpire->IsFoulLike = true;  // no waits
    // The book has no runs, so an untouched MatchStatus agrees with it and a single away run makes
    // the view differ.
    Network::MatchStatus oneRunMore;
    oneRunMore.AwayScore = 1;
    const struct {
        std::string name;
        int judged;
        std::optional<Network::MatchStatus> view;
        NormalGameStateResult::State end;
    } cases[] = {
        {"a differing view at the limit", 2, oneRunMore, NormalGameStateResult::State::InvalidMatch},
        {"an agreeing view at the limit", 2, Network::MatchStatus{}, NormalGameStateResult::State::PreEnd},
        {"no view", 2, std::nullopt, NormalGameStateResult::State::PreEnd},
        {"a differing view below the limit", 1, oneRunMore, NormalGameStateResult::State::PreEnd},
    };
    for (const auto& item : cases) {
        // Set anew for each case, because the digest manager lives through the loop and would
        // carry a counted difference into the next one.
        digest->SetjudgeCount(item.judged);
        Count(0, 0, 0, 0, 1, 0);
        NormalGameStateResult state(nullptr);
        state.OnBegin();
        // The view must come before the disconnection and after OnBegin, which is the order the
        // case is about: a peer that reports its play and then leaves. Without a view there is
        // nothing to compare, so even 2 judged differences do not void the match.
        if (item.view) hub->OnReceive(Network::PacketType::MATCH_STATUS, *item.view);
        hub->OnTargetDisconnected(Network::RealtimeCode::FORCE);
        for (int frame = 0; frame < 8 && !state.IsFinished(); ++frame) state.OnUpdate();
        EXPECT_EQ(state.CurrentState(), item.end) << item.name;
        state.OnEnd();
    }
}

TEST_F(NormalGameResultStateTest, AnAtBatRecordedAfterADiscussionIsThePlayAsItWasPlayed) {
    // The discussion takes the ball and the runners away before the verdict comes, and the member whose view is kept
    // records the at-bat only then: his record, which he sends to the other member and reports, is of the play that
    // the discussion began from, and a later at-bat reads the field again.
    BattingRecord earlier;
    earlier.PlayerId = 7;
    m_Book->AddBattingRecord(HomeAway::AWAY, earlier);
    m_Umpire->JudgeHomerun = true;
    // Keeps the play while the home run flag is still set. Called after the flag is cleared, it
    // would keep a play without a home run.
    m_Book->KeepPlayForRecord();
    m_Umpire->JudgeHomerun = false;  // the play's judgement, gone from the field while the umpires talk
    m_Book->AggregateBatterRecord();
    // One earlier record plus the one just aggregated.
    ASSERT_EQ(m_Book->Records(HomeAway::AWAY).size(), 2u);
    const BattingResultType result = m_Book->LastBatterRecord().Result;
    // The direction is not fixed by this set-up, so a home run to any of the three fields will do.
    EXPECT_TRUE(result == LeftHomeRun || result == CenterHomeRun || result == RightHomeRun) << static_cast<int>(result);

    m_Book->AddBattingRecord(HomeAway::AWAY, earlier);
    // The kept play serves one record only. This second call reads the umpire again, where the
    // home run flag is now false; a play kept for longer would turn each later at-bat into a home
    // run.
    m_Book->AggregateBatterRecord();
    ASSERT_EQ(m_Book->Records(HomeAway::AWAY).size(), 4u);
    const BattingResultType next = m_Book->LastBatterRecord().Result;
    EXPECT_FALSE(next == LeftHomeRun || next == CenterHomeRun || next == RightHomeRun) << static_cast<int>(next);
}

TEST_F(NormalGameResultStateTest, AWalkWithTheBasesLoadedForcesInARunAndOtherWalksScoreNone) {
    m_Umpire->Object().AddComponent<InGameEventManager>();
    RunFrames(1);
    // Run once the event manager has been added and has had its frame.
    NormalGameStateStart::SetupEventCallbacks();
    for (const bool loaded : {false, true}) {
        // First and third are taken in both rounds and only second changes. With second empty the
        // batter pushes the runner from first to second and the runner on third may stay, so no
        // run scores; with second taken, the whole chain moves up and third is forced home.
        m_Book->UpdateDiamondData({.first = true, .second = loaded, .third = true});
        Count(1, 3, 0, 1, 4, 0);
        // The book keeps its score from round to round, so the runs are measured as a difference.
        const int before = m_Book->AwayScore();
        InGameResultStateHelper helper(nullptr);
        EXPECT_EQ(helper.OnFourBallOrDeadBall(), loaded);
        EXPECT_EQ(m_Book->AwayScore() - before, loaded ? 1 : 0);
    }
}

// Needs no scene: the charges are worked out from the current record and the three before it. The
// result gives the first charge, the runs batted in give RunsAllowed, and batters who reached in
// succession give one more.
TEST(ResultHelperStaminaTest, ChargesFollowTheResultTheRunsAndTheBattersWhoReachedBefore) {
    using enum StaminaConsumeType;
    const auto record = [](BattingResultType result, int rbi = 0) {
        BattingRecord item;
        item.Result = result;
        item.Rbi = rbi;
        return item;
    };
    // Stands for no earlier batter. Its result is DeadBall but its player is not set, and three of
    // these must not count as batters who reached: the first single is charged Hit_One alone.
    const BattingRecord none = record(DeadBall);
    const struct {
        std::string name;
        BattingRecord record;
        // Batters who reached count together with the current one. Two walks and the single make
        // 3, hence Succession3; an error, a double and a fielder's choice before a walk make 4,
        // hence Succession4.
        std::array<BattingRecord, 3> old;
        // Compared as a list, so the order matters too: the result first, then the runs, then the
        // succession. The amount for runs is the RBI count, 4 for the home run with three on.
        std::vector<std::pair<StaminaConsumeType, int>> charges;
    } cases[] = {
        {"a single after two walks and a strike-out",
         record(LeftHit, 1),
         {record(FourBall), record(FourBall), record(StruckOutSwinging)},
         {{Hit_One, 1}, {RunsAllowed, 1}, {Succession3, 1}}},
        {"the match's first batter singles", record(CenterHit), {none, none, none}, {{Hit_One, 1}}},
        {"a walk after three who reached",
         record(FourBall),
         {record(FirstError), record(LeftDouble), record(FieldersChoice)},
         {{Fourball, 1}, {Succession4, 1}}},
        {"a home run with three on",
         record(LeftHomeRun, 4),
         {record(SacrificeFly), none, none},
         {{Hit_Homerun, 1}, {RunsAllowed, 4}}},
        {"a triple", record(RightTriple), {none, none, none}, {{Hit_Others, 1}}},
        {"an out charges nothing", record(GrounderToShort), {record(FourBall), none, none}, {}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(InGameResultStateHelper::StaminaCharges(item.record, item.old), item.charges) << item.name;
    }
}

}  // namespace
}  // namespace Korvex
