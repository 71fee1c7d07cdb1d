#pragma once

#include <functional>

#include "src/net/api/AppNetworkManager.h"

namespace Korvex {

/// The calls with which the match scene begins a quest stage. An error resets the app.
class InGameQuestNetworkManager : public SingletonComponent<InGameQuestNetworkManager>, public RequestForwarder {
public:
    /// Stores the play, whose token the end report sends back.
    void RequestQuestStart(uint32_t stageId, Action completeAction);
    /// Stores both decks and sets the quest up.
    void RequestQuestTargetDeck(int stageId, bool isCareer, int deckNum, Action completeAction);

    /// Sets the quest up once its decks are stored: the quest sets the hook from a static initialiser, so that the
    /// network layer names nothing of it.
    static std::function<void()>& SetUpQuest();

    REFLECT(InGameQuestNetworkManager, Component)
};

}  // namespace Korvex
