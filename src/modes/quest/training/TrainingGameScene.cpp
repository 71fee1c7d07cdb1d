/*
 * Runs a fielding practice as an endless round of states on top of the match scene. The scene's
 * load steps bring in the managers, the stadium, the field and the players; the root sets the
 * match phase and restarts the director. Init spawns the batter once the players are built, Idle
 * clears the field and finishes in the same call, and Fly watches the play and leads back to Idle.
 * Scene and states share no data of their own: they meet through the match's singleton managers,
 * looked up and tested at each use.
 */
#include "src/modes/quest/training/TrainingGameScene.h"

#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

REGISTER(TrainingGameScene)
REGISTER(TrainingDefenseRoot)
REGISTER(TrainingDefenseDirector)

using State = TrainingDefenseDirectorState;

// The scene.

void TrainingGameScene::Initialize() {
    InGameScene::Initialize();
}

void TrainingGameScene::OnEnterGame() {
    // The match managers come from their own template, so the scene tells the normal-game manager where it is before
    // its root runs.
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->Instantiate(IO::Category::System, "InGameManagers");
    }
    // This has to follow the instantiation above: until the managers exist, IsValid fails and the
    // scene would not be registered.
    if (NormalGameManager::IsValid()) NormalGameManager::I()->SetCurrentScene(Ref<InGameScene>(this));
    ChangeRoot(0);
    InGameScene::OnEnterGame();
}

void TrainingGameScene::OnAssetBundleLoad() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SetStadium(static_cast<uint32_t>(GetLoadStageFieldType()));
        characters->AssetBundleLoad();
    }
    InGameScene::OnAssetBundleLoad();
}

void TrainingGameScene::OnStageLoad() {
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        stage->Load(GetLoadStageFieldType(), GetLoadStageSkyType());
        // The manager ends this step itself, so the base step below serves only as the fallback
        // when there is no stage manager.
        return;
    }
    InGameScene::OnStageLoad();
}

void TrainingGameScene::OnLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->Instantiate(IO::Category::Stage, "FieldRoot", Ref<SceneObject>(Object()));
    }
    // The players take their places on the loaded stadium's field.
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->Load();
    // The base OnLoad is left to the end of this routine, because building the players can take
    // many frames.
    StartRoutine(LoadPlayers());
}

Engine::Routine TrainingGameScene::LoadPlayers() {
    // The teams that the launcher set up stand on the field before the practice places them: a scene entered without
    // teams shows the empty field.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Without both teams, or with players already built, the routine skips the wait and goes
    // straight to the setups.
    if (characters && HasPlayers() && !characters->IsLoaded()) {
        characters->Load();
        // The reference is tested again in the predicate and after the wait, so a manager that
        // goes away meanwhile ends the wait instead of being called.
        co_await Engine::Until([characters] { return !characters || characters->IsLoaded(); });
    }
    if (characters) characters->Setup();
    if (const Ref<MitManager> mit = MitManager::I()) mit->Setup();
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) stage->Setup();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->Setup();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->Setup();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->Setup();
    // Called last, so that whatever the base step sets off finds the managers above already set
    // up.
    InGameScene::OnLoad();
}

void TrainingGameScene::OnSetup() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->Setup();
    InGameScene::OnSetup();
}

// Calls GameScene directly, as OnRun does, and so passes over any InGameScene version of these two
// steps.
void TrainingGameScene::OnPreRun() {
    GameScene::OnPreRun();
}

void TrainingGameScene::OnRun() {
    GameScene::OnRun();
}

void TrainingGameScene::OnExitGame() {
    InGameScene::OnExitGame();
}

// The root and the director.

void TrainingDefenseRoot::Initialize() {
    RootBase::Initialize();
}

void TrainingDefenseRoot::Run() {
    // The phase is set before the director is enabled and reset, so that its first state already
    // finds the practice's phase.
    if (InGameManager::IsValid()) InGameManager::SetPhase(InGamePhaseType::TrainingDeffense);
    if (m_MyDirector) {
        m_MyDirector->SetEnabled(true);
        m_MyDirector->Reset();
    }
    RootBase::Run();
}

void TrainingDefenseDirector::Initialize() {
    DirectorBase::Initialize();
    const Ref<TrainingDefenseDirector> self(this);
    // Each state receives the director, since that is where it files its request for the following
    // state.
    AddState<TrainingDefenseStateInit>(State::Init, self);
    AddState<TrainingDefenseStateIdle>(State::Idle, self);
    AddState<TrainingDefenseStateFly>(State::Fly, self);
}

void TrainingDefenseDirector::DefineGraph(Engine::Graph& graph) {
    // Idle finishes without asking for a state: the request still names Idle, and the graph answers it with Fly.
    ModeGraph<State>(graph)
        .Entry(RootBase::kStartEvent, State::Init)
        .State(State::Init, {State::Idle})
        .State(State::Idle, {{State::Idle, State::Fly}})
        .State(State::Fly, {State::Idle});
}

// The states.

void TrainingModeCommonState::RequestNext(State next) {
    if (m_Director) m_Director->RequestNext(next);
}

void TrainingModeCommonState::Finish(State next) {
    // The request goes first: the graph picks the way out by the requested state, so it must be in
    // place when the state finishes.
    RequestNext(next);
    Finish();
}

// LoadPlayers and the Init state both ask this, and they must agree: if Init expected players that
// the load never builds, it would wait forever.
bool TrainingGameScene::HasPlayers() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->GetTeamInfo(0) && global->GetTeamInfo(1);
}

void TrainingDefenseStateInit::OnEnter() {
    Start();
}

// Repeats the attempt that OnEnter made, until the players are built and Start gets through.
void TrainingDefenseStateInit::OnStay() {
    Start();
}

void TrainingDefenseStateInit::Start() {
    // The director starts as the scene is entered, while the players are still being built from the bundles: the
    // practice begins once they stand on the field.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Waits only when players are really coming. With teams set and loading unfinished it returns
    // and OnStay tries again; without teams it goes on at once.
    if (characters && TrainingGameScene::HasPlayers() && !characters->IsLoaded()) return;
    // Keeps a further OnStay from spawning a second batter after the state has finished.
    if (IsFinished()) return;
    if (characters) {
        characters->SpawnBatter(0, BatterControllerType::Training, true);
        if (const TeamBuilder* builder = characters->Builder()) {
            for (const Ref<DefenseControllerSkelton>& fielder : builder->CurrentDefenses()) {
                if (fielder) fielder->ChangeControlState(GameCharacterController::ControlState::AI);
            }
        }
    }
    Finish(State::Idle);
}

void TrainingDefenseStateIdle::OnEnter() {
    Refresh();
    if (m_Batter) m_Batter->ResetBatting();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::BatterMain, 0);
    }
    // The old ball goes before the fielders, the team and the AI are reset, so the last play's
    // ball is gone when they start afresh.
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->ResetDefenseOnePlay();
    if (const Ref<InGameTeamMaster> team = InGameTeamMaster::I()) team->Reset();
    if (const Ref<AI::InGameAIMaster> master = AI::InGameAIMaster::I()) master->Clear();
    // Init and Fly both asked for Idle on the way in, so the standing request is the same in every
    // round.
    Finish();
}

void TrainingDefenseStateFly::OnEnter() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::FlyRunningBallTrace, 0);
    }
    // The state object serves every round. Left over from the last play, a set flag and a timer
    // past the limit would end the new one at the first OnStay.
    m_ReqNext = false;
    m_ReqTimer = 0;
}

void TrainingDefenseStateFly::OnStay() {
    if (!m_ReqNext) {
        const Ref<BattingBallBehaviour> ball = InGameManager::IsValid() ? InGameManager::I()->FlyBall() : nullptr;
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        // The end of the play is latched: once seen, the ball is not examined again unless the
        // umpire cancels the countdown. A missing ball counts as an ended play, so the countdown
        // then starts at once.
        if (!ball || !ball->IsValid() || (umpire && umpire->ThinkFlyEnd())) m_ReqNext = true;
    }
    if (!m_ReqNext) return;
    m_ReqTimer += TimeManager::DeltaTime3D();
    // The limit itself still waits. At 0.5 seconds a call, the sixth call reaches 3.0 and stays,
    // and the seventh makes 3.5 and may finish.
    if (m_ReqTimer <= WaitTime) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        if (umpire && umpire->ThinkStopNextWaiting()) {
            // Cancels the whole countdown: the next call judges the play afresh, and a new end has
            // to wait the full time again.
            m_ReqNext = false;
            m_ReqTimer = 0;
        }
    } else if (InGameNet::IsStandAlone()) {
        // Only stand-alone play leaves by this way; otherwise the state does not finish itself.
        Finish(State::Idle);
    }
}

}  // namespace Korvex
