#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Korvex {

/// What a match has done to a player. The resume record stores the reflected fields.
class PlayerStats {
public:
    /// The match length for which the stamina costs are tuned.
    static constexpr int STAMINA_DEFAULT_INNING = 9;

    PlayerStats() = default;
    explicit PlayerStats(const UserCharaDataModel& d);

    /// Back to the state before the match: unused, at the card's deck place, fresh, with the card's zones.
    void Reset(const UserCharaDataModel& d);
    /// The card's stamina parameter in the units that a pitch costs, by the configured bounds.
    static int CovertRealStamina(int stamina);

    /// Whether the player has appeared in the match.
    bool IsUsed() const { return m_IsUsed; }
    void SetIsUsed(bool value) { m_IsUsed = value; }
    Baseball::Position Position() const { return m_Position; }
    void SetPosition(Baseball::Position value) { m_Position = value; }
    int Lineup() const { return m_Lineup; }
    void SetLineup(int value) { m_Lineup = value; }
    int PitchingCount() const { return m_PitchingCount; }
    void SetPitchingCount(int value) { m_PitchingCount = value; }
    int CurrentStamina() const { return m_CurrentStamina; }
    void SetCurrentStamina(int value) { m_CurrentStamina = value; }
    int MaxStamina() const { return m_MaxStamina; }
    void SetMaxStamina(int value) { m_MaxStamina = value; }
    /// The pitcher who is charged if this player scores.
    const std::optional<uint64_t>& ResponsibilityPitcherId() const { return m_ResponsibilityPitcherId; }
    void SetResponsibilityPitcherId(std::optional<uint64_t> value) { m_ResponsibilityPitcherId = std::move(value); }
    const std::array<StrikezoneAreaAttribute, 9>& StrikezoneAttributes() const { return m_StrikezoneAttributes; }
    PitchCourseDirection ChangedDirection() const { return m_ChangedDirection; }
    void SetChangedDirection(PitchCourseDirection value) { m_ChangedDirection = value; }
    /// Current over full stamina; not a number for a player without stamina.
    float StaminaRest() const { return static_cast<float>(m_CurrentStamina) / static_cast<float>(m_MaxStamina); }

    /// Draws two weak and two strong areas from the match's Default stream and writes them into the card. Outside a
    /// match it does nothing. `ResetStrikezoneArea` then reads them.
    void InitStrikezoneArea(CharaModel& c);
    /// Reads the nine areas from the card: Normal where a level is not set.
    void ResetStrikezoneArea(const CharaModel& c);
    /// Writes into the card's level of area `zoneId` (0 to 8); other ids change nothing.
    static void SetZoneLevel(CharaModel& c, int zoneId, StrikezoneAreaAttribute attribute);
    /// None outside the nine areas.
    StrikezoneAreaAttribute GetAreaAttribute(PitchCourseDirection direction) const;
    /// Weak becomes normal and normal strong. The direction is noted even when nothing changes.
    void UpgradeAreaAttribute(int direction);
    /// Strong becomes normal and normal weak. The direction is noted even when nothing changes.
    void DowngradeAreaAttribute(int direction);
    /// Strong in the middle, weak low and away, for the tutorial match.
    void ForceChangeStrikezoneAttributesForTutorial();

private:
    bool m_IsUsed = false;
    Baseball::Position m_Position{};
    int m_Lineup = 0;
    int m_PitchingCount = 0;
    int m_CurrentStamina = 0;
    int m_MaxStamina = 0;
    std::optional<uint64_t> m_ResponsibilityPitcherId;
    std::array<StrikezoneAreaAttribute, 9> m_StrikezoneAttributes{};
    std::vector<int> m_strikezoneAreaNumbers;
    PitchCourseDirection m_ChangedDirection = PitchCourseDirection::Out;

    REFLECT_RECORD(PlayerStats, void, m_IsUsed, m_Position, m_Lineup, m_PitchingCount, m_CurrentStamina, m_MaxStamina,
                   m_ResponsibilityPitcherId, m_StrikezoneAttributes)
};

}  // namespace Korvex
