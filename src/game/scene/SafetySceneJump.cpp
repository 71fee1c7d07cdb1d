#include "src/game/scene/SafetySceneJump.h"

#include <exception>

#include "engine/base/TypeName.h"
#include "engine/graph/GraphVariables.h"
#include "engine/scene/Scenes.h"
#include "src/audio/SoundManager.h"
#include "src/core/base/Debug.h"
#include "src/core/time/TimeManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameTutorial.h"
#include "src/game/scene/SystemManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(SafetySceneJump)

namespace {

// Memory is released as the last reference to it goes, so there is no collection or unloading to ask for here.
void LoadTarget(GameSceneType target) {
    Engine::Scenes::Load(EnumName(target));
}

void GotoNextScene(GameSceneType target) {
    if (target != GameSceneType::Title || !AssetBundleManager::IsValid()) {
        LoadTarget(target);
        return;
    }
    // The title boots the app afresh: nothing of the old system object may be left by then.
    AssetBundleManager::I()->AbortAllRequests([] {
        if (SystemManager::IsValid()) Destroy(&SystemManager::I()->Object());
        if (AssetBundleManager::IsValid()) {
            const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
            bundles->ReleaseAll();
            Destroy(&bundles->Object());
        }
        LoadTarget(GameSceneType::Title);
    });
}

void CleanUp() {
    if (AppNetworkManager::IsValid()) AppNetworkManager::I()->DisableResponseCallbacks();
    if (NetworkManager::IsValid()) NetworkManager::I()->ClearMemoryTexture();
    GameTutorial::DisableTalk();
    if (SoundManager::IsValid()) {
        SoundManager::I()->StopAudioControlGroupOnlyLoopAudio(SoundManager::AudioControlGroupKind::All, 0);
    }
    for (auto& [name, texture] : Engine::GraphVariables::Global().textures) texture = nullptr;
    if (AssetBundleManager::IsValid()) AssetBundleManager::I()->ClearAssets();
    if (TimeManager::IsValid()) TimeManager::I()->InitTimeScale();
    GotoNextScene(AppSceneManager::I()->RequestNextSceneTypeForSST());
}

Routine Jump() {
    try {
        CleanUp();
    } catch (const std::exception& exception) {
        // C++ keeps no stack trace with an exception; its type stands in for one.
        Debug::LogErrorFormat("Error SafetySceneJump : {0}\n{1}", exception.what(),
                              Engine::TypeName(typeid(exception)));
        if (UIManager::IsValid()) {
            UIManager::I()->ShowErrorDialog(Network::ErrorCode::APP_RESET_ERROR, UIDialog::Type::Ok,
                                            [](UIDialog::Result) { GotoNextScene(GameSceneType::Title); });
        } else {
            GotoNextScene(GameSceneType::Title);
        }
    }
    co_await NextFrame{};
}

}  // namespace

void SafetySceneJump::OnStarted() {
    StartRoutine(Jump());
}

}  // namespace Korvex
