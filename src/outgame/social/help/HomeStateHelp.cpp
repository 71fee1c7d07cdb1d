/*
 * Turns the help desk into states of the home scene: entering a state gathers what its page needs,
 * finds the page through HomeUIManager and opens it with a callback that maps the page's answer to
 * the next state. The menu state leads to the other help states, and their Back leads to Help
 * again; only the weekly ranking entered from the league returns to League. The weekly and history
 * states read the help data held by HomeManager instead of a response. Callbacks hold the director
 * by value and look pages and managers up again when they run, since an answer may arrive much
 * later than the request.
 */
#include "src/outgame/social/help/HomeStateHelp.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/titles/UIGetTitleList.h"
#include "src/outgame/social/FriendManager.h"
#include "src/outgame/social/FriendNetworkManager.h"
#include "src/outgame/social/help/UIHomeHelp.h"
#include "src/outgame/social/help/UIHomeHelpHistory.h"
#include "src/outgame/social/help/UIHomeHelpReward.h"
#include "src/outgame/social/help/UIHomeLeagueRanking.h"
#include "src/outgame/social/help/UIHomeWeeklyRankingInfo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateHelp, Help)
REGISTER_HOME_STATE(HomeStateHelpInfo, HelpInfo)
REGISTER_HOME_STATE(HomeStateHelpReward, HelpReward)
REGISTER_HOME_STATE(HomeStateHelpTitle, HelpTitle)
REGISTER_HOME_STATE(HomeStateWeeklyRankingInfo, WeeklyRankingInfo)
REGISTER_HOME_STATE(HomeStateHelpWeeklyRankingInfo, HelpWeeklyRankingInfo)
REGISTER_HOME_STATE(HomeStateLeagueRanking, LeagueRanking)
REGISTER_HOME_STATE(HomeStateHelpHistory, HelpHistory)

namespace {

constexpr const char* kFriendManagerTemplate = "Prefabs/Manager/FriendManager";

// A null director drops the request, so the page callbacks can call this without a check of their
// own.
void Request(const Ref<HomeDirector>& director, HomeDirector::State state) {
    if (director) director->RequestNext(state);
}

/// Opens the weekly ranking page, fetching the help data first when there is none.
void OpenWeekly(Ref<HomeDirector> director, HomeDirector::State back) {
    // Captures by value because a copy goes into the request's callback and may run after
    // OpenWeekly has returned.
    const auto open = [director, back] {
        if (const auto page = HomeUIManager::Find<UIHomeWeeklyRankingInfo>(HomeScreen::UIHomeWeeklyRankingInfo)) {
            page->Open([director, back](HelpPageResult result) {
                if (result == HelpPageResult::Back) Request(director, back);
            });
        }
    };
    const Ref<HomeManager> manager = HomeManager::I();
    // Held data opens the page at once with no request, unlike the menu state, which asks the
    // server on every entry.
    if (manager && manager->HelpData()) {
        open();
        return;
    }
    if (!HomeNetworkManager::IsValid()) return;
    // The response argument is ignored; its arrival is only the signal that the page may open.
    HomeNetworkManager::I()->RequestHelp([director, open](std::shared_ptr<BattleHelpResponse>) {
        if (director) open();
    });
}

/// The friend data, requests and screens of a page that shows other players.
Ref<SceneObject> MakeFriendManager() {
    // Gives null when there is no resource manager, and the callers pass that on to the page as it
    // is.
    const Ref<ResourceManager> resources = ResourceManager::I();
    return resources ? resources->InstantiateSceneObject(kFriendManagerTemplate, {}, -1) : nullptr;
}

}  // namespace

void HomeStateHelp::OnEnter() {
    HomeStateBase::OnEnter();
    if (!HomeNetworkManager::IsValid()) return;
    // Copied to a local so that the callbacks capture the director and not this state object,
    // whose lifetime they then do not depend on.
    const Ref<HomeDirector> director = m_director;
    HomeNetworkManager::I()->RequestHelp([director](std::shared_ptr<BattleHelpResponse>) {
        if (!director) return;
        const auto menu = HomeUIManager::Find<UIHomeHelp>(HomeScreen::UIHomeHelp);
        if (!menu) return;
        // The menu calls this before it closes itself, so the next state is requested while the
        // menu is still shown.
        menu->Open([director](UIHomeHelp::Result result) {
            using R = UIHomeHelp::Result;
            using S = HomeDirector::State;
            // Each button has one target state: the reward button answers R::Reward, which
            // requests HelpReward. The weekly ranking goes to HelpWeeklyRankingInfo and not to
            // WeeklyRankingInfo, because only the former returns to this menu on Back.
            switch (result) {
                case R::Back: Request(director, S::Main); break;
                case R::Info: Request(director, S::HelpInfo); break;
                case R::Ranking: Request(director, S::LeagueRanking); break;
                case R::Reward: Request(director, S::HelpReward); break;
                case R::History: Request(director, S::HelpHistory); break;
                case R::Title: Request(director, S::HelpTitle); break;
                case R::WeeklyRanking: Request(director, S::HelpWeeklyRankingInfo); break;
            }
        });
        // Placed inside the response callback, after the menu has opened, so the popups are
        // offered over it. When the menu is not found, the return above skips them too.
        if (UIManager::IsValid() && GlobalDataManager::IsValid()) {
            UIManager::I()->OpenPopups(GlobalDataManager::I()->SuitablePopups(), {});
        }
    });
}

void HomeStateHelpInfo::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<HomeDirector> director = m_director;
    if (const auto page = HomeUIManager::Find<UIHomeHelpInfo>(HomeScreen::UIHomeHelpInfo)) {
        page->Open([director](HelpPageResult result) {
            // Back is the only value of HelpPageResult, so this is the page's one way out.
            if (result == HelpPageResult::Back) Request(director, HomeDirector::State::Help);
        });
    }
}

void HomeStateHelpReward::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<HomeDirector> director = m_director;
    if (const auto page = HomeUIManager::Find<UIHomeHelpReward>(HomeScreen::UIHomeHelpReward)) {
        page->Open([director](HelpPageResult result) {
            if (result == HelpPageResult::Back) Request(director, HomeDirector::State::Help);
        });
    }
}

void HomeStateHelpTitle::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIGetTitleList> list = screens ? screens->GetTitleList() : nullptr;
    if (!list) return;
    const Ref<HomeDirector> director = m_director;
    list->Open(
        [director] {
            if (!director) return;
            // The title list and the header with the back button are separate panels. The header
            // is opened from the list's callback and takes the Back answer for both.
            if (const auto header = HomeUIManager::Find<UIHomeHelpTitle>(HomeScreen::UIHomeHelpTitle)) {
                header->Open([director](HelpPageResult result) {
                    if (result != HelpPageResult::Back) return;
                    const Ref<HomeUIManager> ui = HomeUIManager::I();
                    // The header's Close hides only the header, so the list has to be closed here,
                    // before the menu state is requested. It is fetched anew because the home
                    // screens may have changed while the page was open.
                    if (const Ref<UIGetTitleList> titles = ui ? ui->GetTitleList() : nullptr) titles->Close();
                    Request(director, HomeDirector::State::Help);
                });
            }
        },
        {});
}

void HomeStateWeeklyRankingInfo::OnEnter() {
    HomeStateBase::OnEnter();
    // Shows the same page as the help desk's weekly state; the second argument, the state that
    // Back requests, is the only difference.
    OpenWeekly(m_director, HomeDirector::State::League);
}

void HomeStateHelpWeeklyRankingInfo::OnEnter() {
    HomeStateBase::OnEnter();
    OpenWeekly(m_director, HomeDirector::State::Help);
}

void HomeStateLeagueRanking::OnEnter() {
    HomeStateBase::OnEnter();
    const auto page = HomeUIManager::Find<UIHomeLeagueRanking>(HomeScreen::UIHomeLeagueRanking);
    // MakeFriendManager runs only when the page is found, so no object is created without a page
    // to take it.
    if (page) page->SetFriendManagerObject(MakeFriendManager());
    if (!FriendNetworkManager::IsValid() || !HomeNetworkManager::IsValid()) return;
    const Ref<HomeDirector> director = m_director;
    // The two requests run one after the other: the ranking is asked for once the friend info has
    // arrived, and the page opens after both. HomeNetworkManager is tested again in between, as it
    // may have gone while the first request was under way.
    FriendNetworkManager::I()->RequestFriendInfo([director] {
        if (!director || !HomeNetworkManager::IsValid()) return;
        HomeNetworkManager::I()->RequestRankingList([director](std::shared_ptr<BattleRankingListResponse>) {
            if (!director) return;
            if (const auto ranking = HomeUIManager::Find<UIHomeLeagueRanking>(HomeScreen::UIHomeLeagueRanking)) {
                ranking->Open([director](HelpPageResult result) {
                    if (result == HelpPageResult::Back) Request(director, HomeDirector::State::Help);
                });
            }
        });
    });
}

void HomeStateHelpHistory::OnEnter() {
    HomeStateBase::OnEnter();
    const auto page = HomeUIManager::Find<UIHomeHelpHistory>(HomeScreen::UIHomeHelpHistory);
    if (page) page->SetFriendManager(MakeFriendManager());
    if (!FriendNetworkManager::IsValid()) return;
    const Ref<HomeDirector> director = m_director;
    FriendNetworkManager::I()->RequestFriendInfo([director] {
        if (!director) return;
        const Ref<HomeManager> manager = HomeManager::I();
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // this scope, past the loop that reads the records.
        const auto& help = manager ? manager->HelpData() : nullptr;
        if (help) {
            std::vector<FriendManager::UserPtr> users;
            // One entry for each record, in the records' order and unfiltered: an opponent met in
            // three matches is listed three times.
            for (const LeagueRecodeDataModel& record : help->LeagueRecords) users.push_back(record.opponentUser);
            // Set before the page opens, because the profile dialogs of its rows later change
            // follow relations through the same FriendManager.
            if (const Ref<FriendManager> friends = FriendManager::I()) friends->SetupUserList(users, true);
        }
        // Opens without help data as well; the page then counts zero rows and shows its empty
        // notice.
        if (const auto history = HomeUIManager::Find<UIHomeHelpHistory>(HomeScreen::UIHomeHelpHistory)) {
            history->Open([director](HelpPageResult result) {
                if (result == HelpPageResult::Back) Request(director, HomeDirector::State::Help);
            });
        }
    });
}

}  // namespace Korvex
