/*
 * Edits and queries the small lists inside the local records, finding entries by a key field
 * rather than by index. Some queries also change what they read: checking for title rewards prunes
 * them, and asking for a flag can replace the remembered key. Changes stay in memory until the
 * owner of the records stores them.
 */
#include "src/data/storage/LocalRecords.h"

#include "src/data/FindRow.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {

REGISTER(SaveDataRegionLeague::TitleRewardData)
REGISTER(SaveDataRegionLeague)
REGISTER(CommonNewFlagData::NewFlagData)
REGISTER(CommonNewFlagData)
REGISTER(SaveDataCardPack::OpenerPositionData)
REGISTER(SaveDataCardPack::NewCardPackData)
REGISTER(SaveDataCardPack)
REGISTER(DugoutSort)
REGISTER(SaveDataDugoutSort)

void SaveDataRegionLeague::SetTitleRewardModels(const std::vector<TitleRewardModel>& models) {
    // Appends to whatever still waits, so rewards from an earlier call survive and a title given
    // twice is kept twice.
    for (const TitleRewardModel& model : models) {
        m_titleRewardCache.push_back({model.titleId, model.jewelCount});
    }
}

bool SaveDataRegionLeague::HasTitleRewardModel(const std::vector<TitleMasterModel>& titleMaster) {
    // An empty titleMaster matches nothing and so drops every waiting reward.
    std::erase_if(m_titleRewardCache, [&](const TitleRewardData& reward) {
        return !FindRow(titleMaster, &TitleMasterModel::id, reward.titleId);
    });
    return !m_titleRewardCache.empty();
}

std::vector<TitleRewardModel> SaveDataRegionLeague::GetAndClearTitleRewardModels() {
    std::vector<TitleRewardModel> models;
    for (const TitleRewardData& reward : m_titleRewardCache) {
        models.push_back({reward.titleId, reward.jewelCount});
    }
    m_titleRewardCache.clear();
    return models;
}

// The reference points into the vector, so adding an entry for another type can invalidate it.
CommonNewFlagData::NewFlagData& CommonNewFlagData::GetFlagData(Type type) {
    NewFlagData* known = FindRow(m_newFlagDataList, &NewFlagData::type, type);
    return known ? *known : m_newFlagDataList.emplace_back(NewFlagData{type, "", false});
}

bool CommonNewFlagData::GetNewFlag(Type type, const std::string& key) {
    // One key is remembered per type. After SetFlag(type, "5", false), asking for "5" gives false;
    // asking for "6" stores it and gives true until its flag is cleared; going back to "5" then
    // counts as new again.
    if (GetFlagData(type).key != key) {
        SetFlag(type, key, true);
    }
    return GetFlagData(type).flag;
}

void CommonNewFlagData::SetFlag(Type type, const std::string& key, bool flag) {
    GetFlagData(type) = {type, key, flag};
}

void SaveDataCardPack::UpdatePostion(const std::vector<UserPackOpenerModel>& openers) {
    // The default entry, slot 0 at position 0, stands for the unlimited opener, which the loop
    // skips.
    std::vector<OpenerPositionData> places(1);
    for (const UserPackOpenerModel& opener : openers) {
        if (opener.orderNumber != 0 && opener.IsLimited()) {
            // GetPosition reads the old places from data, so data is replaced only after the loop.
            const OpenerPositionData* known = GetPosition(opener);
            // A new opener's slot number is raised by the number of openers to sort it behind
            // known ones: with three openers, new slot 3 gets 6 while known slot 2 keeps 1.
            places.push_back(
                {opener.orderNumber, known ? known->position : opener.orderNumber + static_cast<int>(openers.size())});
        }
    }
    std::ranges::stable_sort(places, {},
                             [](const OpenerPositionData& place) { return std::pair(place.position, place.number); });
    // Renumbers without gaps, so positions 0, 1, 6 become 0, 1, 2.
    for (int position = 0; OpenerPositionData & place : places) {
        place.position = position++;
    }
    data = std::move(places);
}

const SaveDataCardPack::OpenerPositionData* SaveDataCardPack::GetPosition(const UserPackOpenerModel& opener) const {
    return FindRow(data, &OpenerPositionData::number, opener.orderNumber);
}

void SaveDataCardPack::SetNewCardPack(const std::vector<UserCardPackModel>& packs) {
    for (const UserCardPackModel& pack : packs) {
        SetNewCardPack(pack);
    }
    std::erase_if(newCardPackList, [&](const NewCardPackData& mark) {
        return !FindRow(packs, &UserCardPackModel::id, mark.userCardPackId);
    });
}

void SaveDataCardPack::SetNewCardPack(const UserCardPackModel& pack) {
    // An existing mark is left alone even when its flag is false, so a seen pack does not turn new
    // again.
    if (!FindRow(newCardPackList, &NewCardPackData::userCardPackId, pack.id)) {
        newCardPackList.push_back({true, pack.id});
    }
}

bool SaveDataCardPack::HasNewCardPack() const {
    return std::ranges::any_of(newCardPackList, &NewCardPackData::newFlag);
}

bool SaveDataCardPack::IsNewFlagCheck(const UserCardPackModel& pack) {
    NewCardPackData* mark = FindRow(newCardPackList, &NewCardPackData::userCardPackId, pack.id);
    // Clears the flag but keeps the entry, which is what stops SetNewCardPack from marking the
    // pack again.
    return mark && std::exchange(mark->newFlag, false);
}

void SaveDataDugoutSort::InitDugoutSort() {
    DugoutSort newestFirst;
    newestFirst.SetMessageId("ORDER_SORT_GET");
    SaveSortInfo(Baseball::TeamOrder(), Baseball::GetFielderPositions(),
                 {Baseball::Pitcher::STARTER, Baseball::Pitcher::RELIEVER}, {1, 2, 3, 4}, newestFirst, false);
    // SetDummyTeam adds nothing while this flag is true, so a repeated initialisation has to clear
    // it first.
    m_IsDummyExist = false;
    SetDummyTeam();
}

void SaveDataDugoutSort::SetDummyTeam() {
    if (!m_IsDummyExist && std::ranges::count(m_Teams, Baseball::Team::DUMMY) == 0) {
        m_Teams.push_back(Baseball::Team::DUMMY);
    }
    m_IsDummyExist = true;
}

void SaveDataDugoutSort::SaveSortInfo(const std::vector<Baseball::Team>& teams,
                                      const std::vector<Baseball::Position>& fielders,
                                      const std::vector<Baseball::Pitcher>& pitchers, const std::vector<int>& rarities,
                                      const DugoutSort& sort, bool asc) {
    // Leaves m_IsDummyExist alone, so a filter saved without DUMMY stays without it once
    // SetDummyTeam has run.
    m_Teams = teams;
    SaveSortInfo(fielders, pitchers, rarities, sort, asc);
}

void SaveDataDugoutSort::SaveSortInfo(const std::vector<Baseball::Position>& fielders,
                                      const std::vector<Baseball::Pitcher>& pitchers, const std::vector<int>& rarities,
                                      const DugoutSort& sort, bool asc) {
    m_Positions = fielders;
    m_Pitchers = pitchers;
    m_Rarities = rarities;
    m_SortInfo = sort;
    m_IsAsc = asc;
}

}  // namespace Korvex
