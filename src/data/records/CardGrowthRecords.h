#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerEnums.h"

namespace Korvex {

/// One row of the card level table.
struct CharaLevelUpModel {
    int id = 0;
    int rarity = 0;  ///< card rarity the row applies to
    int level = 0;
    int experience = 0;  ///< experience value of the row

    REFLECT_RECORD(CharaLevelUpModel, void, id, rarity, level, experience)
};

/// One row of the evolution table.
struct CharaEvolveModel {
    /// The evolution experience that a card of each rarity gives.
    static constexpr int EXP_CHARA_1 = 5;
    static constexpr int EXP_CHARA_2 = 25;
    static constexpr int EXP_CHARA_3 = 100;
    static constexpr int EXP_CHARA_4 = 250;
    static constexpr std::array<int, 4> EXP_CHARA{EXP_CHARA_1, EXP_CHARA_2, EXP_CHARA_3, EXP_CHARA_4};

    int id = 0;
    int rarity = 0;  ///< card rarity the row applies to
    int evolveLevel = 0;
    int experience = 0;  ///< evolution experience needed to reach evolveLevel from the level below

    REFLECT_RECORD(CharaEvolveModel, void, id, rarity, evolveLevel, experience)
};

NAMED_ENUM(LevelCapId, int, Career_Easy = 101, Career_Normal, Career_Hard)

/// The user level at which a feature opens.
struct LevelCapModel {
    int level = 0;
    LevelCapId levelCapId{};

    REFLECT_RECORD(LevelCapModel, void, level, levelCapId)
};

/// The longest rest after a match, in seconds: `s` for starters and `r` for everybody else.
struct MaxGameIntervalsModel {
    int s = 0;
    int r = 0;
    int c = 0;

    REFLECT_RECORD(MaxGameIntervalsModel, void, s, r, c)
};

/// Settings that hold for all cards.
struct CharaParamsModel {
    std::shared_ptr<MaxGameIntervalsModel> maxGameIntervals;  ///< longest rest period after a match

    REFLECT_RECORD(CharaParamsModel, void, maxGameIntervals)
};

/// A combo that a team has earned.
struct ApplyCharaComboModel {
    std::shared_ptr<CharaComboModel> charaCombo;
    std::vector<uint64_t> applyUserCharaIdList;  ///< ids of the owned cards that earn it

    REFLECT_RECORD(ApplyCharaComboModel, void, charaCombo, applyUserCharaIdList)
};

/// One change of a card's place in a deck.
struct UserCharaModifyModel {
    uint64_t userCharaId = 0;
    std::shared_ptr<UserCharaDeckModel> d;  ///< the card's new place

    REFLECT_RECORD(UserCharaModifyModel, void, userCharaId, d)
};

/// A card's results in a season of the career mode.
struct CharaResultModel {
    int coach = 0;                         ///< coach value shown for the card
    std::vector<BattleResult> teamResult;  ///< result of each game of the card's team
    int atBats = 0;
    int hits = 0;
    int homeRuns = 0;
    int rbi = 0;
    float ops = 0.0f;
    int win = 0;
    int lose = 0;
    int outCount = 0;
    std::string inningText;  ///< innings pitched as text
    int strikeout = 0;
    int earnedRun = 0;
    int hold = 0;
    int save = 0;
    float whip = 0.0f;  ///< walks plus hits per inning
    float era = 0.0f;   ///< earned run average; -1 means none

    int TeamWin() const;
    int TeamLose() const;
    int TeamDraw() const;
    float BattingAverage() const;
    float InningCount() const;
    std::string InningTextConvert() const;
    /// Saves for a closer, holds for a reliever, otherwise wins.
    int GetWinParam(Career::CareerPosition position) const;
    std::string GetBatterStatstypeString(Career::BatterStatsType type) const;
    std::string GetPitcherStatstypeString(Career::PitcherStatsType type, Career::CareerPosition position) const;

    REFLECT_RECORD(CharaResultModel, void, coach, teamResult, atBats, hits, homeRuns, rbi, ops, win, lose, outCount,
                   inningText, strikeout, earnedRun, hold, save, whip, era)
};

}  // namespace Korvex
