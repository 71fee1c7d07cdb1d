#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/storage/LocalRecords.h"

namespace Korvex {

struct SaveDataInGameBackup;

/// Owns the local records for the run: loads them at the start, and saves them when the app is paused or quits and
/// at each operation that says so. A damaged record starts afresh without harming the others.
class LocalDataManager final : public SingletonComponent<LocalDataManager> {
public:
    /// The news that the player read last.
    struct SaveDataNewsVersion {
        std::string latestNewsVersion;

        REFLECT_RECORD(SaveDataNewsVersion, void, latestNewsVersion)
    };

    /// The cards that the player has seen.
    struct NewCharaData {
        struct Data {
            uint64_t id = 0;
            bool isNew = true;

            REFLECT_RECORD(Data, void, id, isNew)
        };

        std::vector<Data> NewUserCharaList;

        REFLECT_RECORD(NewCharaData, void, NewUserCharaList)
    };

    LocalDataManager();
    ~LocalDataManager() override;

    void Load();
    void SaveLocalSaveData();
    /// Starts every record afresh for a new user, except the resume record.
    void InitLocalData();

    /// The resume record; never null, and at the same address for as long as the manager lives.
    SaveDataInGameBackup* inGameData() { return m_InGameData.get(); }
    void SetInGameData(const SaveDataInGameBackup& data);
    void SaveInGameBackup();
    void LoadInGameBackup();
    /// Resets the record in memory; the next save stores that.
    void DeleteInGameBackup();
    bool IsExiestQuestTemporarySaveData() const;

    NewCharaData& NewChara() { return m_NewChara; }
    /// Those of the ids that the player has not seen.
    std::vector<uint64_t> GetNewUserCharaList(std::vector<uint64_t> hasUserCharaList) const;
    /// Marks exactly these ids as seen, and saves.
    void ResetNewUserCharaList(const std::vector<uint64_t>& hasUserCharaList);
    void SaveNewUserCharaList();
    void LoadNewUserCharaList();

    SaveDataCardPack& cardPackSaveData() { return m_CardPack; }
    SaveDataRegionLeague& RegionLeague() { return m_RegionLeague; }
    const SaveDataNewsVersion& NewsVersion() const { return m_NewsVersion; }
    void SetAndSaveNewsVersion(const std::string& version);

    const SaveDataDugoutSort& GetDugoutSort() const { return m_DugoutSort; }
    const SaveDataDugoutSort& DictionarySort() const { return m_DictionarySort; }
    void SetAndSaveDugoutSort(const std::vector<Baseball::Team>& teams, const std::vector<Baseball::Position>& fielders,
                              const std::vector<Baseball::Pitcher>& pitchers, const std::vector<int>& rarities,
                              const DugoutSort& sort, bool asc);
    void SetAndSaveDictionarySort(const std::vector<Baseball::Position>& fielders,
                                  const std::vector<Baseball::Pitcher>& pitchers, const std::vector<int>& rarities,
                                  const DugoutSort& sort, bool asc);

    bool GetCommonNewFlag(CommonNewFlagData::Type type, const std::string& key) {
        return m_NewFlags.GetNewFlag(type, key);
    }
    bool GetCommonNewFlag(CommonNewFlagData::Type type, int key) { return GetCommonNewFlag(type, std::to_string(key)); }
    /// Marks the key as seen, and saves.
    void SetCommonNewFlag(CommonNewFlagData::Type type, const std::string& key);
    void SetCommonNewFlag(CommonNewFlagData::Type type, int key) { SetCommonNewFlag(type, std::to_string(key)); }

protected:
    void Initialize() override { Load(); }
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { SaveLocalSaveData(); }

private:
    std::unique_ptr<SaveDataInGameBackup> m_InGameData;
    NewCharaData m_NewChara;
    SaveDataCardPack m_CardPack;
    SaveDataRegionLeague m_RegionLeague;
    SaveDataNewsVersion m_NewsVersion;
    SaveDataDugoutSort m_DugoutSort;
    SaveDataDugoutSort m_DictionarySort;
    CommonNewFlagData m_NewFlags;

    REFLECT(LocalDataManager, Component)
};

}  // namespace Korvex
