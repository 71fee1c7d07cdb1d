/*
 * Manages the people on the field during a match, from requesting their assets to swapping the
 * sides. Load waits for Preload's animator controllers, fills the locker of shared items, lets
 * TeamBuilder create both teams and then sets up the defenders, the coaches and the umpires. The
 * builder owns the line-ups, while this class keeps the current batter, pitcher, catcher, coaches
 * and umpires that the views, resets, event animations and looks work on. SetupDefense is what
 * fills in the pitcher and the catcher, so steps that depend on them must come after it.
 */
#include "src/match/teams/InGameCharacterManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "src/avatar/UmpireLoader.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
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
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/match/teams/TeamInfo.h"
#include "src/match/teams/TeamSoulHelper.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceLoader.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameCharacterManager)

namespace {

constexpr std::string_view kControllerBundlePrefix = "avatar/animatorcontroller";
// The head weight reached at the end of the home-run look; the ramp rises to it from zero.
constexpr float kHeadLookWeight = 0.54f;

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string RemoveAll(std::string text, std::string_view part) {
    // The search goes on from the place of the last removal. An empty part would match there again
    // without end, so part must hold at least one character.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

/// The face state of an event state: its name up to the first underscore.
std::string FaceStateName(std::string_view stateName) {
    // A state called "Smile_02" would give "Smile". Without an underscore find returns npos, and
    // substr then takes the whole name.
    return std::string(stateName.substr(0, stateName.find('_')));
}

}  // namespace

InGameCharacterManager::InGameCharacterManager() = default;

InGameCharacterManager::~InGameCharacterManager() = default;

void InGameCharacterManager::Initialize() {
    m_ListCurrentRunner.reserve(4);
    m_CurrentRunnersCache.clear();
    m_ListOutRunner.reserve(3);
    m_HashSetDeadRunner.clear();
    // The locker has to exist before the LoadShare methods run, as they put their items straight
    // into it.
    m_ShareLocker = std::make_unique<ShareLocker>();
    m_isSetupedBattingView = false;
    m_isSetupedPitchingView = false;
}

void InGameCharacterManager::OnDestroyed() {
    m_EventAC.reset();
    m_DefAC.reset();
    m_DefAC_L.reset();
    m_CatcherAC.reset();
    m_CatcherAC_L.reset();
    // From here on SetupDefense and SetupBatter return at once, so late calls during teardown do
    // not set characters up again.
    m_IsDestroying = true;
    SingletonComponent::OnDestroyed();
}

// Construction and loading

void InGameCharacterManager::CreateBuilder(bool isMatchMode) {
    // The first builder stays. One given through SetBuilder is therefore kept when Load calls this
    // method.
    if (m_Builder) return;
    // The quest modes' builder belongs to the quest manager's line-ups, which are not part of the match yet.
    if (!isMatchMode) Engine::Unimplemented();
    m_Builder = std::make_unique<TeamBuilder>(Ref<SceneObject>(Object()));
}

void InGameCharacterManager::SetBuilder(std::unique_ptr<TeamBuilder> builder) {
    // Ignored when a builder exists already; the one passed in is then destroyed with the
    // parameter.
    if (!m_Builder) m_Builder = std::move(builder);
}

// "event.controller" becomes "avatar/animatorcontroller/event". The letter case is kept, so
// callers lower the name first.
std::string InGameCharacterManager::GetAnimatorAssetBundleName(std::string_view assetName) {
    return std::string(kControllerBundlePrefix) + "/" + RemoveAll(std::string(assetName), ".controller");
}

// The lowered name without its extension is both the end of the bundle name and the asset name.
// PreloadRoutine builds its requests in the same way, and the two must stay in step or the lookup
// misses what was preloaded.
std::shared_ptr<Engine::AnimatorController> InGameCharacterManager::GetAnimatorController(
    std::string_view aname) const {
    const std::string name = Lower(aname);
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return nullptr;
    return bundles->Get<Engine::AnimatorController>(GetAnimatorAssetBundleName(name), RemoveAll(name, ".controller"));
}

// Returns the offense first and the defense second. The away team bats in the top half, so
// StartTop gives {away, home}, and a start in the bottom half gives {home, away}. Without settings
// the top is assumed.
std::pair<std::shared_ptr<TeamInfo>, std::shared_ptr<TeamInfo>> InGameCharacterManager::PickSides() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    const bool startTop = !settings || settings->StartTop;
    const std::shared_ptr<TeamInfo> home = data->GetTeamInfo(1);
    const std::shared_ptr<TeamInfo> away = data->GetTeamInfo(0);
    return startTop ? std::pair{away, home} : std::pair{home, away};
}

// Lists six files for each player of the order: face prefab, face texture, bat, two glove
// materials and batting gloves. Numbers are padded to two digits, so bat 7 gives "itm_bat_07.mat".
// Orders without a player and players with profile id 0 add nothing, and repeated files are not
// filtered out.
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

// Collects the avatar files that both teams need and requests one bundle for each path. It returns
// without a request when a manager or a team is absent.
void InGameCharacterManager::AssetBundleLoad() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!data || !resources) return;
    const auto [offense, defense] = PickSides();
    if (!offense || !defense) return;
    // The sides come as offense and defense, but uniforms depend on home and away, so they are
    // sorted again here.
    const bool defenseHome = defense->HomeOrAway() == HomeAway::HOME;
    const std::shared_ptr<TeamInfo>& homeTeam = defenseHome ? defense : offense;
    const std::shared_ptr<TeamInfo>& awayTeam = defenseHome ? offense : defense;
    const int homeId = homeTeam->RealTeamId();
    const int awayId = awayTeam->RealTeamId();

    bool homeReal = false;
    bool awayReal = false;
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // Real uniforms wait until the card pack step of the tutorial is over; without a tutorial
    // manager that step counts as done. When a team uniform has been selected, only the two league
    // teams still get real ones.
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
    // Returns the distinct uniform ids of a team, its own id first. With team 3 and real uniforms
    // 3, 5 and 5 the result is {3, 5}; without real uniforms it is just {3}. It also writes
    // IsUseRealUniform into each player it visits, so it has to run even for a team whose ids are
    // known.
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
    const StadiumModel* stadium = data->GetStadiumModel(static_cast<FieldType>(m_stadium));
    // The cube map name comes from a message keyed by the uniform id. Only "clear" gets the
    // stadium's own suffix, because that helmet map differs by stadium. Several ids can lead to
    // one file, so it is added once.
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
    // The visitors use their own uniform and helmet materials, marked "_visitor"; the number
    // textures and the protectors share the home team's file names.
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
    // Skips a coach whose card is missing. The number is written to the card in the data manager's
    // list, not to a copy, so later readers of that card see it too.
    const auto addCoach = [&](size_t index, int teamId, const char* number) {
        if (index >= coaches.size() || !coaches[index] || !coaches[index]->c) return;
        const auto coach = std::make_shared<PlayerInfo>(coaches[index], static_cast<Baseball::Team>(teamId));
        coaches[index]->c->uniformNumber = number;
        coach->IsUseRealUniform = false;
        paths.push_back(Format("Prefabs/AvatarParts/face/{0}.prefab", coach->AssetName()));
        paths.push_back(Format("Textures/face/{0}.png", coach->AssetName()));
    };
    // The first coach belongs to the defending side and the second to the batting side, as the
    // sides stand when this runs.
    addCoach(0, defense->RealTeamId(), "87");
    addCoach(1, offense->RealTeamId(), "88");

    // The bundle name is the path up to its first dot, so "Textures/number/chr_num_05.png" is
    // requested as "Avatar/Textures/number/chr_num_05". A dot earlier in a path would cut the name
    // short.
    for (const std::string& path : paths)
        resources->RequestLoadingAssetBundle("Avatar/" + path.substr(0, path.find('.')));
    resources->RequestLoadingAssetBundle("AvatarNpc/mic/Prefabs/body/mic_00");
    // The quest modes' pitching machine and net are requested with the quest modes.
}

void InGameCharacterManager::Preload() {
    // Can be called ahead of Load to start early. LoadRoutine calls it again, and this flag turns
    // the second call into nothing, so the work is done once.
    if (m_IsStartedPreload) return;
    m_IsStartedPreload = true;
    const auto [offense, defense] = PickSides();
    // The values are copied into the member; when the parameter is not found, the member keeps
    // what it had.
    if (const GameParameterConfigData* config =
            GlobalDataManager::I()->GetGameParameterConfigData(ConfigInfo::ConfigParameter::MotionEndPos)) {
        m_ConfigMotionEndPos = *config;
    }
    StartRoutine(PreloadRoutine(offense, defense));
}

// The teams are taken by value so that the coroutine holds them for as long as it runs, even if
// the data manager replaces them meanwhile.
Routine InGameCharacterManager::PreloadRoutine(std::shared_ptr<TeamInfo> offense, std::shared_ptr<TeamInfo> defense) {
    ResourceLoader resources;
    resources.Load(
        {{IO::Category::Shadow, "shadow_body"}, {IO::Category::Bat, "Basic"}, {IO::Category::Glove, "BasicGlove"}});
    while (!resources.IsLoaded()) co_await NextFrame();

    std::vector<std::string> queue;
    // Many players share a controller, so a name already in the queue is not added again.
    const auto enqueue = [&queue](const std::string& name) {
        if (std::ranges::find(queue, name) == queue.end()) queue.push_back(name);
    };
    for (const std::shared_ptr<TeamInfo>& team : {defense, offense}) {
        if (!team) continue;
        for (const TeamInfo::OrderPtr& order : team->GetOrderList()) {
            const std::shared_ptr<PlayerInfo> player = order->Player();
            if (!player) continue;
            // Both animation names of a player are queued, because SetupBatter picks one of them
            // by the pitcher's hand when the batter can bat from both sides.
            const std::string first = player->AnimationName(true) + ".controller";
            enqueue(first);
            const std::string second = player->AnimationName(false) + ".controller";
            if (second != first) enqueue(second);
        }
    }
    for (const char* shared : {"Event.controller", "Umpire.controller", "BaseUmpire.controller", "Defense.controller",
                               "Defense_L.controller", "Catcher.controller", "Catcher_L.controller",
                               "InGameFace.controller", "EventFace.controller", "Coacher.controller"}) {
        queue.emplace_back(shared);
    }
    // The quest modes' result and pitching-machine controllers come with the quest modes.

    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (bundles) {
        AssetBundleManager::RequestList requests;
        for (const std::string& file : queue) {
            const std::string name = Lower(file);
            requests.push_back(std::make_shared<AssetBundleManager::Request>(GetAnimatorAssetBundleName(name),
                                                                             RemoveAll(name, ".controller")));
        }
        // The flag is shared with the callback, so it stays valid whether the callback or this
        // routine goes away first.
        const auto isDone = std::make_shared<bool>(false);
        bundles->LoadAsync(
            requests, Bind(this, [isDone] { *isDone = true; }), Bind(this, [](Network::ErrorCode code) {
                // The retry dialog of a failed download belongs to the loading screen, which the match lacks.
                Engine::Log::Error(Format("animator controllers failed to load: {0}", static_cast<int>(code)));
            }));
        while (!*isDone) co_await NextFrame();
    }
    // Also reached without a bundle manager. Loading then goes on, and GetAnimatorController gives
    // null for the controllers.
    m_IsDonePreload = true;
}

// The sides are picked here and handed to the routine, so the whole load works with the same
// offense and defense even if the settings change on the way.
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
    // The shared controllers below are read from the preloaded bundles, so nothing may pass this
    // wait before the preload is done.
    Preload();
    while (!m_IsDonePreload) co_await NextFrame();
    if (const Ref<UIManager> ui = UIManager::I()) ui->SetLoadingProgress(0.75f);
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
    // The offense is created as batters and the defense as fielders, one after the other; coaches
    // are made for both teams, so that a side swap needs no loading.
    co_await m_Builder->CreateBatters(offense, offense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateDefenses(defense, defense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateCoacher(offense, offense->HomeOrAway(), m_stadium);
    co_await m_Builder->CreateCoacher(defense, defense->HomeOrAway(), m_stadium);
    m_Builder->CreateDictionaryPlayerToController();
    // The defenders go first because SetupCoacher reads the pitcher, whom SetupDefense stores, to
    // find out which team is batting.
    SetupDefenseAll();
    SetupCoacher();
    // The quest modes' pitching machine replaces the pitcher here once the quest modes exist.
    const bool quest = InGameManager::IsValid() && InGameManager::GameSettings() &&
                       InGameManager::GameSettings()->InGameMode == InGameMode::Quest;
    // A quest needs one umpire, any other match four.
    LoadUmpires(quest ? 1 : 4);
    while (m_LoadingUmpireNum != 0) co_await NextFrame();
    // Uniform numbers are not drawn yet, so their queue is always empty: one more frame, as after the last request.
    co_await NextFrame();
    m_Builder->SetActiveUniformNumberCreater(false);
    // Set last, so that the flag stands for a cast that is built and set up, umpires included.
    m_IsLoaded = true;
}

namespace {

// Makes one shared item and returns its controller. With addComponent the controller is added to
// the new object; without it the prefab must carry one already, as the bats do. A missing prefab
// is logged and gives null.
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

void InGameCharacterManager::LoadShareBat() {
    // An item that cannot be made is left out, so the locker may end up with fewer than Bat_Max
    // bats. The other LoadShare loops work the same way.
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

// Makes a single cap, so the stock can also be raised one at a time beyond Cap_Max.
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

// Reads the fielders' and the catcher's controllers, each in a plain and an "_L" variant, from
// bundles that Preload has requested. Before the preload is done the lookups may find nothing.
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

// Supplies the shared controllers directly instead of through the bundles. The in-game face
// controller and the coaches' controller are not part of it and keep their values.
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
    m_LoadingUmpireNum = umpireNum;
    // The slots start out empty, and the loops over them test for null. The count is held at zero
    // or above because a negative int would turn into a huge size.
    m_BaseUmpireControllers.assign(static_cast<size_t>(std::max(umpireNum, 0)), nullptr);
    for (int i = 0; i < umpireNum; ++i) {
        const Ref<UmpireLoader> loader = SceneObject::Create("UmpireLoader")->AddComponent<UmpireLoader>();
        // Loader i serves base i, so four umpires cover the BaseType values 0 to 3 and a single
        // one covers value 0.
        loader->Base = static_cast<BaseType>(i);
        loader->IsLoadStart = true;
    }
}

// Puts the character below this object, so that Show and Hide, which switch this object, take it
// along.
void InGameCharacterManager::StockinCharacterObject(Ref<GameCharacterController> controller) {
    if (controller) controller->Object().SetParent(Ref<SceneObject>(Object()));
}

Ref<GameCharacterController> InGameCharacterManager::CurrentBatterController() const {
    return m_CurrentBatterController;
}

Ref<GameCharacterController> InGameCharacterManager::CurrentPitcherController() const {
    return m_PitcherController;
}

Ref<GameCharacterController> InGameCharacterManager::CurrentCatcherController() const {
    return m_CatcherController;
}

Ref<GameCharacterController> InGameCharacterManager::FirstCoacherController() const {
    return m_FirstCoacherController;
}

Ref<GameCharacterController> InGameCharacterManager::ThirdCoacherController() const {
    return m_ThirdCoacherController;
}

Ref<GameCharacterController> InGameCharacterManager::UmpireController() const {
    return m_UmpireController;
}

// Returns a new list typed as the base class. A slot without an umpire stays in it as null, so
// positions still match the bases.
std::vector<Ref<GameCharacterController>> InGameCharacterManager::BaseUmpireControllers() const {
    return {m_BaseUmpireControllers.begin(), m_BaseUmpireControllers.end()};
}

// Visibility of the cast, release and destruction

void InGameCharacterManager::Show() {
    // Switching this object covers its children; the two coaches get their own call in addition.
    Object().SetActive(true);
    if (m_FirstCoacherController) m_FirstCoacherController->Visible();
    if (m_ThirdCoacherController) m_ThirdCoacherController->Visible();
}

void InGameCharacterManager::Hide() {
    Object().SetActive(false);
    if (m_FirstCoacherController) m_FirstCoacherController->Hidden();
    if (m_ThirdCoacherController) m_ThirdCoacherController->Hidden();
}

// Takes off the helmet, protector and bat, which a new set-up hands out again.
void InGameCharacterManager::ReleaseOffense(Ref<BatterControllerSkelton> batter) {
    if (!batter) return;
    batter->DetachCapAndHelmet();
    batter->DetachBatterProtector();
    batter->DetachBat();
}

// The glove has to come off here, since AttachGlove leaves a fielder alone who still wears one.
void InGameCharacterManager::ReleaseDefense(Ref<DefenseControllerSkelton> def) {
    if (!def) return;
    if (const Ref<GameCharacterAvatar> avatar = def->MyAvatar()) avatar->DetachGlove();
    def->DetachCapAndHelmet();
}

void InGameCharacterManager::SafetyCharacterDestory(Ref<GameCharacterController> controller) {
    if (!m_Builder) return;
    // The builder is told while the object still exists, so that its lists can let go of the
    // character before it is destroyed. Without a builder nothing is destroyed.
    m_Builder->OnDestoryCharacter(controller);
    if (controller) Destroy(controller->Object());
}

void InGameCharacterManager::SetDeactiveUniformNumberCreater() {
    if (m_Builder) m_Builder->SetActiveUniformNumberCreater(false);
}

// Accessors

std::vector<Ref<DefenseControllerSkelton>> InGameCharacterManager::CurrentDefenseControllers() const {
    return m_Builder ? m_Builder->CurrentDefenses() : std::vector<Ref<DefenseControllerSkelton>>{};
}

std::vector<Ref<BatterControllerSkelton>> InGameCharacterManager::CurrentBatterControllers() const {
    return m_Builder ? m_Builder->CurrentBatters() : std::vector<Ref<BatterControllerSkelton>>{};
}

// The away team bats in the top half, so its members are the batters then and the fielders in the
// bottom half. Without a score manager the top is assumed. ListHomeTeamMember is the mirror image,
// and both must use the same rule.
std::vector<Ref<GameCharacterController>> InGameCharacterManager::ListAwayTeamMember() const {
    if (!m_Builder) return {};
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool top = !score || score->IsCurrentTop();
    if (top) return {m_Builder->CurrentBatters().begin(), m_Builder->CurrentBatters().end()};
    return {m_Builder->CurrentDefenses().begin(), m_Builder->CurrentDefenses().end()};
}

std::vector<Ref<GameCharacterController>> InGameCharacterManager::ListHomeTeamMember() const {
    if (!m_Builder) return {};
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const bool top = !score || score->IsCurrentTop();
    if (top) return {m_Builder->CurrentDefenses().begin(), m_Builder->CurrentDefenses().end()};
    return {m_Builder->CurrentBatters().begin(), m_Builder->CurrentBatters().end()};
}

// Returns the first fielder with the role, or none when nobody holds it.
Ref<DefenseControllerSkelton> InGameCharacterManager::GetDefense(RoleType role) const {
    if (!m_Builder) return nullptr;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        if (def && def->MyRole() == role) return def;
    }
    return nullptr;
}

// True when the settings force it, or else as soon as a runner is on base, which is read from the
// runner cache.
bool InGameCharacterManager::IsUseQuickMotion() const {
    if (InGameManager::IsValid()) {
        if (const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
            settings && settings->IsForceQuickMotion) {
            return true;
        }
    }
    return !m_CurrentRunnersCache.empty();
}

Baseball::Hand InGameCharacterManager::GetCurrentBatterPlayingHand() const {
    // Before the first batter steps in, a right-handed one is assumed.
    return m_CurrentBatterController ? m_CurrentBatterController->CurrentBattingHands() : Baseball::Hand::RIGHT;
}

// Set-up of characters

void InGameCharacterManager::Setup() {
    if (m_Builder) {
        for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
            if (!def) continue;
            def->Visible();
            def->Layout();
        }
        for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) {
            if (!batter) continue;
            batter->Visible();
            batter->Layout();
        }
    }
    if (m_UmpireController) {
        m_UmpireController->Visible();
        m_UmpireController->Layout();
    }
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (!umpire) continue;
        umpire->Visible();
        umpire->Layout();
    }
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        if (!coach) continue;
        coach->Visible();
        coach->Layout();
    }
    // Comes after the Layout calls, because the foot is adjusted at the spot where the pitcher has
    // been placed.
    if (m_PitcherController) m_PitcherController->SetFootOnSoil();
}

void InGameCharacterManager::SetupDefenseAll() {
    if (!m_Builder) return;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) SetupDefense(def);
}

void InGameCharacterManager::SetupOffenseAll() {
    if (!m_Builder) return;
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) SetupOffense(batter);
}

// Prepares one fielder and, by his role, also stores him as the current catcher or pitcher. The
// role is trusted first and the class checked by the cast: a catcher of another class leaves the
// member empty.
void InGameCharacterManager::SetupDefense(Ref<DefenseControllerSkelton> def) {
    if (m_IsDestroying || !def) return;
    if (def->MyRole() == RoleType::Catcher) {
        m_CatcherController = def.As<CatcherControllerSkelton>();
        if (m_CatcherController && m_CatcherController->MyAvatar()) {
            m_CatcherController->SetAnimatorController();  // his idle is a state of the catcher's controller
            m_CatcherController->MyAvatar()->ForcePlayIdle();
            m_CatcherController->AttachCatcherProtector();
        }
    }
    if (def->MyRole() == RoleType::Pitcher) {
        m_PitcherController = def.As<PitcherControllerSkelton>();
        if (m_PitcherController && m_PitcherController->MyAvatar()) m_PitcherController->MyAvatar()->ForcePlayIdle();
        // The scouter of the match HUD refreshes its character here once the HUD exists.
    }
    // Gloves and caps come after the role branches and are given to every fielder, pitcher and
    // catcher included.
    AttachGlove(def);
    def->AttachCapAndHelmet(m_stadium);
    if (const std::shared_ptr<PlayerInfo>& player = def->MyData()) {
        // A fielder is not responsible to a pitcher, so a value left from his time as a runner is
        // cleared.
        player->SetResponsibilityPitcherId(std::nullopt);
        player->ResetSoul();
    }
    // The team's value is updated after ResetSoul, so that it is worked out from the player's new
    // state.
    if (TeamSoulHelper::IsValid()) TeamSoulHelper::I()->UpdateTeamSoul();
}

void InGameCharacterManager::AttachGlove(Ref<DefenseControllerSkelton> def) {
    const Ref<GameCharacterAvatar> avatar = def->MyAvatar();
    // A fielder who has a glove keeps it, so repeated set-ups do not rent another from the locker.
    // Without player data no glove is rented either.
    if (!avatar || avatar->AttachmentGlove() || !def->MyData()) return;
    avatar->AttachGlove(m_ShareLocker->RentGlove(def), def->MyRole(), *def->MyData());
}

void InGameCharacterManager::SetupOffense(Ref<BatterControllerSkelton> batter) {
    if (!batter) return;
    batter->AttachCapAndHelmet(m_stadium);
    if (const std::shared_ptr<PlayerInfo>& player = batter->MyData()) player->SetResponsibilityPitcherId(std::nullopt);
}

// Picks the coaches of the batting team, which is the side opposite the pitcher. With a home
// pitcher the index is AWAY; with an away pitcher, or none, it is HOME.
void InGameCharacterManager::SetupCoacher() {
    // The old pair is hidden before the members are replaced; afterwards it could no longer be
    // reached through them.
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        if (coach) coach->Hide();
    }
    if (m_Builder) {
        const bool pitcherHome = m_PitcherController && m_PitcherController->homeAway() == HomeAway::HOME;
        const size_t side = pitcherHome ? static_cast<size_t>(HomeAway::AWAY) : static_cast<size_t>(HomeAway::HOME);
        m_FirstCoacherController = m_Builder->FirstCoacher()[side];
        m_ThirdCoacherController = m_Builder->ThirdCoacher()[side];
    }
    const bool quest = InGameManager::IsValid() && InGameManager::GameSettings() &&
                       InGameManager::GameSettings()->InGameMode == InGameMode::Quest;
    // In a quest the members are chosen but the coaches are not shown.
    if (quest) return;
    for (const Ref<CoacherControllerSkelton>& coach : {m_FirstCoacherController, m_ThirdCoacherController}) {
        if (!coach) continue;
        coach->Show();
        if (const Ref<Engine::Animator> animator = coach->MyAnimator()) animator->SetController(m_CoacherAC);
    }
}

// Chooses the batter's controller, applies a forced batting side, places him in the box and spawns
// him against the current pitcher. Batters without data or an animator are left alone.
void InGameCharacterManager::SetupBatter(Ref<BatterControllerSkelton> batter, BatterControllerType type) {
    if (m_IsDestroying || !batter || !batter->MyData() || !batter->MyAnimator()) return;
    const std::shared_ptr<PlayerInfo>& player = batter->MyData();
    const Ref<Engine::Animator> animator = batter->MyAnimator();
    std::string name = player->AnimationName(true) + ".controller";
    // A batter with one batting side uses his first animation name. One with both uses the first
    // name against a left-handed pitcher and the second otherwise, also when there is no pitcher
    // yet.
    if (player->BattingHands() != Baseball::Hand::BOTH) {
        animator->SetController(GetAnimatorController(name));
    } else if (m_PitcherController && m_PitcherController->IsCurrentLeftHandPitching()) {
        animator->SetController(GetAnimatorController(name));
    } else {
        name = player->AnimationName(false) + ".controller";
        animator->SetController(GetAnimatorController(name));
    }
    // A missing controller is logged with the batter's object and the name looked for, and the
    // set-up goes on.
    if (!animator->Controller()) Engine::Log::Error("ERROR!! AC is null name:" + batter->Object().Name() + ":" + name);
    // Written after the controller was chosen, so the choice above saw the player's hands as they
    // were, and before the layout asks for his current side.
    if (type == BatterControllerType::OnlyLeftHand) player->SetBattingHands(Baseball::Hand::LEFT);
    if (type == BatterControllerType::OnlyRightHand) player->SetBattingHands(Baseball::Hand::RIGHT);
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        if (const Ref<FieldLayouter> layouter = field->Layouter()) {
            layouter->LayoutBatter(Ref<SceneObject>(batter->Object()), batter->CurrentBattingHands());
        }
    }
    // Spawning needs the pitcher's throwing hand, so a batter set up before there is a pitcher is
    // placed but not spawned.
    if (m_PitcherController) batter->Spawn(m_PitcherController->MyData()->PitchingHands());
}

// Brings in the batter at the given place in the line-up. An index outside the line-up gives none,
// yet the current batter is still removed when destroyCurrentBatter is set. Without that flag the
// current batter stays and the new one is merely set up and returned.
Ref<BatterControllerSkelton> InGameCharacterManager::SpawnBatter(int index, BatterControllerType type,
                                                                 bool destroyCurrentBatter) {
    Ref<BatterControllerSkelton> batter;
    if (m_Builder && index >= 0 && index < static_cast<int>(m_Builder->CurrentBatters().size())) {
        batter = m_Builder->CurrentBatters()[static_cast<size_t>(index)];
    }
    if (destroyCurrentBatter) {
        DespawnBatter();
        // Must follow DespawnBatter, which works on this member and then clears it.
        m_CurrentBatterController = batter;
    }
    SetupBatter(batter, type);
    return batter;
}

// Ends the turn of the current batter without destroying him: he loses bat and protector, and goes
// out of sight unless he is running.
void InGameCharacterManager::DespawnBatter() {
    if (!m_CurrentBatterController) return;
    m_CurrentBatterController->DetachBat();
    m_CurrentBatterController->DetachBatterProtector();
    // Still standing by: he has not become a runner of this play.
    if (std::ranges::find(m_ListCurrentRunner, Ref<RunnerControllerSkelton>(m_CurrentBatterController)) ==
        m_ListCurrentRunner.end()) {
        m_CurrentBatterController->Hide();
    }
    m_CurrentBatterController = nullptr;
}

// Needs a current batter with an avatar, so it belongs after SpawnBatter.
void InGameCharacterManager::SetBatterBoxInHands() {
    m_CurrentBatterController->MyAvatar()->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
}

void InGameCharacterManager::CreateDictionaryPlayerToController() {
    if (m_Builder) m_Builder->CreateDictionaryPlayerToController();
}

// Changes the sides between half innings. The half is read from the score at this moment, so the
// score has to be moved on before the call.
void InGameCharacterManager::SwapOffenseAndDefense() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    m_Builder->SwapOffenseAndDefense(score ? score->IsCurrentTop() : true);
    // The lookup is rebuilt before the set-up, since players have changed from batters to fielders
    // and back.
    CreateDictionaryPlayerToController();
    SetupOffenseAll();
    SetupDefenseAll();
    // The coaches follow the defenders here, because the choice depends on the pitcher that
    // SetupDefenseAll has just stored.
    SetupCoacher();
    Setup();
}

// Puts the cast back to a fresh start for a replay. Gear is taken off first and handed out again
// by the set-up calls.
void InGameCharacterManager::SetupAllForReplay() {
    if (!m_Builder) return;
    CreateDictionaryPlayerToController();
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) ReleaseOffense(batter);
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        ReleaseDefense(def);
        if (def && def->MyRole() == RoleType::Catcher) {
            if (const Ref<CatcherControllerSkelton> catcher = def.As<CatcherControllerSkelton>()) {
                // SetupDefense puts a protector on the catcher each time, so the old one has to
                // come off first.
                catcher->DetachCatcherProtector();
            }
        }
    }
    SetupDefenseAll();
    SetupOffenseAll();
    SetupCoacher();
    Setup();
}

void InGameCharacterManager::RefreshMyData() {
    if (!m_Builder) return;
    for (const Ref<DefenseControllerSkelton>& def : m_Builder->CurrentDefenses()) {
        if (def) def->RefreshMyData();
    }
    for (const Ref<BatterControllerSkelton>& batter : m_Builder->CurrentBatters()) {
        if (batter) batter->RefreshMyData();
    }
    // The pitcher of the batting team and the designated hitter of the fielding team are held
    // apart from the two current lists and need their own refresh.
    if (m_Builder->OffencePitcher()) m_Builder->OffencePitcher()->RefreshMyData();
    if (m_Builder->DefenseDH()) m_Builder->DefenseDH()->RefreshMyData();
}

// Views and shifts

void InGameCharacterManager::SetupBattingView(bool isInit) {
    if (!m_isSetupedBattingView) {
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        // Without a score manager the shift assumes no outs and passes no runner information.
        ChangeShift(ShiftType::Normal, score ? score->Out() : 0,
                    score ? std::optional<DiamondCountData>(score->DiamondCount()) : std::nullopt);
        if (m_CurrentBatterController) m_CurrentBatterController->Layout();
        m_isSetupedBattingView = true;
    }
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> eventBall = shots ? shots->EventBall() : nullptr;
    for (const Ref<GameCharacterController>& chara :
         {Ref<GameCharacterController>(m_CurrentBatterController), Ref<GameCharacterController>(m_PitcherController)}) {
        if (!chara) continue;
        if (isInit) {
            chara->Hidden();
        } else {
            chara->Show();
        }
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        if (isInit) {
            def->Hidden();
        } else {
            def->Show();
        }
    }
    if (eventBall) eventBall->SetActive(!isInit);
    // The catcher is one of the defenders shown by the loop above, so he has to be hidden after
    // it.
    if (m_CatcherController) m_CatcherController->Hidden();
    if (m_UmpireController) {
        m_UmpireController->Hidden();
        // The umpire is out of sight in this view but is still put back in his place, ready for
        // the next view that shows him.
        m_UmpireController->ResetPosition();
        m_UmpireController->Layout();
    }
}

// Unlike the batting view, this one shows the catcher and the umpire. Runners are hidden in both
// stages.
void InGameCharacterManager::SetupPitchingView(bool isInit) {
    if (m_UmpireController) m_UmpireController->ResetPosition();
    SetVisibleAllRunner(false);
    m_isSetupedPitchingView = true;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<SceneObject> eventBall = shots ? shots->EventBall() : nullptr;
    if (isInit) {
        if (m_CurrentBatterController) m_CurrentBatterController->Hidden();
        if (m_PitcherController) m_PitcherController->Hidden();
        for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
            if (def) def->Hidden();
        }
        if (m_CatcherController) m_CatcherController->Hidden();
        if (m_UmpireController) m_UmpireController->Hidden();
        if (eventBall) eventBall->SetActive(false);
        // The first stage ends with everybody hidden and the ball off; the layout is left to the
        // second call.
        return;
    }
    if (m_CurrentBatterController) m_CurrentBatterController->Show();
    if (m_PitcherController) m_PitcherController->Show();
    if (eventBall) eventBall->SetActive(true);
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        def->Show();
        // Fielders are laid out on each call here, while the batting view leaves that to its first
        // shift.
        def->Layout();
    }
    if (m_CatcherController) m_CatcherController->Show();
    if (m_UmpireController) {
        m_UmpireController->Show();
        m_UmpireController->Layout();
    }
}

// Moves the field layout to the given shift and then puts the defenders on the new spots.
void InGameCharacterManager::ChangeShift(ShiftType type, int outCount, std::optional<DiamondCountData> diamondCount) {
    bool isDefenseLead = false;
    int subScore = 0;
    if (const Ref<InGameScoreManager> score = InGameScoreManager::I()) {
        const bool lead = score->IsLeadMyTeam();
        const bool attack = score->IsMyTeamAttack();
        // True when the fielding team is ahead, seen from my team: it leads while fielding, or
        // trails while batting. At 2 to 5 with my team batting the second part holds. At 3 to 3
        // with my team batting neither does, thanks to the same-score test.
        isDefenseLead = (lead && !attack) || (!score->IsSameScore() && !lead && attack);
        subScore = score->SubScore();
    }
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        if (const Ref<FieldLayouter> layouter = field->Layouter()) {
            layouter->ChangeFieldLayout(type, outCount, diamondCount, isDefenseLead, subScore);
        }
    }
    // The layouter has changed the positions by now; a fielder goes to his new one when Layout is
    // called.
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->Layout();
    }
}

// Turns the pitcher toward home plate, in his idle animation, when the batting or pitching scene
// begins.
void InGameCharacterManager::SetupBattingAndPitchingSceneEnter() {
    if (!m_PitcherController) return;
    m_PitcherController->PlayIdleAnimation();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        m_PitcherController->LookAtTarget(field->GetBasePoint(BaseType::Home));
    }
}

void InGameCharacterManager::SetupAllDefenseAnimation() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def && def->MyAvatar())
            def->MyAvatar()->ForcePlayAnimationEntrypoint(GameCharacterAvatar::AnimationGroup::DefenseCommon);
    }
}

// Covers the batters and the defenders. Umpires and coaches keep their state and are switched
// elsewhere.
void InGameCharacterManager::SetVisibleAllCharacter(bool v) {
    for (const Ref<BatterControllerSkelton>& batter : CurrentBatterControllers()) {
        if (!batter) continue;
        if (v) {
            batter->Visible();
        } else {
            batter->Hidden();
        }
    }
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (!def) continue;
        if (v) {
            def->Visible();
        } else {
            def->Hidden();
        }
    }
}

// Resets between plays

void InGameCharacterManager::ResetDefenseOnePlay() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->ResetOnePlay();
    }
}

// Both coaches must have been set by SetupCoacher before this is called.
void InGameCharacterManager::ResetCoacherOnePlay() {
    m_FirstCoacherController->Reset();
    m_ThirdCoacherController->Reset();
}

void InGameCharacterManager::ResetCharactersControlState() {
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def) def->ChangeControlState(GameCharacterController::ControlState::None);
    }
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) {
        // Runners who are out stay in the state they have.
        if (runner && runner->IsAlive()) runner->ChangeControlState(GameCharacterController::ControlState::None);
    }
}

// Event animations

void InGameCharacterManager::BeginEventAnimatorController(Ref<GameCharacterController> chara,
                                                          EventState eventStateName) {
    if (!chara || !chara->MyAvatar() || !chara->MyAnimator()) return;
    const Ref<GameCharacterAvatar> avatar = chara->MyAvatar();
    const Ref<Engine::Animator> animator = chara->MyAnimator();
    // A character already in an event animation keeps the controller he had before the first one.
    if (animator->Controller() != m_EventAC) chara->SetOldAC(animator->Controller());
    animator->SetController(m_EventAC);
    // The enum's name doubles as the state name in the event controller, so renaming a value means
    // renaming its state.
    const std::string stateName = EnumName(eventStateName);
    avatar->SetAnimPlay(Engine::NameHash(stateName), Math::NegativeInfinity, 1.0f);
    const Vector3 local = chara->Object().LocalPosition();
    // The height is set to zero and the place kept: {1.5, 0.2, -3} becomes {1.5, 0, -3}.
    chara->Object().SetLocalPosition({local.x, 0.0f, local.z});
    avatar->SetFaceAnim(m_EventFaceAC);
    // Event states that differ only after the first underscore share one face state.
    avatar->SetFaceAnimPlay(FaceStateName(stateName), Math::NegativeInfinity);
}

void InGameCharacterManager::EndEventAnimatorController(Ref<GameCharacterController> chara) {
    if (!chara || !chara->MyAvatar() || !chara->MyAnimator()) return;
    const Ref<Engine::Animator> animator = chara->MyAnimator();
    // Nothing happens unless the character is in an event, so a second call, or one for somebody
    // who took no part, changes nothing.
    if (animator->Controller() != m_EventAC) return;
    animator->SetController(chara->OldAC());
    animator->Step(0.1f);
    ResetFaceAnim(chara->MyAvatar());
}

void InGameCharacterManager::ResetFaceAnim(Ref<GameCharacterAvatar> avatar) {
    if (avatar) avatar->ResetFaceAnim();
}

// Returns the whole field from an event. The batter may be none.
void InGameCharacterManager::EndEventAllAnimator(Ref<BatterControllerSkelton> batter) {
    EndEventAnimatorController(batter);
    // The pitcher and the catcher choose their own controller again instead of taking the
    // remembered one, which is why the loop below leaves them out.
    if (m_PitcherController) m_PitcherController->SetAnimatorController();
    if (m_CatcherController) m_CatcherController->SetAnimatorController();
    for (const Ref<RunnerControllerSkelton>& runner : m_CurrentRunnersCache) EndEventAnimatorController(runner);
    for (const Ref<DefenseControllerSkelton>& def : CurrentDefenseControllers()) {
        if (def && def->MyRole() != RoleType::Pitcher && def->MyRole() != RoleType::Catcher) {
            EndEventAnimatorController(def);
        }
    }
}

// Heads and looks

void InGameCharacterManager::SetAllBaseUmpireReadyAnimation() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->PlayBaseReadyAnimation();
    }
}

void InGameCharacterManager::SetAllBaseUmpireIdleAnimation() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->PlayBaseReadyReturnAnimation();
    }
}

// Affects the base umpires. When there is no ball their target is cleared, whereas UmpireLookBall
// leaves the targets as they are in that case and includes the home-plate umpire.
void InGameCharacterManager::SetCurrentLookAtTargetBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> ball = field && field->Ball() ? Ref<SceneObject>(field->Ball()->Object()) : nullptr;
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(ball);
    }
}

void InGameCharacterManager::ResetCurrentLookAtTarget() {
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(nullptr);
    }
}

void InGameCharacterManager::UmpireLookBall() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field || !field->IsExistBall()) return;
    const Ref<SceneObject> ball(field->Ball()->Object());
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(ball);
    for (const Ref<BaseUmpireControllerSkelton>& umpire : m_BaseUmpireControllers) {
        if (umpire) umpire->SetCurrentLookAtTarget(ball);
    }
}

void InGameCharacterManager::SetHomerunLookAtTargetBall(float waitTime) {
    // The earlier routine is stopped first, otherwise two ramps would set the same head weights
    // against each other.
    m_waitHomerunLookAtTargetBall.Stop();
    m_waitHomerunLookAtTargetBall = StartRoutine(WaitHomerunLookAtTargetBall(waitTime));
}

Routine InGameCharacterManager::WaitHomerunLookAtTargetBall(float waitTime) {
    if (waitTime > 0) co_await Seconds(waitTime);
    // The ball is looked up after the wait, so the target is the one in play at that moment.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<SceneObject> ball = field && field->Ball() ? Ref<SceneObject>(field->Ball()->Object()) : nullptr;
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(ball);
    if (m_CatcherController) m_CatcherController->SetCurrentLookAtTarget(ball);
    // Scaled time is used, so the ramp slows down together with the game.
    const float t0 = static_cast<float>(Time::Scaled());
    const auto setWeight = [this](float weight) {
        if (m_UmpireController && m_UmpireController->MyAvatar()) {
            m_UmpireController->MyAvatar()->SetHeadLookAtWeight(weight);
        }
        if (m_CatcherController && m_CatcherController->MyAvatar()) {
            m_CatcherController->MyAvatar()->SetHeadLookAtWeight(weight);
        }
    };
    while (static_cast<float>(Time::Scaled()) < t0 + WaitHomerunLookAtTargetBallTime) {
        const float rate =
            std::clamp((static_cast<float>(Time::Scaled()) - t0) / WaitHomerunLookAtTargetBallTime, 0.0f, 1.0f);
        // The weight rises in a straight line: 0 at the start, 0.27 halfway and close to 0.54 at
        // the end.
        setWeight(kHeadLookWeight * rate);
        co_await NextFrame();
    }
    // The loop can end just short of the full rate, so the final weight is set once more.
    setWeight(kHeadLookWeight);
    // The routine has finished, so its handle is cleared.
    m_waitHomerunLookAtTargetBall = {};
}

// Clears the target of the home-plate umpire and the catcher, the two that the home-run look
// turns; ResetCurrentLookAtTarget does it for the base umpires.
void InGameCharacterManager::ResetHomerunLookAtTargetBall() {
    if (m_UmpireController) m_UmpireController->SetCurrentLookAtTarget(nullptr);
    if (m_CatcherController) m_CatcherController->SetCurrentLookAtTarget(nullptr);
    m_waitHomerunLookAtTargetBall = {};
}

}  // namespace Korvex
