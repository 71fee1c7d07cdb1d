/*
 * Plays the match HUD's panels in a timed sequence over a score book written by hand, with no
 * match running. OnStarted creates the managers that the panels depend on, fills in the score,
 * count and batting order, and then starts the Pages coroutine. Pages waits for the asset bundle
 * manifest, instantiates the HUD and shows or hides panels between waits in real time. The order
 * matters throughout: managers before the data, data before the HUD, and the manifest before
 * anything that plays a bundled effect.
 */
#include "tests/content/code/hud/HudGallery.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIInGameResult.h"
#include "src/match/hud/UIMatchResult.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/hud/UITimeMenu.h"
#include "src/match/hud/balloons/UISkillBalloon.h"
#include "src/match/hud/players/UIInGameOpponentIntro.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/assets/AssetBundlePlugin.h"
#include "src/platform/resources/ResourceManager.h"

namespace Testing {

using namespace Korvex;

REGISTER(HudGallery)

void HudGallery::OnStarted() {
    // The shared managers are created only where none is valid yet, so starting in a scene that
    // already has one does not add a second.
    if (!ResourceManager::IsValid()) SceneObject::Create("Resources")->AddComponent<ResourceManager>();
    if (!MessageManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/MessageManager"));
    const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
    if (!GlobalDataManager::IsValid()) managers->AddComponent<GlobalDataManager>();
    // Added before GameSettings() is called below, since that call goes through the class and not
    // through a reference held here.
    managers->AddComponent<InGameManager>();
    const Ref<InGameScoreManager> book = managers->AddComponent<InGameScoreManager>();
    const Ref<InGameUmpire> umpire = managers->AddComponent<InGameUmpire>();
    InGameManager::GameSettings()->SetInning(9, 0, 9);
    // The top of the 7th after a 3-2 game so far, two out, a full count.
    book->SetScoreCount(0, ScoreCountData(1, 0));
    // Innings are indexed from 0, so entries 0, 2 and 5 are the first, third and sixth. They add
    // up to 1 + 0 + 2 = 3 for one side and 0 + 2 + 0 = 2 for the other.
    book->SetScoreCount(2, ScoreCountData(0, 2));
    book->SetScoreCount(5, ScoreCountData(2, 0));
    // Index 6 is the seventh inning, and true picks its top half.
    book->SetInningParamters(6, true);
    // Runs after the last SetScoreCount; a recalculation placed earlier would miss the innings
    // written after it.
    book->RecalcScore();
    book->SetBallCountParameters(2, 3, 2);
    umpire->SetupBattingIndex(4, 2);
    // The productions' effects come from bundles, as in the match.
    if (!AssetBundleManager::IsValid()) Instantiate(Engine::Resources::Load<SceneObject>("System/AssetBundlePlugin"));
    // Started last, because the panels that the routine opens show the book and the count set
    // above.
    StartRoutine(Pages());
}

// Drives the pages as one coroutine: each co_await holds a page on screen, and the code after it
// changes the panels for the next one. A panel shown on one page stays until HideUI is called for
// it, so the header and the buttons last until the result screen.
Routine HudGallery::Pages() {
    co_await Engine::NextFrame();  // the bundle system learns where the content is
    // Held by shared_ptr and captured by value, so that the flag outlives whichever of the
    // callback and the coroutine ends first.
    const auto manifest = std::make_shared<bool>(false);
    AssetBundlePlugin::LoadAsyncVersionManifest([manifest] { *manifest = true; });
    // Nothing is instantiated before the manifest is in, as the effects played below are looked up
    // in bundles.
    co_await Engine::Until([manifest] { return *manifest; });
    const Ref<SceneObject> screens = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Test/MatchScreens"));
    const Ref<InGameUI> ui = screens->GetComponent<InGameUI>();
    // The HUD is initialized and set up before the first ShowUI.
    ui->SetupInitialize();
    ui->Setup();
    ui->ShowUI(InGameUI::UIType::CommonInformation);
    ui->ShowUI(InGameUI::UIType::ButtonConfig);
    // A run in the top of the 7th: the add-score board, once its effect has loaded.
    co_await Engine::RealSeconds(0.5F);
    if (const Ref<UIProduction> production = ui->GetUIProduction()) production->PlayScoreAdd();
    // And a batter's card skill as it takes effect, over a body without a camera: the balloon stands mid-screen.
    if (const Ref<UISkillBalloon> balloons = screens->GetComponentInChildren<UISkillBalloon>()) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->id = 9001;
        card->c = std::make_shared<CharaModel>();
        card->c->name = "青木 航";
        card->p = std::make_shared<UserCharaParamModel>();
        // The category is stored as a plain number, hence the cast. It is the same member that
        // PlaySkill gets below, so the balloon asks for a skill that this card really has; change
        // both together.
        card->s.push_back({.name = "チャンスメーカー",
                           .category = static_cast<uint32_t>(UserCharaSkillModel::SkillCategory::B_Chance)});
        const Ref<GameCharacterController> body =
            SceneObject::Create("SkillBody")->AddComponent<GameCharacterController>();
        body->Setup(std::make_shared<PlayerInfo>(card), RoleType::Batter, HomeAway::AWAY);
        balloons->PlaySkill(body, UserCharaSkillModel::SkillCategory::B_Chance);
    }
    // The opposing pitcher's card the first time he takes the mound, here without a camera to stand him on screen.
    if (const Ref<UIInGameOpponentPitcherIntro> intro =
            ui->GetUI(InGameUI::UIType::OpponentPitcherIntro).As<UIInGameOpponentPitcherIntro>()) {
        auto card = std::make_shared<UserCharaDataModel>();
        card->id = 9002;
        card->c = std::make_shared<CharaModel>();
        card->c->name = "松本 大翔";
        card->c->rarity = 4;
        card->p = std::make_shared<UserCharaParamModel>();
        const Ref<PitcherControllerSkelton> pitcher =
            SceneObject::Create("IntroBody")->AddComponent<PitcherControllerSkelton>();
        // The qualified name runs the base class's Setup even if the pitcher class has one of its
        // own, so the body gets its player and role and nothing specific to pitching.
        pitcher->GameCharacterController::Setup(std::make_shared<PlayerInfo>(card), RoleType::Pitcher, HomeAway::HOME);
        intro->Play(*pitcher, false);
    }
    // The add-score board, the balloon and the pitcher's card share this wait. With the 0.5
    // seconds before them, the first page lasts 3 seconds of real time.
    co_await Engine::RealSeconds(2.5F);
    if (const Ref<UIProduction> production = ui->GetUIProduction()) production->StopScoreAdd();
    // Stopped first and hidden second, so the effect is not left playing in a hidden panel when
    // the scoreboard comes up.
    ui->HideUI(InGameUI::UIType::Production);

    ui->ShowUI(InGameUI::UIType::Scoreboard);
    ui->GetUIScoreboard()->PlayChangeScoreboard();
    co_await Engine::RealSeconds(2);

    ui->HideUI(InGameUI::UIType::Scoreboard);
    ui->ShowUI(InGameUI::UIType::TimePause);
    ui->GetUITimeMenu()->Open();
    co_await Engine::RealSeconds(2);

    // Closes the menu through its button handler, as a press would, and the next wait gives it a
    // second before the scoreboard returns.
    ui->GetUITimeMenu()->OnPushClose();
    co_await Engine::RealSeconds(1);
    ui->ShowUI(InGameUI::UIType::Scoreboard);
    // The same scoreboard panel serves two pages; here it is switched to the game-set layout after
    // being shown again.
    ui->GetUIScoreboard()->ChangeLayout(UIScoreboard::Layout::GameSet);
    ui->GetUIHitResult()->PlayRequest(HitResultType::GameSet, false, false, 0);
    ui->ShowUI(InGameUI::UIType::Homerun);
    ui->GetUIHomerun()->Play(UIHomerun::LogoType::Homerun, UIHomerun::PlayType::Normal, true);
    if (const Ref<UIProduction> production = ui->GetUIProduction()) production->PlayResult(BattleResult::Win);
    co_await Engine::RealSeconds(4);

    // The result screen over the win effect; Exit leaves the gallery's last page with the board alone.
    ui->HideUI(InGameUI::UIType::Homerun);
    ui->HideUI(InGameUI::UIType::CommonInformation);
    ui->HideUI(InGameUI::UIType::ButtonConfig);
    // GetUI hands back the general panel type. The dynamic_cast gives null for a missing panel or
    // one of another class, and the check below then ends the gallery without the result screen.
    const Ref<UIMatchResult> effect =
        Engine::Ref<UIMatchResult>(dynamic_cast<UIMatchResult*>(ui->GetUI(InGameUI::UIType::MatchResult).Get()));
    const Ref<UIInGameResult> result =
        Engine::Ref<UIInGameResult>(dynamic_cast<UIInGameResult*>(ui->GetUI(InGameUI::UIType::GameResult).Get()));
    if (!effect || !result) co_return;
    effect->PlayResult(BattleResult::Win);
    // The first callback hides the result panel alone and leaves the win effect untouched; the
    // second is passed empty.
    result->PlayGameResult(Bind(this, [ui] { ui->HideUI(InGameUI::UIType::GameResult); }), Action{}, true);
}

}  // namespace Testing
