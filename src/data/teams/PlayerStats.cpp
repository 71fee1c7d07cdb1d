/*
 * Keeps one player's running state in a match: deck place, pitch count, stamina and an attribute
 * for each of nine strike zone areas. `Reset` starts that state from the card, and the upgrade and
 * downgrade methods then move single areas. The card holds the levels and the object holds a
 * working copy, so areas drawn by `InitStrikezoneArea` show up here only after
 * `ResetStrikezoneArea` has read the card again. An area number is the integer value of a
 * `PitchCourseDirection` and also the index into both the attribute array and the level table.
 */
#include "src/data/teams/PlayerStats.h"

#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamMatchHooks.h"

namespace Korvex {

REGISTER(PlayerStats)

namespace {

constexpr int kAreaCount = 9;

bool IsArea(int direction) {
    return direction >= 0 && direction < kAreaCount;
}

/// The card's level of each area, by direction.
constexpr uint16_t CharaModel::* kZoneLevels[kAreaCount] = {
    &CharaModel::zone1Level, &CharaModel::zone2Level, &CharaModel::zone3Level,
    &CharaModel::zone4Level, &CharaModel::zone5Level, &CharaModel::zone6Level,
    &CharaModel::zone7Level, &CharaModel::zone8Level, &CharaModel::zone9Level};

}  // namespace

PlayerStats::PlayerStats(const UserCharaDataModel& d) {
    m_strikezoneAreaNumbers.reserve(kAreaCount);
    Reset(d);
}

void PlayerStats::Reset(const UserCharaDataModel& d) {
    m_IsUsed = false;
    const UserCharaDeckModel* deck = d.CurrentDeck();
    m_Position = deck ? deck->position : Baseball::Position::NONE;
    m_Lineup = deck ? deck->lineup.value_or(0) : 0;
    m_PitchingCount = 0;
    m_CurrentStamina = m_MaxStamina = CovertRealStamina(d.p ? d.p->stamina : 0);
    m_ResponsibilityPitcherId.reset();
    // When `d.c` is null, the attributes and the changed direction keep the values they had before
    // the call.
    if (d.c) ResetStrikezoneArea(*d.c);
}

int PlayerStats::CovertRealStamina(int stamina) {
    const GameParameterConfigData* config =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->PitchingStaminaRealParam() : nullptr;
    if (!config) return stamina;  // without the bounds the parameter is its own measure
    const int low = static_cast<int>(config->param1);
    const int high = static_cast<int>(config->param2);
    float real;
    // With equal or reversed bounds these two outer branches catch every value, so the division
    // below only runs when `high` is above `low`.
    if (stamina <= low) {
        real = config->param3;
    } else if (stamina >= high) {
        real = config->param4;
    } else {
        // With bounds 20 and 100 and results 50 and 150, a stamina of 45 gives t = 25 / 80 =
        // 0.3125 and real = 81.25, which the return cuts to 81.
        const float t = static_cast<float>(stamina - low) / static_cast<float>(high - low);
        real = config->param3 + (config->param4 - config->param3) * t;
    }
    return static_cast<int>(real);
}

void PlayerStats::InitStrikezoneArea(CharaModel& c) {
    const TeamMatchHooks& match = TeamMatchHooks::Get();
    if (!match.hasRandomStreams || !match.hasRandomStreams()) return;
    m_strikezoneAreaNumbers.clear();
    for (int area = 0; area < kAreaCount; ++area) {
        // This list is the pool of areas not yet drawn; each draw removes its area, so no area can
        // be both weak and strong.
        m_strikezoneAreaNumbers.push_back(area);
        SetZoneLevel(c, area, StrikezoneAreaAttribute::Normal);
    }
    // The working copy only becomes Normal here, as the drawn attributes go to the card alone.
    m_StrikezoneAttributes.fill(StrikezoneAreaAttribute::Normal);
    // Four draws, over 9, 8, 7 and 6 areas: replays repeat them.
    for (const StrikezoneAreaAttribute attribute : {StrikezoneAreaAttribute::Week, StrikezoneAreaAttribute::Week,
                                                    StrikezoneAreaAttribute::Well, StrikezoneAreaAttribute::Well}) {
        // The draw is an index into the pool, not an area. If the first draw is 2 it takes area 2,
        // and a second draw of 2 then takes area 3, because the later areas have moved down.
        const int index =
            match.drawDefault(static_cast<int>(m_strikezoneAreaNumbers.size()), std::source_location::current());
        SetZoneLevel(c, m_strikezoneAreaNumbers.at(index), attribute);
        m_strikezoneAreaNumbers.erase(m_strikezoneAreaNumbers.begin() + index);
    }
}

void PlayerStats::ResetStrikezoneArea(const CharaModel& c) {
    for (int area = 0; area < kAreaCount; ++area) {
        const uint16_t level = c.*kZoneLevels[area];
        m_StrikezoneAttributes[area] =
            level != 0 ? static_cast<StrikezoneAreaAttribute>(level) : StrikezoneAreaAttribute::Normal;
    }
    m_ChangedDirection = PitchCourseDirection::Out;
}

void PlayerStats::SetZoneLevel(CharaModel& c, int zoneId, StrikezoneAreaAttribute attribute) {
    if (IsArea(zoneId)) c.*kZoneLevels[zoneId] = static_cast<uint16_t>(attribute);
}

StrikezoneAreaAttribute PlayerStats::GetAreaAttribute(PitchCourseDirection direction) const {
    const int area = static_cast<int>(direction);
    return IsArea(area) ? m_StrikezoneAttributes[area] : StrikezoneAreaAttribute::None;
}

// Moves one step per call and stops at Well, so a Week area needs two calls to get there. The card
// is not written, and reading it again undoes the step.
void PlayerStats::UpgradeAreaAttribute(int direction) {
    if (IsArea(direction)) {
        StrikezoneAreaAttribute& attribute = m_StrikezoneAttributes[direction];
        if (attribute == StrikezoneAreaAttribute::Week) {
            attribute = StrikezoneAreaAttribute::Normal;
        } else if (attribute == StrikezoneAreaAttribute::Normal) {
            attribute = StrikezoneAreaAttribute::Well;
        }
    }
    m_ChangedDirection = static_cast<PitchCourseDirection>(direction);
}

void PlayerStats::DowngradeAreaAttribute(int direction) {
    if (IsArea(direction)) {
        StrikezoneAreaAttribute& attribute = m_StrikezoneAttributes[direction];
        if (attribute == StrikezoneAreaAttribute::Well) {
            attribute = StrikezoneAreaAttribute::Normal;
        } else if (attribute == StrikezoneAreaAttribute::Normal) {
            attribute = StrikezoneAreaAttribute::Week;
        }
    }
    m_ChangedDirection = static_cast<PitchCourseDirection>(direction);
}

// Replaces the working copy only, so it has to come after any `ResetStrikezoneArea`, which would
// overwrite it with the card's levels.
void PlayerStats::ForceChangeStrikezoneAttributesForTutorial() {
    m_StrikezoneAttributes.fill(StrikezoneAreaAttribute::Normal);
    m_StrikezoneAttributes[static_cast<int>(PitchCourseDirection::MiddleCenter)] = StrikezoneAreaAttribute::Well;
    m_StrikezoneAttributes[static_cast<int>(PitchCourseDirection::BottomOuter)] = StrikezoneAreaAttribute::Week;
}

}  // namespace Korvex
