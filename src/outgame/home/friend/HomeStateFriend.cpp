/*
 * Runs the friend-match part of home as three states that share HomeManager's room data. On
 * entering, a state finds its screen and opens it with OnResult as the callback, and the result
 * picks the next state or starts a room. The menu leads to the editor or to the number pad, and
 * Back from either returns to the menu. Joining sends the number typed on the pad as a request,
 * and a good answer fills GlobalDataManager before the match scene is asked for.
 */
#include "src/outgame/home/friend/HomeStateFriend.h"

#include <charconv>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/battle/MatchingMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateFriend, Friend)
REGISTER_HOME_STATE(HomeStateFriendCreate, FriendCreate)
REGISTER_HOME_STATE(HomeStateFriendParticipation, FriendParticipation)

namespace {

constexpr float kDofPauseSeconds = 0.5f;

// Used as the menu is left for a room, the editor or the pad; the menu's Back does without it.
void PauseDof() {
    if (const Ref<PostEffectManager> effects = PostEffectManager::I()) {
        effects->ActiveDoF(PostEffectManager::DoFType::Pause, kDofPauseSeconds);
    }
}

void DofOff() {
    if (const Ref<PostEffectManager> effects = PostEffectManager::I()) effects->DeactiveDoF();
}

}  // namespace

void HomeStateFriend::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<HomeNetworkManager> network = HomeNetworkManager::I();
    // Kept as an action because it may have to wait: with a network manager it is handed to the
    // match info request, without one it runs at once, so the menu still opens.
    const Action open = Bind(this, [this] {
        if (const Ref<HomeManager> home = HomeManager::I()) home->ResetFriendInvitationNewFlag();
        DofOff();
        if (const Ref<UIHomeFriend> menu = HomeUIManager::Find<UIHomeFriend>(HomeScreen::UIHomeFriend)) {
            menu->Open(Bind(this, &HomeStateFriend::OnResult));
        }
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            if (const Ref<UIHomeLeagueBackground> background = screens->GetUIHomeLeagueBackground()) {
                background->SetFriend();
            }
        }
        FileManager::SetInGamePlayMode(InGamePlayMode::Player);
        if (const Ref<UIManager> ui = UIManager::I()) ui->OpenPopups(GlobalDataManager::I()->SuitablePopups(), nullptr);
    });
    if (network) {
        network->RequestFriendMatchInfo(open);
    } else {
        open();
    }
}

void HomeStateFriend::OnResult(UIHomeFriend::Result result) {
    const Ref<HomeManager> home = HomeManager::I();
    using Result = UIHomeFriend::Result;
    // The six room results ask for no other state and let HomeManager make the room; the last
    // three results move on to another state.
    switch (result) {
        case Result::CreateLight:
            PauseDof();
            if (home) home->CreateFriendRoomPreset1Ining();
            return;
        case Result::CreateDefault:
            PauseDof();
            if (home) home->CreateFriendRoomPreset3Ining();
            return;
        case Result::CreateFull:
            PauseDof();
            if (home) home->CreateFriendRoomPreset9Ining();
            return;
        case Result::CreateTest:
            PauseDof();
            if (home) home->CreateFriendRoomPresetTest();
            return;
        case Result::CreateTest2:
            PauseDof();
            if (home) home->CreateFriendRoomPresetTest2();
            return;
        case Result::CreateTest3:
            PauseDof();
            if (home) home->CreateFriendRoomPresetTest3();
            return;
        case Result::CreateCustom:
            PauseDof();
            RequestNextState(HomeDirector::State::FriendCreate);
            return;
        case Result::Participation:
            PauseDof();
            RequestNextState(HomeDirector::State::FriendParticipation);
            return;
        case Result::Back: RequestNextState(HomeDirector::State::Main); return;
    }
}

void HomeStateFriendCreate::OnEnter() {
    HomeStateBase::OnEnter();
    // Done before the editor opens, so that the settings of an earlier visit are gone when it is
    // shown.
    if (const Ref<HomeManager> home = HomeManager::I()) home->ResetFriendRoomSettings();
    if (const Ref<UIHomeFriendCreate> editor =
            HomeUIManager::Find<UIHomeFriendCreate>(HomeScreen::UIHomeFriendCreate)) {
        editor->Open(Bind(this, &HomeStateFriendCreate::OnResult));
    }
}

void HomeStateFriendCreate::OnResult(UIHomeFriendCreate::Result result) {
    if (result == UIHomeFriendCreate::Result::Back) {
        // HomeStateFriend switches the effect off too, but inside the action it gives to its
        // network request; doing it here does not wait for that request.
        DofOff();
        RequestNextState(HomeDirector::State::Friend);
        return;
    }
    const Ref<HomeManager> home = HomeManager::I();
    if (!home) return;
    // Zero counts as no stadium chosen. A random one is put in before CreateFriendRoom runs, so
    // the room is still asked for with a stadium, and the log records the case.
    if (home->m_friendStadiumId == 0) {
        home->m_friendStadiumId = HomeManager::GetRandomStadiumId();
        Engine::Log::Error("HomeManager.I.m_friendStadiumId is zero.");
    }
    home->CreateFriendRoom();
}

void HomeStateFriendParticipation::OnEnter() {
    HomeStateBase::OnEnter();
    if (const Ref<UIHomeFriendParticipation> pad =
            HomeUIManager::Find<UIHomeFriendParticipation>(HomeScreen::UIHomeFriendParticipation)) {
        pad->Open(Bind(this, &HomeStateFriendParticipation::OnResult));
    }
}

void HomeStateFriendParticipation::OnResult(UIHomeFriendParticipation::Result result) {
    if (result == UIHomeFriendParticipation::Result::Back) {
        DofOff();
        RequestNextState(HomeDirector::State::Friend);
        return;
    }
    ToEnter();
}

void HomeStateFriendParticipation::ToEnter() {
    const Ref<HomeManager> home = HomeManager::I();
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!home || !network) return;
    BattleMatchingManualRequest request;
    const std::string& text = home->m_roomIdString;
    // from_chars throws nothing and reads digits up to the first other character, so "0123" gives
    // 123: the request carries a number, not the typed text. Empty text leaves quickRoomId at its
    // initial value.
    std::from_chars(text.data(), text.data() + text.size(), request.quickRoomId);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The pad reports Enter after its starter selection has stored the card here, so this is the
    // card just chosen. With none stored, starterId keeps its initial value.
    if (global && global->SelectStarter()) request.starterId = global->SelectStarter()->id;
    network->Request<BattleMatchingManualResponse>(
        request, Bind(this, [this](const std::shared_ptr<BattleMatchingManualResponse>& response) {
            if (!response) return;
            if (response->HasError()) {
                // The pad again, after the common handling has told of the error.
                if (m_director) m_director->RestartFsmState();
                return;
            }
            GlobalDataManager& data = *GlobalDataManager::I();
            // Flag, room and seed are stored before the scene is requested, so they are in place
            // whenever it starts to load. An answer without a room leaves the earlier room data as
            // it was.
            data.SetIsFriendRoom(true);
            if (response->quickRoom) data.SetQuickRoomData(*response->quickRoom);
            data.SetPvpGameRandomSeed(response->seed);
            if (const Ref<GameScene> scene = GameScene::I()) scene->RequestAddScene(GameSceneType::Pvp, nullptr, true);
        }));
}

}  // namespace Korvex
