// The user download, the configuration and the master tables.
#include "engine/base/Log.h"
#include "src/data/FindRow.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/MasterTables.h"
#include "src/data/state/UserDownload.h"
#include "src/data/storage/FileManager.h"

namespace Korvex {

// Replaces everything that came with the user's download in one pass. The order matters: the
// configuration rows must be in before UpdateConfigData reads them, and the user and manager cards
// must be set before the search for the manager below.
void GlobalDataManager::ApplyUserDownload(UserDownload download) {
    SetUser(std::move(download.user));
    m_UserIdHash = std::move(download.userIdHash);
    m_PvpQuickRoom = std::move(download.quickRoom);
    m_UserItems = std::move(download.userItems);
    SetConfigList(download.configs);
    UpdateConfigData();
    // Built anew from both lists of the download, so whoever still holds the former PitchInfo goes
    // on seeing the former pitches.
    m_PitchData = std::make_shared<PitchInfo>(download.breakings, download.breakingPaths);
    *m_Masters = std::move(download.masters);
    m_ManagerList = std::move(download.managerList);
    m_Coachers = std::move(download.coachers);

    // The manager is the first card in the list whose team is the user's own team. Without a user
    // no card matches, and empty card pointers are skipped.
    const auto manager = std::ranges::find_if(m_ManagerList, [this](const CardPtr& card) {
        return m_User && card && card->c && card->c->teamId == m_User->teamId;
    });
    if (manager != m_ManagerList.end()) {
        m_Manager = *manager;
    }
    // This choice comes from local storage, not from the download.
    m_IsSelectTeamUniform = FileManager::IsSelectTeamUniform();
}

// Takes the list as the complete configuration: an id that is missing from it reads as absent
// afterwards, even if an earlier list had it.
void GlobalDataManager::SetConfigList(const std::vector<ConfigModel>& rows) {
    // Rows are never freed, because their readers keep pointers to them.
    for (auto& [id, row] : m_Config) {
        // Marking every row absent first is what retires old ids; SetConfig turns the flag on
        // again for each id in the new list. If an id occurs twice, the later row wins.
        row.isPresent = false;
    }
    for (const ConfigModel& row : rows) {
        SetConfig(static_cast<ConfigParameter>(row.i), row.p);
    }
    m_IsValidConfigData = true;
}

// Stores the raw values and the record parsed from them together, so that GetConfig and
// GetGameParameterConfigData agree on a row. An existing row is overwritten in place.
void GlobalDataManager::SetConfig(ConfigParameter id, const std::vector<float>& values) {
    m_Config[id] = {true, values, GameParameterConfigData(values)};
}

// Caches the rank parameters as integers. It reads the rows through GetGameParameterConfigData, so
// it has to run again after each SetConfigList.
void GlobalDataManager::UpdateConfigData() {
    // Both tables are cleared first, so a rank whose row is absent reads as zero and not as its
    // former value.
    m_RankParam = {};
    m_RankSoulRevision = {};
    for (size_t rank = 1; rank < m_RankParam.size(); ++rank) {
        // Rank 1 belongs to the row Rank_G and the ranks after it to the ids that follow: rank 3
        // reads Rank_G + 2. Index 0 has no row and stays zero. The ids of the ranks must therefore
        // stay consecutive in the enum.
        const auto id = static_cast<ConfigParameter>(static_cast<size_t>(ConfigParameter::Rank_G) + rank - 1);
        if (const GameParameterConfigData* row = GetGameParameterConfigData(id)) {
            m_RankParam[rank] = Engine::Math::ToInt(row->param1);
            m_RankSoulRevision[rank] = Engine::Math::ToInt(row->param2);
        }
    }
}

// The one place that tests isPresent. Other readers should go through it, or they would see values
// of rows that the last list no longer has.
const GlobalDataManager::ConfigRow* GlobalDataManager::FindConfig(ConfigParameter id) const {
    const auto row = m_Config.find(id);
    return row != m_Config.end() && row->second.isPresent ? &row->second : nullptr;
}

const std::vector<float>& GlobalDataManager::GetConfig(ConfigParameter id) const {
    // Static, so that the returned reference stays valid when there is no row.
    static const std::vector<float> none;
    const ConfigRow* row = FindConfig(id);
    return row ? row->values : none;
}

const GameParameterConfigData* GlobalDataManager::GetGameParameterConfigData(ConfigParameter id) const {
    const ConfigRow* row = FindConfig(id);
    return row ? &row->data : nullptr;
}

const GameParameterConfigData* GlobalDataManager::PitchingStaminaRealParam() const {
    return GetGameParameterConfigData(ConfigParameter::PitchingStaminaRealParam);
}

int GlobalDataManager::GetLeagueInning() const {
    const GameParameterConfigData* row = GetGameParameterConfigData(ConfigParameter::LeagueInning);
    // Zero means that the row is absent, so callers need to handle it as a possible answer.
    return row ? Engine::Math::ToInt(row->param1) : 0;
}

// This and the accessors below return references into m_Masters. The next ApplyUserDownload moves
// new tables into the same object, which invalidates references and pointers to single rows.
const std::vector<CharaComboModel>& GlobalDataManager::CharaComboList() const {
    return m_Masters->combos;
}

const std::vector<LevelUpExperienceModel>& GlobalDataManager::LevelUpExperienceList() const {
    return m_Masters->levelUpExperience;
}

const std::vector<CharaEvolveModel>& GlobalDataManager::CharaEvolveList() const {
    return m_Masters->evolutions;
}

const std::vector<TipsModel>& GlobalDataManager::TipsList() const {
    return m_Masters->tips;
}

const std::vector<LevelCapModel>& GlobalDataManager::LevelCap() const {
    return m_Masters->levelCaps;
}

const std::vector<StadiumModel>& GlobalDataManager::StadiumModels() const {
    return m_Masters->stadiums;
}

const std::vector<TeamMasterModel>& GlobalDataManager::TeamMasterModels() const {
    return m_Masters->teams;
}

const std::vector<TitleMasterModel>& GlobalDataManager::TitleMasters() const {
    return m_Masters->titles;
}

const std::vector<CardPackModel>& GlobalDataManager::CardPackData() const {
    return m_Masters->cardPacks;
}

const std::shared_ptr<AiDataModel>& GlobalDataManager::AiData() const {
    return m_Masters->aiData;
}

const std::shared_ptr<CharaParamsModel>& GlobalDataManager::CharaParams() const {
    return m_Masters->charaParams;
}

const CharaComboModel* GlobalDataManager::GetCharaCombo(int comboId) const {
    return FindRow(m_Masters->combos, &CharaComboModel::id, comboId);
}

const LevelCapModel* GlobalDataManager::GetLevelCap(LevelCapId id) const {
    return FindRow(m_Masters->levelCaps, &LevelCapModel::levelCapId, id);
}

const ItemModel* GlobalDataManager::GetItemMaster(int id) const {
    return FindRow(m_Masters->items, &ItemModel::id, id);
}

// The numeric value of the field type is used as the stadium's id.
const StadiumModel* GlobalDataManager::GetStadiumModel(FieldType field) const {
    return FindRow(m_Masters->stadiums, &StadiumModel::id, static_cast<int>(field));
}

const TeamMasterModel* GlobalDataManager::GetTeamMasterModel(Baseball::Team team) const {
    return FindRow(m_Masters->teams, &TeamMasterModel::id, team);
}

const TitleMasterModel* GlobalDataManager::GetTitleMasterModel(int id) const {
    return FindRow(m_Masters->titles, &TitleMasterModel::id, id);
}

const RegionMasterModel* GlobalDataManager::GetRegionMasterModel(RegionId id) const {
    return FindRow(m_Masters->regions, &RegionMasterModel::id, id);
}

// The argument's type chooses the column: a RegionId is compared with the region's own id, a plain
// int with its stadiumId. A region id cast to int would search the wrong column.
const RegionMasterModel* GlobalDataManager::GetRegionMasterModel(int stadiumId) const {
    return FindRow(m_Masters->regions, &RegionMasterModel::stadiumId, stadiumId);
}

const GroupMasterModel* GlobalDataManager::GetGroupMasterModel(GroupId id) const {
    return FindRow(m_Masters->groups, &GroupMasterModel::id, id);
}

const RegionMasterModel* GlobalDataManager::GetRegionMasterModel() const {
    return GetRegionMasterModel(CurrentSelectedRegionId());
}

// Goes from the selected region to its group, and gives null when no region row is found.
const GroupMasterModel* GlobalDataManager::GetGroupMasterModel() const {
    const RegionMasterModel* region = GetRegionMasterModel();
    return region ? GetGroupMasterModel(region->groupId) : nullptr;
}

const CardPackModel* GlobalDataManager::GetPackModel(int id) const {
    if (m_Masters->cardPacks.empty()) {
        Engine::Log::Error("m_cardPackData == null");
    }
    return FindRow(m_Masters->cardPacks, &CardPackModel::id, id);
}

// Reaching the cap already counts: with a cap of 20, level 20 gives true and level 19 false.
// Without a user or a row for the cap the answer is false.
bool GlobalDataManager::IsOverLevelCap(LevelCapId id) const {
    const LevelCapModel* cap = GetLevelCap(id);
    return m_User && cap && m_User->level >= cap->level;
}

}  // namespace Korvex
