#pragma once

#include "src/game/scene/GameScene.h"
#include "src/tools/menu/UISoloModeTop.h"

namespace Korvex {

/// The developers' top menu: it offers to resume an interrupted match, then opens the solo-match set-up and turns its
/// decision into the preferences and selections that the match scene reads.
class DebugTopMenuScene : public GameScene {
public:
    /// Stores the decision for the match scene and leaves: to the match, or back to the home league.
    void OnSoloModeResult(UISoloModeTop::Result result, CardPtr card);

protected:
    GameSceneType GetSceneType() const override { return GameSceneType::DebugTop; }
    void OnPreRun() override;
    void OnRun() override;

    Ref<UISoloModeTop> m_UI;

    REFLECT(DebugTopMenuScene, GameScene, m_UI)
};

}  // namespace Korvex
