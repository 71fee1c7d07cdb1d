#pragma once

// Every record of the server's messages. Prefer the header of the one family you need.
#include "src/data/records/AccountRecords.h"
#include "src/data/records/BattleRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/records/ScenarioRecords.h"
#include "src/data/records/UserRecords.h"
