#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class DefenseControllerSkelton;
enum class BattedBallCatchType;

/// Which line the commentator is asked for as the match goes: before and after each pitch, after the count, the
/// play and the runs, and on catches. The rules only read the match; random choices use the general random source,
/// never a match stream, so commentary cannot change a replay or a real-time match.
namespace MatchCommentary {

/// Before a pitch: a pitcher's milestone, the first pitch of the match, the late-game and scoreless lines, or one
/// line picked among the count, the runners and the chance.
void PrePitch();
/// After the release, by the pitches of this at-bat.
void Release();
/// After the strike or ball handler has counted the pitch.
void Count(UmpireJudgeType judge);
/// After a strike-out, by the outs and whether a runner is in scoring position.
void StrikeOut();
void Strike();
void Ball();
/// The end of a play that was not foul, in a game that goes on.
void PlayResult();
/// When the score-added camera starts.
void Score();
void Catch(const Ref<DefenseControllerSkelton>& catcher, BattedBallCatchType catchType);
void CatchError(const Ref<DefenseControllerSkelton>& catcher, BattedBallCatchType catchType);
/// One line, with no delay.
void Fire(int id);

}  // namespace MatchCommentary

}  // namespace Korvex
