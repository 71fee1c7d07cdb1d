#pragma once

#include "src/game/scene/GameScene.h"

namespace Korvex {

/// Base of the scenes outside matches that show the player's cards and packs. It checks on a real-time room that is
/// still open, refreshes the card packs, loads the card and logo bundles and runs the notice banners.
class OutGameScene : public GameScene {
protected:
    void OnEnterGame() override;
    void OnDownload() override { StartRoutine(Download()); }
    void OnAssetBundleLoad() override;
    void OnRun() override;
    void OnExitGame() override;

    /// A match room was running at Enter, so the Download step asks the server about it.
    bool RequestedCheckDigest() const { return m_RequestCheckDigest; }

private:
    Routine Download();

    bool m_RequestCheckDigest = false;

    REFLECT(OutGameScene, GameScene)
};

}  // namespace Korvex
