/*
 * Turns a battle result from the server into the state of the match, and reports each pitch,
 * at-bat and steal played by hand back to it. Results come in through the load and continue
 * requests or the battle start setup. ApplyBattleResult files them in tables per inning, brings
 * the score book up to date and has SetupSituation place count, batting order and runners at the
 * step-in point. On the way out, StartRecordingStepInResult opens a recording, the EndRecording
 * methods fill it, and SendBattleSaveDigestRequest sends it. Recording has to be open before an
 * EndRecording call has any effect.
 */
#include "src/match/teams/digest/InGameDigestManager.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/base/Reset.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerDataList.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/helpers/InGameChangeStateHelper.h"
#include "src/match/flow/scene/NormalGameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/InGamePvpLogManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

/// What tests rewrite each report of a pitch with before it is sent.
Engine::Resettable<std::function<void(BattleSaveDigestRequest&)>> s_RewriteSaves;
/// What hears each report of a pitch as it is sent.
Engine::Resettable<std::function<void(const BattleSaveDigestRequest&)>> s_SaveWatcher;

}  // namespace

REGISTER(InGameDigestManager)

void InGameDigestManager::Initialize() {
    // The tables belong to the object and are filled by appending, so the records of an earlier
    // match must be cleared here. Reserving room for 32 lets an inning take that many records
    // without reallocating.
    for (auto* table : {&m_HomeInningBattingData, &m_AwayInningBattingData}) {
        for (InningBattingData& inning : *table) {
            inning.Data.clear();
            inning.Data.reserve(32);
        }
    }
    for (auto* table : {&m_HomeInningStealData, &m_AwayInningStealData}) {
        for (InningStealData& inning : *table) {
            inning.Data.clear();
            inning.Data.reserve(32);
        }
    }
    m_StartInning = 0;
    m_StartSide = HomeAway::AWAY;
    m_StepInCondition = nullptr;
    m_StepInBattingData.reset();
    m_StepInStealData.reset();
    m_IsSendStealData = false;
    m_judgeCount = 0;
    m_NextStateAfterWaitForParticipant = InGameState::Start;
    m_OpponentControlType = Korvex::UserControlType::Both;
}

// True at the very start of a half inning: no strikes, balls or outs and no runner. The inning
// number is not looked at, so the top of the fifth with a clean count passes as well. An empty
// runner list counts as empty bases. Without a step-in point the answer is false.
bool InGameDigestManager::IsStepInFirstInning() const {
    if (!m_StepInCondition) return false;
    const StepInConditionModel& step = *m_StepInCondition;
    const bool empty = std::all_of(step.runnerIds.begin(), step.runnerIds.end(), [](uint64_t id) { return id == 0; });
    return step.strike == 0 && step.ball == 0 && step.out == 0 && empty;
}

// Looks up the career's player id in the match's player list, and gives null while the global
// data, the career data or the player list is absent.
std::shared_ptr<PlayerInfo> InGameDigestManager::CareerCarrentPlayer() const {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !global->CareerData() || !global->PlayerData()) return nullptr;
    return global->PlayerData()->GetPlayerData(global->CareerData()->PlayerId);
}

// A career match always answers true. Elsewhere an easy out or a home run as the last batting
// result is enough, then isChange, then a lead of more than four runs: 5 to 0 answers true, 4 to 0
// leaves it to isChange. Without a score book isChange alone decides.
bool InGameDigestManager::NeedToBackDigest(bool isChange) const {
    if (InGameManager::GameSettings()->MainGameMode == MainGameMode::Career) return true;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return isChange;
    if (book->IsLastBatterRecordValid()) {
        const BattingResultType result = book->LastBatterRecord().Result;
        if (InGameExtension::IsEasyOut(result) || InGameExtension::IsHomeRun(result)) return true;
    }
    return isChange || std::abs(book->HomeScore() - book->AwayScore()) > 4;
}

// 0 stands for no batter, whether the step-in point or its batter is absent.
uint64_t InGameDigestManager::StepInBatterId() const {
    return m_StepInCondition && m_StepInCondition->batter ? m_StepInCondition->batter->id : 0;
}

// One id for each base from first base on, with 0 for an empty base. The list is a copy, so it
// stays valid when the next result replaces the step-in point. The pitcher ids below use the same
// positions.
std::vector<uint64_t> InGameDigestManager::StepInRunnerIds() const {
    return m_StepInCondition ? m_StepInCondition->runnerIds : std::vector<uint64_t>{};
}

std::vector<uint64_t> InGameDigestManager::StepInRunnerResponsibilityPitcherIds() const {
    return m_StepInCondition ? m_StepInCondition->runnerResponsibilityPitcherIds : std::vector<uint64_t>{};
}

// The inning counts from 0. The reference points into the live table, so it shows records appended
// later, and an element or iterator taken from it may be invalidated by the next
// ApplyBattleResult.
const std::vector<BattingData>& InGameDigestManager::GetBattingData(HomeAway homeAway, int inning) const {
    // Static, so that the reference returned for an inning out of range outlives the call.
    static const std::vector<BattingData> kNone;
    if (inning < 0 || inning >= kInningCount) return kNone;
    const auto& table = homeAway == HomeAway::AWAY ? m_AwayInningBattingData : m_HomeInningBattingData;
    return table[static_cast<size_t>(inning)].Data;
}

// The order matters: the tables are filled first because the scores are summed from them, and the
// step-in point, the stored result and the status are replaced before RegisterInningRecords and
// SetupSituation read them. With NONE as the side, the steal count in the settings is left as it
// was.
void InGameDigestManager::ApplyBattleResult(const BattleResultModel& battleResult, UserHomeAndVisitor homeOrVisitor) {
    // Copied first: the stored result may be the one passed in, and is replaced below.
    const BattleResultModel result = battleResult;

    // The inning tables keep every record received, the repeated ones too.
    const auto append = [](const std::vector<BattingData>* batting, const std::vector<StealData>& steals,
                           std::array<InningBattingData, kInningCount>& battingTable,
                           std::array<InningStealData, kInningCount>& stealTable) {
        if (!batting) return;
        for (const BattingData& record : *batting) {
            // A record whose inning lies outside the table is dropped without a message.
            if (record.Inning >= 0 && record.Inning < kInningCount)
                battingTable[static_cast<size_t>(record.Inning)].Data.push_back(record);
        }
        for (const StealData& record : steals) {
            if (record.Inning >= 0 && record.Inning < kInningCount)
                stealTable[static_cast<size_t>(record.Inning)].Data.push_back(record);
        }
    };
    append(&result.homeBattingDataList, result.homeStealDataList, m_HomeInningBattingData, m_HomeInningStealData);
    append(&result.visitorBattingDataList, result.visitorStealDataList, m_AwayInningBattingData, m_AwayInningStealData);

    // Playback of this result starts where the previous step-in took place.
    if (m_StepInCondition) {
        // Read before the step-in point is replaced below, since afterwards the earlier place is
        // lost. On the first result there is none, and the start stays at the top of inning 0 as
        // set by Initialize.
        m_StartInning = m_StepInCondition->inning;
        m_StartSide = m_StepInCondition->topBottom == 0 ? HomeAway::AWAY : HomeAway::HOME;
    }
    // Null here means that the result has no step-in point: the loop below then covers the whole
    // table and SetupSituation takes its end-of-game branch.
    m_StepInCondition = result.stepInCondition;
    m_BattleResult = result;

    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book) {
        // The step-in inning is included: with step-in inning 4, innings 0 to 4 are scored and the
        // later ones are not touched. The bound in the loop keeps a larger number from running
        // past the tables.
        const int last = m_StepInCondition ? m_StepInCondition->inning : kInningCount - 1;
        for (int inning = 0; inning <= std::min(last, kInningCount - 1); ++inning) {
            const std::vector<BattingData>& away = GetBattingData(HomeAway::AWAY, inning);
            const std::vector<BattingData>& home = GetBattingData(HomeAway::HOME, inning);
            RegisterInningRecords(HomeAway::AWAY, away);
            RegisterInningRecords(HomeAway::HOME, home);
            int awayRuns = 0;
            int homeRuns = 0;
            // The runs of an inning come from two tables: at-bats that bring in 2 runs and a steal
            // that brings in 1 give 3.
            for (const BattingData& record : away) awayRuns += record.AddedScore();
            for (const BattingData& record : home) homeRuns += record.AddedScore();
            for (const StealData& steal : m_AwayInningStealData[static_cast<size_t>(inning)].Data)
                awayRuns += steal.AddedScore();
            for (const StealData& steal : m_HomeInningStealData[static_cast<size_t>(inning)].Data)
                homeRuns += steal.AddedScore();
            book->SetScoreCount(inning, ScoreCountData(awayRuns, homeRuns));
        }

        for (const OrderChangeRecord& change : result.homeChangeDataList)
            book->AddOrderChangeRecord(HomeAway::HOME, change);
        for (const OrderChangeRecord& change : result.visitorChangeDataList)
            book->AddOrderChangeRecord(HomeAway::AWAY, change);

        book->SetWinPitcherId(result.winPitcherId);
        book->SetLosePitcherId(result.losePitcherId);
        book->SetSaveablePitcherId(result.savePitcherId);
        book->SetHoldPicherIdList(result.holdPitcherIdList);

        book->ApplyStealRecordByLoadDigest(result.visitorStealDataList, result.homeStealDataList);
    }

    // SetupSituation chooses the number of outs at the end of a game by this status, so it has to
    // be set before that call.
    m_BattleStatus = result.status;
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        if (homeOrVisitor != UserHomeAndVisitor::NONE) {
            manager->GameSettings()->SetStepInStealNum(homeOrVisitor == UserHomeAndVisitor::VISITOR
                                                           ? result.visitorTotalStealCount
                                                           : result.homeTotalStealCount);
        }
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        // Team index 1 is the home side, and any other value counts as away, including the 0 used
        // when there is no global data.
        const int mine = global ? global->GetMyTeamIndex() : 0;
        manager->SetUseCountDownTime(result.GetUseCountDownTime(mine == 1 ? HomeAway::HOME : HomeAway::AWAY));
    }

    // Last, because it corrects the batting orders from the records just registered and makes the
    // player changes of the result just stored.
    SetupSituation();
}

// Adds the records the score book does not have yet and charges stamina and pitches to the
// pitchers they name. ApplyBattleResult calls it for each side of each inning, in rising order,
// and also with empty lists.
void InGameDigestManager::RegisterInningRecords(HomeAway side, const std::vector<BattingData>& records) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!book || !global) return;
    const std::shared_ptr<TeamInfo> team =
        side == HomeAway::HOME ? global->GetHomeTeamInfo() : global->GetAwayTeamInfo();
    // Read once before the loop, so each record is compared with what the book held on entry. With
    // a last id of 12, records 11 and 12 are skipped and 13 is added. The skip also keeps a
    // repeated record from taking the pitcher's stamina twice.
    const int lastId = book->GetLastBattingRecord(side).Id;
    const std::shared_ptr<PlayerDataList>& players = global->PlayerData();
    const auto find = [&players](uint64_t id) -> std::shared_ptr<PlayerInfo> {
        std::shared_ptr<PlayerInfo> player = players ? players->GetPlayerData(id) : nullptr;
        if (!player) Engine::Log::Error(Engine::Format("{0}:{1}", id, "no such player in the match"));
        return player;
    };
    for (const BattingData& data : records) {
        if (data.BattingId <= lastId) continue;  // already in the score book
        const std::shared_ptr<PlayerInfo> batter = find(data.BatterId);
        // Without its batter the record is left out as a whole, while a missing pitcher further
        // down costs only the stamina and pitch count, as the record is in the book by then.
        if (!batter) continue;
        BattingRecord record;
        record.Id = data.BattingId;
        record.PlayerId = data.BatterId;
        // The lineup counts from 1 and the order from 0: lineup 1 becomes order 0.
        record.Order = data.Lineup - 1;
        record.Result = data.BattingResultType;
        record.Inning = data.Inning;
        record.Rbi = data.Rbi();
        record.HomeinPlayerIds = data.HomeinRunnerIds;
        record.PitcherId = data.PitcherId;
        record.AddedOut = data.AddedOut;
        record.AddedOutWithoutBatting = data.AddedOutWithoutBatting;
        record.RunsAllowedPitcherIds = data.RunsAllowedPitcherIds;
        record.ErPitcherIds = data.ErPitcherIds;
        record.ErrorPlayerId = data.ErrorPlayerId;
        book->AddBattingRecord(side, record);
        if (const std::shared_ptr<PlayerStats> stats = batter->Stats()) stats->SetIsUsed(true);
        if (team) team->SetOnePlayPlayer(data.BatterId);
        const std::shared_ptr<PlayerInfo> pitcher = find(data.PitcherId);
        if (!pitcher) continue;
        // Stamina stops at 0: a pitcher with 5 left who loses 8 ends at 0, not at -3.
        pitcher->SetCurrentStamina(std::max(0, pitcher->CurrentStamina() - data.LostStamina));
        pitcher->SetPitchingCount(pitcher->PitchingCount() + data.PitchingCount);
        if (const std::shared_ptr<PlayerStats> stats = pitcher->Stats()) stats->SetIsUsed(true);
    }
    // The step-in values are absolute and replace what the loop has subtracted and added for this
    // pitcher. As this runs at the end of each call, a later inning's charges are overwritten
    // again and the step-in values stand in the end.
    if (m_StepInCondition && m_StepInCondition->pitcher && players) {
        if (const std::shared_ptr<PlayerInfo> pitcher = players->GetPlayerData(m_StepInCondition->pitcher->id)) {
            pitcher->SetCurrentStamina(m_StepInCondition->currentStamina);
            pitcher->SetPitchingCount(m_StepInCondition->pitchingCount);
        }
    }
    book->RecalcHitAndError();
}

// Brings the book, the characters and the umpire to the step-in point, or to the end of the game
// if there is none. It reads m_StepInCondition, m_BattleResult and m_BattleStatus, so these must
// already belong to the new result.
void InGameDigestManager::SetupSituation() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    if (!m_StepInCondition) {
        // The result runs to its end: the book stands at the end of the last half that has records.
        int inning = 0;
        // Finds the last inning in which the home side batted. The loop after it only moves the
        // inning on if the away side batted later still: home records up to index 7 and away
        // records up to index 8 give 8, as when the home side did not need its last half.
        for (int i = 0; i < kInningCount; ++i) {
            if (!GetBattingData(HomeAway::HOME, i).empty()) inning = i;
        }
        for (int i = inning + 1; i < kInningCount; ++i) {
            if (!GetBattingData(HomeAway::AWAY, i).empty()) inning = i;
        }
        // A real-time match seen after its end is opened without its room, which alone told the innings to the live
        // match: it had as many as its records reach, so that the line score shows no inning past them and the book
        // finds the game over in its last half.
        const std::shared_ptr<InGameSettings> settings =
            InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
        if (settings && settings->MainGameMode == MainGameMode::Pvp) {
            // The settings take a number of innings and not an index: last index 8 gives 9
            // innings. The inning in which the tie-break starts is handed back unchanged.
            settings->SetInning(inning + 1, settings->TieBreakInningStart(), inning + 1);
        }
        book->SetInningParamters(inning, false);
        // A home win can end the game without three outs in the bottom half, so it is shown with
        // none. Any other status closes the half with 3 outs.
        book->SetBallCountParameters(0, 0, m_BattleStatus == BattleResultModel::BattleStatus::WIN_HOME ? 0 : 3);
        return;
    }
    const StepInConditionModel& step = *m_StepInCondition;
    const bool stepInTop = step.topBottom == 0;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Only top and bottom are compared here. Going from the top of inning 2 to the top of inning 4
    // needs no change of sides, but the umpire's work for the inning still has to be cleared,
    // which the test on the inning does.
    if (book->IsCurrentTop() == stepInTop) {
        if (characters) {
            characters->ResetDefenseOnePlay();
            characters->ResetRunnerOnePlay();
        }
        if (step.inning != book->CurrentInning() && umpire) umpire->ClearCurrentInningWork();
    } else {
        // The sides differ, so offence and defence are exchanged and the user's phase is turned
        // over with them: batting becomes pitching, and any other phase becomes batting.
        InGameChangeStateHelper(Ref<StateBase>()).ExecChange();
        if (umpire) umpire->ClearCurrentInningWork();
        if (InGameManager::IsValid()) {
            InGameManager::SetPhase(InGameManager::IsBattingPhase() ? InGamePhaseType::Pitching
                                                                    : InGamePhaseType::Batting);
        }
    }
    const auto redrawScore = [] {
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            if (const Ref<UICommonInformation> info = ui->GetUICommonInformation()) info->Redraw();
        }
    };
    redrawScore();
    book->SetInningParamters(step.inning, stepInTop);
    book->SetBallCountParameters(step.strike, step.ball, step.out);
    redrawScore();
    book->ClearOnePlayWorkData();

    if (characters) {
        characters->SetVisibleAllRunner(true);
        // The field is emptied so that only the runners of the step-in point, placed at the end of
        // this method, stand on the bases.
        characters->ClearRunner();
    }

    std::vector<uint64_t> inList;
    std::vector<uint64_t> outList;
    // Both lists grow together, so the same position in each names one change: inList[0] comes in
    // for outList[0]. The changes of both teams go into the same pair of lists.
    for (const auto* changes : {&m_BattleResult.homeChangeDataList, &m_BattleResult.visitorChangeDataList}) {
        for (const OrderChangeRecord& change : *changes) {
            inList.push_back(change.InPlayerId);
            outList.push_back(change.OutPlayerId);
        }
    }
    if (const Ref<InGameOrderManager> orders = InGameOrderManager::I())
        orders->ExecChangeOrderAndRebuild(inList, outList);

    // The umpire's next batter is the step-in point's; a fielding side cut off mid-at-bat bats its batter again.
    const HomeAway batting = stepInTop ? HomeAway::AWAY : HomeAway::HOME;
    const HomeAway fielding = stepInTop ? HomeAway::HOME : HomeAway::AWAY;
    // The book holds the last batter, counted from 0, while the step-in names the next one,
    // counted from 1. With lineup 5 next, the last batter has order 3, the fourth in the lineup.
    // Lineup 1 gives -1, which is passed on without wrapping to the end of the order.
    int battingOrder = step.lineup - 2;
    if (book->IsLastBattingRecordValid(batting)) book->SetLastBattingOrder(batting, battingOrder);
    int fieldingOrder = book->GetLastBattingRecord(fielding).Order;
    // An at-bat that ended midstream does not use up its batter: with order 4 cut off, the last
    // order becomes 3, so that 4 is next again. The order is lowered both in the book and in the
    // value handed to the umpire.
    if (book->IsLastBattingRecordValid(fielding) &&
        book->GetLastBattingRecord(fielding).Result == BattingResultType::MidstreamEnd) {
        book->SetLastBattingOrder(fielding, --fieldingOrder);
    }
    if (umpire) {
        // The away side's order comes first and the home side's second, whichever of them is
        // batting.
        umpire->SetupBattingIndex(batting == HomeAway::AWAY ? battingOrder : fieldingOrder,
                                  batting == HomeAway::HOME ? battingOrder : fieldingOrder);
    }

    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> team =
        global ? (stepInTop ? global->GetAwayTeamInfo() : global->GetHomeTeamInfo()) : nullptr;
    // Index 0 is first base, so the index is added to BaseType::First below. Entries past the
    // third are ignored, and an id of 0 is an empty base.
    for (size_t base = 0; base < step.runnerIds.size() && base < 3; ++base) {
        const uint64_t id = step.runnerIds[base];
        if (id == 0 || !team || !characters) continue;
        const std::shared_ptr<OrderInfo> order = team->GetOrderFromPlayerId(id);
        if (!order) {
            Engine::Log::Error(Engine::Format("{0}:{1}", id, "no batting order for the runner"));
            continue;
        }
        const Ref<BatterControllerSkelton> runner =
            characters->MakeRunnerAt(static_cast<BaseType>(static_cast<int>(BaseType::First) + static_cast<int>(base)),
                                     order->BattingOrder(), true);
        const std::shared_ptr<PlayerInfo> player = order->Player();
        // The list of responsible pitchers may be shorter than that of the runners. A runner
        // without an entry keeps the pitcher set on him before.
        if (runner && player && base < step.runnerResponsibilityPitcherIds.size()) {
            player->SetResponsibilityPitcherId(step.runnerResponsibilityPitcherIds[base]);
        }
    }
    // Called after the runners are placed, so that the diamond follows the new bases.
    book->AutoUpdateDiamond();
}

// The first inning, counted from 0, in which someone other than the career's player pitched for
// his side. It is -1 if he is not a starter, if there is no career, or if no record names another
// pitcher.
int InGameDigestManager::GetStarterChangeInning() const {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
    if (!career || career->CareerPosition() != Career::CareerPosition::Starter) return -1;
    const uint64_t playerId = global->CareerData() ? global->CareerData()->PlayerId : 0;
    // A pitcher appears in the records of the side batting against him, so a home player (index 1)
    // is looked for in the away side's table, and the other way round.
    const auto& table = global->GetMyTeamIndex() == 1 ? m_AwayInningBattingData : m_HomeInningBattingData;
    for (int inning = 0; inning < kInningCount; ++inning) {
        for (const BattingData& record : table[static_cast<size_t>(inning)].Data) {
            if (record.PitcherId != playerId) return inning;
        }
    }
    return -1;
}

// Sends the recorded at-bat, if there is one, and takes in the result that comes back. With
// isAutoApply false the result is only stored in m_BattleResult, and the match stays where it is
// until ApplyBattleResult is called.
void InGameDigestManager::RequestBattleContinueDigest(Action onSuccess, Action onError, bool isAutoApply) {
    CareerContinueDigestRequest request;
    // The request gets its own copy and the recording is dropped at once, so a second call does
    // not send the same at-bat again.
    if (m_StepInBattingData) request.stepInBattingData = std::make_shared<BattingData>(*m_StepInBattingData);
    m_StepInBattingData.reset();
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<CareerContinueDigestResponse>(
        request, Bind(this, [this, onSuccess, onError,
                             isAutoApply](const std::shared_ptr<CareerContinueDigestResponse>& response) {
            if (!response || response->HasError()) {
                if (onError) onError();
                return;
            }
            // An answer without a battle result is treated as a default one, so the lines below
            // need no null check.
            const BattleResultModel result = response->battleResult ? *response->battleResult : BattleResultModel();
            if (isAutoApply) ApplyBattleResult(result, UserHomeAndVisitor::NONE);
            m_BattleResult = result;
            if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I()) {
                instructions->CurrentInstruction = response->managerInstruction;
                instructions->CurrentInstructionResult =
                    static_cast<Career::InstructionResult>(response->managerResult);
            }
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            if (response->result && global && global->CareerData()) {
                CareerSceneData& career = *global->CareerData();
                // The old result is copied to the previous one before the new one takes its place,
                // so that both can be compared afterwards. On the first answer there is none to
                // keep.
                if (career.CharaResult) career.PreCharaResult = std::make_shared<CharaResultModel>(*career.CharaResult);
                career.CharaResult = response->result;
            }
            if (onSuccess) onSuccess();
        }));
}

// Fetches the whole situation of a real-time match and applies it for the side the server names.
// Either callback may be empty: onError runs on a missing or failed answer, onComplete after
// everything has been applied.
void InGameDigestManager::RequestLoadRealtimeBattleSituation(Action onComplete, Action onError) {
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<BattleLoadDigestResponse>(
        Bind(this, [this, onComplete, onError](const std::shared_ptr<BattleLoadDigestResponse>& response) {
            if (!response || response->HasError()) {
                if (onError) onError();
                return;
            }
            m_judgeCount = response->judgeCount;
            const BattleResultModel result = response->battleResult ? *response->battleResult : BattleResultModel();
            // Has to come before ApplyBattleResult, which takes the user's team index, both teams
            // and the player list from the global data.
            if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                global->SetupInGameData(response->isHome ? StartMode::Home : StartMode::Away);
                if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I())
                    characters->RefreshMyData();
                global->SetupChangeData(result);
            }
            ApplyBattleResult(result, response->isHome ? UserHomeAndVisitor::HOME : UserHomeAndVisitor::VISITOR);
            if (onComplete) onComplete();
        }));
}

// Takes the start of a battle from an answer the caller already holds, without a request of its
// own. The decks, the opponent and the instruction are set whether or not the result is applied at
// once.
void InGameDigestManager::SetupBattleStartDigest(std::shared_ptr<BattleResultModel> battleResultModel,
                                                 const CardList& myDeck, const CardList& targetDeck,
                                                 std::shared_ptr<TargetUserModel> targetUserModel,
                                                 std::shared_ptr<CareerInstructionModel> careerInstructionModel,
                                                 bool isAutoApply) {
    const BattleResultModel result = battleResultModel ? *battleResultModel : BattleResultModel();
    if (isAutoApply) ApplyBattleResult(result, UserHomeAndVisitor::NONE);
    m_BattleResult = result;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        global->SetMyDeck(myDeck);
        global->SetTargetDeck(targetDeck);
        global->SetTargetUser(std::move(targetUserModel));
    }
    if (const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I()) {
        instructions->CurrentInstruction = std::move(careerInstructionModel);
    }
}

// Opens a fresh batting and steal recording with the runners now on base as the state before the
// play. Whatever was recorded and not sent is discarded, and the steal is no longer marked for
// sending.
void InGameDigestManager::StartRecordingStepInResult() {
    std::array<uint64_t, 3> before{};
    InGameScoreManager::CollectRunnerIds(before);
    m_StepInBattingData = BattingData();
    m_StepInBattingData->BeforeRunnerIds.assign(before.begin(), before.end());
    // Three zeros stand for empty bases until the end of the recording writes the real runners.
    m_StepInBattingData->AfterRunnerIds.assign(3, 0);
    m_StepInStealData = StealData();
    m_StepInStealData->BeforeRunnerIds.assign(before.begin(), before.end());
    m_StepInStealData->AfterRunnerIds.assign(3, 0);
    m_IsSendStealData = false;
}

// With 11 on first in the recording and only 22 on second in the field, the result is 11, 22, 0:
// the empty first base does not erase 11. Both recordings are updated, and one that is not open is
// skipped.
void InGameDigestManager::ResetCollectRunnerIds() {
    // Only the bases with a runner change: an empty base keeps what it held.
    std::array<uint64_t, 3> ids{};
    InGameScoreManager::CollectRunnerIds(ids);
    for (std::vector<uint64_t>* before : {m_StepInBattingData ? &m_StepInBattingData->BeforeRunnerIds : nullptr,
                                          m_StepInStealData ? &m_StepInStealData->BeforeRunnerIds : nullptr}) {
        if (!before) continue;
        // Brings the list to one entry per base, so the indexing below stays in range whatever its
        // length was.
        before->resize(3, 0);
        for (size_t base = 0; base < ids.size(); ++base) {
            if (ids[base] != 0) (*before)[base] = ids[base];
        }
    }
}

namespace {

/// How each side of the at-bat was played, for the server's record.
/// How the user plays his side now: as manager once he has left it to the computer, whatever the stored choice that
/// the match began with.
BattingData::OperationStatus LocalStatus() {
    return InGameUtility::GetInGamePlayMode() == InGamePlayMode::Manager ? BattingData::OperationStatus::Manager
                                                                         : BattingData::OperationStatus::Player;
}

// Any status other than player or manager is reported as offline.
BattingData::OperationStatus OpponentStatus(UserControlType control) {
    switch (InGameUtility::GetOpponentStepInStatus(control)) {
        case InGameUtility::OpponentStepInStatus::Player: return BattingData::OperationStatus::Player;
        case InGameUtility::OpponentStepInStatus::Manager: return BattingData::OperationStatus::Manager;
        default: return BattingData::OperationStatus::Offline;
    }
}

// Always three entries, from first base on, with 0 for an empty base, which is the form the
// recordings keep.
std::vector<uint64_t> FieldRunnerIds() {
    std::array<uint64_t, 3> ids{};
    InGameScoreManager::CollectRunnerIds(ids);
    return {ids.begin(), ids.end()};
}

// 0 when the controller or its player data is absent, so callers can pass a null controller.
uint64_t PlayerIdOf(const Ref<GameCharacterController>& controller) {
    const std::shared_ptr<PlayerInfo> data = controller ? controller->MyData() : nullptr;
    return data ? data->Id() : 0;
}

}  // namespace

// Fills the open batting recording from the last record in the score book, so the at-bat must be
// entered there first. Runners, batter and pitcher are read from the field as it stands, which
// means the call has to come before the next batter is set up. Without an open recording it does
// nothing.
void InGameDigestManager::EndRecordingStepInBattingDataResult(int lostStamina) {
    if (!m_StepInBattingData) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    BattingData& data = *m_StepInBattingData;
    const BattingRecord& record = book->LastBatterRecord();
    data.BattingId = record.Id;
    data.BattingResultType = record.Result;
    data.AddedOut = record.AddedOut;
    data.AddedOutWithoutBatting = record.AddedOutWithoutBatting;
    data.HomeinRunnerIds = record.HomeinPlayerIds;
    data.BallDeadThrowErrorDefenseRole = record.BallDeadThrowErrorDefenseRole;
    data.ErrorPlayerId = record.ErrorPlayerId;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
    data.BatterId = PlayerIdOf(batter);
    data.PitcherId = PlayerIdOf(characters ? characters->CurrentPitcherController() : nullptr);
    const std::shared_ptr<PlayerInfo> batterData = batter ? batter->MyData() : nullptr;
    // 0 marks a batter without a place in the lineup, as real places count from 1.
    data.SetLineup(batterData && batterData->Lineup() ? *batterData->Lineup() : 0);
    data.Inning = book->CurrentInning();
    data.LostStamina = lostStamina;
    data.PitchingCount = book->TotalPitchingCountAtBat();
    data.AfterRunnerIds = FieldRunnerIds();
    data.RunsAllowedPitcherIds.clear();
    data.ErPitcherIds.clear();
    data.HitRate = 0;
    // Offline is the starting value for both, and it stays if the match is in neither the batting
    // nor the pitching phase. Otherwise the user's own side gets the local status and the other
    // side that of the opponent.
    data.BatterStatus = BattingData::OperationStatus::Offline;
    data.PitcherStatus = BattingData::OperationStatus::Offline;
    if (InGameManager::IsBattingPhase()) {
        data.BatterStatus = LocalStatus();
        data.PitcherStatus = OpponentStatus(m_OpponentControlType);
    } else if (InGameManager::IsPitchingPhase()) {
        data.PitcherStatus = LocalStatus();
        data.BatterStatus = OpponentStatus(m_OpponentControlType);
    }
}

// Fills the open steal recording from the play under way and enters it in the score book. It does
// not mark the steal for sending: SendBattleSaveDigestRequest includes it only if
// m_IsSendStealData is set by then.
void InGameDigestManager::EndRecordingStepInStealDataResult(bool isEndBatting) {
    if (!m_StepInStealData) return;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) return;
    StealData& data = *m_StepInStealData;
    // A steal is filed one past the last record in the book: with 41 as the last id, it gets 42.
    data.BattingId = book->LastBatterRecord().Id + 1;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    data.BatterId = PlayerIdOf(characters ? characters->CurrentBatterController() : nullptr);
    data.PitcherId = PlayerIdOf(characters ? characters->CurrentPitcherController() : nullptr);
    data.Inning = book->CurrentInning();
    data.AddedOut = book->OnePlayAddedOut();
    data.AfterRunnerIds = FieldRunnerIds();
    data.HomeinRunnerIds.clear();
    // Runners who came home without the batting are listed first, then the others of the same
    // play, so the list holds everyone who scored.
    for (const HomeinRunner& runner : book->OnePlayHomeinRunnerListWithoutBatting()) {
        data.HomeinRunnerIds.push_back(runner.PlayerId);
    }
    for (const HomeinRunner& runner : book->OnePlayHomeinRunnerList()) data.HomeinRunnerIds.push_back(runner.PlayerId);
    data.IsBattingEnd = isEndBatting;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    data.IsSqueeze = umpire && umpire->IsSqueezeOccured();
    book->RecordSteal(data, book->BattingSide());
}

// Takes a finished steal in place of building one from the field. It too needs an open recording,
// otherwise the steal is neither kept nor entered in the book.
void InGameDigestManager::EndRecordingStepInStealDataResult(const StealData& stealData) {
    if (!m_StepInStealData) return;
    m_StepInStealData = stealData;
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->RecordSteal(stealData, book->BattingSide());
}

// Reports one pitch. The count, stamina and pitcher always go along, the at-bat only when it ends
// with this pitch, and the steal only when it is marked for sending. What was sent is removed from
// the recording, so it is not reported twice.
void InGameDigestManager::SendBattleSaveDigestRequest(bool isEndBatting, int diffStrike, int diffBall,
                                                      int pitchingCount, uint64_t pitcherId, int pitchingResult,
                                                      Action onComplete) {
    BattleSaveDigestRequest request;
    request.strike = diffStrike;
    request.ball = diffBall;
    request.pitchingCount = pitchingCount;
    request.lostStamina = m_LostStaminaOnce;
    request.pitcherId = pitcherId;
    request.pitchingResult = static_cast<BattleSaveDigestRequest::PitchingResultType>(pitchingResult);
    if (const Ref<InGameManager> manager = InGameManager::I()) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const bool isHome = global && global->GetMyTeamIndex() == 1;
        request.SetUseCountDownTime(isHome ? HomeAway::HOME : HomeAway::AWAY, manager->UseCountDownTime());
    }
    if (m_IsSendStealData || isEndBatting) {
        // Copies are taken before the members are reset below, and the log and the request share
        // the same copy. A part that does not apply is null.
        std::shared_ptr<BattingData> batting =
            isEndBatting && m_StepInBattingData ? std::make_shared<BattingData>(*m_StepInBattingData) : nullptr;
        std::shared_ptr<StealData> steal =
            m_IsSendStealData && m_StepInStealData ? std::make_shared<StealData>(*m_StepInStealData) : nullptr;
        InGamePvpLogManager::I()->AddData(batting, steal, nullptr);
        if (m_IsSendStealData) {
            request.stepInStealData = steal;
            m_StepInStealData.reset();
            m_IsSendStealData = false;
            if (isEndBatting) {
                request.stepInBattingData = batting;
                m_StepInBattingData.reset();
            } else {
                // The at-bat goes on after a steal, so a new recording starts with the runners
                // where the steal has left them, ready for the next steal or the end of the
                // at-bat.
                StartRecordingStepInResult();
            }
        } else {
            request.stepInBattingData = batting;
            m_StepInBattingData.reset();
        }
    }
    SendSave(std::move(request), std::move(onComplete));
}

// Setting an empty function turns the rewriting off again, as SendSave tests it before the call.
// The watcher below works the same way.
void InGameDigestManager::RewriteSavesForTest(std::function<void(BattleSaveDigestRequest&)> rewrite) {
    *s_RewriteSaves = std::move(rewrite);
}

void InGameDigestManager::WatchSaves(std::function<void(const BattleSaveDigestRequest&)> watcher) {
    *s_SaveWatcher = std::move(watcher);
}

// Takes the request by value, so a rewrite changes only what is sent and not what the caller
// holds. The watcher runs after the rewrite and sees the request in its final form, even if there
// is no network to send it.
void InGameDigestManager::SendSave(BattleSaveDigestRequest request, Action onComplete) {
    // The request already carries the stamina lost with this pitch, so the counter starts again
    // from 0 for the next one.
    m_LostStaminaOnce = 0;
    if (*s_RewriteSaves) (*s_RewriteSaves)(request);
    if (*s_SaveWatcher) (*s_SaveWatcher)(request);
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<BattleSaveDigestResponse>(request,
                                               [onComplete](const std::shared_ptr<BattleSaveDigestResponse>& response) {
                                                   if (!response) return;
                                                   if (response->HasError()) {
                                                       InGamePvpLogManager::I()->SendTraceLogData(response->Error);
                                                       // The answer may arrive after the manager is gone.
                                                       // The callback therefore does not capture it, but
                                                       // looks it up again and checks that it exists.
                                                       if (InGameDigestManager::IsValid())
                                                           InGameDigestManager::I()->ExecInvalidMatch(false);
                                                       return;
                                                   }
                                                   // Reached only by an answer without an error. A
                                                   // failed one ends the match through
                                                   // ExecInvalidMatch, and the caller is not called
                                                   // back.
                                                   if (onComplete) onComplete();
                                               });
}

// Picks the error code by cause and kind of match. The code for a friend match is the general one
// plus 1, so in the enum each friend code must directly follow its general code.
void InGameDigestManager::ExecInvalidMatch(bool isStateTimeOut) {
    const bool friendMatch =
        InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend;
    const int base = static_cast<int>(isStateTimeOut ? Network::ErrorCode::INGAME_TIMEOUT_PVP_MATCH
                                                     : Network::ErrorCode::CONNECTION_INVALID_PVP_MATCH);
    ExecInvalidMatch(static_cast<Network::ErrorCode>(base + (friendMatch ? 1 : 0)));
}

// Breaks off the match: the relay is reset first, even if there is no UI to show the dialog, and
// the way home is taken when the dialog is closed.
void InGameDigestManager::ExecInvalidMatch(Network::ErrorCode errorCode) {
    if (IMatchRelay* relay = MatchNet::FindRelay()) relay->Reset();
    // Read now and captured by value, because the game manager and its settings may no longer
    // exist when the dialog is closed.
    const bool friendMatch =
        InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend;
    const Ref<UIManager> ui = UIManager::I();
    if (!ui) return;
    ui->ShowErrorDialog(errorCode, UIDialog::Type::Ok, [friendMatch](UIDialog::Result) {
        const auto home = [] {
            if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->JumpHome();
        };
        if (!friendMatch) {
            home();
            return;
        }
        if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
            // A friend match is first reported to the server as invalid. The answer is not
            // examined: the scene goes home on success and on error alike.
            network->Request<BattleInvalidResultResponse>(
                [home](const std::shared_ptr<BattleInvalidResultResponse>&) { home(); });
        } else {
            home();
        }
    });
}

// Drops only the two participation flags. The judge count and the opponent's control type stay as
// they are.
void InGameDigestManager::ClearRealtimePvpData() {
    m_IsRequestedForAcceptToParticipate = false;
    m_IsAcceptedToParticipate = false;
}

}  // namespace Korvex
