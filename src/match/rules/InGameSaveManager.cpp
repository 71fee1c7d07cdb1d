/*
 * Keeps a running match or quest in the backup record held by LocalDataManager and puts it back
 * into the managers on resume. Checkpoint chooses among an online match, a quest and an ordinary
 * match; the save methods fill optional parts of the record and mark them valid, and the load
 * methods hand a part over and clear its mark. Only the online path writes the backup to storage
 * here; the others change the record alone. Close deletes the backup unless a save was requested.
 */
#include "src/match/rules/InGameSaveManager.h"

#include "src/data/storage/LocalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(InGameSaveManager)

namespace {

// The runners and the players' statistics are kept by the order manager and the character manager.
SaveDataRunner SaveRunners() {
    const Ref<InGameOrderManager> order = InGameOrderManager::I();
    // Without an order manager an empty record is saved in place of the runners, so the saved part
    // always has a value.
    return order ? order->SaveRunner() : SaveDataRunner{};
}
SaveDataPlayer SavePlayers(HomeAway side) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->SavePlayerStats(side) : SaveDataPlayer{};
}
void LoadRunners(const SaveDataRunner& runners) {
    if (const Ref<InGameOrderManager> order = InGameOrderManager::I()) order->LoadRunner(runners);
}
void LoadPlayers(HomeAway side, const SaveDataPlayer& players) {
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->LoadPlayerStats(side, &players);
    }
}

// The substitutions made before the match was kept are made again on the rebuilt teams, so that a reliever or a
// replacement stands in his place before the players' statistics are given back slot for slot. The score book's
// pitcher marks are kept as the record has them: replaying a change must not judge saves and holds a second time.
void ReplaySubstitutions(InGameScoreManager& book) {
    const Ref<InGameOrderManager> order = InGameOrderManager::I();
    if (!order) return;
    std::vector<uint64_t> in;
    // The two lists run in parallel: entry i of one belongs to entry i of the other. If the away
    // side brought in 7 for 3 and the home side 9 for 4, they hold 7, 9 and 3, 4.
    std::vector<uint64_t> out;
    for (const HomeAway side : {HomeAway::AWAY, HomeAway::HOME}) {
        for (const OrderChangeRecord& change : book.OrderChangeRecords(side)) {
            in.push_back(change.InPlayerId);
            out.push_back(change.OutPlayerId);
        }
    }
    // With no changes recorded, the rebuild and the reload of the book are both skipped.
    if (in.empty()) return;
    const SaveDataScoreboard marks = book.Save();
    order->ExecChangeOrderAndRebuild(in, out);
    book.Load(marks);
}

template <class Part>
Part& PartOf(std::optional<Part>& part) {
    // Only a missing part is created; one that exists keeps its contents, so callers may overwrite
    // just some of its fields.
    if (!part) part.emplace();
    return *part;
}

template <class Part>
Part* MarkUsed(std::optional<Part>& part) {
    if (!part) return nullptr;
    // Only the mark is cleared. The data stays, and the returned pointer leads into the record
    // itself, so it must not outlive that part.
    part->IsValid = false;
    return &*part;
}

}  // namespace

SaveDataInGameBackup* InGameSaveManager::Record() {
    const Ref<LocalDataManager> local = LocalDataManager::I();
    return local ? local->inGameData() : nullptr;
}

void InGameSaveManager::Checkpoint() {
    if (!Record()) return;
    // Online is tested before the mode, so an online match takes this path whatever its mode. It
    // neither creates nor updates the common part.
    if (MatchNet::IsOnline()) {
        SaveInGameMatchRecord();
        return;
    }
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && InGameManager::GameSettings()->InGameMode == InGameMode::Quest) {
        CheckpointQuest();
        return;
    }
    // A fresh record has no common part until its first checkpoint.
    PartOf(Record()->Common);
    SaveInGameMatch();
}

void InGameSaveManager::CheckpointQuest() {
    SaveDataInGameBackup* record = Record();
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (!record || !quest) return;
    // Saved ahead of the tests below, so the quest's own state is kept even when no quest is
    // enabled or no mission is set.
    record->QuestCommon = quest->SaveQuestCommon();
    if (!quest->IsEnabledQuest()) return;
    const std::shared_ptr<QuestMissionInfo>& mission = quest->CurrentMissionInfo();
    const std::optional<QuestModeType> mode = mission ? mission->ModeType() : std::nullopt;
    if (!mode) return;
    // Only these four mini-games keep a part of their own; the others resume from the quest part alone.
    std::optional<SaveDataQuestMinigameBackup>* part = nullptr;
    ContinueDataType type = ContinueDataType::NoData;
    switch (*mode) {
        case QuestModeType::Pinball:
            part = &record->QuestPinball;
            type = ContinueDataType::QuestPinball;
            break;
        case QuestModeType::Meet:
            part = &record->QuestMeet;
            type = ContinueDataType::QuestMeet;
            break;
        case QuestModeType::Powerful:
            part = &record->QuestPowerful;
            type = ContinueDataType::QuestPowerful;
            break;
        case QuestModeType::Struck:
            part = &record->QuestStruck;
            type = ContinueDataType::QuestStruck;
            break;
        default: return;
    }
    SaveDataQuestMinigameBackup& minigame = PartOf(*part);
    // As for a match, a fresh record has no common part until its first checkpoint.
    SaveCommon(&PartOf(record->Common), type);
    // The mini-game's contents arrive through the SaveQuest methods; this only marks the part as
    // usable, after the common part has been filled.
    minigame.IsValid = true;
}

SaveDataInGameBackup* InGameSaveManager::SaveMatchData() {
    SaveDataInGameBackup* record = Record();
    if (!record) return nullptr;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Put into the live settings first, because SaveCommon asks the manager for its settings after
    // this method has run.
    if (InGameManager::I() && book) InGameManager::GameSettings()->StartTop = book->IsCurrentTop();
    SaveDataInGameMatchBackup& match = PartOf(record->Match);
    // Without a score book or an umpire the earlier saved value stays. Runners and players differ:
    // they are overwritten with empty records when their manager is absent.
    if (book) match.Scoreboad = book->Save();
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) match.Umpire = umpire->Save();
    match.Runner = SaveRunners();
    match.PlayerHome = SavePlayers(HomeAway::HOME);
    match.PlayerVisitor = SavePlayers(HomeAway::AWAY);
    match.IsValid = true;
    return record;
}

void InGameSaveManager::SaveInGameMatch() {
    SaveDataInGameBackup* record = SaveMatchData();
    // The common part is filled only if it exists already; Checkpoint creates it before calling,
    // while a direct call on a record without one saves the match part alone.
    if (record && record->Common) SaveCommon(&*record->Common, ContinueDataType::InGameMatch);
}

void InGameSaveManager::SaveInGameMatchRecord() {
    SaveMatchData();
    if (const Ref<LocalDataManager> local = LocalDataManager::I()) local->SaveInGameBackup();
}

void InGameSaveManager::SaveCommon(SaveDataInGameCommonBackup* common, ContinueDataType type) {
    if (!common) return;
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager) common->Meta.Phase = InGameManager::Phase();
    SaveInGameSettings settings = common->Game.Settings;
    // The deck is saved again only when the manager reports changes. This replaces Game as a
    // whole, settings included, so the settings have to be assigned after it, and they are
    // refreshed on every save.
    if (manager && manager->IsDirtyForSave()) common->Game = manager->SaveDeck();
    common->Game.Settings = manager ? manager->SaveSettings() : settings;
    common->Type = type;
    common->IsValid = true;
}

void InGameSaveManager::LoadCommon(SaveDataInGameCommonBackup* common) {
    // A part that fails Verify, or that finds no manager, is left untouched with its mark as it
    // was.
    if (!common || !common->Verify()) return;
    const Ref<InGameManager> manager = InGameManager::I();
    if (!manager) return;
    InGameManager::SetPhase(common->Meta.Phase);
    manager->Load(common->Game);
    common->IsValid = false;
}

SaveDataInGameCommonBackup* InGameSaveManager::LoadInGameCommon() {
    SaveDataInGameBackup* record = Record();
    if (!record || !record->Common) return nullptr;
    LoadCommon(&*record->Common);
    // The part is returned even if LoadCommon refused it, so a non-null result means that it
    // exists, not that it was applied.
    return &*record->Common;
}

SaveDataInGameMatchBackup* InGameSaveManager::LoadMatchData(bool force) {
    SaveDataInGameBackup* record = Record();
    if (!record || !record->Match) return nullptr;
    SaveDataInGameMatchBackup& match = *record->Match;
    // With force the parts are restored without asking Verify.
    if (force || match.Verify()) {
        if (match.Scoreboad)
            if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->Load(*match.Scoreboad);
        if (match.Umpire)
            if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->Load(*match.Umpire);
        // This has to follow the loading of the book, since the changes are read from it, and come
        // before the players' statistics, which need the substitutes in their slots.
        if (match.Scoreboad)
            if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) ReplaySubstitutions(*book);
        if (match.Runner) LoadRunners(*match.Runner);
        if (match.PlayerHome) LoadPlayers(HomeAway::HOME, *match.PlayerHome);
        if (match.PlayerVisitor) LoadPlayers(HomeAway::AWAY, *match.PlayerVisitor);
    }
    // Cleared even when Verify failed and nothing was restored, unlike the common part.
    match.IsValid = false;
    return &match;
}

SaveDataInGameMatchBackup* InGameSaveManager::LoadInGameLastCheckpoint() {
    if (const Ref<LocalDataManager> local = LocalDataManager::I()) local->LoadInGameBackup();
    // Forced, so the checkpoint just read back is applied whatever Verify would say of it. This
    // lets a match return to the same checkpoint again.
    return LoadMatchData(true);
}

void InGameSaveManager::SaveQuestCommon(const SaveDataQuestCommonBackup& record) {
    if (SaveDataInGameBackup* backup = Record()) backup->QuestCommon = record;
}

SaveDataQuestCommonBackup* InGameSaveManager::LoadQuestCommon() {
    SaveDataInGameBackup* record = Record();
    if (!record || !record->QuestCommon) return nullptr;
    if (record->QuestCommon->Verify()) {
        if (const Ref<IMatchQuest> quest = MatchQuest::FindManager()) quest->LoadQuestCommon(*record->QuestCommon);
        // Cleared once the part has passed Verify, even if no quest manager was there to take it.
        // The caller still gets the data through the returned pointer.
        record->QuestCommon->IsValid = false;
    }
    return &*record->QuestCommon;
}

void InGameSaveManager::SaveQuestPinball(const SaveDataQuestPinballBackup& record) {
    // Replaces the whole part, its validity mark included, with the caller's copy; CheckpointQuest
    // sets that mark again. The three methods below work alike.
    if (SaveDataInGameBackup* backup = Record()) backup->QuestPinball = record;
}
void InGameSaveManager::SaveQuestMeet(const SaveDataQuestMeetBackup& record) {
    if (SaveDataInGameBackup* backup = Record()) backup->QuestMeet = record;
}
void InGameSaveManager::SaveQuestPowerful(const SaveDataQuestPowerfulBackup& record) {
    if (SaveDataInGameBackup* backup = Record()) backup->QuestPowerful = record;
}
void InGameSaveManager::SaveQuestStruck(const SaveDataQuestStruckBackup& record) {
    if (SaveDataInGameBackup* backup = Record()) backup->QuestStruck = record;
}

SaveDataQuestPinballBackup* InGameSaveManager::LoadQuestPinball() {
    SaveDataInGameBackup* record = Record();
    // Nothing is put back into the game here and Verify is not asked: the caller receives the data
    // and restores the mini-game from it. Null means no record or no such part.
    return record ? MarkUsed(record->QuestPinball) : nullptr;
}
SaveDataQuestMeetBackup* InGameSaveManager::LoadQuestMeet() {
    SaveDataInGameBackup* record = Record();
    return record ? MarkUsed(record->QuestMeet) : nullptr;
}
SaveDataQuestPowerfulBackup* InGameSaveManager::LoadQuestPowerful() {
    SaveDataInGameBackup* record = Record();
    return record ? MarkUsed(record->QuestPowerful) : nullptr;
}
SaveDataQuestStruckBackup* InGameSaveManager::LoadQuestStruck() {
    SaveDataInGameBackup* record = Record();
    return record ? MarkUsed(record->QuestStruck) : nullptr;
}

void InGameSaveManager::Close() {
    DeleteIfDoNotSave();
    // Reset only after the test above, which would otherwise delete the backup every time. A
    // request therefore lasts for one Close.
    m_IsRequesetSave = false;
}

void InGameSaveManager::DeleteIfDoNotSave() {
    if (!m_IsRequesetSave) Delete();
}

void InGameSaveManager::Delete() {
    // Deletes without looking at the save request; that test belongs to DeleteIfDoNotSave.
    if (const Ref<LocalDataManager> local = LocalDataManager::I()) local->DeleteInGameBackup();
}

const SaveDataMeta* InGameSaveManager::LoadedMeta() const {
    SaveDataInGameBackup* record = Record();
    // Points into the record, so it is good only while the common part exists. The part's mark is
    // not looked at, so details of a part already used can still be read.
    return record && record->Common ? &record->Common->Meta : nullptr;
}

}  // namespace Korvex
