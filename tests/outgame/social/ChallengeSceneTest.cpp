/*
 * Walks the challenge screen's state stack through opening, moving forward, going back and
 * closing. A request pushes a state, going back pops one, and a forced change replaces the whole
 * stack. Changes are refused during an animation wait and, even when forced, once Close has been
 * entered.
 */
#include "engine/scene/SceneObject.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using State = ChallengeDirector::State;
using ChallengeSceneTest = ::Testing::EngineTest;

TEST_F(ChallengeSceneTest, TheStackRefusesTheCurrentStateAWaitAndAnyChangeOnceClosing) {
    const Ref<ChallengeManager> manager = SceneObject::Create("Managers")->AddComponent<ChallengeManager>();
    manager->Setup();
    EXPECT_EQ(manager->CurrentState(), State::Init);
    EXPECT_TRUE(manager->IsAllowChangeState());

    manager->ForceChangeRootState(State::Init);
    manager->ForceChangeRootState(State::Top);
    // One entry is left after two forced changes, so Init was replaced and not kept below Top.
    EXPECT_EQ(manager->StateStack(), (std::vector<State>{State::Top}));
    manager->RequestChangeState(State::Top);
    EXPECT_EQ(manager->StateStack().size(), 1u) << "the current state is not entered again";

    manager->SetIsAnimationWait(true);
    EXPECT_FALSE(manager->IsAllowChangeState());
    // A refused request is dropped, not queued, which is why it has to be made again after the
    // wait ends.
    manager->RequestChangeState(State::AchievementLogin);
    EXPECT_FALSE(manager->RequestBackState());
    EXPECT_EQ(manager->StateStack(), (std::vector<State>{State::Top})) << "refused while a tab slides";
    manager->SetIsAnimationWait(false);

    manager->RequestChangeState(State::AchievementLogin);
    EXPECT_EQ(manager->StateStack(), (std::vector<State>{State::Top, State::AchievementLogin}));
    // The root is the bottom of the stack and the previous state lies just below the current one.
    // With two entries both are Top.
    EXPECT_EQ(manager->RootState(), State::Top);
    EXPECT_EQ(manager->PrevState(), State::Top);
    EXPECT_TRUE(manager->RequestBackState());
    EXPECT_EQ(manager->CurrentState(), State::Top);
    manager->ReturnRootState();
    EXPECT_EQ(manager->StateStack(), (std::vector<State>{State::Top}));
    // Going back from a single entry still succeeds and empties the stack. Only the next call, on
    // the empty stack, returns false.
    EXPECT_TRUE(manager->RequestBackState());
    EXPECT_TRUE(manager->StateStack().empty()) << "the last state goes back to closing";
    EXPECT_FALSE(manager->RequestBackState()) << "nothing left to go back from";

    manager->ForceChangeRootState(State::Close);
    EXPECT_EQ(manager->CurrentState(), State::Close);
    EXPECT_FALSE(manager->IsAllowChangeState());
    manager->ForceChangeRootState(State::Top);
    manager->RequestChangeState(State::AchievementLogin);
    EXPECT_EQ(manager->StateStack(), (std::vector<State>{State::Close})) << "a late press cannot leave the closing";
}

}  // namespace
}  // namespace Korvex
