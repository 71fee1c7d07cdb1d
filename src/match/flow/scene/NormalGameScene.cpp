/*
 * Turns the server's deck answers into match data. Each handler first turns an error away, then
 * stores decks, combinations and opponent in the app state, calls SetupInGameData on them and last
 * runs the completion callback. The callback is what lets the download step go on, so an error
 * answer, which skips it, leaves by a scene jump instead.
 */
#include "src/match/flow/scene/NormalGameScene.h"

#include <algorithm>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/net/api/battle/TrainingMessages.h"

namespace Korvex {

namespace {

// Error answers reach the handlers too; the common handling has shown the error by then.
bool LeaveOnError(const Network::Response& response) {
    if (!response.HasError()) return false;
    AppSceneManager::I()->JumpScene(GameSceneType::HomeLeague);
    return true;
}

void Complete(const std::function<void()>& onComplete) {
    // Calling an empty std::function throws, so a handler may be given none.
    if (onComplete) onComplete();
}

/// A solo match starts the pitcher chosen on its set-up: the starter flag moves to that card of the deck. A choice
/// that is not in the deck leaves the deck's own starter.
void UseSelectedStarter(GlobalDataManager& global) {
    const CardPtr& chosen = global.SelectStarter();
    if (!chosen) return;
    const CardList& deck = global.MyDeck();
    // This test comes before any flag is touched, because the loop below clears the flag of all
    // cards but the chosen one. With cards 4, 7 and 9 and a choice of 7, the flags become false,
    // true, false; with a choice of 12 they stay as the server sent them.
    if (std::ranges::none_of(deck, [&chosen](const CardPtr& card) { return card && card->id == chosen->id; })) return;
    for (const CardPtr& card : deck) {
        if (card) card->starter = card->id == chosen->id;
    }
}

}  // namespace

void NormalGameScene::ResponseBattleDeck(const BattleDeckResponse& response, const std::function<void()>& onComplete) {
    if (LeaveOnError(response)) return;
    GlobalDataManager& global = *GlobalDataManager::I();
    global.SetMyDeck(response.myDeck);
    global.SetTargetDeck(response.targetDeck);
    global.SetMyApplyCharaComboList(response.myCharaComboList);
    global.SetTargetApplyCharaComboList(response.targetCharaComboList);
    global.SetTargetUser(response.targetUser);
    // Must stand between SetMyDeck and SetupInGameData: it edits the stored deck, and the match
    // data is to be built with the moved starter flag.
    if (FileManager::GetMainMode() == MainGameMode::Solo) UseSelectedStarter(global);
    global.SetupInGameData(FileManager::GetStartMode());
    // The users' team ids change only after SetupInGameData has run, so that call still worked
    // with the ids they had before.
    if (global.isAllStarGame()) {
        // Both leagues meet: each side plays as its league, and its match record says so too.
        if (global.User()) global.User()->teamId = Baseball::Team::FIRST_LEAGUE;
        if (global.TargetUser()) global.TargetUser()->teamId = Baseball::Team::SECOND_LEAGUE;
        if (const auto mine = global.GetMyTeamInfo())
            mine->SetRealTeamId(static_cast<int>(Baseball::Team::FIRST_LEAGUE));
        if (const auto theirs = global.GetTeamInfo(global.GetOppoentTeamIndex())) {
            theirs->SetRealTeamId(static_cast<int>(Baseball::Team::SECOND_LEAGUE));
        }
    }
    Complete(onComplete);
}

void NormalGameScene::ResponseTrainingStart(const TrainingStartResponse& response,
                                            const std::function<void()>& onComplete) {
    if (LeaveOnError(response)) return;
    GlobalDataManager& global = *GlobalDataManager::I();
    global.SetMyDeck(response.myDeck);
    global.SetTargetDeck(response.targetDeck);
    global.SetMyApplyCharaComboList(response.myCharaComboList);
    global.SetTargetApplyCharaComboList(response.targetCharaComboList);
    global.SetTargetUser(response.targetUser);
    // Unlike the battle answer, a training keeps the starter the server sent and has no league
    // step.
    global.SetupInGameData(FileManager::GetStartMode());
    Complete(onComplete);
}

void NormalGameScene::ResponseTutorialDeck(const TutorialDeckResponse& response,
                                           const std::function<void()>& onComplete) {
    if (LeaveOnError(response)) return;
    GlobalDataManager& global = *GlobalDataManager::I();
    global.SetMyDeck(response.myDeck);
    global.SetMyApplyCharaComboList(response.myCharaComboList);
    global.SetCoachers(response.coachers);
    global.SetTargetUser(response.targetUser);
    global.SetTargetDeck(response.targetDeck);
    global.SetTargetApplyCharaComboList(response.targetCharaComboList);
    // The tutorial fixes the user's side to Home, whatever start mode is stored.
    global.SetupInGameData(StartMode::Home);
    Complete(onComplete);
}

}  // namespace Korvex
