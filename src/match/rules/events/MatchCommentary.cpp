/*
 * Chooses the commentary lines for each stage of a play, from before the pitch to the score. The
 * functions read the count, outs, runners and score from the score book and the umpire, and the
 * pitch course from the shot manager, then send line ids to FireLive. PrePitch works differently:
 * it collects every line that fits and leaves them to the live manager's RottyLiveId. Nothing is
 * stored here; the record of lines already used in the match is kept by the live manager. The
 * managers are fetched anew on each call, and a function stays silent when one it depends on is
 * absent.
 */
#include "src/match/rules/events/MatchCommentary.h"

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::MatchCommentary {

namespace {

using Id = LiveEventId;
using Course = PitchCourseDirection;

/// Ends a play-result line after the play's own calls.
constexpr float kEasyOutDelay = 0.5F;

/// A line that plays at most once a match: played and recorded when it has not played yet.
bool FireOnce(InGameLiveManager& live, Id id) {
    // The result tells PrePitch whether a line has just been played, so a line used earlier lets
    // the search go on to the next candidate.
    if (live.IsContainOnceLiveList(id)) return false;
    live.FireLiveEvent(id, 0);
    live.AddOnceLiveList(id);
    return true;
}

// Relies on the ids of a family having consecutive values. Inserting or reordering ids inside such
// a run would shift which line plays.
Id Offset(Id first, int by) {
    return static_cast<Id>(static_cast<int>(first) + by);
}

/// 0 first only, 1 second only, 2 third only, 3 first and second, 4 first and third, 5 second and third, 6 full;
/// -1 with the bases empty.
int RunnerIndex(bool first, bool second, bool third) {
    // The fullest states are tested first. With runners on second and third, an earlier single
    // test for third would give 2 instead of 5.
    if (first && second && third) return 6;
    if (second && third) return 5;
    if (first && third) return 4;
    if (first && second) return 3;
    if (third) return 2;
    if (second) return 1;
    if (first) return 0;
    return -1;
}

Course LastCourse() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    // The fallback MiddleCenter is neither high, low, inner nor outer, so without a shot manager
    // no line about the course is chosen.
    return shots ? shots->LastPitchCourseDirection() : Course::MiddleCenter;
}

bool IsInner(Course course) {
    return course == Course::TopInner || course == Course::MiddleInner || course == Course::BottomInner;
}

bool IsOuter(Course course) {
    return course == Course::TopOuter || course == Course::MiddleOuter || course == Course::BottomOuter;
}

// May be null, so callers test the result before reading a setting.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// The play functions compare ranges of these numbers, so renumbering BattingResultType would
// change which lines they choose.
int Value(BattingResultType result) {
    return static_cast<int>(result);
}

}  // namespace

// The number is cast without a check, so the caller must pass a valid LiveEventId value.
void Fire(int id) {
    FireLive(static_cast<Id>(id));
}

// Works in two stages. The once-a-match lines come first, and the first one that applies ends the
// call, skipping the queue and the stadium change at the end. Otherwise all lines that fit the
// situation are queued together.
void PrePitch() {
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!live || !book || !umpire) return;
    // A milestone that has already played does not end the call; the later checks still get their
    // turn.
    if (const auto milestone = static_cast<Id>(book->PitcherLive()); milestone != Id::Unknown) {
        if (FireOnce(*live, milestone)) return;
    }
    // Testing the once list here as well keeps this block from ending the call again on a later
    // pitch that still has no count.
    if (book->CurrentInning() == 0 && book->IsCurrentTop() && book->IsNoCount() &&
        !live->IsContainOnceLiveList(Id::D_FirstBall)) {
        // Recorded whether or not the draw lets it play, so that it is never asked for later.
        if (KTool::Roll(3) == 0) live->FireLiveEvent(Id::D_FirstBall, 0);
        live->AddOnceLiveList(Id::D_FirstBall);
        return;
    }
    const std::shared_ptr<InGameSettings> settings = Settings();
    // A match set to fewer than three innings gets neither of these lines. A last inning at 1-0 is
    // a pitchers' battle; the slugfest is tried when that line does not fit or has already played.
    if (book->IsLastInning() && settings && settings->InningMax() >= 3) {
        if (book->AwayScore() <= 1 && book->HomeScore() <= 1 && FireOnce(*live, Id::D_PicherBattle)) return;
        if (book->CheckSlugfestLive() && FireOnce(*live, Id::D_Slugfest)) return;
    }
    // For a scoreless tie in the middle innings, those that are neither early nor late.
    if (book->IsZeroSameScore() && !book->IsEarlyInning() && !book->IsLateInning() &&
        FireOnce(*live, Id::D_MiddleStageGame)) {
        return;
    }

    const int balls = book->Ball();
    const int strikes = book->Strike();
    // The ids run through the strikes for each ball count, three to a ball. At 2-2 the offset is 3
    // * 2 = 6 from the 0-2 line.
    if (strikes == 2 && balls <= 2) live->AddLiveIdList(Offset(Id::D_Ball0_Strike2, 3 * balls));
    // Covers 3-0 to 3-2, the strikes being the offset. A full count lands here alone because the
    // test above stops at two balls.
    if (balls == 3) live->AddLiveIdList(Offset(Id::D_Ball3_Strike0, strikes));
    // The lines below wait until the at-bat has at least one counted pitch.
    if (book->PitchingCountAtBat >= 1) {
        const int outs = book->Out();
        const int runners = RunnerIndex(umpire->IsRunnerFirst(), umpire->IsRunnerSecond(), umpire->IsRunnerThird());
        // Each out count owns a block of eight ids, of which 0 to 6 are used here. One out with
        // runners on first and third gives 8 * 1 + 4 = 12. Empty bases must be kept out, since -1
        // would point into the block before.
        if (runners >= 0 && outs < 3) live->AddLiveIdList(Offset(Id::D_Out0_Runner_1, 8 * outs + runners));
        // The count covers pitches already made, so 9 announces the tenth and 4 announces the
        // fifth.
        if (book->PitchingCountAtBat == 9) live->AddLiveIdList(Id::D_NextBall_10);
        if (book->PitchingCountAtBat == 4) live->AddLiveIdList(Id::D_NextBall_5);
        const int attack = book->NowAttackScore();
        const int defense = book->NowDefenseScore();
        const bool chance = book->IsChancePosition();
        // These tests are independent, so one situation can queue several lines. A chance while
        // two runs behind queues both the counterattack line and the general chance line.
        if (chance && book->IsZeroSameScore() && !book->IsLastInningBottom()) live->AddLiveIdList(Id::D_PreemptChance);
        if (book->IsTiePosition() && defense == attack + 1) live->AddLiveIdList(Id::D_TieChance);
        // Only the bottom of the last inning qualifies, where a run that breaks the tie ends the
        // game.
        if (book->IsSameScore() && chance && book->IsLastInning() && !book->IsCurrentTop()) {
            live->AddLiveIdList(Id::D_WalkOffVictoryChance);
        }
        if (chance && defense < attack) live->AddLiveIdList(Id::D_AdditionalPointChance);
        if (chance && defense - attack >= 2) live->AddLiveIdList(Id::D_CounterattackChance);
        if (chance) live->AddLiveIdList(Id::D_ChanceAttackTeam);
        // One run behind, a single line is chosen by runners, pairs before lone runners. Full
        // bases match the first test and so use the second-and-third line.
        if (attack - defense == -1) {
            const bool first = umpire->IsRunnerFirst();
            const bool second = umpire->IsRunnerSecond();
            const bool third = umpire->IsRunnerThird();
            if (second && third) {
                live->AddLiveIdList(Id::D_TieReverseChance_Runner32);
            } else if (first && third) {
                live->AddLiveIdList(Id::D_TieReverseChance_Runner31);
            } else if (first && second) {
                live->AddLiveIdList(Id::D_TieReverseChance_Runner21);
            } else if (third) {
                live->AddLiveIdList(Id::D_TieChance_Runner3);
            } else if (second) {
                live->AddLiveIdList(Id::D_TieChance_Runner2);
            } else if (first) {
                live->AddLiveIdList(Id::D_TieChance_Runner1);
            }
        }
        // A deficit of one to three maps to offsets 0 to 2: behind 3-5, the offset is 5 - 3 - 1 =
        // 1. The range test keeps the offset inside that run of ids.
        if (book->IsLastInning() && book->PitchingCountAtBat >= 2 && attack - defense >= -3 && attack - defense <= -1) {
            live->AddLiveIdList(Offset(Id::D_LastInningDiffScore1, defense - attack - 1));
        }
    }
    // Has to follow all the additions above so that they are there to draw from. It is also called
    // when nothing was queued.
    live->RottyLiveId();
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->ChangeSituation(StadiumSituation::Default);
    }
}

void Release() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Without a score book the count is 0, which is outside the range below, so nothing plays.
    const int pitches = book ? book->PitchingCountAtBat : 0;
    // The count itself is the offset: after three counted pitches the id is three past
    // D_ReleaseBall_1.
    if (pitches >= 1 && pitches <= 9) FireLive(Offset(Id::D_ReleaseBall_1, pitches));
}

void Count(UmpireJudgeType judge) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!book || !umpire) return;
    const int balls = book->Ball();
    const int strikes = book->Strike();
    // Tested before the judgement, so a full count is announced the same way whether a ball, a
    // strike or something else led to it.
    if (umpire->IsFullCount()) {
        FireLive(Id::D_Count_FullCount);
    } else if (judge == UmpireJudgeType::Strike) {
        if (balls == 2 && strikes == 2) FireLive(Id::D_Count_Strike2);
        if (balls == 0 && strikes == 2) FireLive(Id::D_Count_Ball0Strike2);
        if (balls == 1 && strikes == 2) FireLive(Id::D_Count_Ball1Strike2);
        // At 3-1 the line plays only if the batter let the strike go by.
        if (balls == 3 && strikes == 1 && umpire->IsLastNoSwingStrike()) FireLive(Id::D_Count_Ball3Strike1NoSwing);
    } else if (balls == 3 && strikes == 0) {
        FireLive(Id::D_Count_Strike0Ball3);
    }
}

void StrikeOut() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!book || !umpire) return;
    const bool scoring = umpire->IsScoringPosition();
    const bool swing = umpire->IsBatterSwing();
    // Expects the strikeout to be included in the outs already: 3 means that it ended the half
    // inning, and 0 plays nothing.
    switch (book->Out()) {
        case 3:
            if (scoring) {
                FireLive(Id::D_Out_Strike3_Out3_SP);
            } else if (!book->CheckGameOver()) {
                FireLive(Id::D_Out_Strike3_Out3_NoSP);
            }
            break;
        // The scoring-position line needs a swing as well; a batter caught looking gets the other
        // one.
        case 2: FireLive(scoring && swing ? Id::D_Out_Strike3_Out2_SP : Id::D_Out_Strike3_Out2_NoSP); break;
        case 1: FireLive(scoring && swing ? Id::D_Out_Strike3_Out1_Swing_SP : Id::D_Out_Strike3_Out1); break;
        default: break;
    }
}

void Strike() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Settings are optional here. Without them bunt and power mode count as off, and the call goes
    // on.
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (!book || !umpire) return;
    const bool bunt = settings && settings->BuntMode;
    const bool swing = umpire->IsBatterSwing();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    // The third strike has its own lines, chosen in falling priority: bunt, scoring chance,
    // shortest strikeout, then the rest. The return keeps the course lines below from playing on
    // top.
    if (book->Strike() >= 3) {
        if (bunt) {
            FireLive(swing ? Id::D_BR_Strike3_MissSwingBunt : Id::D_BR_Strike3_NoSwingBunt);
        } else if (book->IsChancePosition()) {
            FireLive(swing ? Id::D_BR_Strike3_MissSwing : Id::D_BR_Strike3_NoSwing);
        } else if (book->PitchingCountAtBat == 2) {
            FireLive(swing ? Id::D_BR_Strike3_MissSwingBallCount3 : Id::D_BR_Strike3_NoSwingBallCount3);
        } else {
            FireLive(swing ? Id::D_BR_Strike3_MissSwingNoRunner : Id::D_BR_Strike3_NoSwingNoRunner);
        }
        return;
    }
    const Course course = LastCourse();
    if (swing) {
        if (bunt) {
            FireLive(umpire->IsSqueeze() ? Id::D_BuntMissSwingSqueeze : Id::D_BuntMissSwingNoSqueeze);
            return;
        }
        if (settings && settings->PowerfulMode) {
            FireLive(Id::D_PR_StrikeUn2_PowerSwing);
            return;
        }
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
        // Bad timing outranks the course: a mistimed swing at a high pitch is put down to timing.
        // If the batter or the shot manager is missing, the height tests decide.
        if (batter && shots && shots->GetSwingTimingTypeFromLastTested(batter->LastSwingTiming()) == TimingType::Miss) {
            FireLive(Id::D_PR_StrikeUn2_MissTiming);
        } else if (course == Course::TopInner || course == Course::TopCenter || course == Course::TopOuter) {
            FireLive(Id::D_PR_StrikeUn2_BallHigh);
        } else if (course == Course::BottomInner || course == Course::BottomCenter || course == Course::BottomOuter) {
            FireLive(Id::D_PR_StrikeUn2_BallLow);
        } else if (shots) {
            // A swing at the middle row says nothing about height, so the line is left to the shot
            // manager and the pitch type.
            shots->OnPlayLiveLastSelectPitchType();
        }
        return;
    }
    // The draw comes before all other tests, so the general line can replace even the bunt and
    // course lines.
    if (KTool::Roll(5) == 0) {
        FireLive(Id::D_PR_Default);
    } else if (bunt) {
        FireLive(Id::D_BuntNoSwing);
    } else if (course == Course::TopCenter) {
        FireLive(Id::D_PR_High);
    } else if (course == Course::BottomCenter) {
        FireLive(Id::D_PR_Low);
    } else if (IsInner(course)) {
        FireLive(Id::D_PR_In);
    } else if (IsOuter(course)) {
        FireLive(Id::D_PR_Out);
    } else if (shots) {
        shots->OnPlayLiveLastSelectPitchType();
    }
}

void Ball() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!book || !umpire) return;
    if (book->IsFourBall()) {
        // With the bases full the walk forces in a run, and that line replaces those about the
        // course.
        if (umpire->IsRunnerFull()) {
            FireLive(Id::D_BR_Ball4_AddScore);
            return;
        }
        // Without a shot manager the pitch does not count as near the zone, so a default walk line
        // plays.
        const bool near = shots && shots->LastPitchCourseIsNearStrikeBall();
        const bool runners = book->IsRunner();
        if (near) {
            FireLive(runners ? Id::D_BR_Ball4_NiceCourse : Id::D_BR_Ball4_NiceCourseNoRunner);
        } else {
            FireLive(runners ? Id::D_BR_Ball4_Default : Id::D_BR_Ball4_DefaultNoRunner);
        }
        return;
    }
    // Covers a ball count past three that IsFourBall did not report; the lines below are for up to
    // three balls.
    if (book->Ball() > 3) return;
    if (KTool::Roll(5) == 0) {
        FireLive(Id::D_PR_BallUn3_Default);
        return;
    }
    // The same order as for a strike let go: the centre column gives high or low, the corners go
    // to inner or outer, and MiddleCenter falls to the pitch type.
    const Course course = LastCourse();
    if (course == Course::TopCenter) {
        FireLive(Id::D_PR_BallUn3_High);
    } else if (course == Course::BottomCenter) {
        FireLive(Id::D_PR_BallUn3_Low);
    } else if (IsInner(course)) {
        FireLive(Id::D_PR_BallUn3_In);
    } else if (IsOuter(course)) {
        FireLive(Id::D_PR_BallUn3_Out);
    } else if (shots) {
        shots->OnPlayLiveLastSelectPitchTypeBall();
    }
}

// Speaks in up to three steps: the kind of result, then the outs or the chance that goes on, and
// last the change of sides. Lines from different steps can follow one another on a single play.
void PlayResult() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!book || !umpire) return;
    const BattingResultType result = book->CalcBattingResult();
    const int r = Value(result);
    const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
    // True only when there is a batter-runner, so code guarded by this flag may use him without
    // another null test.
    const bool calledSafe = batterRunner && batterRunner->IsAlreadyCalledSafe();
    const bool noRun = book->OnePlayAddedScore() <= 0;
    if (r <= 5) {
        FireLive(Id::E_Record_InfieldHit);
    } else if (r >= 9 && r <= 17) {
        // The extra-base lines wait for the batter's safe call; without it this step is silent.
        if (calledSafe) FireLive(Id::E_Run_Hitter_To2);
    } else if (r >= 18 && r <= 26) {
        if (calledSafe) FireLive(Id::E_Run_Hitter_To3);
    } else if (r == 33 || r == 102) {
        FireLive(Id::E_Record_FieldersChoice);
    } else if (r == 34 || (r >= 104 && r <= 109)) {
        // Stays silent when a run came in. For results 104 to 109 Score then plays the squeeze
        // line instead.
        if (noRun) FireLive(Id::E_Record_Bunt_Success);
    } else if (r >= 84 && r <= 92) {
        if (noRun) umpire->OnPlayLiveDoublePlay();
    } else if (r >= 93 && r <= 101) {
        FireLive(Id::E_Record_ErrorWalk);
    } else if (r >= 114 && r <= 122) {
        if (noRun) umpire->OnPlayLiveTriplePlay();
    }

    const int outs = book->Out();
    // A steal during the play suppresses both the out lines and the lines about a continuing
    // chance.
    if (!umpire->IsStealOccured()) {
        if (InGameExtension::IsEasyOut(result)) {
            // The second out gets no line of its own when the play was a double play case. The
            // delay lets the play's own calls go first.
            if (outs == 2 && !book->IsOccurDoublePlayCase()) FireLive(Id::E_DefResult_Out_2, kEasyOutDelay);
            if (outs == 1) FireLive(Id::E_DefResult_Out_1, kEasyOutDelay);
        } else if (outs < 3) {
            // The chance continues only if this play scored and runners remain. A lone runner on
            // first gets no line, while one on second or third shares the last.
            if (!noRun) {
                const bool first = umpire->IsRunnerFirst();
                const bool second = umpire->IsRunnerSecond();
                const bool third = umpire->IsRunnerThird();
                if (first && second && third) {
                    FireLive(Id::E_ContinueChance_Full);
                } else if (second && third) {
                    FireLive(Id::E_ContinueChance_32);
                } else if (first && third) {
                    FireLive(Id::E_ContinueChance_31);
                } else if (first && second) {
                    FireLive(Id::E_ContinueChance_21);
                } else if (second || third) {
                    FireLive(Id::E_ContinueChance_3or2);
                }
            }
            // Home runs are left out, as is a replay, which would announce the same hit again. The
            // test of calledSafe also protects the use of batterRunner that follows.
            if (InGameExtension::IsHit(result) && !InGameExtension::IsHomeRun(result) && calledSafe &&
                !InGameReplayManager::IsReplayMode() && batterRunner->MyData()) {
                const std::shared_ptr<PlayerInfo>& batter = batterRunner->MyData();
                // A player without a position is looked up with NONE.
                const FielderStats stats = book->PickUpTargetFielderStats(
                    batter->Id(), book->BattingSide(), batter->Position().value_or(Baseball::Position::NONE), nullptr);
                if (stats.Hits == 2) FireLive(Id::E_Record_ThirdTimeHit);
            }
        }
    }
    // Called after every play that gets this far; the second argument tells whether the side is
    // out.
    umpire->OnPlayLiveThreeOutChange(false, outs >= 3);
}

void Score() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const Ref<InGameLiveManager> live = InGameLiveManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!book || !umpire || !live) return;
    const Ref<RunnerControllerSkelton> batterRunner = characters ? characters->LastRunner() : nullptr;
    // On a home run the call goes on only for the batter. With the bases full, the three runners
    // ahead of him return here and the lines play when he comes home. If either runner is unknown,
    // the call is not held back.
    if (umpire->IsLastHitIsHomerun() && characters) {
        const Ref<RunnerControllerSkelton> last = characters->LastHomeinRunner();
        if (last && batterRunner && last != batterRunner) return;
    }
    const BattingResultType result = book->CalcBattingResult();
    const int r = Value(result);
    const bool walkOff = book->IsWalkOffGame();
    const int home = book->HomeScore();
    const int away = book->AwayScore();
    const int oldHome = book->OldHomeScore();
    const int oldAway = book->OldAwayScore();
    if (book->OnePlayAddedScore() > 0) {
        if (!walkOff) {
            // The ranges rely on the order of the tests: up to 8 is the plain hit, 9 to 17 the
            // two-base hit and 18 to 26 the three-base hit. Values outside the listed ranges add
            // no line.
            if (r <= 8) {
                FireLive(Id::F_TimelyHit);
            } else if (r <= 17) {
                FireLive(Id::F_TimelyTwoBase);
            } else if (r <= 26) {
                FireLive(Id::F_TimelyThreeBase);
            } else if (r == 35 || (r >= 110 && r <= 112)) {
                FireLive(Id::F_SacrificeFly);
            } else if (r >= 104 && r <= 109) {
                FireLive(Id::F_Squeeze);
            }
        }
        // Stands apart from the chain below, so both can speak: a bases-loaded walk that turns 3-3
        // into a 4-3 win plays this line and the lead line.
        if (book->IsFourBall() && book->IsBasesLoaded() && walkOff) FireLive(Id::F_WalkOffRunWalkedIn);
        if (InGameExtension::IsError(result) && walkOff) {
            FireLive(Id::F_WalkOffWithError);
        } else if (oldHome == oldAway && home != away && walkOff) {
            FireLive(Id::F_AddScore_Lead);
        } else if ((oldHome > oldAway && away > home) || (oldAway > oldHome && home > away && walkOff)) {
            FireLive(Id::F_AddScore_Reverse);
        }
    }
    // Both scores must be 10 or less: 10-9 still plays, 11-2 does not.
    if (away <= 10 && home <= 10) FireLive(Id::F_ScoreStatus_BothUn10);
    // Seen from the batting side with the new run counted. Coming from 2-5 to 3-5 gives -2, which
    // plays the two-run shortening line. Leads and deficits of four or more share one line each.
    const int lead = book->NowAttackScore() - book->NowDefenseScore();
    if (lead == 1) {
        if (!walkOff) FireLive(Id::F_SR_1Lead_Extend);
    } else if (lead == 2) {
        FireLive(Id::F_SR_2Lead_Extend);
    } else if (lead == 3) {
        FireLive(Id::F_SR_3Lead_Extend);
    } else if (lead >= 4) {
        FireLive(Id::F_SR_Over4Lead_Extend);
    } else if (lead == -1) {
        FireLive(Id::F_SR_1Lead_Shorten);
    } else if (lead == -2) {
        FireLive(Id::F_SR_2Lead_Shorten);
    } else if (lead == -3) {
        FireLive(Id::F_SR_3Lead_Shorten);
    } else if (lead <= -4) {
        FireLive(Id::F_SR_Over4Lead_Shorten);
    } else {
        FireLive(Id::F_SR_SameScore);
    }
    // Exactly three runs with the bases loaded means that the runners scored and the batter did
    // not, so the base he holds tells the kind of hit. A grand slam brings four and is not
    // matched.
    if (book->IsBasesLoaded() && book->OnePlayAddedScore() == 3 && batterRunner) {
        switch (batterRunner->CurrentOccupation()) {
            case BaseType::Third: FireLive(Id::F_CleanRunnerTimelyThreeBase); break;
            case BaseType::Second: FireLive(Id::F_CleanRunnerTimelyTwoBase); break;
            case BaseType::First: FireLive(Id::F_CleanRunnerTimelyHit); break;
            case BaseType::Home: break;
        }
    }
    // Comes after the last line of this method. The early returns above skip it.
    live->StopOrderLive();
}

namespace {

void CatchLine(const Ref<DefenseControllerSkelton>& catcher, BattedBallCatchType catchType, bool error) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    const bool fly = umpire && umpire->IsFly;
    if (catchType == BattedBallCatchType::Diving && !fly) {
        // A diving stop on a ball not in the air is named by infield position. A missing catcher
        // counts as Unassigned and, like the other roles, gets no line.
        const RoleType role = catcher ? catcher->Role() : RoleType::Unassigned;
        switch (role) {
            case RoleType::First: FireLive(error ? Id::E_DivingFirstError : Id::E_DivingFirst); break;
            case RoleType::Second: FireLive(error ? Id::E_DivingSecondError : Id::E_DivingSecond); break;
            case RoleType::Third: FireLive(error ? Id::E_DivingThirdError : Id::E_DivingThird); break;
            case RoleType::Short: FireLive(error ? Id::E_DivingShortError : Id::E_DivingShort); break;
            default: break;
        }
        // Returns even when no role matched, so that a dive on the ground does not reach the
        // fly-ball line below.
        return;
    }
    switch (catchType) {
        // Only a ball in the air gets here with Diving. Jumping and sliding use the same line
        // whether or not the ball is a fly.
        case BattedBallCatchType::Diving: FireLive(error ? Id::E_DivingFlyBallError : Id::E_DivingFlyBall); break;
        case BattedBallCatchType::Jumping: FireLive(error ? Id::E_JumpingFlyBallError : Id::E_JumpingFlyBall); break;
        case BattedBallCatchType::Sliding: FireLive(error ? Id::E_SlidingCatchError : Id::E_SlidingCatch); break;
        case BattedBallCatchType::Normal:
            // A routine catch is not worth a line; a routine error is, and it is told apart by fly
            // or ground ball.
            if (error) FireLive(fly ? Id::E_FlyBallError : Id::E_GoroBallError);
            break;
    }
}

}  // namespace

void Catch(const Ref<DefenseControllerSkelton>& catcher, BattedBallCatchType catchType) {
    CatchLine(catcher, catchType, false);
}

// Shares the choice of line with Catch, but also speaks for a Normal catch type, where Catch is
// silent.
void CatchError(const Ref<DefenseControllerSkelton>& catcher, BattedBallCatchType catchType) {
    CatchLine(catcher, catchType, true);
}

}  // namespace Korvex::MatchCommentary
