#pragma once

#include "src/game/director/RootBase.h"
#include "src/game/scene/OutGameScene.h"
#include "src/outgame/dugout/DugoutDirector.h"

namespace Korvex {

/// The dugout's mode root: it switches the dugout's director and graph on and off together.
class DugoutRoot final : public RootBase {
public:
    void LoadScene() override {}
    void Reset() override {}

    REFLECT(DugoutRoot, RootBase)
};

/// The scene in which the player builds his teams. It downloads the decks (or, in the player book, the book's
/// seasons), loads the dugout's bundles, marks the players new since the last visit, sets up the icon manager, the
/// screens and the dugout manager, and starts the director, which shows the background and opens the start state on
/// the page asked for. Its own enter states fade the screen in once their screens are ready.
class DugoutScene final : public OutGameScene {
public:
    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::Dugout; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Order; }

    /// The state in which the dugout starts; `Order` unless the jump said otherwise.
    DugoutDirector::State StartState() const { return m_StartState; }
    /// The page of the order screen shown first.
    int StartOrderPage() const { return m_StartOrderPage; }
    /// The running dugout scene, if it is the current one.
    static Ref<DugoutScene> Current();

protected:
    void Initialize() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;
    void OnResult() override;
    void OnExitGame() override;

private:
    void SetupSceneParam();
    void MarkNewPlayers();
    Routine SetupRoutine();
    Routine ResultRoutine();

    Ref<DugoutRoot> m_Root;
    DugoutDirector::State m_StartState = DugoutDirector::State::Order;
    int m_StartOrderPage = 0;

    REFLECT(DugoutScene, OutGameScene, m_Root)
};

}  // namespace Korvex
