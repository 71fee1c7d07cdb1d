/*
 * Holds the local records in memory between Load, which reads them all, and the save methods,
 * which put them back. Most setters change one record and then save the whole set. The interrupted
 * match's backup is handled apart: it has its own load, save and delete, and its save is also the
 * step that writes the other records to disk. Load must come before any save, or the stored
 * records are overwritten with what memory holds.
 */
#include "src/data/storage/LocalDataManager.h"

#include <set>

#include "src/data/storage/SaveData.h"
#include "src/data/storage/SaveDataInGameBackup.h"

namespace Korvex {

namespace {

using Key = SaveData::Key;

// A sort record needs InitDugoutSort before use, so Load and InitLocalData take their defaults
// from here and not from {}.
SaveDataDugoutSort DefaultSort() {
    SaveDataDugoutSort sort;
    sort.InitDugoutSort();
    return sort;
}

}  // namespace

REGISTER(LocalDataManager)
REGISTER(LocalDataManager::SaveDataNewsVersion)
REGISTER(LocalDataManager::NewCharaData::Data)
REGISTER(LocalDataManager::NewCharaData)

LocalDataManager::LocalDataManager() : m_InGameData(std::make_unique<SaveDataInGameBackup>()) {}

// Defined where SaveDataInGameBackup is a complete type, which unique_ptr needs to delete it.
LocalDataManager::~LocalDataManager() = default;

void LocalDataManager::Load() {
    m_CardPack = SaveData::GetData<SaveDataCardPack>(Key::CardPack);
    LoadNewUserCharaList();
    m_RegionLeague = SaveData::GetData<SaveDataRegionLeague>(Key::RegionLeague);
    m_NewsVersion = SaveData::GetData<SaveDataNewsVersion>(Key::NewsVersion);
    // FindData tells a missing record from a stored one, so that a missing one can start from
    // DefaultSort.
    m_DugoutSort = SaveData::FindData<SaveDataDugoutSort>(Key::DugoutSort).value_or(DefaultSort());
    m_DugoutSort.SetDummyTeam();
    m_DictionarySort = SaveData::FindData<SaveDataDugoutSort>(Key::DictionarySort).value_or(DefaultSort());
    m_NewFlags = SaveData::GetData<CommonNewFlagData>(Key::CommonNewFlags);
    LoadInGameBackup();
    // Saved right after the reset, or the next start would load the same record and discard it
    // again.
    if (m_InGameData->IsUnplayable()) {
        Engine::Log::Warning("the interrupted match's record lacks a deck and cannot be resumed: it is discarded");
        DeleteInGameBackup();
        SaveInGameBackup();
    }
}

void LocalDataManager::SaveLocalSaveData() {
    SaveData::SetData(Key::CardPack, m_CardPack);
    SaveData::SetData(Key::NewUserChara, m_NewChara);
    SaveData::SetData(Key::RegionLeague, m_RegionLeague);
    SaveData::SetData(Key::NewsVersion, m_NewsVersion);
    SaveData::SetData(Key::DugoutSort, m_DugoutSort);
    SaveData::SetData(Key::DictionarySort, m_DictionarySort);
    SaveData::SetData(Key::CommonNewFlags, m_NewFlags);
    SaveInGameBackup();  // also writes the records above to disk
}

// Resets memory and saves nothing; the stored records stay until the next save. The match backup
// is not touched.
void LocalDataManager::InitLocalData() {
    m_CardPack = {};
    m_NewChara = {};
    m_RegionLeague = {};
    m_NewsVersion = {};
    m_DugoutSort = DefaultSort();
    m_DictionarySort = DefaultSort();
    m_NewFlags = {};
}

// Saves on the way into the background, because a mobile system may end a paused app without
// further notice.
void LocalDataManager::OnAppPause(bool isPaused) {
    if (isPaused) {
        SaveLocalSaveData();
    }
}

void LocalDataManager::SetInGameData(const SaveDataInGameBackup& data) {
    *m_InGameData = data;
}

void LocalDataManager::SaveInGameBackup() {
    // Works on a copy, so the parts that are filled in for storage do not appear in the live
    // backup.
    SaveDataInGameBackup stored = *m_InGameData;
    stored.CreateMissingParts();
    SaveData::SetData(Key::InGameBackup, stored);
    SaveData::Save();
}

void LocalDataManager::LoadInGameBackup() {
    *m_InGameData = SaveData::GetData<SaveDataInGameBackup>(Key::InGameBackup);
    m_InGameData->CreateMissingParts();
}

// Clears memory alone; SaveInGameBackup must follow for the stored backup to change, as Load does.
void LocalDataManager::DeleteInGameBackup() {
    m_InGameData->Reset();
}

bool LocalDataManager::IsExiestQuestTemporarySaveData() const {
    return m_InGameData->IsValid();
}

// A card counts as new unless it is recorded with isNew false. With records 1 (false) and 2
// (true), the held ids 1, 2, 3 give 2, 3. The order of the ids is kept.
std::vector<uint64_t> LocalDataManager::GetNewUserCharaList(std::vector<uint64_t> hasUserCharaList) const {
    std::set<uint64_t> seen;
    for (const NewCharaData::Data& card : m_NewChara.NewUserCharaList) {
        if (!card.isNew) {
            seen.insert(card.id);
        }
    }
    std::erase_if(hasUserCharaList, [&](uint64_t id) { return seen.contains(id); });
    return hasUserCharaList;
}

// Marks all the given cards as seen and forgets the ids that are not among them; an empty list
// makes every card new again.
void LocalDataManager::ResetNewUserCharaList(const std::vector<uint64_t>& hasUserCharaList) {
    m_NewChara.NewUserCharaList.clear();
    for (const uint64_t id : hasUserCharaList) {
        m_NewChara.NewUserCharaList.push_back({id, false});
    }
    SaveNewUserCharaList();
}

void LocalDataManager::SaveNewUserCharaList() {
    SaveData::SetData(Key::NewUserChara, m_NewChara);
    SaveData::Save();
}

void LocalDataManager::LoadNewUserCharaList() {
    m_NewChara = SaveData::GetData<NewCharaData>(Key::NewUserChara);
}

// Saves the whole set of records, the match backup included.
void LocalDataManager::SetAndSaveNewsVersion(const std::string& version) {
    m_NewsVersion.latestNewsVersion = version;
    SaveLocalSaveData();
}

void LocalDataManager::SetAndSaveDugoutSort(const std::vector<Baseball::Team>& teams,
                                            const std::vector<Baseball::Position>& fielders,
                                            const std::vector<Baseball::Pitcher>& pitchers,
                                            const std::vector<int>& rarities, const DugoutSort& sort, bool asc) {
    m_DugoutSort.SaveSortInfo(teams, fielders, pitchers, rarities, sort, asc);
    SaveLocalSaveData();
}

void LocalDataManager::SetAndSaveDictionarySort(const std::vector<Baseball::Position>& fielders,
                                                const std::vector<Baseball::Pitcher>& pitchers,
                                                const std::vector<int>& rarities, const DugoutSort& sort, bool asc) {
    m_DictionarySort.SaveSortInfo(fielders, pitchers, rarities, sort, asc);
    SaveLocalSaveData();
}

// Always stores false, so this call can clear a mark but not raise one.
void LocalDataManager::SetCommonNewFlag(CommonNewFlagData::Type type, const std::string& key) {
    m_NewFlags.SetFlag(type, key, false);
    SaveLocalSaveData();
}

}  // namespace Korvex
