/*
 * Checks which commentary line the pitch helpers, the umpire's calls and the touch-out handler ask
 * for. Since the voice player is kept busy, requested lines stay in its queue, where Said collects
 * their ids and IsLineOf compares them with the cue tables. What is asked for depends on state set
 * beforehand: the count, the pitches of the at-bat, the steal and batted flags, the bases. Tests
 * therefore set that state first, run the action through Said, and treat an empty result as
 * silence.
 */
#include <set>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/commentary/CommentaryCueTable.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/MatchCommentary.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/audio/SoundFixture.h"
#include "tests/match/rules/OpenInning.h"

namespace Korvex {
namespace {

using Id = LiveEventId;

/// The umpire, score book and commentary of a match with nobody on the field, and a commentator who is speaking a
/// long line, so that the lines the rules ask for wait in the queue to be read.
class MatchCommentaryTest : public Testing::SoundTest {
protected:
    void SetUp() override {
        CreateManager();
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        object->AddComponent<InGameEventManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Live = object->AddComponent<InGameLiveManager>();
        ::Testing::OpenTopOfInning(*m_Book, 0);
        m_Live->Run();
        m_Assets->bundled[{"Audio/Live", "9999"}] = SteadyClip(1000);
        m_Live->VoicePlayer().AddPlayQue(LiveCategory::CM, 9999, 0);
        m_Live->VoicePlayer().PlayQue();
    }

    /// The voices that `action` queued.
    template <class F>
    std::vector<uint32_t> Said(F action) {
        // Drops whatever earlier calls queued, so that the result holds the voices of this action
        // alone.
        m_Live->VoicePlayer().Clear();
        action();
        // Long enough for lines that come with a delay, such as the change line, which follows
        // half a second after the third out.
        RunSeconds(2);
        std::vector<uint32_t> voices;
        for (const LiveVoicePlayer::VoiceData& cue : m_Live->VoicePlayer().QueVoice()) voices.push_back(cue.Id);
        return voices;
    }

    /// Whether `voices` is one line of `id`'s row of the cue tables.
    static bool IsLineOf(const std::vector<uint32_t>& voices, Id id) {
        // The pitch table is searched first and the play table only when it has no such row. An id
        // in neither table, or an empty list, is no match, so silence has to be checked with
        // empty().
        const LiveCueRow* row = FindCueRow(kPitchCueRows, id);
        if (!row) row = FindCueRow(kPlayCueRows, id);
        if (!row || voices.empty()) return false;
        const std::set<uint32_t> cues(row->cues.begin(), row->cues.end());
        // A Then row speaks both its cues in order, so both must be queued. For other kinds a
        // single voice out of the row is enough, whichever one the draw picked.
        if (row->kind == LiveCue::Then) return voices == std::vector<uint32_t>{row->cues[0], row->cues[1]};
        return voices.size() == 1 && cues.contains(voices[0]);
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
    Ref<InGameLiveManager> m_Live;
};

TEST_F(MatchCommentaryTest, TheFirstPitchLineIsRecordedEvenWhenTheDrawKeepsItSilent) {
    // This first request may stay silent by the draw, so the test looks at the list of lines given
    // once and not at the queue.
    MatchCommentary::PrePitch();
    EXPECT_TRUE(m_Live->IsContainOnceLiveList(Id::D_FirstBall));
    // Twenty requests, because with a random draw one silent pitch would prove little.
    for (int pitch = 0; pitch < 20; ++pitch) {
        const std::vector<uint32_t> said = Said([] { MatchCommentary::PrePitch(); });
        EXPECT_FALSE(IsLineOf(said, Id::D_FirstBall)) << "asked for again on pitch " << pitch;
    }
}

TEST_F(MatchCommentaryTest, AFullCountAfterAStrikeGivesOnlyTheFullCountLine) {
    // The arguments run strikes, balls, outs: this is three balls and two strikes, and the
    // full-count line wins over any line for the second strike. One ball and one strike, at the
    // end, has no line.
    m_Book->SetBallCountParameters(2, 3, 0);
    EXPECT_TRUE(IsLineOf(Said([] { MatchCommentary::Count(UmpireJudgeType::Strike); }), Id::D_Count_FullCount));
    m_Book->SetBallCountParameters(2, 1, 0);
    EXPECT_TRUE(IsLineOf(Said([] { MatchCommentary::Count(UmpireJudgeType::Strike); }), Id::D_Count_Ball1Strike2));
    m_Book->SetBallCountParameters(0, 3, 0);
    EXPECT_TRUE(IsLineOf(Said([] { MatchCommentary::Count(UmpireJudgeType::Ball); }), Id::D_Count_Strike0Ball3));
    m_Book->SetBallCountParameters(1, 1, 0);
    EXPECT_TRUE(Said([] { MatchCommentary::Count(UmpireJudgeType::Ball); }).empty());
}

TEST_F(MatchCommentaryTest, TheReleaseLineCountsThePitchesOfTheAtBat) {
    // Holds the pitches already thrown in the at-bat, so 1 asks for the second-pitch line and 9
    // for the tenth. With 10 there is no further line.
    m_Book->PitchingCountAtBat = 1;
    EXPECT_TRUE(IsLineOf(Said([] { MatchCommentary::Release(); }), Id::D_ReleaseBall_2));
    m_Book->PitchingCountAtBat = 9;
    EXPECT_TRUE(IsLineOf(Said([] { MatchCommentary::Release(); }), Id::D_ReleaseBall_10));
    m_Book->PitchingCountAtBat = 10;
    EXPECT_TRUE(Said([] { MatchCommentary::Release(); }).empty());
}

TEST_F(MatchCommentaryTest, AStolenBaseCalledSafeIsTheStealLineUnlessTheBallWasHit) {
    m_Umpire->SetIsStealOccured(true);
    EXPECT_TRUE(IsLineOf(Said([this] { m_Umpire->OnSafe(BaseType::Second); }), Id::D_StealSuccess));
    // Stays set for the last check: batted with a steal on is silent, while batted without a steal
    // gives the line for a safe call at second.
    m_Umpire->IsBatted = true;
    EXPECT_TRUE(Said([this] { m_Umpire->OnSafe(BaseType::Second); }).empty());
    m_Umpire->SetIsStealOccured(false);
    EXPECT_TRUE(IsLineOf(Said([this] { m_Umpire->OnSafe(BaseType::Second); }), Id::E_Throw_Forceout2_Catch_Safe));
}

TEST_F(MatchCommentaryTest, CatchesAreToldByTheFielder) {
    EXPECT_TRUE(Said([this] { m_Umpire->OnCatchLiner(RoleType::Catcher, false); }).empty());
    EXPECT_TRUE(
        IsLineOf(Said([this] { m_Umpire->OnCatchLiner(RoleType::Pitcher, false); }), Id::E_DefCatch_PitcherLiner_3Out));
    // With true as the second argument the catch is told by the game-set line.
    EXPECT_TRUE(
        IsLineOf(Said([this] { m_Umpire->OnCatchFly(RoleType::Right, true); }), Id::E_DefCatch_Fly_Right_GameSet));
    EXPECT_TRUE(IsLineOf(Said([this] { m_Umpire->DoublePlayChance(RoleType::Short); }), Id::E_DoublePlayShortCatch));
    // The left fielder has no double-play line, just as the relay throw below has no throw line;
    // both leave the queue empty.
    EXPECT_TRUE(Said([this] { m_Umpire->DoublePlayChance(RoleType::Left); }).empty());
    EXPECT_TRUE(IsLineOf(Said([this] { m_Umpire->OnThrow(ThrowBallBaseType::Home); }), Id::E_Throw_ForceoutH_Throw));
    EXPECT_TRUE(Said([this] { m_Umpire->OnThrow(ThrowBallBaseType::Relay); }).empty());
}

TEST_F(MatchCommentaryTest, AForceOutIsToldByItsBaseAndHowTheBallGotThereUnlessADoublePlayIsOn) {
    for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) {
        InGameEventManager::I()->SetEventCallback(type, handler);
    }
    SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    // One out at a base. Unknown as the line means that silence is expected, which is the case
    // while a double play is open.
    struct Case {
        BaseType base;
        bool throwCaught;
        bool doublePlayCase;
        Id line;
    };
    for (const Case& c : {Case{BaseType::Second, true, false, Id::E_Throw_Forceout2_Catch_Out},
                          Case{BaseType::First, false, false, Id::E_Throw_Forceout1_OnBase},
                          Case{BaseType::Home, true, false, Id::E_Throw_ForceoutH_Catch_Out},
                          Case{BaseType::Second, true, true, Id::Unknown}}) {
        SCOPED_TRACE(static_cast<int>(c.base));
        // Each round starts from no outs with the previous play's data cleared, so that Out() is 1
        // after the single out made below.
        m_Book->SetBallCountParameters(0, 0, 0);
        m_Book->ClearOnePlayWorkData();
        m_Book->ReserveBallCount();
        // A ground ball fielded in the infield with a runner on first and fewer than two outs opens a double play.
        m_Book->UpdateDiamondData(DiamondCountData{c.doublePlayCase, false, false});
        m_Umpire->CatchedRoleType = c.doublePlayCase ? RoleType::Short : RoleType::Unassigned;
        // Ends the test if the setup did not give the wanted double-play state, since the expected
        // line rests on it.
        ASSERT_EQ(m_Book->IsOccurDoublePlayCase(), c.doublePlayCase);
        const Ref<RunnerControllerSkelton> runner =
            SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        RunFrames(1);
        InGameCharacterManager::I()->SpawnRunner(runner, false);
        // Puts the runner one base behind the one he is forced at: for an out at second he stands
        // on first.
        runner->SetupOnBase(InGameExtension::Previous(c.base));
        auto touch = std::make_shared<InGameEventManager::EventArgsBaseTouchOut>();
        touch->Runner = runner;
        touch->BaseType = c.base;
        touch->IsThrowCatch = c.throwCaught;
        const std::vector<uint32_t> said = Said([&] { NormalGameEventHelper::OnBaseTouchOut(touch); });
        EXPECT_EQ(m_Book->Out(), 1);
        if (c.line == Id::Unknown) {
            EXPECT_TRUE(said.empty());
        } else {
            EXPECT_TRUE(IsLineOf(said, c.line));
        }
    }
}

TEST_F(MatchCommentaryTest, TheChangeLineWaitsHalfASecondAfterTheThirdOut) {
    const std::vector<uint32_t> said = Said([this] { m_Umpire->OnPlayLiveThreeOutChange(false, true); });
    EXPECT_TRUE(IsLineOf(said, Id::E_DefResult_Change_NoSP));
    EXPECT_TRUE(Said([this] { m_Umpire->OnPlayLiveThreeOutChange(true, true); }).empty()) << "not at the game set";
    // Said waits two seconds and cannot show the delay, so the call is repeated with shorter
    // waits: nothing is queued after 0.4 seconds, and the line is there after 0.6.
    m_Live->VoicePlayer().Clear();
    m_Umpire->OnPlayLiveThreeOutChange(false, true);
    RunSeconds(0.4F);
    EXPECT_TRUE(m_Live->VoicePlayer().QueVoice().empty());
    RunSeconds(0.2F);
    EXPECT_FALSE(m_Live->VoicePlayer().QueVoice().empty());
}

}  // namespace
}  // namespace Korvex
