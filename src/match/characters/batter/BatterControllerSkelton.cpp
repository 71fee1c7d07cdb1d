#include "src/match/characters/batter/BatterControllerSkelton.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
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
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameEventManager.h"
#include "src/match/rules/InGameExtension.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/match/teams/PlayerStats.h"
#include "src/match/teams/ShareLocker.h"
#include "src/pvp/InGameNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(BatterControllerSkelton)

namespace {

using Hand = Baseball::Hand;
using Anim = GameCharacterAvatar::CommonAnimationType;
using BatterServices::IsBuntMode;
using BatterServices::IsPowerfulMode;

constexpr float kRad2Deg = 57.29578f;
constexpr float kWalkToBenchSpeed = 1.5f;
constexpr float kWalkToBenchAcceleration = 10.0f;

Ref<GameCharacterController> CurrentPitcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentPitcherController() : nullptr;
}

/// The current pitcher has let the ball go.
bool IsPitcherBallReleased(const Ref<GameCharacterController>& pitcher) {
    const Ref<PitcherControllerSkelton> body = pitcher.As<PitcherControllerSkelton>();
    return body && body->IsBallRelease();
}

Ref<ShareLocker> Locker() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->Locker() : nullptr;
}

bool IsReplayMode() {
    return InGameReplayManager::I() && InGameReplayManager::IsReplayMode();
}

}  // namespace

// Life cycle.

void BatterControllerSkelton::Initialize() {
    m_PowerRate = 0.0f;
    m_SwingTimingRawValue = 0.0f;
    m_SwingTimingZ = DefaultTimingZ;
    m_IsBunting = false;
    if (GlobalDataManager::I()) m_ConfigHitPowerBunt = BattingConfig::Find(ConfigParameter::HitPower_Bunt);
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
    if (layouter) layouter->LayoutBatter(&Object(), m_CurrentBattingHands);
}

bool BatterControllerSkelton::IsCurrentLeftHandBatting() const {
    return m_CurrentBattingHands == Hand::LEFT;
}

Ref<BatterAvatarSkelton> BatterControllerSkelton::BatterAvatar() {
    return MyAvatar().As<BatterAvatarSkelton>();
}

int BatterControllerSkelton::m_CurrentInputMode() const {
    return static_cast<int>(FileManager::GetBatterInputMode());
}

// Stepping in.

void BatterControllerSkelton::Spawn(Hand pitchingHand) {
    Show();
    ResetBatting();
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->ResetLastPitch();
    if (MyData()) MyData()->InitPractice();
    // A presentation variant, from the general generator: replays need not repeat it.
    m_skySwingType = static_cast<float>(Engine::Random::Range(0, 3));
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar(); avatar && MyData()) {
        avatar->ChangeRoleType(RoleType::Batter, *MyData(), pitchingHand);
    }
}

void BatterControllerSkelton::ResetBatting() {
    Object().SetTag("Batter");
    ResetOnePlay();
    if (m_IsBunting) EndBunt();
    if (m_BatController) m_BatController->NotifyStopSwing(false);

    m_IsSetupBatting = true;
    m_SwingTimingZ = DefaultTimingZ;
    m_SwingTimingRawValue = 0.0f;
    m_IsPlayingHit = false;
    m_IsBunting = false;
    m_Hit = false;
    m_DoneHit = false;
    m_IsEndPitching = false;
    Object().SetActive(true);

    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (avatar) avatar->ForcePlayIdle();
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
        body->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Hold);
        body->SetAllowIK(true);
    }
}

void BatterControllerSkelton::ResetHand() {
    const Hand registered = MyData() ? MyData()->BattingHands() : Hand::RIGHT;
    if (registered == Hand::BOTH) {
        const Ref<GameCharacterController> pitcher = CurrentPitcher();
        const bool leftPitcher = pitcher && pitcher->IsCurrentLeftHandPitching();
        m_CurrentBattingHands = leftPitcher ? Hand::RIGHT : Hand::LEFT;
    } else {
        m_CurrentBattingHands = registered;
    }
    AutoChangeBatterEye();
}

void BatterControllerSkelton::AutoChangeBatterEye() {
    switch (m_CurrentBattingHands) {
        case Hand::LEFT: ChangeEye(AvatarEyeType::Eyes_Open_Right); break;
        case Hand::RIGHT: ChangeEye(AvatarEyeType::Eyes_Open_Left); break;
        default:
            Engine::Log::Error(Format("BattingHands = {0}", m_CurrentBattingHands));
            ChangeEye(AvatarEyeType::Eyes_Open_Right);
            break;
    }
}

void BatterControllerSkelton::AttachBat(bool isForceRight) {
    if (m_BatController) return;
    const Ref<ShareLocker> locker = Locker();
    if (!locker) return;
    m_BatController = locker->RentBat(this);
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!m_BatController || !avatar) return;
    if (isForceRight) {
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
    m_BatController = nullptr;
}

void BatterControllerSkelton::LetGoOfBat(bool isYZero) {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->LetGoOfBat(isYZero);
}

void BatterControllerSkelton::AttachBatterProtector() {
    if (m_BatterProtectorController) return;
    const Ref<ShareLocker> locker = Locker();
    if (!locker) return;
    m_BatterProtectorController = locker->RentBatterProtector(this);
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (m_BatterProtectorController && avatar && MyData()) {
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
    m_IsBunting = true;
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BeginBunt();
    if (const Ref<MitManager> mit = MitManager::I()) mit->BeginBunt();
    SetBuntHand(true);
}

void BatterControllerSkelton::EndBunt() {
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
    if (const Ref<MitManager> mit = MitManager::I()) mit->BeginPowerful();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetPowerfulBunt(true);
}

void BatterControllerSkelton::EndPowerful() {
    if (const Ref<MitManager> mit = MitManager::I()) mit->EndPowerful();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetPowerfulBunt(false);
}

void BatterControllerSkelton::ChangePose2Idle() {
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (avatar) avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_PoseType, m_poseType);
    PoseOn();
    if (avatar) avatar->BuntIdle(true);
}

void BatterControllerSkelton::ChangeIdle2Pose() {
    if (BatterServices::IsTutorialEnd(TutorialId::Pitching)) PoseOff();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->BuntIdle(false);
}

void BatterControllerSkelton::PoseOn() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PlayAnimation(Anim::Pose_On);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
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

// The swing.

void BatterControllerSkelton::ReqSwing() {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera && camera->IsCurrentFly()) return;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && (umpire->IsBatterSwing() || umpire->Judge())) return;
    if (!IsSwingable()) return;
    ExecSwing(false);
}

void BatterControllerSkelton::ExecSwing(bool isAI) {
    if (!isAI && IsReplayMode()) return;
    SetSwingParameters();
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->PlayAnimation(Anim::Swing);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
    if (IsPowerfulMode() && m_BatController) {
        m_BatController->NotifyStopSwing(false);
        m_BatController->NotifyStartSwing();
    }
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JdBatterSwing();
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->HideUI(InGameUI::UIType::ButtonBunt);
        ui->HideUI(InGameUI::UIType::ButtonFullSwing);
    }
}

void BatterControllerSkelton::ExecPreSwing() {
    if (!BatterServices::IsTutorialEnd(TutorialId::Pitching) || IsReplayMode()) return;
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (!avatar) return;
    const Ref<MitManager> mit = MitManager::I();
    const Vector2 rate = mit ? mit->GetBatPositionRate() : Vector2();
    avatar->SetSwingParameter(rate.x, rate.y);
    avatar->PlayAnimation(Anim::Swing);
    if (const Ref<Engine::Animator> animator = MyAnimator()) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::FixedStep);
    }
    avatar->ResetAnimParamTrigger(BatterAvatarSkelton::ParamTrg_Swing);
}

void BatterControllerSkelton::SetSwingParameters() {
    const Ref<MitManager> mit = MitManager::I();
    const Vector2 rate = mit ? mit->GetBatPositionRate() : Vector2();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetSwingParameter(rate.x, rate.y);
    m_SwingParameterOnSwing = rate;
}

void BatterControllerSkelton::ForceHitSetup(float x, float y, float timing) {
    m_ForceHitFlag = true;
    m_ForceHitX = x;
    m_ForceHitY = y;
    m_ForceTiming = timing;
}

void BatterControllerSkelton::PlayBattingFailed() {
    if (IsPitcherBallReleased(CurrentPitcher())) {
        const Ref<InGameUmpire> umpire = InGameUmpire::I();
        const Ref<InGameScoreManager> score = InGameScoreManager::I();
        const bool judged = umpire && umpire->Judge();
        const bool strikeOut = score && (judged ? score->IsStrikeOut() : score->BallCount().strike == 2);
        if (strikeOut) {
            m_MissType = m_skySwingType < 2.0f ? 4 : 3;
        } else {
            m_MissType = IsPowerfulMode() ? 2 : 1;
        }
        if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) {
            avatar->PlayAnimation(Anim::Miss);
            avatar->SetAnimParamFloat(BatterAvatarSkelton::ParamFlt_SkySwingType, m_skySwingType);
        }
    }
    SaveReplaySwingData();
}

void BatterControllerSkelton::OnEndBatting() {
    m_IsSetupBatting = true;
    const Ref<MitManager> mit = MitManager::I();
    if (mit && mit->CheckLockEnable()) m_IsBunting = false;
    m_Force = Vector3();
    m_Hit = false;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->ResetAnimParamTrigger(BatterAvatarSkelton::ParamTrg_Swing);
    }
    if (m_BatController) m_BatController->NotifyStopSwing(false);
}

void BatterControllerSkelton::OnEndPitching() {
    m_IsEndPitching = true;
    if (m_SwingTimingZ == DefaultTimingZ) {
        m_SwingTimingZ = 40;
        m_SwingTimingRawValue = -1.0f;
    }
}

bool BatterControllerSkelton::IsSwinging() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    return avatar && avatar->IsPlaying(Anim::Swing);
}

bool BatterControllerSkelton::IsSwingable() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return false;
    for (const Anim type : {Anim::Pose_On, Anim::BuntPose, Anim::BuntIdle, Anim::BuntImpact, Anim::Step, Anim::StepLoop,
                            Anim::StepEnd, Anim::SwingIdle, Anim::Swing, Anim::SwingBlend, Anim::Noswing_501,
                            Anim::Noswing_502, Anim::Noswing_503, Anim::Noswing_504, Anim::ball4}) {
        if (avatar->IsPlaying(type)) return true;
    }
    return false;
}

void BatterControllerSkelton::ResetSwing() {
    m_IsSetupSwing = true;
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnSetupBattingSwing();
}

void BatterControllerSkelton::ApplyStrikezoneAreaPractice() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots || !MyData()) return;
    const PitchCourseDirection d = shots->LastPitchAreaDirection();
    MyData()->ResetPractice();
    if (shots->LastPitchCourseIsInnerForAreaChange() && d != PitchCourseDirection::MiddleCenter &&
        d != PitchCourseDirection::Out) {
        if (const std::shared_ptr<PlayerStats> stats = MyStats()) {
            stats->DowngradeAreaAttribute(8 - static_cast<int>(d));
        }
    }
}

void BatterControllerSkelton::SetStrikezoneAreaPractice(const Network::StrikezoneArea&) {
    Engine::Unimplemented();  // the opponent's area message: ResetPractice, then downgrade its direction unless 4 or 9
}

void BatterControllerSkelton::ChangeFlow(InGameManager::InGameCommonState state) {
    if (InGameManager::I()) InGameManager::I()->RequestNextState(state);
}

// Per frame.

void BatterControllerSkelton::OnLateUpdate() {
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (m_BatController && m_BatController->IsPlayingTrail() && !IsSwinging()) m_BatController->NotifyStopSwing(false);

    if (IsSwinging()) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        const Ref<SceneObject> ball = shots ? shots->Ball() : nullptr;
        const Ref<MitManager> mit = MitManager::I();
        if (IsUserControl() && !IsPowerfulMode() && ball && ball->ActiveSelf() && mit) {
            const Vector2 rate = mit->GetBatPositionRate();
            m_SwingParameterOnSwing = IsBuntMode() ? Vector2(mit->GetMitPositionRate().x, rate.y) : rate;
            if (const Ref<BatterAvatarSkelton> batter = BatterAvatar()) {
                batter->SetSwingParameter(m_SwingParameterOnSwing.x, m_SwingParameterOnSwing.y);
            }
        }
    } else if (IsSwingable() && !m_IsSetupSwing) {
        const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher().As<PitcherControllerSkelton>();
        if (pitcher && pitcher->IsPitching()) ResetSwing();
    }

    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (shots && shots->Ball()) ChangeStepEndMotion();
    if (avatar && avatar->ShadowBody()) avatar->ShadowBody()->SetPosition(Object().Position());
    RunnerControllerSkelton::OnLateUpdate();
}

void BatterControllerSkelton::ChangeStepEndMotion() {
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!avatar || !shots) return;
    const Ref<PitchingBallBehaviour> ball = shots->PitchingBallBehaviour();
    if (!ball || !ball->ball()) return;
    const float z = ball->Object().LocalPosition().z;
    const float t =
        shots->PitchingSpeed() * ball->ball()->timeScale() / STEP_END_START_DEFAULT_SPEED * STEP_END_START_DEFAULT_Z;
    if (0.0f <= z && z <= t) avatar->PlayAnimation(Anim::StepEnd);
}

void BatterControllerSkelton::OnFixedUpdate() {
    const Ref<RunnerAvatarSkelton> avatar = MyAvatar().As<RunnerAvatarSkelton>();
    if (m_BatController && avatar && (avatar->IsPlayingRun() || avatar->IsPlayingStartRun())) {
        // A bat dropped by the running batter stays where it fell.
        const Vector3 position = m_BatController->GetPosition();
        const Quaternion rotation = m_BatController->GetRotation();
        RunnerControllerSkelton::OnFixedUpdate();
        m_BatController->SetPosition(position);
        m_BatController->SetRotation(rotation);
        return;
    }
    RunnerControllerSkelton::OnFixedUpdate();
}

// Clip events.

void BatterControllerSkelton::OnSwingFromEvent_Wrapper() {
    if (!IsBuntMode()) {
        if (const Ref<SoundManager> sounds = SoundManager::I()) {
            sounds->PlaySe(IsPowerfulMode() ? SoundId::InGame::Bat_PHit_Swing : SoundId::InGame::Bat_Swing, 1, false);
        }
    }
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetActiveHandIK(true);
    ChangeEye(AvatarEyeType::Eyes_Open_Front);
}

void BatterControllerSkelton::OnSwingEndFromEvent_Wrapper() {
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetActiveHandIK(false);
}

void BatterControllerSkelton::EndNoBuntMotion_Wrapper() {
    BuntLook(false);
    ChangeIdle2Pose();
}

// Contact.

void BatterControllerSkelton::OnBallTouchFromEventFromLogic(const Vector2& direction) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if ((umpire && umpire->Judge()) || m_DoneHit) return;
    m_IsWaitExecuteBunting = m_IsBunting;
    Vector2 aim = direction;
    if (m_IsBunting) {
        const std::shared_ptr<InGameSettings> settings = BatterServices::Settings();
        const float a = (settings ? settings->BuntDirection : 0.0f) / kRad2Deg;
        aim = Vector2(std::sin(a), std::cos(a));
    }
    ExecBatting(Vector3(aim.x, aim.y, 0.0f));
}

void BatterControllerSkelton::ExecBatting(const Vector3& direction) {
    StartRoutine(BattingRoutine(direction));
}

Routine BatterControllerSkelton::BattingRoutine(Vector3 direction) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    JudgeContact(direction);
}

void BatterControllerSkelton::JudgeContact(const Vector3& direction) {
    const auto missed = [this] {
        PlayBattingFailed();
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayBatttingTimingResult(false);
    };
    if (m_IsWaitExecuteBunting && !m_IsBunting) {
        missed();
    } else if (m_IsEndPitching) {
        missed();
    } else {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        const Ref<MitManager> mit = MitManager::I();
        m_SwingTimingZ = shots ? shots->CurrentTimingIndex() : 0;
        m_SwingTimingRawValue = mit ? mit->JudgeJustmeatTiming() : 0.0f;
        BattingTimingResult timing = BattingTimingResult::Miss;
        const BatJudgeResult result = OnBattingEvent(Vector2(direction.x, direction.y), timing);
        if (result.result == BatHitResult::Hit) {
            m_DoneHit = true;
            m_HitResult = result;
            LateExecBattingHit();
        }
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnBattingSwing();
    }
    m_IsSetupSwing = false;
}

BatJudgeResult BatterControllerSkelton::OnBattingEvent(const Vector2& hDirection, BattingTimingResult& timing) {
    timing = BattingTimingResult::Normal;
    BatJudgeResult result;
    const Ref<BatControllerSkelton> bat = m_BatController;
    const bool forced = m_ForceHitFlag;
    if (forced && bat) bat->BeginHomingMode(m_ForceHitX, m_ForceHitY, m_ForceTiming);
    if (bat) {
        const bool straight = hDirection.x == 0.0f && hDirection.y == 0.0f;
        bat->SetForceHorizontalDirecton(straight ? 90.0f : std::atan2(hDirection.y, hDirection.x) * kRad2Deg);
    }
    const bool timingOk = bat && bat->JudgeSwingTimingSuccess();

    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const PitchingTimingResult pitcherTiming =
        shots ? shots->CurrentSelectPitchTiming() : PitchingTimingResult::Perfect;
    const PitchType pitchType = shots ? shots->CurrentSelectPitchType() : PitchType::Straight;
    const int power = MyData() ? MyData()->Power() : 0;
    const int trajectory = MyData() ? MyData()->Trajectory() : 0;
    const bool ok = bat && bat->JudgeBatResult(power, trajectory, pitcherTiming, pitchType, result, false, false);
    if (ok) {
        SetSwingParameters();
        m_Force = result.force;
        timing = bat->JudgeTimingResult(result.force);
        const Ref<MitManager> mit = MitManager::I();
        const float f = mit ? mit->GetAdjPitcherTimingForce(pitcherTiming) : 1.0f;
        if (IsBuntMode()) {
            m_PowerRate = IsPowerfulMode() ? BattingConfig::Row(m_ConfigHitPowerBunt).param4 : 1.0f;
        }
        m_Force = m_Force * f * m_PowerRate;
        if (result.result == BatHitResult::Miss) {
            PlayBattingFailed();
        } else if (result.result == BatHitResult::Hit) {
            m_Hit = true;
        }
    } else {
        const Ref<GameCharacterController> pitcher = CurrentPitcher();
        const bool batting = InGameManager::I() && InGameExtension::IsBatting(InGameManager::Phase());
        if (batting && pitcher && !timingOk && IsPitcherBallReleased(pitcher) && !m_IsBunting) {
            const Ref<MitManager> mit = MitManager::I();
            if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayBatttingTimingResult(!(mit && mit->IsSwingLate()));
        }
        PlayBattingFailed();
    }
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JdBatterSwing();
    m_LastHitResult = result.result;
    m_LastJudgeSwingTimingSuccessForTutorial = timingOk;
    if (forced && bat) bat->EndHomingMode();
    m_ForceHitFlag = false;
    return result;
}

void BatterControllerSkelton::LateExecBattingHit() {
    Vector3 force = m_Force;
    const Ref<MitManager> mit = MitManager::I();
    Vector3 impact = mit ? mit->GetImpactPosition() : Vector3();
    bool powerful = IsPowerfulMode();
    ImpactRangeType type = m_HitResult.range;
    LoadReplayHitData(force, impact, powerful, type);
    if (!InGameNet::IsStandAlone() && InGameManager::I() && InGameManager::IsBattingPhase()) {
        Engine::Unimplemented();  // the real-time opponent hears the hit: force, impact, bunt, powerful, type, progress
    }
    ExecHit(force, impact, IsBuntMode(), powerful, type);
}

void BatterControllerSkelton::ExecHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerful,
                                      ImpactRangeType type) {
    if (m_IsPlayingHit) return;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) {
        avatar->SetAnimParamInt(BatterAvatarSkelton::ParamInt_MissType, 0);
    }
    ShotBattingBall(force, impactPosition, bunt, powerful);
    GatherHitInformation(bunt, force);
    SetCurrentLookAtTarget(nullptr);
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnImpact();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->StartSupervising();
    SoundId::InGame sound = SoundId::InGame::Bat_Hit_Normal;
    if (m_BatController) {
        m_BatController->PlayCheerSe(force);
        sound = m_BatController->PlayHitEffect(bunt);
    }
    MakeBatterRunner(bunt, powerful, sound);
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!IsReplayMode() && camera && score && score->IsMyTeamAttack()) {
        const Ref<PictureCameraController> pictures = camera->PictureCameraController();
        const Ref<GameCharacterAvatar> body = MyAvatar();
        if (pictures && body) pictures->TakeBatterPicture(&body->Object(), m_CurrentBattingHands, m_IsBunting, 0.12F);
    }
    SaveReplayHitData(force, impactPosition, powerful, type);
}

void BatterControllerSkelton::ShotBattingBall(const Vector3& force, const Vector3& impactPosition, bool bunt,
                                              bool powerful) {
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StartFrameCount();
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        shots->DestroyBall();
        shots->Hit(impactPosition, force, bunt, powerful);
    }
}

void BatterControllerSkelton::GatherHitInformation(bool bunt, const Vector3& force) {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    umpire->SetIsBatterBunt(bunt);
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr) {
        umpire->AggregateBattedBallProperty(force, ball->PredictionFallPoint(), ball->MaxHeight());
    }
}

void BatterControllerSkelton::MakeBatterRunner(bool bunt, bool powerful, SoundId::InGame soundId) {
    const Ref<InGameManager> manager = InGameManager::I();
    if (manager && InGameExtension::IsUnnecessaryRunner(InGameManager::Phase())) {
        manager->RequestNextState(InGameManager::InGameCommonState::Fly);
        return;
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    if (ball && ball->IsScheduledFoulChip()) {
        if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnJudge(UmpireJudgeType::Strike);
        if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
        if (avatar) avatar->SetImpactFoul();
        return;
    }
    if (ball && ball->IsScheduledToFoul() && ball->IsOutOfTheParkFoul()) {
        if (manager) manager->RequestNextState(InGameManager::InGameCommonState::Fly);
        if (avatar) avatar->SetImpactFoul();
        return;
    }
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) {
        characters->SpawnRunner(this, false);
    }
    if (manager) manager->RequestNextState(InGameManager::InGameCommonState::Fly);
    ChangeControlState(ControlState::AI);
    ChangeImpactMotion(bunt, powerful, soundId);
    m_IsPlayingHit = true;
}

void BatterControllerSkelton::ChangeImpactMotion(bool bunt, bool powerful, SoundId::InGame soundId) {
    if (AI::InGameAIMaster::IsValid()) {
        AI::ActionBatterHit* action = AI::InGameAIMaster::I()->GetAction<AI::ActionBatterHit>();
        action->Setup(this, bunt, powerful);
        ChangeAction(action);
    }
    SetImpactSlow(soundId);
}

void BatterControllerSkelton::SetImpactSlow(SoundId::InGame soundId) {
    const Ref<InGameManager> manager = InGameManager::I();
    const GameParameterConfigData* slow = manager ? manager->ConfigImpactSlowScale() : nullptr;
    // Without its row the match keeps its speed: a scale of 0 would stop it.
    if (!slow) return;
    const GameParameterConfigData& row = *slow;
    float scale = row.param1;
    switch (soundId) {
        case SoundId::InGame::Bat_Hit_Good: scale = row.param2; break;
        case SoundId::InGame::Bat_Hit_Best: scale = row.param3; break;
        case SoundId::InGame::Bat_Hit_Graze: scale = row.param4; break;
        case SoundId::InGame::Bat_Bunt_Normal: scale = row.param5; break;
        default: break;
    }
    const Ref<TimeManager> time = TimeManager::I();
    if (!time) return;
    if (time->CurrentTimeScale() == 0.0f && InGameUI::I()) {
        Engine::Unimplemented();  // while the time menu is shown, set the scale one frame later
        StartRoutine(SetImpactSlowLater(scale));
        return;
    }
    time->SetTimeScale(scale);
}

Routine BatterControllerSkelton::SetImpactSlowLater(float scale) {
    co_await RealSeconds(1.0f / 60.0f);
    if (const Ref<TimeManager> time = TimeManager::I()) time->SetTimeScale(scale);
}

// Replay records.

ReplayDataBatting BatterControllerSkelton::MakeReplayRecord() const {
    ReplayDataBatting record;
    record.PlayerId = MyData() ? MyData()->Id() : 0;
    record.TeamId = static_cast<int>(homeAway());
    record.Bunt = m_IsBunting;
    if (const std::shared_ptr<InGameSettings> settings = BatterServices::Settings()) {
        record.isStealAttempt = settings->AttemptSteal;
        record.StealDelayFrame = settings->StealDelayFrame;
    }
    return record;
}

void BatterControllerSkelton::SaveReplayHitData(const Vector3& force, const Vector3& impactPosition, bool powerful,
                                                ImpactRangeType type) {
    if (!InGameReplayManager::I()) return;
    ReplayDataBatting record = MakeReplayRecord();
    record.IsSwing = true;
    record.IsBatted = true;
    record.Force = force;
    record.ImpactPosition = impactPosition;
    record.powerfulMode = powerful;
    record.rangeType = type;
    record.swingParameter = m_SwingParameterOnSwing;
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay->IsRecordMode()) replay->SaveCurrentBattingReplayData(record);
}

void BatterControllerSkelton::SaveReplaySwingData() {
    if (!InGameReplayManager::I()) return;
    ReplayDataBatting record = MakeReplayRecord();
    record.IsSwing = true;
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay->IsRecordMode()) replay->SaveCurrentBattingReplayData(record);
}

void BatterControllerSkelton::SaveReplayNoSwingData() {
    if (!InGameReplayManager::I()) return;
    const ReplayDataBatting record = MakeReplayRecord();
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    if (replay->IsRecordMode() && !replay->IsSetSaveCurrentBattingReplayData()) {
        replay->SaveCurrentBattingReplayData(record);
    }
}

void BatterControllerSkelton::LoadReplayHitData(Vector3& force, Vector3& impactPosition, bool& powerful,
                                                ImpactRangeType& type) {
    if (!IsReplayMode()) return;
    const ReplayDataBatting& record = InGameReplayManager::I()->GetBattingReplayData();
    force = record.Force;
    impactPosition = record.ImpactPosition;
    powerful = record.powerfulMode;
    type = record.rangeType;
    m_SwingParameterOnSwing = record.swingParameter;
}

// After the hit.

bool BatterControllerSkelton::IsHomerunFollowSwing() {
    if (m_LastHitResult != BatHitResult::Hit) return false;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field || !InGameManager::I()) return false;
    const FieldAreaAttributeType area = field->JudgeHitBallDropArea();
    if (area != FieldAreaAttributeType::HomerunLeft && area != FieldAreaAttributeType::HomerunCenter &&
        area != FieldAreaAttributeType::HomerunRight) {
        return false;
    }
    if (!InGameExtension::IsBatting(InGameManager::Phase())) return false;
    const Ref<BattingBallBehaviour> ball = field->Ball();
    if (!ball || !ball->IsHomerunFollowSwing()) return false;
    if (const Ref<GameCharacterAvatar> avatar = MyAvatar()) avatar->SetAllowIK(false);
    return true;
}

void BatterControllerSkelton::SetupFollowCamera() {
    if (!IsHomerunFollowSwing()) return;
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (camera) camera->ChangeFollowSwingCameraViewType();
    const bool moved = camera && camera->Current() == InGameCameraController::CameraViewType::FollowSwingMoved;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<GameCharacterController> catcher = characters->CurrentCatcherController();
    if (catcher && !moved) catcher->Visible();
    if (const Ref<CatcherControllerSkelton> body = catcher.As<CatcherControllerSkelton>()) body->SetHomerun();
    if (const Ref<GameCharacterController> umpire = characters->UmpireController()) {
        if (moved) {
            umpire->Hidden();
        } else {
            umpire->Show();
        }
    }
}

bool BatterControllerSkelton::SetFollow() {
    const bool follow = IsHomerunFollowSwing();
    if (const Ref<BatterAvatarSkelton> avatar = BatterAvatar()) avatar->SetFollow(follow);
    return follow;
}

bool BatterControllerSkelton::IsFollow() {
    const Ref<BatterAvatarSkelton> avatar = BatterAvatar();
    return avatar && avatar->IsFollow();
}

void BatterControllerSkelton::SetAddScoreCamera(float waitTime, Action onFinish) {
    if (IsAlive() && m_Hit) {
        StartRoutine(AddScoreCameraRoutine(std::move(onFinish)));
    } else {
        StartRoutine(WaitAndCall(waitTime, std::move(onFinish)));
    }
}

int BatterControllerSkelton::ChooseAddScoreCamera(int stagingCode, bool pitcherNearPlate) {
    if (stagingCode == 3) return 7;
    if (stagingCode == 2) return 6;
    int count = stagingCode == 1 ? 5 : 3;
    if (pitcherNearPlate) count = 3;
    // A presentation variant, from the general generator.
    return Engine::Random::Range(1, count + 1);
}

Routine BatterControllerSkelton::AddScoreCameraRoutine(Action onFinish) {
    co_await Seconds(0.3f);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    Engine::Unimplemented();  // the character manager sets up the characters of the scoring scene
    if (camera) camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0.0f);
    if (!IsReplayMode()) {
        if (const Ref<UIManager> ui = UIManager::I()) ui->ShowSkipButton(onFinish);
    }
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (score && score->IsWalkOffGame()) {
        if (camera) camera->PlayCameraAnimation("SayonaraHit1", 0.0f, onFinish);
        Engine::Unimplemented();  // the character manager's home-in runner scene of a walk-off hit
        co_return;
    }
    // The batter-runner on his base with his after-idle, and the staging code of his celebration.
    Engine::Unimplemented();  // the runner's occupied base, his place on it and his celebration motion
    const int staging = 0;
    const Ref<GameCharacterController> pitcher = CurrentPitcher();
    const bool pitcherNear = pitcher && pitcher->Object().Position().z < ADDPOINT_PITCHER_CAMERA_POSZ;
    const int number = ChooseAddScoreCamera(staging, pitcherNear);
    if (number == 7) {
        LookAtTarget(Object().Position() + Vector3(0.0f, 0.0f, -1.0f));
        if (const Ref<CoacherControllerSkelton> coach =
                characters ? characters->ThirdCoacherController().As<CoacherControllerSkelton>() : nullptr) {
            coach->SetAddPoint(true);
        }
    } else if (number == 6) {
        if (const Ref<CoacherControllerSkelton> coach =
                characters ? characters->FirstCoacherController().As<CoacherControllerSkelton>() : nullptr) {
            coach->SetAddPoint(false);
        }
    }
    if (camera) camera->PlayCameraAnimation(Format("AddPointNormal{0}", number), 0.0f, onFinish);
    if (number == 4 || number == 5) {
        Engine::Unimplemented();  // the pitcher's run-scored reaction on the event controller
        co_await Seconds(1.5f);
    }
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->SetSpeed(1.0f);
    if (const Ref<Engine::Animator> face = MyFaceAnimator()) face->SetSpeed(1.0f);
}

Routine BatterControllerSkelton::WaitAndCall(float seconds, Action onFinish) {
    co_await Seconds(seconds);
    if (onFinish) onFinish();
}

void BatterControllerSkelton::OnEndWalk_Wrapper() {
    if (!BatterServices::IsTutorialEnd(TutorialId::CardPackGet)) return;
    const std::shared_ptr<InGameSettings> settings = BatterServices::Settings();
    if (settings && settings->InGameMode == InGameMode::Digest) return;
    const Ref<GameCharacterAvatar> avatar = MyAvatar();
    if (!avatar) return;
    avatar->PlayAnimation(Anim::OutEndWalk);
    // The walk starts where the body stands after the motion, at its hips, and keeps the mover's speed.
    const Vector3 remembered = Object().Position();
    if (const Ref<SceneObject> hips = avatar->GetBone(KorvexBodyBones::Hips)) Object().SetPosition(hips->Position());
    const Vector3 start = Object().Position();
    const Vector3 velocity = UnitMove() ? UnitMove()->Velocity() : Vector3();
    SetPath(AI::PathPlanner::MakePathRunToTarget(GetMyBenchPosition(), start, velocity, kWalkToBenchSpeed,
                                                 kWalkToBenchAcceleration));
    LookAtTargetGradually(GetMyBenchPosition(), RotateDirection::Default);
    Object().SetPosition(remembered);
}

void BatterControllerSkelton::FuncOnEndWalkBunt() {
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (score && score->IsStrikeOut()) OnEndWalk_Wrapper();
}

}  // namespace Korvex
