#include <algorithm>

#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/commentary/CommentaryCueTable.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/audio/SoundFixture.h"

namespace Korvex {
namespace {

using Kind = AI::CatchData::CatchKind;
using Id = LiveEventId;

/// The AI master stepped by the play's supervisor over a batted ball that nobody moves, with the umpire it reports to
/// and a commentator who is speaking a long line, so that the lines the reports ask for wait in the queue.
class AIMasterReportsTest : public Testing::SoundTest {
protected:
    void SetUp() override {
        CreateManager();
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        object->AddComponent<InGameScoreManager>();
        object->AddComponent<InGameEventManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        m_Live = object->AddComponent<InGameLiveManager>();
        const Ref<InGameFieldManager> field = SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        m_Ball = SceneObject::Create("BattingBall")->AddComponent<BattingBallBehaviour>();
        field->SetBall(m_Ball);
        m_Master = SceneObject::Create("AIMaster")->AddComponent<AI::InGameAIMaster>();
        m_Master->Setup();
        for (int i = 0; i < 9; ++i) Plan(static_cast<DefenseIndex>(i)).Clear();
        m_Live->Run();
        m_Assets->bundled[{"Audio/Live", "9999"}] = SteadyClip(1000);
        m_Live->VoicePlayer().AddPlayQue(LiveCategory::CM, 9999, 0);
        m_Live->VoicePlayer().PlayQue();
        m_Live->VoicePlayer().Clear();
    }

    AI::CatchData& Plan(DefenseIndex index) { return m_Master->GetBlackboard()->DefenseWork().GetCatchData(index); }

    void Give(DefenseIndex index, Kind kind) {
        AI::CatchData& plan = Plan(index);
        plan.SetIsReady(true);
        plan.SetKind(kind);
        plan.SetCatchFrame(90);
        plan.SetMoveFrame(60);
    }

    /// One supervised step; the voices it queued.
    std::vector<uint32_t> Step() {
        m_Live->VoicePlayer().Clear();
        m_Master->UpdateMe();
        RunFrames(1);
        std::vector<uint32_t> voices;
        for (const LiveVoicePlayer::VoiceData& cue : m_Live->VoicePlayer().QueVoice()) voices.push_back(cue.Id);
        return voices;
    }

    /// Whether the voices are one line of the event's row.
    static bool IsLineOf(const std::vector<uint32_t>& voices, Id id) {
        const LiveCueRow* row = FindCueRow(kPlayCueRows, id);
        return row && voices.size() == 1 && std::ranges::count(row->cues, voices[0]) == 1;
    }

    Ref<InGameUmpire> m_Umpire;
    Ref<InGameLiveManager> m_Live;
    Ref<BattingBallBehaviour> m_Ball;
    Ref<AI::InGameAIMaster> m_Master;
};

TEST_F(AIMasterReportsTest, TheOutfielderWhoChasesABigDriveIsReportedOnceHisPlanIsMade) {
    m_Umpire->SetBattedBallProperty(BattedBallProperty::ToweringDriveBetweenLeftAndCenter);
    m_Master->OnStartSupervised();
    EXPECT_TRUE(Step().empty()) << "no plan made yet";
    // A plan that is no chase, and the right fielder, who is no candidate for this drive, say nothing.
    Give(DefenseIndex::Left, Kind::Backup);
    Give(DefenseIndex::Right, Kind::CatchWithStop);
    EXPECT_TRUE(Step().empty());
    Give(DefenseIndex::Center, Kind::RunCatchDirect);
    EXPECT_TRUE(IsLineOf(Step(), Id::E_DefRun_Bigshot_Center));
    EXPECT_TRUE(Step().empty()) << "reported once";

    // To the left of centre the left fielder is asked first.
    m_Master->Clear();
    m_Master->OnStartSupervised();
    Give(DefenseIndex::Left, Kind::CatchSliding);
    Give(DefenseIndex::Center, Kind::CatchWithStop);
    EXPECT_TRUE(IsLineOf(Step(), Id::E_DefRun_Bigshot_Left));

    // A drive over centre asks only the centre fielder.
    m_Master->Clear();
    m_Umpire->SetBattedBallProperty(BattedBallProperty::ToweringDriveCenter);
    m_Master->OnStartSupervised();
    Give(DefenseIndex::Left, Kind::CatchWithStop);
    EXPECT_TRUE(Step().empty());
    Give(DefenseIndex::Center, Kind::TryCatchDirect);
    EXPECT_TRUE(IsLineOf(Step(), Id::E_DefRun_Bigshot_Center));
}

TEST_F(AIMasterReportsTest, AGrounderThroughTheInfieldIsReportedWithItsBand) {
    m_Umpire->SetIsBreakInfield(true);
    m_Master->OnStartSupervised();
    for (int i = 0; i < 9; ++i) Plan(static_cast<DefenseIndex>(i)).Finish();
    // Still short of the infield's edge: it waits.
    m_Ball->SetVelocity({-12.0f, 0.0f, 16.0f}, {-0.6f, 0.0f, 0.8f});
    EXPECT_TRUE(Step().empty());
    // Past 45 m, between third and short, nearer third (about 37 degrees toward third).
    m_Ball->SetVelocity({-30.0f, 0.0f, 40.0f}, {-0.6f, 0.0f, 0.8f});
    EXPECT_TRUE(IsLineOf(Step(), Id::E_SA_InfieldHit_ThirdShortThird));
    EXPECT_TRUE(Step().empty()) << "reported once";

    // One that has come to rest out there is not reported.
    m_Master->Clear();
    m_Master->OnStartSupervised();
    for (int i = 0; i < 9; ++i) Plan(static_cast<DefenseIndex>(i)).Finish();
    m_Ball->SetVelocity({30.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 0.1f});
    EXPECT_TRUE(Step().empty());
    m_Ball->SetVelocity({30.0f, 0.0f, 40.0f}, {0.6f, 0.0f, 0.8f});
    EXPECT_TRUE(Step().empty()) << "the check is over";
}

}  // namespace
}  // namespace Korvex
