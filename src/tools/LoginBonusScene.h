#pragma once

#include "engine/gui/Gui.h"
#include "src/core/scene/OutGameScene.h"

namespace Korvex {

class CardPackOpenManager;

/// The developers' preview of the card-pack opening: two buttons over the scene play the opening sequence without a
/// pack or a draw. Reached only by a forced jump.
class LoginBonusScene final : public OutGameScene, public Engine::Gui::Drawer {
public:
    GameSceneType GetSceneType() const override { return GameSceneType::LoginBonus; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::None; }

    void OnGui() override;
    int Index() const { return m_iIndex; }
    bool IsPlaying() const { return static_cast<bool>(m_CardPackOpenManager); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnAfterDownloadUser() override { FinishState(GameState::Enter); }
    void OnAssetBundleLoad() override { StartRoutine(BundleLoad()); }
    void OnLoad() override { StartRoutine(Load()); }

private:
    static constexpr int kLastIndex = 12;

    Routine BundleLoad();
    Routine Load();
    void Play(bool forceFake);

    int m_iIndex = 0;
    Ref<CardPackOpenManager> m_CardPackOpenManager;

    REFLECT(LoginBonusScene, OutGameScene)
};

}  // namespace Korvex
