#include "src/pvp/RealtimeManager.h"

#include <algorithm>

#include "src/core/director/DirectorBase.h"
#include "src/core/scene/AppSceneManager.h"
#include "src/core/scene/GameScene.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/ErrorCode.h"
#include "src/pvp/InGameNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(RealtimeManager)

void RealtimeManager::Subscribe(IPacketListener* listener) {
    if (listener) m_Listeners.push_back(listener);
}

void RealtimeManager::Unsubscribe(IPacketListener* listener) {
    const auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

uint32_t RealtimeManager::Send(const Network::IPacketData& data, uint8_t to, bool promise, AckCallback onReceiveAck) {
    static_cast<void>(data);
    static_cast<void>(to);
    static_cast<void>(promise);
    static_cast<void>(onReceiveAck);
    if (!EnableSend()) {
        Engine::Log::Error("[Realtime:g]No connection");
        return 0;
    }
    Engine::Unimplemented();  // the packet handed to the relay connection
    return 0;
}

void RealtimeManager::Close(int code) {
    if (!Active()) return;
    static_cast<void>(code);
    Engine::Unimplemented();  // the relay connection closed with the code
}

void RealtimeManager::OnError(int code) {
    Close(code);
    if (InGameManager::IsValid()) {
        if (const Ref<GameScene> scene = GameScene::I()) {
            if (const Ref<DirectorBase> director = scene->SceneDirector()) director->Object().SetActive(false);
        }
    }
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) network->DisableResponseCallbacks();
    const Network::ErrorCode error = code == Network::RealtimeCode::SYNC_TIMEOUT
                                         ? Network::ErrorCode::CONNECTION_SYNC_TIMEOUT
                                         : Network::ErrorCode::CONNECTION_SELF_DISCONNECT;
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    ui->ShowErrorDialog(error, UIDialog::Type::Ok, [](UIDialog::Result) {
        if (InGameNet::IsValid()) InGameNet::I()->OnDisconnected();
        if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpScene(GameSceneType::HomeLeague);
    });
}

void RealtimeManager::OnTargetDisconnect(int code) {
    if (code == Network::RealtimeCode::SYNC_TIMEOUT) {
        OnError(code);
        return;
    }
    const bool league =
        InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Pvp;
    const bool gameSet = InGameScoreManager::IsValid() && InGameScoreManager::I()->IsGameSet();
    if (league || gameSet) {
        if (InGameNet::IsValid()) InGameNet::I()->OnTargetDisconnected(code);
        return;
    }
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    ui->ShowErrorDialog(Network::ErrorCode::CONNECTION_TARGET_DISCONNECT, UIDialog::Type::Ok, [code](UIDialog::Result) {
        if (InGameNet::IsValid()) {
            InGameNet::I()->OnTargetDisconnected(code);
        } else if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) {
            scenes->JumpScene(GameSceneType::HomeLeague);
        }
    });
}

}  // namespace Korvex
