#pragma once

#include <functional>

#include "engine/reflect/Enum.h"
#include "src/match/flow/scene/InGameScene.h"

namespace Korvex {

struct BattleDeckResponse;
struct TrainingStartResponse;
struct TutorialDeckResponse;

/// The scene of a match.
class NormalGameScene final : public InGameScene {
public:
    NESTED_ENUM(PvpMode, int, None, Pvp, Friend)

    struct SetupParameter : SceneParameter {
        PvpMode pvp = PvpMode::None;
        bool isTutorialStart = false;
    };

    // Answers of the deck requests of the download step. Each stores both sides' decks, combinations and the opponent
    // into the app state, builds the match data and runs `onComplete`. An error answer stores nothing, so that no
    // match is built on it, and leaves the match for the home league scene instead.

    /// The deck or friend-deck answer.
    static void ResponseBattleDeck(const BattleDeckResponse& response, const std::function<void()>& onComplete);
    static void ResponseTrainingStart(const TrainingStartResponse& response, const std::function<void()>& onComplete);
    static void ResponseTutorialDeck(const TutorialDeckResponse& response, const std::function<void()>& onComplete);
};

}  // namespace Korvex
