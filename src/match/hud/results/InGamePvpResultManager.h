#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/ItemRecords.h"

namespace Korvex {

struct BattleFriendResultResponse;
struct BattlePvpResultBaseResponse;
struct UserModel;

/// The server's answer to a finished real-time or friend match, with what the user had before it, for the result
/// screens.
class InGamePvpResultManager {
public:
    static const std::shared_ptr<BattlePvpResultBaseResponse>& result() { return Cache().result; }
    /// Stores a real-time answer and keeps the user record, the best win streak and the group's won regions as they
    /// were before it.
    static void SetResult(std::shared_ptr<BattlePvpResultBaseResponse> response);
    static const std::shared_ptr<BattleFriendResultResponse>& friendResult() { return Cache().friendResult; }
    static void SetFriendResult(std::shared_ptr<BattleFriendResultResponse> response) {
        Cache().friendResult = std::move(response);
    }
    static const std::shared_ptr<UserModel>& PrevUser() { return Cache().prevUser; }
    static int GetOldBestWinStreak() { return Cache().oldBestWinStreak; }
    static int GetOldGroupWinRegionCount() { return Cache().oldGroupWinRegionCount; }
    /// The new user packs of the stored real-time or friend answer; none when no answer is stored.
    static std::optional<std::vector<UserCardPackModel>> GetNewUserCardPacks();
    /// Forgets the stored answers and the values kept with them; the old values of the user stay.
    static void ClearCacheData();

    /// The index of the special points in each coin-detail entry.
    static constexpr int DETAIL_INDEX_SP = 3;

    // Readers of the league answer, falling back to the friend answer; none or 0 without either.
    static const Engine::OrderedMap<std::string, std::vector<std::string>>* GetCoinDetail();
    static int GetAddExperience();
    static const std::vector<CardPackModel>* GetCardPacks();
    static const std::vector<UserCardPackModel>* GetUserCardPacks();
    static const std::vector<UserPackOpenerModel>* GetUserPackOpeners();
    static bool IsFollowTargetUser();
    // Readers of the league answer only.
    static const std::vector<ShopItemModel>* GetLeagueIncentives();
    static int GetCoinCount();
    static float GetManualRate();
    static int GetHighlightPoint();
    /// The money the match earned: the answer's user's money less the money before it.
    static int GetMoneyCount();
    /// The friend answer's follow title, without a league answer; else empty.
    static std::string GetFollowMessage();
    /// The share of the match that the computer played for the user, in percent.
    static float CalculateAutoPercentage();
    /// The special points of every coin-detail entry, summed.
    static int GetCoinDetailSpPoint();
    static std::string GetValue(const std::vector<std::string>* values, int index);
    static const std::shared_ptr<UserModel>& GetPrevUser() { return PrevUser(); }

    static inline uint32_t m_oldKeyCount = 0;
    static inline int m_oldExperience = 0;
    static inline float m_oldExperienceRate = 0;
    static inline int64_t m_oldMoney = 0;
    static inline uint16_t m_oldLevel = 0;

private:
    struct Data {
        std::shared_ptr<BattlePvpResultBaseResponse> result;
        std::shared_ptr<BattleFriendResultResponse> friendResult;
        std::shared_ptr<UserModel> prevUser;
        int oldBestWinStreak = 0;
        int oldGroupWinRegionCount = 0;
    };
    static Data& Cache() {
        static Data data;
        return data;
    }
};

}  // namespace Korvex
