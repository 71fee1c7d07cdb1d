// The Enter step of every scene: the boot of the system object when there is none, and the user's download.
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "src/core/base/Debug.h"
#include "src/core/time/PowerSave.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/GameTutorial.h"
#include "src/game/scene/SystemManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/account/InfoMessages.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

constexpr const char* kSystemResource = "System/System";

// Erases each "Scene" it finds and searches on from the same position: "SceneHomeScene" becomes
// "HomeScene", then "Home". A name without the word comes back unchanged.
std::string WithoutScene(std::string name) {
    for (size_t at = name.find("Scene"); at != std::string::npos; at = name.find("Scene", at)) name.erase(at, 5);
    return name;
}

}  // namespace

void GameScene::OnEnterGame() {
    // Read first, because OnAfterEnterGame, which may run within this call, chooses its path by
    // this flag.
    m_IsVerifyUser = FileManager::VerifyUserDataMeta();
    const std::string sceneName = WithoutScene(Object().Name());
    if (Engine::Scenes::IsLoaded(sceneName)) Engine::Scenes::SetActive(sceneName);
    NetworkManager::SetupFirst();

    // With a system object the scene goes on within this call. Without one, Boot has to create it
    // first and calls OnAfterEnterGame itself, frames later.
    if (SystemManager::IsValid()) {
        SystemManager::EnsureAssetBundlePlugin();
        OnAfterEnterGame();
    } else {
        StartRoutine(Boot());
    }

    PowerSave& powerSave = *PowerSave::I();
    if (GetSceneType() == GameSceneType::InGameNormal) {
        powerSave.SetHighFramerate();
    } else {
        powerSave.SetLowFramerate();
    }
    powerSave.Apply();
    if (UIManager::IsValid()) UIManager::I()->SetConnectingScreenInGameOffset(false);
}

Routine GameScene::Boot() {
    const Engine::AssetLoad load = Engine::Resources::LoadAsync(kSystemResource);
    // If no load could be started, the boot is skipped and the scene goes on without a system
    // object. A load that yields no usable object is treated differently, below.
    if (load) {
        co_await Until([load] { return load->IsDone(); });
        const Ref<SceneObject> system = Engine::AssetCast<SceneObject>(load->Result());
        if (!system) {
            // Nothing can go on without the system object: the scene stays in Enter.
            Debug::LogError("システムデータが見つかりません");
            co_return;
        }
        Instantiate(system);

        // Shared, because the request's callback and the wait both use it and either may outlive
        // the other. Only the arrival of the answer counts; its content is not read.
        const auto answered = std::make_shared<bool>(false);
        AppNetworkManager::I()->Request<InfoResponse>(InfoRequest(),
                                                      [answered](std::shared_ptr<InfoResponse>) { *answered = true; });
        co_await Until([answered] { return *answered; });

        // The scene goes on from the manifest's own success, in the frame that loads it: the routines of this
        // scene run before the file layer's, and a wait here would see that success only a frame later.
        AssetBundlePlugin::LoadAsyncVersionManifest(Bind(this, [this] { OnAfterEnterGame(); }));
        // Falling through would call OnAfterEnterGame at once, before the manifest is loaded, and
        // the manifest's callback would then call it a second time.
        co_return;
    }
    OnAfterEnterGame();
}

void GameScene::OnAfterEnterGame() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->Refresh(GetPostEffectMaterialType());
    // Only a saved login leads to a user download. Without one the scene goes straight on to the
    // tutorial list.
    if (m_IsVerifyUser) {
        UpdateAfterEnterGame();
    } else {
        UpdateAfterEnterGameWithoutUserData();
    }
}

void GameScene::UpdateAfterEnterGame() {
    FileManager::LoadUserDataMeta();
    if (UIManager::IsValid()) {
        UIManager::I()->OnEnterScene();
        // Stays up through the following steps until OnPreRun hides it.
        UIManager::I()->ShowConnectingScreen();
    }
    DownloadUser(Bind(this, &GameScene::OnAfterDownloadUser), false);
}

void GameScene::UpdateAfterEnterGameWithoutUserData() {
    if (UIManager::IsValid()) {
        UIManager::I()->OnEnterScene();
        UIManager::I()->ShowConnectingScreen();
    }
    OnAfterDownloadUser();
}

// Both paths, with and without a login, meet here, and this is where Enter is finished: at once if
// there are no tutorial events, otherwise when the tutorial list has been handled.
void GameScene::OnAfterDownloadUser() {
    const Ref<IGameTutorial> tutorial = GameTutorial::Events();
    if (!tutorial) {
        FinishState(GameState::Enter);
        return;
    }
    tutorial->LoadInitTutorial(Finisher(GameState::Enter), ReloadInitTutorial());
}

void GameScene::DownloadUser(Action callback, bool isForce) {
    // A user already held is enough unless the call is forced. The callback then runs before this
    // function returns, so callers must be ready for that.
    if (!isForce && GlobalDataManager::IsValid() && GlobalDataManager::I()->User()) {
        if (callback) callback();
        return;
    }
    AppNetworkManager::I()->Request<UserResponse>(UserRequest(), [callback](std::shared_ptr<UserResponse> response) {
        // On an error, or an answer without a user, the callback is not run. A scene waiting in
        // Enter therefore stays there behind the reset popup.
        if (response->HasError()) {
            AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
            return;
        }
        if (!response->user) {
            AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::ERR_INVALID_MY);
            return;
        }
        // The data is applied before the callback, which may go on to read it.
        GlobalDataManager::I()->ApplyUserDownload(response->ToUserDownload());
        PowerSave::I()->SetEnablePowerSave(FileManager::GetEnablePowerSave());
        if (callback) callback();
        // Runs after the callback, and only when a request was made and succeeded; the early
        // return above skips it.
        SystemManager::OnFirstUserDownloaded();
    });
}

}  // namespace Korvex
