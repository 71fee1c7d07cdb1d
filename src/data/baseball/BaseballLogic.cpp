/*
 * Turns raw parameters, aptitudes and statistics into ranks and printable text. Parameter ranks
 * depend on thresholds held by GlobalDataManager and ages on the date from AppClock, so the same
 * arguments can give different results later. Deck ranks reuse the position groups from Baseball
 * to match a pitching slot with a pitcher's role.
 */
#include "src/data/baseball/BaseballLogic.h"

#include "engine/base/Format.h"
#include "src/data/AppClock.h"
#include "src/data/FindRow.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex::Baseball::Logic {

Rank Param::ToRank(int param) {
    if (param == 0) {
        return Rank::DISABLE;
    }
    const auto& thresholds = GlobalDataManager::I()->RankParam();
    auto rank = static_cast<size_t>(Rank::G);
    // Thresholds are indexed by rank number and must ascend, as the climb stops at the first one
    // not reached. With {0, 0, 20, 40}, 39 gives F and 40 gives E. The entry for G is not tested,
    // so a negative parameter is G too.
    while (rank + 1 < thresholds.size() && param >= thresholds[rank + 1]) {
        ++rank;
    }
    return static_cast<Rank>(rank);
}

float Param::ToRankRate(int param) {
    return Engine::Math::Clamp01(static_cast<float>(param) / MAX_PARAM);
}

Rank Param::CalcRank(Position position, const std::vector<UserCharaParamModel::UserCharaFielder>& fielders,
                     const std::vector<UserCharaParamModel::UserCharaPitcher>& pitchers) {
    // The order of the cases matters: no position at all counts as a good fit, and DH or a bench
    // slot accepts any card with at least one fielder aptitude, whichever position it is for.
    if (position == Position::NONE) {
        return Rank::A;
    }
    if (position == Position::DH || InGameExtension::IsBench(position)) {
        return fielders.empty() ? Rank::DISABLE : Rank::A;
    }
    if (InGameExtension::IsFielder(position)) {
        const auto* aptitude = FindRow(fielders, &UserCharaParamModel::UserCharaFielder::position, position);
        return aptitude ? aptitude->rank : Rank::DISABLE;
    }
    // Pitcher aptitudes are stored by role, not by slot, so the role is found first: RELIEVER_3 is
    // rated by the card's RELIEVER aptitude.
    for (const Pitcher role : GetPitchers()) {
        if (std::ranges::count(GetPositions(role), position) > 0) {
            const auto* aptitude = FindRow(pitchers, &UserCharaParamModel::UserCharaPitcher::pitcher, role);
            return aptitude ? aptitude->rank : Rank::DISABLE;
        }
    }
    return Rank::DISABLE;
}

std::string Format::ToRateString(float rate) {
    return rate == 1.0f ? "1.00" : Engine::Format("{0:#.000}", rate);
}

std::string Format::ToEraString(float era) {
    return Engine::Format("{0:0.00}", era);
}

std::string Format::ToInningString(float inning) {
    const int whole = Engine::Math::FloorToInt(inning);
    // 5.2f leaves roughly 0.2, so `outs` is only close to 2 and the format rounds it to a whole
    // digit. The test against exactly zero works because whole innings have no fraction.
    const float outs = (inning - static_cast<float>(whole)) * 10.0f;
    if (outs == 0.0f) {
        return std::to_string(whole);
    }
    return whole != 0 ? Engine::Format("{0} {1:0}/3", whole, outs) : Engine::Format("{0:0}/3", outs);
}

int Format::GetAge(const Engine::DateTime& birthDay) {
    const Engine::CalendarTime today = AppClock::Now().Local();
    const Engine::CalendarTime birth = birthDay.Local();
    // Pairs compare the month first, then the day. Someone born on 20 May 2000 is still 19 on 19
    // May 2020; a birthday on 29 February counts from 1 March in common years.
    const bool isBeforeBirthday = std::pair(today.month, today.day) < std::pair(birth.month, birth.day);
    return today.year - birth.year - (isBeforeBirthday ? 1 : 0);
}

std::string Format::GetYearSeason(int season) {
    // A season ending in 00 is shown as part 1, so 1700 gives "2017 SEASON.1". D2 pads early
    // years: 805 gives "2008 SEASON.5".
    return Engine::Format("20{0:D2} SEASON.{1}", season / 100, std::max(season % 100, 1));
}

}  // namespace Korvex::Baseball::Logic
