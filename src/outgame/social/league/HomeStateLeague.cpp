/*
 * Runs the league step of the home flow, from entering it to the real-time scene, the main state
 * or the weekly ranking. OnEnter opens the entry screen and OnResult turns its answer into the
 * next move, while a match that is still running goes to CheckRunningMatch instead. Decide and
 * CheckRunningMatch both ask the server for the battle check digest, and a successful reply ends
 * in OnCompleteBattleCheckDigest. Replies arrive later, so the callbacks hold the director and
 * look this state up again. OnTutorialCallFunc is a separate way in, for commands the tutorial
 * sends as text.
 */
#include "src/outgame/social/league/HomeStateLeague.h"

#include <string_view>
#include <vector>

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/notices/AppNotificationManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/map/UIMapSyncParts.h"
#include "src/outgame/social/help/UIHomeWeeklyRankingInfo.h"
#include "src/outgame/social/league/UIHomeLeague3DObjects.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateLeague, League)
REGISTER_HOME_STATE(HomeStateLeagueInfo, LeagueInfo)

namespace {

// Without a tutorial manager a tutorial counts as ended, so the ordinary flow applies.
bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

// Asks for cleared, not ended, which the manager answers separately. Here too a missing manager
// counts as yes.
bool TutorialCleared(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialClear(id);
}

// Keeps empty fields and returns at least one: "a,b" gives "a" and "b", "a," gives "a" and "", and
// an empty text gives one empty field. OnTutorialCallFunc relies on this when it takes the first
// field without a check.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// Null when the screens, the stage object or its component is absent; callers test the result and
// go on without the stage.
Ref<UIHomeLeague3DObjects> Stage() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<SceneObject> object = screens ? screens->ScreenObject(HomeScreen::HomeLeague3DObjects) : nullptr;
    return object ? object->GetComponent<UIHomeLeague3DObjects>() : nullptr;
}

void HideScoutButton() {
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        if (const Ref<KuiPanel> scout = screens->ScreenPanel(HomeScreen::UIHomeScoutButton)) scout->Hide();
    }
}

}  // namespace

void HomeStateLeague::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Cleared before anything else, since the reply in CheckRunningMatch asks for this flag before
    // it moves the stage.
    if (data) data->SetIsFriendRoom(false);
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (screens) {
        if (const auto tags = screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts)) tags->Close(true);
        if (const auto weekly = screens->Screen<UIHomeWeeklyRankingInfo>(HomeScreen::UIHomeWeeklyRankingInfo)) {
            weekly->Close();
        }
    }
    // Returns before the entry screen opens: the player has no choice to make while a match is
    // still running.
    if (data && data->IsExistRunningMatch()) {
        CheckRunningMatch();
        return;
    }
    if (screens) {
        if (const auto league = screens->Screen<UIHomeLeague>(HomeScreen::UIHomeLeague)) {
            // The screen can answer long after this call, so the callback keeps the director and
            // finds the state by its id. If either is gone by then, the answer is dropped.
            league->Open([director = m_director](UIHomeLeague::Result result) {
                if (!director) return;
                if (const auto state = director->FindState<HomeStateLeague>(HomeDirector::State::League)) {
                    state->OnResult(result);
                }
            });
        }
    }
    if (const Ref<UIHomeLeague3DObjects> stage = Stage()) stage->RequestChangeStateLeaguePrevMatching();
}

void HomeStateLeague::CheckRunningMatch() {
    if (!HomeNetworkManager::IsValid()) return;
    const Ref<HomeDirector> director = m_director;
    HomeNetworkManager::I()->RequestBattleCheckDigest(
        [director] {
            if (!director) return;
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            // Read when the reply arrives, not when the request goes out, so it sees the state of
            // the room after the server's answer. The stage changes first, then the scene is
            // added.
            if (data && !data->isFriendRoom() && data->IsExistRunningRoom()) {
                if (const Ref<UIHomeLeague3DObjects> stage = Stage()) stage->RequestChangeStatePvpExistRunningRoom();
            }
            if (const auto state = director->FindState<HomeStateLeague>(HomeDirector::State::League)) {
                state->OnCompleteBattleCheckDigest();
            }
        },
        [director] {
            if (!director) return;
            // The entry screen was never opened on this route, so a failed check goes back to the
            // main state.
            if (const auto state = director->FindState<HomeStateLeague>(HomeDirector::State::League)) state->ToMain();
        });
}

// Back and Decide also hide the scout button; the way to the weekly ranking leaves it alone and
// closes the 3D stage instead.
void HomeStateLeague::OnResult(UIHomeLeague::Result result) {
    switch (result) {
        case UIHomeLeague::Result::Back:
            ToMain();
            HideScoutButton();
            break;
        case UIHomeLeague::Result::WeeklyRewardInfo:
            if (const Ref<UIHomeLeague3DObjects> stage = Stage()) stage->RequestChangeStateClose();
            ToWeeklyRankingInfo();
            break;
        case UIHomeLeague::Result::Decide:
            Decide();
            HideScoutButton();
            break;
    }
}

void HomeStateLeague::Decide() {
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) data->ClearPlayLeagueEventIdAll();
    if (AppNotificationManager::IsValid()) AppNotificationManager::I()->Stop();
    // Once the tutorial is over the server is asked first, with the connecting screen up during
    // the wait. During the tutorial that request is skipped and the scene is added at once.
    if (TutorialEnded(TutorialId::TutorialEnd)) {
        if (UIManager::IsValid()) UIManager::I()->ShowConnectingScreen();
        if (!HomeNetworkManager::IsValid()) return;
        const Ref<HomeDirector> director = m_director;
        // Shared by both replies and evaluated when one arrives, so the state is looked up at that
        // moment.
        const auto state = [director] {
            return director ? director->FindState<HomeStateLeague>(HomeDirector::State::League) : nullptr;
        };
        HomeNetworkManager::I()->RequestBattleCheckDigest(
            [state] {
                if (const auto league = state()) league->OnCompleteBattleCheckDigest();
            },
            [state] {
                if (const auto league = state()) league->OnErrorBattleCheckDigest();
            });
        return;
    }
    // TutorialEnd is cleared just when Practice is already over. The practice match therefore
    // leaves it open, and the next decision made here closes it before the match starts.
    if (TutorialEnded(TutorialId::Practice) && TutorialEventManager::IsValid()) {
        TutorialEventManager::I()->ClearTutorial(TutorialId::TutorialEnd);
    }
    OnCompleteBattleCheckDigest();
}

void HomeStateLeague::OnCompleteBattleCheckDigest() {
    // Touches on the home screens go off before the scene is requested, so a second press cannot
    // start another move meanwhile.
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) screens->TouchDisable();
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestAddScene(GameSceneType::Pvp, nullptr, true);
}

void HomeStateLeague::ToMain() {
    RequestNextState(HomeDirector::State::Main);
}

void HomeStateLeague::ToWeeklyRankingInfo() {
    RequestNextState(HomeDirector::State::WeeklyRankingInfo);
}

// The text is a command name with optional fields after commas, such as "StartMgrTalk,2,open".
// Names not listed here go no further than the base class.
void HomeStateLeague::OnTutorialCallFunc(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    const std::vector<std::string> fields = SplitAtCommas(param);
    const std::string& name = fields.front();
    // These two belong to the entry screen, which gets the bare name without any further fields.
    if (name == "BeforeLeaguePractice" || name == "EnableLeagueTips") {
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            if (const auto league = screens->Screen<UIHomeLeague>(HomeScreen::UIHomeLeague)) {
                league->OnTutorialCallFunc(name);
            }
        }
    } else if (name == "CheckManagerMode") {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const bool trial = data && data->User() && data->User()->IsTrialLeague();
        // Starts the manager mode tutorial for a user who has not cleared it and is past the trial
        // league. Missing user data counts as not trial.
        if (!TutorialCleared(TutorialId::FirstLeagueManagerMode) && !trial && TutorialEventManager::IsValid()) {
            TutorialEventManager::I()->StartTriggerCustom("StartManagerMode");
        }
    } else if (name == "CheckEncourage") {
        // True in the stretch between two tutorial marks: the trigger is cleared and the end is
        // not yet.
        if (TutorialCleared(TutorialId::FirstPvpVsUserTrigger) && !TutorialCleared(TutorialId::FirstPvpVsUserEnd) &&
            TutorialEventManager::IsValid()) {
            const Ref<HomeDirector> director = m_director;
            // The event's own calls come back into this same method, so the talk it starts can use
            // the commands handled here.
            TutorialEventManager::I()->StartTriggerCustom("TalkEncourage", {}, [director](const std::string& call) {
                if (!director) return;
                if (const auto state = director->FindState<HomeStateLeague>(HomeDirector::State::League)) {
                    state->OnTutorialCallFunc(call);
                }
            });
        }
    } else if (name == "StartMgrTalk") {
        const Ref<HomeCharaManager> characters = HomeCharaManager::I();
        if (!characters) return;
        const std::string number = fields.size() > 1 ? fields[1] : "";
        // The two flags say whether this talk opens and closes the conversation. No mode, or an
        // unknown one, does both; "open" just opens, "idle" does neither and "close" just closes.
        // A talk in three parts would thus send open, idle and close in turn.
        bool isOpen = true;
        bool isClose = true;
        bool resumeAtEnd = false;
        if (fields.size() > 2) {
            const std::string& mode = fields[2];
            if (mode == "open") {
                isClose = false;
                resumeAtEnd = true;
            } else if (mode == "idle") {
                isOpen = false;
                isClose = false;
                resumeAtEnd = true;
            } else if (mode == "close") {
                isOpen = false;
            }
        }
        // Where the conversation stays open, the tutorial resumes when the talk ends. The handler
        // is set before the talk starts, so the end cannot come before it is in place.
        if (resumeAtEnd) {
            characters->SetOnEndTalkOnce([] {
                if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
            });
        }
        characters->StartManagerTalk(characters->GetManagerMessage(number), isOpen, isClose);
    }
}

}  // namespace Korvex
