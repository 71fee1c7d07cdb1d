#pragma once

#include "src/game/scene/GameScene.h"

namespace Korvex {

/// The scene that the app is launched into. It shows nothing of its own: it boots, and picks the first real scene.
class GameEntranceSceneLoader final : public GameScene {
protected:
    void OnAfterDownloadUser() override;
    void OnPreRun() override;
    void OnRun() override;
    void OnPostRun() override;
    void OnResult() override;

private:
    void OfferInterruptedMatch();

    REFLECT(GameEntranceSceneLoader, GameScene)
};

}  // namespace Korvex
