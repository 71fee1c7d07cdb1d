/*
 * Plays a sample card-pack opening from two on-screen buttons. A press asks the server for the
 * user's deck, SampleDraw copies a few of its cards, and StartSequence creates the opening
 * manager. OnFrame watches for the end and removes the manager, after which OnGui shows the
 * buttons again.
 */
#include "src/tools/viewers/LoginBonusScene.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/outgame/gacha/CardPackOpenManager.h"

namespace Korvex {

namespace Gui = Engine::Gui;

void LoginBonusScene::OnEnabled() {
    OutGameScene::OnEnabled();
    Gui::Register(*this);
}

void LoginBonusScene::OnDisabled() {
    // Undoes OnEnabled in reverse order, so drawing stops before the base scene is disabled.
    Gui::Unregister(*this);
    OutGameScene::OnDisabled();
}

Routine LoginBonusScene::BundleLoad() {
    // The base step runs one frame after the scene's own hook has returned.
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
        // The object is reached through the manager, so it is destroyed before the reference is
        // cleared. Clearing it brings the buttons back.
        Engine::Destroy(Ref<Referable>(Ref<SceneObject>(&m_CardPackOpenManager->Object())));
        m_CardPackOpenManager = nullptr;
    }
}

CardPackModel LoginBonusScene::SamplePack() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && !global->CardPackData().empty()) return global->CardPackData().front();
    return CardPackModel();
}

DrawCharaGachaModel LoginBonusScene::SampleDraw(const CardList& deck) {
    DrawCharaGachaModel draw;
    for (const CardPtr& card : deck) {
        if (!card || !card->c) continue;
        // Copies: the sequence marks what it shows, and the deck's own cards stay as they are.
        auto shown = std::make_shared<UserCharaDataModel>(*card);
        // Read before the push, so the list is still empty for the first card alone.
        shown->isNew = draw.ucdms.empty();
        draw.ucdms.push_back(std::move(shown));
        // A deck with fewer usable cards than CARD_MAX gives a shorter draw, down to an empty one.
        if (static_cast<int>(draw.ucdms.size()) == CardPackOpenManager::CARD_MAX) break;
    }
    return draw;
}

void LoginBonusScene::Play(bool forceFake) {
    // The sample pack holds three players of the user's deck, asked of the server afresh each time.
    m_isAsking = true;
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) {
        // Without a network the sequence still plays, with no cards. This path and the reply below
        // both go through StartSequence, which clears m_isAsking; a path that skipped it would
        // leave the buttons hidden.
        StartSequence(DrawCharaGachaModel(), forceFake);
        return;
    }
    network->Request<MyDeckResponse>(
        MyDeckRequest(), Bind(this, [this, forceFake](const std::shared_ptr<MyDeckResponse>& reply) {
            const bool ok = reply && !reply->HasError();
            if (!ok) Engine::Log::Warning("the sample pack has no cards: no deck came");
            StartSequence(ok ? SampleDraw(reply->myDeck) : DrawCharaGachaModel(), forceFake);
        }));
}

void LoginBonusScene::StartSequence(const DrawCharaGachaModel& draw, bool forceFake) {
    m_isAsking = false;
    m_CardPackOpenManager = CardPackOpenManager::Create(SamplePack(), draw, true, false, forceFake);
}

void LoginBonusScene::OnGui() {
    // No buttons while a deck is awaited or a sequence plays, so a second press cannot replace the
    // running manager.
    if (m_CardPackOpenManager || m_isAsking) return;
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float m = w / 2;
    // The index runs from 0 to kLastIndex and wraps both ways: up from 12 gives 0, down from 0
    // gives 12.
    if (Gui::Button(Engine::Rect(m - 100, h - 200, 50, 50), "↑")) m_iIndex = m_iIndex == kLastIndex ? 0 : m_iIndex + 1;
    if (Gui::Button(Engine::Rect(m + 50, h - 200, 50, 50), "↓")) m_iIndex = m_iIndex == 0 ? kLastIndex : m_iIndex - 1;
    Gui::Label(Engine::Rect(m, h - 200, 50, 50), std::to_string(m_iIndex));
    if (Gui::Button(Engine::Rect(m - 150, h - 130, 100, 100), "PLAY")) Play(false);
    if (Gui::Button(Engine::Rect(m + 50, h - 130, 100, 100), "FAKE")) Play(true);
}

REGISTER(LoginBonusScene)

}  // namespace Korvex
