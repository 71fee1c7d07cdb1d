#include "app/SceneDetour.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/data/baseball/Baseball.h"
#include "src/modes/tutorial/TutorialId.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/net/api/account/TutorialEventRequestManager.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"
#include "src/tools/DebugTopMenuScene.h"

namespace Korvex::App {

namespace {

/// The player that a device without a login is signed up as, until the registration screens exist.
constexpr const char* kStandInUserName = "ルーキー";
constexpr Baseball::Team kStandInTeam = Baseball::Team::FOXES;
/// The interface root of the menu, with the solo-match set-up.
constexpr const char* kMenuTemplate = "Prefabs/UI/DebugTopMenu";

}  // namespace

/// The developers' menu. Until the title and registration screens exist, a device without a login is signed up here,
/// through the real registration call, before the scene goes on as every scene does.
class StandInTopScene final : public DebugTopMenuScene {
protected:
    void Initialize() override {
        if (const Ref<SceneObject> menu = Engine::Resources::Load<SceneObject>(kMenuTemplate)) {
            const Ref<SceneObject> copy = Engine::Instantiate(menu, Ref<SceneObject>(Object()));
            copy->SetName("DebugTopMenu");
            m_UI = copy->GetComponentInChildren<UISoloModeTop>(Inactive::Include);
        } else {
            Engine::Log::Error(std::string("the menu's template is missing: ") + kMenuTemplate);
        }
        DebugTopMenuScene::Initialize();
    }

    void OnAfterEnterGame() override {
        if (IsVerifyUser()) {
            DebugTopMenuScene::OnAfterEnterGame();
            return;
        }
        Engine::Log::Info("no login is stored: signing a new player up");
        Object().GetOrAddComponent<RegisterNetworkManager>()->RequestRegister(
            kStandInUserName, Baseball::GetName(kStandInTeam), kStandInTeam, Native::GetInstallReferrer(),
            NetworkNative::getUniqueDeviceId(), Bind(this, &StandInTopScene::OnSignedUp),
            Bind(this, [](Network::ErrorCode code) {
                // The stand-in's name is fixed, so a refused name cannot be typed again.
                Engine::Log::Error(Format("the stand-in player's name was refused ({0})", static_cast<int>(code)));
            }));
    }

private:
    void OnSignedUp() {
        // The stand-in player goes past the onboarding, whose scenes the menu stands in for: the step that ends it
        // clears every step before it.
        const Ref<TutorialEventRequestManager> tutorials = TutorialEventRequestManager::I();
        if (!tutorials) {
            OnOnboardingSkipped();
            return;
        }
        tutorials->RequestTutorialStep(
            static_cast<uint32_t>(TutorialId::TutorialEnd),
            Bind(this, [this](std::shared_ptr<UserTutorialStepResponse>) { OnOnboardingSkipped(); }));
    }

    void OnOnboardingSkipped() {
        // The sign-up answers with the bare user record; the whole of the user's data follows.
        DownloadUser(Bind(this, [this] { DebugTopMenuScene::OnAfterEnterGame(); }), true);
    }

    REFLECT(StandInTopScene, DebugTopMenuScene)
};

REGISTER(StandInTopScene)

std::string SceneDetour(const std::string& name) {
    // Only the game's own scenes are stood in for: any other unknown name stays an error.
    const std::optional<GameSceneType> type = Engine::ParseEnum<GameSceneType>(name);
    if (!type || *type == GameSceneType::Unknown || name == kStandInScene || Engine::Scenes::Exists(name)) {
        return name;
    }
    return kStandInScene;
}

void DefineStandInScene() {
    const Ref<Engine::SceneObject> roots = Engine::SceneObject::CreateInert(kStandInScene);
    const Ref<Engine::SceneObject> scene = Engine::SceneObject::CreateInert(std::string(kStandInScene) + "Scene");
    scene->AddComponent<StandInTopScene>();
    scene->SetParent(roots);
    Engine::Scenes::Define(kStandInScene, roots);
}

void InstallSceneDetour() {
    Engine::Scenes::SetRedirect([](const std::string& name) {
        std::string loaded = SceneDetour(name);
        if (loaded != name) {
            Engine::Log::Info("the scene '" + name + "' is not built yet; opening " + loaded + " instead");
        }
        return loaded;
    });
}

}  // namespace Korvex::App
