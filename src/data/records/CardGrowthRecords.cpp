/*
 * Registers the card growth records and turns a card's season figures into display text. The two
 * stats-string methods each pick one figure by type and pass it to a formatter or to the small
 * helpers here. Team results are not stored as totals but counted from teamResult on each call.
 */
#include "src/data/records/CardGrowthRecords.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"

namespace Korvex {

namespace {

namespace Logic = Baseball::Logic;

/// The earned run average of a pitcher who has none.
constexpr float kNoEra = -1.0f;

int Count(const std::vector<BattleResult>& results, BattleResult wanted) {
    return static_cast<int>(std::ranges::count(results, wanted));
}

// Walks the result list three times, once per outcome; two wins and a loss give "2勝1敗0分".
std::string TeamRecordText(const CharaResultModel& result) {
    return Engine::Format("{0}勝{1}敗{2}分", result.TeamWin(), result.TeamLose(), result.TeamDraw());
}

}  // namespace

REGISTER(CharaLevelUpModel)
REGISTER(CharaEvolveModel)
REGISTER(LevelCapModel)
REGISTER(MaxGameIntervalsModel)
REGISTER(CharaParamsModel)
REGISTER(ApplyCharaComboModel)
REGISTER(UserCharaModifyModel)
REGISTER(CharaResultModel)

int CharaResultModel::TeamWin() const {
    return Count(teamResult, BattleResult::Win);
}

int CharaResultModel::TeamLose() const {
    return Count(teamResult, BattleResult::Lose);
}

int CharaResultModel::TeamDraw() const {
    return Count(teamResult, BattleResult::Draw);
}

float CharaResultModel::BattingAverage() const {
    // The zero check avoids a division by zero, so a card without at-bats shows an average of 0.
    return atBats == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(atBats);
}

float CharaResultModel::InningCount() const {
    // Three outs make an inning, so 20 outs give about 6.67, a true fraction and not baseball's
    // 6.2 notation.
    return static_cast<float>(outCount) / 3.0f;
}

std::string CharaResultModel::InningTextConvert() const {
    // The inning mark belongs after the whole innings: "5 1/3" becomes "5回1/3", while "7" has no
    // space and becomes "7回".
    return Engine::Text::Contains(inningText, " ") ? Engine::Text::Replace(inningText, " ", "回") : inningText + "回";
}

int CharaResultModel::GetWinParam(Career::CareerPosition position) const {
    switch (position) {
        case Career::CareerPosition::Closer: return save;
        case Career::CareerPosition::Reliever: return hold;
        default: return win;
    }
}

std::string CharaResultModel::GetBatterStatstypeString(Career::BatterStatsType type) const {
    using enum Career::BatterStatsType;
    switch (type) {
        case Avg: return Logic::Format::ToRateString(BattingAverage());
        case Hr: return std::to_string(homeRuns);
        case Rbi: return std::to_string(rbi);
        case Hit: return std::to_string(hits);
        case OPS: return Logic::Format::ToRateString(ops);
        case Team: return TeamRecordText(*this);
        case Coach: return std::to_string(coach);
        default: return {};
    }
}

std::string CharaResultModel::GetPitcherStatstypeString(Career::PitcherStatsType type,
                                                        Career::CareerPosition position) const {
    using enum Career::PitcherStatsType;
    switch (type) {
        // A position that is not a pitcher's gets empty text here, because GetWinParam would
        // otherwise fall back to wins.
        case Win: return InGameExtension::IsPitcher(position) ? std::to_string(GetWinParam(position)) : std::string();
        // The exact float comparison works because -1 is stored as a marker, not calculated; a
        // real average of 0 is still formatted.
        case Era: return era == kNoEra ? "-" : Logic::Format::ToEraString(era);
        case Strike: return std::to_string(strikeout);
        case Inning: return InningTextConvert();
        case WHIP: return Logic::Format::ToEraString(whip);
        case Team: return TeamRecordText(*this);
        case Coach: return std::to_string(coach);
        default: return {};
    }
}

}  // namespace Korvex
