/*
 * Decides whether an interrupted match can be resumed, and empties or completes the record that
 * holds it. The check has two stages: the flags of the parts that the record's type needs, then,
 * for matches only, the contents of both decks. A record that fails the first stage is neither
 * valid nor unplayable; one that fails only the second is unplayable.
 */
#include "src/data/storage/SaveDataInGameBackup.h"

#include <algorithm>

namespace Korvex {

namespace {

/// Nine batters and a pitcher.
constexpr size_t kSmallestDeck = 10;

template <class Part>
bool IsValidPart(const std::optional<Part>& part) {
    return part && part->IsValid;
}

// Parts that already exist keep their contents.
template <class... Parts>
void CreateMissing(std::optional<Parts>&... parts) {
    ((parts ? *parts : parts.emplace()), ...);
}

/// Whether the parts that the record's kind needs are there and their flags say valid.
bool IsMarkedValid(const SaveDataInGameBackup& record) {
    if (!IsValidPart(record.Common)) {
        return false;
    }
    // A type without a case here never counts as valid, and that includes NoData, on which Reset
    // relies.
    switch (record.Common->Type) {
        case ContinueDataType::InGameMatch: return IsValidPart(record.Match);
        case ContinueDataType::QuestMatch: return IsValidPart(record.QuestCommon);
        case ContinueDataType::QuestMeet: return IsValidPart(record.QuestCommon) && IsValidPart(record.QuestMeet);
        case ContinueDataType::QuestPinball: return IsValidPart(record.QuestCommon) && IsValidPart(record.QuestPinball);
        case ContinueDataType::QuestPowerful:
            return IsValidPart(record.QuestCommon) && IsValidPart(record.QuestPowerful);
        case ContinueDataType::QuestStruck: return IsValidPart(record.QuestCommon) && IsValidPart(record.QuestStruck);
        default: return false;
    }
}

}  // namespace

REGISTER(SaveDataMeta)
REGISTER(SaveDataInGame)
REGISTER(SaveDataInGameCommonBackup)
REGISTER(SaveDataScoreboard)
REGISTER(SaveDataUmpire)
REGISTER(SaveDataRunner)
REGISTER(SaveDataPlayer)
REGISTER(SaveDataInGameMatchBackup)
REGISTER(SaveDataQuestCommonBackup)
REGISTER(SaveDataQuestMinigameBackup)
REGISTER(SaveDataInGameBackup)

bool SaveDataInGame::Verify() const {
    // The size test also rejects an empty deck, for which all_of alone would be true.
    return MyDeck.size() >= kSmallestDeck && std::ranges::all_of(MyDeck, &SavePackBase::HasSaveData);
}

bool SaveDataInGame::HasBothDecks() const {
    return Verify() && TargetDeck.size() >= kSmallestDeck &&
           std::ranges::all_of(TargetDeck, &SavePackBase::HasSaveData);
}

void SaveDataQuestCommonBackup::Reset() {
    Stage.reset();
    Position.reset();
}

bool SaveDataInGameBackup::IsValid() const {
    return IsMarkedValid(*this) && !IsUnplayable();
}

bool SaveDataInGameBackup::IsUnplayable() const {
    if (!IsMarkedValid(*this)) {
        return false;
    }
    // A match is played against the other side's deck: without either deck the resumed match has no teams.
    const bool isMatch = Common->Type == ContinueDataType::InGameMatch || Common->Type == ContinueDataType::QuestMatch;
    // A match with 10 usable cards on one side and 9 on the other is unplayable, while a mini-game
    // record passes whatever its decks hold.
    return isMatch && !Common->Game.HasBothDecks();
}

void SaveDataInGameBackup::Reset() {
    if (Common) {
        // Common->IsValid keeps its value; the NoData type is what makes the record invalid.
        Common->Type = ContinueDataType::NoData;
        Common->Meta = {};
        Common->Game = {};
    }
    if (Match) {
        // This drops the five parts inside Match, so CreateMissingParts has to run before they are
        // dereferenced again.
        Match->Reset();
    }
    if (QuestCommon) {
        QuestCommon->Reset();
    }
}

void SaveDataInGameBackup::CreateMissingParts() {
    // The outer parts come first because the next calls dereference Match and QuestCommon. New
    // parts start with IsValid false, so filling gaps does not make a record valid.
    CreateMissing(Common, Match, QuestCommon, QuestMeet, QuestPinball, QuestPowerful, QuestStruck);
    CreateMissing(Match->Scoreboad, Match->Umpire, Match->Runner, Match->PlayerVisitor, Match->PlayerHome);
    CreateMissing(QuestCommon->Stage, QuestCommon->Position);
}

}  // namespace Korvex
