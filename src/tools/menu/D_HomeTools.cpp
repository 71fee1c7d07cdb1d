/*
 * Opens home for developers in three ways: on its world map, with a stage of figures, or with the
 * starter selection for a league match. The last two first create a helper object that survives
 * the scene change and then request the jump. Each helper polls once a frame until home's manager
 * exists and the director is in its Main state, does its work once and destroys its own object.
 * The target state travels to home in a HomeSceneParam.
 */
#include "src/tools/menu/D_HomeTools.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeNpcKinds.h"
#include "src/outgame/home/characters/HomeScenery.h"
#include "src/outgame/home/panels/UIHomeLeagueMain.h"
#include "src/outgame/home/panels/UIHomeSystem.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/UIPvpStarterSelect.h"

namespace Korvex {

REGISTER(D_HomeTools)
REGISTER(D_HomeCharacterStage)
REGISTER(D_LeagueMatchEntry)

namespace {

// Every figure set out here, with its children, and the bus go on this layer.
constexpr int kCharacterLayer = 14;

// Without a current GameScene no jump is requested.
void JumpHome(HomeDirector::State state) {
    const Ref<GameScene> scene = GameScene::I();
    if (!scene) return;
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = state;
    scene->RequestJumpScene(GameSceneType::HomeLeague, param);
}

// Creates a named child of root, turned by yaw degrees, with a child "Look" 1.5 up and 2 ahead in
// the anchor's own space, so that the look point turns with the anchor. For the mascot at (0, 0,
// 9) with yaw 180, the look point lies at (0, 1.5, 7) in root's space.
Ref<SceneObject> Anchor(Ref<SceneObject> root, const char* name, Vector3 at, float yaw) {
    const Ref<SceneObject> anchor = SceneObject::Create(name, root);
    anchor->SetLocalPosition(at);
    anchor->SetLocalEulerAngles({0, yaw, 0});
    const Ref<SceneObject> look = SceneObject::Create("Look", anchor);
    look->SetLocalPosition({0, 1.5f, 2});
    return anchor;
}

}  // namespace

void D_HomeTools::OnClickWorldMap() {
    JumpHome(HomeDirector::State::Map);
}

void D_HomeTools::OnClickCharacters() {
    const Ref<SceneObject> stage = SceneObject::Create("HomeCharacterStage");
    // The object has to outlive the current scene, because its routine is still waiting when home
    // replaces that scene. It is therefore marked and given its component before the jump is
    // requested.
    stage->KeepAcrossScenes();
    stage->AddComponent<D_HomeCharacterStage>();
    JumpHome(HomeDirector::State::Main);
}

void D_HomeTools::OnClickLeagueMatch() {
    const Ref<SceneObject> entry = SceneObject::Create("LeagueMatchEntry");
    entry->KeepAcrossScenes();
    entry->AddComponent<D_LeagueMatchEntry>();
    JumpHome(HomeDirector::State::Main);
}

void D_LeagueMatchEntry::OnStarted() {
    StartRoutine(Enter());
}

Routine D_LeagueMatchEntry::Enter() {
    const auto homeRests = [] {
        // The director is looked up afresh on each frame, since home may not be loaded yet when
        // the wait begins.
        const Ref<HomeDirector> director = SceneObject::FindComponentInScenes<HomeDirector>();
        return HomeUIManager::IsValid() && director &&
               director->GetCurrentStateNo() == static_cast<int>(HomeDirector::State::Main);
    };
    while (!homeRests()) co_await NextFrame();
    const Ref<HomeUIManager> home = HomeUIManager::I();
    // The league's entry leaves the main menu as the league's screens do.
    if (const Ref<UIHomeSystem> system = home->GetUIHomeSystem()) system->Close();
    if (const Ref<UIHomeLeagueMain> menu = home->GetUIHomeLeagueMain()) menu->Close();
    const Ref<UIPvpStarterSelect> select = UIPvpStarterSelect::InstantiateUIPvpStarterSelect(home->Root2D());
    if (select) {
        // Both callbacks are bound to the selection panel and not to this entry, because the entry
        // destroys itself below while the panel is still open. They capture only the panel for the
        // same reason.
        select->Show(
            false,
            Bind(select,
                 [select](CardPtr card) {
                     if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                         global->SetSelectStarter(card);
                         global->SetIsFriendRoom(false);
                         // The league of the selected region plays in its stadium.
                         if (const RegionMasterModel* region = global->GetRegionMasterModel()) {
                             global->SetSelectStadium(
                                 global->GetStadiumModel(static_cast<FieldType>(region->SafeStadiumId())));
                         }
                     }
                     // The panel is destroyed only once its hiding has finished. The Pvp scene is
                     // requested without waiting for that, and it is added to home instead of
                     // replacing it, after the starter and stadium are stored.
                     select->Hide(Bind(select, [select] { Engine::Destroy(Ref<SceneObject>(select->Object())); }));
                     if (const Ref<GameScene> scene = GameScene::I()) scene->RequestAddScene(GameSceneType::Pvp);
                 }),
            Bind(select, [select] {
                // Leaving the selection without a card closes the panel in the same way but stores
                // nothing and requests no scene.
                select->Hide(Bind(select, [select] { Engine::Destroy(Ref<SceneObject>(select->Object())); }));
            }));
    } else {
        Engine::Log::Warning("the league match entry found no starter selection to open");
    }
    // Reached with or without a panel, so the entry never stays behind once home has come to rest.
    Destroy(Ref<SceneObject>(Object()));
}

void D_HomeCharacterStage::OnStarted() {
    StartRoutine(Stage());
}

// Waits as the league entry does, but for HomeCharaManager, which SetOut uses without a further
// check.
Routine D_HomeCharacterStage::Stage() {
    const auto homeRests = [] {
        const Ref<HomeDirector> director = SceneObject::FindComponentInScenes<HomeDirector>();
        return HomeCharaManager::IsValid() && director &&
               director->GetCurrentStateNo() == static_cast<int>(HomeDirector::State::Main);
    };
    while (!homeRests()) co_await NextFrame();
    SetOut();
    Destroy(Ref<SceneObject>(Object()));
}

void D_HomeCharacterStage::SetOut() {
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    const Ref<SceneObject> root = characters->CharaRoot();
    const std::shared_ptr<PlayerInfo> manager = characters->CreateManagerPlayerInfo();
    // Both are checked before anything is created, so a failure leaves no half-built stage behind.
    if (!root || !manager) {
        Engine::Log::Warning("the home character stage has no character root or no manager");
        return;
    }
    // The help desk's figure, with its balloon and tap area, as the manager's builder makes it.
    Anchor(root, "HelpChara", {-1.6f, 0, 6}, 160);
    characters->CreateHelpNpc(0, root);
    characters->ShowCharaBalloon(characters->GetCharaIndex(HomeContent::Help), true);

    // A walking figure and a walking mascot, wandering about where they were set.
    const Ref<SceneObject> walker = Anchor(root, "WalkChara", {1.6f, 0, 7}, 200);
    if (const Ref<SceneObject> body = CharacterBuilder::CreateManagerAvatar(*manager, 0, true)) {
        body->SetLayerRecursively(kCharacterLayer);
        // The controller is in place before HomeMoveNpc is added and set up on the same body.
        body->GetComponent<Engine::Animator>()->SetController(ResourceManager::I()->Load<Engine::AnimatorController>(
            IO::Category::NpcAnimatorController, "HomeManager.controller"));
        body->AddComponent<HomeMoveNpc>()->Setup(walker, nullptr, walker->Find("Look"), false);
    }
    const Ref<SceneObject> mascot = Anchor(root, "MascotChara", {0, 0, 9}, 180);
    if (const Ref<HomeStandNpc> owner = CharacterBuilder::CreateHomeOwnerAvatar()) {
        // The body is taken from the stand component before that component is destroyed. Removing
        // it leaves HomeMascotNpc to drive the figure, without a second behaviour that keeps it
        // standing.
        const Ref<SceneObject> body(owner->Object());
        Destroy(Ref<Component>(owner));
        body->SetLayerRecursively(kCharacterLayer);
        body->AddComponent<HomeMascotNpc>()->Setup(mascot, nullptr, mascot->Find("Look"), false);
    }
    // This runs after CreateHelpNpc, so that whatever hangs below the help anchor by now gets the
    // layer too. The walker's and the mascot's bodies were given theirs above.
    for (const char* name : {"HelpChara"}) {
        if (const Ref<SceneObject> anchor = root->Find(name)) anchor->SetLayerRecursively(kCharacterLayer);
    }

    // The bus of the scenery, arriving in its first set of animations.
    const Ref<SceneObject> bus = SceneObject::Create("HomeBus", root);
    bus->SetLayer(kCharacterLayer);
    bus->SetLocalPosition({0, 0, 14});
    // The animator goes on first, so that the object already has one when HomeBus is added and
    // told to play. The mode is likewise chosen before the animation starts.
    bus->AddComponent<Engine::Animator>();
    const Ref<HomeBus> homeBus = bus->AddComponent<HomeBus>();
    homeBus->Active();
    homeBus->SetupMode(1);
    homeBus->PlayInAnimation();
}

}  // namespace Korvex
