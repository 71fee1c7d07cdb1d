/*
 * Adds the work shared by scenes outside matches around the base steps of GameScene. Enter notes
 * whether a room was running, and Download uses that to decide what to ask the server. The
 * overrides call the base version too, which finishes the step or, in Run and Exit, does the
 * common work.
 */
#include "src/game/scene/OutGameScene.h"

#include <memory>

#include "src/data/records/AccountRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/CardPackEffectMaterialHelper.h"

namespace Korvex {

REGISTER(OutGameScene)

namespace {

constexpr int kTeamCount = 12;

}  // namespace

void OutGameScene::OnEnterGame() {
    GameScene::OnEnterGame();
    // Read before a download that this step started has answered.
    if (GlobalDataManager::IsValid()) m_RequestCheckDigest = GlobalDataManager::I()->IsExistRunningRoom();
}

Routine OutGameScene::Download() {
    // Counts the answers still awaited: 2 with the room check, otherwise 1. Each count is raised
    // before its request is sent, so an immediate answer cannot push it below zero.
    const auto outstanding = std::make_shared<int>(0);
    if (m_RequestCheckDigest && HomeNetworkManager::IsValid()) {
        ++*outstanding;
        HomeNetworkManager::I()->RequestBattleCheckDigest(
            [outstanding] {
                --*outstanding;
                if (!GlobalDataManager::I()->IsExistEndingRoom()) return;
                if (AppNotificationManager::IsValid()) {
                    AppNotificationManager::I()->AddInform({InformTextModel::CreateInformTextPvpEndingRoom()});
                }
                GlobalDataManager::I()->SetIsSkipParticipant(true);
            },
            [outstanding] { --*outstanding; });
    }
    ++*outstanding;
    CardPackRequestManager::RequestPackInfo([outstanding] { --*outstanding; });
    co_await Until([outstanding] { return *outstanding <= 0; });
    GameScene::OnDownload();
}

void OutGameScene::OnAssetBundleLoad() {
    CardPackRequestManager::RequestCardPackAssetBundle();
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestCacheAssetBundle("Effects/ef-CardPack");
        resources->RequestLoadingAssetBundle("Card/Model");
        resources->RequestLoadingAssetBundle("Card/Textures/Background");
        resources->RequestLoadingAssetBundle("Card/Textures/Frame");
        // Team numbers are padded to two digits, so 1 gives "Common/Logos/01/primary128" and 12
        // gives "Common/Logos/12/primary128".
        for (int team = 1; team <= kTeamCount; ++team) {
            resources->RequestLoadingAssetBundle(Format("Common/Logos/{0:D2}/primary128", team));
        }
    }
    CardPackEffectMaterialHelper::PreLoadAssetBundle(false, [] {});
    // Has to come last: the base call starts loading everything requested so far.
    GameScene::OnAssetBundleLoad();
}

void OutGameScene::OnRun() {
    GameScene::OnRun();
    if (AppNotificationManager::IsValid()) AppNotificationManager::I()->Play();
}

void OutGameScene::OnExitGame() {
    // The banners are stopped first, because the base call hands over to the next scene.
    if (AppNotificationManager::IsValid()) AppNotificationManager::I()->Stop();
    GameScene::OnExitGame();
}

}  // namespace Korvex
