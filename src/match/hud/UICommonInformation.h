#pragma once

#include <string>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class KuiAnimationPlayer;

/// The compact header of the match: both clubs' logos, the inning with its half, both scores, the ball, strike and out
/// count, the occupied bases with each runner's running rank, and the bar of the batting side. It draws everything from
/// the score book each time it is drawn; its two graphs, "Score" and "Count", show the numbers.
class UICommonInformation final : public KuiPanel {
public:
    /// One base: its lit sprite and the runner's running-rank icon.
    struct UIDiamond {
        Ref<Engine::Sprite> BaseSprite;
        Ref<Engine::Sprite> RankSprite;

        REFLECT_RECORD(UIDiamond, void, BaseSprite, RankSprite)
    };

    /// The inning counted from 1, followed by "表" in a top half and "裏" in a bottom half.
    static std::string InningText(int inning, bool top);

    void Show() override;
    void Hide() override;
    /// Without an animation player the numbers are not shown; the rest is drawn.
    void PlayHeaderAnimation(const std::string& name, const AnimationArgs& hash);

protected:
    void Initialize() override;
    void Draw() override;

private:
    void DrawScore();
    void DrawCount();
    void DrawDiamond();
    void DrawAttackSideCursor();

    Ref<KuiAnimationPlayer> m_HeaderAnimationPlayer;
    Ref<Engine::Sprite> m_SprHomeLogo;
    Ref<Engine::Sprite> m_SprAwayLogo;
    Ref<Engine::Sprite> m_SprHomeCursorBar;
    Ref<Engine::Sprite> m_SprAwayCursorBar;
    std::vector<UIDiamond> m_UIDiamonds;

    REFLECT(UICommonInformation, KuiPanel, m_HeaderAnimationPlayer, m_SprHomeLogo, m_SprAwayLogo, m_SprHomeCursorBar,
            m_SprAwayCursorBar, m_UIDiamonds)
};

}  // namespace Korvex
