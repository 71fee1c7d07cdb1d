#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/InGameManager.h"
#include "src/match/flow/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/pvp/InGameNet.h"

namespace Korvex {

// Every opening state but Load and LoadSynchronize does its work on entry and moves on at once.

void NormalGameStateSetupBeforeLoading::OnEnter() {
    Engine::Unimplemented();  // stadium sound, commentary, the scene's post set-up and the loading screen
    Finish(InGameState::Next, true);
}

namespace {

// A matched room's rule; a room that sent none leaves the innings as they were.
void SetRoomInnings(InGameSettings& settings, const GlobalDataManager& global) {
    if (global.RoomInnings()) settings.SetInning(*global.RoomInnings());
}

}  // namespace

void NormalGameStateInitializeSetup::OnEnter() {
    InGameSettings& settings = *InGameManager::GameSettings();
    const GlobalDataManager& global = *GlobalDataManager::I();
    if (InGameNet::IsOnline()) {
        SetRoomInnings(settings, global);
        const bool fromRoom = global.isFriendRoom() && global.RoomInnings();
        settings.SetFixInning(fromRoom ? static_cast<int>(global.RoomInnings()->Inning) : global.GetLeagueInning());
    } else {
        settings.SetInning(2, 0, 9);
        settings.SetFixInning(2);
        if (settings.MainGameMode == MainGameMode::Solo) {
            const int innings = FileManager::GetInning();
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
            }
        }
    }
    Engine::Unimplemented();  // the computer levels for both sides under control
    InGameUmpire::I()->SetupBattingIndex(InGameUmpire::BattingOrderMax - 1, InGameUmpire::BattingOrderMax - 1);
    Finish(InGameState::Next, true);
    if (settings.MainGameMode == MainGameMode::Pvp && settings.PVPMode == NormalGameScene::PvpMode::Friend) {
        Engine::Unimplemented();  // the friend match's keep-alive requests
    }
}

void NormalGameStateResumeSetup::OnEnter() {
    Engine::Unimplemented();  // the stored match phase
    Finish(InGameState::Next, true);
}

void NormalGameStateLoad::OnEnter() {
    Engine::Unimplemented();  // a real-time match against the computer starts with the peer disconnected
}

void NormalGameStateLoad::OnExit() {
    Engine::Unimplemented();  // the start screen, the loading screen, the skip button and the effect camera's tweens
    NormalGameStateBase::OnExit();
}

void NormalGameStateLoadSynchronize::OnEnter() {
    Engine::Unimplemented();  // warming the ball system up
}

}  // namespace Korvex
