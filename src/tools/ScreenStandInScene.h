#pragma once

#include <string>

#include "src/game/scene/GameScene.h"

namespace Engine {
class Label;
}

namespace Korvex {

/// Stands in for a scene outside matches whose content is missing (of the scenes below, the friend scene, which
/// nothing opens, and the online-match menu that the drop-down menu asks for): it names the screen and offers one
/// button, back to home. It runs every step of a scene, so a jump to it and back is a real one.
class ScreenStandInScene final : public GameScene {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/ScreenStandIn";

    /// The scenes that it stands in for, when the content has none of that name.
    static constexpr GameSceneType kScenes[] = {
        GameSceneType::Dugout, GameSceneType::CareerMenu, GameSceneType::Gacha,      GameSceneType::Training,
        GameSceneType::Friend, GameSceneType::Challenge,  GameSceneType::OutgameMenu};

    /// The name shown for a scene.
    static std::string Caption(GameSceneType type);
    /// Defines the stand-in under the name of each scene of `kScenes` that does not exist.
    static void DefineMissing();

    GameSceneType GetSceneType() const override { return m_type; }
    void OnPushBack();

protected:
    void Initialize() override;
    void OnRun() override {}

private:
    GameSceneType m_type = GameSceneType::Unknown;
    Ref<Engine::Label> m_caption;
    bool m_leaving = false;

    REFLECT(ScreenStandInScene, GameScene, m_type, OnPushBack)
};

}  // namespace Korvex
