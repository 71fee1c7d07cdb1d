#pragma once

#include "engine/assets/Asset.h"
#include "src/audio/table/SETable.h"

namespace Korvex {

/// Leads from a sound id to its file, and from a file to its bundle and gain. One is built in; a newer one may come
/// in a bundle.
class SoundTableData final : public Engine::Asset {
public:
    /// The larger is the newer.
    int64_t timeStamp() const { return m_timeStamp; }

    /// Builds the look-ups and adds the playback rows to `SETable`.
    void Initialize();
    std::optional<int> GetSoundFileId(int keyHashId) const;
    /// Leaves the name as it is when the file has no bundle of its own.
    void GetAssetBundleName(int fileId, std::string& assetBundleName) const;
    /// A commentary line's gain in decibels.
    int GetVolumeData(int fileId) const { return m_volumeMap.Get(fileId); }

    void OnLoaded() override;

    int64_t m_timeStamp = 0;
    std::vector<int32_t> m_keyHashList;
    std::vector<int32_t> m_fileIdList;
    std::vector<SETable::Data> m_seTableList;
    std::vector<int32_t> m_volumeDataKeyList;
    std::vector<int32_t> m_volumeDataValueList;
    std::vector<std::string> m_assetBundleNameList;
    std::vector<int32_t> m_assetBundleKeyList;
    /// Indices into the list of names.
    std::vector<int32_t> m_assetBundleValueList;

private:
    OrderedMap<int, int> m_seIdMap;
    OrderedMap<int, int> m_volumeMap;
    OrderedMap<int, int> m_assetBundleMap;

    REFLECT(SoundTableData, Engine::Asset, m_timeStamp, m_keyHashList, m_fileIdList, m_seTableList, m_volumeDataKeyList,
            m_volumeDataValueList, m_assetBundleNameList, m_assetBundleKeyList, m_assetBundleValueList)
};

}  // namespace Korvex
