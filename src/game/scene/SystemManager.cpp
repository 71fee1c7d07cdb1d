/*
 * Builds the app-wide managers under one object that outlives scene changes, and reports the
 * launch and the first user download once each. `Initialize` creates the managers through
 * `ResourceManager` and then runs `OnAppBoot`; `OnFirstUserDownloaded` is called later from
 * outside. What has been reported is kept in flags apart from the object, so building the object
 * anew repeats no report. A static initialiser also gives the clock its way to ask for the server
 * time.
 */
#include "src/game/scene/SystemManager.h"

#include "engine/base/Reset.h"
#include "engine/host/Host.h"
#include "src/core/base/Debug.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/InfoMessages.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(SystemManager)

// The clock asks the server for its time through the network client, behind the connecting screen; a failed call
// resets the app.
[[maybe_unused]] static const bool kAsksServerTime = [] {
    TimeManager::Server().askServerTime = [](Ref<TimeManager> clock) {
        if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreenForResume();
        AppNetworkManager::I()->Request<InfoServerTimeResponse>(
            InfoServerTimeRequest(),
            Bind(clock,
                 [clock](std::shared_ptr<InfoServerTimeResponse> response) {
                     // Comes ahead of the error test, so the clock is told of a failed answer as
                     // well.
                     clock->ServerTimeAnswered();
                     if (response->Error != Network::ErrorCode::NO_ERROR) {
                         AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
                         return;
                     }
                     // Tested again here, since the answer arrives later and the UI may have gone
                     // in the meantime.
                     if (UIManager::IsValid()) UIManager::I()->HideConnectingScreenForResume();
                 }),
            {AppNetworkManager::RequestOptions::FORCE_RESPONSE_CALLBACK});
    };
    return true;
}();

namespace {

// Once a launch, however often the system object is rebuilt.
struct LaunchFlags {
    bool appBooted = false;
    bool firstUserDownloaded = false;
};

LaunchFlags& Flags() {
    // `constinit` demands an initial value known at compile time, so the flags never depend on the
    // order of static initialisers.
    static constinit Engine::Resettable<LaunchFlags> flags;
    return *flags;
}

constexpr Vector3 kPostEffectPosition{0, 5000, 0};

}  // namespace

void SystemManager::EnsureAssetBundlePlugin() {
    // Once the manager is valid, further calls create nothing. Without a `ResourceManager` there
    // is nothing to create it from, and the call returns quietly.
    if (AssetBundleManager::IsValid() || !ResourceManager::IsValid()) return;
    ResourceManager::I()->Instantiate(IO::Category::System, "AssetBundlePlugin");
}

void SystemManager::Initialize() {
    Object().KeepAcrossScenes();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (resources) {
        EnsureAssetBundlePlugin();
        // Passed to the calls below so that the managers belong to this object; the asset-bundle
        // manager above is made without it.
        const Ref<SceneObject> self = &Object();
        resources->Instantiate(IO::Category::System, "MessageManager", self);
        resources->Instantiate(IO::Category::UI, "UIManager", self);
        if (const Ref<SceneObject> postEffect =
                resources->Instantiate(IO::Category::PostEffect, "PostEffectManager", self)) {
            postEffect->SetLocalPosition(kPostEffectPosition);
        }
        resources->InstantiateSceneObject("Manager/TutorialEventManager", self);
        // The rig that draws the uniform numbers lives for the whole run, hidden until an avatar asks for a number.
        if (const Ref<SceneObject> numbers =
                resources->Instantiate(IO::Category::System, "UniformNumberCreator", self)) {
            numbers->SetActive(false);
        }
        // The host addresses its messages to these two by name.
        for (const char* receiver : {"ShopReceiver", "NativeReceiver"}) {
            if (const Ref<SceneObject> object = resources->Instantiate(IO::Category::System, receiver, self)) {
                object->SetName(receiver);
            }
        }
    } else {
        Debug::LogWarning("SystemManager: no ResourceManager on the system object, so no app-wide templates");
    }
    // Reached with or without a `ResourceManager`, so the launch is reported even when no manager
    // could be created.
    OnAppBoot();
}

void SystemManager::OnAppBoot() {
    if (Flags().appBooted) return;
    Flags().appBooted = true;
    Engine::Host::Current().TrackLaunch("default");
}

void SystemManager::OnFirstUserDownloaded() {
    if (Flags().firstUserDownloaded) return;
    Flags().firstUserDownloaded = true;
    // The id goes out only when the terms are agreed and a user is loaded. The tests run from left
    // to right, so `I()` is not asked before `IsValid()` has held.
    if (FileManager::HasAgreeTerms() && GlobalDataManager::IsValid() && GlobalDataManager::I()->User()) {
        Native::SendIdfaOrAdidWithUid(GlobalDataManager::I()->User()->id);
    }
    // Stands outside the condition: the token is registered even when no id was sent.
    NetworkNative::registerNotificationToken();
}

}  // namespace Korvex
