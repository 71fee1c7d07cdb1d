#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/net/api/account/AchievementMessages.h"
#include "src/net/api/quest/ChallengeMessages.h"

namespace Korvex {

/// The user's challenges, as the challenge scene lists them. Not built yet.
struct ChallengeCacheData {
    explicit ChallengeCacheData(const ChallengeMasterResponse& response) { Engine::Unimplemented(); }
    void UpdateClearChallengeData(const std::vector<UserChallengeDataModel>& updated) { Engine::Unimplemented(); }

    /// The challenge that is selected on the screen.
    uint64_t userChallengeId = 0;
    ChallengeAcceptIncentiveResponse::GrantType m_acceptIncentiveGrantType{};
};

/// The user's achievements. Not built yet.
struct AchievementData {
    void SetAchievementNativeList(const std::vector<AchievementModel>& achievements) { Engine::Unimplemented(); }
    void ClearAchievementData() { Engine::Unimplemented(); }
};

/// Holds the challenge scene's caches.
class ChallengeManager : public SingletonComponent<ChallengeManager> {
public:
    std::shared_ptr<ChallengeCacheData> ChallengeDataCache;
    std::shared_ptr<AchievementData> AchievementDataCache;
};

}  // namespace Korvex
