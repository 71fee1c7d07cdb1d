#pragma once

#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"

/// The configuration rows that batting reads. A row that the master data lacks reads as zeros.
namespace Korvex::BattingConfig {

/// The row, or null without the app-wide state or without the row.
const GameParameterConfigData* Find(ConfigParameter id);
/// The row, or a row of zeros.
const GameParameterConfigData& Row(const GameParameterConfigData* row);
inline const GameParameterConfigData& Row(ConfigParameter id) {
    return Row(Find(id));
}

}  // namespace Korvex::BattingConfig
