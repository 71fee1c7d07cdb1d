/*
 * Without a batted ball, marks all nine catch plans ready in one go, so that whoever waits for the
 * fielders to decide can go on, and records that the selection has ended.
 */
#include "src/match/ai/CatcherSelector.h"

#include "src/match/ai/InGameAIMaster.h"

namespace Korvex::AI {

REGISTER(CatcherSelector)

void CatcherSelector::Select(bool isImpact) {
    if (isImpact) {
        // The candidates and their catch strategies go here.
        Engine::Unimplemented();
        return;
    }
    DefenseWork& work = InGameAIMaster::I()->GetBlackboard()->DefenseWork();
    for (int i = 0; i < DefenseWork::CatchDataNum; ++i)
        work.GetCatchData(static_cast<DefenseIndex>(i)).SetIsReady(true);
    m_IsEndSelection = true;
}

void CatcherSelector::Clear() {
    m_IsEndSelection = false;
}

}  // namespace Korvex::AI
