/*
 * Runs the pitching machine and the catcher through their motions on small hand-built animator
 * controllers or on generated ones. Simulated frames drive most tests, which compare flags,
 * animator parameters and spawned effects with the moment they are due; the last one pauses the
 * animator and steps it by hand to compare exact phases. Where a controller needs its avatar, the
 * two are joined by ConnectAvatar before anything is played. Objects with an animator stay
 * inactive until it has its controller and the other components are on.
 */
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/registry/PoolEffectBehaviour.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/pitch/PitchingMachineAvatar.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitchingMachineController.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/match/characters/PitcherFixture.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/pack/GeneratedControllers.h"
#include "tests/support/MathMatchers.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Testing::PitcherFixture;

/// The machine's stand-in asset: an idle and a throw whose clip releases the ball 0.8 s in.
std::shared_ptr<Engine::AnimatorController> MakeMachineController() {
    Engine::ControllerDefinition definition;
    definition.Parameters(Engine::ParameterType::Trigger, {"PitchingFlg"});
    definition.parameters.push_back({.name = "ReleaseTime", .type = Engine::ParameterType::Float, .value = 8});
    definition.State("BaseLayer.Pitcher.Idle", Engine::ClipDefinition{.length = 1, .loop = true});
    Engine::ClipDefinition release{.length = 2};
    // This event is what lets the ball go, so its 0.8 s is the figure the test measures from the
    // start of the throw.
    release.Event(0.8f, "OnBallReleaseFromAnimation");
    definition.State("BaseLayer.Pitcher.Release", release);
    definition.Transition(
        {.from = {"BaseLayer.Pitcher.Idle"}, .to = "BaseLayer.Pitcher.Release", .when = {"PitchingFlg"}});
    // The definition is moved into the controller and must not be used after this.
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

using BatteryTest = PitcherFixture;

TEST_F(BatteryTest, TheMachineIgnoresTheWindUpRequestAndReleasesAtItsThrowClipsEvent) {
    const Ref<SceneObject> object = SceneObject::Create("PitchingMachine");
    // Set up while inactive, so that by the time the object is shown the animator, its controller
    // and the avatar are all there to be found.
    object->SetActive(false);
    object->AddComponent<Engine::Animator>()->SetController(MakeMachineController());
    const Ref<PitchingMachineAvatar> avatar = object->AddComponent<PitchingMachineAvatar>();
    const Ref<PitchingMachineController> machine = object->AddComponent<PitchingMachineController>();
    object->SetActive(true);
    machine->ConnectAvatar(avatar);
    RunFrames(1);

    machine->StartPitchingMotion(1.7f, 0.4f);
    // Longer than both arguments together (1.7 + 0.4 = 2.1 s) and than the 2 s throw clip, so a
    // wind-up that was merely delayed would have shown by now.
    RunSeconds(2.5f);
    EXPECT_FALSE(machine->IsPitchingMotionStarted());
    EXPECT_FALSE(machine->IsPitching());

    machine->ExecPitchingAction(true);
    // Both flags are up as soon as the call returns, before a frame has run.
    EXPECT_TRUE(machine->IsPitching());
    EXPECT_TRUE(machine->IsPitchingMotionStarted());
    const double start = Time::Scaled();
    EXPECT_TRUE(RunUntil([&] { return machine->IsBallRelease(); }));
    // Two and a half frames of leeway, about 0.042 s, since the trigger, the transition and the
    // event are each seen only on a frame.
    EXPECT_NEAR(static_cast<float>(Time::Scaled() - start), 0.8f, 2.5f / 60);
}

TEST_F(BatteryTest, TheMachinesOwnControllerIdlesAndReleasesAtItsReleaseTime) {
    const Ref<SceneObject> object = SceneObject::Create("PitchingMachine");
    object->SetActive(false);
    const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetController(::Testing::GeneratedController("pitchingmachine"));
    const Ref<PitchingMachineAvatar> avatar = object->AddComponent<PitchingMachineAvatar>();
    const Ref<PitchingMachineController> machine = object->AddComponent<PitchingMachineController>();
    object->SetActive(true);
    machine->ConnectAvatar(avatar);
    RunFrames(1);
    // The reset is what brings the machine to its idle; the frame after it lets the animator get
    // there.
    machine->ResetPitching();
    RunFrames(1);
    EXPECT_TRUE(avatar->IsPlaying(GameCharacterAvatar::CommonAnimationType::PitchingIdle));
    machine->ExecPitchingAction(true);
    const double start = Time::Scaled();
    EXPECT_TRUE(RunUntil([&] { return machine->IsBallRelease(); }));
    // The expected time is read from the avatar, so new data for the machine does not break the
    // test.
    EXPECT_NEAR(static_cast<float>(Time::Scaled() - start), avatar->GetReleaseTime(), 2.5f / 60);
    // Guards the line above: with a release time of zero, a ball released at once would pass too.
    EXPECT_GT(avatar->GetReleaseTime(), 0);
}

TEST_F(BatteryTest, TheMachineShowsItsNetAndHidesItsAttendant) {
    const Ref<SceneObject> object = SceneObject::Create("PitchingMachine");
    object->AddComponent<PitchingMachineAvatar>();
    const Ref<PitchingMachineController> machine = object->AddComponent<PitchingMachineController>();
    const Ref<SceneObject> attendant = SceneObject::Create("Pitcher");
    const Ref<SceneObject> net = SceneObject::Create("itm_pitching_net_a");
    // The collider sits on a child, so the material can reach it only if SetAttendant looks below
    // the net's own object.
    const Ref<Engine::BoxCollider> netCollider = SceneObject::Create("frame", net)->AddComponent<Engine::BoxCollider>();
    // One call places both objects and gives the net its material. The attendant stands at 19.4
    // along z, behind the net at 15.
    machine->SetAttendant(attendant, net);
    EXPECT_EQ(attendant->Position(), Vector3(0.4f, 0.2f, 19.4f));
    EXPECT_EQ(net->Position(), Vector3(0.1f, 0.9f, 15));
    ASSERT_TRUE(netCollider->SharedMaterial());
    EXPECT_FLOAT_EQ(netCollider->SharedMaterial()->bounciness, 0.025f);

    machine->Show();
    // The attendant is hidden in both cases; only the net, and the machine itself, follow Show and
    // Hide.
    EXPECT_FALSE(attendant->ActiveSelf());
    EXPECT_TRUE(net->ActiveSelf());
    machine->Hide();
    EXPECT_FALSE(attendant->ActiveSelf());
    EXPECT_FALSE(net->ActiveSelf());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BatteryTest, AfterAStrikeOutTheCatcherThrowsAroundOrLeavesForTheThirdOut) {
    const Ref<InGameScoreManager> book = m_Managers->AddComponent<InGameScoreManager>();
    Engine::ControllerDefinition definition;
    // The catcher tells the animator which motion to play through this integer. The controller has
    // no transition on it, so the value stays as written and can be read back.
    definition.Parameters(Engine::ParameterType::Int, {"C_Out"});
    definition.State("Catcher.Idle", Engine::ClipDefinition{.length = 1, .loop = true});
    const Ref<SceneObject> object = SceneObject::Create("Catcher");
    object->SetActive(false);
    const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetController(std::make_shared<Engine::AnimatorController>(std::move(definition)));
    const Ref<CatcherAvatarSkelton> avatar = object->AddComponent<CatcherAvatarSkelton>();
    const Ref<CatcherControllerSkelton> catcher = object->AddComponent<CatcherControllerSkelton>();
    object->SetActive(true);
    catcher->ConnectAvatar(avatar);
    RunFrames(1);

    struct Case {
        int outs;
        float wait;
        int motion;  // 1 throw to first, 3 change of sides
    };
    // One out is checked at 0.45 and 0.55 s, three outs at 0.70 and 0.80 s. The parameter must
    // still be 0 at the first moment and hold the motion at the second, which pins each wait to
    // within 0.05 s.
    for (const Case c : {Case{1, 0.5f, 1}, Case{3, 0.75f, 3}}) {
        // The pass before leaves its motion here, so without this the second case would fail its
        // check for 0.
        animator->SetInt("C_Out", 0);
        // The outs are entered before the routine starts, as they choose both its wait and its
        // motion.
        book->SetBallCountParameters(0, 0, c.outs);
        catcher->StartRoutine(catcher->StrikeOut());
        RunSeconds(c.wait - 0.05f);
        EXPECT_EQ(animator->GetInt("C_Out"), 0) << c.outs;
        RunSeconds(0.1f);
        EXPECT_EQ(animator->GetInt("C_Out"), c.motion) << c.outs;
    }
}

TEST_F(BatteryTest, APerfectPitchFlashesInTheMittOfTheCatchingHand) {
    const Ref<InGameBallShotManager> shots = m_Managers->AddComponent<InGameBallShotManager>();
    m_Managers->AddComponent<InGameEffect>();
    const Ref<PoolManager> pools = m_Managers->AddComponent<PoolManager>();
    const Ref<SceneObject> flash = SceneObject::CreateInert("NormalPerfectMitt");
    // A short life of 0.2 s lets the flash burn out well within the 1.5 s run at the end.
    flash->AddComponent<Engine::ParticleSystem>()->SetLifetime({0.2f, 0.2f});
    flash->AddComponent<PoolEffectBehaviour>();
    PoolManager::Pool& pool = pools->PoolList.emplace_back();
    pool.name = "NormalPerfectMitt";
    pool.templateName = "Effects/InGame/NormalPerfectMitt";
    pool.max = 2;
    // The pool is given its template directly, ahead of Setup, so the test does not depend on the
    // asset named above.
    pool.UseTemplate(flash);
    pools->Setup();

    // A right-handed catcher wears his mitt on the left hand.
    const Ref<SceneObject> object = SceneObject::Create("Catcher");
    object->SetActive(false);
    Ref<SceneObject> hand = object;
    for (const char* bone :
         {"Hips", "Spine", "Spine1", "Spine2", "LeftShoulder", "LeftArm", "LeftForeArm", "LeftHand"}) {
        // Each bone becomes the parent of the next, so the loop ends with hand on LeftHand.
        hand = SceneObject::Create(bone, hand);
    }
    // Away from the origin, so that a flash left at a default position would not pass for one in
    // the mitt.
    hand->SetPosition({-0.3f, 0.8f, -0.5f});
    const Ref<CatcherAvatarSkelton> avatar = object->AddComponent<CatcherAvatarSkelton>();
    const Ref<CatcherControllerSkelton> catcher = object->AddComponent<CatcherControllerSkelton>();
    object->SetActive(true);
    catcher->ConnectAvatar(avatar);
    catcher->Setup(std::make_shared<PlayerInfo>(Testing::MakeCard(2, Baseball::Position::CATCHER)), RoleType::Catcher,
                   HomeAway::HOME);
    RunFrames(1);
    InGameManager::SetPhase(InGamePhaseType::Pitching);

    const auto flashes = [&] {
        int count = 0;
        // A slot may be empty, and an item that exists may be waiting in the pool; only spawned
        // ones count.
        for (const Ref<SceneObject>& item : pools->PoolList[0].Items()) {
            if (item && pools->IsSpawned(item)) ++count;
        }
        return count;
    };
    shots->SetCurrentSelectPitchTiming(PitchingTimingResult::Great);
    // The same catch is made twice with nothing changed but the timing, so the flash can come only
    // from Perfect. Great, the result tried first, gives none.
    catcher->OnCatchPitchingBall();
    EXPECT_EQ(flashes(), 0);

    shots->SetCurrentSelectPitchTiming(PitchingTimingResult::Perfect);
    catcher->OnCatchPitchingBall();
    ASSERT_EQ(flashes(), 1);
    for (const Ref<SceneObject>& item : pools->PoolList[0].Items()) {
        if (!item || !pools->IsSpawned(item)) continue;
        EXPECT_EQ(item->Parent(), hand);
        // World positions are compared: parented to the hand and at the same point, the flash has
        // no offset of its own.
        EXPECT_EQ(item->Position(), hand->Position());
    }
    // The flash goes back to its pool once it has burnt out.
    RunSeconds(1.5f);
    EXPECT_EQ(flashes(), 0);
}

// In a real-time match each client starts the catch by its own ball's flight, and the fielding client holds its ball at
// the plate until the swing arrives: from whatever phase of his motion for the pitch the catcher comes, the catch
// aligned with the pitch must be one animation state at one time, in place.
TEST_F(BatteryTest, ACatchAlignedWithThePitchStandsInOnePhaseWhateverPhaseItCameFrom) {
    const Ref<InGameCharacterManager> characters = m_Managers->AddComponent<InGameCharacterManager>();
    const std::shared_ptr<Engine::AnimatorController> own = ::Testing::GeneratedController("catcher");
    const std::shared_ptr<Engine::AnimatorController> fielders = ::Testing::GeneratedController("defense");
    // The catcher's controller is registered here and also set on his animator below, as the same
    // object. The fielders' one is kept for the last check, where he is switched to it.
    characters->SetSharedControllers(
        fielders, ::Testing::GeneratedController("defense_l"), own, ::Testing::GeneratedController("catcher_l"),
        ::Testing::GeneratedController("event"), ::Testing::GeneratedController("ingameface"));
    const Ref<SceneObject> object = SceneObject::Create("Catcher");
    object->SetActive(false);
    const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    animator->SetController(own);
    const Ref<CatcherAvatarSkelton> avatar = object->AddComponent<CatcherAvatarSkelton>();
    const Ref<CatcherControllerSkelton> catcher = object->AddComponent<CatcherControllerSkelton>();
    object->SetActive(true);
    catcher->ConnectAvatar(avatar);
    // From here time passes only through step, so no engine frame can shift the phases being
    // compared.
    avatar->PauseAnimator();
    RunFrames(1);
    const auto step = [&](int count) {
        for (int i = 0; i < count; ++i) {
            animator->Step(1.0f / 60);
            // Runs after each animator step, so that events are handled frame by frame as the clip
            // passes them; a single large step would not do the same.
            avatar->EventWrapper()->ManualUpdate();
        }
    };
    // A pitch of 150 km/h that takes 0.46 s to the mitt, met 0.40 s after its release: the catch begins with the
    // flight, at 1.07 times its speed, and is at its own speed for the last 0.15 s.
    constexpr float kTotal = 0.46f;
    // Of these 0.40 s the first 0.31 (0.46 less 0.15) run at 1.07 times and the other 0.09 at
    // normal speed.
    constexpr float kContact = 0.40f;
    constexpr float kSpeed = 150.0f;
    std::vector<std::pair<Engine::StateInfo, Engine::StateInfo>> phases;
    // Still in the ready stance, just into the catch, near its end, and into the return throw after it.
    for (const int caughtSince : {-1, 0, 7, 20, 31, 45}) {
        // Each pass begins from the same idle at time zero, so the passes differ only in how far
        // the catch has come.
        animator->Play("Catcher.Idle", 0.0f);
        catcher->ChangeReadyMotion();
        // Twelve steps, 0.2 s, take him from the idle towards the ready stance.
        step(12);
        if (caughtSince >= 0) {
            catcher->StartCatching(kSpeed);
            step(caughtSince);
        }
        // Put back in place just before aligning, since only a move made by the alignment itself
        // is of interest.
        object->SetPosition(Vector3(0.1f, 0, -1.1f));
        EXPECT_TRUE(catcher->AlignCatchWithPitch(kContact, kTotal, kSpeed)) << caughtSince;
        EXPECT_TRUE(Engine::Near(object->Position(), Vector3(0.1f, 0, -1.1f))) << caughtSince;
        // Both states are kept, because the alignment may end in the middle of a transition, and
        // then the two phases together make the pose.
        phases.emplace_back(animator->CurrentState(), animator->NextState());
    }
    for (const auto& [now, next] : phases) {
        EXPECT_EQ(now.fullPathHash, phases.front().first.fullPathHash);
        // Compared for exact equality, not nearness: the phase has to follow from the pitch alone
        // and carry nothing over from the phase before.
        EXPECT_EQ(now.normalizedTime, phases.front().first.normalizedTime);
        EXPECT_EQ(next.fullPathHash, phases.front().second.fullPathHash);
        EXPECT_EQ(next.normalizedTime, phases.front().second.normalizedTime);
    }
    // By then the catch is over: 0.31 s at 1.07 times and 0.09 s at its own speed past its 0.4 s.
    const Engine::StateInfo& aligned =
        phases.front().second.fullPathHash ? phases.front().second : phases.front().first;
    // In numbers: 0.31 times 1.07 is 0.332, and 0.09 more makes 0.422 s, some 0.02 s beyond the
    // end of the catch.
    EXPECT_TRUE(aligned.IsName("Catcher.ThrowBack"));
    // The quicker pace belongs to the first part of the catch and must not stay on for the throw.
    EXPECT_EQ(animator->Speed(), 1.0f);

    // A pitch still short of its catch, and a catcher on the fielders' controller, are left as they are.
    animator->Play("Catcher.Idle", 0.0f);
    catcher->ChangeReadyMotion();
    step(12);
    const Engine::StateInfo ready = animator->CurrentState();
    // At 0.5 s of a 1.2 s flight 0.7 s are left, more than the 0.4 s of the catch, so there is
    // nothing to align yet.
    EXPECT_FALSE(catcher->AlignCatchWithPitch(0.5f, 1.2f, kSpeed));
    EXPECT_EQ(animator->CurrentState().fullPathHash, ready.fullPathHash);
    EXPECT_EQ(animator->CurrentState().normalizedTime, ready.normalizedTime);
    animator->SetController(fielders);
    step(1);
    // The same arguments succeeded above; only the controller differs.
    EXPECT_FALSE(catcher->AlignCatchWithPitch(kContact, kTotal, kSpeed));
}

}  // namespace
}  // namespace Korvex
