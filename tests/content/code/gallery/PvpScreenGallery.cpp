/*
 * Shows four PvP screens one at a time over made-up records, so they can be looked at with no
 * opponent or server. ShowPage is the centre: it clears the objects of the previous page, sets the
 * caption for m_PageIndex, and builds the new page through Make. OnStarted shows page 0, and
 * OnNext advances the index and wraps it around. Two of the dialogs are opened with empty
 * arguments, so their data has to be placed in a manager before they open.
 */
#include "tests/content/code/gallery/PvpScreenGallery.h"

#include <memory>

#include "engine/widgets/Label.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/RunningRoomInfo.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/hud/results/UIInGamePvpFollow.h"
#include "src/match/hud/results/UIInGamePvpResultMedalDialog.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/pvp/lobby/UIPvpParticipant.h"
#include "src/pvp/lobby/UIPvpWait.h"

namespace Testing {

REGISTER(PvpScreenGallery)

namespace {

constexpr const char* kCaptions[] = {"対戦中の試合", "待機中（ルームなし）", "獲得メダル", "リーグボーナス"};
// Has to stay equal to the number of captions, since m_PageIndex runs from 0 to kPages - 1 and
// indexes kCaptions without a check.
constexpr int kPages = 4;

std::shared_ptr<Korvex::UserModel> User(const char* name, Korvex::Baseball::Team team) {
    auto user = std::make_shared<Korvex::UserModel>();
    user->name = name;
    user->teamId = team;
    return user;
}

}  // namespace

void PvpScreenGallery::OnStarted() {
    ShowPage();
}

void PvpScreenGallery::OnNext() {
    // The remainder closes the circle: from page 3, (3 + 1) % 4 gives page 0 again.
    m_PageIndex = (m_PageIndex + 1) % kPages;
    ShowPage();
}

// Instantiates a template under m_Screen and records the copy in m_Made, which is how ShowPage
// later finds it to destroy it. A template that is not set gives null, and the callers then leave
// the page with its caption alone.
Engine::Ref<Engine::SceneObject> PvpScreenGallery::Make(const Engine::Ref<Engine::SceneObject>& original) {
    const Engine::Ref<Engine::SceneObject> copy = original ? Engine::Instantiate(original, m_Screen) : nullptr;
    if (copy) m_Made.push_back(copy);
    return copy;
}

void PvpScreenGallery::ShowPage() {
    // Destroyed at once, so that the old page is gone before the new one is instantiated under the
    // same parent.
    for (const Engine::Ref<Engine::SceneObject>& made : m_Made) Engine::DestroyImmediate(made);
    m_Made.clear();
    if (m_Caption) m_Caption->SetText(kCaptions[m_PageIndex]);
    if (m_PageIndex == 0) {
        const Engine::Ref<Engine::SceneObject> copy = Make(m_Participant);
        const Engine::Ref<Korvex::UIPvpParticipant> screen =
            copy ? copy->GetComponent<Korvex::UIPvpParticipant>() : nullptr;
        if (!screen) return;
        // The fifth inning's bottom half, two and one with one out, runners on first and third.
        auto running = std::make_shared<Korvex::RunningRoomInfo>();
        running->userList = std::vector{User("北の挑戦者", Korvex::Baseball::Team::FOXES),
                                        User("江戸の番人", Korvex::Baseball::Team::COMETS)};
        auto condition = std::make_shared<Korvex::StepInConditionModel>();
        // Innings count from 0, so 4 is the fifth, and topBottom 1 is the bottom half.
        condition->inning = 4;
        condition->topBottom = 1;
        condition->ball = 2;
        condition->strike = 1;
        condition->out = 1;
        condition->totalScore = {3, 12};
        // One entry for each base from first to third, with 0 for an empty base: 11 stands on
        // first, nobody on second, 13 on third.
        condition->runnerIds = {11, 0, 13};
        running->stepInCondition = condition;
        // The score is held by the room and by the step-in condition as well, so both get the same
        // 3 and 12.
        running->totalScore = {3, 12};
        screen->UpdateDisplay(running);
        screen->SetButtonsActive(true);
        screen->SetButtonsEnabled(true);
    } else if (m_PageIndex == 1) {
        const Engine::Ref<Engine::SceneObject> copy = Make(m_Wait);
        if (const Engine::Ref<Korvex::UIPvpWait> wait = copy ? copy->GetComponent<Korvex::UIPvpWait>() : nullptr) {
            wait->Setup();
            wait->ShowBackButton();
        }
    } else if (m_PageIndex == 3) {
        // Two gold incentives of 100 and 50.
        if (const Engine::Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I()) {
            // The amount travels in itemId here. The list is set before the dialog opens, because
            // Open is given an empty argument.
            global->SetPvpUpIncentives({{.itemType = 4, .itemId = 100}, {.itemType = 4, .itemId = 50}});
        }
        const Engine::Ref<Engine::SceneObject> copy = Make(m_Bonus);
        if (const Engine::Ref<Korvex::UIInGamePvpLeagueBonusDialog> bonus =
                copy ? copy->GetComponent<Korvex::UIInGamePvpLeagueBonusDialog>() : nullptr) {
            bonus->Open({});
        }
    } else {
        // Reached by page 2, the one index without a branch of its own; an added page would land
        // here too until it gets one.
        auto result = std::make_shared<Korvex::BattlePvpResultResponse>();
        result->coinDetail["win"] = {"1", "300", "勝利"};
        result->coinDetail["homer"] = {"2", "100", "本塁打"};
        result->coinDetail["shutout"] = {"1", "150", "完封"};
        // Setup below receives no result, so it has to be in the manager before the dialog is set
        // up.
        Korvex::InGamePvpResultManager::SetResult(result);
        const Engine::Ref<Engine::SceneObject> copy = Make(m_Medal);
        if (const Engine::Ref<Korvex::UIInGamePvpResultMedalDialog> medal =
                copy ? copy->GetComponent<Korvex::UIInGamePvpResultMedalDialog>() : nullptr) {
            medal->Setup({});
        }
        // Cleared once Setup has run, so that the made-up result does not stay behind in the
        // shared manager.
        Korvex::InGamePvpResultManager::ClearCacheData();
    }
}

}  // namespace Testing
