#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/records/RegionIds.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"

namespace Korvex {

class CareerSceneData;
class PitchInfo;
class PlayerDataList;
class PlayerInfo;
class QuickRoomInfo;
class RegionVisualAdjustData;
class TeamInfo;
class UserCardPackData;
struct AdvancedUserModel;
struct BattingRecord;
struct CareerPlayResponse;
struct CareerStats;
struct EventQuestStadiumListResponse;
struct MasterTables;
struct PopupModel;
struct ReportTypeModel;
struct RunningRoomInfo;
struct UserCardPackInfo;
struct UserDownload;
enum class LeagueMode : int;
enum class LevelCapId : int;
enum class TutorialId : int;

namespace Career {
class SaveDataWrapper;
struct CareerHighParameter;
}  // namespace Career

/// The innings rule of a matched room.
struct QuickRoomInnings {
    uint32_t Inning = 0;
    uint32_t MaxInning = 0;
    uint32_t TieBreakInning = 0;
};

/// What the server said about the user and the master data, and what the player has selected, for the whole run.
///
/// Main thread only; events are raised inside the call that causes them. Look-ups give null (or 0) for a missing row
/// and never create one. A pointer to a master row is good until the next user download; one to a configuration row
/// is good for as long as this object lives. An empty deck counts as no deck.
class GlobalDataManager final : public SingletonComponent<GlobalDataManager> {
public:
    using PopupQueue = std::queue<std::shared_ptr<PopupModel>>;
    using QuestIncentiveMap = Engine::OrderedMap<std::string, UserIncentiveModel>;
    using PackUpdateHandler = Engine::Callback<void(std::shared_ptr<UserCardPackData>)>;
    using ChangeRegionHandler = Engine::Callback<void(RegionId)>;

    using QuickRoomInnings = Korvex::QuickRoomInnings;

    GlobalDataManager();
    ~GlobalDataManager() override;

    /// The user, and whether a developer tool made the change.
    Engine::Event<std::shared_ptr<UserModel>, bool> onUpdateUserModel;
    Engine::Event<> OnUpdateUserItem;
    Engine::Event<std::shared_ptr<UserCardPackData>> onUpdatePack;
    Engine::Event<RegionId> onChangeRegion;

    /// Stores the user and all master data of a successful user download.
    void ApplyUserDownload(UserDownload download);

    // The user.

    const std::shared_ptr<UserModel>& User() const { return m_User; }
    void SetUser(std::shared_ptr<UserModel> user);
    void SetUserForDebug(std::shared_ptr<UserModel> user);
    /// Tells the listeners that the user has changed in place.
    void UserUpdate();
    void SetUserPresentNum(int count);
    void SetUserBadge(std::shared_ptr<UserBadgeModel> badge);
    void SetUserGold(int gold);
    bool IsRewardAchieved(int id) const;
    /// The key of the API's cipher; empty before signing in.
    const Engine::Bytes& UserHash() const { return m_UserHash; }
    void SetUserHash(Engine::Bytes value) { m_UserHash = std::move(value); }
    const std::string& UserIdHash() const { return m_UserIdHash; }
    void SetUserIdHash(std::string value) { m_UserIdHash = std::move(value); }
    const std::shared_ptr<AdvancedUserModel>& AdvancedUser() const { return m_AdvancedUser; }
    void SetAdvancedUser(std::shared_ptr<AdvancedUserModel> value) { m_AdvancedUser = std::move(value); }

    // Items.

    const std::vector<UserItemModel>& UserItems() const { return m_UserItems; }
    void SetUserItems(const std::vector<UserItemModel>& items);
    int GetUserItemCount(int itemId);
    UserItemModel* FindItem(int itemId);
    UserItemModel* FindItem(const UserItemModel& item);
    /// Replaces the owned count.
    void SetItem(const UserItemModel& item);
    void SetItem(const std::vector<UserItemModel>& items);
    /// Adds to the owned count.
    void AddItem(const UserItemModel& item);
    void AddItem(const std::vector<UserItemModel>& items);
    void NewItem(const UserItemModel& item);
    void UserItemUpdate();

    // Configuration.

    /// Replaces all rows. Of two rows with one id the later counts.
    void SetConfigList(const std::vector<ConfigModel>& rows);
    /// Replaces or adds one row.
    void SetConfig(ConfigParameter id, const std::vector<float>& values);
    /// Derives the rank tables from the rows.
    void UpdateConfigData();
    bool IsValidConfigData() const { return m_IsValidConfigData; }
    /// All values of a row; empty when it is missing.
    const std::vector<float>& GetConfig(ConfigParameter id) const;
    const GameParameterConfigData* GetGameParameterConfigData(ConfigParameter id) const;
    const GameParameterConfigData* PitchingStaminaRealParam() const;
    int GetLeagueInning() const;
    /// By rank: the lowest parameter that has it, and the percentage of soul that it costs.
    const std::array<int, 10>& RankParam() const { return m_RankParam; }
    const std::array<int, 10>& RankSoulRevision() const { return m_RankSoulRevision; }
    int GetRankParam(Baseball::Rank rank) const { return m_RankParam.at(static_cast<size_t>(rank)); }

    // Master data.

    MasterTables& Masters() { return *m_Masters; }
    const std::vector<CharaComboModel>& CharaComboList() const;
    const std::vector<LevelUpExperienceModel>& LevelUpExperienceList() const;
    const std::vector<CharaEvolveModel>& CharaEvolveList() const;
    const std::vector<TipsModel>& TipsList() const;
    const std::vector<LevelCapModel>& LevelCap() const;
    const std::vector<StadiumModel>& StadiumModels() const;
    const std::vector<TeamMasterModel>& TeamMasterModels() const;
    const std::vector<TitleMasterModel>& TitleMasters() const;
    const std::vector<CardPackModel>& CardPackData() const;
    const std::shared_ptr<AiDataModel>& AiData() const;
    const std::shared_ptr<CharaParamsModel>& CharaParams() const;
    const std::shared_ptr<PitchInfo>& PitchData() const { return m_PitchData; }
    void SetPitchData(std::shared_ptr<PitchInfo> value) { m_PitchData = std::move(value); }
    const CardList& ManagerList() const { return m_ManagerList; }
    void SetManagerList(CardList value) { m_ManagerList = std::move(value); }
    const CardList& Coachers() const { return m_Coachers; }
    void SetCoachers(CardList value) { m_Coachers = std::move(value); }
    /// The manager of the user's club.
    const CardPtr& Manager() const { return m_Manager; }
    void SetManager(CardPtr value) { m_Manager = std::move(value); }

    const CharaComboModel* GetCharaCombo(int comboId) const;
    const LevelCapModel* GetLevelCap(LevelCapId id) const;
    bool IsOverLevelCap(LevelCapId id) const;
    const ItemModel* GetItemMaster(int id) const;
    const StadiumModel* GetStadiumModel(FieldType field) const;
    const TeamMasterModel* GetTeamMasterModel(Baseball::Team team) const;
    const TitleMasterModel* GetTitleMasterModel(int id) const;
    const CardPackModel* GetPackModel(int id) const;
    /// Without an argument these look up the current region.
    const RegionMasterModel* GetRegionMasterModel() const;
    const RegionMasterModel* GetRegionMasterModel(RegionId id) const;
    const RegionMasterModel* GetRegionMasterModel(int stadiumId) const;
    const GroupMasterModel* GetGroupMasterModel() const;
    const GroupMasterModel* GetGroupMasterModel(GroupId id) const;

    // The next match.

    const CardList& MyDeck() const { return m_MyDeck; }
    void SetMyDeck(CardList value) { m_MyDeck = std::move(value); }
    const CardList& TargetDeck() const { return m_TargetDeck; }
    void SetTargetDeck(CardList value) { m_TargetDeck = std::move(value); }
    const std::shared_ptr<TargetUserModel>& TargetUser() const { return m_TargetUser; }
    void SetTargetUser(std::shared_ptr<TargetUserModel> value) { m_TargetUser = std::move(value); }
    const std::vector<std::shared_ptr<TargetUserModel>>& TargetUserModels() const { return m_TargetUserModels; }
    void SetTargetUserModels(std::vector<std::shared_ptr<TargetUserModel>> value) {
        m_TargetUserModels = std::move(value);
    }
    const std::shared_ptr<UserPvpStatusModel>& TargetPvpStatusModel() const { return m_TargetPvpStatusModel; }
    void SetTargetPvpStatusModel(std::shared_ptr<UserPvpStatusModel> value) {
        m_TargetPvpStatusModel = std::move(value);
    }
    const std::vector<ApplyCharaComboModel>& MyApplyCharaComboList() const { return m_MyCombos; }
    void SetMyApplyCharaComboList(const std::vector<ApplyCharaComboModel>& combos);
    const std::vector<ApplyCharaComboModel>& TargetApplyCharaComboList() const { return m_TargetCombos; }
    void SetTargetApplyCharaComboList(const std::vector<ApplyCharaComboModel>& combos);
    bool isAllStarGame() const { return m_IsAllStarGame; }
    void SetIsAllStarGame(bool value) { m_IsAllStarGame = value; }
    bool IsSelectTeamUniform() const { return m_IsSelectTeamUniform; }
    void SetIsSelectTeamUniform(bool value) { m_IsSelectTeamUniform = value; }
    const CardPtr& SelectStarter() const { return m_SelectStarter; }
    void SetSelectStarter(CardPtr value) { m_SelectStarter = std::move(value); }
    const StadiumModel* SelectStadium() const { return m_SelectStadium.get(); }
    /// Keeps a copy; null clears the choice.
    void SetSelectStadium(const StadiumModel* stadium);
    bool IsValidMyDeck() const { return !m_MyDeck.empty(); }
    bool IsValidTargetDeck() const { return !m_TargetDeck.empty() && m_TargetUser; }
    /// Forgets the opponent and his deck, but not his combos.
    void ClearTarget();
    int CalcMyDeckSoul() const;
    /// Remembers the deck's starting pitchers as they are now.
    void PreserveStarters();
    /// The remembered starter with this card's id, or else the card itself.
    CardPtr GetSavedStarter(const CardPtr& card) const;

    // The teams of the match. Slot 0 is the away side and slot 1 the home side.

    /// Builds both teams, with the player on side `mode`. Does nothing unless both decks are set.
    void SetupInGameData(StartMode mode, std::shared_ptr<UserAbstract> myUser = nullptr);
    /// Builds the player's team alone and puts it into both slots.
    void SetupMyDeckData();
    /// Replays the substitutions of a match that the server played.
    void SetupChangeData(const BattleResultModel& battleResult);
    int MyTeamIndex() const { return m_MyTeamIndex; }
    int GetMyTeamIndex() const { return m_MyTeamIndex; }
    int GetOppoentTeamIndex() const { return m_MyTeamIndex == 0 ? 1 : 0; }
    std::shared_ptr<TeamInfo> GetTeamInfo(int index) const;
    std::shared_ptr<TeamInfo> GetTeamInfo(HomeAway side) const { return GetTeamInfo(static_cast<int>(side)); }
    std::shared_ptr<TeamInfo> GetMyTeamInfo() const { return GetTeamInfo(GetMyTeamIndex()); }
    std::shared_ptr<TeamInfo> GetOpponentTeamInfo() const { return GetTeamInfo(GetOppoentTeamIndex()); }
    std::shared_ptr<TeamInfo> GetHomeTeamInfo() const { return GetTeamInfo(HomeAway::HOME); }
    std::shared_ptr<TeamInfo> GetAwayTeamInfo() const { return GetTeamInfo(HomeAway::AWAY); }
    Baseball::Team GetTeamType(HomeAway side) const;
    /// The user's name when there is an opposing user, else the team's.
    std::string GetDisplayName(int index) const;
    std::string GetMyDisplayName() const { return GetDisplayName(GetMyTeamIndex()); }
    std::string GetOpponentDisplayName() const { return GetDisplayName(GetOppoentTeamIndex()); }
    const std::shared_ptr<PlayerDataList>& PlayerData() const { return m_PlayerData; }
    std::shared_ptr<PlayerInfo> GetPlayerData(uint64_t playerId) const;
    std::shared_ptr<PlayerInfo> GetPlayerData(int teamIndex, int orderIndex) const;
    const CardList& MyFielderDeck() const { return m_MyFielderDeck; }
    const CardList& MyPitcherDeck() const { return m_MyPitcherDeck; }

    // Matches against other players.

    const std::shared_ptr<QuickRoomModel>& PvpQuickRoom() const { return m_PvpQuickRoom; }
    void SetPvpQuickRoom(std::shared_ptr<QuickRoomModel> value) { m_PvpQuickRoom = std::move(value); }
    const std::shared_ptr<RunningRoomInfo>& RunningRoom() const { return m_RunningRoom; }
    void SetRunningRoom(std::shared_ptr<RunningRoomInfo> value) { m_RunningRoom = std::move(value); }
    int PvpGameRandomSeed() const { return m_PvpGameRandomSeed; }
    void SetPvpGameRandomSeed(int value) { m_PvpGameRandomSeed = value; }
    int PvpTestInning() const { return m_PvpTestInning; }
    void SetPvpTestInning(int value) { m_PvpTestInning = value; }
    bool isFriendRoom() const { return m_IsFriendRoom; }
    void SetIsFriendRoom(bool value) { m_IsFriendRoom = value; }
    bool IsSkipParticipant() const { return m_IsSkipParticipant; }
    void SetIsSkipParticipant(bool value) { m_IsSkipParticipant = value; }
    bool IsPvpContinuePlay() const { return m_IsPvpContinuePlay; }
    void SetIsPvpContinuePlay(bool value) { m_IsPvpContinuePlay = value; }
    /// A friend match of the user's has begun, and no result's answer has brought his user record since. The server
    /// settles such a match on its own when the opponent has left it under way (the user's win, with its money and
    /// experience), so the user record and items held here may be behind the server's until asked for again.
    bool IsFriendMatchUnsettled() const { return m_IsFriendMatchUnsettled; }
    void SetIsFriendMatchUnsettled(bool value) { m_IsFriendMatchUnsettled = value; }
    const std::vector<ShopItemModel>& PvpUpIncentives() const { return m_PvpUpIncentives; }
    void SetPvpUpIncentives(const std::vector<ShopItemModel>& incentives);
    void SetQuickRoomData(const QuickRoomModel& data);
    /// Forgets the room, but not its innings or Mt.
    void ResetQuickRoomData() { m_QuickRoomInfo = nullptr; }
    const std::shared_ptr<QuickRoomInfo>& GetQuickRoomInfo() const { return m_QuickRoomInfo; }
    const std::optional<QuickRoomInnings>& RoomInnings() const { return m_RoomInnings; }
    /// The innings rule of a room whose match is played again, as a referee does, without the room itself.
    void SetRoomInnings(std::optional<QuickRoomInnings> innings) { m_RoomInnings = innings; }
    int64_t Mt() const { return m_Mt; }
    bool IsExistRunningRoom() const;
    bool IsExistEndingRoom() const;
    bool IsExistRunningMatch() const { return IsExistRunningRoom() || IsExistEndingRoom(); }
    /// The reasons for which an opponent can be reported.
    const std::vector<ReportTypeModel>& GetReportTypeModel() const;

    // Quests, training and story scenes.

    const std::shared_ptr<QuestPositionModel>& SelectedQuestPosition() const { return m_SelectedQuestPosition; }
    void SetSelectedQuestPosition(std::shared_ptr<QuestPositionModel> value) {
        m_SelectedQuestPosition = std::move(value);
    }
    const std::shared_ptr<QuestStageModel>& SelectedQuestStage() const { return m_SelectedQuestStage; }
    void SetSelectedQuestStage(std::shared_ptr<QuestStageModel> value) { m_SelectedQuestStage = std::move(value); }
    const std::shared_ptr<QuestAreaModel>& SelectedQuestArea() const { return m_SelectedQuestArea; }
    void SetSelectedQuestArea(std::shared_ptr<QuestAreaModel> value) { m_SelectedQuestArea = std::move(value); }
    const std::shared_ptr<UserQuest>& SelectedUserQuest() const { return m_SelectedUserQuest; }
    void SetSelectedUserQuest(std::shared_ptr<UserQuest> value) { m_SelectedUserQuest = std::move(value); }
    const CardPtr& SelectedUserCharaInQuest() const { return m_SelectedUserCharaInQuest; }
    void SetSelectedUserCharaInQuest(CardPtr value) { m_SelectedUserCharaInQuest = std::move(value); }
    const std::shared_ptr<EventQuestStadiumListResponse>& CacheEventQuestStadiumListResponse() const {
        return m_CacheEventQuestStadiumListResponse;
    }
    void SetCacheEventQuestStadiumListResponse(std::shared_ptr<EventQuestStadiumListResponse> value) {
        m_CacheEventQuestStadiumListResponse = std::move(value);
    }
    GameSceneType MiniGameReturnScene() const { return m_MiniGameReturnScene; }
    void SetMiniGameReturnScene(GameSceneType value) { m_MiniGameReturnScene = value; }
    const SceneParameterPtr& MiniGameReturnParam() const { return m_MiniGameReturnParam; }
    void SetMiniGameReturnParam(SceneParameterPtr value) { m_MiniGameReturnParam = std::move(value); }
    bool IsMiniGameCleared() const { return m_IsMiniGameCleared; }
    void SetIsMiniGameCleared(bool value) { m_IsMiniGameCleared = value; }
    GameSceneType ScenarioReturnScene() const { return m_ScenarioReturnScene; }
    void SetScenarioReturnScene(GameSceneType value) { m_ScenarioReturnScene = value; }
    int ScenarioSettingId() const { return m_ScenarioSettingId; }
    void SetScenarioSettingId(int value) { m_ScenarioSettingId = value; }
    uint32_t TrainingOpponentId() const { return m_TrainingOpponentId; }
    void SetTrainingOpponentId(uint32_t value) { m_TrainingOpponentId = value; }
    int TrainingOpponentDifficulty() const { return m_TrainingOpponentDifficulty; }
    void SetTrainingOpponentDifficulty(int value) { m_TrainingOpponentDifficulty = value; }
    int TrainingOpponentFriend() const { return m_TrainingOpponentFriend; }
    void SetTrainingOpponentFriend(int value) { m_TrainingOpponentFriend = value; }
    /// Selects a map point and one of its stages.
    void SetSelectedQuestStage(std::shared_ptr<QuestPositionModel> position, uint32_t index);
    uint32_t selectedQuestStageIdx() const { return m_SelectedQuestStageIdx; }
    bool IsUserCharaInQuestValid() const { return m_SelectedUserCharaInQuest != nullptr; }
    const QuestIncentiveMap& QuestIncentive() const { return *m_QuestIncentive; }
    void SetQuestIncentive(const QuestIncentiveMap& incentives);
    const UserIncentiveModel* FindQuestIncentive(const std::string& id) const;

    // The career mode.

    const std::shared_ptr<CareerSceneData>& CareerData() const { return m_CareerData; }
    void SetCareerData(std::shared_ptr<CareerSceneData> value) { m_CareerData = std::move(value); }
    const std::shared_ptr<CareerPlayResponse>& CurrentPlayResponse() const { return m_CurrentPlayResponse; }
    void SetCurrentPlayResponse(std::shared_ptr<CareerPlayResponse> value) { m_CurrentPlayResponse = std::move(value); }
    const std::shared_ptr<CareerStats>& CareerInGameStats() const { return m_CareerInGameStats; }
    void SetCareerInGameStats(std::shared_ptr<CareerStats> value) { m_CareerInGameStats = std::move(value); }
    std::vector<BattingRecord>& CareerIngameattingRecords() { return m_CareerBattingRecords; }
    const std::vector<CareerTicketModel>& CareerTickets() const { return m_CareerTickets; }
    void SetCareerTickets(const std::vector<CareerTicketModel>& tickets);
    void CreateCareerSlotSaveDataList(std::shared_ptr<UserCareerModel> career);
    const std::shared_ptr<Career::SaveDataWrapper>& CareerSlotSaveData() const { return m_CareerSlotSaveData; }
    std::shared_ptr<UserCareerModel> UserCareer() const;
    Career::CareerHighParameter* CHParam();

    // Card packs and the draw cabinet. Every change of the packs raises `onUpdatePack`.

    const std::shared_ptr<UserCardPackData>& GetUserCardPackData() const { return m_UserCardPackData; }
    void SetUserCardPackData(const UserCardPackInfo& info);
    void UpdateUserCardOpenerData(const std::vector<UserPackOpenerModel>& openers);
    void UpdateUserCardOpenerData(const UserPackOpenerModel& opener);
    void UpdateUserCardPackData(const std::vector<UserCardPackModel>& cards,
                                const std::vector<UserPackOpenerModel>& openers);
    void UpdateUserCardPackData(const UserCardPackModel& card, const UserPackOpenerModel& opener);
    void AddUserCardPackData(const std::vector<UserCardPackModel>& cards);
    void CallUpdate();
    const CardList& GachaCabinets() const { return m_GachaCabinets; }
    void SetGachaCabinets(CardList value) { m_GachaCabinets = std::move(value); }
    bool showCabinets() const { return m_ShowCabinets && !m_GachaCabinets.empty(); }
    void SetShowCabinets(bool show) { m_ShowCabinets = show; }

    // News, title rewards and the server's popups.

    void SetServerNewsVersion(const std::string& version) { m_ServerNewsVersion = version; }
    /// True until the player has read the server's latest news.
    bool IsShowCurrentNews() const;
    void SaveLocalNewsVersion();
    void SetTitleRewardModels(const std::vector<TitleRewardModel>& rewards);
    bool HasTitleRewardModel();
    std::vector<TitleRewardModel> GetAndClearTitleRewardModels();
    PopupQueue& NetworkingPopups() { return m_NetworkingPopups; }
    PopupQueue& SuitablePopups() { return m_SuitablePopups; }
    PopupQueue& BeforeLoginBonusPopups() { return m_BeforeLoginBonusPopups; }

    // Leagues. An overload without a region means the current one.

    /// None while there is no user.
    RegionId CurrentSelectedRegionId() const;
    void SetCurrentSelectedRegionId(RegionId id);
    LeagueMode CurrentLeagueMode() const;
    const RegionVisualAdjustData& GetRegionVisualAdjustData() const { return *m_RegionVisualAdjustData; }
    const UserLeagueRecordModel* GetUserLeagueRecordModel(RegionId id) const;
    const UserLeagueRecordModel* GetUserLeagueRecordModel() const;
    void SetupUserRegion(const UserLeagueRecordModel& record);
    void SetupUserRegions(const std::vector<UserLeagueRecordModel>& records);
    /// Every region record, in the order received.
    const std::vector<UserLeagueRecordModel>& UserLeagueRecordModels() const { return m_LeagueRecords; }
    const UserLeagueGroupRecordModel* GetUserLeagueGroupRecordModel(GroupId id) const;
    void SetupUserGroup(const UserLeagueGroupRecordModel& record);
    void SetupUserGroups(const std::vector<UserLeagueGroupRecordModel>& records);
    int GetBestWinStreak(RegionId id) const;
    int GetBestWinStreak() const { return GetBestWinStreak(CurrentSelectedRegionId()); }
    /// The regions of this region's group, in id order.
    std::vector<const RegionMasterModel*> GetGroupRegionList(RegionId id) const;
    int GetGroupRegionCount(RegionId id) const;
    int GetGroupRegionCount() const { return GetGroupRegionCount(CurrentSelectedRegionId()); }
    int GetGroupWinRegionCount(RegionId id) const;
    int GetGroupWinRegionCount() const { return GetGroupWinRegionCount(CurrentSelectedRegionId()); }
    /// The streak that the user has reached in every region of the current group.
    int GetCurrentGroupBestWinStreak() const;
    /// How many regions of the current group are still at that streak.
    int GetCurrentGroupRemainingCount() const;
    int GetNormalRegionNum() const { return static_cast<int>(RegionId::End); }
    int GetNormalRegionRecordeCount() const;

    /// The route through the group league.
    const std::vector<LeagueGroupFlowModel>& LeagueGroupFlowModels() const { return m_LeagueGroupFlow; }
    void SetLeagueGroupFlowModels(const std::vector<LeagueGroupFlowModel>& flow);
    /// The first step whose region is not won yet.
    const LeagueGroupFlowModel* GetCurrentLeagueGroupFlow() const;
    bool IsNextRegionFlagInGroupMode() const;
    int GetLeagueGroupFlowRemaining() const;

    /// Chooses the story event, if any, that a newly won region sets off.
    void SetupPlayLeagueEvent(int oldBestWinStreak, int oldGroupWinRegionCount);
    /// Chooses the event for "ten regions to go". `totalN` counts the regions whose streak has reached level N.
    void SetupPlayLeagueEventPreComp(int regionCount, int total0, int total1, int total2, int total3, int total4,
                                     int total5);
    TutorialId PlayLeagueEventId() const { return m_PlayLeagueEventId; }
    void SetPlayLeagueEventId(TutorialId value) { m_PlayLeagueEventId = value; }
    TutorialId PlayLeaguePreCompEventId() const { return m_PlayLeaguePreCompEventId; }
    void SetPlayLeaguePreCompEventId(TutorialId value) { m_PlayLeaguePreCompEventId = value; }
    bool IsPlayLeaguePreCompEvent() const;
    void ClearPlayLeagueEventId() { m_PlayLeagueEventId = {}; }
    void ClearPlayLeaguePreCompEventId() { m_PlayLeaguePreCompEventId = {}; }
    void ClearPlayLeagueEventIdAll();

private:
    struct ConfigRow {
        bool isPresent = false;
        std::vector<float> values;
        GameParameterConfigData data;
    };

    const ConfigRow* FindConfig(ConfigParameter id) const;
    /// The user whose team the player leads; in the career mode it plays for the career's club.
    std::shared_ptr<UserAbstract> MatchUser(std::shared_ptr<UserAbstract> user) const;
    void SplitMyDeck();
    bool IsInRegionLeague() const;

    std::shared_ptr<UserModel> m_User;
    std::vector<UserItemModel> m_UserItems;
    std::map<ConfigParameter, ConfigRow> m_Config;
    bool m_IsValidConfigData = false;
    std::array<int, 10> m_RankParam{};
    std::array<int, 10> m_RankSoulRevision{};
    std::unique_ptr<MasterTables> m_Masters;

    std::vector<ApplyCharaComboModel> m_MyCombos;
    std::vector<ApplyCharaComboModel> m_TargetCombos;
    std::unique_ptr<StadiumModel> m_SelectStadium;
    CardList m_SavedStarters;
    std::array<std::shared_ptr<TeamInfo>, 2> m_Teams;
    int m_MyTeamIndex = 0;
    std::shared_ptr<PlayerDataList> m_PlayerData;
    CardList m_MyFielderDeck;
    CardList m_MyPitcherDeck;

    std::vector<ShopItemModel> m_PvpUpIncentives;
    std::shared_ptr<QuickRoomInfo> m_QuickRoomInfo;
    std::optional<QuickRoomInnings> m_RoomInnings;
    int64_t m_Mt = 0;
    uint32_t m_SelectedQuestStageIdx = 0;
    std::shared_ptr<QuestIncentiveMap> m_QuestIncentive;
    std::vector<BattingRecord> m_CareerBattingRecords;
    std::vector<CareerTicketModel> m_CareerTickets;
    std::shared_ptr<Career::SaveDataWrapper> m_CareerSlotSaveData;
    std::unique_ptr<Career::CareerHighParameter> m_CHParam;
    std::shared_ptr<UserCardPackData> m_UserCardPackData;
    bool m_ShowCabinets = false;
    std::string m_ServerNewsVersion;
    PopupQueue m_NetworkingPopups;
    PopupQueue m_SuitablePopups;
    PopupQueue m_BeforeLoginBonusPopups;

    std::unique_ptr<RegionVisualAdjustData> m_RegionVisualAdjustData;
    std::vector<UserLeagueRecordModel> m_LeagueRecords;
    std::vector<UserLeagueGroupRecordModel> m_LeagueGroupRecords;
    std::vector<LeagueGroupFlowModel> m_LeagueGroupFlow;
    std::array<int, 6> m_OldTotalBestWinStreaks{};

    // What the plain accessors store.
    Engine::Bytes m_UserHash;
    std::string m_UserIdHash;
    std::shared_ptr<AdvancedUserModel> m_AdvancedUser;
    std::shared_ptr<PitchInfo> m_PitchData;
    CardList m_ManagerList;
    CardList m_Coachers;
    CardPtr m_Manager;
    CardList m_MyDeck;
    CardList m_TargetDeck;
    std::shared_ptr<TargetUserModel> m_TargetUser;
    std::vector<std::shared_ptr<TargetUserModel>> m_TargetUserModels;
    std::shared_ptr<UserPvpStatusModel> m_TargetPvpStatusModel;
    bool m_IsAllStarGame = false;
    bool m_IsSelectTeamUniform = true;
    CardPtr m_SelectStarter;
    std::shared_ptr<QuickRoomModel> m_PvpQuickRoom;
    std::shared_ptr<RunningRoomInfo> m_RunningRoom;
    int m_PvpGameRandomSeed = 0;
    int m_PvpTestInning = 0;
    bool m_IsFriendRoom = false;
    bool m_IsSkipParticipant = false;
    bool m_IsPvpContinuePlay = false;
    bool m_IsFriendMatchUnsettled = false;
    std::shared_ptr<QuestPositionModel> m_SelectedQuestPosition;
    std::shared_ptr<QuestStageModel> m_SelectedQuestStage;
    std::shared_ptr<QuestAreaModel> m_SelectedQuestArea;
    std::shared_ptr<UserQuest> m_SelectedUserQuest;
    CardPtr m_SelectedUserCharaInQuest;
    std::shared_ptr<EventQuestStadiumListResponse> m_CacheEventQuestStadiumListResponse;
    GameSceneType m_MiniGameReturnScene{};
    SceneParameterPtr m_MiniGameReturnParam;
    bool m_IsMiniGameCleared = false;
    GameSceneType m_ScenarioReturnScene{};
    int m_ScenarioSettingId = 0;
    uint32_t m_TrainingOpponentId = 0;
    int m_TrainingOpponentDifficulty = 0;
    int m_TrainingOpponentFriend = 0;
    std::shared_ptr<CareerSceneData> m_CareerData;
    std::shared_ptr<CareerPlayResponse> m_CurrentPlayResponse;
    std::shared_ptr<CareerStats> m_CareerInGameStats;
    CardList m_GachaCabinets;
    TutorialId m_PlayLeagueEventId{};
    TutorialId m_PlayLeaguePreCompEventId{};

    REFLECT(GlobalDataManager, Component)
};

}  // namespace Korvex
