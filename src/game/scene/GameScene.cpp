/*
 * Drives a scene from entry to exit as a chain of graph states, one per life-cycle step, each
 * holding a StepAction. Entering a state makes RunStep call the step's operation; FinishState sets
 * the bool that StepAction polls before it sends the event leading to the next state. Requests to
 * leave only record the destination and finish Run, so OnResult can fade out before OnExitGame
 * acts on them. RequestAddScene differs: it calls the scene manager at once and leaves Run
 * unfinished. A closing additive scene passes its parameter through a static slot, which
 * DeliverReturn reads for the scene below.
 */
#include "src/game/scene/GameScene.h"

#include "engine/base/Reset.h"
#include "engine/graph/Graph.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/base/Debug.h"
#include "src/core/time/PowerSave.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameTutorial.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/GlobalFooterArt.h"

namespace Korvex {

REGISTER(GameScene)

namespace {

/// The bool that each step sets when it is over, by step.
constexpr std::array<const char*, static_cast<size_t>(GameScene::GameState::Num)> kEndVariables = {
    "isEndEnterScene", "isEndDownload", "isEndAssetBundleLoad", "isEndStageLoad", "isEndLoad",  "isEndSetup",
    "isEndPreRun",     "isEndRun",      "isEndPostRun",         "isEndResult",    "isEndExist",
};

// StepAction sends this name and DefineLifeCycle wires the transitions to it, so both sides have
// to share the constant.
constexpr const char* kStepOverEvent = "StepOver";
constexpr float kBgmFadeTime = 1.8F;

/// Handed by a closing additive scene to the scene below it.
SceneParameterPtr& ReturnSceneParam() {
    // Static, so that the value outlives the closing scene that stored it. DeliverReturn does not
    // empty the slot; the next additive close overwrites it.
    static Engine::Resettable<SceneParameterPtr> param;
    return *param;
}

}  // namespace

/// The action of one life-cycle step: it runs the step's operation on entry, and moves on once the step's bool is set.
class GameScene::StepAction final : public Engine::GraphAction {
public:
    StepAction(GameScene& scene, GameState state)
        : m_Scene(&scene), m_State(state), m_EndVariable(kEndVariables[static_cast<size_t>(state)]) {}

protected:
    // Checks the bool straight after the operation, so a step that finishes inside RunStep, as the
    // default OnLoad does, sends its event on entry without waiting for another update.
    void OnEnter() override {
        if (m_Scene) m_Scene->RunStep(m_State);
        OnUpdate();
    }
    void OnUpdate() override {
        const bool* over = FindVariable<bool>(m_EndVariable);
        // Exit is left out because it is the last state and has no transition for the event.
        if (over && *over && m_State != GameState::Exit) SendEvent(kStepOverEvent);
    }

private:
    Ref<GameScene> m_Scene;
    GameState m_State;
    /// Looked up every frame: the name is made once.
    std::string m_EndVariable;
};

void GameScene::Initialize() {
    m_fsm = Object().GetOrAddComponent<Engine::Graph>();
    DefineLifeCycle();
    m_IsRequestJump = false;
    m_RequestJumpDestination = GameSceneType::Unknown;
    // The opening parameter and the fade setting are taken from the manager now, while they still
    // describe this scene. Without a manager the scene starts with no parameter and with its fades
    // on.
    if (AppSceneManager::IsValid()) {
        m_sceneParam = AppSceneManager::I()->nextSceneParam();
        m_disableFade = AppSceneManager::I()->disableAddSceneFade();
    } else {
        m_sceneParam = nullptr;
        m_disableFade = false;
    }
}

// Every scene walks the same chain of steps, so the chain is written here once rather than in each scene's data.
void GameScene::DefineLifeCycle() {
    // The Enter state alone decides: a graph that has one gets none of the states, bools and
    // transitions below.
    if (m_fsm->FindState(EnumName(GameState::Enter))) return;  // the scene's data has its own
    for (int i = 0; i < static_cast<int>(GameState::Num); ++i) {
        const auto state = static_cast<GameState>(i);
        m_fsm->Variables().Set(kEndVariables[i], false);
        Engine::GraphState& graphState = m_fsm->AddState(EnumName(state));
        graphState.actions.push_back(std::make_unique<StepAction>(*this, state));
        // The last step gets no transition. With 11 steps, index 9 (Result) leads to index 10
        // (Exit), while for index 10 the test 11 < 11 fails.
        if (i + 1 < static_cast<int>(GameState::Num)) {
            graphState.On(kStepOverEvent, EnumName(static_cast<GameState>(i + 1)));
        }
    }
}

void GameScene::RunStep(GameState state) {
    // Set before the operation runs, so that CurrentState and DescribeProgress already name this
    // step if they are called from within it.
    m_CurrentState = state;
    switch (state) {
        case GameState::Enter: OnEnterGame(); break;
        case GameState::Download: OnDownload(); break;
        case GameState::AssetBundleLoad: OnAssetBundleLoad(); break;
        case GameState::StageLoad: OnStageLoad(); break;
        case GameState::Load: OnLoad(); break;
        case GameState::Setup: OnSetup(); break;
        case GameState::PreRun: OnPreRun(); break;
        case GameState::Run: OnRun(); break;
        case GameState::PostRun: OnPostRun(); break;
        case GameState::Result: OnResult(); break;
        case GameState::Exit: OnExitGame(); break;
        case GameState::Num: break;
    }
}

// Marks a step as over without checking that the scene is in it. The bool stays set, so a step
// finished ahead of time still runs its operation when entered, then moves on at once. Num, which
// has no bool, is logged and ignored.
void GameScene::FinishState(GameState state) {
    const auto index = static_cast<size_t>(state);
    if (index >= kEndVariables.size()) {
        Debug::LogError("FinishState default state = " + EnumName(state));
        return;
    }
    if (m_fsm) m_fsm->Variables().Set(kEndVariables[index], true);
}

Action GameScene::Finisher(GameState state) {
    return Bind(this, [this, state] { FinishState(state); });
}

// Builds a first line such as "Foo: Load" from the object's name and the step, then an indented
// line for each running director. Directors on inactive objects are searched too, so one that is
// running while deactivated still shows up.
std::string GameScene::DescribeProgress() const {
    std::string text = Object().Name() + ": " + EnumName(m_CurrentState);
    for (const Ref<DirectorBase>& director : Object().GetComponentsInChildren<DirectorBase>(Inactive::Include)) {
        if (director->IsRunning()) text += "\n  " + director->DescribeProgress();
    }
    return text;
}

// Requests

void GameScene::RequestJumpScene(GameSceneType sceneName, SceneParameterPtr param) {
    m_IsRequestJump = true;
    m_RequestJumpDestination = sceneName;
    m_nextSceneParam = std::move(param);
    // Ending Run starts the way out through PostRun and Result; the destination stored above is
    // not used until Exit. A request made as early as Load is kept, and Run then ends as soon as
    // it is entered.
    FinishState(GameState::Run);
}

void GameScene::RequestReturnScene(SceneParameterPtr param) {
    m_RequestReturnScene = true;
    m_nextSceneParam = std::move(param);
    FinishState(GameState::Run);
}

void GameScene::RequestAddScene(GameSceneType sceneName, SceneParameterPtr param, bool disableFade) {
    // A tap that reaches the scene beneath an added one must not add a second copy over the first: the copy's end
    // would return to the first, which nothing leads out of any more.
    if (AppSceneManager::IsValid() && AppSceneManager::I()->CurrentScene() == sceneName) {
        Debug::LogWarningFormat("{0} is already open over the scene beneath", EnumName(sceneName));
        return;
    }
    m_IsAddScene = true;
    m_RequestAddSceneName = sceneName;
    // Copied rather than moved, because the same parameter is handed to AddScene below.
    m_nextSceneParam = param;
    AppSceneManager::I()->AddScene(sceneName, std::move(param), disableFade);
}

void GameScene::RequestReturnAddScene(SceneParameterPtr param, bool disableFade) {
    m_RequestReturnAddScene = true;
    ReturnSceneParam() = std::move(param);
    m_DisableReturnFade = disableFade;
    FinishState(GameState::Run);
}

void GameScene::CallReturn() {
    StartRoutine(DeliverReturn());
}

Routine GameScene::DeliverReturn() {
    // The slot is read after the wait, so OnReturn gets whatever it holds in that later frame.
    co_await NextFrame{};
    OnReturn(ReturnSceneParam());
}

void GameScene::OnReturn(SceneParameterPtr) {
    if (UIManager::IsValid()) UIManager::I()->OnEnterScene();
}

// Steps

void GameScene::OnAssetBundleLoad() {
    if (UIManager::IsValid()) {
        UIManager::I()->ShowDownloadScreen();
        UIManager::I()->ShowLoadingScreen(true);
    }
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestLoadingAssetBundle("Shader");
        resources->RequestLoadingAssetBundle("Font/HOT-Ohige113Std-H");
        resources->RequestLoadingAssetBundle("UI/Tips");
        resources->RequestAudioLoadingAssetBundle("Audio/Common", false);
        // The sound settings bundle is needed only until the sound tables have been set up;
        // StartSceneMusic does that once the bundles are in.
        if (!SoundManager::IsValid() || !SoundManager::I()->isCheckedAssetBundleTabldeData()) {
            resources->RequestAudioLoadingAssetBundle("Audio/Setting", false);
        }
        resources->RequestLoadingAssetBundle("Effects/ef-Common");
        if (IsRequestFooterAssetBundle()) {
            const std::string footer = GlobalFooterArt::BundleName();
            if (!footer.empty()) resources->RequestLoadingAssetBundle(footer);
        }
        // The tutorial bundle is left out only when the tutorial's events are there and report the
        // end. With no events to ask, it is requested.
        if (const Ref<IGameTutorial> tutorial = GameTutorial::Events();
            !tutorial || !tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) {
            resources->RequestLoadingAssetBundle("UI/Tutorial");
        }
    }
    LoadAllAssetBundle();
}

void GameScene::LoadAllAssetBundle() {
    // Runs when the bundles are in. The music comes after the load because its setup may use the
    // audio bundles requested for this step.
    const Action loaded = Bind(this, [this] {
        if (UIManager::IsValid()) UIManager::I()->SetLoadingProgress(1.0F);
        StartSceneMusic();
        FinishState(GameState::AssetBundleLoad);
    });
    const Ref<ResourceManager> resources = ResourceManager::I();
    // With no resource manager there is nothing to load, so the callback is run directly;
    // otherwise the scene would stay in AssetBundleLoad.
    if (!resources) {
        loaded();
        return;
    }
    resources->LoadAllAssetBundle(
        loaded,
        [](float progress) {
            if (UIManager::IsValid()) {
                // The manifest owns the first tenth of the bar and the bundles the rest: a
                // progress of 0.5 gives 0.5 * 0.9 + 0.1 = 0.55, and 1 fills the bar.
                UIManager::I()->SetDownloadProgress(progress * ASSET_BUNDLE_LOAD_PROGRESS_MAX +
                                                    ASSET_BUNDLE_MANIFEST_LOAD_PROGRESS_MAX);
            }
        },
        m_gcFlag);
}

void GameScene::StartSceneMusic() {
    if (!SoundManager::IsValid()) return;
    const Ref<SoundManager> sound = SoundManager::I();
    // The sound tables have to be in place before PlayBgm. For both the music and the mixer, Keep
    // means that what the previous scene set goes on unchanged.
    if (!sound->isCheckedAssetBundleTabldeData()) sound->SetupSoundTableData();
    if (GetSceneBgmId() != SoundId::BGM::Keep) sound->PlayBgm(GetSceneBgmId(), false, kBgmFadeTime);
    if (GetSceneMixerSnapshot() != SoundManager::Snapshot::Keep) {
        sound->TransitionTo(GetSceneMixerSnapshot(), kBgmFadeTime);
    }
}

void GameScene::OnPreRun() {
    if (UIManager::IsValid()) {
        UIManager::I()->HideLoadScreen();
        UIManager::I()->HideConnectingScreen();
        if (!m_isTipsManual) UIManager::I()->EndTips();
    }
    // Either flag skips the fade, and so does a missing UI. The step is then finished here, since
    // no fade callback will come to do it.
    if (m_disableFade || m_DisableEnterFade || !UIManager::IsValid()) {
        FinishState(GameState::PreRun);
    } else {
        UIManager::I()->FadeIn(Finisher(GameState::PreRun));
    }
}

void GameScene::OnResult() {
    // The no-fade flag counts only while an additive scene is closing. Other exits fade out
    // whenever there is a UI, and the step waits for the fade to end.
    if ((m_RequestReturnAddScene && m_DisableReturnFade) || !UIManager::IsValid()) {
        FinishState(GameState::Result);
    } else {
        UIManager::I()->FadeOut(Finisher(GameState::Result));
    }
}

// No tips are shown when closing an additive scene or when heading for the title. The manager's
// next scene is asked first; this scene's own jump target counts only if that is Unknown. So
// Unknown with a jump to Title gives false, and Unknown with no jump gives true.
bool GameScene::ShowsTipsOnExit() const {
    if (m_RequestReturnAddScene) return false;
    const GameSceneType started =
        AppSceneManager::IsValid() ? AppSceneManager::I()->RequestNextSceneTypeForSST() : GameSceneType::Unknown;
    if (started == GameSceneType::Title) return false;
    return !(started == GameSceneType::Unknown && m_RequestJumpDestination == GameSceneType::Title);
}

void GameScene::OnExitGame() {
    PowerSave::I()->SetLowFramerate();
    if (AppNetworkManager::IsValid()) AppNetworkManager::I()->DisableResponseCallbacks();
    // An additive close goes back to a scene that is still loaded, so the shared textures are kept
    // for it.
    if (!m_RequestReturnAddScene) {
        UniformNumberCreator::ClearTexture();
        if (NetworkManager::IsValid()) NetworkManager::I()->ClearMemoryTexture();
    }
    GameTutorial::DisableTalk();
    if (ShowsTipsOnExit() && UIManager::IsValid()) UIManager::I()->StartTips();

    const Ref<AppSceneManager> scenes = AppSceneManager::I();
    // If several requests were made, the first match in this order wins. Run can also be finished
    // with no request at all, and the scene then goes to the title.
    if (m_IsRequestJump) {
        scenes->JumpScene(m_RequestJumpDestination, m_nextSceneParam);
    } else if (m_RequestReturnScene) {
        scenes->ReturnScene(m_nextSceneParam);
    } else if (m_RequestReturnAddScene) {
        // The scene is unloaded; its Exit step never finishes.
        scenes->ReturnAddScene();
        return;
    } else {
        scenes->JumpTitle(m_nextSceneParam);
    }
    // Only records that the step is over; no further state is entered.
    FinishState(GameState::Exit);
}

void GameScene::OnBeforeJumpScene(GameSceneType) {
    // Inactive objects are included so that directors under a deactivated part of the scene are
    // exited as well.
    for (const Ref<DirectorBase>& director : Object().GetComponentsInChildren<DirectorBase>(Inactive::Include)) {
        director->Exit();
    }
    Engine::Host::Current().KeepScreenAwake(false);
}

}  // namespace Korvex
