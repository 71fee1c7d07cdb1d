#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/PackedContent.h"
#include "server/LocalServer.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/Message.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerDirector.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/flow/CareerCalenderStates.h"
#include "src/outgame/career/flow/CareerRollManager.h"
#include "tests/net/ApiClientFixture.h"

namespace Korvex {

/// A calendar scene without screens or stage: its director is the career director under it, and it notes when it is
/// asked to leave.
class CareerFlowProbeScene final : public GameScene {
public:
    bool LeaveRequested() const { return m_LeaveRequested; }
    /// Nothing to boot: the test has made the system object.
    void OnEnterGame() override {}
    void FinishState(GameState state) override {
        if (state == GameState::Run) m_LeaveRequested = true;
    }

protected:
    void Initialize() override {
        GameScene::Initialize();
        m_SceneDirector = Object().GetComponentInChildren<DirectorBase>();
    }

private:
    bool m_LeaveRequested = false;

    REFLECT(CareerFlowProbeScene, GameScene)
};

REGISTER(CareerFlowProbeScene)

namespace {

using S = CareerDirectorState;

/// The calendar's states against the local server, for a prepared player with an Easy career whose first day, the
/// training, the server has played; the screens are absent, so each of their steps passes at once.
class CareerCalendarFlowTest : public ::Testing::ApiClientTest {
protected:
    CareerCalendarFlowTest() {
        std::filesystem::copy_file(Engine::PackedContent::Directory() / Engine::PackedContent::kTestMasterFile,
                                   TempDirectory() / "content" / Engine::PackedContent::kTestMasterFile);
        const Server::LocalServer::Login login = m_Server->PrepareAccount("rookie-career");
        FileManager::SaveUserDataMeta(login.token, login.hash);
        FileManager::LoadUserDataMeta();
        const Ref<SceneObject> scene = SceneObject::Create("CareerFlowProbeScene");
        const Ref<SceneObject> mode = SceneObject::Create("Career", scene);
        m_Director = mode->AddComponent<CareerDirector>();
        m_Root = mode->AddComponent<CareerPlayerRoot>();
        m_Scene = scene->AddComponent<CareerFlowProbeScene>();
        m_Data = scene->AddComponent<CareerDataManager>();
        m_Manager = scene->AddComponent<CareerManager>();
        scene->AddComponent<CareerRollManager>();
        RunFrames(1);
    }

    /// The calendar opens on the second day, as a resumed career's boot leaves it after its play call.
    void StartOnDayTwo() {
        bool done = false;
        m_Data->RequestCareerStatus([&done] { done = true; });
        ASSERT_TRUE(RunUntil([&done] { return done; }));
        const std::shared_ptr<CareerSceneData>& scene = m_Data->SceneData();
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->RealScheduleId(), 1);
        scene->NextDay();
        done = false;
        m_Data->RequestPlay([&done] { done = true; });
        ASSERT_TRUE(RunUntil([&done] { return done; }));
        ASSERT_TRUE(m_Data->CurrentScheduleModel().IsPennantGame());
    }

    /// Runs frames, noting each new state of the director.
    void Record(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const S state = m_Director->CurrentState();
            if (m_States.empty() || m_States.back() != state) m_States.push_back(state);
        }
    }

    int PlayCalls() const { return m_Server->CallCount("/ajax/career/play"); }

    Ref<CareerDirector> m_Director;
    Ref<CareerPlayerRoot> m_Root;
    Ref<CareerFlowProbeScene> m_Scene;
    Ref<CareerDataManager> m_Data;
    Ref<CareerManager> m_Manager;
    std::vector<S> m_States;
};

TEST_F(CareerCalendarFlowTest, APennantDayWaitsForItsTapAndLeadsToTheNextDayThroughAPlayCall) {
    StartOnDayTwo();
    const int calls = PlayCalls();
    m_Root->Run();
    m_States.push_back(m_Director->CurrentState());
    Record(30);
    EXPECT_EQ(m_Director->CurrentState(), S::CalenderDayProcessing) << "the board waits for a tap";
    EXPECT_EQ(PlayCalls(), calls) << "the day on the board has been played already";
    EXPECT_EQ(CareerManager::CurrentMode(), Career::CareerMode::CalenderProcessing);

    m_Manager->OnClickScreen();
    Record(30);
    EXPECT_EQ(PlayCalls(), calls + 1);
    EXPECT_EQ(m_Data->SceneData()->RealScheduleId(), 3);
    EXPECT_EQ(m_Director->CurrentState(), S::CalenderDayProcessing) << "the third day waits for its tap";
    EXPECT_EQ(m_States, (std::vector<S>{S::PlayerLoad, S::CalenderStart, S::CalenderTermStart, S::CalenderDayProcessing,
                                        S::CalenderNextDay, S::CalenderTermStart, S::CalenderDayProcessing}));
    EXPECT_FALSE(m_Scene->LeaveRequested());

    m_Manager->OnClickScreen();
    m_Manager->OnClickScreen();
    Record(30);
    EXPECT_EQ(PlayCalls(), calls + 2) << "a second tap on one day plays nothing more";
}

TEST_F(CareerCalendarFlowTest, APlayAnswerThatEndsTheCareerLeadsToTheReportInsteadOfTheNextDay) {
    // The server's schedules end after a digest day, which the boot scene handles; a career that a pennant day's play
    // call ends must leave the calendar too.
    StartOnDayTwo();
    m_Root->Run();
    Record(30);
    ASSERT_EQ(m_Director->CurrentState(), S::CalenderDayProcessing);
    const auto next = m_Director->GetState(S::CalenderNextDay).GetTop().As<CareerStateCalenderDayNext>();
    ASSERT_TRUE(next);

    next->OnPlayed();
    EXPECT_EQ(m_Director->GetRequest(), static_cast<int>(S::CalenderTermStart)) << "a career that goes on";
    EXPECT_FALSE(m_Scene->LeaveRequested());

    m_Data->SceneData()->IsCareerEnd = true;
    m_Director->RequestNext(S::CalenderDayProcessing);
    next->OnPlayed();
    EXPECT_TRUE(m_Scene->LeaveRequested()) << "the calendar leaves for the end report";
    EXPECT_NE(m_Director->GetRequest(), static_cast<int>(S::CalenderTermStart)) << "no further day is begun";
}

}  // namespace
}  // namespace Korvex
