/*
 * Registers the step-in, match result and steal records for reflection.
 */
#include "src/data/records/BattleRecords.h"

namespace Korvex {

REGISTER(StepInConditionModel)
REGISTER(BattleResultModel)
REGISTER(StealDataModel)

}  // namespace Korvex
