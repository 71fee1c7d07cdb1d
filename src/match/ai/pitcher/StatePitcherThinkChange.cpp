/*
 * Decides at a fresh count whether the computer's pitcher makes way, and files the order change if
 * so. ThinkChangePitcher drives it: after the guards, CreateReliverMap sorts the bullpen by role,
 * CheckChangePitcher gathers the facts for Decide, and ExecChangePitcher picks a reliever where no
 * rule named one and requests the swap. The step carries the result: Pitching lets the pitch go
 * ahead, Idle holds it back after a requested change. Decide works on its arguments alone, so its
 * rules can be tried without a running match.
 */
#include "src/match/ai/pitcher/StatePitcherThinkChange.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

namespace {

// Stamina left, in percent, below which a starter who has allowed a run makes way at an inning's start, and below
// which he makes way at any new batter.
constexpr float kTiredAtInningStart = 25.0f;
constexpr float kExhausted = 15.0f;

using Position = Baseball::Position;

bool IsEligible(const std::shared_ptr<PlayerInfo>& player) {
    if (!player || player->IsUsed()) return false;
    return !(player->Data() && player->Data()->IsDuringGameInterval());
}

// Dereferences the player unchecked, so callers test IsEligible first, which rejects null.
bool IsSetupSlot(const std::shared_ptr<PlayerInfo>& player) {
    return player->Position() == Position::RELIEVER_1;
}

// The test relies on the starter values lying together in the enum, both ends included; an empty
// position is no starter.
bool IsStarterPosition(std::optional<Position> position) {
    return position && *position >= Position::STARTER && *position <= Position::STARTER_5;
}

// The save and hold rules count the runners on base.
int RunnersOnBase() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return 0;
    int count = 0;
    for (const BaseType base : {BaseType::First, BaseType::Second, BaseType::Third}) {
        if (characters->GetRunnerOccupyBase(base)) ++count;
    }
    return count;
}

bool IsRelieverPosition(std::optional<Position> position) {
    return position && *position >= Position::RELIEVER && *position <= Position::RELIEVER_5;
}

}  // namespace

void StatePitcherThinkChange::Initialize() {
    m_Step = Step::Idle;
    // CreateReliverMap only appends, so this clear is what removes the entries of an earlier fill.
    for (Players& entry : m_RelieverMap) entry.clear();
}

void StatePitcherThinkChange::ThinkChangePitcher() {
    // Set before the guards, so every early return below, and a refused change, lets the pitch go
    // ahead; a successful request alone puts the step back to Idle.
    m_Step = Step::Pitching;
    if (!InGameManager::IsValid()) return;
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!settings || !book || !Owner()) return;
    const InGameMode mode = settings->InGameMode;
    if (mode == InGameMode::Quest || mode == InGameMode::Training || mode == InGameMode::Digest) return;
    const bool realTime = settings->PVPMode == PvpMode::Pvp || settings->PVPMode == PvpMode::Friend;
    // In real-time play a change is weighed only in the batting phase of a stand-alone match;
    // otherwise the pitch follows without a decision here.
    if (realTime && !(InGameManager::IsBattingPhase() && MatchNet::IsStandAlone())) return;
    if (MatchNet::IsStandAlone()) {
        if (InGameManager::I()->IsTimePauseRequest() || InGameReplayManager::IsReplayMode()) return;
    }
    if (const Ref<InGameOrderManager> orders = InGameOrderManager::I(); orders && orders->IsRequestPlayerChange()) {
        return;
    }
    if (book->Strike() != 0 || book->Ball() != 0) return;
    CreateReliverMap();
    std::shared_ptr<PlayerInfo> relief;
    if (CheckChangePitcher(relief) && ExecChangePitcher(relief)) m_Step = Step::Idle;
}

void StatePitcherThinkChange::CreateReliverMap() {
    const std::shared_ptr<TeamInfo> team = Owner() ? Owner()->MyTeam() : nullptr;
    if (!team) return;
    const auto add = [this](ReliefType type, std::shared_ptr<PlayerInfo> player) {
        if (player) m_RelieverMap[static_cast<size_t>(type)].push_back(std::move(player));
    };
    std::shared_ptr<PlayerInfo> closer;
    for (const auto& player : team->Closers()) {
        if (IsEligible(player)) {
            closer = player;
            break;
        }
    }
    add(ReliefType::Close, closer);
    std::shared_ptr<PlayerInfo> setup;
    for (const auto& player : team->Relievers()) {
        // The setup role is tied to one slot: if its man is not eligible the list stays empty, and
        // nobody else inherits the job.
        if (IsEligible(player) && IsSetupSlot(player)) {
            setup = player;
            break;
        }
    }
    add(ReliefType::Setup, setup);
    Players others;
    for (const auto& player : team->Relievers()) {
        if (IsEligible(player) && !IsSetupSlot(player)) others.push_back(player);
    }
    // The special roles go to the end: with others A and B, setup S and closer C the list reads A,
    // B, S, C, so taking its front spares S and C while another man is left.
    Players any = others;
    if (setup) any.push_back(setup);
    if (closer) any.push_back(closer);
    for (auto& player : any) add(ReliefType::None, player);
    // With others A, B, C, Lead1 gets A, Lead2 gets B, and LongRelief gets B and C. With A alone,
    // Lead2 and LongRelief stay empty.
    std::shared_ptr<PlayerInfo> lead1;
    for (const auto& player : others) {
        if (!lead1) {
            lead1 = player;
            add(ReliefType::Lead1, player);
        } else {
            add(ReliefType::Lead2, player);
            break;
        }
    }
    if (lead1) {
        for (const auto& player : others) {
            if (player->Id() != lead1->Id()) add(ReliefType::LongRelief, player);
        }
    }
}

// True with `named` left at None means the pitcher should go but no rule picks his successor's
// type; ExecChangePitcher then chooses. A type is named only if its `present` flag is set, which
// CheckChangePitcher relies on when it takes the front of that list.
bool StatePitcherThinkChange::Decide(const Situation& s, const std::array<bool, ReliefTypeNum>& present,
                                     ReliefType& named) {
    named = ReliefType::None;
    const auto has = [&present](ReliefType type) { return present[static_cast<size_t>(type)]; };
    const auto changeTo = [&named](ReliefType type) {
        named = type;
        return true;
    };
    const bool lastInning = s.inning + 1 >= s.inningMax;
    if (s.isStarter) {
        // A starter without a run against him stays whatever his stamina, since this return comes
        // before the zero-stamina rule at the end.
        if (s.runsAllowed == 0) return false;
        if (s.finished && s.remaining < kTiredAtInningStart) {
            if (lastInning && has(ReliefType::Close) && s.save) return changeTo(ReliefType::Close);
            // With inningMax 9, Setup belongs to inning 7, Lead1 to 6 and Lead2 to 5, counted from
            // 0. If the man or the hold is missing, the run limit still decides.
            if (s.inning == s.inningMax - 2 && has(ReliefType::Setup) && s.hold) return changeTo(ReliefType::Setup);
            if (s.inning == s.inningMax - 3 && has(ReliefType::Lead1) && s.hold) return changeTo(ReliefType::Lead1);
            if (s.inning == s.inningMax - 4 && has(ReliefType::Lead2) && s.hold) return changeTo(ReliefType::Lead2);
            // The run limit shrinks as he works: after 5 complete innings of 9 it is 9 - 1 - 5 =
            // 3. Exactly 3 runs send him off here, tired at an inning's start; 4 do so at any new
            // batter through the test below.
            if (s.runsAllowed == s.inningMax - 1 - s.innings) return true;
        }
        if (s.runsAllowed > s.inningMax - 1 - s.innings) return true;
        if (s.remaining < kExhausted) return true;
    } else if (s.isReliever) {
        if (s.finished) {
            if (lastInning && has(ReliefType::Close) && s.save) return changeTo(ReliefType::Close);
            if (s.inning == s.inningMax - 2 && has(ReliefType::Setup) && s.hold) return changeTo(ReliefType::Setup);
            if (s.inning == s.inningMax - 3 && has(ReliefType::Lead1) && s.hold) return changeTo(ReliefType::Lead1);
            if (s.inning == s.inningMax - 4 && has(ReliefType::Lead2) && s.hold) return changeTo(ReliefType::Lead2);
        }
        // Early in the game a reliever goes after 3 complete innings, otherwise after 2, and this
        // does not wait for an inning's start.
        if (s.earlyInning ? s.innings > 2 : s.innings > 1) return true;
    } else if (s.innings > 0) {
        return true;
    }
    return s.currentStamina == 0;
}

bool StatePitcherThinkChange::CheckChangePitcher(std::shared_ptr<PlayerInfo>& relief) {
    relief = nullptr;
    const Ref<PitcherControllerSkelton> owner = Owner();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const std::shared_ptr<PlayerInfo> me = owner ? owner->MyData() : nullptr;
    // The None list takes in the men of all the other lists, so when it is empty there is nobody
    // to bring in.
    if (!Has(ReliefType::None) || !me || !book) return false;
    const std::optional<PitcherStats> stats = book->PickUpTargetPitcherStats(me->Id(), owner->homeAway(), -1);
    if (!stats) return false;
    Situation s;
    s.isStarter = IsStarterPosition(me->Position());
    s.isReliever = IsRelieverPosition(me->Position());
    s.runsAllowed = stats->RunsAllowed;
    // Integer division drops a part inning: 17 outs give 5.
    s.innings = stats->OutCount / 3;
    s.finished = book->Out() == 0 && stats->IsLastAddOut;
    // The rest is a share of the whole stamina; the rules count in percent.
    s.remaining = me->StaminaRest() * 100.0f;
    s.currentStamina = me->CurrentStamina();
    s.inning = book->CurrentInning();
    s.inningMax =
        InGameManager::IsValid() && InGameManager::GameSettings() ? InGameManager::GameSettings()->InningMax() : 9;
    s.save = book->IsSaveCondition(RunnersOnBase());
    s.hold = book->IsHoldCondition(RunnersOnBase());
    s.earlyInning = book->IsEarlyInning();
    std::array<bool, ReliefTypeNum> present{};
    for (int i = 0; i < ReliefTypeNum; ++i) present[static_cast<size_t>(i)] = Has(static_cast<ReliefType>(i));
    ReliefType named = ReliefType::None;
    if (!Decide(s, present, named)) return false;
    if (named != ReliefType::None) relief = Relievers(named).front();
    return true;
}

bool StatePitcherThinkChange::ExecChangePitcher(std::shared_ptr<PlayerInfo>& relief) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (!book || !settings || !Owner() || !Owner()->MyData()) return false;
    // With no man named, the type follows from the inning and the save or hold state: with
    // inningMax 9, inning 7 and a hold give Setup. Where no such case fits, an early inning gives
    // LongRelief and a later one None.
    if (!relief) {
        const int inning = book->CurrentInning();
        const int inningMax = settings->InningMax();
        ReliefType type = ReliefType::None;
        if (inning + 1 >= inningMax && book->IsSaveCondition(RunnersOnBase())) {
            type = ReliefType::Close;
        } else if (inningMax == inning + 2 && book->IsHoldCondition(RunnersOnBase())) {
            type = ReliefType::Setup;
        } else if (inningMax == inning + 3 && book->IsHoldCondition(RunnersOnBase())) {
            type = ReliefType::Lead1;
        } else if (inningMax == inning + 4 && book->IsHoldCondition(RunnersOnBase())) {
            type = ReliefType::Lead2;
        } else if (book->IsEarlyInning()) {
            type = ReliefType::LongRelief;
        }
        // An empty list for the chosen type ends the attempt; no other type is tried, and the
        // present pitcher goes on.
        if (!Has(type)) return false;
        relief = Relievers(type).front();
    }
    const bool interval = relief->Data() && relief->Data()->IsDuringGameInterval();
    const std::string flags = Format("{0} {1} {2}", relief->Id(), relief->IsUsed(), interval);
    if (relief->Id() == Owner()->MyData()->Id()) {
        Engine::Log::Error("OrderChangeError(Same)!! " + flags);
        return false;
    }
    if (relief->IsUsed() || interval) {
        Engine::Log::Error("OrderChangeError(Used)!! " + flags);
        return false;
    }
    const Ref<InGameOrderManager> orders = InGameOrderManager::I();
    if (!orders) return false;
    OrderChangeInfo info;
    info.type = OrderChangeType::Pitcher;
    info.teamSide = Owner()->homeAway();
    info.inPlayer = relief->Id();
    info.outPlayer = Owner()->MyData()->Id();
    orders->RequestOrderChange(info);
    // Asked for only once the change is filed, so none of the refusals above leaves a pause
    // request behind.
    InGameManager::I()->RequestTimePause(true);
    return true;
}

}  // namespace Korvex::AI
