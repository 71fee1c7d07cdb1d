/*
 * Holds the sound list as plain nested records: files with their ids, named sets of playback rows,
 * settings per audio group and volumes per file, with a search by name for the row sets.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "src/audio/table/SETable.h"

namespace Korvex {

/// The editable form of the sound list, from which the sound table is made. The game never reads it.
class SoundData final : public Engine::Asset {
public:
    struct SoundFileIdData {
        struct IdDataItem {
            std::string keyId;
            std::string idGroup;
            int fileId = 0;
            std::string samary;
            std::string bundleName;

            REFLECT_RECORD(IdDataItem, void, keyId, idGroup, fileId, samary, bundleName)
        };

        std::string name;
        std::string mixerGroup;
        std::string bundleName;
        std::string audioGroup;
        bool is3D = false;
        std::vector<IdDataItem> idData;

        REFLECT_RECORD(SoundFileIdData, void, name, mixerGroup, bundleName, audioGroup, is3D, idData)
    };

    struct SETableData {
        std::string name;
        // These rows carry the raw values. volumeScale and CullingType are not among the reflected
        // fields and keep their defaults until SetHelperParam runs on a row.
        std::vector<SETable::Data> seTableList;

        REFLECT_RECORD(SETableData, void, name, seTableList)
    };

    struct AudioControlGroupData {
        std::string audioGroup;
        // Starts at -1, so an entry that has not been numbered can be told from number 0.
        int audioGroupNum = -1;
        // A flag of its own is needed because cullingTypes starts as NONE, which could not show
        // whether NONE was chosen or nothing was set. The same goes for setLimitNum and a limit of
        // 0.
        bool setCullingTypes = false;
        AudioCullingTypes cullingTypes = AudioCullingTypes::NONE;
        bool setLimitNum = false;
        int limitNum = 0;

        REFLECT_RECORD(AudioControlGroupData, void, audioGroup, audioGroupNum, setCullingTypes, cullingTypes,
                       setLimitNum, limitNum)
    };

    struct AudioClipVolumeData {
        struct Entry {
            int fileId = 0;
            int volume = 0;

            REFLECT_RECORD(Entry, void, fileId, volume)
        };

        std::string name;
        std::vector<Entry> dataList;

        REFLECT_RECORD(AudioClipVolumeData, void, name, dataList)
    };

    /// The set of rows of that name, or none.
    const SETableData* FindSeTable(const std::string& name);

    int64_t m_timeStamp = 0;
    std::vector<SoundFileIdData> m_soundFileIdList;
    std::vector<SETableData> m_seTableList;
    SETable::Data m_defaultData;
    std::vector<AudioControlGroupData> m_audioControlGroupList;
    std::vector<AudioClipVolumeData> m_volumeDataList;

private:
    /// Built on first use.
    OrderedMap<std::string, size_t> seTableMap;

    // seTableMap is left out, as FindSeTable can build it again from m_seTableList.
    REFLECT(SoundData, Engine::Asset, m_timeStamp, m_soundFileIdList, m_seTableList, m_defaultData,
            m_audioControlGroupList, m_volumeDataList)
};

}  // namespace Korvex
