#pragma once

#include <array>

#include "src/game/scene/GameScene.h"

namespace Korvex {

class RootBase;

/// The screen after start-up and after every jump back to the title. On a device that has not registered it queues
/// the bundles of the opening movie and the tutorial match for the cache, so that they are there when the tutorial
/// starts.
class TitleScene final : public GameScene {
public:
    /// Cached ahead on a device without a login record.
    static const std::array<const char*, 66> AssetBundlePathArrayOpening;

    GameSceneType GetSceneType() const override { return GameSceneType::Title; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Title; }

protected:
    void OnAfterDownloadUser() override;
    void OnAssetBundleLoad() override;
    void OnSetup() override;
    void OnRun() override;

private:
    Ref<RootBase> m_currentModeRoot;

    REFLECT(TitleScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
