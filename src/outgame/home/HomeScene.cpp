/*
 * Takes the home scene from its boot parameter to a running hub, one overridden scene step at a
 * time. `Initialize` keeps the parameter and gives the director its first state, `Download` sends
 * the network requests side by side and waits for a shared count to reach zero, and the later
 * steps load bundles, map and characters before the managers are set up. The club's stadium id is
 * worked out in the asset-bundle step and read by the load and setup steps, so their order
 * matters. Most of the overrides also run the base class's step, and where work is asynchronous
 * that call comes only after the work has ended.
 */
#include "src/outgame/home/HomeScene.h"

#include "engine/host/Host.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeInputManager.h"
#include "src/outgame/home/characters/HomeRoot.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/panels/UIHomeOwnerStage.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(HomeScene)

namespace {

constexpr const char* kAttributionLabel = "default";

/// The world of the quests that the event list shows.
constexpr uint8_t kEventWorld = 3;

// One row of the load table. The kind picks the `ResourceManager` call: Music and Sound share the
// audio request and differ only in its flag, while Bundle uses the plain one.
struct BundleRequest {
    enum class Kind { Music, Sound, Bundle } kind;
    const char* name;
};

/// What home loads before its Load step, in this order; the base adds the card-pack bundles and the club logos.
constexpr BundleRequest kBundles[] = {
    {BundleRequest::Kind::Music, "Audio/OutGame1"},
    {BundleRequest::Kind::Bundle, "Home/Map/Prefabs/WorldMap/map_worldmap_01"},
    {BundleRequest::Kind::Bundle, "Home/Map/Materials"},
    {BundleRequest::Kind::Bundle, "Home/Map/Textures/Region/home_league_title_base"},
    {BundleRequest::Kind::Bundle, "UI/HomeLeague/Background"},
    {BundleRequest::Kind::Bundle, "UI/HomeLeague/HelpBackground"},
    {BundleRequest::Kind::Bundle, "UI/HomeLeague/WinBadge"},
    {BundleRequest::Kind::Bundle, "UI/HomeLeague/Friend"},
    {BundleRequest::Kind::Bundle, "Effects/ef-Home"},
    {BundleRequest::Kind::Bundle, "Effects/ef-Home5Win"},
    {BundleRequest::Kind::Bundle, "Effects/ef-CarrierInGame"},
    {BundleRequest::Kind::Bundle, "Effects/ef-Map"},
    {BundleRequest::Kind::Sound, "Audio/Home"},
    {BundleRequest::Kind::Sound, "Audio/Gacha"},
    {BundleRequest::Kind::Sound, "Audio/HomeLeague"},
    {BundleRequest::Kind::Bundle, "Home/Map/Textures/RegionLogo/owner_appear"},
    {BundleRequest::Kind::Bundle, "Home/Map/Textures/RegionLogo/owner_back"},
};

// A missing parameter matches no state. Without that test, a boot with no parameter could not be
// told from one that asks for a state.
bool NamesState(const std::shared_ptr<HomeSceneParam>& param, HomeDirector::State state) {
    return param && param->toState == state;
}

}  // namespace

Ref<Component> HomeScene::SceneUI() const {
    return HomeUIManager::I();
}

// With a parameter, its state wins and the early return skips the tutorial test, so a caller can
// open any state even while the tutorial is unfinished. Without one, `Main` is set only for an
// unfinished tutorial; otherwise no boot state is set here and the director keeps its own.
void HomeScene::Initialize() {
    OutGameScene::Initialize();
    // The hub's creation counts as an app start for the install-attribution service.
    Engine::Host::Current().TrackLaunch(kAttributionLabel);
    // The cast gives null when the scene's director is of another type, so each later use of
    // `m_director` is guarded.
    m_director = m_SceneDirector.As<HomeDirector>();
    m_sceneParam = SceneParam<HomeSceneParam>();
    if (m_sceneParam) {
        if (m_director) {
            // The state and the whole parameter are both handed over, because `OnSetup` may later
            // replace the pair and put the parameter aside.
            m_director->SetBootState(m_sceneParam->toState);
            m_director->SetBootParam(m_sceneParam);
        }
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            screens->SetIsStateLeagueStartPitcher(m_sceneParam->isStateLeagueStartPitcher);
        }
        SetIsTipsManual(true);
        return;
    }
    if (TutorialEventManager::IsValid() && !TutorialEventManager::I()->IsTutorialEnd(TutorialId::TutorialEnd) &&
        m_director) {
        m_director->SetBootState(HomeDirector::State::Main);
    }
    SetIsTipsManual(true);
}

// The tips started here run through the loading steps until `OnSetup` ends them.
void HomeScene::OnEnterGame() {
    OutGameScene::OnEnterGame();
    SetIsTipsManual(true);
    if (UIManager::IsValid()) UIManager::I()->StartTips();
}

void HomeScene::OnAfterEnterGame() {
    FileManager::SetMainMode(MainGameMode::Solo);
    OutGameScene::OnAfterEnterGame();
}

namespace {

/// Whether the server has ended a match that the user left to the computer since his record came: its result and
/// his team record wait for him there.
bool AutoMatchHasEnded(const GlobalDataManager& global) {
    // The user, the team record and the end time may each be absent, and then there is nothing to
    // fetch. An end time equal to the clock counts as over: with an end at 1000, the answer is
    // true at 1000 and false at 999.
    const std::shared_ptr<UserModel>& user = global.User();
    if (!user || !user->teamRecord || !user->teamRecord->autoMatchEndAt || !TimeManager::IsValid()) return false;
    return user->teamRecord->autoMatchEndAt->UnixSeconds() <= TimeManager::I()->unixTimestamp();
}

}  // namespace

// The base step is not called here, because `Download` calls it after the last answer. Calling it
// here as well would run it before the data has come.
void HomeScene::OnDownload() {
    StartRoutine(Download());
}

// Each request raises the count before it is sent and lowers it in its callback, so an answer that
// arrives at once still balances. With both network managers present, no match to settle and the
// digest not yet requested, five are outstanding: deck, league record, reward, digest and event
// list. The count lives in a shared pointer because the callbacks and the suspended routine all
// hold it.
Routine HomeScene::Download() {
    const auto outstanding = std::make_shared<int>(0);
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    const Ref<HomeNetworkManager> home = HomeNetworkManager::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (network && global && (global->IsFriendMatchUnsettled() || AutoMatchHasEnded(*global))) {
        // A friend match ended without a result's answer: the server may have settled it (the opponent left it under
        // way, and it is the user's win); or a match that the user left to the computer has ended since the user
        // record came, and the server has booked it. So the user's record and items are asked for again, and the
        // header shows the money, gold and rank that the server holds. The master tables of the answer stay those
        // of the sign-in.
        ++*outstanding;
        network->Request<UserResponse>(UserRequest(), [outstanding](std::shared_ptr<UserResponse> reply) {
            // The count drops before the answer is examined, so a failed answer cannot leave the
            // routine waiting for ever behind the popup.
            --*outstanding;
            if (reply->HasError() || !reply->user) {
                AppNetworkManager::I()->ShowAppResetPopup(reply->HasError() ? Network::ErrorCode::APP_RESET_ERROR
                                                                            : Network::ErrorCode::ERR_INVALID_MY);
                return;
            }
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            data->SetUserItems(reply->userItems);
            data->UserItemUpdate();
            data->SetUser(reply->user);
            // Cleared only after the new record is stored. On the error path above the mark stays
            // set, and the next download of home asks again.
            data->SetIsFriendMatchUnsettled(false);
        });
    }
    if (network) {
        ++*outstanding;
        network->Request<MyDeckResponse>(MyDeckRequest(), [outstanding](std::shared_ptr<MyDeckResponse> reply) {
            --*outstanding;
            if (reply->HasError()) {
                AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
                return;
            }
            GlobalDataManager::I()->SetMyDeck(reply->myDeck);
            // Runs after `SetMyDeck`, since the deck data is set up from the deck just stored.
            GlobalDataManager::I()->SetupMyDeckData();
        });
    }
    if (home) {
        ++*outstanding;
        home->RequestUserLeagueRecordInHomeScene([outstanding] { --*outstanding; });
        ++*outstanding;
        home->RequestReward([outstanding] { --*outstanding; });
        // The digest is requested only if this has not been done yet. The request counts once
        // although it takes two callbacks, so the balance relies on just one of them running.
        if (!RequestedCheckDigest()) {
            ++*outstanding;
            home->RequestBattleCheckDigest([outstanding] { --*outstanding; }, [outstanding] { --*outstanding; });
        }
    }
    if (network) {
        ++*outstanding;
        network->Request<EventQuestStadiumListResponse>(
            QuestStadiumListRequest{.worldId = kEventWorld},
            [outstanding](std::shared_ptr<EventQuestStadiumListResponse> reply) {
                --*outstanding;
                // A failure here shows no popup, unlike the user and deck requests. The cache is
                // set to null instead, so an older event list does not pass for the current one.
                GlobalDataManager::I()->SetCacheEventQuestStadiumListResponse(reply->HasError() ? nullptr : reply);
            });
    }
    // When neither network manager exists nothing was counted, and the wait ends at once with the
    // base step still being run.
    co_await Until([outstanding] { return *outstanding <= 0; });
    OutGameScene::OnDownload();
}

// Sets the stadium id that `LoadCharacters` and `HomeManager::Setup` use later. Without a user
// record it keeps its earlier value, which is 0 in a new scene.
void HomeScene::OnAssetBundleLoad() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->User()) {
        m_stadiumId = static_cast<uint32_t>(InGameExtension::TeamToStadium(data->User()->teamId));
    }
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        for (const BundleRequest& request : kBundles) {
            switch (request.kind) {
                case BundleRequest::Kind::Music: resources->RequestAudioLoadingAssetBundle(request.name, true); break;
                case BundleRequest::Kind::Sound: resources->RequestAudioLoadingAssetBundle(request.name, false); break;
                case BundleRequest::Kind::Bundle: resources->RequestLoadingAssetBundle(request.name); break;
            }
        }
    }
    OutGameScene::OnAssetBundleLoad();
}

// The characters are loaded with or without a map, since `LoadCharacters` is the path that leads
// to the end of the Load step.
void HomeScene::OnLoad() {
    const Ref<HomeMapManager> map = HomeMapManager::I();
    if (!map) {
        LoadCharacters();
        return;
    }
    map->Load();
    LoadCharacters();
}

// Three loads run one after another: the common bundle, the characters, then the NPCs, each
// started from the callback of the one before. The manager is looked up again at each stage
// because it may have gone while a load was running. A missing manager leads straight to
// `FinishLoad`, so that the scene does not stay in its Load step.
void HomeScene::LoadCharacters() {
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!characters) {
        FinishLoad();
        return;
    }
    const uint32_t stadium = m_stadiumId;
    characters->LoadCommonAssetBundle(stadium, Bind(this, [this, stadium] {
                                          const Ref<HomeCharaManager> next = HomeCharaManager::I();
                                          if (!next) return FinishLoad();
                                          next->LoadCharaAssetBundle(
                                              stadium, Bind(this, [this] {
                                                  const Ref<HomeCharaManager> last = HomeCharaManager::I();
                                                  if (!last) return FinishLoad();
                                                  last->LoadNpcAssetBundle(Bind(this, [this] { FinishLoad(); }));
                                              }));
                                      }));
}

// Every branch of `LoadCharacters` ends here. The effect's load is only started, not awaited, so
// the Load step may finish before the effect plays. The empty completion makes `HomeUIManager`
// remember the effect's end until a state asks for it.
void HomeScene::FinishLoad() {
    if (NamesState(m_sceneParam, HomeDirector::State::LeaguePanorama)) {
        // The effect starts now; the panorama state hands it its completion later.
        HomeUIManager::LoadLeagueSwitchEffect([] { HomeUIManager::PlayLeagueSwitchEffect({}); });
    }
    OutGameScene::OnLoad();
}

// Decides on the detour to the map before the home manager is set up. The detour changes the
// director's boot state and parameter but leaves `m_sceneParam` alone.
void HomeScene::OnSetup() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && m_director) {
        // A trial league holds back only the next-region case. A title reward or a pre-completion
        // event leads to the map in a trial league too.
        const bool trial = data->User() && data->User()->IsTrialLeague();
        if (data->HasTitleRewardModel() || data->IsPlayLeaguePreCompEvent() ||
            (data->IsNextRegionFlagInGroupMode() && !trial)) {
            // The director's parameter must be put aside before the map's replaces it below, or
            // the state first asked for would be lost. For a boot to LeagueOwner, the cache then
            // holds the LeagueOwner parameter while the director starts at Map.
            if (const Ref<HomeManager> manager = HomeManager::I()) manager->SetCacheBootParam(m_director->BootParam());
            auto toMap = std::make_shared<HomeSceneParam>();
            toMap->toState = HomeDirector::State::Map;
            m_director->SetBootParam(toMap);
            m_director->SetBootState(HomeDirector::State::Map);
        }
    }
    if (const Ref<HomeManager> manager = HomeManager::I()) manager->Setup(m_stadiumId);
    // This reads the scene's own parameter, so the owner stage is shown even when the boot has
    // just been turned to the map. It comes after `Setup`, which creates the screens.
    if (NamesState(m_sceneParam, HomeDirector::State::LeagueOwner)) {
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            if (const Ref<UIHomeOwnerStage> stage = screens->GetHomeOwnerStage()) stage->Show();
        }
    }
    if (UIManager::IsValid()) UIManager::I()->EndTips();
    // This step reports its own end to the scene and does not go through the base's `OnSetup`.
    FinishState(GameState::Setup);
}

// The scout flag is raised before the base's run step, so it is already set when that step begins.
void HomeScene::OnRun() {
    if (m_currentModeRoot) m_currentModeRoot->Run();
    if (m_sceneParam && m_sceneParam->showScout) {
        if (const Ref<HomeManager> manager = HomeManager::I()) manager->EnableShowScout();
    }
    OutGameScene::OnRun();
}

// The home managers are shut down first, and only then does the base prepare the jump.
void HomeScene::OnBeforeJumpScene(GameSceneType jumpScene) {
    if (const Ref<HomeManager> manager = HomeManager::I()) manager->Shutdown();
    OutGameScene::OnBeforeJumpScene(jumpScene);
}

// Home stays loaded beneath the added scene, so its input lets go of the controller here and takes
// it back in `OnReturn`.
void HomeScene::OnAdditive() {
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) input->DetachController();
}

// A home parameter forces the state it names. Any other parameter, or none, makes the cast give
// null, and the current state is restarted instead. `m_sceneParam` is not replaced, so it still
// describes the first boot.
void HomeScene::OnReturn(SceneParameterPtr param) {
    OutGameScene::OnReturn(param);
    if (const Ref<HomeInputManager> input = HomeInputManager::I()) input->AttachController();
    if (!m_director) return;
    if (const auto home = std::dynamic_pointer_cast<HomeSceneParam>(param)) {
        m_director->ForceFsmState(home->toState);
    } else {
        m_director->RestartFsmState();
    }
}

}  // namespace Korvex
