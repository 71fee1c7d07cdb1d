/*
 * Turns the parallel lists of a sound table into look-ups, relying on OnLoaded to have compared
 * them, since the later steps index without checks of their own.
 */
#include "src/audio/table/SoundTableData.h"

#include <algorithm>

namespace Korvex {
namespace {

OrderedMap<int, int> Zip(const std::vector<int32_t>& keys, const std::vector<int32_t>& values) {
    OrderedMap<int, int> map;
    for (size_t i = 0; i < keys.size(); ++i) {
        // A key that occurs twice keeps its last value: keys 7, 7 with values 1, 2 give 2.
        map[keys[i]] = values[i];
    }
    return map;
}

}  // namespace

REGISTER(SoundTableData)

void SoundTableData::OnLoaded() {
    // The stored indices are signed, so a negative one has to be refused as well as one past the
    // end.
    const auto isNameIndex = [this](int index) { return index >= 0 && index < std::ssize(m_assetBundleNameList); };
    if (m_keyHashList.size() != m_fileIdList.size() || m_volumeDataKeyList.size() != m_volumeDataValueList.size() ||
        m_assetBundleKeyList.size() != m_assetBundleValueList.size() ||
        !std::ranges::all_of(m_assetBundleValueList, isNameIndex)) {
        throw std::runtime_error("the lists of the sound table do not match");
    }
}

void SoundTableData::Initialize() {
    m_seIdMap = Zip(m_keyHashList, m_fileIdList);
    // SETable::CreateData must have run by now, or these rows are all ignored.
    for (const SETable::Data& row : m_seTableList) {
        SETable::I()->AddData(row);
    }
    m_volumeMap = Zip(m_volumeDataKeyList, m_volumeDataValueList);
    m_assetBundleMap = Zip(m_assetBundleKeyList, m_assetBundleValueList);
}

std::optional<int> SoundTableData::GetSoundFileId(int keyHashId) const {
    const int* fileId = m_seIdMap.Find(keyHashId);
    return fileId ? std::optional(*fileId) : std::nullopt;
}

void SoundTableData::GetAssetBundleName(int fileId, std::string& assetBundleName) const {
    if (const int* index = m_assetBundleMap.Find(fileId)) {
        // OnLoaded has already checked this index against the list of names.
        assetBundleName = m_assetBundleNameList[*index];
    }
}

}  // namespace Korvex
