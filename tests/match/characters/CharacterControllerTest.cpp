/*
 * Drives a GameCharacterController through its public calls and checks what it does to its brain,
 * its current action, its body's layer and the pooled foot dust. A probe subclass counts the hooks
 * that run, and a probe action records the messages it gets, so the tests can tell a silent
 * controller from a working one. The first fixture builds a body with collider, catch listener,
 * controller and avatar; the dust test builds its own body with leg bones and a pool. Time passes
 * only where RunFrames is called, so the other checks see the immediate effect of a call.
 */
#include "engine/physics/Collider.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/presentation/effects/InGameBasicEffect.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// Counts the hooks it is given, and shows whether a root-motion move is running.
class ProbeController final : public GameCharacterController {
public:
    // Only counts. Unlike the two hooks below, it does not call the base class, so the base's own
    // per-frame work does not run for this probe.
    void OnUpdate() override { ++frames; }
    void OnLateUpdate() override {
        GameCharacterController::OnLateUpdate();
        ++lateFrames;
    }
    void OnFixedUpdate() override {
        GameCharacterController::OnFixedUpdate();
        ++fixedSteps;
    }
    bool IsMotionMoveActive() const { return m_IsOnMotionMoveActive; }

    int frames = 0;
    int lateFrames = 0;
    int fixedSteps = 0;

    REFLECT(ProbeController, GameCharacterController)
};

/// An action that runs until told otherwise, and takes the end of a root-motion move when it is asked to.
class ProbeAction final : public AI::IActionEntity {
public:
    // The flag fixes the answer to MotionMoveEnd for the action's whole life; a test that needs
    // both answers makes two actions.
    explicit ProbeAction(bool takesMotionEnd) : m_TakesMotionEnd(takesMotionEnd) {}

    bool IsInactive() const override { return status == AI::GoalStatus::Inactive; }
    bool IsActive() const override { return status == AI::GoalStatus::Active; }
    bool IsCompleted() const override { return status == AI::GoalStatus::Completed; }
    void Activate() override { status = AI::GoalStatus::Active; }
    // Leaves `status` alone, so an ended probe still reports itself active. A controller that says
    // it is doing nothing after EndAction must therefore have let go of the action, not read its
    // status.
    void Terminate() override { ++terminated; }
    AI::GoalStatus Process(float) override { return status; }
    // The message is recorded before the answer is worked out, so a refused message shows up in
    // the list too.
    bool HandleMessage(const AI::Message& msg) override {
        messages.push_back(msg.Id);
        return m_TakesMotionEnd && msg.Id == AI::MessageID::MotionMoveEnd;
    }
    // Refuses, so that CanTransAction gives false with this action and true without one.
    bool AllowTransition() const override { return false; }
    AI::ActionID ActionId() const override { return AI::ActionID::CommonContext; }
    void Initialize() override {}

    AI::GoalStatus status = AI::GoalStatus::Inactive;
    int terminated = 0;
    std::vector<AI::MessageID> messages;

private:
    bool m_TakesMotionEnd;
};

REGISTER(ProbeController)

class CharacterControllerTest : public ::Testing::EngineTest {
protected:
    // The collider and the "CatchHitListener" child are in place before the controller is added,
    // and the avatar is connected last, once both components exist.
    CharacterControllerTest() {
        body->AddComponent<Engine::CapsuleCollider>()->SetRadius(0.5f);
        SceneObject::Create("CatchHitListener", body);
        controller = body->AddComponent<ProbeController>();
        avatar = body->AddComponent<GameCharacterAvatar>();
        controller->ConnectAvatar(avatar);
    }

    // Created by its initialiser, which runs before the constructor's body; the constructor can
    // add components to it straight away.
    Ref<SceneObject> body = SceneObject::Create("Player");
    Ref<ProbeController> controller;
    Ref<GameCharacterAvatar> avatar;
};

TEST_F(CharacterControllerTest, TheControlStateDecidesTheBrainAndStopSilencesEveryHook) {
    // Shows first that the hooks do run. Without this, the unchanged counts after Stop would prove
    // nothing.
    RunFrames(2);
    EXPECT_GT(controller->frames, 0);
    EXPECT_GT(controller->fixedSteps, 0);
    controller->ChangeControlState(GameCharacterController::ControlState::AI);
    EXPECT_TRUE(controller->Brain().IsActive());
    for (const auto state : {GameCharacterController::ControlState::User, GameCharacterController::ControlState::Replay,
                             GameCharacterController::ControlState::None}) {
        // Back to AI before every state, so that each of the three has to switch the brain off
        // itself and does not just find it off already.
        controller->ChangeControlState(GameCharacterController::ControlState::AI);
        controller->ChangeControlState(state);
        EXPECT_FALSE(controller->Brain().IsActive()) << EnumName(state);
    }
    controller->ChangeControlState(GameCharacterController::ControlState::AI);
    controller->ChangeControlState(GameCharacterController::ControlState::Stop);
    EXPECT_FALSE(controller->Brain().IsActive());
    // Taken after the change to Stop, so hooks that ran earlier do not count against it.
    const int frames = controller->frames, late = controller->lateFrames, fixed = controller->fixedSteps;
    RunFrames(5);
    EXPECT_EQ(controller->frames, frames);
    EXPECT_EQ(controller->lateFrames, late);
    EXPECT_EQ(controller->fixedSteps, fixed);
}

TEST_F(CharacterControllerTest, WithoutAnActionNothingRunsAndAnyTransitionIsAllowed) {
    EXPECT_EQ(controller->CurrentActionID(), AI::ActionID::None);
    // Pins the number behind None to the largest 32-bit signed integer; changing the enum's value
    // breaks this line even if the name stays.
    EXPECT_EQ(static_cast<int>(controller->CurrentActionID()), 2147483647);
    EXPECT_FALSE(controller->IsDoingAction());
    EXPECT_TRUE(controller->CanTransAction());

    ProbeAction action(false);
    controller->ChangeAction(&action);
    // The probe starts Inactive and no frame has run, so ChangeAction itself must have called
    // Activate.
    EXPECT_TRUE(action.IsActive());
    EXPECT_TRUE(controller->IsDoingAction());
    EXPECT_FALSE(controller->CanTransAction());
    controller->EndAction();
    EXPECT_EQ(action.terminated, 1);
    EXPECT_FALSE(controller->IsDoingAction());
}

TEST_F(CharacterControllerTest, TheEndOfARootMotionMoveGoesToTheActionAndEndsOnlyWhenItIsTaken) {
    // Outside a move the clip event does nothing.
    ProbeAction ignoring(false);
    controller->ChangeAction(&ignoring);
    controller->OnMotionMoveEnd_Wrapper();
    EXPECT_TRUE(ignoring.messages.empty());

    // Beginning the move does two things at once: it raises the flag and puts a motion-driven
    // accelerator into the unit's movement, which the cast below recognises by its type.
    controller->OnMotionMoveBegin();
    EXPECT_TRUE(controller->IsMotionMoveActive());
    EXPECT_NE(dynamic_cast<CharacterAcceleratorByMotion*>(controller->UnitMove()->Accelerator.get()), nullptr);
    controller->OnMotionMoveEnd_Wrapper();
    // Exactly one entry: the call made before the move began left nothing in the list, and this
    // one was delivered once. The action answered false, so the move goes on.
    EXPECT_EQ(ignoring.messages, std::vector<AI::MessageID>{AI::MessageID::MotionMoveEnd});
    EXPECT_TRUE(controller->IsMotionMoveActive());

    ProbeAction taking(true);
    controller->ChangeAction(&taking);
    // The same call as before, but this action answers true, and that answer is what ends the
    // move.
    controller->OnMotionMoveEnd_Wrapper();
    EXPECT_FALSE(controller->IsMotionMoveActive());
    // The brain never saw it.
    EXPECT_EQ(controller->Brain().QueuedMessageCount(), 0);
}

TEST_F(CharacterControllerTest, SetupTakesThePlayerAndTheRoleDecidesTheCatchListener) {
    // The manager has to be in the scene before the running speeds are read, since the record they
    // follow is set through it further down.
    const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
    const auto player = std::make_shared<PlayerInfo>(Korvex::Testing::MakeCard(11, Baseball::Position::LEFT));
    controller->Setup(player, RoleType::Batter, HomeAway::HOME);
    EXPECT_TRUE(controller->IsDoneInitialization());
    EXPECT_EQ(body->Name(), player->Name());
    // The same player is set up twice, first as batter and then as left fielder, so only the role
    // can account for the listener going from off to on.
    EXPECT_FALSE(controller->CatchHitCollider()->ActiveSelf());
    controller->Setup(player, RoleType::Left, HomeAway::HOME);
    EXPECT_TRUE(controller->CatchHitCollider()->ActiveSelf());

    // Running speed follows the record's line between its two ends, and is held inside them.
    data->SetConfig(ConfigInfo::ConfigParameter::Runner_RunningSpeed, {0, 100, 5, 8});
    for (const auto& [running, speed] : std::vector<std::pair<int, float>>{{100, 8}, {0, 5}, {50, 6.5f}, {150, 8}}) {
        player->SetRunning(running);
        EXPECT_FLOAT_EQ(controller->RunningSpeed(), speed) << running;
    }
}

TEST_F(CharacterControllerTest, AnInvisibleBodyStaysOnTheHiddenLayer) {
    controller->Hidden();
    EXPECT_EQ(body->Layer(), 27);
    EXPECT_TRUE(avatar->IsHidden());
    controller->Visible();
    EXPECT_EQ(body->Layer(), 14);
    EXPECT_FALSE(avatar->IsHidden());
    // Invisible outranks Visible: the call that brought the body back to layer 14 above now leaves
    // it on 27.
    controller->Invisible();
    controller->Visible();
    EXPECT_EQ(body->Layer(), 27);
    EXPECT_FALSE(controller->IsShowed());
}

using FootDustTest = ::Testing::EngineTest;

TEST_F(FootDustTest, AFootKicksUpDustOnceAndItFollowsTheFootWhenAsked) {
    // A body whose feet are bones, and a pool of dust that plays once and goes back.
    const Ref<SceneObject> body = SceneObject::Create("Player");
    // Builds one leg as Hips, UpLeg, Leg, Foot and returns the foot. The second call finds the
    // hips made by the first, so both legs hang from one pelvis.
    const auto foot = [&](const char* side) {
        const Ref<SceneObject> hips = body->Find("Hips") ? body->Find("Hips") : SceneObject::Create("Hips", body);
        const Ref<SceneObject> up = SceneObject::Create(std::string(side) + "UpLeg", hips);
        return SceneObject::Create(std::string(side) + "Foot", SceneObject::Create(std::string(side) + "Leg", up));
    };
    const Ref<SceneObject> left = foot("Left");
    const Ref<SceneObject> right = foot("Right");
    // The feet stand at different points because the spawned dust is later told apart by position
    // alone.
    left->SetPosition({-0.1f, 0.05f, 0});
    right->SetPosition({0.1f, 0.05f, 0.3f});
    const Ref<ProbeController> controller = body->AddComponent<ProbeController>();
    controller->ConnectAvatar(body->AddComponent<GameCharacterAvatar>());

    const Ref<PoolManager> pools = SceneObject::Create("Pools")->AddComponent<PoolManager>();
    const Ref<SceneObject> dust = SceneObject::CreateInert("FootDust");
    const Ref<Engine::ParticleSystem> particles = dust->AddComponent<Engine::ParticleSystem>();
    // With automatic play off, the IsPlaying check further down shows that spawning the effect
    // started the particles.
    particles->SetAutoPlay(false);
    // Equal ends fix the lifetime at 0.2, short enough for the dust to settle within the 120
    // frames run at the end.
    particles->SetLifetime({0.2f, 0.2f});
    dust->AddComponent<InGameBasicEffect>();
    PoolManager::Pool& pool = pools->PoolList.emplace_back();
    pool.name = "FootDust";
    pool.templateName = "Effects/InGame/FootDust";
    // Room for exactly the two puffs asked for below, one per foot.
    pool.max = 2;
    pool.UseTemplate(dust);
    pools->Setup();
    RunFrames(2);

    // A right-handed body's first foot is the left one; that dust follows it.
    controller->PlayFootDust(0, true);
    controller->PlayFootDust(1, false);
    std::vector<Ref<SceneObject>> spawned;
    for (const Ref<SceneObject>& item : pools->PoolList[0].Items()) {
        if (pools->IsSpawned(item)) spawned.push_back(item);
    }
    ASSERT_EQ(spawned.size(), 2U);
    // The order of the pool's items is not relied on: whichever item lies at the left foot is
    // taken as the follower, and the other must then lie at the right foot.
    const Ref<SceneObject> following = spawned[0]->Position() == left->Position() ? spawned[0] : spawned[1];
    const Ref<SceneObject> staying = following == spawned[0] ? spawned[1] : spawned[0];
    EXPECT_EQ(following->Position(), left->Position());
    EXPECT_EQ(staying->Position(), right->Position());
    EXPECT_TRUE(following->GetComponent<Engine::ParticleSystem>()->IsPlaying());

    // Moves the foot after its dust was spawned. One frame is enough for the follower to reach the
    // new place, while the other puff stays where it was kicked up.
    left->SetPosition({-0.4f, 0.05f, 1});
    RunFrames(1);
    EXPECT_EQ(following->Position(), left->Position());
    EXPECT_EQ(staying->Position(), Vector3(0.1f, 0.05f, 0.3f));

    // Once the dust has settled both go back to the pool.
    RunFrames(120);
    EXPECT_FALSE(pools->IsSpawned(following));
    EXPECT_FALSE(pools->IsSpawned(staying));
}

}  // namespace
}  // namespace Korvex
