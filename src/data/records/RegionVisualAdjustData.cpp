/*
 * Builds the table of region model scales and header offsets, and looks records up by region id.
 * The constructor fills the slots from Tutorial to Okinawa through the two helper functions, and
 * nothing changes them afterwards. The region id is itself the array index, so renumbering the
 * enum moves the records with it.
 */
#include "src/data/records/RegionVisualAdjustData.h"

#include <stdexcept>

namespace Korvex {

namespace {

float ScaleOf(RegionId id) {
    switch (id) {
        case RegionId::Tutorial:
        case RegionId::Hokkaido: return 0.18f;
        case RegionId::Shimane: return 0.3f;
        case RegionId::Niigata:
        case RegionId::Nagano:
        case RegionId::Tottori:
        case RegionId::Nagasaki:
        case RegionId::Kagoshima: return 0.4f;
        case RegionId::Aomori:
        case RegionId::Iwate:
        case RegionId::Miyagi:
        case RegionId::Akita:
        case RegionId::Yamagata:
        case RegionId::Fukushima:
        case RegionId::Ibaraki:
        case RegionId::Gifu:
        case RegionId::Shizuoka:
        case RegionId::Mie:
        case RegionId::Tokushima: return 0.5f;
        case RegionId::Tochigi:
        case RegionId::Saitama:
        case RegionId::Toyama:
        case RegionId::Yamanashi:
        case RegionId::Aichi:
        case RegionId::Shiga:
        case RegionId::Okinawa: return 0.8f;
        case RegionId::TokyoNorth:
        case RegionId::TokyoSouth:
        case RegionId::Kanagawa:
        case RegionId::Saga: return 1.0f;
        default: return 0.6f;  // the nineteen regions of middle size
    }
}

// Only the league picture's offset differs between regions; the region picture's is -95 for each
// of them.
float HeaderLeagueOffsetOf(RegionId id) {
    switch (id) {
        case RegionId::Tutorial:
        case RegionId::Hokkaido:
        case RegionId::TokyoNorth:
        case RegionId::TokyoSouth:
        case RegionId::Kanagawa:
        case RegionId::Wakayama:
        case RegionId::Kagoshima: return 278;
        default: return 237;
    }
}

}  // namespace

RegionVisualAdjustData::RegionVisualAdjustData() {
    // Okinawa is 48 and the array has 61 slots, so 49 to 60 keep their null pointers.
    // `regionPartOffsetParam` is not set here and keeps its default.
    for (int id = static_cast<int>(RegionId::Tutorial); id <= static_cast<int>(RegionId::Okinawa); ++id) {
        const auto region = static_cast<RegionId>(id);
        auto data = std::make_unique<Data>();
        data->regionPartScaleCoef = ScaleOf(region);
        data->homeMainRegionAdjInfo = std::make_unique<RegionLeagueSet>(0.0f, 294.0f);
        data->headerRegionAdjInfo = std::make_unique<RegionLeagueSet>(-95.0f, HeaderLeagueOffsetOf(region));
        m_data[static_cast<size_t>(id)] = std::move(data);
    }
}

const RegionVisualAdjustData::Data* RegionVisualAdjustData::GetData(RegionId id) const {
    const int index = static_cast<int>(id);
    // The check tests the array's bounds, not whether a record exists: None (-1) and Max (61)
    // throw, while Tutorial2 (60) passes and yields null. The table keeps ownership of the record,
    // so the pointer must not outlive it.
    if (index < 0 || index >= static_cast<int>(m_data.size())) {
        throw std::out_of_range("no region visual adjustment for region " + std::to_string(index));
    }
    return m_data[static_cast<size_t>(index)].get();
}

}  // namespace Korvex
