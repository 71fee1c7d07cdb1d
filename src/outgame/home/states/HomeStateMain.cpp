/*
 * Runs the main menu of home: entering closes the map and league entry screens, opens the menu
 * panels and registers callbacks for the menu's buttons and for home events. OnResult and
 * OnExecuteEvent turn those into a scene jump or another home state, and OnExit takes the event
 * callback off again. Tutorial scripts reach the state as plain texts through OnTutorialCallFunc,
 * which drives the footer and the menu and may start further scripts that report back to the same
 * method. Callbacks that need the state find it through the director.
 */
#include "src/outgame/home/states/HomeStateMain.h"

#include "src/core/scene/DugoutSceneParam.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/map/UIMapSyncParts.h"
#include "src/outgame/home/panels/UIHomeCardPackOpen.h"
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"
#include "src/outgame/home/panels/UIHomeSystem.h"
#include "src/outgame/social/league/UIHomeLeague.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateMain, Main)

namespace {

// Both helpers treat a missing tutorial manager as everything done, so home behaves as it does for
// a player past the tutorial.
bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}
bool TutorialCleared(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialClear(id);
}

/// Splits a tutorial text at its commas.
std::vector<std::string> SplitItems(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

}  // namespace

void HomeStateMain::OnEnter() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->SetCameraActive(false);
    if (screens) {
        if (const auto tags = screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts)) tags->Close(false);
        if (const Ref<UIHomeLeagueBackground> background = screens->GetUIHomeLeagueBackground()) {
            background->Open();
            background->SetHomeLeague();
        }
    }
    // Paired with OnExit, which removes the callback and disables the events. This comes before
    // the test for screens, so events are enabled even when the UI manager is missing.
    if (const Ref<HomeManager> manager = HomeManager::I()) {
        manager->EnableEvent();
        manager->SetOnExecuteEvent([director = m_director](int index, HomeContent content) {
            if (!director) return;
            if (const auto main = director->FindState<HomeStateMain>(HomeDirector::State::Main)) {
                main->OnExecuteEvent(index, content);
            }
        });
    }
    if (!screens) return;
    if (const Ref<UIHomeSystem> system = screens->GetUIHomeSystem()) system->Open();
    // The request to show the scout is used up here: the footer button is pressed on the player's
    // behalf and the flag is then cleared, so the next visit to the menu does not repeat it.
    if (const Ref<HomeManager> manager = HomeManager::I(); manager && manager->IsShowScout()) {
        if (const Ref<UIGlobalFooter> footer = screens->GetUIGlobalFooter()) footer->OnClickedScout();
        manager->DisableShowScout();
    }
    screens->SetIsStateLeagueStartPitcher(false);
    // The league entry screen closes: a league lobby left by its back button returns here with it still open, and
    // its buttons would start a match from the main menu. A closed screen is left alone.
    if (const Ref<UIHomeLeague> league = screens->Screen<UIHomeLeague>(HomeScreen::UIHomeLeague);
        league && league->IsShow()) {
        league->Close();
    }
    // The 3D stage is driven by method name, so the string has to match a method on that object.
    // CloseMenu sends the opposite request in the same way.
    if (const Ref<SceneObject> stage = screens->ScreenObject(HomeScreen::HomeLeague3DObjects)) {
        stage->CallByName("RequestChangeStateLeagueMain");
    }
    if (const Ref<UIHomeLeagueMain> menu = screens->GetUIHomeLeagueMain()) {
        menu->Open([director = m_director](UIHomeLeagueMain::Result result) {
            if (!director) return;
            if (const auto main = director->FindState<HomeStateMain>(HomeDirector::State::Main)) main->OnResult(result);
        });
    }
    // Notifications are held back until the whole tutorial has ended, so that they do not cut into
    // its scripts.
    if (AppNotificationManager::IsValid() && TutorialEnded(TutorialId::TutorialEnd)) {
        AppNotificationManager::I()->Play();
    }
}

// Closes the system panel and the menu, and the 3D league stage only on request. OnResult passes
// true for Help, Friend and Event; the way to the league and OnExit pass false and leave the stage
// as it is.
void HomeStateMain::CloseMenu(bool closeLeague3D) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    if (const Ref<SceneObject> stage = screens->ScreenObject(HomeScreen::HomeLeague3DObjects); stage && closeLeague3D) {
        stage->CallByName("RequestChangeStateClose");
    }
    if (const Ref<UIHomeSystem> system = screens->GetUIHomeSystem()) system->Close();
    if (const Ref<UIHomeLeagueMain> menu = screens->GetUIHomeLeagueMain()) menu->Close();
}

void HomeStateMain::OnResult(UIHomeLeagueMain::Result result) {
    using Result = UIHomeLeagueMain::Result;
    // The footer may be null here, and each use below allows for that. Only a footer that has
    // already requested a jump blocks the result, so that a second tap cannot start another
    // transition on top of it.
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance();
    // The footer has asked for another scene already.
    if (footer && footer->IsRequestJumpScene()) return;
    switch (result) {
        // Order and Gacha leave home for another scene, so they request a jump and do not close
        // the menu. Order also passes a parameter that makes the dugout start in its Order state.
        case Result::Order: {
            if (footer) footer->SetChallengeEnabled(false);
            auto param = std::make_shared<DugoutSceneParam>();
            param->startState = DugoutDirector::State::Order;
            if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::Dugout, param);
            return;
        }
        case Result::Gacha:
            if (footer) footer->SetChallengeEnabled(false);
            if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::Gacha);
            return;
        case Result::LeagueEntry:
            // During the tutorial this button press is the step that the script waits for, so the
            // script is resumed before the menu closes.
            if (!TutorialEnded(TutorialId::TutorialEnd) && TutorialEventManager::IsValid()) {
                TutorialEventManager::I()->Resume();
            }
            CloseMenu(false);
            RequestNextState(HomeDirector::State::League);
            return;
        case Result::Help:
            CloseMenu(true);
            RequestNextState(HomeDirector::State::Help);
            return;
        case Result::Friend:
            CloseMenu(true);
            RequestNextState(HomeDirector::State::Friend);
            return;
        case Result::Event:
            // Recorded before the menu is closed, so the UI manager knows that the event list was
            // opened from this menu.
            if (const Ref<HomeUIManager> screens = HomeUIManager::I()) screens->SetIsOpenUIHomeLeagueMain(true);
            CloseMenu(true);
            RequestNextState(HomeDirector::State::EventList);
            return;
    }
}

// Requests the state without calling CloseMenu, leaving the panels to OnExit. Contents not listed
// here are ignored.
void HomeStateMain::OnExecuteEvent(int /*index*/, HomeContent content) {
    switch (content) {
        case HomeContent::League: RequestNextState(HomeDirector::State::League); break;
        case HomeContent::Friend: RequestNextState(HomeDirector::State::Friend); break;
        case HomeContent::Help: RequestNextState(HomeDirector::State::Help); break;
        case HomeContent::User: RequestNextState(HomeDirector::State::User); break;
        default: break;
    }
}

void HomeStateMain::OnExit() {
    if (const Ref<HomeManager> manager = HomeManager::I()) {
        // An empty function replaces the callback set in OnEnter, so an event that comes later is
        // not answered by the main menu.
        manager->SetOnExecuteEvent({});
        manager->DisableEvent();
    }
    CloseMenu(false);
}

// The order of the five flags matters, as callers pass bare booleans: BeforeTrial sets only the
// first, BeforeOrder only the third and CheckScoutDesc only the fourth.
void HomeStateMain::FooterTutorial(bool isLeague, bool isCareerHigh, bool isHome, bool isScout, bool isExchange) {
    if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) {
        footer->OnTutorialCallFunc(isLeague, isCareerHigh, isHome, isScout, isExchange);
    }
}

// Compares the whole text with the known commands first; only a text that matches none of them is
// split at its commas. Commands that need a tutorial manager return quietly without one.
void HomeStateMain::OnTutorialCallFunc(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIHomeLeagueMain> menu = screens ? screens->GetUIHomeLeagueMain() : nullptr;
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // Captures locals by reference, which holds only because it is called before this method
    // returns. The receiver below is handed to the tutorial manager and may run later, so it keeps
    // its own copy of the director.
    const auto menuHook = [&menu, &param] {
        if (menu) menu->OnTutorialCallFunc(param);
    };
    const auto receiver = [director = m_director](const std::string& text) {
        if (!director) return;
        if (const auto main = director->FindState<HomeStateMain>(HomeDirector::State::Main)) {
            main->OnTutorialCallFunc(text);
        }
    };
    if (param == "BeforePractice" || param == "AfterPractice") {
        FooterTutorial(false, false, false, false, false);
        menuHook();
    } else if (param == "BeforeTrial") {
        FooterTutorial(true, false, false, false, false);
        menuHook();
    } else if (param == "BeforeOrder") {
        FooterTutorial(false, false, true, false, false);
    } else if (param == "CheckOpenPack") {
        if (!tutorial) return;
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
        // The script branches here: with no pack ready it jumps to "ToOrder", otherwise to
        // "OpenPack".
        if (!packs || packs->GetCompleteOpenerCount() < 1) {
            tutorial->Goto("ToOrder");
            return;
        }
        tutorial->Goto("OpenPack");
        if (TutorialEventUIManager::IsValid()) {
            // Three steps follow one another: the talk ends, the pack panel opens, and the script
            // resumes once the panel reports that it has finished. Resuming earlier would let the
            // script run on over the opening.
            TutorialEventUIManager::I()->SetOnEndTalkOnce([] {
                const Ref<HomeUIManager> home = HomeUIManager::I();
                const Ref<UIHomeCardPackOpen> opener = home ? home->GetUIHomeCardPackOpen() : nullptr;
                if (!opener) return;
                opener->Object().SetActive(true);
                opener->SetupCardOpen([] {
                    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
                });
            });
        }
    } else if (param == "CheckScoutDesc") {
        if (!TutorialCleared(TutorialId::ScoutDescTrigger) || !tutorial) return;
        FooterTutorial(false, false, false, true, false);
        menuHook();
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
        // Missing pack data counts as no free pack, which selects the script "ScoutBuyDesc"
        // instead of "ScoutSetDesc".
        const bool noFreePack = !packs || packs->GetFreeCardPackCount() < 1;
        tutorial->StartTriggerCustom(noFreePack ? "ScoutBuyDesc" : "ScoutSetDesc", {}, receiver);
    } else if (param == "StartScoutDesc") {
        FooterTutorial(false, false, false, false, false);
    } else if (param == "AfterScoutDesc") {
        if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) footer->OnTutorialCallFuncAfterScoutDesc();
    } else if (param == "EnableCareerNew") {
        if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) footer->OntutorialCallFuncEnableCareerNew();
    } else if (param == "CheckCareerNew") {
        // True only between the two tutorials: the trigger has been cleared and the enabling step
        // has not. Without a tutorial manager both count as cleared, so nothing starts.
        if (TutorialCleared(TutorialId::CareerHighTrigger) && !TutorialCleared(TutorialId::CareerHighEnable)) {
            OnTutorialCareerNew();
        }
    } else {
        const std::vector<std::string> items = SplitItems(param);
        if (!TutorialEventUIManager::IsValid()) return;
        // "Tips,abc" passes "abc" to StartPackTips, while "Tips" alone is ignored. Reading
        // items[0] is valid for an empty text too, because SplitItems returns at least one item.
        if (items[0] == "Tips" && items.size() > 1) {
            TutorialEventUIManager::I()->StartPackTips(items[1]);
        } else if (items[0] == "TipsOff") {
            TutorialEventUIManager::I()->EndPackTips();
        }
    }
}

// Frames the career release with two scripts: "CareerNewStart" is started first, then the footer
// effect and the menu's own reaction, and "CareerNew" last. Both scripts send their texts back to
// OnTutorialCallFunc through the same receiver.
void HomeStateMain::OnTutorialCareerNew() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (!tutorial) return;
    const auto receiver = [director = m_director](const std::string& text) {
        if (!director) return;
        if (const auto main = director->FindState<HomeStateMain>(HomeDirector::State::Main)) {
            main->OnTutorialCallFunc(text);
        }
    };
    tutorial->StartTriggerCustom("CareerNewStart", {}, receiver);
    if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) {
        footer->OntutorialCallFuncPlayCareerReleaseEffect();
    }
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        // This calls the menu's method and not the state's own, so the same text does not lead
        // back into this one.
        if (const Ref<UIHomeLeagueMain> menu = screens->GetUIHomeLeagueMain())
            menu->OnTutorialCallFunc("CheckCareerNew");
    }
    tutorial->StartTriggerCustom("CareerNew", {}, receiver);
}

}  // namespace Korvex
