#pragma once

#include <memory>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/MatchMasterRecords.h"

namespace Korvex {

/// The master data that the client keeps for the whole run. GlobalDataManager holds it and looks rows up in it.
struct MasterTables {
    std::vector<CharaComboModel> combos;
    std::vector<LevelUpExperienceModel> levelUpExperience;
    std::vector<CharaEvolveModel> evolutions;
    std::vector<TipsModel> tips;
    std::vector<LevelCapModel> levelCaps;
    std::vector<ItemModel> items;
    std::vector<StadiumModel> stadiums;
    std::vector<TeamMasterModel> teams;
    std::vector<RegionMasterModel> regions;
    std::vector<GroupMasterModel> groups;
    std::vector<TitleMasterModel> titles;
    std::vector<CardPackModel> cardPacks;
    std::shared_ptr<AiDataModel> aiData;
    std::shared_ptr<CharaParamsModel> charaParams;
};

}  // namespace Korvex
