/*
 * Drives the synchronised match states by hand, with no live connection, and checks where each one
 * sends the match next. The fixture puts the managers and the net components into a scene. A test
 * then writes its inputs into the shared settings, digest, score book or match data, builds a
 * state and calls OnBegin, OnStay and OnEnd in that order. The outcome is read from the state
 * itself (its step, RequestNext, IsFinished) and from the flags it leaves on the managers. Those
 * managers live through a whole test, so the table loops write their inputs again for every case.
 */
#include <string>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/pvp/InGameNet.h"
#include "src/pvp/RealtimeManager.h"
#include "src/pvp/RealtimeNet.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

/// A synchronised state whose own work takes `m_Frames` frames.
class CountingState final : public NormalGameStateSynchronizeBase {
public:
    // The InGameState given to the base is the name that appears in brackets in the timeout error,
    // "[Syncronize]".
    CountingState(int frames, bool ignoreNetwork)
        : NormalGameStateSynchronizeBase(InGameState::Syncronize, nullptr),
          m_Frames(frames),
          m_IgnoreNetwork(ignoreNetwork) {}

    // Calls of the state's own work. The base stops calling it once it has answered true, so the
    // count stays at m_Frames however many frames follow.
    int stays = 0;
    // Calls of the transition step, which the base repeats on every OnStay after the work is done.
    // A real state's ExecuteOnTrans must therefore bear being called more than once.
    int transitions = 0;

protected:
    // Set on entry because the flag does not outlive a visit: after OnEnd it reads false, even in
    // the case that set it here.
    void ExecuteOnEnter() override { SetIsIgnoreNetwork(m_IgnoreNetwork); }
    // Counts first and compares after, so with m_Frames at 3 the calls answer false, false, true,
    // and with 1 the first call already finishes.
    bool ExecuteOnStay() override { return ++stays >= m_Frames; }
    void ExecuteOnTrans() override { ++transitions; }

private:
    int m_Frames;
    bool m_IgnoreNetwork;
};

class NormalGameSynchronizeTest : public Testing::TeamTest {
protected:
    NormalGameSynchronizeTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<InGameManager>();
        m_Manager = object->AddComponent<NormalGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Digest = object->AddComponent<InGameDigestManager>();
        object->AddComponent<RealtimeNet>();
        object->AddComponent<InGameNet>();
        // Present, so that any packet sent without a connection would log an error.
        SceneObject::Create("System")->AddComponent<RealtimeManager>();
        SetupMatch(Testing::MakeDeck(1), Testing::MakeDeck(100));
        RunFrames(1);
    }

    // Kept because the tests set inputs and read results on these three directly. The settings and
    // the net are reached through the static calls of InGameManager and InGameNet instead.
    Ref<NormalGameManager> m_Manager;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameDigestManager> m_Digest;
};

// With no peer on the line the states must not wait for one, whatever the settings say about the
// kind of match. Each case runs a state of three frames through its whole life and expects the
// same course.
TEST_F(NormalGameSynchronizeTest, AMatchWithoutALivePeerSkipsTheMeeting) {
    using Mode = NormalGameScene::PvpMode;
    const struct {
        std::string name;
        Mode mode;
        MainGameMode mainMode;
        bool ignoreNetwork;
        // Follows the main mode, not the PvP mode: Solo and Career count as not connected, while
        // Match gives false although its PvP mode is None as well.
        bool notConnect;
    } cases[] = {
        {"solo match", Mode::None, MainGameMode::Solo, false, true},
        {"offline match", Mode::None, MainGameMode::Match, false, false},
        {"league match while offline", Mode::Pvp, MainGameMode::Pvp, false, false},
        {"friend match while offline", Mode::Friend, MainGameMode::Pvp, false, false},
        {"entry told to ignore the network", Mode::Pvp, MainGameMode::Pvp, true, false},
        {"career match", Mode::None, MainGameMode::Career, false, true},
    };
    for (const auto& item : cases) {
        // The settings object is shared by all cases, so both modes are written every time and
        // nothing carries over from the case before.
        InGameSettings& settings = *InGameManager::GameSettings();
        settings.PVPMode = item.mode;
        settings.MainGameMode = item.mainMode;
        EXPECT_FALSE(InGameNet::IsOnline()) << item.name;
        EXPECT_TRUE(InGameNet::IsStandAlone()) << item.name;
        EXPECT_EQ(InGameNet::IsNotConnect(), item.notConnect) << item.name;

        // A fresh state for each case, so that both counters start at zero.
        CountingState state(3, item.ignoreNetwork);
        state.OnBegin();
        // The state's own work runs until it is done; the transition comes on the next frame, and every frame after.
        for (int frame = 1; frame <= 3; ++frame) {
            state.OnStay();
            EXPECT_EQ(state.stays, frame) << item.name;
            EXPECT_EQ(state.transitions, 0) << item.name;
        }
        // The third stay answered true, which moves the step to End within that same call. The
        // transition still waits for the next OnStay.
        EXPECT_EQ(state.CurrentStep(), NormalGameStateSynchronizeBase::Step::End) << item.name;
        // Frames four and five: each runs the transition once, giving 2, and neither runs the
        // state's own work again, so stays remains 3.
        state.OnStay();
        state.OnStay();
        EXPECT_EQ(state.transitions, 2) << item.name;
        EXPECT_EQ(state.stays, 3) << item.name;
        EXPECT_FALSE(state.IsOtherPartyWaiting()) << item.name;
        state.OnEnd();
        EXPECT_FALSE(state.IsIgnoreNetwork()) << item.name;
    }
}

// The start state decides at once, from the settings, the digest's request flag and the continue
// flag of the match data. It needs no OnStay.
TEST_F(NormalGameSynchronizeTest, TheStartGoesToTheFirstBatterUnlessAPlayerRejoinsOrTheServerPlays) {
    using Mode = NormalGameScene::PvpMode;
    const struct {
        std::string name;
        Mode mode;
        InGameMode inGameMode;
        // `requested` is the digest's flag that a peer wants to take part; `continued` is the
        // match data's flag for a resumed match. The second one leads to the wait in a Pvp match
        // only: with Friend the same flag still gives BatterNext.
        bool requested, continued;
        InGameState next;
    } cases[] = {
        {"solo match", Mode::None, InGameMode::Normal, false, false, InGameState::BatterNext},
        {"a peer asks to come back", Mode::Pvp, InGameMode::Normal, true, false, InGameState::WaitForParticipant},
        {"a continued league match", Mode::Pvp, InGameMode::Normal, false, true, InGameState::WaitForParticipant},
        {"a continued friend match", Mode::Friend, InGameMode::Normal, false, true, InGameState::BatterNext},
        {"a career digest", Mode::None, InGameMode::Digest, false, false, InGameState::StartForDigest},
    };
    for (const auto& item : cases) {
        InGameSettings& settings = *InGameManager::GameSettings();
        settings.PVPMode = item.mode;
        settings.InGameMode = item.inGameMode;
        m_Digest->SetIsRequestedForAcceptToParticipate(item.requested);
        m_Data->SetIsPvpContinuePlay(item.continued);
        NormalGameStateStart state(nullptr);
        state.OnBegin();
        // Finished straight after OnBegin, so RequestNext can be asked without a frame in between.
        EXPECT_TRUE(state.IsFinished()) << item.name;
        EXPECT_EQ(state.RequestNext(), item.next) << item.name;
        state.OnEnd();
    }
}

// The clock starts at OnBegin and runs with game time alone, since OnStay is not called here.
// CheckTimeOut answers true while there is time left and false once it is over: 19.5 s is inside
// the limit, 19.5 + 1.0 = 20.5 s is past it.
TEST_F(NormalGameSynchronizeTest, TheMeetingTimesOutTwentySecondsAfterTheEntry) {
    CountingState state(1, false);
    state.OnBegin();
    RunSeconds(19.5F);
    EXPECT_TRUE(state.CheckTimeOut());
    // Announced before the clock passes the limit, so that the error is already expected when it
    // is logged. The text carries the PvP mode, the state's name and whether the net stands alone.
    ExpectError("SyncTimeout(None)[Syncronize]:IsStandAlone=True");
    RunSeconds(1.0F);
    EXPECT_FALSE(state.CheckTimeOut());
}

TEST_F(NormalGameSynchronizeTest, TheOpponentIsLostOnceAndTheLeagueMatchGoesOnAgainstTheComputer) {
    InGameManager::GameSettings()->PVPMode = NormalGameScene::PvpMode::Pvp;
    // The steal mode and the opponent's control type both start with values other than those the
    // loss must leave, so the checks below cannot pass on defaults.
    InGameManager::GameSettings()->StealMode = true;
    m_Digest->SetOpponentControlType(UserControlType::Both);
    // This single call marks the target as gone, makes the net count as not connected, turns the
    // steal mode off and takes the control from the opponent.
    InGameNet::I()->OnTargetDisconnected(Network::RealtimeCode::NORMAL);
    EXPECT_TRUE(InGameNet::IsTargetDisconnected());
    EXPECT_TRUE(InGameNet::IsNotConnect());
    EXPECT_FALSE(InGameManager::GameSettings()->StealMode);
    EXPECT_EQ(m_Digest->OpponentControlType(), UserControlType::None);
    // A league match is not given to either side.
    EXPECT_FALSE(m_Manager->IsGiveupGame());
}

// Two ways lead through this state. A player who stayed and has a valid destination goes straight
// to Step::Wait; anyone else starts in Step::Load and needs OnSituationLoaded, whose status then
// picks the destination. Without that call the stored destination stands and the state does not
// finish.
TEST_F(NormalGameSynchronizeTest, WaitingForAParticipantGoesOnFromWhereTheMatchStands) {
    using Status = BattleResultModel::BattleStatus;
    using Step = NormalGameStateWaitForParticipant::Step;
    const struct {
        std::string name;
        bool requested;
        // The destination put into the digest beforehand. It is also what remains when the loaded
        // status names no other: after a give-up or an unknown status the next state is still
        // Start.
        InGameState stored;
        // Applied once the saved situation has been loaded; `loaded` false leaves the state waiting for it.
        bool loaded;
        // Read only when `loaded` is true, as are `stepIn` and `skipBatterNext`; the cases that do
        // not load leave it empty.
        Status status;
        // Decides a running match: true goes on at BatterNext, false ends at GameSet because
        // nobody is left to step in.
        bool stepIn;
        // Balls on the count when the situation arrives. With 0 the batter starts afresh and the
        // skip flag is cleared; with 1 the batter is in the middle of his turn and the flag stays
        // set.
        int balls;
        // Sets both the give-up and the win flag before the state begins. The running status with
        // a step-in would otherwise lead to BatterNext, but the destination stays Start and both
        // flags stay true.
        bool alreadyGivenUp;
        InGameState next;
        // The flag is set to true before every case, so false here means that loading cleared it.
        // Only the running match with a ball on the count keeps it.
        bool skipBatterNext;
        // The user's side is away, so GIVEUP_VISITOR is a give-up without a win and GIVEUP_HOME is
        // one with a win.
        bool giveup, giveupWin;
    } cases[] = {
        {"the stayer goes on at a meeting state",
         true,
         InGameState::BatterNext,
         false,
         {},
         false,
         0,
         false,
         InGameState::BatterNext,
         false,
         false,
         false},
        {"the stayer loads a situation for any other state",
         true,
         InGameState::Result,
         false,
         {},
         false,
         0,
         false,
         InGameState::Result,
         false,
         false,
         false},
        {"an offline returner loads the situation",
         false,
         InGameState::Start,
         false,
         {},
         false,
         0,
         false,
         InGameState::Start,
         false,
         false,
         false},
        {"a won match", false, InGameState::Start, true, Status::WIN_HOME, false, 0, false, InGameState::GameSet, false,
         false, false},
        {"a drawn match", false, InGameState::Start, true, Status::DRAW, false, 0, false, InGameState::GameSet, false,
         false, false},
        {"a running match at a fresh count", false, InGameState::Start, true, Status::RUNNING, true, 0, false,
         InGameState::BatterNext, false, false, false},
        {"a running match with a ball on the count", false, InGameState::Start, true, Status::RUNNING, true, 1, false,
         InGameState::BatterNext, true, false, false},
        {"a running match with nobody to step in", false, InGameState::Start, true, Status::RUNNING, false, 0, false,
         InGameState::GameSet, false, false, false},
        {"the user's away side gave up", false, InGameState::Start, true, Status::GIVEUP_VISITOR, false, 0, false,
         InGameState::Start, false, true, false},
        {"the home side gave up", false, InGameState::Start, true, Status::GIVEUP_HOME, false, 0, false,
         InGameState::Start, false, true, true},
        {"a match given up already", false, InGameState::Start, true, Status::RUNNING, true, 0, true,
         InGameState::Start, false, true, true},
        {"an unknown status", false, InGameState::Start, true, Status::INVALID, false, 0, false, InGameState::Start,
         false, false, false},
    };
    for (const auto& item : cases) {
        // Manager, digest and score book are shared by the cases, so every input is written again,
        // also where its value is false or zero.
        m_Manager->SetIsGiveupGame(item.alreadyGivenUp);
        m_Manager->SetIsGiveupWin(item.alreadyGivenUp);
        m_Digest->SetIsRequestedForAcceptToParticipate(item.requested);
        m_Digest->SetNextStateAfterWaitForParticipant(item.stored);
        m_Digest->SetIsSkipBatterNextSynchronize(true);
        m_Book->SetBallCountParameters(0, item.balls, 0);
        // Tolerated in the give-up cases only; no other case may log it.
        if (item.giveup) AllowError("no match graph");

        NormalGameStateWaitForParticipant state(nullptr);
        state.OnBegin();
        // The stayer's short way needs both conditions. BatterNext with a request waits at once,
        // Result with a request has to load, and Start without a request has to load too.
        const bool waits = item.requested && NormalGameStateWaitForParticipant::IsValidDestination(item.stored);
        EXPECT_EQ(state.ParticipantStep(), waits ? Step::Wait : Step::Load) << item.name;
        if (item.loaded) {
            state.OnSituationLoaded(item.status, item.stepIn);
            EXPECT_EQ(state.ParticipantStep(), Step::Wait) << item.name;
            EXPECT_EQ(m_Digest->IsSkipBatterNextSynchronize(), item.skipBatterNext) << item.name;
        }
        // The destination can be read before the state has finished, and in the cases that never
        // load it is simply the stored one.
        EXPECT_EQ(state.NextState(), item.next) << item.name;
        EXPECT_EQ(m_Manager->IsGiveupGame(), item.giveup) << item.name;
        EXPECT_EQ(m_Manager->IsGiveupWin(), item.giveupWin) << item.name;

        // Without a live peer the state leaves for its destination once its own steps are done.
        state.OnStay();
        // Two calls, because one frame completes the state's own work and the next makes the
        // transition.
        state.OnStay();
        const bool ready = waits || item.loaded;
        // A state still in Step::Load does not finish, however many frames pass, so its
        // RequestNext is not asked.
        EXPECT_EQ(state.IsFinished(), ready) << item.name;
        if (ready) EXPECT_EQ(state.RequestNext(), item.next) << item.name;
        state.OnEnd();
        // Leaving clears the request, also for the stayer who came in with it set, so a later
        // start state is not sent back here by an old one.
        EXPECT_FALSE(m_Digest->IsRequestedForAcceptToParticipate()) << item.name;
    }
}

}  // namespace
}  // namespace Korvex
