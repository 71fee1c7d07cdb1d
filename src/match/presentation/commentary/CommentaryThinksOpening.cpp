// The opening, the pitchers and the batters: sentences built from team names, innings and earlier at-bats.

#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/presentation/commentary/CommentaryThinks.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

using Id = LiveEventId;
using Cat = LiveCategory;

using CommentaryThinks::Team;
using CommentaryThinks::Value;

}  // namespace

// The opening

void CommentaryThink_Default_A::ThinkInternal(LiveEventId id) {
    switch (id) {
        case Id::A_VSIntroduction:
            // The opening gives the away voice to the opponent and the home voice to the team of
            // `MyTeamId`, whichever team slot each one holds. The pitcher introductions go by slot
            // instead, through `HomeTeamId` and `AwayTeamId`.
            AddQue(Cat::AwayTeam, Team(OpponentTeamId()));
            AddQue(Cat::HomeTeam, Team(MyTeamId()));
            break;
        case Id::A_AwayStarting:
            AddQue(441);
            AddQue(Cat::TeamP, Team(OpponentTeamId()));
            AddQue(1);
            break;
        case Id::A_HomeStarting:
            AddQue(443);
            AddQue(442);
            AddQue(Cat::TeamP, Team(MyTeamId()));
            AddQue(1);
            break;
        // Both events stay silent. They need their own case, since the base class would otherwise
        // speak the event number as a voice.
        case Id::A_AwayOrder:
        case Id::A_HomeOrder: return;
        case Id::A_SoonGameStart:
            // Spoken with the next queue that starts.
            AddQueRandom(Cat::CM, 726, 727);
            // Returning here leaves the line queued without starting it. If the next event falls
            // back to the base class, the queue is cleared and this line goes with it.
            return;
        // The base class clears the queue and speaks at once, so there is nothing left for
        // `PlayQue` to start.
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    PlayQue();
}

// The pitchers

void CommentaryThink_Default_B::ThinkInternal(LiveEventId id) {
    switch (id) {
        case Id::B_HomePitcherIntroduction:
            AddQue(Cat::TeamLow, Team(HomeTeamId()));
            AddQueRandom(Cat::CM, 3, 4);
            break;
        case Id::B_AwayPitcherIntroduction:
            AddQue(Cat::TeamLow, Team(AwayTeamId()));
            AddQueRandom(Cat::CM, 3, 4);
            break;
        case Id::B_Digest_Atk_ScoreP:
            AddQue(Cat::TeamGa, Team(AttackTeamId()));
            AddQue(748);
            break;
        // A new pitcher belongs to the side in the field, so the name comes from `FieldingTeamId`,
        // which follows the current half of the inning.
        case Id::B_ChangePithcerIntroduction:
            AddQue(Cat::TeamMiddle, Team(FieldingTeamId()));
            AddQueRandom(Cat::CM, 1318, 1319);
            break;
        case Id::B_ChangePithcerLastInning:
            AddQue(Cat::TeamMiddle, Team(FieldingTeamId()));
            AddQue(1320);
            break;
        case Id::B_ChangePithcerLastInningFirst: AddQue(1321); break;
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    PlayQue();
}

// Innings and batters

int CommentaryThink_Default_C::GetBattingRecordVoiceId(const BattingRecord& record) {
    // The result's number selects a band, and the runs batted in choose within it. Voices are held
    // as absolute numbers until 548 is taken off at the end, so a voice left at 0 comes out as
    // -548. Result 7 without a run gives 543 + 7 = 550, returned as 2; with a run it gives 552,
    // returned as 4.
    const int r = static_cast<int>(record.Result);
    const int rbi = record.Rbi;
    const bool scored = rbi >= 1;
    int voice = 0;
    if (r <= 5) {
        voice = scored ? 552 : 548;
    } else if (r <= 8) {
        voice = scored ? 552 : 543 + r;
    } else if (r <= 17) {
        voice = scored ? 554 : 553;
    } else if (r <= 26) {
        voice = scored ? 556 : 555;
    } else if (r <= 30) {
        // No run means no voice in this band. Two to four runs have their own voices, so three
        // give 559, returned as 11; a single run, or more than four, takes 557.
        voice = !scored ? 0 : rbi <= 4 && rbi >= 2 ? 556 + rbi : 557;
    } else if (r == 31) {
        voice = scored ? 566 : 565;
    } else if (r == 32) {
        voice = 567;
    } else if (r <= 34) {
        voice = 585;
    } else if (r <= 37) {
        voice = r == 36 ? 585 : 586;
    } else if (r <= 56) {
        // Without a run, results 38 to 40 share voice 562, while 41 to 56 have one each: 45 gives
        // 569 + 4 = 573, returned as 25.
        voice = scored ? 0 : r <= 40 ? 562 : 569 + (r - 41);
    } else if (r <= 65) {
        voice = 0;
    } else if (r <= 74) {
        voice = scored ? 0 : 587;
    } else if (r <= 83) {
        voice = 0;
    } else if (r <= 92) {
        voice = scored ? 0 : 588;
    } else if (r <= 101) {
        voice = 0;
    } else if (r <= 103) {
        voice = 568;
    } else if (r <= 109) {
        voice = 585;
    } else if (r <= 112) {
        voice = scored ? 586 : 585;
    }
    // An error replaces whatever the bands chose. The 41 already has 548 taken off, standing for
    // voice 589, so it must not go through the subtraction below.
    if (InGameExtension::IsError(record.Result)) return 41;
    return voice - 548;
}

void CommentaryThink_Default_C::ThinkInternal(LiveEventId id) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Without a score book the inning is 0 and the half counts as the top, which matches how the
    // base class picks the attacking team.
    const auto inning = static_cast<uint32_t>(book ? book->CurrentInning() : 0);
    const bool top = !book || book->IsCurrentTop();
    const int value = Value(id);
    // These events and their cues run in parallel, 30094 apart, so an event number one higher
    // speaks the next cue. Renumbering an event inside the range changes its line.
    if (value >= Value(Id::C_BatterTop1) && value <= Value(Id::C_ChangeBatter4)) {
        AddQue(static_cast<uint32_t>(value - 30094));
        PlayQue();
        return;
    }
    switch (id) {
        case Id::C_InningChangeEarlyTop:
            AddQue(top ? Cat::CurrentInningTop : Cat::InningTop, inning);
            AddQue(Cat::TeamAtk, Team(AwayTeamId()));
            break;
        case Id::C_InningChangeMidTop:
            AddQue(444);
            AddQue(top ? Cat::CurrentInningTop : Cat::InningTop, inning);
            AddQue(445);
            AddQue(Cat::TeamAtk, Team(AwayTeamId()));
            break;
        case Id::C_InningChangeLucky:
            AddQue(Cat::TeamLow, Team(HomeTeamId()));
            AddQue(5);
            break;
        case Id::C_InningChangeEarlyBottom:
            AddQue(Cat::InningBottom, inning);
            AddQue(Cat::TeamAtk, Team(HomeTeamId()));
            break;
        case Id::C_InningChangeMidBottom:
            AddQue(444);
            AddQue(Cat::InningBottom, inning);
            AddQue(445);
            AddQue(Cat::TeamAtk, Team(HomeTeamId()));
            break;
        case Id::C_Batter_Inning1_Top: AddQueRandom(Cat::CM, 722, 723); break;
        case Id::C_LastBatterResultNice: {
            const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
            const Ref<GameCharacterController> batter =
                characters ? characters->CurrentBatterController() : Ref<GameCharacterController>();
            if (book && batter && batter->MyData()) {
                const std::vector<BattingRecord> records =
                    book->PickUpTargetBatterRecords(batter->MyData()->Id(), book->BattingSide());
                if (!records.empty()) {
                    const int voice = GetBattingRecordVoiceId(records.back());
                    // A negative value means the result has no voice. It has to be dropped before
                    // the cast, which would turn -548 into a huge unsigned id. Cue 27 is queued
                    // under the same check, so it isn't left leading into nothing.
                    if (voice >= 0) {
                        AddQue(27);
                        AddQue(Cat::BattingResult, static_cast<uint32_t>(voice));
                    }
                }
            }
            break;
        }
        case Id::C_LastBatterResultBad: AddQue(28); break;
        case Id::C_PinchHitter: {
            const int team = AttackTeamId();
            // An odd roll speaks 1325 without a team name; an even one names the attacking team
            // and goes on with 1324.
            if (KTool::Roll(static_cast<uint32_t>(team)) % 2 == 1) {
                AddQue(1325);
            } else {
                AddQue(Cat::TeamMiddle, Team(team));
                AddQue(1324);
            }
            break;
        }
        case Id::C_ChangeRunner: AddQue(1326); break;
        case Id::C_ChangeDefense: AddQue(1323); break;
        default: LiveThinkBase::ThinkInternal(id); return;
    }
    PlayQue();
}

}  // namespace Korvex
