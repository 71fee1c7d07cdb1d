/*
 * Makes the server call that the career needs at this moment, then jumps to the scene that fits
 * its state. OnDownload starts Boot, which picks between a new game, the play of the next day and
 * no call, and waits for the answer before it passes the download on to GameScene. OnRun then
 * chooses the next scene from the shared career data.
 */
#include "src/outgame/career/scenes/CareerBootScene.h"

#include <memory>

#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerManager.h"

namespace Korvex {

REGISTER(CareerBootScene)

bool CareerBootScene::NeedsPlayCall(const CareerScheduleModel& day, int realScheduleId) {
    // A training day with id 6 needs no call, but one with id 7 does. A day that is neither
    // training nor a control match needs the call whatever its id.
    return !((day.IsTrainingDay() || day.IsControlMatch()) && realScheduleId <= kLastDayPlayedOnCalendar);
}

void CareerBootScene::OnDownload() {
    StartRoutine(Boot());
}

Routine CareerBootScene::Boot() {
    // Shared between the routine and the reply callback, so the count stays valid for whichever of
    // them lasts longer.
    const auto pending = std::make_shared<int>(0);
    const Ref<CareerDataManager> data = CareerDataManager::I();
    const std::shared_ptr<CareerSceneData> scene = GlobalDataManager::I()->CareerData();
    const auto& slot = GlobalDataManager::I()->CareerSlotSaveData();
    const Action done = [pending] { --*pending; };
    if (!data || !scene) {
        // The count is still zero here, so the download goes on at once and OnRun decides where to
        // go without a career.
        Engine::Log::Error("the career boot has no career to boot");
    } else if (!slot || !slot->Save() || !slot->Save()->userChara) {
        // Raised before the request, so a reply that arrives at once brings the count back to
        // zero.
        ++*pending;
        data->RequestNewGame(scene->PlayerId, scene->Difficulty, done);
    } else if (CareerManager::CurrentMode() != Career::CareerMode::Training) {
        // In training mode this branch is passed over: the day does not move on and the wait ends
        // at once.
        ++*pending;
        // The day must move on before the check, which reads both the schedule and the id of the
        // new day.
        scene->NextDay();
        if (NeedsPlayCall(data->CurrentScheduleModel(), scene->RealScheduleId())) {
            data->RequestPlay(done);
        } else {
            // Takes back the count raised above, since no reply will come to lower it.
            --*pending;
        }
    }
    // A failed call goes back to the career menu from its error dialog, and the count never reaches zero.
    co_await Until([pending] { return *pending <= 0; });
    // Held back until the reply is in, so that OnRun sees the career data as the call left it.
    GameScene::OnDownload();
}

void CareerBootScene::OnPreRun() {
    SetIsTipsManual(true);
    GameScene::OnPreRun();
}

void CareerBootScene::OnRun() {
    GameScene::OnRun();
    const std::shared_ptr<CareerSceneData> scene = GlobalDataManager::I()->CareerData();
    // Without a career there is nothing to open: back to the menu, which asks the server again.
    const GameSceneType next = !scene               ? GameSceneType::CareerMenu
                               : scene->IsCareerEnd ? GameSceneType::CareerMonth
                                                    : GameSceneType::CareerPlayer;
    // The career manager makes the jump when there is one; otherwise the scene asks for it
    // directly.
    if (const Ref<CareerManager> manager = CareerManager::I()) {
        manager->CareerSceneJump(next);
    } else {
        RequestJumpScene(next);
    }
}

}  // namespace Korvex
