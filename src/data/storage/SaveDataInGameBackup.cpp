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

template <class... Parts>
void CreateMissing(std::optional<Parts>&... parts) {
    ((parts ? *parts : parts.emplace()), ...);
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
    return MyDeck.size() >= kSmallestDeck && std::ranges::all_of(MyDeck, &SavePackBase::HasSaveData);
}

void SaveDataQuestCommonBackup::Reset() {
    Stage.reset();
    Position.reset();
}

bool SaveDataInGameBackup::IsValid() const {
    if (!IsValidPart(Common)) {
        return false;
    }
    switch (Common->Type) {
        case ContinueDataType::InGameMatch: return IsValidPart(Match);
        case ContinueDataType::QuestMatch: return IsValidPart(QuestCommon);
        case ContinueDataType::QuestMeet: return IsValidPart(QuestCommon) && IsValidPart(QuestMeet);
        case ContinueDataType::QuestPinball: return IsValidPart(QuestCommon) && IsValidPart(QuestPinball);
        case ContinueDataType::QuestPowerful: return IsValidPart(QuestCommon) && IsValidPart(QuestPowerful);
        case ContinueDataType::QuestStruck: return IsValidPart(QuestCommon) && IsValidPart(QuestStruck);
        default: return false;
    }
}

void SaveDataInGameBackup::Reset() {
    if (Common) {
        Common->Type = ContinueDataType::NoData;
        Common->Meta = {};
        Common->Game = {};
    }
    if (Match) {
        Match->Reset();
    }
    if (QuestCommon) {
        QuestCommon->Reset();
    }
}

void SaveDataInGameBackup::CreateMissingParts() {
    CreateMissing(Common, Match, QuestCommon, QuestMeet, QuestPinball, QuestPowerful, QuestStruck);
    CreateMissing(Match->Scoreboad, Match->Umpire, Match->Runner, Match->PlayerVisitor, Match->PlayerHome);
    CreateMissing(QuestCommon->Stage, QuestCommon->Position);
}

}  // namespace Korvex
