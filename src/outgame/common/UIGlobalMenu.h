/*
 * Declares the menu's state and its button handlers, most of which are one-line scene jumps
 * through the private `RequestJumpScene`. Two button layers each pair a list of buttons with a
 * list of resting positions, and the animation code walks both by index. Duration, ease and
 * backdrop opacity are shared by opening and closing, which keeps the buttons and the backdrop in
 * step.
 */
#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "src/core/scene/GameSceneType.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A drop-down navigation menu: its button opens a layer of buttons that fly out from the button's corner, each of
/// which jumps to a scene or opens the news. Choosing the scene the player is in only closes the menu.
class UIGlobalMenu final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIGlobalMenu";
    static constexpr const char* kIconOpen = "gnavi_icon_open";
    static constexpr const char* kIconClose = "gnavi_icon_close";

    // Returns null when the resource manager is not available or the template can't be
    // instantiated. `anchorCamera` is ignored.
    static Ref<UIGlobalMenu> Instantiate(Ref<SceneObject> parent, Ref<SceneObject> anchorCamera = {});

    bool IsShowMenu() const;
    void Show() override;
    void Hide() override;
    // Opens only the layer of buttons; `Show` acts on the whole panel and leaves that layer as it
    // is.
    void ShowMenu();
    void HideMenu();
    void SetDepth(int depth) override;
    void SetEnabled(bool enabled);
    // Accepts the call and does nothing; layer buttons keep their state.
    void SetLayerButtonEnabled(bool) {}
    // `active` describes the icon, not the menu: true shows `kIconOpen`, used while the menu is
    // closed, and false shows `kIconClose`.
    void SetGlobalMenuSprite(bool active);

    void OnClickedGlobalMenu();
    void OnClickedHome() { RequestJumpScene(GameSceneType::HomeLeague); }
    void OnClickedMatchup();
    // The handler's name differs from its target: order leads to the `Dugout` scene, as online
    // matchup leads to `OutgameMenu`.
    void OnClickedOrder() { RequestJumpScene(GameSceneType::Dugout); }
    void OnClickedTown() { RequestJumpScene(GameSceneType::Town); }
    void OnClickedGacha() { RequestJumpScene(GameSceneType::Gacha); }
    void OnClickedOnlineMatchup() { RequestJumpScene(GameSceneType::OutgameMenu); }
    void OnClickedNews();
    void OnClickedMenu();

protected:
    void Initialize() override;

private:
    void StartButtonAnimation(bool in, const std::vector<Ref<Engine::Button>>& buttons, Vector3 origin,
                              const std::vector<Vector3>& positions, Action onComplete);
    void RequestJumpScene(GameSceneType sceneType);

    Ref<SceneObject> m_objMenuRoot;
    Ref<SceneObject> m_objMatchupRoot;
    std::vector<Ref<Engine::Button>> m_topLayerButtons;
    // Local positions, one per entry of `m_topLayerButtons` in the same order, zero for a null
    // button. A button added to the list after `Initialize` has no entry here and is not animated.
    std::vector<Vector3> m_topLayerButtonInitPoses;
    std::vector<Ref<Engine::Button>> m_matchupLayerButtons;
    std::vector<Vector3> m_matchupLayerButtonInitPoses;
    Ref<Engine::Sprite> m_spriteBg;
    Ref<Engine::Button> m_buttonHomeMenu;
    Ref<Engine::Sprite> m_spriteMask;
    Ref<Engine::Sprite> m_spriteMenuIcon;
    // Used for closing as well as opening, in seconds, for the button moves and the backdrop fade
    // alike.
    float m_inAnimationDuration = 0.2F;
    Engine::Ease m_inAnimationEase = Engine::Ease::OutCubic;
    // Backdrop opacity when fully open; it fades between 0 and this value.
    float m_inAnimationEndAlpha = 0.5F;

    REFLECT(UIGlobalMenu, KuiPanel, m_objMenuRoot, m_objMatchupRoot, m_topLayerButtons, m_matchupLayerButtons,
            m_spriteBg, m_buttonHomeMenu, m_spriteMask, m_spriteMenuIcon, m_inAnimationDuration, m_inAnimationEase,
            m_inAnimationEndAlpha, OnClickedGlobalMenu, OnClickedHome, OnClickedMatchup, OnClickedOrder, OnClickedTown,
            OnClickedGacha, OnClickedOnlineMatchup, OnClickedNews, OnClickedMenu)
};

}  // namespace Korvex
