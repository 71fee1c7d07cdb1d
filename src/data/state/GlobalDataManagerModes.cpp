// What the rooms, quests, the career mode and the card packs keep between scenes.
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/records/RunningRoomInfo.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"

namespace Korvex {

void GlobalDataManager::SetPvpUpIncentives(const std::vector<ShopItemModel>& incentives) {
    m_PvpUpIncentives = incentives;
}

void GlobalDataManager::SetQuickRoomData(const QuickRoomModel& data) {
    m_QuickRoomInfo = std::make_shared<QuickRoomInfo>(data);
    // The innings are copied out of the room's record, so they can be read without going through
    // m_QuickRoomInfo.
    m_RoomInnings =
        QuickRoomInnings{m_QuickRoomInfo->inning, m_QuickRoomInfo->maxInning, m_QuickRoomInfo->tieBreakInning};
    m_Mt = data.mt;
}

// A room counts as running only while all its parts are there. One that lacks the quickRoom or the
// stepInCondition but still has its user list is an ending room instead, so the two tests are
// never true together. Both are false when only m_PvpQuickRoom is missing.
bool GlobalDataManager::IsExistRunningRoom() const {
    return m_PvpQuickRoom && m_RunningRoom && m_RunningRoom->userList && m_RunningRoom->quickRoom &&
           m_RunningRoom->stepInCondition;
}

bool GlobalDataManager::IsExistEndingRoom() const {
    return m_RunningRoom && m_RunningRoom->userList && (!m_RunningRoom->quickRoom || !m_RunningRoom->stepInCondition);
}

const std::vector<ReportTypeModel>& GlobalDataManager::GetReportTypeModel() const {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<ReportTypeModel> reasons{
        {1, "遅延を発生させた不正行為"}, {2, "故意に負けるような迷惑行為"}, {3, "その他の不正、迷惑行為"}};
    return reasons;
}

// The stage is a copy of the position's entry. An index past the end gives a null stage: with
// three stages, 2 is the last that works and 3 yields null. The position and the index are stored
// either way, so readers must test the stage.
void GlobalDataManager::SetSelectedQuestStage(std::shared_ptr<QuestPositionModel> position, uint32_t index) {
    m_SelectedQuestStage = position && index < position->stage.size()
                               ? std::make_shared<QuestStageModel>(position->stage[index])
                               : nullptr;
    // Moved only after the stage has been read from it.
    m_SelectedQuestPosition = std::move(position);
    m_SelectedQuestStageIdx = index;
}

void GlobalDataManager::SetQuestIncentive(const QuestIncentiveMap& incentives) {
    *m_QuestIncentive = incentives;
}

const UserIncentiveModel* GlobalDataManager::FindQuestIncentive(const std::string& id) const {
    return m_QuestIncentive->Find(id);
}

void GlobalDataManager::SetCareerTickets(const std::vector<CareerTicketModel>& tickets) {
    m_CareerTickets = tickets;
}

// Wraps the career in a new save object each time, which makes it the one that UserCareer returns.
void GlobalDataManager::CreateCareerSlotSaveDataList(std::shared_ptr<UserCareerModel> career) {
    m_CareerSlotSaveData = std::make_shared<Career::SaveDataWrapper>();
    m_CareerSlotSaveData->SetSaveData(std::move(career));
}

// Null until a save exists. MatchUser and GetTeamType take that as having no career and use the
// account's own team.
std::shared_ptr<UserCareerModel> GlobalDataManager::UserCareer() const {
    return m_CareerSlotSaveData ? m_CareerSlotSaveData->Save() : nullptr;
}

// Created on first use and owned by the manager, so callers must not delete the pointer.
Career::CareerHighParameter* GlobalDataManager::CHParam() {
    if (!m_CHParam) {
        m_CHParam = std::make_unique<Career::CareerHighParameter>();
    }
    return m_CHParam.get();
}

// Replaces the whole object, and its constructor already writes the packs and openers to the local
// record. Only then are the listeners told, so they see the finished state.
void GlobalDataManager::SetUserCardPackData(const UserCardPackInfo& info) {
    m_UserCardPackData = std::make_shared<UserCardPackData>(info);
    CallUpdate();
}

void GlobalDataManager::UpdateUserCardOpenerData(const std::vector<UserPackOpenerModel>& openers) {
    // Like the other updates below, this has nothing to change before SetUserCardPackData has run;
    // it is then dropped and raises no event.
    if (m_UserCardPackData) {
        m_UserCardPackData->SetNewOpener(openers);
        CallUpdate();
    }
}

void GlobalDataManager::UpdateUserCardOpenerData(const UserPackOpenerModel& opener) {
    if (m_UserCardPackData) {
        m_UserCardPackData->SetNewOpener(opener);
        CallUpdate();
    }
}

// The lists replace everything held, while the overload for a single card and opener only swaps
// the entries that match them.
void GlobalDataManager::UpdateUserCardPackData(const std::vector<UserCardPackModel>& cards,
                                               const std::vector<UserPackOpenerModel>& openers) {
    if (m_UserCardPackData) {
        m_UserCardPackData->SetCardPack(cards, openers);
        CallUpdate();
    }
}

void GlobalDataManager::UpdateUserCardPackData(const UserCardPackModel& card, const UserPackOpenerModel& opener) {
    if (m_UserCardPackData) {
        m_UserCardPackData->SetCardPack(card, opener);
        CallUpdate();
    }
}

// Raises one event after the last card, not one for each. Packs already held are skipped, but the
// event is raised even if nothing was added.
void GlobalDataManager::AddUserCardPackData(const std::vector<UserCardPackModel>& cards) {
    if (m_UserCardPackData) {
        for (const UserCardPackModel& card : cards) {
            m_UserCardPackData->AddUserCardPack(card);
        }
        CallUpdate();
    }
}

void GlobalDataManager::CallUpdate() {
    // Call this after the change is complete, since listeners receive the live object and not a
    // copy.
    onUpdatePack.Raise(m_UserCardPackData);
}

}  // namespace Korvex
