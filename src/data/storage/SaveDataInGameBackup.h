#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "src/data/baseball/CountData.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/storage/SavePack.h"
#include "src/data/storage/StoredList.h"
#include "src/data/teams/PlayerStats.h"

// The record from which an interrupted match is resumed. Field names are part of the stored form.
namespace Korvex {

/// Where play stood.
struct SaveDataMeta {
    InGamePhaseType Phase{};
    bool IsQuestMode = false;

    REFLECT_RECORD(SaveDataMeta, void, Phase, IsQuestMode)
};

/// The settings and both sides of the match.
struct SaveDataInGame {
    SaveInGameSettings Settings;
    std::vector<SaveUserCharaDataModel> MyDeck;
    std::vector<SaveUserCharaDataModel> TargetDeck;
    std::vector<SaveApplyCharaComboModel> MyCharaComboList;
    std::vector<SaveApplyCharaComboModel> TargetCharaComboList;
    SaveTargetUserModel TargetUser;

    void Initialize() {}
    /// Whether the player's deck is whole enough to field a team.
    bool Verify() const;
    /// Whether both sides' decks are whole enough to field a team, as a match against an opponent needs.
    bool HasBothDecks() const;

    REFLECT_RECORD(SaveDataInGame, void, Settings, MyDeck, TargetDeck, MyCharaComboList, TargetCharaComboList,
                   TargetUser)
};

/// What every kind of resume record has.
struct SaveDataInGameCommonBackup {
    bool IsValid = false;
    ContinueDataType Type = ContinueDataType::NoData;
    SaveDataMeta Meta;
    SaveDataInGame Game;

    bool Verify() const { return IsValid && Type != ContinueDataType::NoData && Game.Verify(); }

    REFLECT_RECORD(SaveDataInGameCommonBackup, void, IsValid, Type, Meta, Game)
};

/// The score book.
struct SaveDataScoreboard {
    int Turn = 0;  ///< half-innings played
    std::vector<ScoreCountData> Score;
    BallCountData Count;
    DiamondCountData Diamond;
    DiamondCountData OldDiamond;
    std::optional<uint64_t> WinPitcherId;
    std::optional<uint64_t> LosePitcherId;
    std::optional<uint64_t> ResponsibilityPitcherId;
    std::optional<uint64_t> SaveablePitcherId;
    std::optional<uint64_t> HoldablePitcherId;
    std::vector<std::optional<uint64_t>> HoldPitcherIdList;
    StoredList<BattingRecord> ListHomeBattingRecord;
    StoredList<BattingRecord> ListAwayBattingRecord;
    StoredList<OrderChangeRecord> ListHomeOrderChangeRecord;
    StoredList<OrderChangeRecord> ListAwayOrderChangeRecord;

    REFLECT_RECORD(SaveDataScoreboard, void, Turn, Score, Count, Diamond, OldDiamond, WinPitcherId, LosePitcherId,
                   ResponsibilityPitcherId, SaveablePitcherId, HoldablePitcherId, HoldPitcherIdList,
                   ListHomeBattingRecord, ListAwayBattingRecord, ListHomeOrderChangeRecord, ListAwayOrderChangeRecord)
};

/// Where each side stands in its batting order.
struct SaveDataUmpire {
    int HomeBattingCurrentCursor = 0;
    int AwayBattingCurrentCursor = 0;
    int HomeBattingCurrentIncrimentCount = 0;
    int AwayBattingCurrentIncrimentCount = 0;

    REFLECT_RECORD(SaveDataUmpire, void, HomeBattingCurrentCursor, AwayBattingCurrentCursor,
                   HomeBattingCurrentIncrimentCount, AwayBattingCurrentIncrimentCount)
};

/// The batting slot of the runner on each base.
struct SaveDataRunner {
    static constexpr int NoData = -1;

    int Order_First = NoData;
    int Order_Second = NoData;
    int Order_Third = NoData;

    REFLECT_RECORD(SaveDataRunner, void, Order_First, Order_Second, Order_Third)
};

/// The statistics of one team's players.
struct SaveDataPlayer {
    std::vector<PlayerStats> Players;
    /// While the team bats, its pitcher, who stands off the nine behind the designated hitter, and his player id.
    std::optional<PlayerStats> WaitingPitcher;
    uint64_t WaitingPitcherId = 0;

    REFLECT_RECORD(SaveDataPlayer, void, Players, WaitingPitcher, WaitingPitcherId)
};

/// The match at its last checkpoint.
struct SaveDataInGameMatchBackup {
    bool IsValid = false;
    std::optional<SaveDataScoreboard> Scoreboad;
    std::optional<SaveDataUmpire> Umpire;
    std::optional<SaveDataRunner> Runner;
    std::optional<SaveDataPlayer> PlayerVisitor;
    std::optional<SaveDataPlayer> PlayerHome;

    bool Verify() const { return IsValid && Scoreboad && Umpire && Runner && PlayerVisitor && PlayerHome; }
    void Reset() { *this = {}; }

    REFLECT_RECORD(SaveDataInGameMatchBackup, void, IsValid, Scoreboad, Umpire, Runner, PlayerVisitor, PlayerHome)
};

/// The quest stage being played.
struct SaveDataQuestCommonBackup {
    bool IsValid = false;
    std::optional<SaveQuestStageModel> Stage;
    std::optional<SaveQuestPositionModel> Position;

    bool Verify() const { return IsValid && Stage && Position; }
    /// Leaves `IsValid` as it is.
    void Reset();

    REFLECT_RECORD(SaveDataQuestCommonBackup, void, IsValid, Stage, Position)
};

/// A mini-game stores nothing of its own, so it never resumes in mid-play.
struct SaveDataQuestMinigameBackup {
    bool IsValid = false;

    bool Verify() const { return false; }
    void Reset() {}

    REFLECT_RECORD(SaveDataQuestMinigameBackup, void, IsValid)
};

using SaveDataQuestMeetBackup = SaveDataQuestMinigameBackup;
using SaveDataQuestPinballBackup = SaveDataQuestMinigameBackup;
using SaveDataQuestPowerfulBackup = SaveDataQuestMinigameBackup;
using SaveDataQuestStruckBackup = SaveDataQuestMinigameBackup;

/// The whole record. A new one has no parts; a stored or loaded one has them all.
struct SaveDataInGameBackup {
    std::optional<SaveDataInGameCommonBackup> Common;
    std::optional<SaveDataInGameMatchBackup> Match;
    std::optional<SaveDataQuestCommonBackup> QuestCommon;
    std::optional<SaveDataQuestMeetBackup> QuestMeet;
    std::optional<SaveDataQuestPinballBackup> QuestPinball;
    std::optional<SaveDataQuestPowerfulBackup> QuestPowerful;
    std::optional<SaveDataQuestStruckBackup> QuestStruck;

    /// Whether the parts that the record's kind needs are there and marked valid, and a match's record holds the two
    /// decks it is played with.
    bool IsValid() const;
    /// Whether the parts are marked valid but what they hold cannot be played: such a record is to be discarded.
    bool IsUnplayable() const;
    ContinueDataType Type() const { return Common ? Common->Type : ContinueDataType::NoData; }
    bool Verify() const { return Common && Match && Match->IsValid; }
    /// Makes the record invalid.
    void Reset();
    /// Gives every missing part its defaults.
    void CreateMissingParts();

    REFLECT_RECORD(SaveDataInGameBackup, void, Common, Match, QuestCommon, QuestMeet, QuestPinball, QuestPowerful,
                   QuestStruck)
};

}  // namespace Korvex
