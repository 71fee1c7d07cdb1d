/*
 * Passes the pitch records and the computer players' table records to REGISTER, rows and container
 * alike.
 */
#include "src/data/records/MatchMasterRecords.h"

namespace Korvex {

REGISTER(BreakingModel)
REGISTER(BreakingPathModel)
REGISTER(CourseDataModel)
REGISTER(CategoryDataModel)
REGISTER(SwingDataModel)
REGISTER(WhiffDataModel)
REGISTER(BattingDataModel)
REGISTER(AiDataModel)

}  // namespace Korvex
