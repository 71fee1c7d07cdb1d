/*
 * Runs the hub's brief side states, each of which opens a screen on entry and requests another
 * state when that screen is done. News and profile lead back to `Main`, the title list to `Map`.
 * Callbacks for the news, the profile and the help request capture the director and look their
 * state up again when they fire, so they hold no pointer to the state itself. The title list also
 * needs help data, which is requested first if the manager has none.
 */
#include "src/outgame/home/states/HomeSmallStates.h"

#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/UIHomeMap.h"
#include "src/outgame/home/titles/UIGetTitleList.h"
#include "src/outgame/social/help/UIHomeHelp.h"

namespace Korvex {

// The value given here must be the one the callbacks pass to `FindState` together with the same
// class.
REGISTER_HOME_STATE(HomeStateNews, News)
REGISTER_HOME_STATE(HomeStateUser, User)
REGISTER_HOME_STATE(HomeStateConfirmTrophy, ConfirmTrophy)
REGISTER_HOME_STATE(HomeStateShop, Shop)
REGISTER_HOME_STATE(HomeStateCountry, Country)

void HomeStateNews::OnEnter() {
    HomeStateBase::OnEnter();
    if (m_isShowNews) {
        ToFinish();
        return;
    }
    // Set before the page opens, so a later entry goes straight to `Main`, even if the screens
    // were not available this time.
    m_isShowNews = true;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) {
        ToFinish();
        return;
    }
    screens->OpenNews([director = m_director] {
        if (!director) return;
        if (const auto news = director->FindState<HomeStateNews>(HomeDirector::State::News)) news->ToFinish();
    });
}

void HomeStateNews::ToFinish() {
    RequestNextState(HomeDirector::State::Main);
}

void HomeStateUser::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const auto profile = screens ? screens->Screen<UIHomeUser>(HomeScreen::UIHomeUser) : nullptr;
    const Ref<HomeManager> manager = HomeManager::I();
    if (!profile) return;
    // Without a manager the profile gets a null user and opens with its labels unchanged.
    profile->Open(manager ? manager->SelectUser() : nullptr, [director = m_director](UIHomeUser::Result result) {
        if (!director) return;
        if (const auto user = director->FindState<HomeStateUser>(HomeDirector::State::User)) user->OnResult(result);
    });
}

void HomeStateUser::OnResult(UIHomeUser::Result result) {
    if (result == UIHomeUser::Result::Back) RequestNextState(HomeDirector::State::Main);
}

void HomeStateConfirmTrophy::OnEnter() {
    HomeStateBase::OnEnter();
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        if (const auto map = screens->Screen<UIHomeMap>(HomeScreen::UIHomeMap)) map->Close();
    }
    const Ref<HomeManager> manager = HomeManager::I();
    // Help data already at hand opens the list at once. Otherwise the list waits for the answer,
    // whose content is not read here: its arrival is the signal.
    if (manager && manager->HelpData()) {
        OpenGetTitleList();
        return;
    }
    if (!HomeNetworkManager::IsValid()) return;
    HomeNetworkManager::I()->RequestHelp([director = m_director](std::shared_ptr<BattleHelpResponse>) {
        if (!director) return;
        if (const auto trophy = director->FindState<HomeStateConfirmTrophy>(HomeDirector::State::ConfirmTrophy)) {
            trophy->OpenGetTitleList();
        }
    });
}

void HomeStateConfirmTrophy::OpenGetTitleList() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIGetTitleList> list = screens ? screens->GetTitleList() : nullptr;
    if (!list) return;
    // Decided once, before the list opens, because it settles both arguments: which callback opens
    // the header and whether the list gets a back action of its own.
    const bool helpTitle = static_cast<bool>(screens->ScreenPanel(HomeScreen::UIHomeHelpTitle));
    // The help desk's header over the list leads back to the map; without it the list's own back button does.
    list->Open(
        [helpTitle] {
            if (!helpTitle) return;
            const Ref<HomeUIManager> ui = HomeUIManager::I();
            const auto header = ui ? ui->Screen<UIHomeHelpTitle>(HomeScreen::UIHomeHelpTitle) : nullptr;
            if (!header) return;
            header->Open([](HelpPageResult result) {
                if (result != HelpPageResult::Back) return;
                const Ref<HomeUIManager> owner = HomeUIManager::I();
                // The titles are closed before the map state is requested, so the list is gone
                // when the change begins.
                if (const Ref<UIGetTitleList> titles = owner ? owner->GetTitleList() : nullptr) titles->Close();
                HomeManager::RequestChangeState(HomeDirector::State::Map);
            });
        },
        helpTitle ? Action{} : Action{[] { HomeManager::RequestChangeState(HomeDirector::State::Map); }});
}

// Covers exits that do not come through the header's back button; after that button the list has
// been asked to close already.
void HomeStateConfirmTrophy::OnExit() {
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        if (const Ref<UIGetTitleList> list = screens->GetTitleList()) list->Close();
    }
}

}  // namespace Korvex
