#pragma once

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The calls with which the match scene begins a quest stage. An error resets the app.
class InGameQuestNetworkManager : public SingletonComponent<InGameQuestNetworkManager>, public RequestForwarder {
public:
    /// Stores the play, whose token the end report sends back.
    void RequestQuestStart(uint32_t stageId, Action completeAction);
    /// Stores both decks and sets the quest up.
    void RequestQuestTargetDeck(int stageId, bool isCareer, int deckNum, Action completeAction);

    REFLECT(InGameQuestNetworkManager, Component)
};

}  // namespace Korvex
