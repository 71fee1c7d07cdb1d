#include "src/match/characters/DefenseControllerSkelton.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/display/Display.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ai/defense/common/DefenseStateActions.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(DefenseControllerSkelton)

void DefenseControllerSkelton::Initialize() {
    LoadBasePosition();
    Object().SetTag(DefenseTagName);
    GameCharacterController::Initialize();
}

void DefenseControllerSkelton::LoadBasePosition() {
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) {
        m_BasePosition = field->GetBasicPosition(MyRole(), FieldType::Unknown);
    }
}

void DefenseControllerSkelton::SetMyRole(RoleType roleType) {
    GameCharacterController::SetMyRole(roleType);
    const int role = static_cast<int>(roleType);
    const bool isField = role >= static_cast<int>(RoleType::Pitcher) && role <= static_cast<int>(RoleType::Right);
    m_CachedDefenseIndex = static_cast<Korvex::DefenseIndex>(isField ? role - 2 : 0);
}

void DefenseControllerSkelton::OnLateUpdate() {
    GameCharacterController::OnLateUpdate();
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (avatar && avatar->IsOnscreen() && totalElapsedTime > 0) {
        if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(totalElapsedTime);
        avatar->MotionUpdated();
        totalElapsedTime = 0;
    }
    // The ground shadow only changes the picture: with no display nothing reads where it stands.
    if (avatar && avatar->ShadowBody() && Engine::Display::Kind() != Engine::DisplayKind::None) {
        avatar->ShadowBody()->SetPosition(Object().Position());
    }
    if (m_IsSupervised) SetFootOnSoil();
}

void DefenseControllerSkelton::OnFixedUpdate() {
    if (!m_IsSupervised) GameCharacterController::OnFixedUpdate();
}

void DefenseControllerSkelton::UpdateMotion(float elapsedTime) {
    // Every supervised step moves the animation on by its own length. A step put off until something is due, and
    // caught up in the frame's late update, would leave the pose behind by as many steps as the frame holds: the hand
    // that takes, fumbles or throws the ball would stand elsewhere on a client that draws fewer frames.
    totalElapsedTime += elapsedTime;
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(totalElapsedTime);
    avatar->MotionUpdated();
    totalElapsedTime = 0;
    if (const Ref<AnimatorEventWrapper> relay = avatar->EventWrapper()) relay->ManualUpdate();
}

void DefenseControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType type, HomeAway homeAway) {
    GameCharacterController::Setup(std::move(data), type, homeAway);
    Reset();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->ChangeHand(AvatarHandType::BareHands_Open);
    if (const Ref<SceneObject> listener = Object().Find("CatchHitListener")) {
        if (const Ref<Engine::SphereCollider> sphere = listener->GetComponent<Engine::SphereCollider>()) {
            m_CatchArea = Sphere(listener->LocalPosition(), sphere->Radius());
        }
    }
}

void DefenseControllerSkelton::Reset() {
    ResetDefensePosition();
    GameCharacterController::Reset();
}

void DefenseControllerSkelton::ResetOnePlay() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    const Ref<Engine::Animator> animator = avatar ? avatar->MyAnimator() : nullptr;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (animator && characters && (!animator->Controller() || animator->Controller() != characters->EventAC())) {
        ResetMotion();
    }
    ResetDefensePosition();
    Object().SetActive(true);
    // A laser-beam roll won in an earlier play lasts until that fielder's next throw leaves his hand, and whether
    // that came before the play ended depends on the frame rate: in a real-time match every play starts without
    // it, so that both clients make the same rolls and the same throws. A match on one client keeps it.
    if (InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode != PvpMode::None) {
        ResetLaserBeamForReality();
    }
    GameCharacterController::ResetOnePlay();
}

void DefenseControllerSkelton::OnLayout() {
    LoadBasePosition();
    ResetDefensePosition();
}

void DefenseControllerSkelton::ResetDefensePosition() {
    Object().SetPosition(m_BasePosition);
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<SceneObject> home = field ? field->GetBase(BaseType::Home) : nullptr) LookAtTarget(home->Position());
}

void DefenseControllerSkelton::OnStartSupervised() {
    m_IsSupervised = true;
    SetFootOnSoil();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PauseAnimator();
}

void DefenseControllerSkelton::UpdateMe() {
    UpdateMotion(kFixedStep);
    UpdateAI();
    UpdateAction(kFixedStep);
    UpdateTR(kFixedStep);
    // On the ground at the end of every step, not only in the frame's late update: what the next step reads of the
    // body must not depend on how many steps a frame holds.
    SetFootOnSoil();
}

void DefenseControllerSkelton::OnEndSupervised() {
    m_IsSupervised = false;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->ResumeAnimator();
}

void DefenseControllerSkelton::SetAnimatorController() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<Engine::Animator> animator = MyAnimator();
    if (!characters || !animator || !MyData()) return;
    if (MyRole() == RoleType::Pitcher) {
        animator->SetController(characters->GetAnimatorController(MyData()->AnimationName(true) + ".controller"));
    } else if (MyRole() == RoleType::Catcher) {
        animator->SetController(MyData()->PitchingHands() != Baseball::Hand::RIGHT ? characters->CatcherAC_L()
                                                                                   : characters->CatcherAC());
    }
}

void DefenseControllerSkelton::ResetMotion() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->ForcePlayIdle();
}

Ref<DefenseAvatarSkelton> DefenseControllerSkelton::MyAvatarDefense() {
    const Ref<DefenseAvatarSkelton> avatar = MyAvatar().As<DefenseAvatarSkelton>();
    if (!avatar) Engine::Log::Error("[Ava:r]Fatal Error");
    return avatar;
}

void DefenseControllerSkelton::WalkToBench(const Vector3& bench) {
    if (!AI::InGameAIMaster::IsValid()) return;
    AI::DefenseStateActions::RunTo(Ref<DefenseControllerSkelton>(this), bench, kWalkOffSpeed, RunSide::Center,
                                   AI::ActionDefenseRunToTarget::LookTarget::None);
}

}  // namespace Korvex
