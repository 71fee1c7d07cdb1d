/*
 * Carries out the steps of the match scene, from creating the managers to leaving for another
 * scene. The settings are filled once the managers exist, and the later steps choose decks,
 * bundles, stadium, sound and mode root from them. Download, load and set-up start work that may
 * take many frames, and each must end its step itself, through the base method, FinishState or the
 * stage manager, or the scene stays where it is. The mode root starts only in OnRun, after all
 * managers have been set up. OnBeforeJumpScene then undoes what outlives the scene.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/draw/Pictures.h"
#include "src/audio/SoundManager.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/registry/PoolManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/System.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/TrainingMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/net/api/quest/InGameQuestNetworkManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/CardPackEffectMaterialHelper.h"

namespace Korvex {

REGISTER(NormalGameScene)
REGISTER(NormalGameScene::NormalGameSceneAssetLoader)

namespace {

// In seconds; Download holds the deck fetch back this long.
constexpr float kShowCabinetsWait = 1.0F;
constexpr float kKeepMusicFade = 1.8F;
// The story scenario of a career match, and the story character model that a digest game shows.
constexpr int kCareerScenarioId = 19999;
constexpr int kDigestScenarioModel = 6;
constexpr const char* kPowerfulTemplates = "InGame/Models/Quest/Minigame/Powerful/Templates";
const Engine::Vector3 kEffectCameraPosition{-42.0F, 18.0F, 2.0F};
const Engine::Vector3 kEffectCameraAngles{0.0F, 16.0F, 0.0F};

bool IsTutorialEnd(TutorialId id) {
    return MatchTutorial::HasEnded(id);
}

Ref<ResourceManager> Resources() {
    return ResourceManager::I();
}

// The home stadium of the user's team.
FieldType MyHomeStadium() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The conditional yields a temporary shared pointer; binding it to a const reference keeps it
    // alive to the end of the function.
    const std::shared_ptr<UserModel>& user = global ? global->User() : nullptr;
    return InGameExtension::TeamToStadium(user ? user->teamId : Baseball::Team::NONE);
}

}  // namespace

// Answers of the scene.

Ref<Component> NormalGameScene::SceneUI() const {
    return InGameUI::I();
}

bool NormalGameScene::ReloadInitTutorial() const {
    // Asks the shared settings rather than m_Settings, and answers false while there is no match
    // manager.
    return InGameManager::IsValid() && InGameManager::GameSettings()->InGameMode != InGameMode::Tutorial;
}

Korvex::StartMode NormalGameScene::StartMode() const {
    // Until InitializeSettings has run there are no settings, so this getter and the next two
    // answer with defaults: Away, Normal and Match. Code that runs earlier in the scene's life
    // sees those, not the stored choice.
    return m_Settings ? m_Settings->StartMode : StartMode::Away;
}

Korvex::InGameMode NormalGameScene::InGameMode() const {
    return m_Settings ? m_Settings->InGameMode : InGameMode::Normal;
}

Korvex::MainGameMode NormalGameScene::MainGameMode() const {
    return m_Settings ? m_Settings->MainGameMode : MainGameMode::Match;
}

// The stadium is found in two stages: a source chosen by mode, then a fallback for Unknown. A
// career quest takes the home of the career's team, another quest the stadium of its stage, and
// other matches the stored stage. A quest with no selected stage leaves the field Unknown and so
// ends up at the home of the user's team. Bundles, characters and stage all ask here, so the
// answer must not change between those steps.
FieldType NormalGameScene::GetLoadStageFieldType() const {
    FieldType field = FieldType::Unknown;
    const bool career = MainGameMode() == MainGameMode::Career;
    if (IsTutorialEnd(TutorialId::TutorialEnd)) {
        if (InGameMode() == InGameMode::Quest) {
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            if (career) {
                const std::shared_ptr<UserCareerModel> slot = global ? global->UserCareer() : nullptr;
                field = InGameExtension::TeamToStadium(slot ? slot->teamId : Baseball::Team::NONE);
            } else if (const std::shared_ptr<QuestStageModel> stage = global ? global->SelectedQuestStage() : nullptr) {
                // The stage record's number is taken over as it is, so it has to be a value of
                // FieldType.
                field = static_cast<FieldType>(stage->stadiumModel);
            }
        } else {
            field = career ? FileManager::GetCareerStageNo() : FileManager::GetStageNo();
        }
    } else {
        // The tutorial's match too is played at the home of the user's favourite team.
        field = MyHomeStadium();
    }
    return field == FieldType::Unknown ? MyHomeStadium() : field;
}

SkyType NormalGameScene::GetLoadStageSkyType() const {
    // The tests run from the narrowest rule to the widest. Until the card pack step has ended it
    // is night, whatever is stored. Matches outside career and quest use the stored sky, quests
    // are sunny, and what remains, such as a career digest, uses the career's own sky.
    if (!IsTutorialEnd(TutorialId::CardPackGet)) return SkyType::Night;
    if (MainGameMode() != MainGameMode::Career && MainGameMode() != MainGameMode::Quest)
        return FileManager::GetSkyType();
    if (InGameMode() == InGameMode::Quest) return SkyType::Day_Sunny;
    return FileManager::GetCareerSkyType();
}

InGamePlayMode NormalGameScene::GetInGamePlayMode() const {
    // Only PvpMode::Pvp honours the stored play mode; a friend match is played by hand even if
    // manager play is stored. Setup relies on this when it hands the local side to the computer.
    if (m_Settings && m_Settings->PVPMode == PvpMode::Pvp) return FileManager::GetInGamePlayMode();
    return InGamePlayMode::Player;
}

SoundId::BGM NormalGameScene::GetSceneBgmId() const {
    using BGM = SoundId::BGM;
    // Comes before the mode tests, so early in the tutorial the title music is chosen in any mode.
    if (!IsTutorialEnd(TutorialId::CardPackGet)) return BGM::Title;
    if (MainGameMode() == MainGameMode::Career || MainGameMode() == MainGameMode::Quest) {
        if (InGameMode() == InGameMode::Digest) return BGM::CareerInGame;
        if (InGameMode() == InGameMode::Quest) return BGM::CareerTraining;
        return BGM::None;
    }
    // Keep is more than an answer for the base scene: Setup looks for it and fades the running
    // music out.
    if (InGameMode() == InGameMode::Normal) return BGM::Keep;
    return InGameMode() == InGameMode::Tutorial ? BGM::Tutorial_InGame : BGM::None;
}

SoundManager::Snapshot NormalGameScene::GetSceneMixerSnapshot() const {
    using Snapshot = SoundManager::Snapshot;
    if (!IsTutorialEnd(TutorialId::CardPackGet)) {
        // Before the opening has ended the mix is left as it is; between the opening and the card
        // pack step it is the in-game default.
        return IsTutorialEnd(TutorialId::OpeningStart) ? Snapshot::InGameDefault : Snapshot::Keep;
    }
    const bool careerDigest = MainGameMode() == MainGameMode::Career && InGameMode() == InGameMode::Digest;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const bool continued = global && global->IsPvpContinuePlay();
    // The match snapshot is left for a normal match that starts afresh. A continued real-time
    // match gets the default, as do quest, training, tutorial and digest.
    if (careerDigest || InGameMode() != InGameMode::Normal || continued) return Snapshot::InGameDefault;
    return Snapshot::InGameMatch;
}

// Operations.

void NormalGameScene::PostSetup() {
    // The engine uploads and loads without time slices or priorities, so there is nothing to lower here.
}

void NormalGameScene::ChangeGameMode(GameMode mode) {
    // The enumeration has gaps, so a range check would not do: 5, 9 and 10 lie between valid
    // values but name no mode. Tutorial, value 1, is named and has to be refused separately.
    const bool named = Engine::EnumInfoOf<GameMode>().IsNamed(static_cast<int64_t>(mode));
    if (mode == GameMode::Tutorial || !named) {
        // The name of the value, or its digits for a value outside the enumeration.
        Engine::Log::Error("Undefined GameMode:" + Engine::EnumName(mode));
        return;
    }
    // The value is used directly as the index into the root list, so the order of the scene's
    // roots must match the enumeration. An index past the list is dropped by ChangeRoot without a
    // message.
    ChangeRoot(static_cast<int>(mode));
}

void NormalGameScene::InitializeSettings() {
    // This is the match manager's own settings object, not a copy. Keeping the pointer in
    // m_Settings makes the scene and the managers see the same values, including later changes
    // such as the switch to Quest in FetchDecks.
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    // The reset has to come first, since the lines below write over what it leaves.
    settings->ResetSystemSettings();
    settings->MainGameMode = FileManager::GetMainMode();
    settings->StartMode = FileManager::GetStartMode();
    settings->InGameMode = FileManager::GetIngameMode();
    settings->PVPMode = PvpMode::None;
    settings->IsEnabledCalledGame = false;
    settings->IsEnabledStrikezoneAttribute = true;
    settings->IsEnabledStaminaSystem = settings->InGameMode != InGameMode::Quest;
    settings->StartTop = true;
    // The jump parameter has the last word over the stored preferences. Without one the match has
    // no opponent mode and cannot be called early. With one, a PvP match may be called, but only
    // once the whole tutorial has ended, and a tutorial start replaces the stored in-game mode.
    if (const std::shared_ptr<SetupParameter> param = SceneParam<SetupParameter>()) {
        settings->PVPMode = param->pvp;
        if (param->pvp != PvpMode::None && IsTutorialEnd(TutorialId::TutorialEnd)) settings->IsEnabledCalledGame = true;
        if (param->isTutorialStart) settings->InGameMode = InGameMode::Tutorial;
    }
    m_Settings = settings;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetRunningRoom(nullptr);
}

// The steps of the scene.

void NormalGameScene::Initialize() {
    KuiTools::UnloadAtlas(nullptr);
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->PreserveStarters();
    // No mode root may run while the scene is being built; OnRun picks the one to start.
    for (const Ref<RootBase>& root : m_RootList) {
        if (root) root->Shutdown();
    }
    InGameScene::Initialize();
    // PostLoad raises this flag again once the characters are in place.
    m_EndPostSetup = false;
}

void NormalGameScene::OnEnterGame() {
    InGameScene::OnEnterGame();
}

void NormalGameScene::OnAfterEnterGame() {
    // The match managers, the match manager first of them.
    if (const Ref<ResourceManager> resources = Resources())
        resources->Instantiate(IO::Category::System, "InGameManagers");
    // The managers come from a template of their own, so the scene tells the normal-game manager where it is before
    // any director builds its states.
    if (NormalGameManager::IsValid()) NormalGameManager::I()->SetCurrentScene(Ref<InGameScene>(this));
    InGameScene::OnAfterEnterGame();
    // Needs the managers created above, because the settings belong to InGameManager. It must also
    // precede the download step, which reads m_Settings without testing it.
    InitializeSettings();
    if (UIManager::IsValid()) UIManager::I()->StartTips();
}

void NormalGameScene::OnDownload() {
    // The base method is not called here: calling it is what ends the step, so FetchDecks keeps it
    // for the moment the decks are there.
    StartRoutine(Download());
}

Routine NormalGameScene::Download() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // A real-time match that was just made shows its cabinets for a moment first.
    if (global && global->showCabinets()) co_await Engine::Seconds(kShowCabinetsWait);
    FetchDecks();
}

void NormalGameScene::FetchDecks() {
    // Each successful path below ends in this one call, directly or from an answer. A failed deck
    // answer never calls it, as its handler jumps to another scene instead.
    const Action done = Bind(this, [this] { InGameScene::OnDownload(); });
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // A resumed match is tested before all else, so it asks the server for no decks, whatever mode
    // is stored.
    if (AppSceneManager::IsValid() && AppSceneManager::I()->IsContinuePlay()) {
        // The resume record tells a resumed quest, which then loads the quest's bundles.
        const Ref<InGameSaveManager> saves = InGameSaveManager::I();
        const SaveDataInGameCommonBackup* common = saves ? saves->LoadInGameCommon() : nullptr;
        if (common && InGameExtension::IsQuestData(common->Type)) {
            saves->LoadQuestCommon();
            if (const Ref<IMatchQuest> quest = MatchQuest::FindManager()) quest->SetupQuest();
            // Changes the shared settings, so the bundle, load and run steps after this treat the
            // match as a quest.
            m_Settings->InGameMode = InGameMode::Quest;
        }
        done();
        return;
    }
    // Quest, Training and Tutorial always fetch, even if decks are already in the app state. The
    // remaining modes leave the switch and may reuse them.
    switch (m_Settings->InGameMode) {
        case InGameMode::Quest: {
            const bool isCareer = FileManager::GetMainMode() == MainGameMode::Career;
            int deck = static_cast<int>(Baseball::Deck::Default1);
            if (isCareer) {
                Career::CareerHighParameter* career = global ? global->CHParam() : nullptr;
                // Career decks are numbered in a row from Career1, so a selected index of 2 gives
                // Career1 + 2. Without career data the first career deck is used; a quest outside
                // a career plays with Default1.
                deck = static_cast<int>(Baseball::Deck::Career1) + (career ? career->SelectedIndex : 0);
            }
            const std::shared_ptr<QuestStageModel> stage = global ? global->SelectedQuestStage() : nullptr;
            InGameQuestNetworkManager::I()->RequestQuestTargetDeck(stage ? static_cast<int>(stage->id) : 0, isCareer,
                                                                   deck, done);
            return;
        }
        case InGameMode::Training: {
            TrainingStartRequest request;
            if (global) {
                request.toUserId = global->TrainingOpponentId();
                request.difficulty = global->TrainingOpponentDifficulty();
                request.isFriend = global->TrainingOpponentFriend();
            }
            AppNetworkManager::I()->Request<TrainingStartResponse>(
                request, Bind(this, [done](std::shared_ptr<TrainingStartResponse> response) {
                    ResponseTrainingStart(*response, done);
                }));
            return;
        }
        case InGameMode::Tutorial:
            AppNetworkManager::I()->Request<TutorialDeckResponse>(
                TutorialDeckRequest(), Bind(this, [done](std::shared_ptr<TutorialDeckResponse> response) {
                    ResponseTutorialDeck(*response, done);
                }));
            return;
        default: break;
    }
    // Both decks must be valid; with only one in place the code below sets the match up or asks
    // for both anew.
    if (global && global->IsValidMyDeck() && global->IsValidTargetDeck()) {
        done();
        return;
    }
    // A career match makes no deck request here. The play answer already held in the app state
    // feeds the digest with its decks and opponent, and the match data is built from the app
    // state. If there is no such answer the digest is left alone.
    if (m_Settings->MainGameMode == MainGameMode::Career) {
        const std::shared_ptr<CareerPlayResponse> play = global ? global->CurrentPlayResponse() : nullptr;
        if (play && InGameDigestManager::IsValid()) {
            InGameDigestManager::I()->SetupBattleStartDigest(play->battleResult, play->myDeck, play->targetDeck,
                                                             play->targetUser, play->managerInstruction, false);
        }
        if (global) global->SetupInGameData(FileManager::GetStartMode());
        const Ref<ScenarioManager> scenario = ScenarioManager::I();
        // Without a scenario manager there is no story to wait for, so the step ends at once.
        if (!scenario) {
            done();
            return;
        }
        scenario->RequestScenario(kCareerScenarioId, Bind(this, [done] {
                                      if (const Ref<ScenarioManager> story = ScenarioManager::I()) {
                                          // OnPreRun reads this mark and loads the story models
                                          // instead of putting the scenario manager to sleep. It
                                          // is set before done, so it is in place when the next
                                          // steps begin.
                                          story->SetIsScenarioEvent(true);
                                      }
                                      done();
                                  }));
        return;
    }
    // The friend request differs only in what is sent; both answers have the same form and share
    // this handler.
    const auto answer =
        Bind(this, [done](std::shared_ptr<BattleDeckResponse> response) { ResponseBattleDeck(*response, done); });
    if (m_Settings->PVPMode == PvpMode::Friend) {
        AppNetworkManager::I()->Request<BattleDeckResponse>(BattleDeckFriendRequest(), answer);
    } else {
        AppNetworkManager::I()->Request<BattleDeckResponse>(BattleDeckRequest(), answer);
    }
}

// Requests are gathered in layers: those of the in-game mode, the career's, those of every match,
// and those of a PvP match. The layers add up, so a career digest gets both its digest sounds and
// the career motions. The base call at the end adds stage, team logos and audiences and moves the
// step on, which is why it stands outside the test for a resource manager.
void NormalGameScene::OnAssetBundleLoad() {
    const Ref<ResourceManager> resources = Resources();
    if (resources) {
        switch (InGameMode()) {
            case InGameMode::Digest:
                resources->RequestLoadingAssetBundle("Effects/ef-QuestSituation");
                for (const char* audio : {"Audio/Stadium/Common", "Audio/Quest", "Audio/Digest"}) {
                    resources->RequestAudioLoadingAssetBundle(audio);
                }
                break;
            case InGameMode::Tutorial:
                MatchTutorial::RequestOpeningBundles();
                resources->RequestAudioLoadingAssetBundle("Audio/Tutorial");
                break;
            case InGameMode::Quest: {
                // Without a selected stage the quest loads as a meet.
                const Ref<GlobalDataManager> global = GlobalDataManager::I();
                const std::shared_ptr<QuestStageModel> stage = global ? global->SelectedQuestStage() : nullptr;
                const bool hasMission = stage && stage->mission;
                // Meet has no case of its own in LoadQuestAssetBundle, so this fallback requests
                // just the bundles common to quests.
                LoadQuestAssetBundle(static_cast<int>(hasMission ? stage->mission->modeType : QuestModeType::Meet));
                break;
            }
            default:
                resources->RequestAudioLoadingAssetBundle("Audio/Stadium/Common");
                // The league music is requested for the smaller stages alone; a big stage gets the
                // common stadium sounds and nothing more from this case.
                if (!InGameStageManager::IsBigStage(GetLoadStageFieldType())) {
                    for (const char* music : {"Audio/League1", "Audio/League2", "Audio/League3"}) {
                        resources->RequestAudioLoadingAssetBundle(music, true);
                    }
                }
                break;
        }
        if (MainGameMode() == MainGameMode::Career) {
            resources->RequestLoadingAssetBundle("Effects/ef-CarrierInGame");
            ScenarioCharaManager::DownloadCharaMotionAssetBundle();
            for (const char* motion : {"Motion/Batter", "Motion/Catcher", "Motion/Common", "Motion/Event",
                                       "Motion/Pitcher", "Motion/Runner", "Motion/Coach"}) {
                resources->RequestLoadingAssetBundle(motion);
            }
        }
        resources->RequestLoadingAssetBundle("Effects/ef-Common");
        resources->RequestAudioLoadingAssetBundle("Audio/Live");
        resources->RequestAudioLoadingAssetBundle("Audio/InGame");
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
            characters->SetStadium(static_cast<uint32_t>(GetLoadStageFieldType()));
            characters->AssetBundleLoad();
        }
        const std::shared_ptr<SetupParameter> param = SceneParam<SetupParameter>();
        // Beyond the match itself, a PvP match prepares its result screens, with league and card
        // pack effects, so that they need no loading after the last pitch.
        if (param && param->pvp != PvpMode::None) {
            resources->RequestLoadingAssetBundle("Effects/ef-PvpResult");
            resources->RequestCacheAssetBundle("Effects/ef-LeaguePromote");
            resources->RequestCacheAssetBundle("Effects/ef-CardPack");
            resources->RequestLoadingAssetBundle("Card/Model");
            resources->RequestAudioLoadingAssetBundle("Audio/Gacha");
            resources->RequestAudioLoadingAssetBundle("Audio/LeagueResult", true);
            resources->RequestLoadingAssetBundle("Card/Textures/Background");
            resources->RequestLoadingAssetBundle("Card/Textures/Frame");
            // The base class requests logos for the two playing teams only; this covers teams 1 to
            // 12. The number is padded to two digits, so team 3 gives Common/Logos/03/primary128.
            for (int team = 1; team <= 12; ++team) {
                resources->RequestLoadingAssetBundle(Engine::Format("Common/Logos/{0:D2}/primary128", team));
            }
            resources->RequestAudioLoadingAssetBundle("Audio/Quest");
            // Until the pack of the practice is taken, only the user's team's tutorial pack is prepared.
            CardPackEffectMaterialHelper::PreLoadAssetBundle(!IsTutorialEnd(TutorialId::PracticeGetPack),
                                                             Action([] {}));
            resources->RequestCacheAssetBundle("Effects/ef-Scout");
        }
    }
    InGameScene::OnAssetBundleLoad();
}

void NormalGameScene::LoadQuestAssetBundle(int modeType) {
    const Ref<ResourceManager> resources = Resources();
    if (!resources) return;
    resources->RequestLoadingAssetBundle("Effects/ef-Quest");
    for (const char* audio : {"Audio/Quest", "Audio/Live", "Audio/CareerTraining", "Audio/Stadium/Common"}) {
        resources->RequestAudioLoadingAssetBundle(audio);
    }
    // Pinball 30, Powerful 60, Struck 70 and Sniper 110 add the quest manager's own bundles.
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    // Modes without a case, Meet among them, are complete with the common bundles requested above.
    switch (static_cast<QuestModeType>(modeType)) {
        case QuestModeType::Pinball:
            if (quest) quest->RequestLoadingAssetBundlePinball();
            resources->RequestLoadingAssetBundle("Effects/ef-QuestPinball");
            break;
        case QuestModeType::Powerful:
            // The templates are requested by path here, so this mode works the same with or
            // without a quest manager.
            resources->RequestLoadingAssetBundle(kPowerfulTemplates);
            resources->RequestLoadingAssetBundle("Effects/ef-QuestPowerful");
            break;
        case QuestModeType::Struck:
            if (quest) quest->RequestLoadingAssetBundleStruck();
            resources->RequestLoadingAssetBundle("Effects/ef-QuestStruck");
            break;
        case QuestModeType::Sniper:
            if (quest) quest->RequestLoadingAssetBundleSniper();
            // Sniper shares the effects of Struck; only the bundles from the quest manager differ.
            resources->RequestLoadingAssetBundle("Effects/ef-QuestStruck");
            break;
        default: break;
    }
}

void NormalGameScene::OnStageLoad() {
    // Started before the stage, so the characters can make headway while the stage loads.
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Preload();
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        // The stage manager ends the step once the stage is in place.
        stage->Load(GetLoadStageFieldType(), GetLoadStageSkyType());
        return;
    }
    // Reached only without a stage manager; the base method then has to carry the step on.
    InGameScene::OnStageLoad();
}

void NormalGameScene::OnLoad() {
    if (const Ref<ResourceManager> resources = Resources()) {
        resources->Instantiate(IO::Category::System, "CameraAnimationController", Object());
    }
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->Load();
    // OnLoad returns with the step still open. PostLoad closes it, so every path through that
    // routine has to reach its FinishState.
    StartRoutine(PostLoad());
}

Routine NormalGameScene::PostLoad() {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        // Characters that are already loaded are kept, and then the screens' preload and the order
        // manager's stadium are not the concern of this branch.
        if (!characters->IsLoaded()) {
            if (InGameMode() == InGameMode::Quest) characters->CreateBuilder(false);
            // The stadium is given before Load, so that loading begins with it known.
            characters->SetStadium(static_cast<uint32_t>(GetLoadStageFieldType()));
            characters->Load();
            if (const Ref<InGameOrderManager> orders = InGameOrderManager::I()) {
                orders->SetStadium(static_cast<uint32_t>(GetLoadStageFieldType()));
            }
        }
        // The set-up's panels are readied while the characters load, which takes frames with little else to do.
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PreloadScreens();
        // The lambda holds its own reference. An empty reference ends the wait as well, so the
        // scene cannot hang on it.
        co_await Until([characters] { return !characters || characters->IsLoaded(); });
    }
    m_EndPostSetup = true;
    if ((MainGameMode() == MainGameMode::Career || MainGameMode() == MainGameMode::Quest) &&
        InGameMode() == InGameMode::Quest) {
        // Quests are played before empty stands, in a career as well as outside one. This waits
        // until here because the stage was loaded in an earlier step.
        if (const Ref<InGameStageManager> stage = InGameStageManager::I()) stage->SetAudianceActive(false);
    }
    if (InGameMode() == InGameMode::Digest) {
        // The step ends once the story characters of the digest are loaded.
        auto loaded = std::make_shared<bool>(false);
        if (const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I()) {
            // The list holds the one story model that a digest shows; the callback runs the flag
            // up and frees the wait below.
            characters->DownloadCharaAssetBundle({kDigestScenarioModel}, Action([loaded] { *loaded = true; }));
        } else {
            *loaded = true;
        }
        co_await Until([loaded] { return *loaded; });
    }
    co_await Engine::NextFrame{};
    FinishState(GameState::Load);
}

void NormalGameScene::OnSetup() {
    StartRoutine(Setup());
}

// Sets the match managers up one after another within a single frame; the order is part of the
// design. Stage, camera and controls come first, then the match manager and the pools, then the
// displays, scores and replay, and last the AI, field and ball. Manager play is applied after all
// of them, so that it overrides what they set. Most managers are optional and are skipped when
// absent.
Routine NormalGameScene::Setup() {
    if (GetSceneBgmId() == SoundId::BGM::Keep && SoundManager::IsValid()) SoundManager::I()->StopBgm(kKeepMusicFade);
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) stage->Setup();
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera) camera->Setup();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->Setup();
    if (InGameManager::IsValid()) InGameManager::I()->Setup();
    if (PoolManager::IsValid()) PoolManager::I()->Setup();
    // The match UI is set up in two parts. This first one comes before the live, score and replay
    // managers; Setup follows further down, once those and the cameras are ready.
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->SetupInitialize();
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->Setup();
    if (InGameScoreManager::IsValid()) InGameScoreManager::I()->Setup();
    if (InGameReplayManager::IsValid()) InGameReplayManager::I()->Setup();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<TeamInfo> away = global ? global->GetAwayTeamInfo() : nullptr;
        const std::shared_ptr<TeamInfo> home = global ? global->GetHomeTeamInfo() : nullptr;
        // A side without team data is passed as 0, for example when there is no app state.
        stadium->Setup(away ? static_cast<int>(away->RealTeamType()) : 0,
                       home ? static_cast<int>(home->RealTeamType()) : 0);
    }
    if (camera) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0F);
        if (const Ref<Engine::Camera> effect = camera->EffectCamera()) {
            // Position and rotation are local, so they are relative to the object that the effect
            // camera hangs from.
            effect->Object().SetLocalPosition(kEffectCameraPosition);
            effect->Object().SetLocalRotation(Engine::Quaternion::Euler(kEffectCameraAngles));
        }
    }
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        if (const GameParameterConfigData* gravity = global->GetGameParameterConfigData(ConfigParameter::Gravity)) {
            // The stored value becomes the vertical component with its sign unchanged, so the data
            // itself has to give the direction. Without the record the engine keeps the gravity it
            // had.
            Engine::Physics::SetGravity({0.0F, gravity->param1, 0.0F});
        }
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->Setup();
    if (AI::InGameAIMaster::IsValid()) AI::InGameAIMaster::I()->Setup();
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) field->Setup();
    if (const Ref<MitManager> mit = MitManager::I()) mit->Setup();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->Setup();
    if (GetInGamePlayMode() == InGamePlayMode::Manager) {
        // Manager play: the computer plays the local side too, and the step-in switch shows it.
        if (InGameManager::IsValid()) InGameManager::I()->SetUserControlType(UserControlType::None);
        // The computer's level is updated for the same None control type, so that it fits a side
        // no user controls.
        InGameUtility::UpdateCpuLevel(UserControlType::None);
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
                stepIn->SetManagerMode();
            }
        }
    }
    co_await Engine::NextFrame{};
    // The screens' and effects' pictures are readied one a frame once the loading screen is gone, long before the
    // first pitch, rather than in the frames that first show them.
    if (const Ref<InGameUI> ui = InGameUI::I()) Engine::QueuePictures(ui->Object());
    // Effects and sounds are prepared here, behind the loading screen, and not when a play first
    // needs them.
    if (InGameEffect::IsValid()) InGameEffect::I()->LoadEffect();
    if (SoundManager::IsValid()) SoundManager::I()->PreloadInGameSE();
    FinishState(GameState::Setup);
}

void NormalGameScene::OnPreRun() {
    if (const Ref<ScenarioManager> scenario = ScenarioManager::I()) {
        // The mark comes from the career branch of FetchDecks; without it the scenario manager has
        // nothing to do in this match.
        if (scenario->IsScenarioEvent()) {
            scenario->LoadScenarioModels();
        } else {
            scenario->Sleep();
        }
    }
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0F);
        // Starts the camera move for the opening. The effect camera, posed in Setup, is switched
        // off in the same step and so does not draw during it.
        camera->PlayCameraAnimation("VSBasic", -1.0F, Action{});
        if (const Ref<Engine::Camera> effect = camera->EffectCamera()) effect->Object().SetActive(false);
    }
    // Must precede the base call if that call is to see the manual tips during the opening.
    if (!IsTutorialEnd(TutorialId::OpeningStart)) SetIsTipsManual(true);
    InGameScene::OnPreRun();
    // Runs beside the match from here on; no step waits for it. It works off the pictures that
    // Setup queued, so it must not start before Setup has finished.
    StartRoutine(ReadyPictures());
}

Routine NormalGameScene::ReadyPictures() {
    // The frame that hides the loading screen carries none of them.
    do {
        co_await Engine::NextFrame{};
    } while (Engine::PrepareQueuedPicture());
}

void NormalGameScene::OnRun() {
    InGameScene::OnRun();
    if (InGameManager::IsValid()) {
        // The phase is set before the mode root starts, because ChangeGameMode runs the root at
        // once and its states may ask for it. The visitors bat in the top of the first inning, so
        // Away begins batting and any other start mode begins pitching.
        InGameManager::SetPhase(StartMode() != StartMode::Away ? InGamePhaseType::Pitching : InGamePhaseType::Batting);
    }
    // Normal, training and digest matches share the Normal root. A quest starts in Quest3D
    // whatever its mission, and the tutorial starts with its batting root, since the plain
    // Tutorial value is refused by ChangeGameMode.
    switch (InGameMode()) {
        case InGameMode::Quest: ChangeGameMode(GameMode::Quest3D); break;
        case InGameMode::Tutorial: ChangeGameMode(GameMode::TutorialBatting); break;
        default: ChangeGameMode(GameMode::Normal); break;
    }
    if (!IsTutorialEnd(TutorialId::OpeningStart) && AppSceneManager::IsValid()) {
        // The opening is added on top of the match scene, not jumped to, so the match stays in
        // place beneath it.
        AppSceneManager::I()->AddScene(GameSceneType::OpeningStart, nullptr, false);
    }
}

void NormalGameScene::OnBeforeJumpScene(GameSceneType jumpScene) {
    if (IMatchRelay* relay = MatchNet::Relay(); relay && relay->Active()) relay->Reset();
    // Both FetchDecks and the normal mode root read this mark. Left set, it would make the next
    // match skip its deck request and enter through Resume.
    if (AppSceneManager::IsValid()) AppSceneManager::I()->SetIsContinuePlay(false);
    if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) saves->Close();
    UniformNumberCreator::ClearTexture();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) stadium->Exit();
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->Exit();
    if (UIManager::IsValid()) UIManager::I()->HideSkipButton();
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->ClearTarget();
    if (PostEffectManager::IsValid()) PostEffectManager::I()->DeactiveDoF();
    if (SoundManager::IsValid()) {
        SoundManager::I()->StopAudioControlGroup(SoundManager::AudioControlGroupKind::InGameSE, 0);
        SoundManager::I()->ClearLive();
    }
    // The base call comes last, after the match's own managers have been closed down.
    InGameScene::OnBeforeJumpScene(jumpScene);
}

// The asset loader.

void NormalGameScene::NormalGameSceneAssetLoader::Load(std::vector<std::string> paths) {
    // Only notes the work; loading begins on the next frame. The paths are kept after that, since
    // a retry needs them again. A second call before that frame replaces the first list.
    m_loadPaths = std::move(paths);
    m_request = true;
}

void NormalGameScene::NormalGameSceneAssetLoader::OnFrame() {
    if (!m_request) return;
    // Cleared before loading starts, so that a retry asked for while StartLoading is still running
    // is not wiped out.
    m_request = false;
    StartLoading("", m_loadPaths);
}

void NormalGameScene::NormalGameSceneAssetLoader::OnFailed(Network::ErrorCode errorCode) {
    // A retry merely raises the request again, and the next frame loads the whole kept list. The
    // other choice gives the match up and returns to the title.
    ShowLoadFailure(errorCode, [this] { m_request = true; }, [] { System::ForceJumpToTitle(); });
}

void NormalGameScene::NormalGameSceneAssetLoader::OnDestroyed() {
    // What this loader has loaded is released first, while its list still exists, and only then
    // does the base class clean up.
    AssetLoader::Release(m_ListLoaded);
    AssetLoader::OnDestroyed();
}

}  // namespace Korvex
