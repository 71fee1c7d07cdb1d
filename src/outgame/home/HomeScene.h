#pragma once

#include <cstdint>
#include <memory>

#include "src/game/scene/OutGameScene.h"

namespace Korvex {

class HomeDirector;
class HomeRoot;
struct HomeSceneParam;

/// The hub outside matches. It fetches what home shows, loads its bundles, builds its screens and characters, picks
/// the first home state and starts the director; it also hosts the real-time lobby of friend rooms over itself.
///
/// Without a parameter the flow opens the login bonus, or `Main` while the tutorial is unfinished. A pending title
/// reward, a pre-completion event or a next region in the group league send the boot to the map first, which then
/// goes on to the state asked for.
class HomeScene final : public OutGameScene {
public:
    Ref<Component> SceneUI() const override;
    GameSceneType GetSceneType() const override { return GameSceneType::HomeLeague; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::HomeLeague; }
    void OnBeforeJumpScene(GameSceneType jumpScene) override;

    /// The stadium of the user's club.
    uint32_t StadiumId() const { return m_stadiumId; }

protected:
    void Initialize() override;
    void OnEnterGame() override;
    void OnAfterEnterGame() override;
    void OnDownload() override;
    void OnAssetBundleLoad() override;
    void OnLoad() override;
    void OnSetup() override;
    void OnRun() override;
    void OnAdditive() override;
    void OnReturn(SceneParameterPtr param) override;
    PostEffectManager::MaterialType GetPostEffectMaterialType() const override {
        return PostEffectManager::MaterialType::OffScreenShadow;
    }

private:
    Routine Download();
    void LoadCharacters();
    void FinishLoad();

    Ref<HomeRoot> m_currentModeRoot;
    Ref<HomeDirector> m_director;
    std::shared_ptr<HomeSceneParam> m_sceneParam;
    uint32_t m_stadiumId = 0;

    REFLECT(HomeScene, OutGameScene, m_currentModeRoot)
};

}  // namespace Korvex
