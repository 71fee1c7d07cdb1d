/*
 * Checks when a fielder covering a base tags the runner from first, in the state that follows a
 * catch and in the one that follows a cover. Each case sets the cover role, the runner and his
 * status, then enters a fresh state once. A tag shows as the DefenseBaseTouch action, a refusal as
 * StateEnd reaching the parent.
 */
#include "src/match/ai/defense/catch/StateDefenseCatchTouchBase.h"
#include "src/match/ai/defense/cover/StateDefenseBaseCoverThrow.h"
#include "tests/match/ai/defense/FielderFixture.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Status = RunnerThinking::RunningStatus;

class TagPlayTest : public FielderFixture {
protected:
    /// Enters a fresh tag state for the runner from first; true when it reported its end at once.
    template <class TagState>
    bool EnterTag() {
        // Locals are destroyed in reverse order, so the parent outlives the tag. Parent, owner and
        // target base are set before OnEnter, because the outcome is read straight after it, with
        // no update.
        EndListener parent;
        TagState tag;
        tag.SetParent(&parent);
        tag.SetOwner(m_Fielder);
        Orders().SetTargetRunnerBase(BaseType::First);
        tag.OnEnter();
        return parent.ended;
    }
};

TEST_F(TagPlayTest, TheCoverManTagsTheRunnerStillOnHisWayAndLetsTheOthersGo) {
    struct Case {
        const char* name;
        bool covers;
        Status status;
        bool alive;
        bool tags;
    };
    const Case cases[] = {
        {"a runner coming on is tagged", true, Status::MoveUp, true, true},
        {"a runner going back is tagged", true, Status::Return, true, true},
        {"a runner who has stopped is not", true, Status::Stop, true, false},
        {"a runner already out is not", true, Status::MoveUp, false, false},
        {"without a base to cover there is no tag", false, Status::MoveUp, true, false},
    };
    for (const Case& c : cases) {
        for (const bool fromCover : {false, true}) {
            // The fixture lives through all ten runs, so the last run's cover role and action are
            // dropped first; a leftover DefenseBaseTouch would pass for a new tag.
            Work().Clear();
            m_Fielder->EndAction();
            if (c.covers) Work().SetBaseCoverRole(BaseType::Second, RoleType::Short, false);
            m_Runner->SetupOnBase(BaseType::First);
            if (!c.alive) m_Runner->OnOut();
            RunnerMind().SetStatus(c.status);
            const bool ended =
                fromCover ? EnterTag<StateDefenseBaseCoverTouchRunner>() : EnterTag<StateDefenseCatchTouchRunner>();
            EXPECT_EQ(ended, !c.tags) << c.name << (fromCover ? " (cover)" : " (catch)");
            EXPECT_EQ(m_Fielder->CurrentActionID() == ActionID::DefenseBaseTouch, c.tags)
                << c.name << (fromCover ? " (cover)" : " (catch)");
        }
    }
}

}  // namespace
}  // namespace Testing
