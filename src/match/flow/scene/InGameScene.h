#pragma once

#include <vector>

#include "src/core/director/RootBase.h"
#include "src/core/scene/GameScene.h"

namespace Korvex {

/// Base of the match scenes, which hold one root for each mode that they can play.
class InGameScene : public GameScene {
public:
    /// The root in use, else the first.
    Ref<RootBase> CurrentMode() const { return m_CurrentMode || m_Modes.empty() ? m_CurrentMode : m_Modes.front(); }
    void SetCurrentMode(Ref<RootBase> mode) { m_CurrentMode = mode; }

private:
    std::vector<Ref<RootBase>> m_Modes;
    Ref<RootBase> m_CurrentMode;
};

}  // namespace Korvex
