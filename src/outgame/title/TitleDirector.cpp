/*
 * Runs the title as a one-state graph: the start event enters Main, which opens the title panel
 * and waits for its answer. The answer comes back through a callback and either quits the
 * application or jumps to the scene that RegisterHelper picks. On the way in, the state also
 * starts the game-service sign-in if that has not been tried before.
 */
#include "src/outgame/title/TitleDirector.h"

#include "engine/storage/Preferences.h"
#include "src/data/storage/FileManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/title/RegisterHelper.h"
#include "src/outgame/title/TitleManager.h"
#include "src/platform/host/Native.h"
#include "src/platform/host/NetworkNative.h"

namespace Korvex {

REGISTER(TitleDirector)

void TitleDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<TitleStateMain>(State::Main);
}

void TitleDirector::DefineGraph(Engine::Graph& graph) {
    // The entry event leads to Main and no edge leads out of it, so a further state needs both an
    // AddState in Initialize and a place here.
    ModeGraph<State>(graph).Entry(RootBase::kStartEvent, State::Main).State(State::Main);
}

TitleStateBase::TitleStateBase() {
    if (const Ref<GameScene> scene = GameScene::I()) {
        // The cast gives null when the scene runs another kind of director; RequestNextState then
        // does nothing.
        m_director = Ref<TitleDirector>(dynamic_cast<TitleDirector*>(scene->SceneDirector().Get()));
    }
}

void TitleStateBase::RequestNextState(TitleDirector::State state) {
    if (m_director) m_director->RequestNext(state);
}

void TitleStateBase::Finish(TitleDirector::State state) {
    // The request goes in before the state ends, so the next state is already named when the base
    // class finishes this one.
    RequestNextState(state);
    StateBase::Finish();
}

void TitleStateMain::OnEnter() {
    TitleStateBase::OnEnter();
    const Ref<TitleUIManager> ui = TitleUIManager::I();
    // The panel opens ahead of the sign-in check below, whose early return would otherwise leave
    // later visits without a title.
    if (ui && ui->UITitle()) {
        ui->UITitle()->Open(Bind(this, [this](UITitle::Result result) { OnResult(result); }));
    }
    // Asked at most once an installation, whatever came of it.
    if (FileManager::IsPGSLogin()) return;
    // Marked before the sign-in starts, so a refused or failed attempt counts as well.
    FileManager::SetPGSLogin();
    // Either missing part is enough to ask: a user who is signed in but has no achievement service
    // connected still gets the request.
    if (!NetworkNative::GoGooglePlayGamesIsSignedIn() || !NetworkNative::IsAchievementServicesConnected()) {
        NetworkNative::GoGooglePlayGamesSignIn();
    }
    Engine::Preferences::Save();
}

void TitleStateMain::OnResult(UITitle::Result result) {
    switch (result) {
        case UITitle::Result::Shutdown: Native::applicationQuit(); break;
        case UITitle::Result::Start:
            // The target is worked out when the user presses start, not when the title opens, so a
            // change to the login record in between counts.
            if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(RegisterHelper::GetNextScene());
            break;
    }
}

}  // namespace Korvex
