/*
 * Answers questions about the running career and makes its server calls, while the career's data
 * itself lives in the global data manager. The getters read that scene data afresh on every call
 * and fall back to a neutral value when there is none. The requests write in the other direction:
 * an answer is checked first, then copied into the global and scene data, and the caller's
 * completion runs last, so it sees the new state. A status request builds new scene data when the
 * answer carries a career, whereas starting a new game needs scene data that already exists.
 */
#include "src/outgame/career/CareerDataManager.h"

#include <algorithm>

#include "src/core/util/Utility.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataHooks.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/System.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/CareerMessages.h"

namespace Korvex {

REGISTER(CareerDataManager)

// The global data asks whether a career runs through this hook.
[[maybe_unused]] static const bool kAnswersTheGlobalData = [] {
    // The lambda runs at each query, not at registration, so the answer follows whether the
    // manager exists at that moment.
    GlobalDataHooks::Get().isCareerOpen = [] { return CareerDataManager::IsValid(); };
    return true;
}();

namespace {

/// An answer that failed sends the player back to the career menu after the career error.
bool Failed(const std::shared_ptr<Network::Response>& response) {
    // A null answer counts as failed too, so callers may dereference the reply once this returns
    // false.
    if (response && !response->HasError()) return false;
    System::ForceJumpToCareerOnMessage();
    return true;
}

// ScheduleList returns a reference, so the empty case needs a list that outlives the call.
const std::vector<CareerScheduleModel>& NoSchedule() {
    static const std::vector<CareerScheduleModel> none;
    return none;
}

const CareerScheduleModel& DayAt(const std::vector<CareerScheduleModel>& days, int index) {
    static const CareerScheduleModel none;
    // This test must come before the clamp, whose upper bound would be -1 for an empty list. With
    // 30 days, index 30 gives the entry at 29 and index -1 the entry at 0.
    if (days.empty()) return none;
    return days[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(days.size()) - 1))];
}

}  // namespace

const std::shared_ptr<CareerSceneData>& CareerDataManager::SceneData() const {
    return GlobalDataManager::I()->CareerData();
}

const std::vector<CareerScheduleModel>& CareerDataManager::ScheduleList() const {
    return SceneData() ? SceneData()->ScheduleList : NoSchedule();
}

Baseball::Team CareerDataManager::TeamId() const {
    return SceneData() ? SceneData()->TeamId : Baseball::Team::NONE;
}

Career::Condition CareerDataManager::Condition() const {
    return SceneData() ? SceneData()->Condition : Career::Condition::Normal;
}

uint64_t CareerDataManager::PlayerId() const {
    return SceneData() ? SceneData()->PlayerId : 0;
}

std::shared_ptr<PlayerInfo> CareerDataManager::Player() const {
    return SceneData() ? SceneData()->Player() : nullptr;
}

// Reads the card in the scene data rather than Player(), and answers false if any link on the way
// is absent.
bool CareerDataManager::IsPitcher() const {
    const auto& scene = SceneData();
    return scene && scene->Chara && scene->Chara->p && scene->Chara->p->EnablePitcher();
}

// Schedule ids count from 1 and the list from 0, so id 1 reads entry 0.
const CareerScheduleModel& CareerDataManager::CurrentScheduleModel() const {
    return DayAt(ScheduleList(), SceneData() ? SceneData()->RealScheduleId() - 1 : 0);
}

// On day 5 this reads entry 3, the fourth day. On day 1 the index is -1 and clamps to 0, so the
// first day is its own predecessor.
const CareerScheduleModel& CareerDataManager::PreScheduleModel() const {
    return DayAt(ScheduleList(), SceneData() ? SceneData()->RealScheduleId() - 2 : 0);
}

const std::shared_ptr<CareerPlayResponse>& CareerDataManager::CurrentPlayResponse() const {
    return GlobalDataManager::I()->CurrentPlayResponse();
}

// Needs scene data in place and otherwise does nothing. The card and both schedule ids are left to
// the caller.
void CareerDataManager::Setup(const UserCareerModel& model) {
    const auto& scene = SceneData();
    if (!scene) return;
    scene->ScheduleList = model.scheduleList;
    scene->TeamId = model.teamId;
    scene->Condition = model.condition;
    scene->IsCareerEnd = model.isCareerEnd;
    scene->CharaResult = model.result;
    // Both results start as the same object, so a comparison shows no change until a day has been
    // played.
    scene->PreCharaResult = model.result;
}

void CareerDataManager::RequestCareerStatus(Done onComplete) {
    AppNetworkManager::I()->Request<CareerStatusResponse>(
        Bind(this, [this, onComplete](const std::shared_ptr<CareerStatusResponse>& reply) {
            if (Failed(reply)) return;
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            // Without a running career the slot list is built from an empty record, the deck comes
            // from the answer itself, and existing scene data stays as it is.
            global->CreateCareerSlotSaveDataList(reply->data ? reply->data : std::make_shared<UserCareerModel>());
            global->SetMyDeck(reply->data ? reply->data->deck : reply->deck);
            global->SetupMyDeckData();
            m_LevelCap = reply->levelCap;
            m_CriterionSoulList = reply->criterionSoulList;
            if (const auto& data = reply->data) {
                auto scene = std::make_shared<CareerSceneData>(data->userChara ? data->userChara->id : 0, data->mode);
                // Must precede Setup, which writes to whatever scene data the global manager
                // holds.
                global->SetCareerData(scene);
                Setup(*data);
                scene->Chara = data->userChara;
                scene->SetRealScheduleId(data->scheduleId);
                scene->ServerScheduleId = data->scheduleId;
            }
            if (onComplete) onComplete();
        }));
}

void CareerDataManager::RequestNewGame(uint64_t playerId, Career::Difficulty mode, Done onComplete) {
    CareerStartRequest request;
    request.id = playerId;
    request.mode = mode;
    AppNetworkManager::I()->Request<CareerStartResponse>(
        request, Bind(this, [this, onComplete](const std::shared_ptr<CareerStartResponse>& reply) {
            if (Failed(reply) || !reply->data) {
                // Failed has already sent the player back for an error or a null answer; this
                // covers only a good answer without a career in it, so the jump is made once.
                if (reply && !reply->HasError()) System::ForceJumpToCareerOnMessage();
                return;
            }
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            const auto& scene = SceneData();
            if (!scene) {
                System::ForceJumpToCareerOnMessage();
                return;
            }
            const auto& data = reply->data;
            scene->Chara = data->userChara;
            Setup(*data);
            // The slot keeps the user's own copy of the card, as his player list holds it.
            if (const std::shared_ptr<PlayerInfo> player = scene->Player()) data->userChara = player->Data();
            global->CreateCareerSlotSaveDataList(data);
            global->SetMyDeck(data->deck);
            global->SetupMyDeckData();
            if (const std::shared_ptr<PlayerInfo> player = scene->Player()) {
                player->SetTeamInfo(global->GetMyTeamInfo().get(), nullptr);
            }
            scene->ScheduleList = data->scheduleList;
            if (reply->userItem) global->SetItem(*reply->userItem);
            // The calendar opens on its first entry, while the server's own id is kept separately
            // for the next play request.
            scene->SetRealScheduleId(1);
            scene->ServerScheduleId = data->scheduleId;
            if (onComplete) onComplete();
        }));
}

void CareerDataManager::RequestPlay(Done onComplete) {
    CareerPlayRequest request;
    if (const auto& scene = SceneData()) request.scheduleId = scene->ServerScheduleId;
    AppNetworkManager::I()->Request<CareerPlayResponse>(
        request, Bind(this, [this, onComplete](const std::shared_ptr<CareerPlayResponse>& reply) {
            if (Failed(reply)) return;
            GlobalDataManager::I()->SetCurrentPlayResponse(reply);
            if (const auto& scene = SceneData()) {
                // Has to run before the new result is stored below. If the result was A and the
                // answer brings B, the previous one becomes a copy of A and the current one B.
                if (scene->CharaResult) scene->PreCharaResult = Utility::CloneObject(scene->CharaResult);
                scene->SetRealScheduleId(reply->scheduleId);
                scene->ServerScheduleId = reply->scheduleId;
                scene->CharaResult = reply->result;
                scene->IsCareerEnd = reply->isCareerEnd;
            }
            if (onComplete) onComplete();
        }));
}

void CareerDataManager::RequestEnd(Done onComplete) {
    AppNetworkManager::I()->Request<CareerEndCareerResponse>(
        Bind(this, [this, onComplete](const std::shared_ptr<CareerEndCareerResponse>& reply) {
            if (Failed(reply)) return;
            // Stored before the completion runs, so the completion can read it through
            // CareerResultResponse. A failed answer leaves the earlier one in place.
            m_CareerResultResponse = reply;
            if (onComplete) onComplete();
        }));
}

void CareerDataManager::RequestRetire(Done onComplete) {
    // Success changes nothing held here; what follows a retirement is up to the completion.
    AppNetworkManager::I()->Request<CareerRetireResponse>(
        Bind(this, [onComplete](const std::shared_ptr<CareerRetireResponse>& reply) {
            if (Failed(reply)) return;
            if (onComplete) onComplete();
        }));
}

}  // namespace Korvex
