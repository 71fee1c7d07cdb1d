/*
 * Keeps the playback row of each sound by id, brings its raw values into range on entry, and
 * answers an unknown id with a default row.
 */
#include "src/audio/table/SETable.h"

#include <algorithm>

#include "src/audio/table/SoundUtility.h"
#include "src/core/text/MessageIdFwd.h"

namespace Korvex {

REGISTER(SETable::Data)

void SETable::Data::SetHelperParam(Data& row) {
    constexpr float kHighestDopplerLevel = 5;
    row.volumeOffset = std::clamp(row.volumeOffset, SoundUtility::kLowestDecibel, 0.0F);
    // Needs the clamped offset: a raw 6 has become 0 by now, which gives a scale of 1.
    row.volumeScale = SoundUtility::DecibelToVolume(row.volumeOffset);
    row.dopplerLevel = std::clamp(row.dopplerLevel, 0.0F, kHighestDopplerLevel);
    const auto culling = static_cast<AudioCullingTypes>(row.cullingType);
    // A raw number of TYPE_MAX or above names no rule and falls back to NONE.
    row.CullingType = culling < AudioCullingTypes::TYPE_MAX ? culling : AudioCullingTypes::NONE;
}

void SETable::CreateData() {
    if (m_IsCreated) return;
    m_IsCreated = true;
    m_DefaultData = Data();
    m_DefaultData.keyIdHash = static_cast<int32_t>(MessageIdOf("default"));
    Data::SetHelperParam(m_DefaultData);
}

void SETable::AddData(Data row) {
    if (!m_IsCreated || m_DataTable.contains(row.keyIdHash)) return;
    Data::SetHelperParam(row);
    m_DataTable.emplace(row.keyIdHash, row);
}

const SETable::Data& SETable::GetSeData(int32_t keyIdHash) const {
    const Data* row = m_DataTable.Find(keyIdHash);
    // A found row is a reference into the table, so it must not be kept beyond ClearData.
    return row ? *row : m_DefaultData;
}

AudioSettingTable::Data AudioSettingTable::GetData(uint32_t id) const {
    const Data* preset = m_Presets.Find(id);
    return preset ? *preset : Data();
}

}  // namespace Korvex
