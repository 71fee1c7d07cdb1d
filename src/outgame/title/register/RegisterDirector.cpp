/*
 * Leads a new user through team choice, name entry and a completion talk, then on to the game's
 * entrance. `RegisterManager` carries the chosen team and name from state to state, and
 * `RegisterUIManager` supplies the panels, whose callbacks decide the next state. The entrance
 * state sorts devices first: unregistered ones go to the team choice, those with the talk still
 * due go straight to it, and the rest jump to another scene. The network request is made at the
 * end of name entry, and the completion state is reached only after the user has been downloaded.
 */
#include "src/outgame/title/register/RegisterDirector.h"

#include "src/data/GameModes.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/account/RegisterNetworkManager.h"
#include "src/outgame/title/RegisterHelper.h"
#include "src/outgame/title/register/RegisterManager.h"
#include "src/outgame/title/register/UIRegisterPanels.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

REGISTER(RegisterDirector)

namespace {

/// The attribution service's lifetime-value point of a first registration.
constexpr int kRegisterValuePoint = 9607;
constexpr const char* kRegisterEvent = "userreg";

Ref<RegisterManager> Manager() {
    return RegisterManager::I();
}

Ref<RegisterUIManager> Screens() {
    return RegisterUIManager::I();
}

}  // namespace

void RegisterDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<RegisterStateEntrance>(State::Entrance);
    AddState<RegisterStateSelectTeam>(State::SelectTeam);
    AddState<RegisterStateEntryName>(State::EntryName);
    AddState<RegisterStateEntryComplete>(State::EntryComplete);
}

void RegisterDirector::DefineGraph(Engine::Graph& graph) {
    // The start event leads to the entrance. Later moves are requested by the states themselves,
    // since the flow can go back (name to team) or skip ahead (entrance to completion).
    ModeGraph<State>(graph)
        .Entry(RootBase::kStartEvent, State::Entrance)
        .OpenStates({State::Entrance, State::SelectTeam, State::EntryName, State::EntryComplete});
}

// Finds its director through the current scene. If there is no scene, or its director is of
// another type, `m_director` stays null and `RequestNextState` does nothing.
RegisterStateBase::RegisterStateBase(RegisterDirector::State stateId) : m_stateId(stateId) {
    if (const Ref<GameScene> scene = GameScene::I()) {
        m_director = Ref<RegisterDirector>(dynamic_cast<RegisterDirector*>(scene->SceneDirector().Get()));
    }
}

void RegisterStateBase::RequestNextState(RegisterDirector::State state) {
    if (m_director) m_director->RequestNext(state);
}

// Requests the following state and then ends this one; a state that leaves for another scene calls
// `StateBase::Finish` directly.
void RegisterStateBase::Finish(RegisterDirector::State state) {
    RequestNextState(state);
    StateBase::Finish();
}

// Entrance.

void RegisterStateEntrance::OnEnter() {
    RegisterStateBase::OnEnter();
    if (!FileManager::VerifyUserDataMeta()) {
        Finish(RegisterDirector::State::SelectTeam);
        return;
    }
    // A device that registered but was stopped before the completion talk ended: the talk is given again with the
    // names of the downloaded user, rather than sending the device back to the entrance, which sends it here.
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (tutorial && user && tutorial->FindTutorialData(TutorialId::EntryComplete)) {
        if (const Ref<RegisterManager> manager = Manager()) {
            // In a normal run the team and name states fill these in. They were skipped here, so
            // the values come from the user record; the team's name is derived from its id in the
            // same way as in `OnDecideTeam`.
            manager->SetUserName(user->name);
            manager->SetUserTeam(user->teamId);
            manager->SetTeamName(Baseball::GetName(user->teamId));
        }
        Finish(RegisterDirector::State::EntryComplete);
        return;
    }
    // Registered, with no talk due: the helper picks the scene. No next state is requested,
    // because the jump takes over from here.
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(RegisterHelper::GetNextScene());
}

// SelectTeam.

void RegisterStateSelectTeam::OnEnter() {
    RegisterStateBase::OnEnter();
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // On a first visit the talk is still to come, and it opens the panel itself through
    // `OnTutorialCallFunc`. When the player comes back from the name entry the talk has ended, so
    // the panel has to be opened here.
    if (!tutorial || tutorial->IsTutorialEnd(TutorialId::SelectTeam)) ShowSelectTeam();
}

void RegisterStateSelectTeam::OnTutorialCallFunc(const std::string& /*param*/) {
    ShowSelectTeam();
}

void RegisterStateSelectTeam::ShowSelectTeam() {
    if (const Ref<RegisterManager> manager = Manager()) manager->ShowCircle();
    const Ref<RegisterUIManager> screens = Screens();
    if (screens && screens->UIRegisterSelectTeam()) {
        screens->UIRegisterSelectTeam()->Open(Bind(this, [this](Baseball::Team team) { OnDecideTeam(team); }));
    }
}

void RegisterStateSelectTeam::OnDecideTeam(Baseball::Team team) {
    if (const Ref<RegisterManager> manager = Manager()) {
        // Stored before the player has confirmed, so that the logo and the next screen can use it.
        // Declining reopens the choice, and the next pick overwrites both values.
        manager->SetUserTeam(team);
        manager->SetTeamName(Baseball::GetName(team));
        manager->ShowTeamLogo(team);
    }
    const Ref<RegisterUIManager> screens = Screens();
    if (!screens || !screens->UIRegisterTeamConfirm()) return;
    // The first callback goes back to the choice without leaving this state; the second accepts
    // the team and moves on. Both hide the logo that was shown above for the confirmation.
    screens->UIRegisterTeamConfirm()->Open(team,
                                           Bind(this,
                                                [this] {
                                                    if (const Ref<RegisterManager> manager = Manager())
                                                        manager->HideTeamLogo();
                                                    ShowSelectTeam();
                                                }),
                                           Bind(this, [this] {
                                               if (const Ref<RegisterManager> manager = Manager())
                                                   manager->HideTeamLogo();
                                               Finish(RegisterDirector::State::EntryName);
                                           }));
}

// EntryName.

void RegisterStateEntryName::OnEnter() {
    RegisterStateBase::OnEnter();
    const Ref<RegisterUIManager> screens = Screens();
    const Ref<RegisterManager> manager = Manager();
    if (!screens || !screens->UIRegisterEntryName() || !manager) return;
    // The callbacks are, in order: back to the team choice, the decided name, and the terms.
    // Opening the terms leaves this state active.
    screens->UIRegisterEntryName()->Open(
        manager->UserTeam(), Bind(this, [this] { Finish(RegisterDirector::State::SelectTeam); }),
        Bind(this, [this](const std::string& name) { OnDecide(name); }), Bind(this, [] {
            if (const Ref<RegisterUIManager> ui = Screens()) ui->OpenTerms();
        }));
}

void RegisterStateEntryName::OnDecide(const std::string& name) {
    const Ref<RegisterManager> manager = Manager();
    const Ref<RegisterUIManager> screens = Screens();
    if (!manager || !screens) return;
    manager->SetUserName(name);
    const Ref<UIRegisterEntryName> panel = screens->UIRegisterEntryName();
    // Stops a second press from sending another registration while the first is under way. A
    // rejected name turns input on again in the error callback.
    if (panel) panel->TouchDisable();

    Ref<RegisterNetworkManager> network = RegisterNetworkManager::I();
    // The network component is created on the scene's object the first time it is needed.
    if (!network) network = GameScene::I()->Object().GetOrAddComponent<RegisterNetworkManager>();
    network->RequestRegister(manager->UserName(), manager->TeamName(), manager->UserTeam(),
                             Native::GetInstallReferrer(), NetworkNative::getUniqueDeviceId(),
                             Bind(this, &RegisterStateEntryName::OnRegistered),
                             Bind(this, [panel](Network::ErrorCode code) {
                                 // The server has said why; the name can be changed and sent again.
                                 if (code == Network::ErrorCode::USER_NAME_NGWORD && panel) panel->TouchEnable();
                             }));
}

void RegisterStateEntryName::OnRegistered() {
    NetworkNative::createRegistrationId();
    NetworkNative::registerNotificationToken();
    // The saved agreement also serves as the mark that this device's registration has been
    // reported: the attribution calls are made while it is absent, and saving it afterwards keeps
    // a later registration from repeating them.
    if (!FileManager::HasAgreeTerms()) {
        const std::shared_ptr<UserModel> user = GlobalDataManager::I()->User();
        // With no user record at hand the id reported is 0.
        const uint32_t userId = user ? user->id : 0;
        Native::SendIdfaOrAdidWithUid(userId);
        Native::SendAttributionValuePoint(kRegisterValuePoint, std::to_string(userId));
        Native::SendAttributionEvent(kRegisterEvent);
        FileManager::SaveAgreeTerms();
    }
    // The completion state is requested from the download's callback, so the talk starts with the
    // new user's data already present.
    GameScene::DownloadUser(Bind(this, [this] { Finish(RegisterDirector::State::EntryComplete); }), true);
}

// EntryComplete.

void RegisterStateEntryComplete::OnEnter() {
    RegisterStateBase::OnEnter();
    // Cleared on every entry, so that a repeated visit can leave again.
    m_Left = false;
}

void RegisterStateEntryComplete::OnStay() {
    RegisterStateBase::OnStay();
    // The completion talk opens as the state is entered; without one there is nothing to wait for.
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // Covers the case where no talk is open, in which `OnTutorialEnd` would not come. While a talk
    // runs, this check holds the state and the end of the talk triggers the exit.
    if (!m_Left && !(tutorial && tutorial->IsTutorial())) Leave();
}

void RegisterStateEntryComplete::OnTutorialEnd() {
    if (!m_Left) Leave();
}

// Can be reached from `OnStay` and from `OnTutorialEnd`; setting `m_Left` first makes sure the
// jump is requested once per visit. The main mode is saved before the jump, so it is already in
// place when the next scene starts.
void RegisterStateEntryComplete::Leave() {
    m_Left = true;
    FileManager::SetMainMode(MainGameMode::Match);
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::GameEntrance);
    StateBase::Finish();
}

}  // namespace Korvex
