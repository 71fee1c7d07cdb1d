#include "src/match/flow/scene/InGameScene.h"

#include "engine/base/Format.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameScene)

namespace {

// The teams whose audiences the stadiums have.
bool HasAudience(int team) {
    return (team >= 1 && team <= 12) || team == 21 || team == 22;
}

}  // namespace

void InGameScene::Initialize() {
    GameScene::Initialize();
}

void InGameScene::OnAfterEnterGame() {
    GameScene::OnAfterEnterGame();
}

void InGameScene::OnDownload() {
    GameScene::OnDownload();
}

void InGameScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        const FieldType field = GetLoadStageFieldType();
        resources->RequestLoadingAssetBundle(
            Engine::Format("InGame/Models/Stage/{0}", StageBuilder::GetStageName(field, GetLoadStageSkyType())));
        resources->RequestLoadingAssetBundle("InGame/Models/Swish");
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        for (const HomeAway side : {HomeAway::HOME, HomeAway::AWAY}) {
            const int team = global ? static_cast<int>(global->GetTeamType(side)) : 0;
            // A scene without teams, as the fielding practice, has no logos to load.
            if (team == 0) continue;
            for (const char* logo : {"swish", "primary128", "primary256", "symbol128"}) {
                resources->RequestLoadingAssetBundle(Engine::Format("Common/Logos/{0:D2}/{1}", team, logo));
            }
            if (!HasAudience(team)) continue;
            for (const bool cheering : {false, true}) {
                resources->RequestLoadingAssetBundle(StageBuilder::GetAudienceBundleName(field, team, cheering));
            }
        }
        resources->RequestLoadingAssetBundle("Effects/ef-InGame");
        resources->RequestLoadingAssetBundle("Effects/ef-Homerun");
    }
    GameScene::OnAssetBundleLoad();
}

void InGameScene::OnStageLoad() {
    GameScene::OnStageLoad();
}

void InGameScene::OnSetup() {
    GameScene::OnSetup();
}

void InGameScene::OnExitGame() {
    if (const Ref<RootBase> current = m_CurrentModeRoot) current->Shutdown();
    if (UIManager::IsValid()) UIManager::I()->SetConnectingScreenInGameOffset(false);
    GameScene::OnExitGame();
}

void InGameScene::ChangeRoot(int index) {
    if (index < 0 || index >= static_cast<int>(m_RootList.size())) return;
    if (const Ref<RootBase> current = m_CurrentModeRoot) {
        current->Shutdown();
        current->SetEnabled(false);
    }
    m_CurrentModeRoot = m_RootList[index];
    if (!m_CurrentModeRoot) return;
    // The running mode's director is the scene's: a freeze of the game halts it, and a revert resumes it.
    if (const Ref<DirectorBase> director = m_CurrentModeRoot->Director()) m_SceneDirector = director;
    m_CurrentModeRoot->SetEnabled(true);
    m_CurrentModeRoot->Run();
}

void InGameScene::StartRequestFriendMatchAlive(bool isFriendMatch) {
    if (!isFriendMatch) return;
    // From the first word of the match on the server counts it as under way, and may settle it without this client.
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->SetIsFriendMatchUnsettled(true);
    m_FriendMatchAlive.Stop();
    m_FriendMatchAlive = StartRoutine(RequestFriendMatchAlive());
}

Routine InGameScene::RequestFriendMatchAlive() {
    while (true) {
        // The answer says nothing that the match needs.
        if (AppNetworkManager::IsValid()) {
            AppNetworkManager::I()->Request<UserFriendMatchAliveResponse>(
                UserFriendMatchAliveRequest(), [](std::shared_ptr<UserFriendMatchAliveResponse>) {});
        }
        co_await Engine::Seconds(REQUEST_FRIEND_ALIVE_INTERVAL);
    }
}

}  // namespace Korvex
