/*
 * Brings a quest from its loaded scene to the QuestBatting mode through a single setup state. The
 * state waits for the scene's post-setup, sets up the characters, hides the umpires, starts the
 * fade and, in its callback, either asks the server to start the quest or changes the mode
 * directly. The order matters, because the character setup relies on a finished scene and the mode
 * change is the last step.
 */
#include "src/modes/quest/QuestFreeRunningDirector.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/flow/scene/PlayDirectorNormalGame.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/net/api/quest/InGameQuestNetworkManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(QuestFreeRunningDirector)
REGISTER(QuestFreeRunningRoot)

namespace {

// Null when there is no manager or when the current scene is of another type, so callers test the
// result.
Ref<NormalGameScene> CurrentNormalScene() {
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    return manager ? manager->CurrentScene().As<NormalGameScene>() : nullptr;
}

}  // namespace

void QuestFreeRunningDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<QuestFreeRunningStateSetup>(State::Setup, State::Setup, Ref<QuestFreeRunningDirector>(this));
}

void QuestFreeRunningDirector::DefineGraph(Engine::Graph& graph) {
    ModeGraph<State, PlayDirectorQuestFreeRunning>(graph)
        .Entry(RootBase::kStartEvent, State::Setup)
        .State(State::Setup);
}

void QuestFreeRunningStateBase::RequestNextState(QuestFreeRunningDirectorState state) {
    if (m_Director) m_Director->RequestNext(state);
}

void QuestFreeRunningStateBase::Finish(QuestFreeRunningDirectorState state) {
    // The target is stored before finishing because OnFinish reads m_RequestNext to request the
    // next state.
    m_RequestNext = state;
    Finish();
}

void QuestFreeRunningStateBase::Finish() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->DeactiveDoF();
    StateBase::Finish();
}

void QuestFreeRunningStateBase::OnExit() {
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) camera->StopCameraAnimation();
    NormalModeCommonState::OnExit();
}

void QuestFreeRunningStateSetup::OnEnter() {
    QuestFreeRunningStateBase::OnEnter();
    if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
    // The scene is looked up once and kept for the polling in OnStay; without it the state stays
    // in Setup and no fade begins.
    m_scene = CurrentNormalScene();
    NormalGameScene::PostSetup();
    m_state = State::Setup;
}

void QuestFreeRunningStateSetup::OnStay() {
    QuestFreeRunningStateBase::OnStay();
    switch (m_state) {
        case State::Setup:
            if (m_scene && m_scene->IsEndPostSetup()) {
                if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
                    characters->Setup();
                    if (const Ref<GameCharacterController> umpire = characters->UmpireController()) umpire->Hidden();
                    for (const Ref<GameCharacterController>& base : characters->BaseUmpireControllers()) {
                        if (base) base->Hidden();
                    }
                }
                m_state = State::Fade;
            }
            break;
        case State::Fade:
            // Idle is set before the fade is requested, so later frames cannot start a second one
            // while the callback is pending.
            m_state = State::Idle;
            if (UIManager::IsValid()) {
                UIManager::I()->FadeOut(Bind(this, [this] { OnFadeOut(); }));
            } else {
                OnFadeOut();
            }
            break;
        default: break;
    }
}

void QuestFreeRunningStateSetup::OnFadeOut() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    const std::shared_ptr<QuestStageModel> stage = quest ? quest->GetSelectStage() : nullptr;
    // The scene is looked up when the change runs, not when it is created, since the server's
    // answer may come much later. The lambda captures nothing, so it does not depend on this
    // state, and it does nothing if the normal scene is gone by then.
    const auto change = [] {
        if (const Ref<NormalGameScene> scene = CurrentNormalScene()) {
            scene->ChangeGameMode(NormalGameScene::GameMode::QuestBatting);
        }
    };
    const bool resumed = AppSceneManager::IsValid() && AppSceneManager::I()->IsContinuePlay();
    const bool career = m_scene && m_scene->MainGameMode() == MainGameMode::Career;
    // Any one of the three is enough to change the mode without a request; a missing network
    // manager takes the same path as a resumed match.
    if (resumed || career || !InGameQuestNetworkManager::IsValid()) {
        change();
        return;
    }
    InGameQuestNetworkManager::I()->RequestQuestStart(stage ? stage->id : 0, change);
}

void QuestFreeRunningStateSetup::OnExit() {
    if (UIManager::IsValid()) UIManager::I()->HideLoadScreen();
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        // Tweens on the effect camera's object are stopped here so that none goes on running after
        // the state is left.
        if (const Ref<Engine::Camera> effect = camera->EffectCamera())
            Engine::Tweens::Kill(Ref<SceneObject>(&effect->Object()));
    }
    QuestFreeRunningStateBase::OnExit();
}

}  // namespace Korvex
