/*
 * Keeps the server's answer to a match in one static cache and reads single values out of it for
 * the result screens. Readers that serve both kinds of match ask the league answer first, so a
 * stored league answer hides a friend answer until ClearCacheData or a null SetResult drops it.
 * The pointers they return lead into the stored answer and must not be kept past its replacement.
 */
#include "src/match/hud/results/InGamePvpResultManager.h"

#include <algorithm>
#include <charconv>

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/battle/BattleResultMessages.h"

namespace Korvex {

void InGamePvpResultManager::SetResult(std::shared_ptr<BattlePvpResultBaseResponse> response) {
    Data& data = Cache();
    data.result = std::move(response);
    // Call this while GlobalDataManager still holds the values from before the match; once they
    // are updated, the old figures kept here would equal the new ones. Without the manager, the
    // earlier figures stay.
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        data.prevUser = global->User();
        data.oldBestWinStreak = global->GetBestWinStreak();
        data.oldGroupWinRegionCount = global->GetGroupWinRegionCount();
    }
}

// Returns a copy, which outlives the cache, and keeps "no answer" (nullopt) apart from an answer
// without new packs (an empty list).
std::optional<std::vector<UserCardPackModel>> InGamePvpResultManager::GetNewUserCardPacks() {
    if (Cache().result) return Cache().result->newUserCardPacks;
    if (Cache().friendResult) return Cache().friendResult->newUserCardPacks;
    return std::nullopt;
}

void InGamePvpResultManager::ClearCacheData() {
    // Releasing the answers can end the lists behind pointers handed out earlier by GetCoinDetail,
    // GetCardPacks and the like.
    Cache().result = nullptr;
    Cache().friendResult = nullptr;
    Cache().oldBestWinStreak = 0;
    Cache().oldGroupWinRegionCount = 0;
}

const Engine::OrderedMap<std::string, std::vector<std::string>>* InGamePvpResultManager::GetCoinDetail() {
    if (Cache().result) return &Cache().result->coinDetail;
    if (Cache().friendResult) return &Cache().friendResult->coinDetail;
    return nullptr;
}

int InGamePvpResultManager::GetAddExperience() {
    if (Cache().result) return Cache().result->addExperience;
    if (Cache().friendResult) return Cache().friendResult->addExperience;
    return 0;
}

const std::vector<CardPackModel>* InGamePvpResultManager::GetCardPacks() {
    if (Cache().result) return &Cache().result->newCardPacks;
    if (Cache().friendResult) return &Cache().friendResult->newCardPacks;
    return nullptr;
}

const std::vector<UserCardPackModel>* InGamePvpResultManager::GetUserCardPacks() {
    if (Cache().result) return &Cache().result->userCardPacks;
    if (Cache().friendResult) return &Cache().friendResult->userCardPacks;
    return nullptr;
}

const std::vector<UserPackOpenerModel>* InGamePvpResultManager::GetUserPackOpeners() {
    if (Cache().result) return &Cache().result->userPackOpeners;
    if (Cache().friendResult) return &Cache().friendResult->userPackOpeners;
    return nullptr;
}

bool InGamePvpResultManager::IsFollowTargetUser() {
    if (Cache().result) return Cache().result->isFollowTargetUser;
    if (Cache().friendResult) return Cache().friendResult->isFollowTargetUser;
    return false;
}

const std::vector<ShopItemModel>* InGamePvpResultManager::GetLeagueIncentives() {
    return Cache().result ? &Cache().result->leagueIncentives : nullptr;
}

int InGamePvpResultManager::GetCoinCount() {
    return Cache().result ? Cache().result->coinCount : 0;
}

float InGamePvpResultManager::GetManualRate() {
    return Cache().result ? Cache().result->manualRate : 0.0f;
}

int InGamePvpResultManager::GetHighlightPoint() {
    return Cache().result ? Cache().result->highlightPoint : 0;
}

int InGamePvpResultManager::GetMoneyCount() {
    // The league answer may come without a user record, which counts as nothing earned. Otherwise
    // 1200 now against an m_oldMoney of 1000 gives 200; SetResult does not fill m_oldMoney, so it
    // has to be set separately beforehand.
    if (!Cache().result || !Cache().result->user) return 0;
    return static_cast<int>(Cache().result->user->money - m_oldMoney);
}

std::string InGamePvpResultManager::GetFollowMessage() {
    if (!Cache().result && Cache().friendResult) return Cache().friendResult->followDialogTitle;
    return {};
}

float InGamePvpResultManager::CalculateAutoPercentage() {
    // A manual rate of 0.3 gives about 70. The clamp keeps the result within 0 to 100 for a rate
    // outside 0 to 1, and without a league answer the rate is 0, which gives 100.
    return std::clamp(1.0f - GetManualRate(), 0.0f, 1.0f) * 100.0f;
}

int InGamePvpResultManager::GetCoinDetailSpPoint() {
    const Engine::OrderedMap<std::string, std::vector<std::string>>* detail = GetCoinDetail();
    if (!detail) return 0;
    int total = 0;
    for (const auto& [key, values] : *detail) {
        const std::string text = GetValue(&values, DETAIL_INDEX_SP);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Only a text that is a whole number from start to end counts: "10", "5x" and "7" add up
        // to 17. An entry too short to have this index reads as empty and adds nothing.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) total += value;
    }
    return total;
}

std::string InGamePvpResultManager::GetValue(const std::vector<std::string>* values, int index) {
    // An index outside the list gives an empty text, so callers can read entries of differing
    // length without checking first.
    if (!values || index < 0 || index >= static_cast<int>(values->size())) return {};
    return (*values)[static_cast<size_t>(index)];
}

}  // namespace Korvex
