/*
 * Registers the catalogue and the record types nested in it, one line for each.
 */
#include "src/data/master/MasterCatalog.h"

namespace Korvex {

// A new nested record needs its own line here, like the others. LoginBonusReward has one too,
// though it has no table and appears only inside other rows.
REGISTER(MasterCatalog::ConfigRow)
REGISTER(MasterCatalog::QuestStageRow)
REGISTER(MasterCatalog::EventStadiumRow)
REGISTER(MasterCatalog::QuestStadiumRow)
REGISTER(MasterCatalog::ChallengeRow)
REGISTER(MasterCatalog::PitchRow)
REGISTER(MasterCatalog::CardRow)
REGISTER(MasterCatalog::ComputerUserRow)
REGISTER(MasterCatalog::ComputerNameRow)
REGISTER(MasterCatalog::ScenarioRow)
REGISTER(MasterCatalog::PackRateRow)
REGISTER(MasterCatalog::GachaRow)
REGISTER(MasterCatalog::MatchPackRule)
REGISTER(MasterCatalog::PurchaseRule)
REGISTER(MasterCatalog::PvpRule)
REGISTER(MasterCatalog::LoginBonusRow)
REGISTER(MasterCatalog::LoginBonusReward)
REGISTER(MasterCatalog::LoginBonusDayRow)
REGISTER(MasterCatalog::TitleRewardRow)
REGISTER(MasterCatalog::WeeklyRankingRewardRow)
REGISTER(MasterCatalog)

}  // namespace Korvex
