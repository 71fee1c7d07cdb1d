/*
 * Registers the scenario setting and scenario data records for reflection.
 */
#include "src/data/records/ScenarioRecords.h"

namespace Korvex {

REGISTER(ScenarioSettingModel)
REGISTER(ScenarioDataModel)

}  // namespace Korvex
