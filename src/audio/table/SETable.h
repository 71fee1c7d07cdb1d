#pragma once

#include "src/Prelude.h"
#include "src/core/base/Singleton.h"

namespace Korvex {

/// What happens when a sound is started more often than its limit allows.
NAMED_ENUM(AudioCullingTypes, uint32_t, NONE, REJECT, OVERWRITE, PRIORITY, TYPE_MAX)

/// How each sound is played, by sound id.
class SETable final : public Singleton<SETable> {
public:
    static constexpr uint32_t PRIORITY_LOWEST = 255;

    struct Data {
        int32_t keyIdHash = 0;
        uint32_t id = 0;
        uint32_t priority = PRIORITY_LOWEST;
        /// Seconds that must pass between two starts.
        float intervalLimit = 0;
        /// Decibels, at most 0.
        float volumeOffset = 0;
        float dopplerLevel = 0;
        /// Each replaces the preset's when above 0.
        float minDistance = 0;
        float maxDistance = 0;
        /// Above 0, every start draws its pitch.
        float randomPitch = 0;
        int32_t limitNum = 0;
        uint32_t cullingType = 0;

        // Derived by SetHelperParam.
        float volumeScale = 1;
        AudioCullingTypes CullingType = AudioCullingTypes::NONE;

        static void SetHelperParam(Data& row);

        REFLECT_RECORD(Data, void, keyIdHash, id, priority, intervalLimit, volumeOffset, dopplerLevel, minDistance,
                       maxDistance, randomPitch, limitNum, cullingType)
    };

    /// Makes the table ready for rows; until then `AddData` ignores them.
    void CreateData();
    /// The first row of an id wins.
    void AddData(Data row);
    /// The default row for an id that has none.
    const Data& GetSeData(int32_t keyIdHash) const;
    /// Keeps the default row.
    void ClearData() { m_DataTable.clear(); }

private:
    bool m_IsCreated = false;
    OrderedMap<int32_t, Data> m_DataTable;
    Data m_DefaultData;
};

/// Presets of a mixer snapshot with the distances of spatial voices.
class AudioSettingTable final : public Singleton<AudioSettingTable> {
public:
    struct Data {
        uint32_t id = 0;
        std::string name = "default";
        float minDistance = 0;
        float maxDistance = 1000;
    };

    void CreateData() { m_IsCreated = true; }
    bool IsCreated() const { return m_IsCreated; }
    /// The default preset for an unknown id.
    Data GetData(uint32_t id) const;
    /// Empty until the presets have been created.
    std::string GetSnapshotName(uint32_t id) const { return m_IsCreated ? GetData(id).name : std::string(); }

private:
    bool m_IsCreated = false;
    OrderedMap<uint32_t, Data> m_Presets;
};

}  // namespace Korvex
