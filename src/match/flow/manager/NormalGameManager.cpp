/*
 * Routes a give-up, a failed training and a replay skip to the running match. Each way out either
 * jumps to the home scene or sends a named event to the graph of the match scene's current mode.
 * The game-set and replay-end events both pass through SendFlowEvent, which needs the scene to
 * have been handed over with SetCurrentScene. The two give-up flags carry the outcome past the
 * event, for whoever asks later who gave up.
 */
#include "src/match/flow/manager/NormalGameManager.h"

#include "engine/graph/Graph.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/IMatchSync.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/digest/InGameDigestManager.h"

namespace Korvex {

REGISTER(NormalGameManager)

bool NormalGameManager::IsGiveupMe() {
    const Ref<NormalGameManager> manager = I();
    // The win flag alone says nothing: it counts only while the give-up flag is set. Without a
    // manager both this and IsGiveupOpponent answer false.
    return manager && manager->m_IsGiveupGame && !manager->m_IsGiveupWin;
}

bool NormalGameManager::IsGiveupOpponent() {
    const Ref<NormalGameManager> manager = I();
    return manager && manager->m_IsGiveupGame && manager->m_IsGiveupWin;
}

NormalGameScene::PvpMode NormalGameManager::PvpMode() const {
    // This and the two getters below read the settings object shared through InGameManager, so
    // they follow what NormalGameScene::InitializeSettings wrote for this match.
    return InGameManager::GameSettings()->PVPMode;
}

Korvex::InGameMode NormalGameManager::InGameMode() const {
    return InGameManager::GameSettings()->InGameMode;
}

Korvex::MainGameMode NormalGameManager::MainGameMode() const {
    return InGameManager::GameSettings()->MainGameMode;
}

void NormalGameManager::SendGiveup() {
    if (MatchNet::IsOnline()) {
        // A peer waiting to come back is answered with the give-up first; its delivery ends the match.
        const Ref<InGameDigestManager> digest = InGameDigestManager::I();
        IMatchHub* hub = MatchNet::Hub();
        if (digest && digest->IsRequestedForAcceptToParticipate() && hub) {
            hub->GiveUpBeforeParticipant();
            return;
        }
        // Here nothing is sent and no answer is awaited: the loss is applied at once.
        if (MatchNet::IsStandAlone()) {
            JumpGiveupLose();
            return;
        }
        // The outcome comes back through the connection once the peer has answered.
        if (IMatchSync* net = MatchNet::Sync()) net->SendGiveUp();
        return;
    }
    if (const Ref<InGameManager> match = InGameManager::I()) match->EndInGamePause();
    const Ref<AppSceneManager> scenes = AppSceneManager::I();
    // The order decides mixed cases. A quest played inside a career is caught by the Career test,
    // so it ends as a failed training and never reaches the Quest jump below.
    if (InGameMode() == InGameMode::Training) {
        scenes->JumpHome();
    } else if (MainGameMode() == MainGameMode::Career) {
        JumpTrainingFailed();
    } else if (InGameMode() == InGameMode::Quest) {
        scenes->JumpHome(GlobalDataManager::I()->MiniGameReturnParam());
    } else if (PvpMode() != NormalGameScene::PvpMode::None) {
        JumpGiveupLose();
    } else {
        scenes->JumpHome();
    }
}

void NormalGameManager::JumpGiveupLose() {
    // Both flags are set before the event, so a state that the event starts already reads the
    // outcome.
    m_IsGiveupGame = true;
    m_IsGiveupWin = false;
    SendFlowEvent(kForceGameSetEvent);
}

void NormalGameManager::JumpGiveupWin() {
    m_IsGiveupGame = true;
    m_IsGiveupWin = true;
    SendFlowEvent(kForceGameSetEvent);
}

void NormalGameManager::JumpTrainingFailed() {
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (quest) quest->RecordLowestRank();
    SendFlowEvent(kForceGameSetEvent);
}

void NormalGameManager::ForceReplayEnd() {
    SendFlowEvent(kForceReplayEndEvent);
}

void NormalGameManager::SendFlowEvent(const char* event) const {
    // Before ChangeRoot has run, CurrentMode answers the first root of the list, so an event can
    // reach a graph even then.
    const Ref<RootBase> mode = m_InGameScene ? m_InGameScene->CurrentMode() : nullptr;
    const Ref<Engine::Graph> flow = mode ? mode->Flow() : nullptr;
    if (!flow) {
        Engine::Log::Error(Engine::Format("NormalGameManager: no match graph for {0}", event));
        return;
    }
    flow->SendEvent(event);
}

}  // namespace Korvex
