#pragma once

#include <cstdint>
#include <vector>

#include "src/core/base/Pack.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"

// The entries of the score book. Lists of runner ids have three slots, first base to third, with 0 for an empty base.
namespace Korvex {

/// One plate appearance.
struct BattingRecord : Network::IPackArray {
    int Id = 0;  ///< counted from 1 within its side
    uint64_t PlayerId = 0;
    int Order = 0;   ///< batting slot, 0 to 8
    int Inning = 0;  ///< 0 for the first inning
    BattingResultType Result = BattingResultType::DeadBall;
    int Rbi = 0;
    std::vector<uint64_t> HomeinPlayerIds;
    uint64_t PitcherId = 0;
    uint64_t ErrorPlayerId = 0;
    int AddedOut = 0;
    int AddedOutWithoutBatting = 0;               ///< outs made on earlier pitches of the at-bat
    std::vector<uint64_t> RunsAllowedPitcherIds;  ///< the pitcher charged with each run
    std::vector<uint64_t> ErPitcherIds;           ///< the pitcher charged with each earned run
    RoleType BallDeadThrowErrorDefenseRole = RoleType::Unassigned;

    REFLECT_RECORD(BattingRecord, void, Id, PlayerId, Order, Inning, Result, Rbi, HomeinPlayerIds, PitcherId,
                   ErrorPlayerId, AddedOut, AddedOutWithoutBatting, RunsAllowedPitcherIds, ErPitcherIds,
                   BallDeadThrowErrorDefenseRole)
};

/// One substitution.
struct OrderChangeRecord {
    int BattingRecordId = 0;  ///< the id that the batting side's next record will get
    int Inning = 0;
    OrderChangeType Type{};
    Korvex::BaseType BaseType{};  ///< where a pinch runner comes in
    uint64_t InPlayerId = 0;
    uint64_t OutPlayerId = 0;
    Baseball::Position Position{};
    int Lineup = 0;

    REFLECT_RECORD(OrderChangeRecord, void, BattingRecordId, Inning, Type, BaseType, InPlayerId, OutPlayerId, Position,
                   Lineup)
};

/// One at-bat as the server exchanges it.
struct BattingData {
    /// Who controlled a player.
    NESTED_ENUM(OperationStatus, int, Offline, Player, Manager)

    int BattingId = 0;
    uint64_t BatterId = 0;
    uint64_t PitcherId = 0;
    int Inning = 0;
    int m_Lineup = 0;  ///< the wire carries the slot twice: SetLineup keeps both alike
    int Lineup = 0;    ///< batting slot, counted from 1
    Korvex::BattingResultType BattingResultType{};
    int AddedOut = 0;
    int AddedOutWithoutBatting = 0;
    int LostStamina = 0;
    int PitchingCount = 0;
    std::vector<uint64_t> BeforeRunnerIds;
    std::vector<uint64_t> AfterRunnerIds;
    std::vector<uint64_t> HomeinRunnerIds;
    std::vector<uint64_t> RunsAllowedPitcherIds;
    std::vector<uint64_t> ErPitcherIds;
    OperationStatus BatterStatus{};
    OperationStatus PitcherStatus{};
    float HitRate = 0.0f;
    RoleType BallDeadThrowErrorDefenseRole{};
    uint64_t ErrorPlayerId = 0;

    void SetLineup(int lineup) { m_Lineup = Lineup = lineup; }
    /// The runs scored, unless they came on an error or a double play.
    int Rbi() const;
    DiamondCountData BeforeDiamond() const;
    int AddedScore() const { return static_cast<int>(HomeinRunnerIds.size()); }

    REFLECT_RECORD(BattingData, void, BattingId, BatterId, PitcherId, Inning, m_Lineup, Lineup, BattingResultType,
                   AddedOut, AddedOutWithoutBatting, LostStamina, PitchingCount, BeforeRunnerIds, AfterRunnerIds,
                   HomeinRunnerIds, RunsAllowedPitcherIds, ErPitcherIds, BatterStatus, PitcherStatus, HitRate,
                   BallDeadThrowErrorDefenseRole, ErrorPlayerId)
};

/// The base changes of one pitch.
struct StealData {
    int BattingId = 0;
    uint64_t BatterId = 0;
    uint64_t PitcherId = 0;
    int Inning = 0;
    int AddedOut = 0;
    std::vector<uint64_t> BeforeRunnerIds;
    std::vector<uint64_t> AfterRunnerIds;
    std::vector<uint64_t> HomeinRunnerIds;
    std::vector<uint64_t> RunsAllowedPitcherIds;
    std::vector<uint64_t> ErPitcherIds;
    bool IsBattingEnd = false;  ///< the at-bat, the half-inning or the match ended on this pitch
    bool IsSqueeze = false;

    int AddedScore() const { return IsBattingEnd ? 0 : static_cast<int>(HomeinRunnerIds.size()); }

    REFLECT_RECORD(StealData, void, BattingId, BatterId, PitcherId, Inning, AddedOut, BeforeRunnerIds, AfterRunnerIds,
                   HomeinRunnerIds, RunsAllowedPitcherIds, ErPitcherIds, IsBattingEnd, IsSqueeze)
};

/// The outcome of one runner's steal.
struct StealInfo {
    uint64_t StealUsercharaId = 0;
    bool IsSuccess = false;

    REFLECT_RECORD(StealInfo, void, StealUsercharaId, IsSuccess)
};

}  // namespace Korvex
