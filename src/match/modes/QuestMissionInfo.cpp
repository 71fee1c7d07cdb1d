/*
 * Serves a quest stage's mission and computer levels, with fixed fallbacks when the data is absent
 * and each level clamped before its enum cast.
 */
#include "src/match/modes/QuestMissionInfo.h"

#include <algorithm>

namespace Korvex {

const QuestMissionModel& QuestMissionInfo::Mission() const {
    // Static because the text getters pass on references into this model, which a local one would
    // leave dangling.
    static const QuestMissionModel kNone;
    return m_Data && m_Data->mission ? *m_Data->mission : kNone;
}

BattingCpuLevel QuestMissionInfo::BatterCpuLevel() const {
    const int level = m_Data ? m_Data->GetBattingAiLevel() : 3;
    return static_cast<BattingCpuLevel>(std::clamp(level, 1, 5));
}

PitchingCourseCpuLevel QuestMissionInfo::PitcherCourseCpuLevel() const {
    const int level = m_Data ? m_Data->GetPitchingCourseAiLevel() : 3;
    return static_cast<PitchingCourseCpuLevel>(std::clamp(level, 1, 7));
}

PitchingTypeCpuLevel QuestMissionInfo::PitcherTypeCpuLevel() const {
    const int level = m_Data ? m_Data->GetPitchingTypeAiLevel() : 2;
    return static_cast<PitchingTypeCpuLevel>(std::clamp(level, 1, 7));
}

}  // namespace Korvex
