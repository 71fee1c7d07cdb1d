/*
 * Loads the characters of a match, from bundle requests to finished avatars. AssetBundleLoad works
 * out which files the two teams need and requests their bundles, while Preload brings in the base
 * items and animator controllers. Load starts LoadRoutine, which runs Preload if nobody has yet,
 * waits for m_IsDonePreload, fills the shared items and controllers, and then has m_Builder create
 * batters, defenders and coaches. Umpires and the queue of uniform numbers come last, and
 * m_IsLoaded turns true only after them. PickSides supplies the offense and defense pair to these
 * steps, and the quest checks add the pitching machine.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/UmpireLoader.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterAssetLoaders.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilderQuest.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceLoader.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The search resumes at the erase position, so text that closes up there is examined again. The
// part must not be empty: an empty match erases nothing and the loop would not end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// Without a valid InGameManager or its settings the answer is false, so callers fall back to the
// normal match path.
bool IsQuestMode() {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->InGameMode == InGameMode::Quest;
}

/// The selected quest stage's mission bats against the pitching machine.
bool IsMachineMission() {
    // Looks only at the selected stage, not at the current game mode, so callers test IsQuestMode
    // as well.
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<QuestStageModel> stage = data ? data->SelectedQuestStage() : nullptr;
    if (!stage || !stage->mission) return false;
    return stage->mission->modeType == QuestModeType::Pinball || stage->mission->modeType == QuestModeType::Powerful;
}

}  // namespace

// Construction and loading

void InGameCharacterManager::CreateBuilder(bool isMatchMode) {
    // The first call decides the builder type; later calls keep it. A quest builder made
    // beforehand with false therefore survives the CreateBuilder(true) in Load.
    if (m_Builder) return;
    if (isMatchMode) {
        m_Builder = std::make_unique<TeamBuilder>(Ref<SceneObject>(Object()));
    } else {
        m_Builder = std::make_unique<TeamBuilderQuest>(Ref<SceneObject>(Object()));
    }
}

std::string InGameCharacterManager::GetAnimatorAssetBundleName(std::string_view assetName) {
    return InGameAnimatorAssetLoader::GetAssetBundleName(assetName);
}

// The bundle name is derived from the lowercased name with its extension, while the asset inside
// is looked up without it: "Defense_L.controller" asks for the asset "defense_l". Returns null
// when there is no AssetBundleManager.
std::shared_ptr<Engine::AnimatorController> InGameCharacterManager::GetAnimatorController(
    std::string_view aname) const {
    const std::string name = Lower(aname);
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return nullptr;
    return bundles->Get<Engine::AnimatorController>(GetAnimatorAssetBundleName(name), RemoveAll(name, ".controller"));
}

// Returns the batting side first and the fielding side second, the order in which callers unpack
// the pair. Team 1 is home and team 0 away, so a start in the top half gives {away, home}. Missing
// settings count as a top start. GlobalDataManager must already exist.
std::pair<std::shared_ptr<TeamInfo>, std::shared_ptr<TeamInfo>> InGameCharacterManager::PickSides() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    const bool startTop = !settings || settings->StartTop;
    const std::shared_ptr<TeamInfo> home = data->GetTeamInfo(1);
    const std::shared_ptr<TeamInfo> away = data->GetTeamInfo(0);
    return startTop ? std::pair{away, home} : std::pair{home, away};
}

// Yields six paths for each player in the order, skipping empty slots and profile id 0. Item
// numbers are padded to two digits: bat 7 becomes itm_bat_07.mat, and glove 3 gives both
// itm_glove_A_03.mat and itm_glove_B_03.mat. Repeats are kept, so two players with the same bat
// list it twice.
std::vector<std::string> InGameCharacterManager::CreateOrderAssetFiles(
    const std::vector<std::shared_ptr<OrderInfo>>& orderList) {
    std::vector<std::string> files;
    for (const std::shared_ptr<OrderInfo>& order : orderList) {
        const std::shared_ptr<PlayerInfo> player = order ? order->Player() : nullptr;
        if (!player || player->ProfileId() == 0) continue;
        files.push_back(Format("Prefabs/AvatarParts/face/{0}.prefab", player->AssetName()));
        files.push_back(Format("Textures/face/{0}.png", player->AssetName()));
        files.push_back(Format("Materials/bat/itm_bat_{0:D2}.mat", player->Bat()));
        files.push_back(Format("Materials/glove/itm_glove_A_{0:D2}.mat", player->Glove()));
        files.push_back(Format("Materials/glove/itm_glove_B_{0:D2}.mat", player->Glove()));
        files.push_back(Format("Materials/batting_gloves/chr_00_grb_{0:D2}.mat", player->BattingGlove()));
    }
    return files;
}

void InGameCharacterManager::AssetBundleLoad() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!data || !resources) return;
    const auto [offense, defense] = PickSides();
    if (!offense || !defense) return;
    // PickSides orders by batting, but uniforms depend on home or away: the away side uses the
    // _visitor materials. The pair is therefore sorted again here.
    const bool defenseHome = defense->HomeOrAway() == HomeAway::HOME;
    const std::shared_ptr<TeamInfo>& homeTeam = defenseHome ? defense : offense;
    const std::shared_ptr<TeamInfo>& awayTeam = defenseHome ? offense : defense;
    const int homeId = homeTeam->RealTeamId();
    const int awayId = awayTeam->RealTeamId();

    // Both flags stay false while a tutorial is present and its CardPackGet step has not ended.
    // Otherwise they are true for both teams, except when a team uniform is selected: then only
    // the two league teams keep their players' own uniforms.
    bool homeReal = false;
    bool awayReal = false;
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (!tutorial || tutorial->IsTutorialEnd(TutorialId::CardPackGet)) {
        if (data->IsSelectTeamUniform()) {
            const auto isLeague = [](int id) {
                return id == static_cast<int>(Baseball::Team::FIRST_LEAGUE) ||
                       id == static_cast<int>(Baseball::Team::SECOND_LEAGUE);
            };
            homeReal = isLeague(homeId);
            awayReal = isLeague(awayId);
        } else {
            homeReal = true;
            awayReal = true;
        }
    }
    // Collects the distinct uniform ids of a team, with the team's own id first. For team 3 with
    // real uniforms and players wearing 3, 5 and 5 the result is {3, 5}; with isReal false it is
    // just {3}. It also has a side effect: IsUseRealUniform is set on each player visited,
    // including those whose id is already listed.
    const auto uniformIds = [](const TeamInfo& team, int teamId, bool isReal) {
        std::vector<int> ids{teamId};
        const auto add = [&](const std::shared_ptr<PlayerInfo>& player) {
            if (!player) return;
            player->IsUseRealUniform = isReal;
            const int id = isReal ? player->UniformId() : teamId;
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        };
        for (const auto& p : team.StartingMember()) add(p);
        for (const auto& p : team.BenchMember()) add(p);
        for (const auto& p : team.Relievers()) add(p);
        for (const auto& p : team.Closers()) add(p);
        add(team.GetStarterPitcher());
        return ids;
    };

    // These parts are requested for every match, whichever teams play; the entries that depend on
    // teams and players are appended below.
    std::vector<std::string> paths = {"Prefabs/AvatarParts/body/avt_body.prefab",
                                      "Prefabs/AvatarParts/hair/avt_fronthair_00_001.prefab",
                                      "Prefabs/AvatarParts/hair/avt_fronthair_00_002.prefab",
                                      "Prefabs/AvatarParts/hair/avt_backhair_00_001.prefab",
                                      "Prefabs/AvatarParts/hair/avt_backhair_00_002.prefab",
                                      "Prefabs/AvatarParts/hair/avt_backhair_00_003.prefab",
                                      "Prefabs/AvatarParts/hair/avt_backhair_00_004.prefab",
                                      "Prefabs/AvatarParts/glasses/itm_glasses_001.prefab",
                                      "Prefabs/AvatarParts/glasses/itm_glasses_002.prefab",
                                      "Materials/face/avt_face_common.mat",
                                      "Prefabs/AvatarParts/met/itm_met.prefab",
                                      "Prefabs/AvatarParts/protector/itm_catcher_protect.prefab",
                                      "Prefabs/AvatarParts/protector/itm_batter_protect.prefab",
                                      "Prefabs/AvatarParts/Umpire/umpire_body.prefab",
                                      "Prefabs/AvatarParts/Umpire/umpire_itm_met.prefab"};
    // May be null; addCubeMap then leaves out the stadium suffix.
    const StadiumModel* stadium = data->GetStadiumModel(static_cast<FieldType>(m_stadium));
    // The file name comes from a message keyed by the uniform id. The name "clear" also takes the
    // stadium's helmet cube map name as a suffix, so that helmet reflects the current stadium.
    // Several ids can lead to the same name, hence the duplicate check.
    const auto addCubeMap = [&](int id) {
        const Ref<MessageManager> messages = MessageManager::I();
        const std::string name = messages ? messages->GetMessage(Format("BASEBALL_TEAM_CUBEMAP_{0:D2}", id)) : "";
        const std::string suffix = name == "clear" && stadium ? std::string("_") + stadium->helmetCubeMapName() : "";
        const std::string file = "Cubemap/met/cbmp_met_" + name + suffix + ".cubemap";
        if (std::ranges::find(paths, file) == paths.end()) paths.push_back(file);
    };
    for (const int id : uniformIds(*homeTeam, homeId, homeReal)) {
        paths.push_back(Format("Materials/uni/chr_00_uni_{0:D2}.mat", id));
        paths.push_back(Format("Textures/number/chr_num_{0:D2}.png", id));
        paths.push_back(Format("Materials/met/chr_met_{0:D2}.mat", id));
        paths.push_back(Format("Materials/protector/chr_prt_{0:D2}.mat", id));
        paths.push_back(Format("Materials/protector/chr_bmprt_{0:D2}.mat", id));
        addCubeMap(id);
    }
    // Only the uniform and helmet materials have a _visitor variant. Number textures and both
    // protector materials use the same path as for the home side.
    for (const int id : uniformIds(*awayTeam, awayId, awayReal)) {
        paths.push_back(Format("Materials/uni/chr_00_uni_{0:D2}_visitor.mat", id));
        paths.push_back(Format("Textures/number/chr_num_{0:D2}.png", id));
        paths.push_back(Format("Materials/met/chr_met_{0:D2}_visitor.mat", id));
        paths.push_back(Format("Materials/protector/chr_prt_{0:D2}.mat", id));
        paths.push_back(Format("Materials/protector/chr_bmprt_{0:D2}.mat", id));
        addCubeMap(id);
    }
    for (const std::string& file : CreateOrderAssetFiles(defense->GetOrderList())) paths.push_back(file);
    for (const std::string& file : CreateOrderAssetFiles(offense->GetOrderList())) paths.push_back(file);

    const CardList& coaches = data->Coachers();
    // Skips a coach whose card is absent. The PlayerInfo is built here just to obtain the asset
    // name; the uniform number is written through the entry in the coach list instead, so it does
    // not depend on this temporary object.
    const auto addCoach = [&](size_t index, int teamId, const char* number) {
        if (index >= coaches.size() || !coaches[index] || !coaches[index]->c) return;
        const auto coach = std::make_shared<PlayerInfo>(coaches[index], static_cast<Baseball::Team>(teamId));
        coaches[index]->c->uniformNumber = number;
        coach->IsUseRealUniform = false;
        paths.push_back(Format("Prefabs/AvatarParts/face/{0}.prefab", coach->AssetName()));
        paths.push_back(Format("Textures/face/{0}.png", coach->AssetName()));
    };
    // The first coach goes with the defense and the second with the offense, whichever of them is
    // home.
    addCoach(0, defense->RealTeamId(), "87");
    addCoach(1, offense->RealTeamId(), "88");

    // A bundle is named after its file without the extension: "Textures/number/chr_num_05.png"
    // becomes "Avatar/Textures/number/chr_num_05". The cut is at the first dot, so no folder or
    // file name in the list may contain another one.
    for (const std::string& path : paths)
        resources->RequestLoadingAssetBundle("Avatar/" + path.substr(0, path.find('.')));
    // Requested separately because it lies under AvatarNpc, outside the "Avatar/" prefix added in
    // the loop.
    resources->RequestLoadingAssetBundle("AvatarNpc/mic/Prefabs/body/mic_00");
    if (IsQuestMode() && IsMachineMission()) {
        resources->RequestLoadingAssetBundle(std::string(PitchingMachineAssetLoader::MACHINE_BUNDLE_PREFIX) +
                                             "/Prefabs/itm_pitching_machine_a");
        resources->RequestLoadingAssetBundle(std::string(PitchingMachineAssetLoader::MACHINE_BUNDLE_PREFIX) +
                                             "/Prefabs/itm_pitching_net_a");
    }
}

void InGameCharacterManager::Preload() {
    // Makes repeated calls harmless: Preload may run ahead of time, and LoadRoutine can still call
    // it without starting a second routine.
    if (m_IsStartedPreload) return;
    m_IsStartedPreload = true;
    const auto [offense, defense] = PickSides();
    // The values are copied into the member, and only if the entry exists; otherwise the member
    // keeps what it held.
    if (const GameParameterConfigData* config =
            GlobalDataManager::I()->GetGameParameterConfigData(ConfigInfo::ConfigParameter::MotionEndPos)) {
        m_ConfigMotionEndPos = *config;
    }
    StartRoutine(PreloadRoutine(offense, defense));
}

// The teams are taken by value so that the coroutine frame shares ownership of them across its
// suspensions.
Routine InGameCharacterManager::PreloadRoutine(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense) {
    ResourceLoader resources;
    resources.Load(
        {{IO::Category::Shadow, "shadow_body"}, {IO::Category::Bat, "Basic"}, {IO::Category::Glove, "BasicGlove"}});
    // Capturing by reference works because resources lives in the coroutine frame, which outlasts
    // this wait.
    co_await Until([&resources] { return resources.IsLoaded(); });

    const Ref<InGameAnimatorAssetLoader> loader = Object().AddComponent<InGameAnimatorAssetLoader>();
    std::vector<std::string> queue;
    // Players often share an animation set, so a controller already queued is not added again.
    const auto enqueue = [&queue](const std::string& name) {
        if (std::ranges::find(queue, name) == queue.end()) queue.push_back(name);
    };
    for (const std::shared_ptr<TeamInfo>& team : {defense, offense}) {
        if (!team) continue;
        for (const TeamInfo::OrderPtr& order : team->GetOrderList()) {
            const std::shared_ptr<PlayerInfo> player = order->Player();
            if (!player) continue;
            // Each player can need two controllers, one for each value of the flag passed to
            // AnimationName. If both names are equal, one entry is enough.
            const std::string first = player->AnimationName(true) + ".controller";
            enqueue(first);
            const std::string second = player->AnimationName(false) + ".controller";
            if (second != first) enqueue(second);
        }
    }
    // The LoadShare...AC methods fetch their controllers by these names after the preload. A new
    // shared controller fetched there needs its name in this list too.
    for (const char* shared : {"Event.controller", "Umpire.controller", "BaseUmpire.controller", "Defense.controller",
                               "Defense_L.controller", "Catcher.controller", "Catcher_L.controller",
                               "InGameFace.controller", "EventFace.controller", "Coacher.controller"}) {
        queue.emplace_back(shared);
    }
    if (IsQuestMode()) {
        // Not null here, since IsQuestMode returns true only when the settings exist.
        const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
        queue.emplace_back(settings->MainGameMode == MainGameMode::Career ? "CareerHigh.controller"
                                                                          : "QuestResult.controller");
        queue.emplace_back("QuestResultFace.controller");
        if (IsMachineMission()) queue.emplace_back("PitchingMachine.controller");
    }

    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    // If either object is missing the load is skipped, but the routine still reaches the done
    // flag, so LoadRoutine does not wait forever.
    if (bundles && loader) {
        loader->Load(queue);
        bundles->Dispatch();
        // The null test also ends the wait if the loader reference becomes empty in the meantime.
        co_await Until([loader] { return !loader || loader->IsLoadComplete(); });
    }
    m_IsDonePreload = true;
}

// Prepares the builder and the sides, then returns while LoadRoutine continues under TimeSlice.
// Completion shows in m_IsLoaded, not in the return from this call.
void InGameCharacterManager::Load() {
    CreateBuilder(true);
    const auto [offense, defense] = PickSides();
    if (const GameParameterConfigData* config =
            GlobalDataManager::I()->GetGameParameterConfigData(ConfigInfo::ConfigParameter::MotionEndPos)) {
        m_ConfigMotionEndPos = *config;
    }
    StartRoutine(Tovasi::TimeSlice::Routine(LoadRoutine(offense, defense), 0.016666668f));
}

Routine InGameCharacterManager::LoadRoutine(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense) {
    Preload();
    // Waits on the flag rather than on a routine handle, so it works equally whether Preload was
    // started just above or long before.
    co_await Until([this] { return m_IsDonePreload; });
    if (const Ref<UIManager> ui = UIManager::I()) ui->SetLoadingProgress(0.75f);
    // The shared items and controllers are fetched after the preload wait because the base bat,
    // the glove and the controllers are loaded there.
    LoadShareBat();
    LoadShareGlove();
    LoadShareCapAndHelmet();
    LoadShareCatcherProtector();
    LoadShareBatterProtector();
    LoadShareDefAC();
    LoadShareEventAC();
    LoadShareCoacherAC();
    LoadShareFaceAC();
    LoadShareEventFaceAC();
    // Each creation step is awaited before the next begins. Only the offense gets batters and only
    // the defense gets fielders, but both sides get a coach.
    co_await m_Builder->CreateBatters(offense, offense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateDefenses(defense, defense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateCoacher(offense, offense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateCoacher(defense, defense->HomeOrAway(), m_stadium);
    // Runs after all the creation steps above have finished, so that the controllers they make are
    // there to be mapped.
    m_Builder->CreateDictionaryPlayerToController();
    SetupDefenseAll();
    SetupCoacher();
    const bool quest = IsQuestMode();
    if (quest && IsMachineMission()) {
        // In a machine mission the pitcher is laid out first, then loses the glove and switches to
        // the pitching hand before the machine replaces him.
        if (const Ref<PitcherControllerSkelton> pitcher = m_PitcherController) {
            pitcher->Layout();
            if (const Ref<GameCharacterAvatar> avatar = pitcher->MyAvatar()) {
                avatar->DetachGlove();
                avatar->ChangeHand(AvatarHandType::Pitching);
            }
            LoadAndReplacePitchingMachine(pitcher);
        }
    }
    // A quest needs one umpire, any other mode four. LoadUmpires sets m_LoadingUmpireNum before it
    // returns, so the wait below starts from the full count.
    LoadUmpires(quest ? 1 : 4);
    co_await Until([this] { return m_LoadingUmpireNum == 0; });
    // The numbers are drawn one a frame; the last one leaves the queue a frame before it is drawn.
    for (;;) {
        const Ref<UniformNumberCreator> numbers = UniformNumberCreator::I();
        // Read before the frame passes and tested after it, so one more frame runs once the queue
        // is seen empty. A missing creator counts as an empty queue. With nothing queued at all,
        // two frames pass in total: one in the loop and one after it.
        const bool empty = !numbers || numbers->IsEmptyQueue();
        co_await NextFrame();
        if (empty) break;
    }
    co_await NextFrame();
    // Must follow the waits above, because switching the creator off earlier could cut off the
    // last number.
    m_Builder->SetActiveUniformNumberCreater(false);
    // Set last, so anyone who sees it true can rely on the steps above having run.
    m_IsLoaded = true;
}

namespace {

// With addComponent true a new T is attached to the instance; with false the T already on the
// prefab is returned. A missing resource is logged and gives null, which the callers skip, so the
// locker may end up with fewer items than its maximum.
template <class T>
Ref<T> InstantiateItem(IO::Category category, std::string_view name, bool addComponent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> object = resources ? resources->Instantiate(category, name) : nullptr;
    if (!object) {
        Engine::Log::Error(Format("shared item is missing: {0}", name));
        return nullptr;
    }
    return addComponent ? object->AddComponent<T>() : object->GetComponent<T>();
}

}  // namespace

// The bat prefab carries its own controller, so it is looked up rather than added, unlike the
// other shared items. "Basic" is the bat resource loaded at the start of PreloadRoutine.
void InGameCharacterManager::LoadShareBat() {
    for (int i = 0; i < ShareLocker::Bat_Max; ++i) {
        if (const auto bat = InstantiateItem<BatControllerSkelton>(IO::Category::Bat, "Basic", false)) {
            m_ShareLocker->AddShareBat(bat);
        }
    }
}

void InGameCharacterManager::LoadShareGlove() {
    for (int i = 0; i < ShareLocker::Glove_Max; ++i) {
        if (const auto glove =
                InstantiateItem<BaseballGloveControllerSkelton>(IO::Category::Glove, "BasicGlove", true)) {
            m_ShareLocker->AddShareGlove(glove);
        }
    }
}

void InGameCharacterManager::LoadShareCapAndHelmet() {
    for (int i = 0; i < ShareLocker::Cap_Max; ++i) AddShareCapAndHelmet();
}

// Adds a single item, so the stock can also be extended by one outside the initial loop.
void InGameCharacterManager::AddShareCapAndHelmet() {
    if (const auto cap = InstantiateItem<CapAndHelmetControllerSkelton>(IO::Category::Cap, "itm_met.prefab", true)) {
        m_ShareLocker->AddShareCapAndHelmet(cap);
    }
}

void InGameCharacterManager::LoadShareCatcherProtector() {
    for (int i = 0; i < ShareLocker::Catcher_Protector_Max; ++i) {
        if (const auto protector = InstantiateItem<CatcherProtectorControllerSkelton>(
                IO::Category::AvatarParts, "protector/itm_catcher_protect.prefab", true)) {
            m_ShareLocker->AddShareCatcherProtector(protector);
        }
    }
}

void InGameCharacterManager::LoadShareBatterProtector() {
    for (int i = 0; i < ShareLocker::Batter_Protector_Max; ++i) {
        if (const auto protector = InstantiateItem<BatterProtectorControllerSkelton>(
                IO::Category::AvatarParts, "protector/itm_batter_protect.prefab", true)) {
            m_ShareLocker->AddShareBatterProtector(protector);
        }
    }
}

// These members stay null if the bundle manager is absent, as GetAnimatorController then returns
// null.
void InGameCharacterManager::LoadShareDefAC() {
    m_DefAC = GetAnimatorController("Defense.controller");
    m_DefAC_L = GetAnimatorController("Defense_L.controller");
    m_CatcherAC = GetAnimatorController("Catcher.controller");
    m_CatcherAC_L = GetAnimatorController("Catcher_L.controller");
}

void InGameCharacterManager::LoadShareEventAC() {
    m_EventAC = GetAnimatorController("Event.controller");
}

void InGameCharacterManager::LoadShareCoacherAC() {
    m_CoacherAC = GetAnimatorController("Coacher.controller");
}

void InGameCharacterManager::LoadShareFaceAC() {
    m_FaceAC = GetAnimatorController("InGameFace.controller");
}

void InGameCharacterManager::LoadShareEventFaceAC() {
    m_EventFaceAC = GetAnimatorController("EventFace.controller");
}

// Puts in controllers supplied by the caller instead of fetching them from bundles. All six
// members are overwritten, even by null arguments, while m_CoacherAC and m_FaceAC keep their
// values. A later run of LoadRoutine replaces them again.
void InGameCharacterManager::SetSharedControllers(std::shared_ptr<Engine::AnimatorController> def,
                                                  std::shared_ptr<Engine::AnimatorController> defL,
                                                  std::shared_ptr<Engine::AnimatorController> catcher,
                                                  std::shared_ptr<Engine::AnimatorController> catcherL,
                                                  std::shared_ptr<Engine::AnimatorController> event,
                                                  std::shared_ptr<Engine::AnimatorController> eventFace) {
    m_DefAC = std::move(def);
    m_DefAC_L = std::move(defL);
    m_CatcherAC = std::move(catcher);
    m_CatcherAC_L = std::move(catcherL);
    m_EventAC = std::move(event);
    m_EventFaceAC = std::move(eventFace);
}

// Umpires

void InGameCharacterManager::LoadUmpires(int umpireNum) {
    // Set before any loader is created, so a wait for zero cannot pass on a count left from
    // earlier.
    m_LoadingUmpireNum = umpireNum;
    // Makes one empty slot per umpire. The clamp matters because a negative number cast to size_t
    // would ask for an enormous vector.
    m_BaseUmpireControllers.assign(static_cast<size_t>(std::max(umpireNum, 0)), nullptr);
    for (int i = 0; i < umpireNum; ++i) {
        const Ref<UmpireLoader> loader = SceneObject::Create("UmpireLoader")->AddComponent<UmpireLoader>();
        // The loop index becomes the base: one umpire gets value 0, four get 0 to 3. Base is
        // assigned before IsLoadStart so that the loader knows its position when it is told to
        // begin.
        loader->Base = static_cast<BaseType>(i);
        loader->IsLoadStart = true;
    }
}

}  // namespace Korvex
