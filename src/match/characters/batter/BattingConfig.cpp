/*
 * Looks up configuration rows in the app-wide data and replaces a null row with a shared constant
 * one.
 */
#include "src/match/characters/batter/BattingConfig.h"

#include "src/data/state/GlobalDataManager.h"

namespace Korvex::BattingConfig {

const GameParameterConfigData* Find(ConfigParameter id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetGameParameterConfigData(id) : nullptr;
}

const GameParameterConfigData& Row(const GameParameterConfigData* row) {
    // Static, so the returned reference stays valid after the call.
    static const GameParameterConfigData kZeros;
    return row ? *row : kZeros;
}

}  // namespace Korvex::BattingConfig
