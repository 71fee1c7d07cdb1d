#include "src/net/api/quest/InGameQuestNetworkManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex {

REGISTER(InGameQuestNetworkManager)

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
        InGameQuestManager::I()->SetupQuest();
    };
    Fetch(QuestTargetDeckRequest{.stageId = stageId, .isCareer = isCareer, .number = deckNum}, store, completeAction);
}

}  // namespace Korvex
