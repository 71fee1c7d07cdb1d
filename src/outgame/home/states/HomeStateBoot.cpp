/*
 * Runs the first steps of home as a chain in which each step starts the next from its callback:
 * popups, the dialog for the packs last got, the opening of ready packs, then the change to the
 * director's boot state. A step that has nothing to show, or no panel to show it on, calls the
 * next one directly, so the chain does not stall there. The callbacks hold the director and look
 * the state up again by its id instead of capturing this.
 */
#include "src/outgame/home/states/HomeStateBoot.h"

#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/HomeEventDetailParam.h"
#include "src/data/state/UserCardPackData.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/panels/UIHomeCardPackOpen.h"
#include "src/outgame/social/events/UIHomeEventDetailList.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateBoot, Boot)

namespace {

// Called once a pack panel has been set up and again just before the state changes; without a
// UIManager it does nothing.
void EndTips() {
    if (UIManager::IsValid()) UIManager::I()->EndTips();
}

}  // namespace

void HomeStateBoot::OnEnter() {
    if (UIManager::IsValid() && GlobalDataManager::IsValid()) {
        const Ref<HomeDirector> director = m_director;
        UIManager::I()->OpenPopups(GlobalDataManager::I()->BeforeLoginBonusPopups(), [director] {
            if (!director) return;
            if (const auto boot = director->FindState<HomeStateBoot>(HomeDirector::State::Boot)) boot->GotoEnter();
        });
        return;
    }
    GotoEnter();
}

void HomeStateBoot::GotoEnter() {
    // Until the BeforeDugoutHomeOrder tutorial has ended, both pack steps are skipped and the boot
    // goes straight to its target. A missing tutorial manager counts as ended.
    if (!TutorialEventManager::IsValid() ||
        TutorialEventManager::I()->IsTutorialEnd(TutorialId::BeforeDugoutHomeOrder)) {
        CheckCardPack();
    } else {
        OnChangeState();
    }
    HomeStateBase::OnEnter();
}

void HomeStateBoot::CheckCardPack() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIHomeCardPackOpen> opener = screens ? screens->GetUIHomeCardPackOpen() : nullptr;
    // No user, no last pack id and no panel are all treated as nothing to announce, and the chain
    // moves on without waiting for a callback.
    if (!data || !data->User() || data->User()->lastGotPackId.empty() || !opener) {
        OpenCardPack();
        return;
    }
    opener->Object().SetActive(true);
    const Ref<HomeDirector> director = m_director;
    opener->SetupPackGet([director] {
        if (!director) return;
        if (const auto boot = director->FindState<HomeStateBoot>(HomeDirector::State::Boot)) boot->OpenCardPack();
    });
    EndTips();
}

void HomeStateBoot::OpenCardPack() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    // The panel is fetched only when at least one opener is complete, so a null opener stands for
    // no ready pack as well as for no panel, and the one test below covers both.
    const Ref<UIHomeCardPackOpen> opener =
        packs && packs->GetCompleteOpenerCount() >= 1 && screens ? screens->GetUIHomeCardPackOpen() : nullptr;
    if (!opener) {
        OnChangeState();
        return;
    }
    opener->Object().SetActive(true);
    const Ref<HomeDirector> director = m_director;
    opener->SetupCardOpen([director] {
        if (!director) return;
        if (const auto boot = director->FindState<HomeStateBoot>(HomeDirector::State::Boot)) boot->OnChangeState();
    });
    EndTips();
}

void HomeStateBoot::OnChangeState() {
    if (!m_director) return;
    const HomeDirector::State target = m_director->BootState();
    // The main camera is not started here for the two league states; HomeStateLeaguePanorama
    // starts it itself when it exits.
    if (target != HomeDirector::State::LeaguePanorama && target != HomeDirector::State::LeagueOwner) {
        if (const Ref<HomeCameraManager> cameras = HomeCameraManager::I()) cameras->PlayMainCamera();
    }
    EndTips();
    ChangeState(target, m_director->BootParam());
}

void HomeStateBoot::ChangeState(HomeDirector::State state, const std::shared_ptr<HomeSceneParam>& param) {
    if (!m_director) return;
    // Back from an event's quest: the same event's stages open again, as the parameter carried them.
    if (const auto event = std::dynamic_pointer_cast<HomeEventDetailParam>(param)) {
        const Ref<HomeUIManager> screens = HomeUIManager::I();
        if (const auto stages =
                screens ? screens->Screen<UIHomeEventDetailList>(HomeScreen::UIHomeEventDetailList) : nullptr) {
            stages->SetParam(event->SelectEqsm, event->SelectQpm);
        }
    }
    // A target that is not built yet gives way to the hub at rest.
    if (!m_director->HasState(state)) {
        // The wanted state is handed to the director before the local variable is overwritten,
        // since its value is lost after that. From here on the code sees Main, so a League or
        // Friend target that is not built does not disable the events below.
        m_director->RequestNext(state);
        state = HomeDirector::State::Main;
    }
    if (state == HomeDirector::State::League || state == HomeDirector::State::Friend) {
        if (const Ref<HomeManager> manager = HomeManager::I()) manager->DisableEvent();
    }
    RequestNextState(state);
}

HomeContent HomeStateBoot::GetContent(HomeDirector::State state) {
    switch (state) {
        case HomeDirector::State::League: return HomeContent::League;
        case HomeDirector::State::Friend: return HomeContent::Friend;
        default: return HomeContent::None;
    }
}

}  // namespace Korvex
