/*
 * Opens the challenges over the running scene, takes them through the loading steps and closes
 * them again. The steps build on each other: the lists are downloaded, the top panel is loaded,
 * the manager takes the director, and one frame after the run step the first state is entered.
 * Each step does its own work and then calls the base, except the download, which calls it when
 * the answer is in, and the exit, which calls it first.
 */
#include "src/outgame/social/challenges/ChallengeScene.h"

#include "src/game/director/RootBase.h"
#include "src/game/notices/AppNotificationItem.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/panels/UIHomeLeagueMain.h"
#include "src/outgame/home/panels/UIHomeSystem.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/outgame/social/challenges/ChallengeRequestManager.h"
#include "src/outgame/social/challenges/ChallengeUIManager.h"
#include "src/outgame/social/league/UIHomeLeague3DObjects.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(ChallengeScene)

// The notice of a challenge opens the challenges through this hook.
[[maybe_unused]] static const bool kAnswersTheNotices = [] {
    // Runs during static initialisation and only stores the function; a scene is added later, when
    // a notice calls it, with no close action.
    AppNotificationItem::Opens().openChallenges = [] { ChallengeScene::AddScene(); };
    return true;
}();

namespace {

/// The blur over home while the challenges are up.
constexpr float kDoFSeconds = 0.5f;

}  // namespace

// Home's menus, balloons and blur are touched only when home is running, and each part is looked
// up separately because it may be absent. The close action is kept in a static member, since the
// scene object that will run it does not exist yet.
void ChallengeScene::AddScene(Action onClose) {
    if (HomeManager::IsValid()) {
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            if (const Ref<UIHomeLeagueMain> menu = screens->GetUIHomeLeagueMain()) menu->Close();
            if (const Ref<SceneObject> stage = screens->ScreenObject(HomeScreen::HomeLeague3DObjects)) {
                if (const auto objects = stage->GetComponent<UIHomeLeague3DObjects>())
                    objects->RequestChangeStateClose();
            }
            if (const Ref<UIHomeSystem> system = screens->GetUIHomeSystem()) system->Close();
        }
        if (const Ref<HomeCharaManager> charas = HomeCharaManager::I()) charas->ShowCharaBalloonAll(false);
        if (const Ref<PostEffectManager> effects = PostEffectManager::I()) {
            effects->ActiveDoF(PostEffectManager::DoFType::Pause, kDoFSeconds);
        }
    }
    if (const Ref<AppNotificationManager> notices = AppNotificationManager::I()) notices->Stop();
    *m_onClose = std::move(onClose);
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestAddScene(GameSceneType::Challenge, nullptr, true);
}

void ChallengeScene::ReturnScene() {
    if (HomeManager::IsValid()) {
        // Takes back the blur that AddScene put over home, under the same condition.
        if (const Ref<PostEffectManager> effects = PostEffectManager::I()) effects->DeactiveDoF();
    }
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnAddScene(nullptr, true);
}

void ChallengeScene::OnAfterEnterGame() {
    UpdateAfterEnterGame();
}

// The base step is held back until the lists have arrived, so later steps can rely on them. After
// an error it is not called at all, because the request ends in an app reset.
void ChallengeScene::OnDownload() {
    const Ref<ChallengeRequestManager> requests = ChallengeRequestManager::I();
    if (!requests) {
        GameScene::OnDownload();
        return;
    }
    requests->RequestChallengeTop(Bind(this, [this] { GameScene::OnDownload(); }));
}

void ChallengeScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle("Audio/OutGame1", true);
        resources->RequestAudioLoadingAssetBundle("Audio/Common", false);
        resources->RequestLoadingAssetBundle("Effects/ef-challenge");
        resources->RequestLoadingAssetBundle("Effects/ef-Common");
    }
    // What home holds stays loaded.
    m_gcFlag = false;
    // Called last, so the base step starts with the bundles already requested and the flag
    // lowered.
    GameScene::OnAssetBundleLoad();
}

void ChallengeScene::OnLoad() {
    if (const Ref<ChallengeUIManager> ui = ChallengeUIManager::I()) ui->Load();
    GameScene::OnLoad();
}

// Has to come before StartAfterAFrame: without the director, entering Init would only change the
// stack.
void ChallengeScene::OnSetup() {
    if (const Ref<ChallengeManager> manager = ChallengeManager::I()) manager->Setup();
    GameScene::OnSetup();
}

void ChallengeScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
    StartRoutine(StartAfterAFrame());
}

// The forced change starts from an empty stack and leaves Init as the root. It does nothing if a
// call or a tab slide is still awaited at that moment.
Routine ChallengeScene::StartAfterAFrame() {
    co_await NextFrame{};
    if (const Ref<ChallengeManager> manager = ChallengeManager::I()) {
        manager->ForceChangeRootState(ChallengeDirector::State::Init);
    }
}

void ChallengeScene::OnExitGame() {
    GameScene::OnExitGame();
    if (m_onClose.Exists() && *m_onClose) {
        // The action is moved out and the member emptied before the call. It therefore runs once,
        // and if it opens the challenges again, the new action it stores is not wiped afterwards.
        const Action onClose = std::move(*m_onClose);
        *m_onClose = {};
        onClose();
    }
}

}  // namespace Korvex
