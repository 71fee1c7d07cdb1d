/*
 * Flies the menu's buttons between local zero and their resting places while a backdrop fades in
 * or out with them. `Initialize` has to run before the first `ShowMenu` or `HideMenu`, because it
 * records the resting places that both hand to `StartButtonAnimation`. Whether the menu is open is
 * read from the active state of `m_objMenuRoot`, which `HideMenu` clears only once the backdrop
 * has faded. Scene entries pass through `RequestJumpScene`, which closes the menu whether or not a
 * jump was asked for.
 */
#include "src/outgame/common/UIGlobalMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/game/scene/GameScene.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIGlobalMenu)

namespace {

void PlaySound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

}  // namespace

Ref<UIGlobalMenu> UIGlobalMenu::Instantiate(Ref<SceneObject> parent, Ref<SceneObject> /*anchorCamera*/) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIGlobalMenu> menu = ResourceManager::I()->Instantiate<UIGlobalMenu>(IO::Category::UI, kTemplate, parent);
    if (!menu) return nullptr;
    menu->Object().ResetLocalTransform();
    return menu;
}

// Starts closed and transparent, then stores where each button rests. A null button still pushes a
// zero vector, so that index i in the position list keeps meaning index i in the button list.
void UIGlobalMenu::Initialize() {
    KuiTools::SetActive(m_objMenuRoot, false);
    KuiTools::SetActive(m_objMatchupRoot, false);
    KuiTools::SetAlpha(m_spriteBg, 0);
    m_topLayerButtonInitPoses.clear();
    for (const Ref<Engine::Button>& button : m_topLayerButtons) {
        m_topLayerButtonInitPoses.push_back(button ? button->Object().LocalPosition() : Vector3::Zero);
    }
    m_matchupLayerButtonInitPoses.clear();
    for (const Ref<Engine::Button>& button : m_matchupLayerButtons) {
        m_matchupLayerButtonInitPoses.push_back(button ? button->Object().LocalPosition() : Vector3::Zero);
    }
}

// Stays true while the closing fade runs, so a tap on the menu button during that time takes the
// closing branch again.
bool UIGlobalMenu::IsShowMenu() const {
    return m_objMenuRoot && m_objMenuRoot->ActiveSelf();
}

void UIGlobalMenu::Show() {
    KuiPanel::Show();
}

// Closes without animation, unlike `HideMenu`: the menu root goes inactive at once.
void UIGlobalMenu::Hide() {
    KuiPanel::Hide();
    KuiTools::SetActive(m_objMenuRoot, false);
}

void UIGlobalMenu::SetDepth(int depth) {
    KuiPanel::SetDepth(depth);
}

// The mask is the inverse of the button: it shows while the menu button can't be pressed.
void UIGlobalMenu::SetEnabled(bool enabled) {
    if (m_buttonHomeMenu) m_buttonHomeMenu->SetInteractable(enabled);
    KuiTools::SetActive(m_spriteMask, !enabled);
}

void UIGlobalMenu::SetGlobalMenuSprite(bool active) {
    KuiTools::SetSpriteName(m_spriteMenuIcon, active ? kIconOpen : kIconClose);
}

// With `in`, the buttons move from `origin` to `positions`; otherwise they move back. The loop
// ends at the shorter list and skips null buttons. `onComplete` is attached to every button's
// tween, so with three buttons it runs three times and has to be harmless when repeated.
void UIGlobalMenu::StartButtonAnimation(bool in, const std::vector<Ref<Engine::Button>>& buttons, Vector3 origin,
                                        const std::vector<Vector3>& positions, Action onComplete) {
    for (size_t i = 0; i < buttons.size() && i < positions.size(); ++i) {
        if (!buttons[i]) continue;
        const Ref<SceneObject> object(buttons[i]->Object());
        // A move still running from the opposite direction would fight the new one over the same
        // position, so it is stopped before the button is put at its start.
        Engine::Tweens::Kill(object);
        object->SetLocalPosition(in ? origin : positions[i]);
        Engine::Tween tween = Engine::Tweens::LocalMove(object, in ? positions[i] : origin, m_inAnimationDuration)
                                  .SetEase(m_inAnimationEase);
        if (onComplete) tween.OnComplete(onComplete);
    }
}

void UIGlobalMenu::ShowMenu() {
    KuiTools::SetActive(m_objMatchupRoot, false);
    KuiTools::SetActive(m_objMenuRoot, true);
    StartButtonAnimation(true, m_topLayerButtons, Vector3::Zero, m_topLayerButtonInitPoses, {});
    if (m_spriteBg) {
        // A fade-out left over from `HideMenu` carries the callback that deactivates the menu
        // root, so it is stopped before the fade-in begins.
        TweenUtils::Kill(Ref<Referable>(m_spriteBg), false);
        TweenUtils::DOAlpha(m_spriteBg, m_inAnimationEndAlpha, m_inAnimationDuration).SetEase(m_inAnimationEase);
    }
}

void UIGlobalMenu::HideMenu() {
    StartButtonAnimation(false, m_topLayerButtons, Vector3::Zero, m_topLayerButtonInitPoses, {});
    // Runs when the backdrop fade ends. The fade lasts as long as the button moves, so the root
    // stays active until the buttons are back at the origin. Without a backdrop there is no fade
    // to wait for and the root goes inactive at once.
    const Action closed = Bind(this, [this] {
        SetGlobalMenuSprite(true);
        KuiTools::SetActive(m_objMenuRoot, false);
    });
    if (m_spriteBg) {
        TweenUtils::Kill(Ref<Referable>(m_spriteBg), false);
        TweenUtils::DOAlpha(m_spriteBg, 0, m_inAnimationDuration).SetEase(m_inAnimationEase).OnComplete(closed);
    } else {
        closed();
    }
    // The matchup layer flies back only if it is showing. Its callback runs once per button, and
    // deactivating the root again changes nothing.
    if (m_objMatchupRoot && m_objMatchupRoot->ActiveSelf()) {
        StartButtonAnimation(false, m_matchupLayerButtons, Vector3::Zero, m_matchupLayerButtonInitPoses,
                             Bind(this, [this] { KuiTools::SetActive(m_objMatchupRoot, false); }));
    }
}

void UIGlobalMenu::OnClickedGlobalMenu() {
    if (IsShowMenu()) {
        PlaySound(SoundId::UISE::Cancel);
        // Switches the icon at the tap; the other ways into `HideMenu` leave it until the fade
        // ends.
        SetGlobalMenuSprite(true);
        HideMenu();
    } else {
        PlaySound(SoundId::UISE::Button1);
        SetGlobalMenuSprite(false);
        ShowMenu();
    }
}

// Scene names are compared as text, so the active scene's name has to equal the enumerator's name
// for the current scene to be recognised. In that case only the cancel sound plays and the menu
// closes.
void UIGlobalMenu::RequestJumpScene(GameSceneType sceneType) {
    if (Engine::Scenes::ActiveName() != EnumName(sceneType)) {
        PlaySound(SoundId::UISE::Button2);
        if (GameScene::IsValid()) GameScene::I()->RequestJumpScene(sceneType, nullptr);
    } else {
        PlaySound(SoundId::UISE::Cancel);
    }
    HideMenu();
}

void UIGlobalMenu::OnClickedMatchup() {
    PlaySound(SoundId::UISE::Button2);
    RequestJumpScene(GameSceneType::HomeLeague);
}

// Opens the news over the menu, which stays open beneath it.
void UIGlobalMenu::OnClickedNews() {
    PlaySound(SoundId::UISE::Button2);
    if (UIManager::IsValid()) UIManager::I()->OpenNews(-1);
}

void UIGlobalMenu::OnClickedMenu() {
    PlaySound(SoundId::UISE::Cancel);
    HideMenu();
}

}  // namespace Korvex
