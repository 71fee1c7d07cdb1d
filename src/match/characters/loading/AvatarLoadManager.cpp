/*
 * Loads the asset bundles that player avatars need and creates the avatar models. AssetBundleLoad
 * comes first: it sets up the bundle loader and fetches the common parts along with the given
 * players' parts. LoadCharaAssetBundle then reuses that loader for further players and stops with
 * an error if it does not exist yet. Both are routines that wait frame by frame and call
 * onComplete at the end. Model creation goes through one avatar builder, and uniform numbers are
 * handed to a separate creator's queue.
 */
#include "src/match/characters/loading/AvatarLoadManager.h"

#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/scene/System.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/platform/resources/ResourceLoader.h"

namespace Korvex {

REGISTER(AvatarLoadManager, AvatarLoadManager::CharaAssetLoader)

namespace {

constexpr std::string_view kRoot = "Avatar";
// The uniform id whose number texture is left out of the path list unless the caller asks for it.
constexpr int kNoAtlasUniform = 99;

}  // namespace

// The character loader

void AvatarLoadManager::CharaAssetLoader::Load(std::vector<std::string> paths) {
    // The list is kept as a member because a retry after a failure starts the same load again.
    m_loadPaths = std::move(paths);
    StartLoading(kRoot, m_loadPaths);
}

void AvatarLoadManager::CharaAssetLoader::OnFailed(Network::ErrorCode errorCode) {
    // The two callbacks are the choices after a failure: load the stored paths again or go back to
    // the title. The error is logged when ShowLoadFailure returns false.
    if (!ShowLoadFailure(errorCode, [this] { StartLoading(kRoot, m_loadPaths); }, [] { System::ForceJumpToTitle(); })) {
        Engine::Log::Error(Format("avatar bundles failed to load: {0}", static_cast<int>(errorCode)));
    }
}

// Paths

const std::vector<std::string>& AvatarLoadManager::CommonPaths() {
    // Built on the first call and shared afterwards, so callers get a reference and have to copy
    // it before adding paths, as AssetBundleLoadRoutine does.
    static const std::vector<std::string> paths = {
        "Prefabs/AvatarParts/body/avt_body.prefab",
        "Prefabs/AvatarParts/glasses/itm_glasses_001.prefab",
        "Prefabs/AvatarParts/glasses/itm_glasses_002.prefab",
        "Materials/face/avt_face_common.mat",
        "Prefabs/AvatarParts/met/itm_met.prefab",
        "Prefabs/AvatarParts/protector/itm_catcher_protect.prefab",
        "Prefabs/AvatarParts/protector/itm_batter_protect.prefab",
    };
    return paths;
}

std::vector<std::string> AvatarLoadManager::PlayerPaths(const PlayerList& playerInfos, uint32_t stadium,
                                                        bool withAtlasFor99) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const StadiumModel* stadiumModel = data ? data->GetStadiumModel(static_cast<FieldType>(stadium)) : nullptr;
    const Ref<MessageManager> messages = MessageManager::I();
    std::vector<std::string> paths;
    for (const std::shared_ptr<PlayerInfo>& player : playerInfos) {
        // Empty places in the list are skipped. Paths are not checked for duplicates, so two
        // players with the same uniform add its files twice.
        if (!player) continue;
        paths.push_back(Format("Prefabs/AvatarParts/face/{0}.prefab", player->AssetName()));
        paths.push_back(Format("Textures/face/{0}.png", player->AssetName()));
        // Ids are padded with zeros to match the file names: bat 7 gives itm_bat_07.mat, and front
        // hair 12 below gives avt_fronthair_00_012.prefab.
        paths.push_back(Format("Materials/bat/itm_bat_{0:D2}.mat", player->Bat()));
        paths.push_back(Format("Materials/glove/itm_glove_A_{0:D2}.mat", player->Glove()));
        paths.push_back(Format("Materials/glove/itm_glove_B_{0:D2}.mat", player->Glove()));
        paths.push_back(Format("Materials/batting_gloves/chr_00_grb_{0:D2}.mat", player->BattingGlove()));
        uint8_t frontHair = 0;
        uint8_t backHair = 0;
        uint32_t hairColor = 0;
        // Despite its name, SetHair is called here to fill the three variables. An id of 0 means
        // there is no such hair part to load, and the colour plays no part in the paths.
        player->SetHair(frontHair, backHair, hairColor);
        if (frontHair != 0)
            paths.push_back(Format("Prefabs/AvatarParts/hair/avt_fronthair_00_{0:D3}.prefab", frontHair));
        if (backHair != 0) paths.push_back(Format("Prefabs/AvatarParts/hair/avt_backhair_00_{0:D3}.prefab", backHair));
        const int uniform = player->UniformId();
        paths.push_back(Format("Materials/uni/chr_00_uni_{0:D2}.mat", uniform));
        paths.push_back(Format("Materials/met/chr_met_{0:D2}.mat", uniform));
        paths.push_back(Format("Materials/protector/chr_prt_{0:D2}.mat", uniform));
        paths.push_back(Format("Materials/protector/chr_bmprt_{0:D2}.mat", uniform));
        // The first load passes true and so includes the texture for uniform 99; loads for further
        // players pass false and leave it out.
        if (uniform != kNoAtlasUniform || withAtlasFor99) {
            paths.push_back(Format("Textures/number/chr_num_{0:D2}.png", uniform));
        }
        // The team's cubemap name is looked up as a message under its uniform id. The value
        // "clear" also takes the stadium's helmet map name as a suffix: with the name "day" the
        // file is cbmp_met_clear_day.cubemap. Other values ignore the stadium.
        const std::string text = messages ? messages->GetMessage(Format("BASEBALL_TEAM_CUBEMAP_{0:D2}", uniform)) : "";
        const std::string suffix =
            text == "clear" && stadiumModel ? std::string("_") + stadiumModel->helmetCubeMapName() : "";
        paths.push_back("Cubemap/met/cbmp_met_" + text + suffix + ".cubemap");
    }
    return paths;
}

// Loads

AvatarLoadManager::AvatarLoadManager() = default;

// Defined here, where the full AvatarBuilder type is included, because deleting the owned builder
// needs the complete type.
AvatarLoadManager::~AvatarLoadManager() = default;

void AvatarLoadManager::AssetBundleLoad(uint32_t stadium, Action onComplete) {
    // An empty player list still loads the common parts, which is enough to let
    // LoadCharaAssetBundle work later.
    AssetBundleLoad({}, stadium, std::move(onComplete));
}

void AvatarLoadManager::AssetBundleLoad(PlayerList playerInfos, uint32_t stadium, Action onComplete) {
    StartRoutine(AssetBundleLoadRoutine(std::move(playerInfos), stadium, std::move(onComplete)));
}

void AvatarLoadManager::LoadCharaAssetBundle(PlayerList playerInfos, uint32_t stadium, Action onComplete) {
    StartRoutine(LoadCharaAssetBundleRoutine(std::move(playerInfos), stadium, std::move(onComplete)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's data could dangle after the first wait.
Routine AvatarLoadManager::AssetBundleLoadRoutine(PlayerList playerInfos, uint32_t stadium, Action onComplete) {
    if (!m_avatarBuilder) m_avatarBuilder = std::make_unique<AvatarBuilder>();
    // This loader is local to the routine, so it lives across the waits and is gone once the
    // routine ends. The wait below covers both it and the avatar bundles.
    ResourceLoader resources;
    resources.Load({{IO::Category::AnimatorController, "ACTemp"},
                    {IO::Category::Shadow, "shadow_body"},
                    {IO::Category::Bat, "Basic"},
                    {IO::Category::Glove, "BasicGlove"}});
    // A loader already on the object is reused before a new one is added, so repeated calls do not
    // pile up components.
    if (!m_assetLoader) m_assetLoader = Object().GetComponent<CharaAssetLoader>();
    if (!m_assetLoader) m_assetLoader = Object().AddComponent<CharaAssetLoader>();
    // The same loader serves one load after another, so it is reset before it takes a new list.
    m_assetLoader->Reset();
    std::vector<std::string> paths = CommonPaths();
    for (std::string& path : PlayerPaths(playerInfos, stadium, true)) paths.push_back(std::move(path));
    m_assetLoader->Load(std::move(paths));
    while (!(m_assetLoader && m_assetLoader->IsLoadComplete() && resources.IsLoaded())) co_await NextFrame{};
    // Set before the callback, so code run by onComplete already sees the manager as loaded.
    m_isLoaded = true;
    if (onComplete) onComplete();
}

Routine AvatarLoadManager::LoadCharaAssetBundleRoutine(PlayerList playerInfos, uint32_t stadium, Action onComplete) {
    // The loader is created by AssetBundleLoadRoutine, so this one cannot run before it. In that
    // case onComplete is not called, and a caller waiting for it gets no signal.
    if (!m_assetLoader) {
        Engine::Log::Error("AvatarLoadManager: the shared avatar parts were never loaded.");
        co_return;
    }
    m_assetLoader->Reset();
    m_assetLoader->Load(PlayerPaths(playerInfos, stadium, false));
    while (m_assetLoader && !m_assetLoader->IsLoadComplete()) co_await NextFrame{};
    // The wait also ends if the loader disappears, and then the callback is skipped because the
    // parts did not finish loading.
    if (m_assetLoader && onComplete) onComplete();
}

bool AvatarLoadManager::IsLoadedAssetBunelChara() const {
    // Answers for the loader's current list, so it can turn false again when further players are
    // being loaded. Before the first load it is false.
    return m_assetLoader && m_assetLoader->IsLoadComplete();
}

// Models

Ref<GameCharacterAvatar> AvatarLoadManager::CreateCharaModel(PlayerInfo& pi, const Ref<SceneObject>& root,
                                                             AvatarCategory avatarCategory, HomeAway homeAway, bool,
                                                             bool isCreateNumber) {
    // The builder is created on demand here as well, since a model may be requested before
    // AssetBundleLoadRoutine has made one.
    if (!m_avatarBuilder) m_avatarBuilder = std::make_unique<AvatarBuilder>();
    const Ref<GameCharacterAvatar> avatar =
        m_avatarBuilder->Instantiate2(avatarCategory, pi, homeAway, false, isCreateNumber);
    if (!avatar) return nullptr;
    SceneObject& object = avatar->Object();
    // The parent is set first, because the position, angles and scale that follow are relative to
    // it. Together they place the model exactly at the root, whatever values its prefab carried.
    object.SetParent(root, Keep::LocalValues);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalEulerAngles({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
    object.SetActive(true);
    return avatar;
}

void AvatarLoadManager::CreateUniformNumber(int, int teamId, const std::string& number, HomeAway homeAway,
                                            Ref<SceneObject> backNumber, Ref<SceneObject> frontNumberLeft,
                                            Ref<SceneObject> frontNumberRight) {
    const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
    // Without a creator the request is dropped silently, and the number objects are left as they
    // are.
    if (!creator) return;
    const std::shared_ptr<UniformNumberQueueData> data = creator->CreateQueueData();
    // The three objects are moved into the request, which holds them along with the text and team
    // until the creator handles it. The first, unnamed parameter is not used.
    data->BackNumber = std::move(backNumber);
    data->FrontNumberLeft = std::move(frontNumberLeft);
    data->FrontNumberRight = std::move(frontNumberRight);
    data->TeamId = teamId;
    data->Number = number;
    data->SetName(" ");
    data->Side = homeAway;
    creator->AddUniformNumberData(data);
}

}  // namespace Korvex
