#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCoverThrow.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;

/// Stands in for the layer above a state, and remembers that the state reported its end.
class EndListener final : public State {
public:
    bool OnMessage(const Message& msg) override {
        if (msg.Id == MessageID::StateEnd) ended = true;
        return false;
    }
    bool ended = false;
};

/// A shortstop with his body and a runner who began the play on first, with the AI master's records and pool.
class TagPlayTest : public EngineTest {
protected:
    void SetUp() override {
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        m_Controls->StartFrameCount();
        m_Master->Setup();
        const Ref<SceneObject> body = SceneObject::Create("Fielder");
        body->SetActive(false);
        body->AddComponent<Engine::Animator>()->SetController(
            std::make_shared<Engine::AnimatorController>(FielderMotionTable::Build()));
        SceneObject::Create("RightHand", SceneObject::Create("Hips", body))->SetLocalPosition({0.3f, 1.5f, 0});
        const Ref<DefenseAvatarSkelton> avatar = body->AddComponent<DefenseAvatarSkelton>();
        m_Fielder = body->AddComponent<DefenseControllerSkelton>();
        body->SetActive(true);
        m_Fielder->ConnectAvatar(avatar);
        m_Fielder->UnitMove()->Setup(m_Fielder);
        m_Fielder->SetMyRole(RoleType::Short);
        m_Runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        RunFrames(1);
        m_Characters->SpawnRunner(m_Runner, false);
        m_Runner->SetupOnBase(BaseType::First);
    }

    DefenseWork& Work() { return m_Master->GetBlackboard()->DefenseWork(); }
    RunnerThinking& RunnerMind() { return m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(BaseType::First); }

    /// Enters a fresh tag state for the runner from first; true when it reported its end at once.
    template <class TagState>
    bool EnterTag() {
        EndListener parent;
        TagState tag;
        tag.SetParent(&parent);
        tag.SetOwner(m_Fielder);
        Work().GetThinking(DefenseIndex::Short).SetTargetRunnerBase(BaseType::First);
        tag.OnEnter();
        return parent.ended;
    }

    Ref<InGameControlManager> m_Controls = SceneObject::Create("Controls")->AddComponent<InGameControlManager>();
    Ref<InGameAIMaster> m_Master = SceneObject::Create("AIMaster")->AddComponent<InGameAIMaster>();
    Ref<InGameTeamMaster> m_Team = SceneObject::Create("Team")->AddComponent<InGameTeamMaster>();
    Ref<InGameCharacterManager> m_Characters =
        SceneObject::Create("Characters")->AddComponent<InGameCharacterManager>();
    Ref<DefenseControllerSkelton> m_Fielder;
    Ref<RunnerControllerSkelton> m_Runner;
};

TEST_F(TagPlayTest, TheCoverManTagsTheRunnerStillOnHisWayAndLetsTheOthersGo) {
    struct Case {
        const char* name;
        bool covers;
        Status status;
        bool alive;
        bool tags;
    };
    const Case cases[] = {
        {"a runner coming on is tagged", true, Status::MoveUp, true, true},
        {"a runner going back is tagged", true, Status::Return, true, true},
        {"a runner who has stopped is not", true, Status::Stop, true, false},
        {"a runner already out is not", true, Status::MoveUp, false, false},
        {"without a base to cover there is no tag", false, Status::MoveUp, true, false},
    };
    for (const Case& c : cases) {
        for (const bool fromCover : {false, true}) {
            Work().Clear();
            m_Fielder->EndAction();
            if (c.covers) Work().SetBaseCoverRole(BaseType::Second, RoleType::Short, false);
            m_Runner->SetupOnBase(BaseType::First);
            if (!c.alive) m_Runner->OnOut();
            RunnerMind().SetStatus(c.status);
            const bool ended =
                fromCover ? EnterTag<StateDefenseBaseCoverTouchRunner>() : EnterTag<StateDefenseCatchTouchRunner>();
            EXPECT_EQ(ended, !c.tags) << c.name << (fromCover ? " (cover)" : " (catch)");
            EXPECT_EQ(m_Fielder->CurrentActionID() == ActionID::DefenseBaseTouch, c.tags)
                << c.name << (fromCover ? " (cover)" : " (catch)");
        }
    }
}

}  // namespace
}  // namespace Testing
