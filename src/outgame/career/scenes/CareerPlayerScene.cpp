/*
 * Brings a career player's stadium up phase by phase, each phase passing control on by calling its
 * GameScene counterpart. Where work finishes later, that call sits in the callback or routine that
 * ends it: the story request for the download, the stage build for the stage load, and the Load
 * and PreRun routines. OnDownload works out the field type and stadium number that the bundle,
 * stage and character steps then use, so it has to come first. The stage builder made in
 * OnStageLoad is kept for setup and is disposed of on exit.
 */
#include "src/outgame/career/scenes/CareerPlayerScene.h"

#include "engine/render/Light.h"
#include "src/core/util/TimeSlice.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/ScenarioRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/director/RootBase.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/screens/UICareerCalenderTermEventQuestion.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(CareerPlayerScene)

namespace {

constexpr int kTeamCount = 12;
/// The calendar's screens are declared within this much real time a frame.
constexpr float kSetupSliceSeconds = 1.0F / 60.0F;

// False until the download's story request has called back and set the flag, and false without a
// story manager. Callers use ScenarioManager::I() unchecked once this returns true, so keep the
// validity test in front.
bool IsScenarioEvent() {
    return ScenarioManager::IsValid() && ScenarioManager::I()->IsScenarioEvent();
}

}  // namespace

Ref<Component> CareerPlayerScene::SceneUI() const {
    return CareerUI::I();
}

SoundId::BGM CareerPlayerScene::GetSceneBgmId() const {
    return CareerManager::CurrentMode() == Career::CareerMode::Training ? SoundId::BGM::CareerText_HC
                                                                        : SoundId::BGM::CareerMain;
}

void CareerPlayerScene::OnAfterEnterGame() {
    FileManager::SetMainMode(MainGameMode::Career);
    GameScene::OnAfterEnterGame();
}

void CareerPlayerScene::OnDownload() {
    const std::shared_ptr<UserCareerModel> career = GlobalDataManager::I()->UserCareer();
    // Without a saved career the team is NONE, and the stadium follows from that. The stadium
    // number is the field type's enum value, so it changes if that enum is reordered.
    m_FieldType = InGameExtension::TeamToStadium(career ? career->teamId : Baseball::Team::NONE);
    m_StadiumId = static_cast<uint32_t>(m_FieldType);
    // With no story manager the scene still moves on. The story flag is not set on this path, and
    // the later phases then skip their story work.
    if (!ScenarioManager::IsValid()) {
        Engine::Log::Error("the career calendar has no story manager");
        GameScene::OnDownload();
        return;
    }
    // The flag is set before the base call, because the phases that follow read it through
    // IsScenarioEvent. The manager is tested again since the reply may come after it has gone.
    ScenarioManager::I()->RequestScenario(SetupDummyScenarioId, Bind(this, [this] {
                                              if (ScenarioManager::IsValid())
                                                  ScenarioManager::I()->SetIsScenarioEvent(true);
                                              GameScene::OnDownload();
                                          }));
}

void CareerPlayerScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->RequestAudioLoadingAssetBundle("Audio/OutGame1", true);
        for (const char* audio : {"Audio/Career", "Audio/InGame", "Audio/Quest"}) {
            resources->RequestAudioLoadingAssetBundle(audio);
        }
        if (IsScenarioEvent()) ScenarioCharaManager::DownloadCharaMotionAssetBundle();
        // The number is padded to two digits, so stadium 3 asks for stg_03.
        resources->RequestLoadingAssetBundle(Format("InGame/Models/Stage/stg_{0:D2}", m_StadiumId));
        const std::shared_ptr<UserCareerModel> career = GlobalDataManager::I()->UserCareer();
        const int team = static_cast<int>(career ? career->teamId : Baseball::Team::NONE);
        // Both variants of the audience bundle are requested, one for each value of the last
        // argument.
        resources->RequestLoadingAssetBundle(StageBuilder::GetAudienceBundleName(m_FieldType, team, false));
        resources->RequestLoadingAssetBundle(StageBuilder::GetAudienceBundleName(m_FieldType, team, true));
        resources->RequestLoadingAssetBundle("Effects/ef-CarrierHigh");
        resources->RequestLoadingAssetBundle("Career/Textures");
        // Team folders count from 01 to 12, so the loop starts at 1 and includes kTeamCount.
        for (int number = 1; number <= kTeamCount; ++number) {
            resources->RequestLoadingAssetBundle(Format("Common/Logos/{0:D2}/primary256", number));
            resources->RequestLoadingAssetBundle(Format("Common/Logos/{0:D2}/swish", number));
        }
        for (const char* name : {"Effects/ef-InGame", "Motion/Batter", "Motion/Catcher", "Motion/Common",
                                 "Motion/Event", "Motion/Pitcher", "Motion/Runner", "Motion/Coach"}) {
            resources->RequestLoadingAssetBundle(name);
        }
    }
    GameScene::OnAssetBundleLoad();
}

void CareerPlayerScene::OnStageLoad() {
    // The counters are reset before any request goes out, so that a callback arriving at once is
    // still counted. Three loads come from the character manager, and a story event adds a fourth.
    m_LoadedCount = 0;
    m_LoadTarget = IsScenarioEvent() ? 4 : 3;
    m_Loaded = false;
    const Action loaded = Bind(this, &CareerPlayerScene::OnCharaLoaded);
    if (const Ref<CareerCharaManager> chara = CareerCharaManager::I()) {
        chara->LoadCommonAssetBundle(m_StadiumId, loaded);
        chara->LoadCharaAssetBundle(m_StadiumId, loaded);
        chara->LoadAnimatorAssetBundle(loaded);
    } else {
        Engine::Log::Error("the career calendar has no character manager");
    }
    if (IsScenarioEvent()) {
        const auto& setting = ScenarioManager::I()->ScenarioSetting();
        // Without a setting the list is six zeros, and the request is still made so that its
        // callback can bring the count to four.
        const std::array<int, 6> numbers = setting ? setting->GetCharaModelNumbers() : std::array<int, 6>{};
        if (const Ref<ScenarioCharaManager> story = ScenarioCharaManager::I()) {
            story->DownloadCharaAssetBundle({numbers.begin(), numbers.end()}, loaded);
        }
    }
    if (AssetBundleManager::IsValid()) AssetBundleManager::I()->Dispatch();

    m_StageBuilder = std::make_shared<StageBuilder>();
    m_StageBuilder->BuildAsync(*this, Bind(this, &CareerPlayerScene::OnStageBuilt), m_FieldType, SkyType::Day_Sunny);
}

// Each finished load counts once, whichever comes first. With a target of 3, the third call sets
// m_Loaded and releases the wait in Load.
void CareerPlayerScene::OnCharaLoaded() {
    if (++m_LoadedCount >= m_LoadTarget) m_Loaded = true;
}

// Switches off the lights that came with the stage, then ends the stage load phase. A null stage
// skips the lights but still reaches the base call, so the scene does not stall here.
void CareerPlayerScene::OnStageBuilt(Ref<SceneObject> stage) {
    if (stage) {
        for (const Ref<Engine::Light>& light : stage->GetComponentsInChildren<Engine::Light>()) {
            if (light) light->SetEnabled(false);
        }
    }
    if (m_StageBuilder) m_StageBuilder->SetAudianceActive(true);
    GameScene::OnStageLoad();
}

void CareerPlayerScene::OnLoad() {
    StartRoutine(Load());
}

// The figures load alongside the stage build, so a finished stage does not mean finished figures.
// This holds the load phase back until OnCharaLoaded has reached its target.
Routine CareerPlayerScene::Load() {
    co_await Until(Bind(this, [this] { return m_Loaded; }));
    GameScene::OnLoad();
}

void CareerPlayerScene::OnSetup() {
    if (const Ref<CareerManager> manager = CareerManager::I()) {
        // The manager is given the stage builder before it sets up the calendar.
        manager->Setup(Ref<StageBuilder>(m_StageBuilder.get()));
        manager->SetupCalender();
    }
    if (CareerEffect::IsValid()) CareerEffect::I()->SetupForPlayer();
    if (const Ref<CareerCharaManager> chara = CareerCharaManager::I()) chara->Setup();
    GameScene::OnSetup();
}

void CareerPlayerScene::OnPreRun() {
    if (IsScenarioEvent()) ScenarioManager::I()->LoadScenarioModels();
    if (const Ref<CareerCharaManager> chara = CareerCharaManager::I()) {
        chara->CreateCharacter(m_StadiumId);
        chara->SetupCareerScenario();
    }
    // Set before the routine starts, since the routine ends in the base pre-run.
    m_DisableEnterFade = true;
    StartRoutine(PreRun());
}

// Declares the calendar's screens over several frames unless they are loaded already, then
// connects the question screen to the story characters. The UI is fetched again after the wait
// because it may have gone meanwhile. The progress is set to full before the base pre-run.
Routine CareerPlayerScene::PreRun() {
    if (const Ref<CareerUI> ui = CareerUI::I(); ui && !ui->IsLoaded()) {
        co_await ui->StartRoutine(Tovasi::TimeSlice::Routine(ui->SetupCareerPlayer(0.0F, 1.0F), kSetupSliceSeconds));
    }
    if (const Ref<CareerUI> ui = CareerUI::I()) {
        const auto talk = ui->GetUI(CareerUIType::CalenderTermEventQuestion).As<UICareerCalenderTermEventQuestion>();
        const Ref<ScenarioCharaManager> story = ScenarioCharaManager::I();
        if (talk) talk->Setup(story ? story->Manager() : nullptr);
    }
    if (UIManager::IsValid()) UIManager::I()->SetLoadingProgress(1.0F);
    GameScene::OnPreRun();
}

void CareerPlayerScene::OnRun() {
    if (const Ref<CareerManager> manager = CareerManager::I()) manager->RunCareerPlayer();
    if (m_currentModeRoot) m_currentModeRoot->Run();
    GameScene::OnRun();
}

void CareerPlayerScene::OnExitGame() {
    // The builder is null when the scene is left before its stage load.
    if (m_StageBuilder) m_StageBuilder->Dispose();
    GameScene::OnExitGame();
}

}  // namespace Korvex
