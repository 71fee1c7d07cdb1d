#pragma once

#include "engine/gui/Gui.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/game/scene/OutGameScene.h"

namespace Korvex {

class CardPackOpenManager;

/// The developers' preview of the card-pack opening: two buttons over the scene play the opening sequence of a sample
/// pack, the first kind of the master, holding the first three players of the user's deck. Reached only by a forced
/// jump.
class LoginBonusScene final : public OutGameScene, public Engine::Gui::Drawer {
public:
    GameSceneType GetSceneType() const override { return GameSceneType::LoginBonus; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::None; }

    void OnGui() override;
    int Index() const { return m_iIndex; }
    bool IsPlaying() const { return static_cast<bool>(m_CardPackOpenManager); }

    /// The sample pack's kind: the master's first, or an empty kind when the master has none.
    static CardPackModel SamplePack();
    /// The sample draw: copies of the first three cards of `deck` that have a player, the first marked new; none
    /// goes to the present box, since nothing was drawn.
    static DrawCharaGachaModel SampleDraw(const CardList& deck);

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
    void StartSequence(const DrawCharaGachaModel& draw, bool forceFake);

    int m_iIndex = 0;
    /// The deck is being asked for: the buttons are hidden until the sequence starts.
    bool m_isAsking = false;
    Ref<CardPackOpenManager> m_CardPackOpenManager;

    REFLECT(LoginBonusScene, OutGameScene)
};

}  // namespace Korvex
