#include "src/pvp/NetPackets.h"

#include "engine/base/Format.h"

namespace Korvex::Network {

bool MatchStatus::IsEqualTo(const MatchStatus& target) const {
    return HomeScore == target.HomeScore && AwayScore == target.AwayScore && Out == target.Out &&
           FirstId == target.FirstId && SecondId == target.SecondId && ThirdId == target.ThirdId;
}

std::string MatchStatus::GetDiffString(const MatchStatus& target) const {
    if (IsEqualTo(target)) return "None";
    std::string text = Engine::Format("Version\n{0}\n{1}\n", Version, target.Version);
    const auto line = [&text](const char* pattern, auto mine, auto theirs) {
        if (mine != theirs) text += Engine::Format(pattern, mine, theirs);
    };
    line("HomeScore {0}:{1}\n", HomeScore, target.HomeScore);
    line("AwayScore {0}:{1}\n", AwayScore, target.AwayScore);
    line("Out {0}:{1}\n", Out, target.Out);
    line("First {0}:{1}\n", FirstId, target.FirstId);
    line("Second {0}:{1}\n", SecondId, target.SecondId);
    line("Third {0}:{1}\n", ThirdId, target.ThirdId);
    return text;
}

}  // namespace Korvex::Network
