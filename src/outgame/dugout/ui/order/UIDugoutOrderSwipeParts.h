#pragma once

#include <vector>

#include "src/outgame/dugout/ui/DugoutSwipePanel.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DugoutOrderStatus;
class UIDugoutBackground;

/// Above the order screen's pages: the page buttons and titles, the mode buttons while nothing is chosen, and while an
/// exchange is being chosen the two status panels and a balloon at the second chosen place.
class UIDugoutOrderSwipeParts final : public DugoutSwipePartsPanel {
public:
    NESTED_ENUM(BalloonPos, int, Top = 0, Buttom = 1, Left = 2, Right = 3)

    static inline const Color DeactiveColor{1, 1, 1, 1};
    static inline const Color ActiveColor{1, 1, 1, 1};

    void Show() override;
    void Hide() override;
    void OnChangePage(int page) override;
    /// The background layer of the page.
    void ChangeBackground(int page);
    /// Follows the second chosen slot, or hides when there is none or it is out of view.
    void DrawChangeBalloon();
    void SetBalloonPos(BalloonPos pos);

protected:
    void OnStart() override;
    void OnPlayingUpdate() override;
    void Draw() override;

private:
    std::vector<Ref<Engine::Button>> m_PageButtons;
    std::vector<Ref<Engine::Sprite>> m_PageTitleSprites;
    Ref<SceneObject> m_Status1Parent;
    Ref<SceneObject> m_Status2Parent;
    Ref<SceneObject> m_ChangeBalloonTransform;
    Ref<SceneObject> m_ChangeBalloonTop;
    Ref<SceneObject> m_ChangeBalloonButtom;
    Ref<SceneObject> m_ChangeBalloonLeft;
    Ref<SceneObject> m_ChangeBalloonRight;
    Ref<SceneObject> m_ChangeRoot;
    Ref<SceneObject> m_ButtonRoot;
    Ref<Engine::Button> m_OrderButton;
    Ref<Engine::Button> m_PowerUpButton;
    Ref<Engine::Button> m_SellButton;
    Ref<Engine::Button> m_OrderSkillButton;
    Ref<DugoutOrderStatus> m_Status1;
    Ref<DugoutOrderStatus> m_Status2;
    Ref<UIDugoutBackground> m_background;

    REFLECT(UIDugoutOrderSwipeParts, DugoutSwipePartsPanel, m_PageButtons, m_PageTitleSprites, m_Status1Parent,
            m_Status2Parent, m_ChangeBalloonTransform, m_ChangeBalloonTop, m_ChangeBalloonButtom, m_ChangeBalloonLeft,
            m_ChangeBalloonRight, m_ChangeRoot, m_ButtonRoot, m_OrderButton, m_PowerUpButton, m_SellButton,
            m_OrderSkillButton)
};

}  // namespace Korvex
