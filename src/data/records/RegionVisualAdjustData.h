#pragma once

#include <array>
#include <memory>

#include "engine/math/Vector3.h"
#include "src/data/records/RegionIds.h"

namespace Korvex {

/// How screens place a region's own model and its league header: a fixed table built once, one record per region
/// from the practice region to Okinawa. Ids past Okinawa have no record.
class RegionVisualAdjustData {
public:
    /// Where a header's region and league pictures stand across.
    struct RegionLeagueSet {
        RegionLeagueSet(float reg, float leg) : regionOffsetX(reg), leagueOffsetX(leg) {}

        float regionOffsetX = 0;
        float leagueOffsetX = 0;
    };

    struct Data {
        /// Readers scale the region model's root by this on every axis.
        float regionPartScaleCoef = 1;
        /// The local position of the region model's root.
        Engine::Vector3 regionPartOffsetParam;
        std::unique_ptr<RegionLeagueSet> homeMainRegionAdjInfo;
        /// Readers put the header's league picture at local x = `leagueOffsetX`.
        std::unique_ptr<RegionLeagueSet> headerRegionAdjInfo;
    };

    RegionVisualAdjustData();

    /// The record of the region, or null for ids 49 to 60. Ids outside 0 to 60 are a caller's error.
    const Data* GetData(RegionId id) const;

private:
    std::array<std::unique_ptr<Data>, static_cast<size_t>(RegionId::Max)> m_data;
};

}  // namespace Korvex
