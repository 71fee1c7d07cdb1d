/*
 * Runs a preview of the card-pack opening from immediate-mode buttons. PLAY and FAKE create an
 * opening manager, OnFrame watches it until it ends, and OnGui draws the controls only while there
 * is none. The reference to the manager is thus the whole playing state.
 */
#include "src/tools/LoginBonusScene.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "src/outgame/gacha/CardPackOpenManager.h"

namespace Korvex {

namespace Gui = Engine::Gui;

void LoginBonusScene::OnEnabled() {
    OutGameScene::OnEnabled();
    // Registration is paired with the removal in OnDisabled, so the controls are drawn only while
    // the scene is enabled.
    Gui::Register(*this);
}

void LoginBonusScene::OnDisabled() {
    Gui::Unregister(*this);
    OutGameScene::OnDisabled();
}

Routine LoginBonusScene::BundleLoad() {
    // The base step runs one frame later, not inside the call that started this routine.
    co_await NextFrame();
    OutGameScene::OnAssetBundleLoad();
}

Routine LoginBonusScene::Load() {
    co_await NextFrame();
    GameScene::OnLoad();
}

void LoginBonusScene::OnFrame() {
    OutGameScene::OnFrame();
    if (m_CardPackOpenManager && m_CardPackOpenManager->isEnd()) {
        // The manager's whole scene object goes, not just the component; clearing the reference
        // then brings the buttons back.
        Engine::Destroy(Ref<Referable>(Ref<SceneObject>(&m_CardPackOpenManager->Object())));
        m_CardPackOpenManager = nullptr;
    }
}

void LoginBonusScene::Play(bool forceFake) {
    m_CardPackOpenManager = CardPackOpenManager::Create(CardPackModel(), DrawCharaGachaModel(), true, false, forceFake);
}

void LoginBonusScene::OnGui() {
    if (m_CardPackOpenManager) return;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float m = w / 2;
    // The index wraps at both ends: up from 12 gives 0, and down from 0 gives 12.
    if (Gui::Button(Engine::Rect(m - 100, h - 200, 50, 50), "↑")) m_iIndex = m_iIndex == kLastIndex ? 0 : m_iIndex + 1;
    if (Gui::Button(Engine::Rect(m + 50, h - 200, 50, 50), "↓")) m_iIndex = m_iIndex == 0 ? kLastIndex : m_iIndex - 1;
    Gui::Label(Engine::Rect(m, h - 200, 50, 50), std::to_string(m_iIndex));
    if (Gui::Button(Engine::Rect(m - 150, h - 130, 100, 100), "PLAY")) Play(false);
    if (Gui::Button(Engine::Rect(m + 50, h - 130, 100, 100), "FAKE")) Play(true);
}

REGISTER(LoginBonusScene)

}  // namespace Korvex
