/*
 * Runs the batter's turn at the plate: it prepares him when he steps in, switches him between
 * normal, bunt and powerful stances, and keeps his body in step with the bat cursor and the pitch.
 * Spawn goes through ResetBatting, which clears the last play, settles the batting side and then
 * hands out bat and protector. The batting side steers layout, eyes, grip and gear, so it has to
 * be settled before them. The held bat and the bunting flag are shared by the stance methods, the
 * per-frame updates and the clip events, while the base runner controller finishes most of the
 * life cycle calls.
 */
#include "src/match/characters/batter/BatterControllerSkelton.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/actions/batter/ActionBatterHit.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/batter/BattingConfig.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/presentation/replay/PictureCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(BatterControllerSkelton)

namespace {

using Hand = Baseball::Hand;
using Anim = GameCharacterAvatar::CommonAnimationType;
using BatterServices::IsBuntMode;
using BatterServices::IsPowerfulMode;

// Null without a character manager. The attach methods then return with their member still empty,
// so a later call can try again.
Ref<ShareLocker> Locker() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->Locker() : nullptr;
}

}  // namespace

// Life cycle.

void BatterControllerSkelton::Initialize() {
    m_PowerRate = 0.0f;
    m_SwingTimingRawValue = 0.0f;
    m_SwingTimingZ = DefaultTimingZ;
    m_IsBunting = false;
    // The lookup needs the loaded game data; without it the pointer keeps the value it had.
    if (GlobalDataManager::I()) m_ConfigHitPowerBunt = BattingConfig::Find(ConfigParameter::HitPower_Bunt);
    // The stance is 0 until the pitching tutorial is done and afterwards a draw of 0 or 1. It is
    // drawn here and not per pitch, so the batter keeps one stance while ResetOnePlay and
    // ChangePose2Idle send it again.
    m_poseType =
        BatterServices::IsTutorialEnd(TutorialId::Pitching) ? static_cast<float>(Engine::Random::Range(0, 2)) : 0.0f;
    RunnerControllerSkelton::Initialize();
}

void BatterControllerSkelton::Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) {
    RunnerControllerSkelton::Setup(std::move(data), role, homeAway);
}

void BatterControllerSkelton::Reset() {
    m_IsSetupBatting = true;
    RunnerControllerSkelton::Reset();
}

void BatterControllerSkelton::ResetOnePlay() {
    // Dropping the bat also empties m_BatController, without which AttachBat would return early
    // and not attach one for the next turn.
    DetachBat();
    ResetSwing();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) {
        avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_PoseType, m_poseType);
        avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_SkySwingType, m_skySwingType);
    }
    if (const Ref<Engine::Animator> animator = MyAnimator())
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::Normal);
    RunnerControllerSkelton::ResetOnePlay();
}

void BatterControllerSkelton::OnLayout() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<FieldLayouter> layouter = field ? field->Layouter() : nullptr;
    // Places the batter by his resolved side, so ResetHand must have run for the current pitcher
    // first.
    if (layouter) layouter->LayoutBatter(&Object(), m_CurrentBattingHands);
}

bool BatterControllerSkelton::IsCurrentLeftHandBatting() const {
    // Compares the side he bats from now, not the registered one; a switch hitter has already been
    // resolved to one side by ResetHand.
    return m_CurrentBattingHands == Hand::LEFT;
}

Ref<BatterAvatarSkelton> BatterControllerSkelton::BatterAvatar() {
    // The cast gives null when there is no avatar or it is of another kind, which is why the
    // callers test the result before use.
    return MyAvatar().As<BatterAvatarSkelton>();
}

int BatterControllerSkelton::m_CurrentInputMode() const {
    // Despite the member-like name this is a method. It asks FileManager on each call and keeps no
    // copy here.
    return static_cast<int>(FileManager::GetBatterInputMode());
}

// Stepping in.

void BatterControllerSkelton::Spawn(Hand pitchingHand) {
    Show();
    // A player left on base when his side went out would still count as standing there: a foul tip, which makes
    // him no runner, would then start his run from that base.
    StandAtHome();
    ResetBatting();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->ResetLastPitch();
    if (MyData()) MyData()->InitPractice();
    // A presentation variant, from the general generator: replays need not repeat it.
    m_skySwingType = static_cast<float>(Engine::Random::Range(0, 3));
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar(); avatar && MyData()) {
        // The pitching hand passed in goes to the body alone. The batting side of a switch hitter
        // was already chosen in ResetBatting from the current pitcher, so that pitcher must be in
        // place before Spawn is called.
        avatar->ChangeRoleType(RoleType::Batter, *MyData(), pitchingHand);
    }
}

// The order matters: clear the last play, leave the bunt, reset the flags, settle the batting
// side, lay the batter out, then attach the gear.
void BatterControllerSkelton::ResetBatting() {
    Object().SetTag("Batter");
    ResetOnePlay();
    // Has to come before m_IsBunting is cleared below, because EndBunt tells the avatar and the
    // mit to leave the bunt only while that flag is set.
    if (m_IsBunting) EndBunt();
    if (m_BatController) m_BatController->NotifyStopSwing(false);

    m_IsSetupBatting = true;
    m_SwingTimingZ = DefaultTimingZ;
    m_SwingTimingRawValue = 0.0f;
    m_IsPlayingHit = false;
    m_IsBunting = false;
    // With this cleared, SetAddScoreCamera takes its plain wait instead of the scoring scene until
    // the batter hits again.
    m_Hit = false;
    m_DoneHit = false;
    m_IsEndPitching = false;
    Object().SetActive(true);

    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (avatar) avatar->ForcePlayIdle();
    // Comes before the layout and the protector, since both are given the side chosen here. Laying
    // him out first could put a switch hitter on the side he used against the last pitcher.
    ResetHand();
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<FieldLayouter> layouter = field ? field->Layouter() : nullptr) {
        layouter->LayoutBatter(&Object(), m_CurrentBattingHands);
    }
    if (const Ref<GameCharacterAvatar> body = MyAvatar()) body->ApplyCurrentRotation();

    m_PowerRate = 1.0f;
    m_ForceHitFlag = false;
    AttachBat(false);
    AttachBatterProtector();
    // Bodies are always animated here: there is no culling to switch off.
    if (const Ref<GameCharacterAvatar> body = MyAvatar()) {
        // DetachBat opened the hands during ResetOnePlay, so they are closed around the new bat
        // here.
        body->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
        // Undoes the switch-off that IsHomerunFollowSwing makes for a home run follow-through.
        body->SetAllowIK(true);
    }
}

void BatterControllerSkelton::ResetHand() {
    // A missing player counts as right-handed.
    const Hand registered = MyData() ? MyData()->BattingHands() : Hand::RIGHT;
    if (registered == Hand::BOTH) {
        const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
        const bool leftPitcher = pitcher && pitcher->IsCurrentLeftHandPitching();
        // A switch hitter takes the side opposite the pitcher's throwing hand: right against a
        // left-hander, left against a right-hander. With no pitcher he bats left.
        m_CurrentBattingHands = leftPitcher ? Hand::RIGHT : Hand::LEFT;
    } else {
        m_CurrentBattingHands = registered;
    }
    AutoChangeBatterEye();
}

void BatterControllerSkelton::AutoChangeBatterEye() {
    switch (m_CurrentBattingHands) {
        // The eyes turn toward the pitcher: a left-handed batter has his right side to the mound,
        // a right-handed one his left.
        case Hand::LEFT: ChangeEye(AvatarEyeType::Eyes_Open_Right); break;
        case Hand::RIGHT: ChangeEye(AvatarEyeType::Eyes_Open_Left); break;
        default:
            // ResetHand turns BOTH into one side before it calls this, so from there a left or
            // right registration does not reach this case. Anything else is logged and gets the
            // left-hander's eyes.
            Engine::Log::Error(Format("BattingHands = {0}", m_CurrentBattingHands));
            ChangeEye(AvatarEyeType::Eyes_Open_Right);
            break;
    }
}

void BatterControllerSkelton::AttachBat(bool isForceRight) {
    // One bat at a time: a second call while a bat is held changes nothing, not even the forced
    // side.
    if (m_BatController) return;
    const Ref<ShareLocker> locker = Locker();
    if (!locker) return;
    m_BatController = locker->RentBat(this);
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!m_BatController || !avatar) return;
    if (isForceRight) {
        // The forced attachment names the right side and the player's own bat, or bat 0 without
        // player data, while the plain one leaves these choices to the avatar.
        avatar->AttachBat(m_BatController, Hand::RIGHT, MyData() ? MyData()->Bat() : 0, true, true);
    } else {
        avatar->AttachBat(m_BatController);
    }
}

void BatterControllerSkelton::DetachBat() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->DetachBat();
        avatar->ChangeHand(AvatarHandType::Gloves_Open, AvatarHandType::Gloves_Open);
    }
    // Cleared even without an avatar. From then on the trail check in OnLateUpdate and the pinning
    // in OnFixedUpdate skip the bat.
    m_BatController = nullptr;
}

void BatterControllerSkelton::LetGoOfBat(bool isYZero) {
    // In contrast to DetachBat, m_BatController is kept, so OnFixedUpdate can still hold the
    // dropped bat in place while the batter runs.
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->LetGoOfBat(isYZero);
}

void BatterControllerSkelton::AttachBatterProtector() {
    // The protector is not taken off by ResetBatting. It stays on from turn to turn until
    // DetachBatterProtector is called, and this test keeps a second one from being rented.
    if (m_BatterProtectorController) return;
    const Ref<ShareLocker> locker = Locker();
    if (!locker) return;
    m_BatterProtectorController = locker->RentBatterProtector(this);
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (m_BatterProtectorController && avatar && MyData()) {
        // The last argument is true for a right-handed batter, so it depends on the side ResetHand
        // has settled.
        avatar->AttachBatterProtector(m_BatterProtectorController, *MyData(), m_CurrentBattingHands == Hand::RIGHT);
    }
}

void BatterControllerSkelton::DetachBatterProtector() {
    if (!m_BatterProtectorController) return;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->DetachBatterProtector();
    m_BatterProtectorController = nullptr;
}

// Stances.

void BatterControllerSkelton::BeginBunt() {
    // Opens the gate in SetBuntBlend, which drops blends while this flag is off.
    m_IsBunting = true;
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BeginBunt();
    if (const Ref<MitManager> mit = MitManager::I()) mit->BeginBunt();
    SetBuntHand(true);
}

void BatterControllerSkelton::EndBunt() {
    // Runs with or without a bunt in progress, as does the grip change at the end; the flag guards
    // just the notices to the avatar and the mit.
    ChangeIdle2Pose();
    if (m_IsBunting) {
        m_IsBunting = false;
        if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->EndBunt();
        if (const Ref<MitManager> mit = MitManager::I()) mit->EndBunt();
    }
    SetBuntHand(false);
}

void BatterControllerSkelton::SetBuntHand(bool bunt) {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    if (!bunt) {
        avatar->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
    } else if (m_CurrentBattingHands == Hand::LEFT) {
        // The bunt grip goes into the first hand argument for a left-handed batter and into the
        // second for a right-handed one; the other hand keeps its normal hold.
        avatar->ChangeHand(AvatarHandType::Gloves_Bunt, AvatarHandType::Gloves_Hold);
    } else if (m_CurrentBattingHands == Hand::RIGHT) {
        avatar->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Bunt);
    }
}

void BatterControllerSkelton::SetBuntBlend(const Vector2& blend) {
    if (!m_IsBunting) return;
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetBuntBlend(blend);
}

void BatterControllerSkelton::ChangeBuntImpact() {
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BuntImpact();
}

void BatterControllerSkelton::BuntLook(bool val) {
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BuntLook(val);
}

void BatterControllerSkelton::BeginPowerful() {
    // The mit and the body each keep their own powerful state, so both are told here and both
    // again in EndPowerful.
    if (const Ref<MitManager> mit = MitManager::I()) mit->BeginPowerful();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetPowerfulBunt(true);
}

void BatterControllerSkelton::EndPowerful() {
    if (const Ref<MitManager> mit = MitManager::I()) mit->EndPowerful();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetPowerfulBunt(false);
}

void BatterControllerSkelton::ChangePose2Idle() {
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    // The stance number is sent before the pose is switched on, so the pose begins with the right
    // variant.
    if (avatar) avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_PoseType, m_poseType);
    PoseOn();
    if (avatar) avatar->BuntIdle(true);
}

void BatterControllerSkelton::ChangeIdle2Pose() {
    // Before the pitching tutorial is finished the pose stays on, and with it the fixed-step mode
    // that PoseOn set. The bunt idle flag is cleared in either case.
    if (BatterServices::IsTutorialEnd(TutorialId::Pitching)) PoseOff();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BuntIdle(false);
}

void BatterControllerSkelton::PoseOn() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PlayAnimation(Anim::Pose_On);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
        // The pose runs on fixed steps until PoseOff or ResetOnePlay returns the animator to
        // normal.
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
}

void BatterControllerSkelton::PoseOff() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PlayAnimation(Anim::Pose_Off);
    if (const Ref<Engine::Animator> animator = MyAnimator())
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::Normal);
}

void BatterControllerSkelton::Play4BallForce() {
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->Play4Ball();
}

void BatterControllerSkelton::SetSwingBlend(float blend) {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_SwingBlend, blend);
    }
}

// Per frame.

void BatterControllerSkelton::OnLateUpdate() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    // Stops a bat trail that is still playing once the swing is over, for instance when the swing
    // ended without the bat being told.
    if (m_BatController && m_BatController->IsPlayingTrail() && !IsSwinging()) m_BatController->NotifyStopSwing(false);

    if (IsSwinging()) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        const Ref<SceneObject> ball = shots ? shots->Ball() : nullptr;
        const Ref<MitManager> mit = MitManager::I();
        // The cursor steers the swing only for the user, outside powerful mode and with a live
        // ball. In other cases the stored parameter is left alone, which keeps the value that
        // LoadReplayHitData restored.
        if (IsUserControl() && !IsPowerfulMode() && ball && ball->ActiveSelf() && mit) {
            const Vector2 rate = mit->GetBatPositionRate();
            // A bunt takes x from the mit and y from the bat. With the mit at (0.2, 0.5) and the
            // bat at (0.6, 0.3) the bunt uses (0.2, 0.3), while a normal swing uses (0.6, 0.3).
            m_SwingParameterOnSwing = IsBuntMode() ? Vector2(mit->GetMitPositionRate().x, rate.y) : rate;
            if (const Ref<BatterAvatarSkelton> batter = BatterAvatar()) {
                batter->SetSwingParameter(m_SwingParameterOnSwing.x, m_SwingParameterOnSwing.y);
            }
        }
    } else if (IsSwingable() && !m_IsSetupSwing) {
        const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher().As<PitcherControllerSkelton>();
        // Clears the swing state while the pitcher is in his motion, so the coming swing does not
        // start from what the last one left.
        if (pitcher && pitcher->IsPitching()) ResetSwing();
    }

    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (shots && shots->Ball()) ChangeStepEndMotion();
    // The ground shadow only changes the picture: with no display nothing reads where it stands.
    if (avatar && avatar->ShadowBody() && Engine::Display::Kind() != Engine::DisplayKind::None) {
        avatar->ShadowBody()->SetPosition(Object().Position());
    }
    RunnerControllerSkelton::OnLateUpdate();
}

void BatterControllerSkelton::ChangeStepEndMotion() {
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!avatar || !shots) return;
    const Ref<PitchingBallBehaviour> ball = shots->PitchingBallBehaviour();
    if (!ball || !ball->ball()) return;
    const float z = ball->Object().LocalPosition().z;
    // The distance at which the stride ends grows with the ball's effective speed, so the time
    // left to the batter stays the same. At the default speed and time scale 1 it equals
    // STEP_END_START_DEFAULT_Z, at one and a half times the speed it is 1.5 times that, and at
    // time scale 0.5 it is half.
    const float t =
        shots->PitchingSpeed() * ball->ball()->timeScale() / STEP_END_START_DEFAULT_SPEED * STEP_END_START_DEFAULT_Z;
    // Both bounds count: a ball still beyond t is too early, and one with a negative z has passed
    // the origin and no longer asks for the motion.
    if (0.0f <= z && z <= t) avatar->PlayAnimation(Anim::StepEnd);
}

void BatterControllerSkelton::OnFixedUpdate() {
    const Ref<RunnerAvatarSkelton> avatar = MyAvatar().As<RunnerAvatarSkelton>();
    if (m_BatController && avatar && (avatar->IsPlayingRun() || avatar->IsPlayingStartRun())) {
        // A bat dropped by the running batter stays where it fell.
        const Vector3 position = m_BatController->GetPosition();
        const Quaternion rotation = m_BatController->GetRotation();
        // The bat's place is read before this base update and written back after it, because
        // moving the body could carry the bat along. Reading it afterwards would keep the moved
        // place instead.
        RunnerControllerSkelton::OnFixedUpdate();
        m_BatController->SetPosition(position);
        m_BatController->SetRotation(rotation);
        return;
    }
    RunnerControllerSkelton::OnFixedUpdate();
}

// Clip events.

void BatterControllerSkelton::OnSwingFromEvent_Wrapper() {
    // A bunt makes no swing sound, but the hand IK and the eyes below are set for it too.
    if (!IsBuntMode()) {
        if (const Ref<SoundManager> sounds = SoundManager::I()) {
            sounds->PlaySe(IsPowerfulMode() ? SoundId::InGame::Bat_PHit_Swing : SoundId::InGame::Bat_Swing, 1, false);
        }
    }
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetActiveHandIK(true);
    // The eyes stay to the front until AutoChangeBatterEye turns them back to the pitcher, as
    // happens in the next ResetBatting.
    ChangeEye(AvatarEyeType::Eyes_Open_Front);
}

void BatterControllerSkelton::OnSwingEndFromEvent_Wrapper() {
    // Counterpart of the swing event, which switched the hand IK on; it is meant to hold just for
    // the length of the swing.
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetActiveHandIK(false);
}

void BatterControllerSkelton::EndNoBuntMotion_Wrapper() {
    // Ends the look and the bunt idle on the body. The bunting flag and the grip are left for
    // EndBunt.
    BuntLook(false);
    ChangeIdle2Pose();
}

}  // namespace Korvex
