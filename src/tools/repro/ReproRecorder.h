#pragma once

#include <optional>
#include <string>

#include "src/match/rules/control/ReproData.h"

namespace KorvexDebug::Ingame {

/// Fills a reproduction record from the match in play, writes and reads it, and lets the next solo match play again
/// from a record's seed.
namespace ReproRecorder {

/// Copies the match in play into the record: the random streams, the count, score and inning, the shift, the
/// stadium, the time scale, the nine fielders in their position order, and the batter and the runners. Returns
/// false, leaving the record as it was, when no match is in play.
bool Capture(ReproData& record);

/// The record as JSON text, and back; a text that is no record gives nothing.
std::string ToJson(const ReproData& record);
std::optional<ReproData> FromJson(const std::string& text);

/// What a record hands to the next match started from the solo-match setup.
struct Replay {
    int seed = 0;
    Korvex::FieldType field = Korvex::FieldType::Unknown;
};
/// The next match started from the solo-match setup plays from this record's seed, in its stadium.
void ArmReplay(const ReproData& record);
/// The armed replay, once: afterwards matches draw their own seed again.
std::optional<Replay> TakeReplay();

}  // namespace ReproRecorder

}  // namespace KorvexDebug::Ingame
