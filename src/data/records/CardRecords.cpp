/*
 * Registers the card records and derives what screens show from them: texts, ranks, rates,
 * positions and remaining rest. Record figures are optional, and the helpers at the top turn a
 * missing one into empty text. Lookups by position, pitcher role or breaking type return copies,
 * blank when nothing matches. Rest times, soul cuts and league innings depend on tables held by
 * GlobalDataManager, and the rest methods also read the server clock, so their results change
 * between calls.
 */
#include "src/data/records/CardRecords.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "src/core/text/MessageManager.h"
#include "src/data/AppClock.h"
#include "src/data/FindRow.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {

namespace Logic = Baseball::Logic;
using Engine::TimeSpan;

// A missing count gives empty text, while a recorded zero gives "0", so the two stay distinct on
// screen.
std::string CountText(const std::optional<uint16_t>& count) {
    return count ? std::to_string(*count) : std::string();
}

// The formatter runs only when a value exists, so it needs no case for a missing one.
std::string RateText(const std::optional<float>& rate, std::string (*format)(float)) {
    return rate ? format(*rate) : std::string();
}

// Returns by value, so the caller may keep the result after the list changes. A miss gives a
// default-constructed entry, which the caller cannot tell from a stored entry with the same
// values.
template <class Entry, class Key, class Value>
Entry FindOrBlank(const std::vector<Entry>& entries, Key key, Value value) {
    const Entry* entry = FindRow(entries, key, value);
    return entry ? *entry : Entry();
}

/// The longest rest of a card, in seconds.
int MaxGameInterval(const UserCharaDataModel& card) {
    const std::shared_ptr<CharaParamsModel>& params = GlobalDataManager::I()->CharaParams();
    // The card's master data and both levels of the settings are needed; without any one of them
    // the longest rest counts as 0.
    if (!card.c || !params || !params->maxGameIntervals) {
        return 0;
    }
    // The lower bound of 0 matters to GetGameInterval, which uses this as the upper limit of
    // std::clamp; a limit below 0 would be undefined behaviour there.
    return std::max(
        InGameExtension::IsStarter(card.c->mainPosition) ? params->maxGameIntervals->s : params->maxGameIntervals->r,
        0);
}

}  // namespace

REGISTER(UserCharaSkillModel)
REGISTER(RecordModel)
REGISTER(CharaModel)
REGISTER(UserCharaParamModel::UserCharaFielder)
REGISTER(UserCharaParamModel::UserCharaPitcher)
REGISTER(UserCharaParamModel::UserCharaBreaking)
REGISTER(UserCharaParamModel)
REGISTER(UserCharaRecentRecordModel)
REGISTER(UserCharaDeckModel)
REGISTER(UserCharaDataModel)
REGISTER(UserCharaCollectionModel)
REGISTER(CharaComboModel)

std::vector<HexMap::HexType> UserCharaSkillModel::EnhanceTypes() const {
    std::vector<HexMap::HexType> types;
    for (const uint32_t enhanced : enhanceTypes) {
        // The stored numbers are cast without a range check; order and duplicates are kept.
        types.push_back(static_cast<HexMap::HexType>(enhanced));
    }
    return types;
}

std::string RecordModel::BattingGameAsString() const {
    return CountText(battingGame);
}

std::string RecordModel::AvgAsString() const {
    return RateText(avg, Logic::Format::ToRateString);
}

std::string RecordModel::BatAsString() const {
    return CountText(bat);
}

std::string RecordModel::HitAsString() const {
    return CountText(hit);
}

std::string RecordModel::HrAsString() const {
    return CountText(hr);
}

std::string RecordModel::RbiAsString() const {
    return CountText(rbi);
}

std::string RecordModel::SbAsString() const {
    return CountText(sb);
}

std::string RecordModel::OpsAsString() const {
    return RateText(ops, Logic::Format::ToRateString);
}

std::string RecordModel::PitchingGameAsString() const {
    return CountText(pitchingGame);
}

// Innings have their own formatter, unlike the batting rates and the earned run average.
std::string RecordModel::InningAsString() const {
    return RateText(inning, Logic::Format::ToInningString);
}

std::string RecordModel::WinAsString() const {
    return CountText(win);
}

std::string RecordModel::LossAsString() const {
    return CountText(loss);
}

std::string RecordModel::SaveAsString() const {
    return CountText(save);
}

std::string RecordModel::HoldAsString() const {
    return CountText(hold);
}

std::string RecordModel::SoAsString() const {
    return CountText(so);
}

std::string RecordModel::EraAsString() const {
    return RateText(era, Logic::Format::ToEraString);
}

std::string CharaModel::SeasonString() const {
    return Logic::Format::GetYearSeason(season);
}

int CharaModel::Age() const {
    return Logic::Format::GetAge(birthday);
}

std::string CharaModel::ProfileIdAsString() const {
    // Pads with leading zeros to seven digits, so 123 becomes "0000123".
    return Engine::Format("{0:D7}", profileId);
}

// The three texture paths differ only in their folder and carry no file extension; ImageName is
// the one that adds it.
std::string CharaModel::ImagePath() const {
    return Engine::Format("CharaTextures/full/{0}", id);
}

std::string CharaModel::SmallThumbnailPath() const {
    return Engine::Format("CharaTextures/small/{0}", id);
}

std::string CharaModel::CardImagePath() const {
    return Engine::Format("CharaTextures/card/{0}", id);
}

std::string CharaModel::ImageName() const {
    return Engine::Format("{0}.png", id);
}

Baseball::Rank UserCharaParamModel::UserCharaBreaking::Rank() const {
    return Logic::Param::ToRank(level);
}

// This and the following rank methods convert the current value on each call, so a rank cannot go
// stale when a parameter changes.
Baseball::Rank UserCharaParamModel::MeetRank() const {
    return Logic::Param::ToRank(meet);
}

Baseball::Rank UserCharaParamModel::PowerRank() const {
    return Logic::Param::ToRank(power);
}

Baseball::Rank UserCharaParamModel::RunningRank() const {
    return Logic::Param::ToRank(running);
}

Baseball::Rank UserCharaParamModel::DefenseRank() const {
    return Logic::Param::ToRank(defense);
}

Baseball::Rank UserCharaParamModel::ThrowingRank() const {
    return Logic::Param::ToRank(throwing);
}

Baseball::Rank UserCharaParamModel::ControlRank() const {
    return Logic::Param::ToRank(control);
}

Baseball::Rank UserCharaParamModel::StaminaRank() const {
    return Logic::Param::ToRank(stamina);
}

std::vector<UserCharaParamModel::UserCharaBreaking> UserCharaParamModel::BreakingsOrderByDirection() const {
    // Sorts a copy, so the stored order stays as it is. The stable sort keeps pitches of the same
    // category in their stored order.
    std::vector<UserCharaBreaking> sorted = breakings;
    std::ranges::stable_sort(sorted, {}, [](const UserCharaBreaking& pitch) {
        return InGameExtension::Category(static_cast<PitchType>(pitch.breaking));
    });
    return sorted;
}

// Gives the caller a separate object whose parameters can be changed without touching this one.
std::shared_ptr<UserCharaParamModel> UserCharaParamModel::Clone() const {
    return std::make_shared<UserCharaParamModel>(*this);
}

// A position the card has no entry for yields a blank fielder, not an error; the two lookups below
// behave the same way.
UserCharaParamModel::UserCharaFielder UserCharaParamModel::GetFielderByPosition(Baseball::Position position) const {
    return FindOrBlank(fielders, &UserCharaFielder::position, position);
}

UserCharaParamModel::UserCharaPitcher UserCharaParamModel::GetPitcherSuitable(Baseball::Pitcher pitcher) const {
    return FindOrBlank(pitchers, &UserCharaPitcher::pitcher, pitcher);
}

UserCharaParamModel::UserCharaBreaking UserCharaParamModel::GetBreakingByType(int type) const {
    return FindOrBlank(breakings, &UserCharaBreaking::breaking, type);
}

int UserCharaParamModel::SoulByPosition(Baseball::Position position) const {
    // The rank serves as an index into the cut table. As size_t, a negative rank would become a
    // huge number and fail the bounds check below like any other rank outside the table.
    const auto rank = static_cast<size_t>(Logic::Param::CalcRank(position, fielders, pitchers));
    const auto& cuts = GlobalDataManager::I()->RankSoulRevision();
    // The cut is a percentage, and integer division rounds it down for positive values: soul 50
    // with a cut of 15 loses 7 and gives 43. A rank outside the table costs nothing.
    return soul - soul * (rank < cuts.size() ? cuts[rank] : 0) / 100;
}

float UserCharaRecentRecordModel::Era() const {
    // With no outs there are no innings to divide by, so the result is 0 even if runs were earned.
    if (outCount == 0) {
        return 0.0f;
    }
    // Earned runs are scaled to a full league game and divided by innings pitched: 9 league
    // innings, 2 earned runs and 18 outs give 18 / 6 = 3.0.
    return static_cast<float>(GlobalDataManager::I()->GetLeagueInning() * earnedRun) /
           (static_cast<float>(outCount) / 3.0f);
}

float UserCharaRecentRecordModel::BattingAverage() const {
    return atBats == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(atBats);
}

Baseball::Pitcher UserCharaDeckModel::Pitcher() const {
    if (InGameExtension::IsReliever(position)) {
        return Baseball::Pitcher::RELIEVER;
    }
    // STARTER is the fallback, so a position that is neither reliever nor closer gets it too,
    // fielders included.
    return InGameExtension::IsCloser(position) ? Baseball::Pitcher::CLOSER : Baseball::Pitcher::STARTER;
}

std::optional<Baseball::Position> UserCharaDataModel::CurrentPosition() const {
    // Only the first deck entry counts; a card that is in no deck has no position.
    return d.empty() ? std::nullopt : std::optional(d.front().position);
}

bool UserCharaDataModel::HasNomalCharaDeck() const {
    return std::ranges::any_of(d, [](const UserCharaDeckModel& place) {
        // The range test relies on the Default decks having consecutive enum values; a deck value
        // inserted between them would count as well.
        return place.deck >= Baseball::Deck::Default1 && place.deck <= Baseball::Deck::Default5;
    });
}

bool UserCharaDataModel::IsDuringGameInterval() const {
    // gameInterval is the moment the rest ends, not a length; at exactly that moment the rest is
    // over.
    return gameInterval > AppClock::ServerNow();
}

TimeSpan UserCharaDataModel::GetGameInterval() const {
    const int64_t left = gameInterval.UnixSeconds() - AppClock::ServerNow().UnixSeconds();
    // The clamp turns a finished rest into 0 and caps one that exceeds the longest rest, for
    // example when the end time lies too far ahead. If the longest rest is 0, so is the result,
    // even while IsDuringGameInterval is true. TimeSpan takes ticks, hence the multiplication.
    return TimeSpan(std::clamp<int64_t>(left, 0, MaxGameInterval(*this)) * TimeSpan::TicksPerSecond);
}

float UserCharaDataModel::GameIntervalRate() const {
    const int longest = MaxGameInterval(*this);
    // The share of the longest rest still to come, from 0 to 1 thanks to the clamp in
    // GetGameInterval. The check avoids dividing by zero when no longest rest is known.
    return longest == 0 ? 0.0f : static_cast<float>(GetGameInterval().TotalSeconds() / longest);
}

std::string UserCharaDataModel::GetTimeString(TimeSpan span) {
    // Shows at most two units and drops the seconds once an hour is reached: 3725 seconds give
    // "1時間2分", 125 give "2分5秒" and 45 give "45秒".
    if (span.Hours() >= 1) {
        return Engine::Format("{0}時間{1}分", span.Hours(), span.Minutes());
    }
    return span.Minutes() >= 1 ? Engine::Format("{0}分{1}秒", span.Minutes(), span.Seconds())
                               : Engine::Format("{0}秒", span.Seconds());
}

std::string CharaComboModel::ConvertName(Baseball::Team teamId) const {
    // Only the favourite-team combos have their "{0}" filled in: the member and pitcher ones with
    // the team's nickname, the lineup one with a message whose key ends in the team's number.
    // Other names are returned unchanged.
    switch (type) {
        case ComboType::ALL_FAVORITE_MEMBER:
        case ComboType::ALL_FAVORITE_PITCHER: return Engine::Text::Replace(name, "{0}", Baseball::GetNickName(teamId));
        case ComboType::ALL_FAVORITE_LINEUP:
            return Engine::Text::Replace(
                name, "{0}",
                MessageManager::I()->GetMessage("BASEBALL_LINEUP_" + std::to_string(static_cast<int>(teamId))));
        default: return name;
    }
}

}  // namespace Korvex
