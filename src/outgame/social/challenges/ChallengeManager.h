#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/account/AchievementMessages.h"
#include "src/net/api/quest/ChallengeMessages.h"
#include "src/outgame/social/challenges/ChallengeDirector.h"

namespace Korvex {

/// The user's challenges as the challenge scene lists them: those not finished yet, with the ones whose reward can be
/// taken first, and those finished, the latest first. Built from the server's list each time the scene opens and
/// updated after each reward taken.
class ChallengeCacheData {
public:
    using GrantType = ChallengeAcceptIncentiveResponse::GrantType;
    static constexpr size_t kClearCapacity = 40;

    explicit ChallengeCacheData(const ChallengeMasterResponse& response);

    void UpdateActiveChallengeList();
    /// The challenges a reward changed: finished ones move to the front of the finished list and count, the others
    /// to the front of the current one.
    void UpdateClearChallengeData(const std::vector<UserChallengeDataModel>& updated);
    void SelectUserChallenge(int index);

    const UserChallengeDataModel& GetUserChallengeDataModel(int index) const;
    const UserChallengeDataModel& GetClearUserChallengeDataModel(int index) const;
    const UserChallengeDataModel& GetSelectUserChallengeDataModel() const { return m_selectUserChallengeCache; }
    int activeChallengeCount() const { return static_cast<int>(m_activeUserChallengeList.size()); }
    int clearChallengeCount() const { return static_cast<int>(m_clearChallengeList.size()); }
    uint32_t totalClearCount() const { return m_totalClearCount; }
    bool challengeUpdateFlag() const { return m_challengeUpdateFlag; }
    void SetChallengeUpdateFlag(bool value) { m_challengeUpdateFlag = value; }
    GrantType acceptIncentiveGrantType() const { return m_acceptIncentiveGrantType; }
    void SetAcceptIncentiveGetType(GrantType type) { m_acceptIncentiveGrantType = type; }

    /// The selected challenge's user challenge id.
    uint64_t userChallengeId = 0;
    GrantType m_acceptIncentiveGrantType{};

private:
    UserChallengeDataModel m_selectUserChallengeCache;
    std::vector<UserChallengeDataModel> m_activeUserChallengeList;
    std::vector<UserChallengeDataModel> m_userChallengeList;
    std::vector<UserChallengeDataModel> m_clearChallengeList;
    bool m_challengeUpdateFlag = false;
    uint32_t m_totalClearCount = 0;
};

/// The user's achievements for one visit of the challenge scene, and whether those the server listed have been handed
/// to the device's game services during it.
class AchievementDataCache {
public:
    void InitAchievementData(const AchievementMasterResponse& response);
    /// Unlocks each key with the game services, in order, and remembers that it did.
    void SetAchievementNativeList(const std::vector<AchievementModel>& achievements);
    void SetAchievementDetail(std::vector<UserAchievementModel> achievements);
    const std::vector<UserAchievementModel>& GetAchievementList() const { return m_userAchievements; }
    const UserAchievementModel& GetAchievementModel(int index) const;
    const std::vector<UserAchievementModel>* GetSelectAchievementDetailCache() const;
    const std::shared_ptr<UserAchievementModel>& GetSelectAchievementModelCache() const {
        return m_selectAchievementModelCache;
    }
    void SetSelectAchievement(uint32_t id) { m_selectAchievementId = id; }
    uint32_t selectAchievementId() const { return m_selectAchievementId; }
    void SetNewUserAchievement(std::vector<UserAchievementModel> achievements);
    bool HasAchievementMasterData() const { return !m_userAchievements.empty(); }
    bool HasAchievementNativeList() const { return hasAchievementNativeListCache; }
    void ClearAchievementData();

private:
    std::vector<UserAchievementModel> m_userAchievements;
    bool hasAchievementNativeListCache = false;
    uint32_t m_selectAchievementId = 0;
    std::shared_ptr<UserAchievementModel> m_selectAchievementModelCache;
    std::map<uint32_t, std::vector<UserAchievementModel>> m_achievementDetailDic;
};

/// Holds the challenge scene's caches and moves its director: a stack of states whose top is the current one and
/// whose bottom is the root. No change is made while a challenge call or a tab slide is awaited, nor once the scene is
/// closing.
class ChallengeManager final : public SingletonComponent<ChallengeManager> {
public:
    using State = ChallengeDirector::State;
    NESTED_ENUM(TrophyRank, int, Total, C, B, A, S, Max)

    static constexpr size_t kStackCapacity = 5;

    /// "t", "c", "b", "a" or "s"; none for any other rank.
    static std::optional<std::string> GetRankIdentifierString(TrophyRank rank);

    /// Takes the running scene's director.
    void Setup();
    bool IsAllowChangeState() const;
    bool IsAnimationWait() const { return m_isAnimationWait; }
    void SetIsAnimationWait(bool value) { m_isAnimationWait = value; }
    /// `Init` while the stack is empty.
    State CurrentState() const;
    State RootState() const;
    State PrevState() const;
    const std::vector<State>& StateStack() const { return m_StateStack; }

    /// Goes to `state` over the current one, after its download if it has one; nothing for the current state or
    /// while changes are refused.
    void RequestChangeState(State state);
    void OnRequestChangeState(State state);
    /// Empties the stack, then goes to `state`.
    void ForceChangeRootState(State state);
    void ReturnRootState();
    /// Hides the current state's panel and returns to the one below, or closes with none left.
    bool RequestBackState();

    /// The achievement cache, made on first use; it lives as long as the manager, one visit of the scene.
    AchievementDataCache& AchievementData();
    bool HasAchievementData() const { return m_achievementData != nullptr; }

    /// Replaced at every answer of the challenge list; none before the first.
    const std::shared_ptr<ChallengeCacheData>& ChallengeData() const { return m_challengeData; }
    void SetChallengeData(std::shared_ptr<ChallengeCacheData> data) { m_challengeData = std::move(data); }
    /// The running manager's challenge lists; none without a manager or before the first answer.
    static std::shared_ptr<ChallengeCacheData> CurrentChallengeData();
    /// A manager runs with the top up and nothing awaited, so that a press on the top may act.
    static bool TopAllowsPress();

private:
    std::shared_ptr<ChallengeCacheData> m_challengeData;
    std::shared_ptr<AchievementDataCache> m_achievementData;
    Ref<ChallengeDirector> m_director;
    std::vector<State> m_StateStack;
    bool m_isAnimationWait = false;

    REFLECT(ChallengeManager, Component)
};

}  // namespace Korvex
