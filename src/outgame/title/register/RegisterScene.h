#pragma once

#include "src/game/scene/GameScene.h"

namespace Korvex {

class RootBase;

/// Turns a device without a login record into a registered user: a team, a name, the terms and the register request.
class RegisterScene final : public GameScene {
public:
    GameSceneType GetSceneType() const override { return GameSceneType::Register; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Title; }
    void OnBeforeJumpScene(GameSceneType jumpScene) override;

protected:
    void Initialize() override;
    void OnAssetBundleLoad() override;
    void OnSetup() override;
    void OnRun() override;

private:
    Ref<RootBase> m_currentModeRoot;

    REFLECT(RegisterScene, GameScene, m_currentModeRoot)
};

}  // namespace Korvex
