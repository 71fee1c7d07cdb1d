#pragma once

#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/tree/State.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/characters/FielderBody.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// Stands in for the layer above a state, and remembers that the state reported its end.
class EndListener final : public Korvex::AI::State {
public:
    bool OnMessage(const Korvex::AI::Message& msg) override {
        if (msg.Id == Korvex::AI::MessageID::StateEnd) ended = true;
        return false;
    }
    bool ended = false;
};

/// A shortstop with his body and a runner who began the play on first, with the play's frame counter, the AI
/// master's records and pool, the throw record, the character manager and a field whose bases are not laid out:
/// every base point is the origin.
class FielderFixture : public EngineTest {
protected:
    void SetUp() override {
        using namespace Korvex;
        SceneObject::Create("Global")->AddComponent<GlobalDataManager>();
        SceneObject::Create("Field")->AddComponent<InGameFieldManager>();
        m_Controls->StartFrameCount();
        m_Master->Setup();
        m_Fielder = MakeFielderBody(RoleType::Short, "Fielder", true);
        m_Runner = SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        RunFrames(1);
        m_Characters->SpawnRunner(m_Runner, false);
        m_Runner->SetupOnBase(BaseType::First);
    }

    Korvex::AI::DefenseWork& Work() { return m_Master->GetBlackboard()->DefenseWork(); }
    Korvex::AI::RunnerThinking& RunnerMind() {
        return m_Master->GetBlackboard()->OffenseWork().GetRunnerThinking(Korvex::BaseType::First);
    }
    Korvex::AI::DefenseThinking& Orders() { return Work().GetThinking(Korvex::DefenseIndex::Short); }

    Korvex::Ref<Korvex::InGameControlManager> m_Controls =
        Korvex::SceneObject::Create("Controls")->AddComponent<Korvex::InGameControlManager>();
    Korvex::Ref<Korvex::AI::InGameAIMaster> m_Master =
        Korvex::SceneObject::Create("AIMaster")->AddComponent<Korvex::AI::InGameAIMaster>();
    Korvex::Ref<Korvex::InGameTeamMaster> m_Team =
        Korvex::SceneObject::Create("Team")->AddComponent<Korvex::InGameTeamMaster>();
    Korvex::Ref<Korvex::InGameCharacterManager> m_Characters =
        Korvex::SceneObject::Create("Characters")->AddComponent<Korvex::InGameCharacterManager>();
    Korvex::Ref<Korvex::DefenseControllerSkelton> m_Fielder;
    Korvex::Ref<Korvex::RunnerControllerSkelton> m_Runner;
};

}  // namespace Testing
