#pragma once

#include <vector>

#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The current batter's information part: its result marks start hidden at every redraw.
class UIOBatterInfoView final : public KuiObject {
protected:
    void Initialize() override {}
    void Draw() override;

private:
    std::vector<Ref<Engine::Sprite>> m_SprResults;

    REFLECT(UIOBatterInfoView, KuiObject, m_SprResults)
};

/// The current pitcher's information part: the icon of his fielding position, his object's name and a fixed count.
class UIOPitcherInfoView final : public KuiObject {
public:
    static constexpr const char* kBallCountText = "123";

protected:
    void Initialize() override {}
    void Draw() override;

private:
    Ref<Engine::Sprite> m_SprPosition;
    Ref<Engine::Label> m_LbName;
    Ref<Engine::Label> m_LbBallCount;

    REFLECT(UIOPitcherInfoView, KuiObject, m_SprPosition, m_LbName, m_LbBallCount)
};

/// A score panel of the pitcher, drawn only by its template.
class UIPitcherScore final : public KuiPanel {
protected:
    void Initialize() override {}

    REFLECT(UIPitcherScore, KuiPanel)
};

/// A score panel of the batter, drawn only by its template.
class UIBatterScore final : public KuiPanel {
protected:
    void Initialize() override {}

    REFLECT(UIBatterScore, KuiPanel)
};

}  // namespace Korvex
