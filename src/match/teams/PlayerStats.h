/*
 * Keeps one player's match state as plain values, each value-initialised or empty at the start.
 * The setters store what they are given without checking it against the other fields, so keeping
 * the values consistent is up to the caller.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/rules/MatchEnums.h"

namespace Korvex {

/// What a match has done to a player. The resume record stores the reflected fields.
class PlayerStats {
public:
    static constexpr int STAMINA_DEFAULT_INNING = 9;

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
    // Not clamped: a value below 0 or above MaxStamina is stored as it is, and setting a new
    // maximum leaves this one alone.
    void SetCurrentStamina(int value) { m_CurrentStamina = value; }
    int MaxStamina() const { return m_MaxStamina; }
    void SetMaxStamina(int value) { m_MaxStamina = value; }
    /// The pitcher who is charged if this player scores.
    const std::optional<uint64_t>& ResponsibilityPitcherId() const { return m_ResponsibilityPitcherId; }
    // Passing std::nullopt clears the charge, which is different from a stored id of 0.
    void SetResponsibilityPitcherId(std::optional<uint64_t> value) { m_ResponsibilityPitcherId = std::move(value); }
    const std::array<StrikezoneAreaAttribute, 9>& StrikezoneAttributes() const { return m_StrikezoneAttributes; }

private:
    bool m_IsUsed = false;
    Baseball::Position m_Position{};
    int m_Lineup = 0;
    int m_PitchingCount = 0;
    int m_CurrentStamina = 0;
    int m_MaxStamina = 0;
    std::optional<uint64_t> m_ResponsibilityPitcherId;
    std::array<StrikezoneAreaAttribute, 9> m_StrikezoneAttributes{};

    // A field left out of this list would not reach the resume record.
    REFLECT_RECORD(PlayerStats, void, m_IsUsed, m_Position, m_Lineup, m_PitchingCount, m_CurrentStamina, m_MaxStamina,
                   m_ResponsibilityPitcherId, m_StrikezoneAttributes)
};

}  // namespace Korvex
