/*
 * Sets up the two developer scenes and handles the buttons that leave them, either by loading a
 * tool scene by name or by entering one of the game's own scenes. The buttons that need server
 * data share one shape: send a request, store the reply in GlobalDataManager, set the modes in
 * FileManager where the match needs them, and jump last, so that the next scene finds its input in
 * place. The career button chains several requests through m_Career, which is filled before
 * PlayUntilDigest runs and read again in EnterDigest. A reply that fails its checks ends the chain
 * without a scene change.
 */
#include "src/tools/launcher/DeveloperLauncherScene.h"

#include "engine/scene/Scenes.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/System.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/modes/quest/training/TrainingGameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/tools/launcher/D_UITitle.h"
#include "src/tools/viewers/PinballViewer.h"

namespace Korvex {

// The panel is set up before it is shown, and the base step runs last. A scene without m_UI still
// takes the base step.
void DeveloperLauncherScene::OnPreRun() {
    if (m_UI) {
        m_UI->Setup();
        m_UI->Show();
    }
    GameScene::OnPreRun();
}

// Both paths have to report GameState::Load as finished: at once when there is no avatar loader,
// otherwise from the bundle load's callback and no sooner.
void DeveloperToolScene::OnLoad() {
    if (!AvatarLoadManager::IsValid()) {
        FinishState(GameState::Load);
        return;
    }
    AvatarLoadManager::I()->AssetBundleLoad(m_AvatarStadium, Bind(this, [this] { FinishState(GameState::Load); }));
}

void DeveloperToolScene::OnPreRun() {
    if (m_Content) m_Content->SetActive(true);
    GameScene::OnPreRun();
}

void D_DeveloperTools::OnPushSoloMode() {
    if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::DebugTop);
}

void D_DeveloperTools::OnPushCardPackPreview() {
    System::ForceJumpToLoginBonus();
}

void D_DeveloperTools::OnPushQuest() {
    if (!AppNetworkManager::IsValid()) return;
    // The stage is read at the moment of the push, so one picked through SetQuestStage counts from
    // the next push on. With none picked the request carries 9001.
    AppNetworkManager::I()->Request<QuestStageDataResponse>(
        QuestStageDataRequest{.stageId = QuestStage()}, Bind(this, [](std::shared_ptr<QuestStageDataResponse> reply) {
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            if (!reply || !reply->stage || !global) return;
            global->SetSelectedQuestStage(reply->stage);
            // The nulls here and for the return parameter replace whatever an earlier quest
            // stored, so that this match does not start from old values.
            global->SetSelectedQuestPosition(nullptr);
            global->SetMiniGameReturnScene(GameSceneType::HomeLeague);
            global->SetMiniGameReturnParam(nullptr);
            FileManager::SetMainMode(MainGameMode::Quest);
            FileManager::SetIngameMode(InGameMode::Quest);
            if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
        }));
}

void D_DeveloperTools::OnPushCareerDigest() {
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<CareerStatusResponse>(
        Bind(this, [this](const std::shared_ptr<CareerStatusResponse>& status) {
            if (!status || status->HasError()) return;
            if (status->data) {
                m_Career = status->data;
                PlayUntilDigest();
                return;
            }
            // No career yet: the first card of the deck starts one on Easy.
            const CardPtr card = status->deck.empty() ? nullptr : status->deck.front();
            // An empty deck and a null first entry both stop here, since the start request needs a
            // card's id.
            if (!card) return;
            CareerStartRequest start;
            start.id = card->id;
            start.mode = Career::Difficulty::Easy;
            AppNetworkManager::I()->Request<CareerStartResponse>(
                start, Bind(this, [this](const std::shared_ptr<CareerStartResponse>& started) {
                    if (!started || started->HasError() || !started->data) return;
                    // The new career goes into the same member as an existing one, so both routes
                    // are alike from here on.
                    m_Career = started->data;
                    PlayUntilDigest();
                }));
        }));
}

// Asks for one step of the career at a time and sends the next request only from the reply to the
// last. With two replies of other types and then a DigestGame, three requests go out and
// EnterDigest gets the third reply. m_Career must be filled beforehand, as both callers in
// OnPushCareerDigest do.
void D_DeveloperTools::PlayUntilDigest() {
    AppNetworkManager::I()->Request<CareerPlayResponse>(
        Bind(this, [this](const std::shared_ptr<CareerPlayResponse>& play) {
            // The end of the career is tested before the type, so a final reply stops the chain
            // whatever its type is.
            if (!play || play->HasError() || play->isCareerEnd) return;
            if (play->type == Career::ScheduleType::DigestGame) {
                EnterDigest(play);
            } else {
                PlayUntilDigest();
            }
        }));
}

void D_DeveloperTools::EnterDigest(const std::shared_ptr<CareerPlayResponse>& play) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !m_Career) return;
    // Without a character the scene data is built with player id 0, and its Chara is null as well.
    const uint64_t playerId = m_Career->userChara ? m_Career->userChara->id : 0;
    auto scene = std::make_shared<CareerSceneData>(playerId, m_Career->mode);
    scene->Chara = m_Career->userChara;
    scene->TeamId = m_Career->teamId;
    scene->SetRealScheduleId(play->scheduleId);
    scene->ServerScheduleId = play->scheduleId;
    scene->CharaResult = play->result;
    global->SetCareerData(scene);
    global->CreateCareerSlotSaveDataList(m_Career);
    global->SetCurrentPlayResponse(play);
    // A reply without an overview counts as an away game.
    const bool isHome = play->careerOverview && play->careerOverview->isHome;
    FileManager::SetMainMode(MainGameMode::Career);
    FileManager::SetIngameMode(InGameMode::Digest);
    FileManager::SetStartMode(isHome ? StartMode::Home : StartMode::Away);
    if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
}

REGISTER(DeveloperLauncherScene, DeveloperToolScene, D_DeveloperTools)

void D_DeveloperTools::OnPushPinballViewer() {
    // The tool scenes are loaded by name straight from the engine. They need no server reply and
    // no stored selection, unlike the match buttons.
    Engine::Scenes::Load(PinballViewerScene::kSceneName);
}

void D_DeveloperTools::OnPushUniformNumberCreate() {
    Engine::Scenes::Load(DeveloperToolScene::kUniformNumberCreate);
}

void D_DeveloperTools::OnPushUniformNumberRender() {
    Engine::Scenes::Load(DeveloperToolScene::kUniformNumberRender);
}

void D_DeveloperTools::OnPushCharacterLoadTest() {
    Engine::Scenes::Load(DeveloperToolScene::kCharacterLoadTest);
}

void D_DeveloperTools::OnPushFieldingPractice() {
    // The practice's two sides are those of a match against the computer: the user's club takes the field, at home,
    // and the lead-off man of a computer club stands at the plate as the practice batter.
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<BattleDeckResponse>(
        BattleDeckRequest{}, Bind(this, [](const std::shared_ptr<BattleDeckResponse>& reply) {
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            if (!reply || reply->HasError() || !global) return;
            global->SetMyDeck(reply->myDeck);
            global->SetTargetDeck(reply->targetDeck);
            global->SetMyApplyCharaComboList(reply->myCharaComboList);
            global->SetTargetApplyCharaComboList(reply->targetCharaComboList);
            global->SetTargetUser(reply->targetUser);
            // Keep this call after the setters above, which supply both decks, their combos and
            // the opponent.
            global->SetupInGameData(StartMode::Home);
            if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::Training);
        }));
}

}  // namespace Korvex
