/*
 * Takes the title scene through its steps: it requests the title's bundles, queues the opening's
 * bundles for a device without a login record, sets up the title's managers and then runs the mode
 * root. Each override adds its own work and hands over to GameScene for the common part, except
 * the user step, which ends its state directly. The manager's set-up has to come before the run,
 * because the director's state opens the panel that this set-up prepares.
 */
#include "src/outgame/title/TitleScene.h"

#include "src/data/storage/FileManager.h"
#include "src/game/director/RootBase.h"
#include "src/outgame/title/TitleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(TitleScene)

const std::array<const char*, 66> TitleScene::AssetBundlePathArrayOpening{
    "Opening/MovieAnimator/c_02",
    "Opening/MovieAnimator/c_02/stg_01",
    "Effects/ef-Opening",
    "Effects/ef-Opening/stg_01",
    "Opening/MovieAnimator/c_05/stg_01",
    "Opening/MovieAnimator/c_05",
    "Opening/MovieAnimator/c_07",
    "Opening/MovieAnimator/c_10",
    "Opening/MovieAnimator/c_12",
    "Opening/MovieAnimator/c_13",
    "Opening/MovieAnimator/c_15",
    "InGame/Tutorial",
    "Effects/ef-InGame",
    "InGame/Models/Stage/stgn_01",
    "Common/Logos/05/swish",
    "Common/Logos/05/primary128",
    "Common/Logos/05/primary256",
    "Common/Logos/05/symbol128",
    "Effects/ef-Common",
    "Audio/Live",
    "Audio/InGame",
    "Avatar/Templates/AvatarParts/body/avt_body",
    "Avatar/Templates/AvatarParts/hair/avt_fronthair_00_001",
    "Avatar/Templates/AvatarParts/hair/avt_fronthair_00_002",
    "Avatar/Templates/AvatarParts/hair/avt_backhair_00_001",
    "Avatar/Templates/AvatarParts/hair/avt_backhair_00_002",
    "Avatar/Templates/AvatarParts/hair/avt_backhair_00_003",
    "Avatar/Templates/AvatarParts/hair/avt_backhair_00_004",
    "Avatar/Templates/AvatarParts/glasses/itm_glasses_001",
    "Avatar/Templates/AvatarParts/glasses/itm_glasses_002",
    "Avatar/Materials/face/avt_face_common",
    "Avatar/Templates/AvatarParts/met/itm_met",
    "Avatar/Templates/AvatarParts/protector/itm_catcher_protect",
    "Avatar/Templates/AvatarParts/protector/itm_batter_protect",
    "Avatar/Templates/AvatarParts/Umpire/umpire_body",
    "Avatar/Templates/AvatarParts/Umpire/umpire_itm_met",
    "Avatar/Materials/uni/chr_00_uni_05",
    "Avatar/Textures/number/chr_num_05",
    "Avatar/Materials/met/chr_met_05",
    "Avatar/Materials/protector/chr_prt_05",
    "Avatar/Materials/protector/chr_bmprt_05",
    "Avatar/Cubemap/met/cbmp_met_mat",
    "Avatar/Materials/uni/chr_00_uni_01",
    "Avatar/Textures/number/chr_num_01",
    "Avatar/Materials/met/chr_met_01",
    "Avatar/Materials/protector/chr_prt_01",
    "Avatar/Materials/protector/chr_bmprt_01",
    "Avatar/Cubemap/met/cbmp_met_clear_in",
    "InGame/Models/Swish",
    "InGame/Models/Stage/stg_common_audi/tex2/stg_05_audi_a",
    "InGame/Models/Stage/stg_common_audi/tex2/stg_05_audi_b",
    "Common/Logos/01/swish",
    "Common/Logos/01/primary128",
    "Common/Logos/01/primary256",
    "Common/Logos/01/symbol128",
    "InGame/Models/Stage/stg_common_audi/tex2/stg_01_audi_a",
    "InGame/Models/Stage/stg_common_audi/tex2/stg_01_audi_b",
    "Effects/ef-Homerun",
    "Shader",
    "UI/Tips",
    "UI/Tutorial",
    "Audio/Gacha",
    "Audio/Quest",
    "Audio/Opening",
    "Audio/Stadium/Common",
    "Audio/Tutorial",
};

// Ends the Enter state right here without calling the base class, so nothing the base would do
// after the user download takes place in this scene.
void TitleScene::OnAfterDownloadUser() {
    // The title needs nobody's tutorial state.
    FinishState(GameState::Enter);
}

// The title's own requests are made before the base class is told to load, so that they belong to
// the same round of loading. Without a resource manager they are skipped, but the base call still
// runs.
void TitleScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle("Audio/Common", false);
        resources->RequestLoadingAssetBundle("Effects/ef-Title");
        resources->RequestAudioLoadingAssetBundle("Audio/Title", false);
    }
    GameScene::LoadAllAssetBundle();
}

void TitleScene::OnSetup() {
    // This is the check that RegisterHelper uses to choose the next scene, so the opening's
    // bundles are queued just for a device that would go on to the registration; a registered one
    // queues none of them. The loop passes on every element of the array, so its declared size
    // must match the names listed: with 66 declared and 65 written, the last element would be a
    // null pointer.
    if (!FileManager::VerifyUserDataMeta()) {
        if (const Ref<ResourceManager> resources = ResourceManager::I()) {
            // Served by the next scene's bundle step, which downloads them into the cache without loading them.
            for (const char* name : AssetBundlePathArrayOpening) resources->RequestCacheAssetBundle(name);
        }
    }
    // Sets up the interface and its title panel, then builds the effect mapping from the scene's
    // templates. It goes ahead of the base class's set-up, so both are in place by the time that
    // runs.
    if (const Ref<TitleManager> manager = TitleManager::I()) manager->Setup();
    GameScene::OnSetup();
}

void TitleScene::OnRun() {
    // The mode root gets its run before the base class's own step, and a scene without a root goes
    // straight to that step.
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

}  // namespace Korvex
