/*
 * Sends the two calls that begin a quest stage and puts their answers into GlobalDataManager,
 * where the match code reads them. Fetch takes the request, a function that stores the reply and
 * the caller's completion action.
 */
#include "src/net/api/quest/InGameQuestNetworkManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex {

REGISTER(InGameQuestNetworkManager)

std::function<void()>& InGameQuestNetworkManager::SetUpQuest() {
    // Built on the first call, so a static initialiser in another source file can set it whatever
    // the initialisation order.
    static std::function<void()> hook;
    return hook;
}

void InGameQuestNetworkManager::RequestQuestStart(uint32_t stageId, Action completeAction) {
    const auto store = [](const auto& reply) { GlobalDataManager::I()->SetSelectedUserQuest(reply->userQuest); };
    Fetch(QuestStartRequest{.stageId = stageId}, store, completeAction);
}

void InGameQuestNetworkManager::RequestQuestTargetDeck(int stageId, bool isCareer, int deckNum, Action completeAction) {
    const auto store = [](const auto& reply) {
        GlobalDataManager& data = *GlobalDataManager::I();
        data.SetTargetDeck(reply->targetDeck);
        data.SetTargetUser(reply->targetUser);
        data.SetMyDeck(reply->myDeck);
        data.SetupMyDeckData();
        // The first parentheses fetch the hook, the second run it. It comes last because it needs
        // the stored decks; an empty hook would throw std::bad_function_call.
        SetUpQuest()();
    };
    // Designated initialisers must follow the order in which the request declares its fields.
    Fetch(QuestTargetDeckRequest{.stageId = stageId, .isCareer = isCareer, .number = deckNum}, store, completeAction);
}

}  // namespace Korvex
