/*
 * Carries the dugout between the order screen, the power-up target list and the material
 * selection. An Enter state brings its screens up, an End state fades out and takes down what the
 * destination does not need, and both hand over through Finish, as a rule with the state the
 * director was asked for. Screen changes sit inside FadeThen callbacks, where true covers the
 * screen and false uncovers it. The base OnEnter is called by hand: without waiting for the fade
 * in the Enter states, but from a fade callback in the End states.
 */
#include "src/outgame/dugout/states/DugoutPowerUpStates.h"

#include "src/game/scene/GameScene.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpList.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpSelectList.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStatePowerUpEnter, PowerUpEnter)
REGISTER_DUGOUT_STATE(DugoutStatePowerUp, PowerUp)
REGISTER_DUGOUT_STATE(DugoutStatePowerUpEnd, PowerUpEnd)
REGISTER_DUGOUT_STATE(DugoutStatePowerUpSelectEnter, PowerUpSelectEnter)
REGISTER_DUGOUT_STATE(DugoutStatePowerUpSelect, PowerUpSelect)
REGISTER_DUGOUT_STATE(DugoutStatePowerUpSelectEnd, PowerUpSelectEnd)

namespace {

// Null when there is no DugoutUI, so callers test the result before using it.
Ref<UIDugoutBackground> Background() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    return registry ? registry->Background() : nullptr;
}

void StopPreload() {
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->StopPreloadTexture();
}

}  // namespace

// Two nested fades swap the screens: the callback of the first hides the order screen, and the
// callback of the second shows the target list and finishes. The base OnEnter at the end does not
// wait for either of them.
void DugoutStatePowerUpEnter::OnEnter() {
    StopPreload();
    UIGlobalFooter::Close();
    UIManager::FadeThen(true, Bind(this, [this] {
                            if (const Ref<UIDugoutBackground> background = Background()) {
                                background->HideOrderTexture1();
                                background->HideOrderTexture2();
                                background->HideOrderTexture3();
                            }
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                registry->HideUI(DugoutUI::UIType::OrderSwipe);
                                registry->HideUI(DugoutUI::UIType::OrderSwipeParts);
                                registry->HideUI(DugoutUI::UIType::OrderFooter);
                            }
                            // Started from inside the first callback, so uncovering cannot begin
                            // before the order screen is hidden.
                            UIManager::FadeThen(
                                false, Bind(this, [this] {
                                    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                        // Set ahead of the ShowUI calls, so whatever they trigger
                                        // already finds the PowerUp mode.
                                        registry->SetCurrentOrderMode(DugoutUI::OrderMode::PowerUp);
                                        if (const Ref<UIDugoutBackground> background = Background())
                                            background->ShowPowerUp();
                                        registry->ShowUI(DugoutUI::UIType::PowerUpSwipe);
                                        if (const Ref<UIDugoutPowerUpList> list =
                                                DugoutUI::ScreenAs<UIDugoutPowerUpList>(DugoutUI::UIType::PowerUpSwipe);
                                            list && list->Collection()) {
                                            list->Collection()->Reposition(false);
                                        }
                                        registry->ShowUI(DugoutUI::UIType::PowerUpSwipeParts);
                                    }
                                    // Comes last, once the screens are up. A request for PowerUp
                                    // ends there, and a request for a state further on is passed
                                    // along; PowerUp is also the fallback without a director.
                                    Finish(m_Director ? m_Director->RequestedState() : State::PowerUp);
                                }));
                        }));
    DugoutCommonState::OnEnter();
}

// Serves two exits. If PowerUpEnd itself was requested, there is no next state, so the scene is
// asked to return, with no fade, no Finish and no base OnEnter. With another request, such as
// Order, it fades out, finishes with that state and hides the target list.
void DugoutStatePowerUpEnd::OnEnter() {
    // Applied at once because the base OnEnter, which also sets the input gate, runs only in the
    // fade callback.
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->SetEnableState(IsEnableUI());
    if (m_Director && m_Director->RequestedState() == State::PowerUpEnd) {
        if (const Ref<GameScene> scene = GameScene::I()) scene->RequestReturnScene();
        return;
    }
    UIManager::FadeThen(true, Bind(this, [this] {
                            // Finish does not end the callback: the background and both target
                            // list screens are still hidden after it, in the same call.
                            Finish(m_Director ? m_Director->RequestedState() : State::Order);
                            if (const Ref<UIDugoutBackground> background = Background()) background->HidePowerUp();
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                registry->HideUI(DugoutUI::UIType::PowerUpSwipe);
                                registry->HideUI(DugoutUI::UIType::PowerUpSwipeParts);
                            }
                            DugoutCommonState::OnEnter();
                        }));
}

// Only uncovers the screen; it neither fades out nor hides the target list, which stays shown
// beneath the selection.
void DugoutStatePowerUpSelectEnter::OnEnter() {
    StopPreload();
    // Needed here as well, because DugoutStatePowerUpSelectEnd hides this background when it
    // leaves for anything other than PowerUp.
    if (const Ref<UIDugoutBackground> background = Background()) background->ShowPowerUp();
    UIManager::FadeThen(false, Bind(this, [this] {
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                registry->SetCurrentOrderMode(DugoutUI::OrderMode::PowerUpSelect);
                                // Marks the player lists before ShowUI, so the mark is already set
                                // when the selection appears.
                                DugoutPlayerList::SetDirtyAll();
                                registry->ShowUI(DugoutUI::UIType::PowerUpSelect);
                                if (const Ref<UIDugoutPowerUpSelectList> list =
                                        DugoutUI::ScreenAs<UIDugoutPowerUpSelectList>(DugoutUI::UIType::PowerUpSelect);
                                    list && list->Collection()) {
                                    list->Collection()->Reposition(false);
                                }
                            }
                            Finish(m_Director ? m_Director->RequestedState() : State::PowerUpSelect);
                        }));
    DugoutCommonState::OnEnter();
}

void DugoutStatePowerUpSelect::OnEnter() {
    // DugoutStatePowerUpSelectEnter does not touch the shared footer, so it is closed here.
    UIGlobalFooter::Close();
    DugoutCommonState::OnEnter();
}

// Drops the selected icon and the chosen materials before the fade, whatever the destination. The
// callback then splits: PowerUp uncovers the list underneath, and other requests also hide the
// power-up background.
void DugoutStatePowerUpSelectEnd::OnEnter() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->SetEnableState(IsEnableUI());
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->DeselectIcon();
    if (const Ref<UIDugoutPowerUpSelectList> list =
            DugoutUI::ScreenAs<UIDugoutPowerUpSelectList>(DugoutUI::UIType::PowerUpSelect)) {
        list->ClearSelectCharaList();
    }
    UIManager::FadeThen(true, Bind(this, [this] {
                            DugoutPlayerList::SetDirtyAll();
                            if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                registry->HideUI(DugoutUI::UIType::PowerUpSelect);
                                registry->HideUI(DugoutUI::UIType::OrderFooter);
                            }
                            // Read after the fade rather than on entry, so the branch follows the
                            // request the director holds at that moment.
                            const State requested = m_Director ? m_Director->RequestedState() : State::PowerUp;
                            if (requested == State::PowerUp) {
                                // Back to the target list, which stayed under the select list: it comes out of the fade
                                // as the power-up's entry shows it, or the faded screen would stay over it and take
                                // every press.
                                if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                    registry->SetCurrentOrderMode(DugoutUI::OrderMode::PowerUp);
                                }
                                // This fade has to be started here, since DugoutStatePowerUp has
                                // no OnEnter of its own that would uncover the screen.
                                UIManager::FadeThen(false, Bind(this, [this] {
                                                        Finish(State::PowerUp);
                                                        DugoutCommonState::OnEnter();
                                                    }));
                                return;
                            }
                            if (const Ref<UIDugoutBackground> background = Background()) background->HidePowerUp();
                            Finish(requested);
                            // For Detail the path is HidePowerUp, Finish(Detail), then the Order
                            // mode. Other requests that get this far leave the mode as it was.
                            if (requested == State::Detail) {
                                if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                    registry->SetCurrentOrderMode(DugoutUI::OrderMode::Order);
                                }
                            }
                            DugoutCommonState::OnEnter();
                        }));
}

}  // namespace Korvex
