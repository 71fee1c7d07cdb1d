/*
 * Wires the gacha scene's states to their screens and carries a draw from request to effect.
 * Entering the send state shows the disable panel and sends the request. The answer waits for a
 * fade-out, then updates the user data, builds the drawn players and loads their assets, and after
 * that forces the effect state, which fades back in. The states hold no draw data of their own:
 * they share it through the UI manager, which gives the gacha id and the token, and the gacha
 * manager, which keeps the players.
 */
#include "src/outgame/gacha/draw/GachaDirector.h"

#include "src/audio/SoundManager.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/NetworkManager.h"
#include "src/net/api/cards/GachaMessages.h"
#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/outgame/gacha/draw/GachaRequestManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(GachaDirector, GachaUI)

namespace {

constexpr float kMusicFade = 0.5f;

// Looked up afresh at each use, so callers test for null instead of holding a reference over a
// callback.
Ref<GachaUIManager> Ui() {
    return GachaUIManager::I();
}

}  // namespace

void GachaDirector::Initialize() {
    TypedDirector::Initialize();
    AddState<GachaStateMain>(State::Main);
    AddState<GachaStateDetail>(State::Detail);
    // One class serves both confirm states and another both result states. The flag passed here
    // tells them apart: single or set draw, and fade-in or none.
    AddState<GachaStateConfirm>(State::ConfirmOnce, false);
    AddState<GachaStateConfirm>(State::ConfirmSet, true);
    AddState<GachaStateSend>(State::Send);
    AddState<GachaStateEffect>(State::Effect);
    AddState<GachaStateResult>(State::Result, true);
    AddState<GachaStateResult>(State::ResultBack, false);
    AddState<GachaStateResultInfo>(State::ResultInfo);
}

Ref<GachaDirector> GachaDirector::Current() {
    const Ref<GameScene> scene = GameScene::I();
    return scene && scene->SceneDirector() ? scene->SceneDirector().As<GachaDirector>() : nullptr;
}

// Does nothing when the scene has no gacha director, so a late callback may call it after the
// scene has changed.
void GachaDirector::Force(State state) {
    if (const Ref<GachaDirector> director = Current()) director->ForceChangeState(state);
}

void GachaStateMain::OnEnter() {
    if (const Ref<GachaUIManager> ui = Ui()) ui->ResetDisable();
}

void GachaStateMain::OnTutorialCallFunc(const std::string& param) {
    if (param != "OrderButtonOpen") return;
    if (const Ref<GachaUIManager> ui = Ui()) ui->DisableGachaButton();
}

void GachaStateDetail::OnEnter() {
    if (const Ref<GachaUIManager> ui = Ui()) ui->NextDetail();
}

void GachaStateConfirm::OnEnter() {
    if (const Ref<GachaUIManager> ui = Ui()) ui->OpenDialog(m_isSet);
}

void GachaStateSend::OnEnter() {
    const Ref<GachaUIManager> ui = Ui();
    if (!ui) return;
    ui->ShowDisablePanel(true);
    GachaRequestManager::RequestDrawCharaGacha(
        ui->gachaId(), ui->abc(),
        Bind(this, [this](std::shared_ptr<DrawCharaGachaResponse> response) { OnResponse(std::move(response)); }));
}

void GachaStateSend::OnResponse(std::shared_ptr<DrawCharaGachaResponse> response) {
    if (!UIManager::IsValid()) return;
    // The answer is applied once the screen has faded out, which keeps the texture clearing and
    // model building below out of sight. The lambda shares ownership of the response, so it lives
    // until then.
    UIManager::I()->FadeOut(Bind(this, [response] {
        if (NetworkManager::IsValid()) NetworkManager::I()->ClearMemoryTexture();
        UniformNumberCreator::ClearTexture();
        if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
            if (response->user) data->SetUser(response->user);
            // Each returned item replaces the held one of its id in place; an item that is not held is not added.
            std::vector<UserItemModel> items = data->UserItems();
            for (const UserItemModel& returned : response->userItems) {
                const auto held = std::ranges::find(items, returned.id, &UserItemModel::id);
                if (held != items.end()) *held = returned;
            }
            data->SetUserItems(items);
        }
        const Ref<GachaManager> manager = GachaManager::I();
        if (manager) {
            // A missing model gives an empty list rather than no call, so the players of the
            // previous draw do not linger. This must run before the load below, which reads the
            // list built here.
            manager->CreateDrawCharaGachaPlayerInfo(response->model ? response->model->ucdms : CardList{},
                                                    response->itemList);
        }
        const Ref<GachaUIManager> ui = Ui();
        if (!ui || !manager) return;
        // The next draw sends this token: `OnEnter` reads it back through `abc()`.
        ui->SetAbc(response->abc);
        ui->ChangeEffect(true);
        ui->LoadCharaAssetBundle(manager->drawCharaGachaPlayerInfos(), [] {
            // Loading may end later, so both managers are fetched and tested again. The models are
            // created before the state changes, because the effect starts as soon as its state is
            // entered.
            const Ref<GachaUIManager> loaded = Ui();
            const Ref<GachaManager> drawn = GachaManager::I();
            if (!loaded || !drawn) return;
            loaded->CreateCharaModel(drawn->drawCharaGachaPlayerInfos(), GachaUIManager::AVATAR_MODE::EFFECT,
                                     loaded->uiGachaEffectAvatarRoot());
            GachaDirector::Force(GachaState::Effect);
        });
    }));
}

// This also covers a draw refused for lack of gold, where the request manager forces another state
// and `OnResponse` is not called.
void GachaStateSend::OnExit() {
    if (const Ref<GachaUIManager> ui = Ui()) ui->ShowDisablePanel(false);
}

void GachaStateEffect::OnEnter() {
    if (const Ref<TutorialEventManager> tutorial = TutorialEventManager::I()) {
        tutorial->StartTriggerCustom("GachaEffectStart");
    }
    if (const Ref<GachaUIManager> ui = Ui()) ui->StartEffect();
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(SoundId::BGM::OutGame, false, kMusicFade);
    // Lifts the fade-out begun in `GachaStateSend::OnResponse`, once the effect has been started.
    if (UIManager::IsValid()) UIManager::I()->FadeIn({});
}

void GachaStateResult::OnEnter() {
    if (const Ref<GachaUIManager> ui = Ui()) ui->ResetDisable();
    if (m_isFade && UIManager::IsValid()) UIManager::I()->FadeIn({});
}

void GachaStateResultInfo::OnEnter() {
    if (const Ref<GachaUIManager> ui = Ui()) {
        ui->NextResultInfo();
        ui->SetResultInfo();
    }
}

}  // namespace Korvex
