/*
 * Takes the dugout from the jump that opens it to its exit: it reads where to open, requests the
 * data, queues bundles, marks new players, sets up the screens and runs the mode root. The start
 * state read in Initialize steers the later steps, which branch on whether it is Directory.
 * Several steps finish later than the hook that starts them: the download goes on from a request's
 * callback, setup from the screen registry's callback, and the result step from a routine that
 * waits for the fade.
 */
#include "src/outgame/dugout/DugoutScene.h"

#include <string>
#include <vector>

#include "src/audio/SoundManager.h"
#include "src/core/base/Debug.h"
#include "src/core/scene/DugoutSceneParam.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/scene/System.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutDirectoryManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(DugoutRoot)
REGISTER(DugoutScene)

namespace {

constexpr int kClubs = 12;

std::string TwoDigits(int number) {
    return Engine::Format("{0:D2}", number);
}

}  // namespace

Ref<Component> DugoutScene::SceneUI() const {
    return DugoutUI::I();
}

// Null when no scene runs and also when the running scene is of another type, since the cast then
// fails.
Ref<DugoutScene> DugoutScene::Current() {
    const Ref<GameScene> scene = GameScene::I();
    return scene ? Ref<DugoutScene>(dynamic_cast<DugoutScene*>(scene.Get())) : nullptr;
}

void DugoutScene::Initialize() {
    OutGameScene::Initialize();
    SetupSceneParam();
    m_DisableEnterFade = true;
}

void DugoutScene::SetupSceneParam() {
    // The defaults are written first, so a jump without a parameter opens the order screen on page
    // 0.
    m_StartState = DugoutDirector::State::Order;
    m_StartOrderPage = 0;
    if (const std::shared_ptr<DugoutSceneParam> param = SceneParam<DugoutSceneParam>()) {
        m_StartState = param->startState;
        m_StartOrderPage = static_cast<int>(param->startOrderPage);
    }
}

void DugoutScene::OnDownload() {
    // The base step is handed over as the request's callback instead of being called here, so the
    // download goes on only when the request calls back.
    const Action next = Bind(this, [this] { OutGameScene::OnDownload(); });
    if (m_StartState == DugoutDirector::State::Directory) {
        if (DugoutDirectoryManager::IsValid()) {
            DugoutDirectoryManager::I()->RequestDirectorySeasonList(next);
            return;
        }
    } else if (const Ref<DugoutManager> manager = DugoutManager::I()) {
        manager->RequestDeck(next);
        return;
    }
    // Reached when the manager that the start state needs is missing. No request was sent and the
    // base step will not run, so the app goes home.
    Debug::LogError("[Dugout:c]the dugout's managers are missing");
    System::ForceJumpToHome();
}

void DugoutScene::OnAssetBundleLoad() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        std::vector<std::string> numbers;
        // Bundle names carry two digits, so the loop asks for chr_num_01 up to chr_num_12.
        for (int n = 1; n <= kClubs; ++n) numbers.push_back("Avatar/Textures/number/chr_num_" + TwoDigits(n));
        resources->RequestLoadingAssetBundles(numbers);
        const bool directory = m_StartState == DugoutDirector::State::Directory;
        for (int n = 1; n <= kClubs; ++n) {
            resources->RequestLoadingAssetBundle("Common/Logos/" + TwoDigits(n) + "/primary256");
            if (directory) resources->RequestLoadingAssetBundle("Common/Logos/" + TwoDigits(n) + "/world");
        }
        const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
        // Without a user record team 1 is taken, which gives Dugout/Textures/Stadium/01.
        const int team = user ? static_cast<int>(user->teamId) : 1;
        resources->RequestLoadingAssetBundle("Dugout/Textures/Stadium/" + TwoDigits(team));
        resources->RequestLoadingAssetBundle("Effects/ef-Order");
        resources->RequestAudioLoadingAssetBundle("Audio/Dugout", false);
        resources->RequestAudioLoadingAssetBundle("Audio/Order", true);
        resources->RequestLoadingAssetBundle("UI/Dugout");
        for (const uint64_t id : CharaModel::MaterialCardIds) {
            resources->RequestLoadingAssetBundle("UI/EvolveCard/" + std::to_string(id));
        }
        resources->RequestLoadingAssetBundle("Card/Model");
        resources->RequestLoadingAssetBundle("Card/Detail");
    }
    OutGameScene::OnAssetBundleLoad();
}

void DugoutScene::OnLoad() {
    // A start in the player book requests the season list and not the decks, so the step that
    // reads the card map is left out.
    if (m_StartState != DugoutDirector::State::Directory) MarkNewPlayers();
    OutGameScene::OnLoad();
}

// Only cards that are in no deck can be marked new. With cards 5, 7 and 9, of which 7 is in a
// deck, the stored list is asked about 5 and 9 and then reset with all three.
void DugoutScene::MarkNewPlayers() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager || !LocalDataManager::IsValid()) return;
    const Ref<LocalDataManager> local = LocalDataManager::I();
    local->LoadNewUserCharaList();
    std::vector<uint64_t> all;
    std::vector<uint64_t> inNoDeck;
    for (const auto& [id, player] : manager->UserCharaMap()) {
        all.push_back(id);
        if (player && !player->CurrentDeck()) inNoDeck.push_back(id);
    }
    // Must come before the reset on the next line, which replaces the stored state that this
    // answer is drawn from.
    manager->NewUserCharaIdList = local->GetNewUserCharaList(inNoDeck);
    local->ResetNewUserCharaList(all);
}

void DugoutScene::OnSetup() {
    StartRoutine(SetupRoutine());
}

Routine DugoutScene::SetupRoutine() {
    // Wait, frame by frame, until the sound manager exists and its music is not fading out: the music of the scene
    // before fades out over the order music's 1.8 s cross-fade, and the screens are declared only after it.
    co_await Until([] { return SoundManager::IsValid() && !SoundManager::I()->IsFadeOut(); });
    const bool directory = m_StartState == DugoutDirector::State::Directory;
    if (DugoutIconManager::IsValid()) DugoutIconManager::I()->Setup(directory);
    const Ref<DugoutUI> ui = DugoutUI::I();
    if (!ui) {
        Debug::LogError("[Dugout:c]the dugout's screen registry is missing");
        co_return;
    }
    // The manager is set up before the Setup state is finished, so what follows that state finds
    // the first deck selected and the box capacity read.
    ui->Setup(Bind(this, [this] {
        if (const Ref<DugoutManager> manager = DugoutManager::I()) manager->Setup();
        FinishState(GameState::Setup);
    }));
    if (directory && DugoutDirectoryManager::IsValid()) DugoutDirectoryManager::I()->Setup();
}

void DugoutScene::OnRun() {
    if (m_Root) m_Root->Run();
    OutGameScene::OnRun();
}

void DugoutScene::OnResult() {
    StartRoutine(ResultRoutine());
}

Routine DugoutScene::ResultRoutine() {
    // A missing UI manager counts as ready, since otherwise the routine would wait forever.
    co_await Until([] { return !UIManager::IsValid() || UIManager::I()->IsFadeIn(); });
    OutGameScene::OnResult();
}

void DugoutScene::OnExitGame() {
    if (m_Root) m_Root->Shutdown();
    OutGameScene::OnExitGame();
}

}  // namespace Korvex
