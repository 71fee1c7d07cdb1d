#pragma once

#include <memory>
#include <vector>

// Declares the records for headers that only pass them on.
namespace Korvex {

struct AiDataModel;
struct ApplyCharaComboModel;
struct BattleResultModel;
struct BreakingModel;
struct BreakingPathModel;
struct CardPackModel;
struct CareerTicketModel;
struct CharaComboModel;
struct CharaEvolveModel;
struct CharaModel;
struct CharaParamsModel;
struct ConfigModel;
struct FriendUserModel;
struct GroupMasterModel;
struct ItemModel;
struct LeagueGroupFlowModel;
struct LevelCapModel;
struct LevelUpExperienceModel;
struct QuestAreaModel;
struct QuestPositionModel;
struct QuestStageModel;
struct QuickRoomModel;
struct RegionMasterModel;
struct ShopItemModel;
struct StadiumModel;
struct TargetUserModel;
struct TeamMasterModel;
struct TipsModel;
struct TitleMasterModel;
struct TitleRewardModel;
struct UserAbstract;
struct UserBadgeModel;
struct UserCardPackModel;
struct UserCareerModel;
struct UserCharaDataModel;
struct UserCharaParamModel;
struct UserIncentiveModel;
struct UserItemModel;
struct UserLeagueGroupRecordModel;
struct UserLeagueRecordModel;
struct UserModel;
struct UserPackOpenerModel;
struct UserPvpStatusModel;
struct UserQuest;

/// Owned cards are shared: one card may be in several lists at once.
using CardPtr = std::shared_ptr<UserCharaDataModel>;
using CardList = std::vector<CardPtr>;

}  // namespace Korvex
