#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/data/storage/SaveDataInGameBackup.h"

namespace Korvex {

/// Writes checkpoints of the running match into the resume record held by the local data manager, and reads them
/// back when the match is taken up again.
class InGameSaveManager final : public SingletonComponent<InGameSaveManager> {
public:
    /// A checkpoint: a connected real-time match writes the store at once; a quest takes its own checkpoint; any
    /// other match refreshes the record in memory.
    void Checkpoint();
    void CheckpointQuest();

    /// Fills the record's match part from the score book, the umpire, the runners and both sides' players.
    SaveDataInGameBackup* SaveMatchData();
    void SaveInGameMatch();
    /// Fills the match part and writes the record to the store at once.
    void SaveInGameMatchRecord();
    void SaveCommon(SaveDataInGameCommonBackup* common, ContinueDataType type);
    void LoadCommon(SaveDataInGameCommonBackup* common);
    SaveDataInGameCommonBackup* LoadInGameCommon();
    /// Loads the match part when it passes its check, or always with `force`; it is marked used either way.
    SaveDataInGameMatchBackup* LoadMatchData(bool force);
    SaveDataInGameMatchBackup* LoadInGameMatch() { return LoadMatchData(false); }
    /// Reads the record from the store again and loads its match part.
    SaveDataInGameMatchBackup* LoadInGameLastCheckpoint();

    void SaveQuestCommon(const SaveDataQuestCommonBackup& record);
    SaveDataQuestCommonBackup* LoadQuestCommon();
    void SaveQuestPinball(const SaveDataQuestPinballBackup& record);
    void SaveQuestMeet(const SaveDataQuestMeetBackup& record);
    void SaveQuestPowerful(const SaveDataQuestPowerfulBackup& record);
    void SaveQuestStruck(const SaveDataQuestStruckBackup& record);
    SaveDataQuestPinballBackup* LoadQuestPinball();
    SaveDataQuestMeetBackup* LoadQuestMeet();
    SaveDataQuestPowerfulBackup* LoadQuestPowerful();
    SaveDataQuestStruckBackup* LoadQuestStruck();

    /// The user keeps the match for later.
    void Save() { m_IsRequesetSave = true; }
    bool IsRequesetSave() const { return m_IsRequesetSave; }
    /// Leaving the match scene: the record goes unless the user kept it.
    void Close();
    void DeleteIfDoNotSave();
    void Delete();
    /// Where play stood in the record in memory.
    const SaveDataMeta* LoadedMeta() const;

private:
    static SaveDataInGameBackup* Record();

    bool m_IsRequesetSave = false;

    REFLECT(InGameSaveManager, Component)
};

}  // namespace Korvex
