// Forced jumps: the current scene is left at once, past its remaining steps, though still through the transition scene.
#include "src/game/scene/System.h"

#include "engine/scene/Scenes.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex::System {

namespace {

// Handed to `StopBgm` by `ForceJumpCommon`, so the same fade serves each forced jump.
constexpr float kBgmFadeOutTime = 1.8F;

// Shared by the jumps that need nothing but the fade before the scene change.
// `AppSceneManager::I()` is used without a validity test, so the scene manager must exist by then.
void Jump(GameSceneType target) {
    ForceJumpCommon();
    AppSceneManager::I()->JumpScene(target);
}

void ResetRealtime() {
    // Calling an empty `std::function` throws, so a hook that nobody has set is skipped.
    if (const Hooks& hooks = Features(); hooks.resetRealtime) hooks.resetRealtime();
}

/// Shows the error dialog with the text, and goes on whichever button closes it.
void AfterMessage(MessageId message, Action then) {
    const std::string text = MessageOr(message, MessageKey(message));
    // Without a UI there is no dialog whose closing could start the action, so it runs at once
    // instead of being lost.
    if (!UIManager::IsValid()) {
        then();
        return;
    }
    // The callback holds its own copy of `then`, because this function may have returned long
    // before a button is pressed.
    UIManager::I()->ShowErrorDialog(text, UIDialog::Type::Ok, [then](UIDialog::Result) { then(); });
}

}  // namespace

Hooks& Features() {
    // Built on the first call, so a static initialiser in another source file can set a hook
    // whatever the start-up order is.
    static Hooks hooks;
    return hooks;
}

void ForceJumpCommon() {
    if (SoundManager::IsValid()) SoundManager::I()->StopBgm(kBgmFadeOutTime);
}

void ForceJumpToTitle() {
    // Of the jumps here, the one to the title both clears the asset-bundle requests and resets the
    // real-time connection; the others that change the scene leave the two alone.
    if (ResourceManager::IsValid()) ResourceManager::I()->ClearRequestAssetBundles();
    ForceJumpCommon();
    ResetRealtime();
    AppSceneManager::I()->JumpScene(GameSceneType::Title);
}

void ForceJumpToHome() {
    AfterMessage(MessageId::ERROR_GO_TO_HOME, [] { Jump(GameSceneType::HomeLeague); });
}

void ForceJumpToCareerOnMessage() {
    AfterMessage(MessageId::ERROR_GO_TO_CAREER, [] { ForceJumpToCareer(); });
}

void ForceJumpToCareer() {
    Jump(GameSceneType::CareerMenu);
}
void ForceJumpToCareerBoot() {
    Jump(GameSceneType::CareerBoot);
}
void ForceJumpToCareerMonth() {
    Jump(GameSceneType::CareerMonth);
}
void ForceJumpToLoginBonus() {
    Jump(GameSceneType::LoginBonus);
}
void ForceJumpToChallenge() {
    Jump(GameSceneType::Challenge);
}
void ForceJumpToGacha() {
    Jump(GameSceneType::Gacha);
}
void ForceJumpToDugout() {
    Jump(GameSceneType::Dugout);
}
void ForceJumpToMatching() {
    Jump(GameSceneType::Matching);
}
void ForceJumpToPvp() {
    Jump(GameSceneType::Pvp);
}
void ForceJumpToTown() {
    Jump(GameSceneType::Town);
}
void ForceJumpToDebugTop() {
    Jump(GameSceneType::DebugTop);
}
void ForceJumpToServerConnectSetting() {
    Jump(GameSceneType::ServerConnectSetting);
}

void ForceJumpToHttpDebug() {
    // This path does not go through `Jump`, so it has to ask for the fade itself.
    ForceJumpCommon();
    Engine::Scenes::Load("HttpDebug");
}

void ForceJumpToRealtimeDebug() {
    ForceJumpCommon();
    Engine::Scenes::Load("RealtimeDebug");
}

void ForceJumpToMaintenance() {
    ForceJumpCommon();
    ResetRealtime();
}

}  // namespace Korvex::System
