// Runs, home runs, the change of sides and the result: sentences built from team names, innings and scores.

#include "src/data/teams/TeamInfo.h"
#include "src/match/presentation/commentary/CommentaryThinks.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

using Id = LiveEventId;
using Cat = LiveCategory;

using CommentaryThinks::Team;
using CommentaryThinks::Value;

Ref<InGameScoreManager> Book() {
    return InGameScoreManager::I();
}

}  // namespace

// Runs and the score

void CommentaryThink_Default_F::Think_Score_Under10() {
    // Both scores travel in one cue, away first. Ten is still included: 10 to 10 is queued, but 11
    // to 3 adds nothing, and neither does a missing score book.
    const Ref<InGameScoreManager> book = Book();
    if (!book) return;
    const int away = book->AwayScore();
    const int home = book->HomeScore();
    if (away >= 0 && away <= 10 && home >= 0 && home <= 10) {
        AddQue(Cat::ScoreHight, static_cast<uint32_t>(away), static_cast<uint32_t>(home));
    }
}

void CommentaryThink_Default_F::ThinkInternal(LiveEventId id) {
    const int value = Value(id);
    const auto attack = Team(AttackTeamId());
    if (value >= Value(Id::F_SR_2Lead_Extend) && value <= Value(Id::F_SR_Over4Lead_Shorten)) {
        // Each event of this range owns two neighbouring cues, hence the factor of 2. The first
        // event picks between 362 and 363, the second between 364 and 365, so the event numbers
        // must stay consecutive.
        const auto first = static_cast<uint32_t>(362 + 2 * (value - Value(Id::F_SR_2Lead_Extend)));
        AddQueRandom(Cat::CM, first, first + 1);
        PlayQue();
        return;
    }
    switch (id) {
        // Taking the lead and turning the score around share one line, with the attacking team
        // named first.
        case Id::F_AddScore_Reverse:
        case Id::F_AddScore_Lead:
            AddQue(Cat::TeamHigh, attack);
            AddQueRandom(Cat::CM, 429, 430);
            break;
        case Id::F_ScoreStatus_BothUn10: Think_Score_Under10(); break;
        // No cue is added, but the case keeps the event away from the base class, which would
        // clear the queue and speak its number. `PlayQue` still runs for cues that are already
        // waiting.
        case Id::F_ScoreStatus_Over11: break;
        case Id::F_TimelyHit: AddQue(836); break;
        case Id::F_TimelyTwoBase: AddQue(837); break;
        case Id::F_TimelyThreeBase: AddQue(838); break;
        case Id::F_SacrificeFly: AddQue(305); break;
        case Id::F_Squeeze: AddQue(306); break;
        case Id::F_CleanRunnerTimelyHit: AddQue(842); break;
        case Id::F_CleanRunnerTimelyTwoBase: AddQue(843); break;
        case Id::F_CleanRunnerTimelyThreeBase: AddQue(844); break;
        case Id::F_WalkOffRunWalkedIn:
        case Id::F_WalkOffWithError:
            AddQue(1643);
            AddQue(1487);
            break;
        case Id::F_SR_Inning12_FirstScore: AddQue(359); break;
        case Id::F_SR_After3_FirstScore: AddQue(358); break;
        case Id::F_SR_1Lead_Extend: AddQue(1062); break;
        case Id::F_SR_1Lead_Shorten: AddQueRandom(Cat::CM, 360, 361); break;
        case Id::F_SR_SameScore: AddQueRandom(Cat::CM, 374, 375); break;
        case Id::F_EntitledTwoBaseAddScore:
            AddQue(Cat::TeamHigh, attack);
            AddQue(401);
            break;
        case Id::F_EntitledTwoBaseAddTwoScore:
            AddQue(Cat::TeamHigh, attack);
            AddQue(402);
            break;
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    PlayQue();
}

// Home runs

void CommentaryThink_Default_G::ThinkInternal(LiveEventId id) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Without a character manager the count is 0, which silences the counted home runs below but
    // not the lines with fixed cues.
    const int runners = characters ? characters->CurrentRunnerNum() : 0;
    uint32_t counted = 0;
    switch (id) {
        case Id::G_Const_Fly: AddQueRandom(Cat::CM, 385, 386); break;
        case Id::G_Const_Homerun: AddQueRandom(Cat::CM, 387, 388); break;
        case Id::G_Const_Liner: AddQueRandom(Cat::CM, 389, 390); break;
        case Id::G_Const_Backscreen: AddQue(391); break;
        case Id::G_Homein: AddQueRandom(Cat::CM, 392, 393); break;
        case Id::G_AdditionalPointsHomerun: AddQue(3686); break;
        case Id::G_FirstBatterHomerun: AddQue(1464); break;
        case Id::G_Const_Fly_NoStand: AddQue(386); break;
        case Id::G_Const_Homerun_NoStand:
        case Id::G_Const_Liner_NoStand: AddQue(387); break;
        // From here the cases set a base number instead of queueing. The cue is completed after
        // the switch, and a base of 0 means the line was already queued.
        case Id::G_WalkOffHomerun: counted = 6000; break;
        case Id::G_ReverseHomerun: counted = 6010; break;
        case Id::G_FirstScoreHomerun: counted = 6020; break;
        case Id::G_SameScoreHomerun: counted = 6030; break;
        case Id::G_Homerun: counted = 6040; break;
        case Id::G_ReverseWalkOffHomerun: counted = 6050; break;
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    if (counted != 0) {
        // The line names how many came home, the batter among them.
        if (runners < 1) return;
        // The bases lie ten apart, leaving room for the count in the last digit:
        // `G_ReverseHomerun` with a count of 3 speaks 6010 + 3 = 6013.
        AddQue(counted + static_cast<uint32_t>(runners));
    }
    PlayQue();
}

// The change of sides

void CommentaryThink_Default_H::ThinkInternal(LiveEventId id) {
    const Ref<InGameScoreManager> book = Book();
    // The batting team comes straight from the score book here, not from `AttackTeamId`. If the
    // book or the team is missing, the id is 0 and the team cue is still queued with it.
    const std::shared_ptr<TeamInfo> battingTeam = book ? book->CurrentAttackTeam() : nullptr;
    const uint32_t batting = battingTeam ? Team(battingTeam->RealTeamId()) : 0;
    const auto inning = static_cast<uint32_t>(book ? book->CurrentInning() : 0);
    const auto away = static_cast<uint32_t>(book ? book->AwayScore() : 0);
    const auto home = static_cast<uint32_t>(book ? book->HomeScore() : 0);
    const int value = Value(id);
    if (value >= Value(Id::H_Change_FirstScore) && value <= Value(Id::H_Change_Reverse)) {
        AddQue(447);
        AddQue(446);
        AddQue(Cat::TeamMiddle, batting);
        // Up to `H_Change_Shorten_Default` the cue follows the event number, so 80006 would give
        // 401. The later events of the range share 407.
        AddQue(static_cast<uint32_t>(value <= Value(Id::H_Change_Shorten_Default) ? 400 + value - 80005 : 407));
    } else if (value >= Value(Id::H_SS_NoScore_Lead_1) && value <= Value(Id::H_SS_NoScore_Lead_Over7)) {
        // The team named here is the one in the lead, which need not be the one that just batted.
        // With no leading team neither cue is queued, so the score line isn't spoken without its
        // subject.
        if (const std::shared_ptr<TeamInfo> lead = book ? book->LeadTeam() : nullptr) {
            AddQue(Cat::TeamMiddle, Team(lead->RealTeamId()));
            // The event number fixes the cue: 80210 would give 420. The range after this one
            // subtracts 79791, one more, so the two offsets can't be swapped or merged.
            AddQue(static_cast<uint32_t>(value - 79790));
        }
    } else if (value >= Value(Id::H_SS_AddScore_FirstScore) && value <= Value(Id::H_SS_AddScore_Reverse_Over3)) {
        AddQue(Cat::TeamMiddle, batting);
        AddQue(static_cast<uint32_t>(value - 79791));
    } else {
        // Events outside the three ranges are matched one by one; what is left goes to the base
        // class and returns before `PlayQue`.
        switch (id) {
            case Id::H_Change_NoScore_Straight:
                AddQue(446);
                AddQue(Cat::TeamMiddle, batting);
                AddQueRandom(Cat::CM, 394, 395);
                break;
            case Id::H_Change_NoScore_SomeRunner:
                AddQue(396);
                AddQue(Cat::TeamMiddle, batting);
                AddQue(397);
                break;
            case Id::H_Change_NoScore_2Runner:
                AddQue(Cat::TeamMiddle, batting);
                AddQue(398);
                break;
            case Id::H_Change_NoScore_3Runner:
                AddQue(Cat::TeamMiddle, batting);
                AddQue(399);
                break;
            case Id::H_Score_EndTop_BothUn10:
                // The inning cue carries the half in its category, and the score follows as away,
                // then home. Unlike `Think_Score_Under10`, nothing here checks the size of the
                // scores, so that is up to whoever fires the event.
                AddQue(Cat::InningTop, inning);
                AddQue(Cat::ScoreLow, away, home);
                break;
            case Id::H_Score_EndBottom_BothUn10:
                AddQue(Cat::InningBottom, inning);
                AddQue(Cat::ScoreLow, away, home);
                break;
            case Id::H_SS_NoScore_SameZero_After1: AddQue(414); break;
            case Id::H_SS_NoScore_SameScore: AddQue(415); break;
            default: LiveThinkBase::ThinkInternal(id); return;
        }
    }
    PlayQue();
}

// The result

void CommentaryThink_Default_I::ThinkInternal(LiveEventId id) {
    const int value = Value(id);
    if (value >= Value(Id::I_TeamResult_BigWin) && value <= Value(Id::I_TeamResult_Reverse_Lose)) {
        AddQue(Cat::TeamLow, Team(MyTeamId()));
        // The team of `MyTeamId` is the subject for wins and losses alike; the event number
        // supplies the rest. Event 90101 would give 90101 - 89669 = 432, so events in this range
        // must keep their order.
        AddQue(static_cast<uint32_t>(value - 89669));
        PlayQue();
        return;
    }
    switch (id) {
        case Id::I_GameSet_WinOrLose: AddQueRandom(Cat::CM, 425, 426); break;
        case Id::I_GameSet_Draw: AddQueRandom(Cat::CM, 427, 428); break;
        // A draw has a cue of its own without a team name, as do the two cold-game results below.
        case Id::I_TeamResult_Draw: AddQue(438); break;
        case Id::I_TeamResult_ColdWin: AddQue(1489); break;
        case Id::I_TeamResult_ColdLose: AddQue(1490); break;
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    PlayQue();
}

}  // namespace Korvex
