/*
 * Steps the camera work that follows a hit and watches the game speed it sets and the work it
 * hands over to. The fixture puts the managers on one object and sets the slow motion's times.
 * Each test activates a Hit with a wait and an end speed, then updates it frame by frame. The
 * clock is shared: the work changes its scale, and that in turn changes how much game time a frame
 * covers.
 */
#include <memory>

#include "engine/scene/Time.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/helpers/InGameFlyStateHelper.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Hit = InGameFlyStateHelper::CameraWorkHit;

class InGameFlyCameraWorksTest : public ::Testing::EngineTest {
protected:
    InGameFlyCameraWorksTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Global = object->AddComponent<GlobalDataManager>();
        m_Manager = object->AddComponent<InGameManager>();
        m_Clock = object->AddComponent<TimeManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        RunFrames(1);
        // The slow motion starts 0.2 s after the hit and takes 0.4 s.
        m_Global->SetConfig(ConfigParameter::ImpactSlowTime, {0.2F, 0.4F});
        // Has to follow SetConfig, so that the manager takes up the 0.2 s and 0.4 s set just
        // above.
        m_Manager->ReadTuning();
    }

    /// Runs the work a frame at a time for about `seconds` of game time.
    static std::unique_ptr<InGameFlyStateHelper::CameraWorkBase> RunFor(Hit& work, float seconds) {
        std::unique_ptr<InGameFlyStateHelper::CameraWorkBase> next;
        // Adds up game time, so slowed frames count for less and more of them run. The loop also
        // ends as soon as the work names a successor.
        for (float elapsed = 0; elapsed < seconds && !next; elapsed += Time::Delta()) {
            RunFrames(1);
            next = work.Update();
        }
        return next;
    }

    Ref<GlobalDataManager> m_Global;
    Ref<InGameManager> m_Manager;
    Ref<TimeManager> m_Clock;
    Ref<InGameUmpire> m_Umpire;
};

TEST_F(InGameFlyCameraWorksTest, TheHitRampsTheGameSpeedAfterTheImpactAndEndsAtTheEndSpeed) {
    Hit work(1.0F, 0.5F);
    work.Activate();
    RunFor(work, 0.15F);
    EXPECT_FLOAT_EQ(m_Clock->ReserveTimeScale(), 1.0F);
    // Halfway through the ramp; the scaled frames stretch it a little.
    RunFor(work, 0.25F);
    // About 0.4 s have passed, 0.2 s of them inside the 0.4 s ramp from 1.0 to 0.5. Halfway is
    // 0.75, and the bounds leave room for frame steps.
    EXPECT_GT(m_Clock->ReserveTimeScale(), 0.6F);
    EXPECT_LT(m_Clock->ReserveTimeScale(), 0.9F);
    RunFor(work, 2.0F);
    EXPECT_EQ(work.CurrentStep(), Hit::Step::End);
    EXPECT_FLOAT_EQ(m_Clock->ReserveTimeScale(), 0.5F);
}

TEST_F(InGameFlyCameraWorksTest, AWaitShorterThanTheSlowMotionSetsTheEndSpeedAtOnce) {
    // The wait of 0.1 s ends before the slow motion would start at 0.2 s, so there is no ramp and
    // the speed goes straight from 1.0 to 1.25.
    Hit work(0.1F, 1.25F);
    work.Activate();
    RunFor(work, 0.05F);
    EXPECT_FLOAT_EQ(m_Clock->ReserveTimeScale(), 1.0F);
    RunFor(work, 0.2F);
    EXPECT_EQ(work.CurrentStep(), Hit::Step::End);
    EXPECT_FLOAT_EQ(m_Clock->ReserveTimeScale(), 1.25F);
}

TEST_F(InGameFlyCameraWorksTest, AStealOnAnUnhitPitchHandsOverToTheStealCamera) {
    m_Umpire->SetIsStealOccured(true);
    Hit work(0.0F, 1.0F);
    work.Activate();
    const auto next = RunFor(work, 0.1F);
    // The cast also gives null when no work was returned, so this covers both a missing and a
    // wrong successor.
    EXPECT_NE(dynamic_cast<InGameFlyStateHelper::CameraWorkSteel*>(next.get()), nullptr);
    // A batted ball keeps the hit's own choice, which needs a ball.
    m_Umpire->IsBatted = true;
    Hit batted(0.0F, 1.0F);
    batted.Activate();
    // The scene has no ball, so the work ends without a successor, although the steal flag is
    // still set.
    EXPECT_EQ(RunFor(batted, 0.1F), nullptr);
    EXPECT_EQ(batted.CurrentStep(), Hit::Step::End);
}

TEST_F(InGameFlyCameraWorksTest, AStoppedGameNeverChoosesTheNextWork) {
    m_Clock->SetTimeScale(0.0F);
    Hit work(0.0F, 1.0F);
    work.Activate();
    // Counts frames instead of using RunFor, whose game time would not advance at a scale of zero.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        EXPECT_EQ(work.Update(), nullptr);
    }
    // Even a wait of zero is not over while the game stands still.
    EXPECT_EQ(work.CurrentStep(), Hit::Step::Wait);
}

}  // namespace
}  // namespace Korvex
