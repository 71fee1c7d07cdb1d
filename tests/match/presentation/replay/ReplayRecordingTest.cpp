#include <gtest/gtest.h>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Plays of a match as the flow records them: the situation at the pitch, then what the play did to the book.
class ReplayRecordingTest : public ::Testing::EngineTest {
protected:
    ReplayRecordingTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();  // no teams: the user is the away side
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        object->AddComponent<InGameControlManager>();
        m_Replay = object->AddComponent<InGameReplayManager>();
        RunFrames(1);
    }

    /// One pitch's play: `runs` for the side at bat, `hit` its at-bat's result when the at-bat ended.
    void Play(int inning, bool top, int outs, int runs, std::optional<BattingResultType> hit = {},
              bool gameSet = false) {
        m_Book->ClearOnePlayWorkData();
        m_Book->SetInningParamters(inning, top);
        m_Replay->ClearSaveCurrentReplayData();
        ReplayDataSituation situation;
        // The user bats in the top halves.
        situation.SetSituation(inning, top, false, 0, 0, outs,
                               top ? InGamePhaseType::Batting : InGamePhaseType::Pitching, m_Book->HomeScore(),
                               m_Book->AwayScore(), 0, std::array<uint32_t, 4>{});
        m_Replay->SaveCurrentSituationReplayData(situation);
        if (runs > 0) m_Book->AddScore(runs);
        if (hit) {
            BattingRecord record;
            record.Id = ++m_Records;
            record.Result = *hit;
            m_Book->AddBattingRecord(m_Book->BattingSide(), record);
        }
        m_Replay->SaveReplayData(gameSet);
    }

    static std::vector<std::pair<int, bool>> Innings(const std::vector<ReplayData>& plays) {
        std::vector<std::pair<int, bool>> innings;
        for (const ReplayData& play : plays)
            innings.emplace_back(play.m_SituationData.Inning, play.m_SituationData.IsTop);
        return innings;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameReplayManager> m_Replay;
    int m_Records = 0;
};

TEST_F(ReplayRecordingTest, ADecidedMatchShowsTheWinnersFirstAndDecidingPlaysAndTheLosersLastInMatchOrder) {
    EXPECT_FALSE(m_Replay->IsDataExist());
    Play(0, true, 0, 1, BattingResultType::LeftHomeRun);  // away 1-0
    Play(1, false, 1, 2);                                 // home 2-1
    Play(2, true, 2, 2);                                  // away 3-2
    Play(4, false, 0, 1);                                 // home 3-3
    Play(6, false, 2, 2);                                 // home 5-3
    Play(8, true, 2, 0, BattingResultType::LeftFly, true);
    ASSERT_EQ(m_Replay->ReplayScoreData().size(), 5U);
    m_Replay->SetCurrentData();
    // Home won 5-3: its first scoring play (2-1) and its deciding one (to 5), and away's last (to 3).
    EXPECT_EQ(Innings(m_Replay->CurrentReplayData()),
              (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {6, false}}));
}

TEST_F(ReplayRecordingTest, ALowScoringWinAddsTheLosersHitAndTheGameEndingPlay) {
    Play(0, true, 1, 0, BattingResultType::LeftHit);  // the user's single: its slot was empty
    Play(0, true, 1, 0);                              // the next batter's pitch keeps the same record
    Play(3, false, 2, 2);                             // home 2-0 in one play
    Play(8, true, 2, 0, BattingResultType::CenterFly, true);
    m_Replay->SetCurrentData();
    // Two runs at once: the first-play search finds nothing, so the play shows once.
    EXPECT_EQ(Innings(m_Replay->CurrentReplayData()),
              (std::vector<std::pair<int, bool>>{{0, true}, {3, false}, {8, true}}));
}

TEST_F(ReplayRecordingTest, AHitSlotTakesTheFirstHitAndOnlyALongerOneReplacesIt) {
    Play(0, true, 0, 0, BattingResultType::LeftHit);
    Play(1, true, 0, 0, BattingResultType::CenterHit);
    Play(2, true, 0, 0, BattingResultType::LeftDouble);
    Play(3, true, 0, 0, BattingResultType::RightHit);
    Play(4, true, 0, 0);  // the same at-bat is still the latest: kept once only
    m_Replay->SetCurrentData();
    ASSERT_EQ(m_Replay->CurrentReplayData().size(), 1U);
    EXPECT_EQ(m_Replay->CurrentReplayData()[0].m_SituationData.Inning, 2);
}

TEST_F(ReplayRecordingTest, AHitOnAJudgedPlayIsNeverKeptFromALaterPitch) {
    Play(0, true, 0, 0);
    Play(0, false, 0, 0, BattingResultType::LeftHit);  // the other side's single fills its own slot
    m_Replay->SetPvpJudge();
    Play(1, true, 0, 0, BattingResultType::CenterHit);  // the user's single, on the judged play: nothing is kept
    Play(1, false, 1, 0);                               // the other side's pitch, its single still its latest
    Play(2, true, 0, 0);   // the user's single is still the latest at-bat, but this pitch is not its play
    Play(3, false, 2, 1);  // home 1-0
    Play(8, true, 2, 0, BattingResultType::CenterFly, true);
    m_Replay->SetCurrentData();
    // The user's side lost without a run and has no hit kept: the winning play and the game-ending one.
    EXPECT_EQ(Innings(m_Replay->CurrentReplayData()), (std::vector<std::pair<int, bool>>{{3, false}, {8, true}}));
}

TEST_F(ReplayRecordingTest, NothingIsKeptInReplayModeAfterAJudgementOrPastTwentyScoringPlays) {
    m_Replay->SetPvpJudge();
    Play(0, true, 0, 1);
    EXPECT_FALSE(m_Replay->IsDataExist()) << "the judged play is skipped";
    Play(0, true, 0, 1);
    m_Replay->StartReplay();
    EXPECT_TRUE(InGameReplayManager::IsReplayMode());
    Play(1, true, 0, 1);
    m_Replay->EndReplay();
    EXPECT_EQ(m_Replay->ReplayScoreData().size(), 1U);
    for (int play = 0; play < 25; ++play) Play(2, true, 0, 1);
    EXPECT_EQ(m_Replay->ReplayScoreData().size(), 20U);
    Play(3, true, 0, 0, std::nullopt, true);
    m_Replay->SetCurrentData();
    for (const ReplayData& play : m_Replay->CurrentReplayData()) EXPECT_NE(play.m_SituationData.Inning, 3);
}

TEST_F(ReplayRecordingTest, PlaybackWalksThroughTheChosenPlaysAndEndsBackInRecordMode) {
    Play(0, true, 0, 1);
    Play(5, false, 0, 1, std::nullopt, true);
    m_Replay->StartReplay();
    ASSERT_EQ(m_Replay->CurrentReplayData().size(), 2U);
    m_Replay->LoadEffectData();
    EXPECT_TRUE(m_Replay->IsLoadedEffect()) << "with nothing to load from, every load counts as done";
    EXPECT_FALSE(m_Replay->IsEndReplay());
    EXPECT_EQ(m_Replay->GetSituationReplayData().Inning, 0);
    m_Replay->NextReplay();
    EXPECT_EQ(m_Replay->GetSituationReplayData().Inning, 5);
    m_Replay->NextReplay();
    EXPECT_TRUE(m_Replay->IsEndReplay());
    EXPECT_FALSE(m_Replay->SetupReplay()) << "no play is left to restore";
    m_Replay->EndReplay();
    EXPECT_FALSE(InGameReplayManager::IsReplayMode());
    EXPECT_TRUE(m_Replay->IsCanPlayReplay());
}

TEST_F(ReplayRecordingTest, APictureCameraTurnsOnlyAboutTheVerticalTowardItsSubject) {
    const Ref<SceneObject> camera = SceneObject::Create("PictureCamera");
    camera->SetLocalPosition({0, 1.2F, 3});
    const Ref<PictureCamera> aim = camera->AddComponent<PictureCamera>();
    const Ref<SceneObject> batter = SceneObject::Create("Batter");
    batter->SetLocalPosition({-3, 0, 0});
    aim->SetTarget(batter);
    EXPECT_EQ(camera->LocalRotation(), Quaternion::LookRotation({-3, 0, -3}));
    EXPECT_EQ(PictureCameraController::CalcPicturSlot(HighlightType::CalledGame), 1);
    EXPECT_EQ(PictureCameraController::CalcPicturSlot(HighlightType::WalkOff), 0);
}

}  // namespace
}  // namespace Korvex
