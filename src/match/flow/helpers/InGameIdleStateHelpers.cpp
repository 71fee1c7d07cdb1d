#include "src/match/flow/helpers/InGameIdleStateHelpers.h"

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

void InGameIdleStateHelperBase::OnEnter() {
    DirectorStateHelper::OnEnter();
    // The battery AI's permission to pitch, the defensive shift and the animators' update mode come with the AI and
    // character folders.
    Engine::Unimplemented();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    // The one-play resets of pitcher, batter, fielders, runners and coaches come with the character folders.
    if (InGameUmpire::I()) InGameUmpire::I()->ResetOnePlay();
    if (InGameEventManager::I()) InGameEventManager::I()->Clear();
    // The AI master's basic set-up, which waits for a fade-in when the screen is faded out, comes with the AI folder.
    if (const Ref<UIManager> ui = UIManager::I(); ui && ui->IsFadeOut()) ui->FadeIn(Action{});
    // The cheering music and the bunt stance come with the stadium and batter folders.
}

void InGameIdleStateHelperBase::OnExit() {
    // The battery AI may no longer pitch; the AI master comes with the AI folder.
    Engine::Unimplemented();
}

void InGameBattingIdleStateHelper::OnEnter() {
    InGameIdleStateHelperBase::OnEnter();
    SetupPlayersControl();
    // Hiding the catcher and the plate umpire, the base umpires' layout and the strike zone's fluctuation come with
    // the character, camera and mitt folders; the pitch viewer with the HUD.
    Engine::Unimplemented();
}

void InGameBattingIdleStateHelper::SetupPlayersControl() {
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && manager->IsUserControlBatting()) {
        // The touch controller of the batter is installed by the touch listener's folder.
        Engine::Unimplemented();
    }
    // The control states of the bodies come with the character controllers.
    ReplayDataSetting();
}

void InGameBattingIdleStateHelper::ReplayDataSetting() {
    // During a replay both pitcher and batter run on the computer; the controllers come with their folders.
}

void InGamePitchingIdleStateHelper::OnEnter() {
    InGameIdleStateHelperBase::OnEnter();
    // The touch pad's display, the batter's avatar options, the umpire and catcher poses and hiding the runners come
    // with the input and character folders.
    Engine::Unimplemented();
    SetupPlayersControl();
}

void InGamePitchingIdleStateHelper::SetupPlayersControl() {
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && manager->IsUserControlPitching()) {
        // The touch listener lets go of any controller, and the user pitches.
        Engine::Unimplemented();
    }
    ReplayDataSetting();
}

void InGamePitchingIdleStateHelper::ReplayDataSetting() {
    // During a replay with data both pitcher and batter run on the computer; the controllers come with their folders.
}

void InGameNextPitchStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    // A step-in change requested in a real-time match is applied with the HUD's step-in button.
    SetupEffect();
    SetupCharacters();
    SetupUI();
    if (InGameManager::I()) InGameManager::GameSettings()->ResetBuntDirection();
    // The checkpoint of the next pitch is written by the in-match save.
    Engine::Unimplemented();
}

void InGameNextPitchStateHelper::SetupEffect() {
    Engine::Unimplemented();  // the match effects are cleared
}

void InGameNextPitchStateHelper::SetupCharacters() {
    Engine::Unimplemented();  // the batter's eye follows the pitcher
}

void InGameNextPitchStateHelper::SetupUI() {
    Engine::Unimplemented();  // the pitching parameters of the HUD
}

}  // namespace Korvex
