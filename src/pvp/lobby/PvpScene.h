#pragma once

#include <memory>

#include "src/game/scene/OutGameScene.h"

namespace Korvex {

class RootBase;
struct BattleCreateRoomRequest;

/// The real-time lobby, opened over home for a league match or a friend match, and closed again or left for the
/// match. It keeps the music that plays and the bundles of home below it.
class PvpScene final : public OutGameScene {
public:
    /// What a friend room's host opens the lobby with: his create request, with the room's number once it has one.
    struct PvpSceneParam : SceneParameter {
        std::shared_ptr<BattleCreateRoomRequest> createRoomRequest;
    };

    GameSceneType GetSceneType() const override { return GameSceneType::Pvp; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Keep; }

protected:
    bool ReloadInitTutorial() const override { return false; }
    void Initialize() override;
    void OnAfterDownloadUser() override;
    void OnAssetBundleLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;
    void OnExitGame() override;

private:
    Ref<RootBase> m_currentModeRoot;

    REFLECT(PvpScene, OutGameScene, m_currentModeRoot)
};

}  // namespace Korvex
