/*
 * Runs the machine's pitch from loading to release. ResetPitching clears the flags of the last
 * pitch and puts a new ball on the machine's ball bone; ExecPitchingAction then settles the pitch
 * and starts the Throw routine, which asks the match for its play state and plays the throw clip.
 * The clip's release event comes back through OnBallReleaseFromAnimation. Several overrides call
 * GameCharacterController directly and so pass over what the pitcher's class would add. Initialize
 * must come before SetAttendant, which hands the net material to the colliders.
 */
#include "src/match/characters/pitcher/PitchingMachineController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/pitch/PitchingMachineAvatar.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MitManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(PitchingMachineController)

void PitchingMachineController::Initialize() {
    PitcherControllerSkelton::Initialize();
    m_NetMaterial = std::make_shared<Engine::PhysicsMaterial>();
    // Wanted: the smaller bounciness of net and ball. The engine's contacts average the two surfaces instead.
    m_NetMaterial->bounciness = NET_BOUNCINESS;
}

// Names the base class behind the pitcher's, so no start-up step of the pitcher's own class runs.
void PitchingMachineController::OnStart() {
    GameCharacterController::OnStart();
}

// Either object may be null. The flag is set even then, which is why Show and Hide test both
// objects again.
void PitchingMachineController::SetAttendant(Ref<SceneObject> attendant, Ref<SceneObject> net) {
    m_Attendant = std::move(attendant);
    if (m_Attendant) m_Attendant->SetPosition(ATTENDANT_POSITION);
    m_Net = std::move(net);
    if (m_Net) {
        m_Net->SetPosition(NET_POSITION);
        for (const Ref<Engine::Collider>& collider : m_Net->GetComponentsInChildren<Engine::Collider>()) {
            collider->SetMaterial(m_NetMaterial);
        }
    }
    m_IsAttendant = true;
}

void PitchingMachineController::ConnectAvatar(Ref<GameCharacterAvatar> avatar) {
    // No pitcher's body is stored.
    GameCharacterController::ConnectAvatar(std::move(avatar));
}

void PitchingMachineController::Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) {
    // The machine's body, its animator, its capsule and the player, without a fielder's set-up.
    GameCharacterController::Setup(std::move(data), type, homeAway);
    // The animator sits on this object, so it is handed to the avatar here, before any motion is
    // asked for.
    if (const Ref<PitchingMachineAvatar> avatar = MachineAvatar())
        avatar->SetMyAnimator(GetComponent<Engine::Animator>());
    SetMyRole(type);
    m_MyPitchs = GetMyPitchs();
}

// Setup has to come first, because the place is looked up by the role stored there. Without a
// field the machine stays where it is.
void PitchingMachineController::OnLayout() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field) return;
    m_BasePosition = field->GetBasicPosition(MyRole(), FieldType::Unknown);
    Object().SetPosition(m_BasePosition);
}

void PitchingMachineController::SetAnimatorController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = MyAnimator();
    if (characters && animator) animator->SetController(characters->GetAnimatorController("PitchingMachine"));
}

// Does nothing until SetAnimatorController has given the animator a controller, as there is no
// state to play before that.
void PitchingMachineController::ResetMotion() {
    const Ref<Engine::Animator> animator = MyAnimator();
    if (animator && animator->Controller() && MyAvatar()) {
        MyAvatar()->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitchingIdle);
    }
}

void PitchingMachineController::ResetOnePlay() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = MyAnimator();
    // While the animator runs the event controller the idle is not forced, so a scene in progress
    // keeps its motion.
    if (MyAvatar() && characters &&
        (!animator || !animator->Controller() || animator->Controller() != characters->EventAC())) {
        ResetMotion();
    }
    ResetDefensePosition();
    SetCurrentLookAtTarget(nullptr);
    SetIsRotationFollowedMove(true);
    SetUpdateAIInOnUpdate(false);
    EndAction();
    m_isPitchingMotionStarted = false;
}

void PitchingMachineController::ResetPitching() {
    // A release flag left over from the last pitch would make OnBallReleaseFromAnimation ignore
    // the next release event.
    m_IsPitching = false;
    m_IsBallRelease = false;
    m_isExecBallRelease = false;
    Object().SetActive(true);
    ResetMotion();
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) {
        // The old ball goes before the new one is put in place. Without an avatar or its ball
        // bone, no new ball is set.
        shot->DestroyBall();
        const Ref<PitchingMachineAvatar> avatar = MachineAvatar();
        if (const Ref<SceneObject> bone = avatar ? avatar->GetMachineBone(KorvexBodyBones::RightBall) : nullptr) {
            shot->PutBallet(bone);
        }
    }
}

// The argument is ignored: the throw motion is played in either case.
void PitchingMachineController::ExecPitchingAction(bool isNotMotion) {
    static_cast<void>(isNotMotion);
    const Ref<InGameBallShotManager> shot = InGameBallShotManager::I();
    // Only a stand-alone match decides the pitch at this point, and it must do so before
    // PreShotSetup prepares the shot.
    if (shot && MatchNet::IsStandAlone()) shot->DecidePitchingParam();
    m_isExecBallRelease = true;
    if (shot) shot->PreShotSetup();
    StartRoutine(Throw(PlayPreCircleAnimation()));
}

Routine PitchingMachineController::Throw(float leadWait) {
    // PlayPreCircleAnimation returns 0, so a throw started by ExecPitchingAction has no lead wait.
    if (leadWait > 0) co_await Seconds(leadWait);
    PlayPreCircleAnimation();
    BeginPitching();
    if (MyAvatar()) MyAvatar()->PlayAnimation(GameCharacterAvatar::CommonAnimationType::PitchingThrow);
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) bus->OnBeginPitching();
    m_isPitchingMotionStarted = true;
    co_await Seconds(m_WaitTimeForOnChargeStart);
}

// The delay is the clip's release time less the circle's own time, so that the circle ends as the
// ball leaves. A release at 1.2 s and a circle of 0.5 s give a delay of 0.7 s. A circle longer
// than the time to release gets a delay of 0 instead of a negative one.
float PitchingMachineController::PlayPreCircleAnimation() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::vector<float> values =
        data ? data->GetConfig(ConfigParameter::Batting_PreCourse_Ballance0) : std::vector<float>{};
    // An empty configuration counts as 0, and a negative time is raised to 0.
    const float time = std::max(0.0f, values.empty() ? 0.0f : values[0]);
    const Ref<PitchingMachineAvatar> avatar = MachineAvatar();
    const float delay = std::max(0.0f, (avatar ? avatar->GetReleaseTime() : 0.0f) - time);
    // With no pitcher given, the batting screen's pre-circle freezes nothing.
    if (const Ref<MitManager> mit = MitManager::I()) mit->PlayPreCircleAnimation(delay, time, nullptr);
    return 0;
}

void PitchingMachineController::BeginPitching() {
    m_IsPitching = true;
    if (InGameManager::IsValid()) InGameManager::I()->RequestNextState(InGameManager::InGameCommonState::Play);
}

// Once the release flag is set, a further event from the clip is ignored; ResetPitching clears the
// flag for the next pitch.
void PitchingMachineController::OnBallReleaseFromAnimation() {
    if (!m_IsBallRelease) ExecBallRelease();
}

void PitchingMachineController::OnStartSupervised() {
    SetIsSupervised(true);
    if (MyAvatar()) MyAvatar()->PauseAnimator();
}

// Without an avatar the layer is left alone too.
void PitchingMachineController::Visible() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    Object().SetLayerRecursively(14);
    avatar->SetHidden(false);
}

void PitchingMachineController::Show() {
    GameCharacterController::Show();
    if (!m_IsAttendant) return;
    if (m_Attendant) m_Attendant->SetActive(false);
    if (m_Net) m_Net->SetActive(true);
}

void PitchingMachineController::Hide() {
    if (m_IsAttendant) {
        if (m_Attendant) m_Attendant->SetActive(false);
        if (m_Net) m_Net->SetActive(false);
    }
    GameCharacterController::Hide();
}

void PitchingMachineController::OnDestroyed() {
    PitcherControllerSkelton::OnDestroyed();
    m_NetMaterial.reset();
}

// Looked up on every call, and null when this object carries no such component, so callers test
// the result.
Ref<PitchingMachineAvatar> PitchingMachineController::MachineAvatar() const {
    return GetComponent<PitchingMachineAvatar>();
}

}  // namespace Korvex
