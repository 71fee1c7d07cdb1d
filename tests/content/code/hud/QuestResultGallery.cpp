/*
 * Walks through the two closing screens of a quest, using a fixed server answer in place of a real
 * one. OnStarted stores the user as he was before the quest together with a small level table, and
 * FirstClear supplies the user as he is afterwards, so the result screen has a difference to show.
 * Pages opens the quest result, waits until it is closed, and then loads and plays the career
 * result. Both screens wait for input through callbacks, so the routine advances when somebody
 * presses on and not by a timer.
 */
#include "tests/content/code/hud/QuestResultGallery.h"

#include "engine/assets/Resources.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/UIInGameCareerResult.h"
#include "src/match/hud/results/UIInGameQuestResult.h"
#include "src/modes/quest/QuestBattingStateGameSet.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using namespace Korvex;

REGISTER(QuestResultGallery)

namespace {

// Makes the user of both sides of the comparison, before and after the quest, so that the two
// differ in experience, level and money alone.
std::shared_ptr<UserModel> UserWith(int experience, int level, int64_t money) {
    auto user = std::make_shared<UserModel>();
    user->name = "テスト";
    user->experience = experience;
    user->level = level;
    user->money = money;
    return user;
}

/// A first clear of a pinball stage: the record kept, a rank gained, 3,000 money and 5 gold.
std::shared_ptr<QuestEndResponse> FirstClear() {
    auto response = std::make_shared<QuestEndResponse>();
    // Follows from the stored user and the table in OnStarted: 80 experience becomes 160, which
    // passes the 100 of level 2 but not the 250 of level 3. The money goes from 1,500 to 4,500,
    // the 3,000 of the first reward below.
    response->user = UserWith(160, 2, 4500);
    response->userClearedQuest =
        std::make_shared<UserClearedQuestModel>(UserClearedQuestModel{.stadiumId = 1,
                                                                      .stageId = 9001,
                                                                      .clearCount = 1,
                                                                      .subMission1ClearFlag = 1,
                                                                      .subMission2ClearFlag = 0,
                                                                      .subMission3ClearFlag = 1,
                                                                      .score = 2300,
                                                                      .scoreRank = 3});
    response->firstClearIncentives = {{.itemType = PresentType::MONEY, .itemId = 0, .itemNum = 3000},
                                      {.itemType = PresentType::GOLD, .itemId = 0, .itemNum = 5}};
    return response;
}

}  // namespace

void QuestResultGallery::OnStarted() {
    if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    if (!MessageManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    if (!GlobalDataManager::IsValid()) managers->AddComponent<GlobalDataManager>();
    managers->AddComponent<InGameManager>();
    // Dereferenced without a check, which holds because the manager was added above if it was
    // missing.
    GlobalDataManager& global = *GlobalDataManager::I();
    // Each rank gives 1,000 money as it is reached.
    for (const auto& [level, experience] : {std::pair{1U, 0U}, {2U, 100U}, {3U, 250U}, {4U, 500U}}) {
        // The table rises in both level and experience. In the loop's list the first entry spells
        // out std::pair so that the element type can be deduced for the rest.
        global.Masters().levelUpExperience.push_back(
            {.level = level,
             .experience = experience,
             .incentive = std::make_shared<UserIncentiveModel>(
                 UserIncentiveModel{.itemType = PresentType::MONEY, .itemId = 0, .itemNum = 1000})});
    }
    // The state before the quest. It has to be in place before the routine opens the result, and
    // its numbers belong with those in FirstClear.
    global.SetUser(UserWith(80, 1, 1500));
    if (!AssetBundleManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/AssetBundlePlugin"));
    StartRoutine(Pages());
}

Routine QuestResultGallery::Pages() {
    co_await Engine::NextFrame();  // the bundle system learns where the content is
    const auto manifest = std::make_shared<bool>(false);
    AssetBundlePlugin::LoadAsyncVersionManifest([manifest] { *manifest = true; });
    // The screens are instantiated after this wait, as their effects are loaded from bundles that
    // the manifest lists.
    co_await Engine::Until([manifest] { return *manifest; });
    const Ref<SceneObject> screens = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchScreens"));
    const Ref<InGameUI> ui = screens->GetComponent<InGameUI>();
    ui->SetupInitialize();
    ui->Setup();
    // Set by the callback of the result screen and polled by the wait below. Sharing ownership
    // keeps it valid for the callback even if this coroutine is destroyed first.
    const auto closed = std::make_shared<bool>(false);
    const Ref<UIInGameQuestResult> result =
        QuestBattingStateGameSet::OpenQuestResult(FirstClear(), [closed] { *closed = true; });
    co_await Engine::Until([closed] { return *closed; });
    // The result was opened through the game-set state and not through ShowUI, so its object is
    // destroyed here, before the career panel takes its place.
    if (result) Destroy(Ref<SceneObject>(result->Object()));

    // A career training that ended on rank S: its label effect on the panel, the condition it gives, and next.
    ui->LoadQuestBattings();
    // Asked for after LoadQuestBattings, which loads the quest's own panels. If it is missing or
    // of another class, the gallery ends here.
    const Ref<UIInGameCareerResult> career = ui->GetUI(InGameUI::UIType::CareerResult).As<UIInGameCareerResult>();
    if (!career) co_return;
    const auto label = std::make_shared<Engine::AssetPtr>();
    // Rank S is written three times, in the effect's name, in the sound and in the condition; to
    // show another rank, change them together.
    ResourceManager::I()->LoadAsync(
        "Effects/ef-CarrierHigh", QuestBattingStateGameSet::RankToLabelEffectName(QuestScoreRank::S),
        [label](Engine::AssetPtr asset) { *label = std::move(asset); }, {}, PosType::TAIL, {});
    // Goes on once the callback has stored an asset that is not null, which makes the dereference
    // below valid.
    co_await Engine::Until([label] { return *label != nullptr; });
    // The effect and its sound are handed over before Show and Play, so the label is there when
    // the panel appears.
    career->SetEffectWithSe(Instantiate(Engine::TemplateRoot(*label)), SoundId::Career::CareerS, 3);
    career->Show();
    const auto next = std::make_shared<bool>(false);
    career->Play(QuestBattingStateGameSet::ToCondition(QuestScoreRank::S), [next] { *next = true; });
    co_await Engine::Until([next] { return *next; });
    career->Hide();
    // An empty child object that marks the end of the run. It appears only after next was pressed
    // and the panel hidden, so a script can look for it by name.
    SceneObject::Create("CareerNext", Ref<SceneObject>(Object()));
}

}  // namespace Testing
