/*
 * Finds a named set of sound rows through a map of list positions that is built when needed.
 */
#include "src/audio/table/SoundData.h"

namespace Korvex {

REGISTER(SoundData, SoundData::SoundFileIdData::IdDataItem, SoundData::SoundFileIdData, SoundData::SETableData,
         SoundData::AudioControlGroupData, SoundData::AudioClipVolumeData::Entry, SoundData::AudioClipVolumeData)

const SoundData::SETableData* SoundData::FindSeTable(const std::string& name) {
    if (seTableMap.size() != m_seTableList.size()) {
        seTableMap.clear();
        for (size_t i = 0; i < m_seTableList.size(); ++i) seTableMap.emplace(m_seTableList[i].name, i);
    }
    const size_t* index = seTableMap.Find(name);
    // Points into m_seTableList, so it holds only until that list is changed.
    return index ? &m_seTableList[*index] : nullptr;
}

}  // namespace Korvex
