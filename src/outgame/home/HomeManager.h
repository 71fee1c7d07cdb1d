#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/GameModes.h"
#include "src/data/records/EventRecords.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/HomeContent.h"
#include "src/outgame/home/HomeDirector.h"

namespace Korvex {

class HomeCamera;
struct BattleCreateRoomRequest;
struct BattleCreateRoomResponse;
struct FriendInvitationStatusModel;
struct FriendUserModel;
struct HomeSceneParam;
struct QuestStageListResponse;

/// The manager of the home scene: it sets the other home managers up and down, passes taps on the home characters to
/// the current flow state, and keeps what several home states share (league rankings, help desk, weekly ranking, the
/// challenges that the server handed out, the friend invitation, the boot parameter put aside for the map) and the
/// settings of a friend room being made. Nothing here is saved.
class HomeManager final : public SingletonComponent<HomeManager> {
public:
    NESTED_ENUM(EffectType, int, LoginBonus)
    NESTED_ENUM(FriendBattleMode, int, Normal)
    NESTED_ENUM(RankingMode, int, Best, User, SoulBest, SoulUser)

    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };

    static constexpr uint32_t FRIEND_INNING_MIN = 1;
    static constexpr uint32_t FRIEND_INNING_SHORT = FRIEND_INNING_MIN;
    static constexpr uint32_t FRIEND_INNING_NORMAL = 2;
    static constexpr uint32_t FRIEND_INNING_MAX = 9;
    static constexpr uint32_t FRIEND_BATTING_FIRST_OPP = 0;
    static constexpr uint32_t FRIEND_BATTING_FIRST_MINE = 1;
    static constexpr int FRIEND_MODE_TEST1_STADIUM = 104;
    static constexpr int FRIEND_MODE_TEST2_STADIUM = 103;

    using ExecuteEventCallback = Callback<void(int, HomeContent)>;

    /// The scene's Setup step: the screens, input, characters, cameras and map, in that order.
    void Setup(uint32_t stadiumId);
    /// Before a jump out: the screens end, the input lets go, the effects are disposed.
    void Shutdown();

    SceneObjectMapping<EffectType, EffectTemplate>* effectMapping() const { return m_effectMapping.get(); }

    /// A tap on a home character, its balloon or an area: true when the current state was told.
    bool ExecuteEvent(int index);
    /// Whether a character of that content raises its event: none before the practice has started, only the league
    /// until the tutorial has ended, and none while a forced tutorial runs after it.
    static bool AcceptsEvent(HomeContent content, bool practiceStarted, bool tutorialEnded, bool forceTutorial);
    void SetOnExecuteEvent(ExecuteEventCallback callback) { m_onExecuteEvent = std::move(callback); }
    void EnableEvent() { m_isEventDisable = false; }
    void DisableEvent() { m_isEventDisable = true; }
    bool IsEventDisable() const { return m_isEventDisable; }

    /// The camera flies to a character and back.
    void ApproachNpc(int index, bool isImmediate);
    void LeaveNpc();

    /// The user behind the character of the last event, if any.
    std::shared_ptr<UserModel> SelectUser() const;
    int SelectCharaIndex() const { return m_selectChara; }

    void SetRankingList(std::shared_ptr<BattleRankingListResponse> reply) { m_rankingList = std::move(reply); }
    const std::shared_ptr<BattleRankingListResponse>& RankingList() const { return m_rankingList; }
    /// The entries of one ranking of the last list; none for another mode or without a list.
    const std::vector<UserPvpStatusModel>* GetRanking(RankingMode mode) const;
    const std::vector<SoulRankingsModel>* GetSoulRanking(RankingMode mode) const;
    std::shared_ptr<FriendUserModel> GetRankingUser(uint32_t userId) const;

    const std::shared_ptr<BattleHelpResponse>& HelpData() const { return m_HelpData; }
    void SetHelpData(std::shared_ptr<BattleHelpResponse> reply) { m_HelpData = std::move(reply); }
    void SetHelpDeskData(std::shared_ptr<BattleHelpResponse> reply) { SetHelpData(std::move(reply)); }

    const std::shared_ptr<WeeklyRankingInfoModel>& WeeklyRankingInfo() const { return m_weeklyRankingInfo; }
    void SetWeeklyRankingInfo(std::shared_ptr<WeeklyRankingInfoModel> info) { m_weeklyRankingInfo = std::move(info); }
    bool NowOpenWeeklyRanking() const { return static_cast<bool>(m_weeklyRankingInfo); }
    const std::vector<WeeklyRankingUserInfoModel>& RankingUserInfoList() const { return m_rankingUserInfoList; }
    const std::shared_ptr<WeeklyRankingUserInfoModel>& MyRankingInfo() const { return m_myRankingInfo; }
    void SetRankingUserInfoList(const std::vector<WeeklyRankingUserInfoModel>& list,
                                std::shared_ptr<WeeklyRankingUserInfoModel> mine);
    /// The weekly ranking of an answer: its period, its entries and the user's own.
    void SetWeeklyRanking(std::shared_ptr<WeeklyRankingInfoModel> period,
                          const std::vector<WeeklyRankingUserInfoModel>& entries,
                          std::shared_ptr<WeeklyRankingUserInfoModel> ownEntry);

    int AchieveWeeklyRankingIncentiveCount() const { return m_achieveWeeklyRankingIncentiveCount; }
    void SetAchieveWeeklyRankingIncentiveCount(int count) { m_achieveWeeklyRankingIncentiveCount = count; }
    void ResetAchieveWeeklyRankingIncentiveCount() { m_achieveWeeklyRankingIncentiveCount = 0; }

    const std::shared_ptr<FriendInvitationStatusModel>& friendInvitationStatus() const {
        return m_friendInvitationStatus;
    }
    void SetFriendInvitationStatus(std::shared_ptr<FriendInvitationStatusModel> status) {
        m_friendInvitationStatus = std::move(status);
    }
    bool IsFriendInvitationCampaign() const { return static_cast<bool>(m_friendInvitationStatus); }
    bool IsFriendInvitationNewFlag() const;
    void ResetFriendInvitationNewFlag();

    bool IsShowScout() const { return m_isShowScout; }
    void EnableShowScout() { m_isShowScout = true; }
    void DisableShowScout() { m_isShowScout = false; }

    const std::shared_ptr<HomeSceneParam>& CacheBootParam() const { return m_cacheBootParam; }
    void SetCacheBootParam(std::shared_ptr<HomeSceneParam> param) { m_cacheBootParam = std::move(param); }

    void SetAutoDistributedUserChallenges(const std::vector<UserChallengeDataModel>& list);
    bool HasAutoDistributedUserChallenges() const;
    /// Hands the challenges over and forgets them.
    std::optional<std::vector<UserChallengeDataModel>> GetAutoDistributedUserChallenges();

    std::shared_ptr<QuestStageListResponse> StageList;

    /// Asks the current scene's director for a home state.
    static void RequestChangeState(HomeDirector::State nextState);

    /// The answer to the creation of a friend room: the room is kept and the real-time match opens over home.
    void OnCreateFriendRoom(const BattleCreateRoomRequest& sent, const BattleCreateRoomResponse& reply);
    /// Asks the server for a friend room with the settings below and the selected starter.
    void CreateFriendRoom();
    // The quick rooms: the preset stadium, the guest batting first, a day match, of these innings.
    void CreateFriendRoomPreset1Ining() { CreateFriendRoomPreset(FRIEND_INNING_MIN); }
    void CreateFriendRoomPreset3Ining() { CreateFriendRoomPreset(FRIEND_INNING_NORMAL); }
    void CreateFriendRoomPreset9Ining() { CreateFriendRoomPreset(FRIEND_INNING_MAX); }
    void CreateFriendRoomPresetTest() { CreateFriendRoomPreset(FRIEND_INNING_MAX); }
    void CreateFriendRoomPresetTest2() { CreateFriendRoomPreset(FRIEND_INNING_NORMAL); }
    void CreateFriendRoomPresetTest3() { CreateFriendRoomPreset(FRIEND_INNING_NORMAL); }
    /// Sets the room to be made back to the editor's start: the preset stadium, two innings, the guest first, day.
    void ResetFriendRoomSettings(uint32_t innings = FRIEND_INNING_NORMAL);
    /// One of the twelve clubs' stadiums, drawn at random.
    static int GetRandomStadiumId();

    // The room being made, as the friend screens set it.
    int m_friendStadiumId = 0;
    uint32_t m_friendInning = FRIEND_INNING_NORMAL;
    uint32_t m_friendBattingFirst = FRIEND_BATTING_FIRST_OPP;
    FriendBattleMode m_friendBattleMode = FriendBattleMode::Normal;
    SkyType m_friendSkyType{};
    std::string m_roomIdString;

private:
    void CreateFriendRoomPreset(uint32_t innings);

    Ref<HomeCamera> m_homeCamera;
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<SceneObjectMapping<EffectType, EffectTemplate>> m_effectMapping;
    ExecuteEventCallback m_onExecuteEvent;
    bool m_isEventDisable = false;
    std::shared_ptr<BattleRankingListResponse> m_rankingList;
    std::shared_ptr<BattleHelpResponse> m_HelpData;
    std::shared_ptr<WeeklyRankingInfoModel> m_weeklyRankingInfo;
    std::vector<WeeklyRankingUserInfoModel> m_rankingUserInfoList;
    std::shared_ptr<WeeklyRankingUserInfoModel> m_myRankingInfo;
    int m_achieveWeeklyRankingIncentiveCount = 0;
    std::shared_ptr<FriendInvitationStatusModel> m_friendInvitationStatus;
    int m_selectChara = -1;
    bool m_isShowScout = false;
    std::shared_ptr<HomeSceneParam> m_cacheBootParam;
    std::optional<std::vector<UserChallengeDataModel>> m_autoDistributedUserChallenges;

    REFLECT(HomeManager, Component, m_effectTemplates)
};

}  // namespace Korvex
