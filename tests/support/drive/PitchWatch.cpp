/*
 * Turns repeated looks at the running match into counts per pitch and per pitcher. Observe notices
 * a pitch when a pitching ball appears, counts its kind and course at once, and then gathers
 * swing, foul and catch flags until the next pitch begins. Settle converts those flags into one
 * result for the batting side, and Finish settles the last pitch and copies the totals into the
 * match's line. In the arrays by side, index 0 is away and 1 is home.
 */
#include "tests/support/drive/PitchWatch.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Testing::Drive {

using Engine::Ref;
using Korvex::BattingRecord;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

namespace {

/// Whether the pitch's centre passed outside the strike zone: the game's own course of a pitch is clamped to the zone.
bool PassedOutside(const Korvex::InGameBallShotManager& shots) {
    const Ref<Korvex::MitManager> mit = Korvex::MitManager::I();
    // Without the manager a pitch counts as inside.
    if (!mit) return false;
    const Engine::Vector2 rate = mit->GetPositionRateOnStrikeZone(shots.ShotBallPointOnStrikezone());
    // The zone's edge lies at 1 on both axes and belongs to the zone: (0.4, -1.2) is outside, (1,
    // 0) is not.
    return std::abs(rate.x) > 1.0f || std::abs(rate.y) > 1.0f;
}

}  // namespace

void PitchWatch::Observe() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<Korvex::InGameBallShotManager> shots = Korvex::InGameBallShotManager::I();
    const Ref<Korvex::InGameUmpire> umpire = Korvex::InGameUmpire::I();
    if (!score || !shots || !umpire) return;
    // Comes before the new pitch is counted, so a change is recorded with the pitches thrown up to
    // then.
    WatchPitcher(*score);
    const bool live = shots->IsExistPitchingBall();
    // Only the step from no ball to a ball starts a pitch. Observe must therefore also run while
    // no ball exists between two pitches, or they merge into one.
    if (live && !m_Live) {
        // Settles the previous pitch while m_Batting and the flags still belong to it; the lines
        // below overwrite them.
        Settle();
        m_Pending = true;
        m_Batting = score->BattingSide();
        m_Swung = m_Foul = m_Caught = false;
        PitchingLine& pitching = Pitching(score->FieldingSide());
        ++pitching.types[Engine::EnumName(shots->LastSelectPitchType())];
        ++pitching.courses[Engine::EnumName(shots->LastPitchCourseDirection())];
        pitching.outside += PassedOutside(*shots) ? 1 : 0;
        CountPitchBy(score->FieldingSide());
    }
    if (m_Pending) {
        // The flags only ever turn on during a pitch, so a signal that has gone again by the next
        // look still counts. They are gathered after the ball has gone too, until the next pitch.
        m_Swung = m_Swung || umpire->IsBatterSwing();
        m_Foul = m_Foul || umpire->JudgeFoul || umpire->IsLastHitIsFoul();
        m_Caught = m_Caught || shots->IsPitchingBallCatched();
    }
    m_Live = live;
}

void PitchWatch::Finish(MatchLine& line) {
    // No later pitch comes to settle the last one.
    Settle();
    // The four batting counts are copied one by one, which leaves the side's other figures in the
    // line as they are.
    line.away.takes = m_Sides[0].takes;
    line.away.swings = m_Sides[0].swings;
    line.away.fouls = m_Sides[0].fouls;
    line.away.misses = m_Sides[0].misses;
    line.home.takes = m_Sides[1].takes;
    line.home.swings = m_Sides[1].swings;
    line.home.fouls = m_Sides[1].fouls;
    line.home.misses = m_Sides[1].misses;
    line.awayPitching = m_Pitching[0];
    line.homePitching = m_Pitching[1];
}

void PitchWatch::Settle() {
    // Clearing the flag makes a second call harmless, so each pitch is settled once.
    if (!m_Pending) return;
    m_Pending = false;
    SideLine& side = m_Sides[m_Batting == HomeAway::HOME ? 1 : 0];
    if (!m_Swung) {
        ++side.takes;
        return;
    }
    ++side.swings;
    // A foul is tested first, so a pitch with both flags counts once, as a foul. A swing with
    // neither flag adds to the swings alone.
    if (m_Foul) {
        ++side.fouls;
    } else if (m_Caught) {
        ++side.misses;
    }
}

void PitchWatch::WatchPitcher(const InGameScoreManager& score) {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    const Ref<Korvex::GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (pitcher && pitcher->MyData()) {
        const Korvex::PlayerInfo& info = *pitcher->MyData();
        // Overwritten on each look while he pitches, so the last value stays for the change record
        // after he has left.
        m_Stamina[info.Id()] = {info.CurrentStamina(), info.Stamina()};
    }
    for (const HomeAway side : {HomeAway::AWAY, HomeAway::HOME}) {
        const int index = side == HomeAway::HOME ? 1 : 0;
        const std::vector<Korvex::OrderChangeRecord>& records = score.OrderChangeRecords(side);
        // The index persists between calls and moves past records of other kinds too, so each
        // change is handled once.
        for (; m_ChangesSeen[index] < records.size(); ++m_ChangesSeen[index]) {
            const Korvex::OrderChangeRecord& record = records[m_ChangesSeen[index]];
            if (record.Type != Korvex::OrderChangeType::Pitcher) continue;
            PitcherChange change;
            change.inning = record.Inning + 1;
            change.stamina = m_Stamina[record.OutPlayerId].first;
            change.maxStamina = m_Stamina[record.OutPlayerId].second;
            change.pitches = m_PitchesBy[record.OutPlayerId];
            change.starter = record.OutPlayerId == m_Starter[index];
            // Runs charged to a pitcher stand in the records of the opposing batters. They are
            // summed when the change is noticed, so later ones are not added.
            for (const BattingRecord& batting :
                 score.Records(side == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME)) {
                for (const uint64_t charged : batting.RunsAllowedPitcherIds) {
                    // Each entry is one run: ids 7, 7 and 9 give pitcher 7 two runs.
                    change.runs += charged == record.OutPlayerId ? 1 : 0;
                }
            }
            m_Pitching[index].changes.push_back(change);
        }
    }
}

void PitchWatch::CountPitchBy(HomeAway fielding) {
    const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
    const Ref<Korvex::GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (!pitcher || !pitcher->MyData()) return;
    const uint64_t id = pitcher->MyData()->Id();
    ++m_PitchesBy[id];
    uint64_t& starter = m_Starter[fielding == HomeAway::HOME ? 1 : 0];
    // Zero means that no starter is known yet; the first pitcher counted for a side stays its
    // starter.
    if (starter == 0) starter = id;
}

}  // namespace Testing::Drive
