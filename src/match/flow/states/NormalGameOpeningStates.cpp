/*
 * Prepares a match before its first pitch: starts the stadium and the commentary, settles how many
 * innings are played, restores the phase of a loaded save and clears the loading screen away. The
 * states hold no results of their own. They write them to shared singletons, chiefly the
 * InGameSettings held by InGameManager, where later states read them. States that end at once ask
 * for InGameState::Next and leave the choice of successor to the director. Most singletons are
 * checked for null, but the innings set-up dereferences the settings, GlobalDataManager and the
 * umpire directly, so these must exist before it is entered.
 */
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

// Every opening state but Load and LoadSynchronize does its work on entry and moves on at once.

void NormalGameStateSetupBeforeLoading::OnEnter() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) stadium->Run();
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->Run();
    NormalGameScene::PostSetup();
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->SetupBeforeloading();
    Finish(InGameState::Next, true);
}

namespace {

// A matched room's rule; a room that sent none leaves the innings as they were.
void SetRoomInnings(InGameSettings& settings, const GlobalDataManager& global) {
    if (global.RoomInnings()) settings.SetInning(*global.RoomInnings());
}

}  // namespace

// Offline, the innings are set in layers and a later call replaces an earlier one, so the order
// matters. A Cpu match in Digest mode is first given 2, then the room's innings and the league's
// fixed innings, and ends with SetInning(9, 0, 9) and a fixed 9.
void NormalGameStateInitializeSetup::OnEnter() {
    InGameSettings& settings = *InGameManager::GameSettings();
    const GlobalDataManager& global = *GlobalDataManager::I();
    if (MatchNet::IsOnline()) {
        SetRoomInnings(settings, global);
        // The test of RoomInnings also guards the dereference on the next line. A friend room that
        // sent no innings falls back to the league's number, as does a room that is not a friend
        // room.
        const bool fromRoom = global.isFriendRoom() && global.RoomInnings();
        settings.SetFixInning(fromRoom ? static_cast<int>(global.RoomInnings()->Inning) : global.GetLeagueInning());
    } else {
        settings.SetInning(2, 0, 9);
        settings.SetFixInning(2);
        if (settings.MainGameMode == MainGameMode::Solo) {
            const int innings = FileManager::GetInning();
            // A solo match takes both its innings and its fixed innings from the stored choice, so
            // a choice of 3 gives SetInning(3, 0, 3) and a fixed 3.
            settings.SetInning(innings, 0, innings);
            settings.SetFixInning(innings);
        } else {
            if (settings.MainGameMode == MainGameMode::Cpu) {
                SetRoomInnings(settings, global);
                settings.SetFixInning(global.GetLeagueInning());
            }
            if (settings.InGameMode == InGameMode::Digest) {
                settings.SetInning(9, 0, 9);
                settings.SetFixInning(9);
            } else if (settings.MainGameMode == MainGameMode::Pvp) {
                // A league match seen after its end: its earned run averages are over the league's innings, as in
                // the live match.
                settings.SetFixInning(global.GetLeagueInning());
            }
        }
    }
    InGameUtility::UpdateCpuLevel(UserControlType::Both);
    InGameUmpire::I()->SetupBattingIndex(InGameUmpire::BattingOrderMax - 1, InGameUmpire::BattingOrderMax - 1);
    Finish(InGameState::Next, true);
    if (settings.MainGameMode == MainGameMode::Pvp && settings.PVPMode == NormalGameScene::PvpMode::Friend) {
        const Ref<NormalGameManager> manager = NormalGameManager::I();
        if (const Ref<InGameScene> scene = manager ? manager->CurrentScene() : nullptr)
            scene->StartRequestFriendMatchAlive(true);
    }
}

void NormalGameStateResumeSetup::OnEnter() {
    if (const Ref<InGameSaveManager> saves = InGameSaveManager::I()) {
        // Without a save manager or loaded meta data the phase stays as it was, and the state
        // still moves on.
        if (const SaveDataMeta* meta = saves->LoadedMeta()) InGameManager::SetPhase(meta->Phase);
    }
    Finish(InGameState::Next, true);
}

void NormalGameStateLoad::OnEnter() {
    const InGameSettings& settings = *InGameManager::GameSettings();
    if (settings.PVPMode == NormalGameScene::PvpMode::Pvp && settings.MainGameMode == MainGameMode::Cpu) {
        // The computer plays the peer's side: the peer counts as gone from the start.
        if (IMatchHub* net = MatchNet::Hub()) net->OnOpponentLeft();
    }
}

void NormalGameStateLoad::OnExit() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ReleaseLoadingUI();
    if (const Ref<UIManager> ui = UIManager::I()) {
        ui->HideLoadScreen();
        ui->HideSkipButton();
    }
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
        // Tweens on the effect camera's object are killed here so that none started during loading
        // keeps driving it once the match is on screen.
        if (const Ref<Engine::Camera> effect = cameras->EffectCamera())
            Engine::Tweens::Kill(Ref<SceneObject>(&effect->Object()));
    }
    NormalGameStateBase::OnExit();
}

void NormalGameStateGotoQuest3D::OnEnter() {
    // Shuts the normal root, and this director with it, down and runs the quest's 3D root.
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    // No Finish follows, because the director that would carry it out goes down with the root.
    if (const Ref<NormalGameScene> scene = manager ? manager->CurrentScene().As<NormalGameScene>() : nullptr)
        scene->ChangeGameMode(NormalGameScene::GameMode::Quest3D);
}

void NormalGameStateLoadSynchronize::OnEnter() {
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->WarmUp();
}

}  // namespace Korvex
