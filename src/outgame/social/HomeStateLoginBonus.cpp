/*
 * Runs the steps of entering home as a chain: a step either shows its screen and goes on from the
 * callback, or has nothing to show and calls the next step directly. The order is login bonus,
 * weekly ranking notice, cleared challenges, news, popups and then `Main`. Each path has to end in
 * `ToFinish`, since that is where the next state is requested.
 */
#include "src/outgame/social/HomeStateLoginBonus.h"

#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"
#include "src/outgame/home/panels/UIHomeLeagueMain.h"
#include "src/outgame/social/UIHomeLoginBonus.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateLoginBonus, LoginBonus)

namespace {

/// Runs a step of the state, if the director and the state are still there when a callback comes.
template <class Step>
auto Later(Ref<HomeDirector> director, Step step) {
    return [director, step](auto&&...) {
        if (!director) return;
        if (const auto state = director->FindState<HomeStateLoginBonus>(HomeDirector::State::LoginBonus)) {
            step(*state);
        }
    };
}

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

}  // namespace

void HomeStateLoginBonus::OnEnter() {
    HomeStateBase::OnEnter();
    SetupMainUI();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The main screen is set up before this test, so a trial league user has it behind the popups
    // too.
    if (data && data->User() && data->User()->IsTrialLeague()) {
        ToFinish();
        return;
    }
    RequestLoginBonus();
}

void HomeStateLoginBonus::SetupMainUI() {
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->SetCameraActive(false);
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    if (const Ref<UIHomeLeagueBackground> background = screens->GetUIHomeLeagueBackground()) {
        background->Open();
        background->SetHomeLeague();
    }
    if (const Ref<UIHomeLeagueMain> menu = screens->GetUIHomeLeagueMain()) menu->Open(nullptr);
}

void HomeStateLoginBonus::RequestLoginBonus() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIHomeLoginBonus> screen =
        screens ? screens->Screen<UIHomeLoginBonus>(HomeScreen::UIHomeLoginBonus) : nullptr;
    // Without a bonus, or a screen to show it on, the chain moves on and the news is not forced.
    if (!UIHomeLoginBonus::HasLoginBonus() || !screen) {
        CheckAchieveWeeklyRankingIncentive();
        return;
    }
    m_isforceShowNews = true;
    screen->Open(Later(m_director, [](HomeStateLoginBonus& state) { state.CheckAchieveWeeklyRankingIncentive(); }));
}

void HomeStateLoginBonus::CheckAchieveWeeklyRankingIncentive() {
    const Ref<HomeManager> manager = HomeManager::I();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!manager || manager->AchieveWeeklyRankingIncentiveCount() <= 0) {
        CheckChallenge();
        return;
    }
    // Cleared before the dialog opens, so the same count is not announced again on a later pass.
    manager->ResetAchieveWeeklyRankingIncentiveCount();
    if (!screens || !screens->GetUIDialog()) {
        CheckChallenge();
        return;
    }
    screens->OpenDialog(Text(MessageId::LEAGUE_WEEKLY_REWARD_GET_TITLE), Text(MessageId::LEAGUE_WEEKLY_REWARD_GET_TEXT),
                        UIDialog::Type::Ok,
                        Later(m_director, [](HomeStateLoginBonus& state) { state.CheckChallenge(); }));
}

void HomeStateLoginBonus::CheckChallenge() {
    const Ref<HomeManager> manager = HomeManager::I();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!manager || !manager->HasAutoDistributedUserChallenges()) {
        CheckNews();
        return;
    }
    const std::optional<std::vector<UserChallengeDataModel>> cleared = manager->GetAutoDistributedUserChallenges();
    if (!screens || !screens->GetUIDialog()) {
        CheckNews();
        return;
    }
    // A missing list counts as 0 in the text.
    const size_t count = cleared ? cleared->size() : 0;
    screens->OpenDialog(Text(MessageId::CHALLENGE_DIALOG_DAILTY_CLEARED_TITLE),
                        Format(Text(MessageId::CHALLENGE_DIALOG_DAILTY_CLEARED_TEXT), count), UIDialog::Type::Ok,
                        Later(m_director, [](HomeStateLoginBonus& state) { state.CheckNews(); }));
}

void HomeStateLoginBonus::CheckNews() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    // News needs a reason, either the force flag or `IsShowCurrentNews`, and also a screen manager
    // with no web view open. After a bonus the flag alone is reason enough, even if
    // `IsShowCurrentNews` is false.
    if (!(m_isforceShowNews || (data && data->IsShowCurrentNews())) || !screens || screens->IsWebViewOpen()) {
        ToFinish();
        return;
    }
    // The force is used up by one showing; a later pass needs a new bonus or new reason.
    m_isforceShowNews = false;
    if (data) data->SaveLocalNewsVersion();
    screens->OpenNews(Later(m_director, [](HomeStateLoginBonus& state) { state.ToFinish(); }));
    // A news page that could not be made calls nobody back.
    if (!screens->IsWebViewOpen()) ToFinish();
}

void HomeStateLoginBonus::ToFinish() {
    const Ref<HomeDirector> director = m_director;
    // Captures the director and not `this`, because the popups may finish after the state has
    // gone.
    const auto toMain = [director] {
        if (director) director->RequestNext(HomeDirector::State::Main);
    };
    // Without the popup overlay or the global data the popups are skipped, and `Main` is requested
    // directly.
    if (UIManager::IsValid() && GlobalDataManager::IsValid()) {
        UIManager::I()->OpenPopups(GlobalDataManager::I()->SuitablePopups(), toMain);
        return;
    }
    toMain();
}

}  // namespace Korvex
