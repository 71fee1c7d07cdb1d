/*
 * Places the batting side's strike frame, bat cursor and ball cursor over the 3D view and times
 * the ball animations around a pitch and a hit. SetupStrikezone fits the frame to the projected
 * strike zone, and the rate conversions measure against that frame, so a rate is only as current
 * as its last fit. Swings, mode changes and later bat drags set m_IsTouchScreen, DrawState clears
 * it at a fresh count, and Draw reads it when the at-bat ends. The release circle and the
 * after-hit follow are routines that run across frames on this same object.
 */
#include "src/match/input/batting/UINormalBatting.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/BattingBallCursor.h"
#include "src/match/input/batting/UIOBattingTutorialObject.h"
#include "src/match/input/pitching/UIOStrikezoneAreaAttribute.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UINormalBatting)

namespace {

using Config = ConfigInfo::ConfigParameter;

/// Seconds a real-time pitch may wait for its release before the connecting overlay shows.
constexpr float kPrePitchWaitBeforeConnecting = 2.0F;
/// The spin of the ball icon from the release on, degrees about each axis.
constexpr float kReleaseSpin = 720.0F;

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

bool IsZoneAttributeEnabled() {
    if (!InGameManager::IsValid()) return false;
    const auto settings = InGameManager::GameSettings();
    return settings && settings->IsEnabledStrikezoneAttribute;
}

Ref<InGameCameraController> Cameras() {
    return InGameCameraController::IsValid() ? InGameCameraController::I() : nullptr;
}

/// A world point seen by the batting camera, as the world point of the interface camera at the same place on screen.
std::optional<Vector3> ProjectToUI(const Vector3& world, const Ref<Engine::Camera>& uiCamera) {
    const Ref<InGameCameraController> cameras = Cameras();
    const Ref<Engine::Camera> batting = cameras ? cameras->BattingMainCamera() : nullptr;
    // Without both cameras there is no result, so callers leave their cursor or frame where it was
    // instead of moving it to the origin.
    if (!batting || !uiCamera) return std::nullopt;
    // The viewport position is a place on the screen rather than in either world, which lets a
    // point pass from one camera to the other.
    return uiCamera->ViewportToWorldPoint(batting->WorldToViewportPoint(world));
}

/// The count of balls and strikes is still that of an at-bat's first pitch.
bool IsFirstPitchCount() {
    const Ref<InGameScoreManager> score = InGameScoreManager::IsValid() ? InGameScoreManager::I() : nullptr;
    // With no score manager the count is taken as a first pitch, so a drag does not mark the
    // player as active and DrawState may clear the mark.
    return !score || score->BallCount().IsFirst();
}

/// Whether the peer has announced this pitch. Only a real-time match receives announcements.
bool HasReceivedPrePitch() {
    return MatchNet::IsPrePitchReceived();
}

bool IsPitchingTutorialCleared() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    // With no tutorial the answer is false, and a stand-alone match then waits for the pitcher's
    // release like a real-time one.
    return tutorial && tutorial->IsTutorialEnd(TutorialId::Pitching);
}

Ref<InGameBallShotManager> Shots() {
    return InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
}

}  // namespace

// Life cycle.

void UINormalBatting::Initialize() {
    m_MyPanel = GetComponent<Engine::Panel>();
    // Cached once for GetSubMeetBatLength, which reports a zero offset when the ball cursor or its
    // collider is absent.
    m_MittCollider = m_BatterMitCursor ? m_BatterMitCursor->Object().GetComponent<Engine::CircleCollider2D>() : nullptr;
    // One second stands as the length of the follow when the data manager or the configuration row
    // is missing.
    m_HitReverberationTime = 1;
    m_IsPlayinReverberation = false;
    m_IsTouchScreen = false;
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        if (const GameParameterConfigData* row = data->GetGameParameterConfigData(Config::BattingImpactCameraSettings))
            m_HitReverberationTime = row->param1;
    }
}

void UINormalBatting::Setup() {
    if (m_MainBatCursor) m_MainBatCursor->Setup();
    KuiPanel::Setup();
}

void UINormalBatting::Show() {
    if (m_MyPanel) m_MyPanel->SetAlpha(1);
    if (m_BatterMitCursor) m_BatterMitCursor->Show();
    // The rate setter is used because SetBatPosition can mark the player as having acted, and
    // centring the bat on show is no action of theirs.
    SetBatPositionRate({0, 0});
    KuiPanel::Show();
}

void UINormalBatting::Hide() {
    m_IsPlayinReverberation = false;  // a running follow goes on until it ends by itself
    if (m_MyPanel) m_MyPanel->SetAlpha(0);
    if (m_MainBatCursor) m_MainBatCursor->HidePath();
    if (m_BatterMitCursor) m_BatterMitCursor->Hide();
    if (m_ZoneArea) m_ZoneArea->Hide();
    KuiPanel::Hide();
}

void UINormalBatting::Draw() {
    const Ref<InGameCharacterManager> characters =
        InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
    // The hand is passed on at each draw, before the cursor draws itself, so a change of batter is
    // picked up without a separate notification. With no current batter nothing here is drawn and
    // the end of the at-bat is not examined.
    if (characters && characters->CurrentBatterController() && m_MainBatCursor) {
        m_MainBatCursor->SetHandType(characters->GetCurrentBatterPlayingHand());
        m_MainBatCursor->Draw();
        const Ref<InGameScoreManager> score = InGameScoreManager::IsValid() ? InGameScoreManager::I() : nullptr;
        const bool idleEnd = score && (score->BallCount().Is4Ball() || score->BallCount().IsStrikeOut());
        // An at-bat that ended without the player's touch hands the batter back to automatic play; the step-in
        // switch exists only in real-time matches.
        if (!m_IsTouchScreen && idleEnd) {
            if (const Ref<InGameUI> ui = InGameUI::I()) {
                if (const Ref<UIInGameStepInButton> stepIn = ui->stepInButton().As<UIInGameStepInButton>()) {
                    // Nothing here remembers that the call was made, so it repeats at each Draw
                    // while the finished count stands and the player has not acted.
                    stepIn->PitchingTimeOutToChangeAuto();
                }
            }
        }
    }
    KuiPanel::Draw();
}

void UINormalBatting::SetupTutorial() {
    // A missing template or component leaves the lesson without its ball markers, and says nothing.
    Ref<UIOBattingTutorialObject> tutorial;
    if (ResourceManager::IsValid()) {
        const Engine::AssetPtr asset = ResourceManager::I()->Load(IO::Category::UI, "BattingTutorialObjects",
                                                                  Engine::AssetType::Of<SceneObject>());
        m_TutorialTemplate = Engine::TemplateRoot(asset);
        // The instance is created only from an asset that yields a template root; otherwise the
        // local stays null and no lesson object is kept.
        if (m_TutorialTemplate) {
            if (const Ref<SceneObject> instance = ResourceManager::I()->Instantiate(asset)) {
                tutorial = instance->GetComponent<UIOBattingTutorialObject>();
            }
        }
    }
    if (tutorial) {
        tutorial->Setup(m_BattingStrikeArea);
        tutorial->Hide();
    }
    // Assigned even when null, so a failed load also drops the reference to an earlier lesson
    // object.
    m_TutorialObject = tutorial;
}

// The bat cursor.

void UINormalBatting::SetTouchScreenUnlessFirstPitch() {
    if (!IsFirstPitchCount()) m_IsTouchScreen = true;
}

// The limits are divided by the sensitivity because the caller multiplies afterwards. With a half
// width of 100 and a sensitivity of 2 the limit is 50, so an x of 70 becomes 50 and lands on the
// edge at 100. A sensitivity of zero or less returns the offset unbounded, which avoids a division
// by zero and a lower limit above the upper one.
Vector2 UINormalBatting::ClampBatRange(const Vector2& pos, float swingCursorSensitivity) const {
    if (!m_MainBatCursor || swingCursorSensitivity <= 0) return pos;
    const float x = m_MainBatCursor->HalfWidth() / swingCursorSensitivity;
    const float y = m_MainBatCursor->HalfHeight() / swingCursorSensitivity;
    return {std::clamp(pos.x, -x, x), std::clamp(pos.y, -y, y)};
}

// The path for player movement: besides placing the cursor it straightens its rotation and may
// record the touch. SetBatPositionRate does neither, so it suits placements made by the program.
void UINormalBatting::SetBatPosition(const Vector2& pos) {
    if (m_MainBatCursor) {
        m_MainBatCursor->Show();
        m_MainBatCursor->SetCursorPosition(pos);
        m_MainBatCursor->Object().SetLocalRotation(Quaternion::Identity);
    }
    SetTouchScreenUnlessFirstPitch();
}

void UINormalBatting::SetBatPositionRate(const Vector2& rate) {
    if (!m_MainBatCursor) return;
    m_MainBatCursor->Show();
    m_MainBatCursor->SetCursorPosition(rate.x, rate.y);
}

// Divides the cursor's internal position by half the frame's size plus one. For a frame 199 wide
// and 249 high the divisors are 100 and 125, so (50, -25) gives (0.5, -0.2). The added one also
// keeps the divisor above zero for a frame of size zero.
Vector2 UINormalBatting::GetBatPositionRate() const {
    if (!m_MainBatCursor || !m_BattingStrikeArea) return {};
    const Vector2 internal = m_MainBatCursor->GetInternalCursorPosition();
    const float w = static_cast<float>(m_BattingStrikeArea->Width() + 1) * 0.5F;
    const float h = static_cast<float>(m_BattingStrikeArea->Height() + 1) * 0.5F;
    return {internal.x / w, internal.y / h};
}

Vector3 UINormalBatting::GetWorldPositionFromRate(const Vector2& rate) const {
    return m_MainBatCursor ? m_MainBatCursor->GetWorldPositionFromRate(rate.x, rate.y) : Vector3();
}

// Needs both cursors: the target point and the size of the aim come from the ball cursor, and the
// depth of the target is dropped because the bat is aimed in the plane.
void UINormalBatting::ApplyBatAutoAim() {
    if (!m_MainBatCursor || !m_BatterMitCursor) return;
    m_MainBatCursor->ApplyAutoAim(XY(m_BatterMitCursor->FinalMitPosition()), m_BatterMitCursor->BallAutoAimSize(),
                                  1.0F);
}

// Shared by the swing setup and by both ends of the bunt and powerful modes, so that rotation, aim
// help and the drawn path do not carry over from one to the next.
void UINormalBatting::ResetBatCursor() {
    if (!m_MainBatCursor) return;
    m_MainBatCursor->ResetCursorRotation();
    m_MainBatCursor->UpdateBat();
    m_MainBatCursor->ResetAutoAim();
    m_MainBatCursor->HidePath();
}

void UINormalBatting::BeginPowerful() {
    ResetBatCursor();
    // Changing mode counts as an action even on the first pitch, unlike a drag, so an at-bat that
    // ends later is not handed to automatic play.
    m_IsTouchScreen = true;
}

void UINormalBatting::EndPowerful() {
    ResetBatCursor();
    m_IsTouchScreen = true;
}

void UINormalBatting::BeginBunt() {
    ResetBatCursor();
    m_IsTouchScreen = true;
}

void UINormalBatting::EndBunt() {
    ResetBatCursor();
    m_IsTouchScreen = true;
}

// DecideCore here pairs with ResetCore in OnSetupSwing. The swing counts as the player's action at
// any count.
void UINormalBatting::OnSwing() {
    if (m_MainBatCursor) m_MainBatCursor->DecideCore();
    m_IsTouchScreen = true;
}

// Prepares the next swing and leaves m_IsTouchScreen alone, since getting ready is not an action
// of the player.
void UINormalBatting::OnSetupSwing() {
    if (m_MainBatCursor) m_MainBatCursor->ResetCore();
    ResetBatCursor();
}

bool UINormalBatting::OverlapMitCursor() const {
    return m_MainBatCursor && m_BatterMitCursor && m_MainBatCursor->Overlap(m_BatterMitCursor->MyCollider());
}

Vector3 UINormalBatting::GetSubLengthMitCusor() const {
    if (!m_MainBatCursor || !m_BatterMitCursor) return {};
    return m_MainBatCursor->GetBallIconSubRate(&m_BatterMitCursor->Object());
}

// The offset runs from the ball's collider to the bat's core, in multiples of the core's world
// scale on each axis. A core at x 30, a ball at x 10 and a scale of 40 give 0.5, positive because
// the core lies to the right. The axes are those of the world, not of a turned bat, and an axis
// with zero scale gives 0.
Vector2 UINormalBatting::GetSubMeetBatLength() const {
    const Ref<Engine::BoxCollider2D> core = m_MainBatCursor ? m_MainBatCursor->BatCoreCollider() : nullptr;
    if (!core || !m_MittCollider) return {};
    const Vector3 offset = core->Object().Position() - m_MittCollider->Object().Position();
    const Vector3 scale = core->Object().WorldScale();
    return {scale.x != 0 ? offset.x / scale.x : 0.0F, scale.y != 0 ? offset.y / scale.y : 0.0F};
}

// The ball cursor is what moves here: it is put on the bat cursor's position, and the bat stays
// where it is.
void UINormalBatting::WarpBatOnMitCursor() {
    if (m_MainBatCursor && m_BatterMitCursor)
        m_BatterMitCursor->Object().SetPosition(m_MainBatCursor->Object().Position());
}

// The ball cursor.

Vector2 UINormalBatting::GetMitPositionRate() const {
    if (!m_BatterMitCursor || !m_BattingStrikeArea) return {};
    const Vector3 d = m_BatterMitCursor->Object().Position() - m_BattingStrikeArea->Object().Position();
    const Vector3 scale = m_BattingStrikeArea->Object().WorldScale();
    const float w = static_cast<float>(m_BattingStrikeArea->Width()) * scale.x;
    const float h = static_cast<float>(m_BattingStrikeArea->Height()) * scale.y;
    return {w != 0 ? d.x / w * 2 : 0.0F, h != 0 ? d.y / h * 2 : 0.0F};
}

void UINormalBatting::SetMittIntersect(const Vector3& pos) {
    if (!m_BatterMitCursor) return;
    // The interface camera is chosen by the ball cursor's own layer, so the projected point falls
    // in the space where that cursor is drawn.
    const Ref<Engine::Camera> ui = Engine::Camera::ForLayer(m_BatterMitCursor->Object().Layer());
    if (const std::optional<Vector3> point = ProjectToUI(pos, ui))
        m_BatterMitCursor->SetAnimationCursorPosition(*point);
}

void UINormalBatting::SetPitchingMitPositionRate(const Vector2& rate) {
    const Ref<InGameCameraController> cameras = Cameras();
    // While the PitcherSub view is current the request is dropped, not deferred, so the caller
    // must send the rate again once another view is up.
    if (cameras && cameras->Current() == InGameCameraController::CameraViewType::PitcherSub) return;
    if (m_BatterMitCursor) m_BatterMitCursor->SetCursorPositionRate(m_BattingStrikeArea, rate);
}

void UINormalBatting::PlayPreCircleAnimation(float delay, float time, Ref<GameCharacterController> pitcher) {
    // A wait left from an earlier pitch would otherwise go on beside the new one and start its
    // circle too. The call stops the routines of this whole object, not just the earlier circle.
    StopAllRoutines();
    StartRoutine(ProcPreCircleAnimation(delay, time, std::move(pitcher)));
}

// Waits out the delay, holds the pitcher's animation until the release may run, then starts the
// circle that lasts the given time. A character that is not a PitcherControllerSkelton skips the
// hold, and the circle follows after the delay and two frames.
Routine UINormalBatting::ProcPreCircleAnimation(float delay, float time, Ref<GameCharacterController> character) {
    if (delay > 0) co_await Seconds(delay);
    const Ref<PitcherControllerSkelton> pitcher = character.As<PitcherControllerSkelton>();
    if (pitcher) {
        float elapsed = 0;
        // Both answers are taken once, before the hold, so a change during the wait does not
        // affect it.
        const bool announced = HasReceivedPrePitch();
        const bool tutorialCleared = IsPitchingTutorialCleared();
        pitcher->StopAnimator();
        while (true) {
            // Tested before the first wait for a frame, so a release that is already due costs no
            // frame here. A stand-alone match whose pitching lesson is finished does not wait at
            // all.
            if ((MatchNet::IsStandAlone() && tutorialCleared) || !pitcher || pitcher->CheckExecBallRelease()) {
                // Hidden on every way out of the hold without checking whether it was shown,
                // because a short wait never reaches the call that shows it.
                if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
                if (pitcher) pitcher->PlayAnimator();
                break;
            }
            co_await NextFrame();
            if (announced) {
                elapsed += TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
                // At 60 frames a second the limit of 2 seconds is reached after about 120 frames.
                // The test stays true from then on, so the overlay is requested again each frame
                // until the release.
                if (elapsed >= kPrePitchWaitBeforeConnecting) {
                    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
                }
            }
        }
    }
    co_await NextFrame();
    co_await NextFrame();
    if (!m_BatterMitCursor) co_return;
    const Ref<InGameBallShotManager> shots = Shots();
    // The pitch type is read after the wait, so a choice made meanwhile is the one shown. The ball
    // has no spin before the release; PlayBatterBallIconAnimation sets it turning.
    m_BatterMitCursor->SetBallAnimation(shots ? shots->CurrentSelectPitchType() : PitchType::Straight, Vector3());
    m_BatterMitCursor->PlayPreAnimation(time);
}

void UINormalBatting::PlayBatterBallIconAnimation() {
    if (!m_BatterMitCursor) return;
    const Ref<InGameBallShotManager> shots = Shots();
    // The announcing circle is stopped first so that it does not run on beside the ball icon. With
    // no shot manager the icon falls back to a straight pitch, perfect timing and no zone
    // attribute.
    m_BatterMitCursor->StopPreAnimation();
    m_BatterMitCursor->SetBallAnimation(shots ? shots->CurrentSelectPitchType() : PitchType::Straight,
                                        {kReleaseSpin, kReleaseSpin, kReleaseSpin});
    m_BatterMitCursor->PlayBallIconAnimation(shots ? shots->CurrentSelectPitchTiming() : PitchingTimingResult::Perfect,
                                             shots ? shots->LastPitchAreaAttribute() : StrikezoneAreaAttribute::None);
}

void UINormalBatting::StopMitAnimation() {
    if (m_BatterMitCursor) m_BatterMitCursor->Stop();
}

// Has the same effect as StopMitAnimation, so a change to how the ball cursor stops belongs in
// both.
void UINormalBatting::StopMitCursorAnimation() {
    if (m_BatterMitCursor) m_BatterMitCursor->Stop();
}

// Views.

void UINormalBatting::SetupStrikezone() {
    const Ref<MitManager> mit = MitManager::IsValid() ? MitManager::I() : nullptr;
    if (!mit || !mit->Strikezone() || !m_BattingStrikeArea) return;
    const Rect zone = mit->GetStirkezoneRect(0, 0);
    const float z = mit->Strikezone()->Position().z;
    const Ref<Engine::Camera> ui = Engine::Camera::ForLayer(m_BattingStrikeArea->Object().Layer());
    const std::optional<Vector3> bl = ProjectToUI({zone.XMin(), zone.YMin(), z}, ui);
    const std::optional<Vector3> br = ProjectToUI({zone.XMax(), zone.YMin(), z}, ui);
    const std::optional<Vector3> tl = ProjectToUI({zone.XMin(), zone.YMax(), z}, ui);
    const std::optional<Vector3> tr = ProjectToUI({zone.XMax(), zone.YMax(), z}, ui);
    // One missing corner would skew the averages, so the frame then keeps its former place and
    // size.
    if (!bl || !br || !tl || !tr) return;
    SceneObject& area = m_BattingStrikeArea->Object();
    area.SetPosition({(bl->x + br->x + tl->x + tr->x) / 4, (bl->y + br->y + tl->y + tr->y) / 4, 0});
    const Vector3 scale = area.WorldScale();
    // A zero scale cannot be divided by; the frame has already been moved at this point but keeps
    // its old size.
    if (scale.x == 0 || scale.y == 0) return;
    // Opposite edges are averaged, then converted from world units to the frame's own. Edges of 99
    // and 101 at a scale of 0.5 give 200, and with the margin of 3 the frame becomes 203 wide.
    // Rounding up keeps it from being smaller than the averaged zone.
    const float width = ((br->x - bl->x) + (tr->x - tl->x)) / 2 / scale.x;
    const float height = ((tl->y - bl->y) + (tr->y - br->y)) / 2 / scale.y;
    m_BattingStrikeArea->SetSize(static_cast<int>(std::ceil(width)) + 3, static_cast<int>(std::ceil(height)) + 6);
    // The zone cells are set up last, when the frame already has its new place and size.
    if (IsZoneAttributeEnabled() && m_ZoneArea) m_ZoneArea->SetupStrikeZone();
}

// The two directions are not mirror images: hiding also deactivates the ball cursor, but showing
// does not bring it back. That is left to Show or to the Result state.
void UINormalBatting::SetVisibleMittArea(bool v) {
    if (v) {
        if (m_MainBatCursor) m_MainBatCursor->Show();
        if (m_BattingStrikeArea) m_BattingStrikeArea->Object().SetActive(true);
        if (IsZoneAttributeEnabled() && m_ZoneArea) m_ZoneArea->Show();
    } else {
        if (m_MainBatCursor) m_MainBatCursor->Hide();
        if (m_BatterMitCursor) m_BatterMitCursor->Object().SetActive(false);
        if (m_BattingStrikeArea) m_BattingStrikeArea->Object().SetActive(false);
        // Hidden without asking the setting, so the cells go away even if the attribute has been
        // switched off since they were shown.
        if (m_ZoneArea) m_ZoneArea->Hide();
    }
}

void UINormalBatting::DrawState(State state) {
    switch (state) {
        case State::Init:
            // A follow still running would go on moving both cursors and would hide the whole
            // layer at its end, in the middle of the new pitch.
            KillReverberationAnimation();
            if (m_MainBatCursor) {
                m_MainBatCursor->Show();
                // Set on the cursor directly, not through SetBatPosition, so that centring the bat
                // does not count as a touch.
                m_MainBatCursor->SetCursorPosition(Vector2(0, 0));
            }
            if (m_BatterMitCursor) m_BatterMitCursor->Hide();
            // Cleared only at an at-bat's first count, so an action on an earlier pitch still
            // counts when the at-bat ends.
            if (IsFirstPitchCount()) m_IsTouchScreen = false;
            break;
        case State::Bunt:
        case State::Powerful: Draw(); break;
        case State::PitchingStart:
            if (m_MainBatCursor) m_MainBatCursor->Show();
            if (m_BattingStrikeArea) m_BattingStrikeArea->Object().SetActive(false);
            if (m_ZoneArea) m_ZoneArea->Hide();
            break;
        case State::Result:
            // The ball cursor is made active before PlayStrikeBall, because NextInit and
            // SetVisibleMittArea may have left its object inactive.
            if (m_BatterMitCursor) m_BatterMitCursor->Object().SetActive(true);
            if (m_BattingStrikeArea) m_BattingStrikeArea->Object().SetActive(true);
            if (m_ZoneArea) m_ZoneArea->Hide();
            if (m_BatterMitCursor) m_BatterMitCursor->PlayStrikeBall();
            break;
        // Centres the bat as Init does, but leaves a running follow and the touched flag alone.
        case State::NextInit:
            if (m_MainBatCursor) {
                m_MainBatCursor->Show();
                m_MainBatCursor->SetCursorPosition(Vector2(0, 0));
            }
            if (m_BatterMitCursor) m_BatterMitCursor->Object().SetActive(false);
            break;
        default: break;
    }
}

void UINormalBatting::PlayReverberationAnimation() {
    // Ends an earlier follow first, so that two of them do not move the cursors at once and
    // m_Routine refers to the one that runs.
    KillReverberationAnimation();
    m_Routine = StartRoutine(Co_ReverberationAnimation());
}

// Stops the follow without hiding the layer; only a follow that reaches its own end calls Hide.
void UINormalBatting::KillReverberationAnimation() {
    if (!m_IsPlayinReverberation) return;
    m_Routine.Stop();
    m_Routine = {};
    m_IsPlayinReverberation = false;
}

Routine UINormalBatting::Co_ReverberationAnimation() {
    m_IsPlayinReverberation = true;
    if (m_BatterMitCursor) {
        // The ball cursor's own animation has to stop, or it would compete with the position
        // written below in each frame.
        m_BatterMitCursor->Stop();
        m_BatterMitCursor->HideGuid();
    }
    if (m_MainBatCursor) m_MainBatCursor->HidePath();
    // Taken once, at the hit: the ball is remembered relative to the frame and the bat relative to
    // the ball. Reading them again inside the loop would let small shifts add up.
    const Vector2 rate = m_BatterMitCursor ? m_BatterMitCursor->GetCursorPositionRate(m_BattingStrikeArea) : Vector2();
    const Vector3 offset = m_MainBatCursor && m_BatterMitCursor
                               ? m_MainBatCursor->Object().LocalPosition() - m_BatterMitCursor->Object().LocalPosition()
                               : Vector3();
    float time = 0;
    while (time <= m_HitReverberationTime) {
        // The order matters: the frame is fitted to the moved camera, the ball is placed by its
        // rate in that frame, and the bat by its offset from the ball. With an offset of (10, 5),
        // a ball now at (20, 0) puts the bat at (30, 5). The offset is not rescaled when the frame
        // shrinks.
        SetupStrikezone();
        if (m_BatterMitCursor) {
            m_BatterMitCursor->SetCursorPositionRate(m_BattingStrikeArea, rate);
            if (m_MainBatCursor)
                m_MainBatCursor->Object().SetLocalPosition(m_BatterMitCursor->Object().LocalPosition() + offset);
        }
        const Ref<InGameCameraController> cameras = Cameras();
        const Ref<Engine::Camera> current = cameras ? cameras->CurrentCamera() : nullptr;
        // Ends the follow early once the current camera stands at world z zero or beyond, however
        // much time is left.
        if (current && current->Object().Position().z >= 0) break;
        time += TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
        co_await NextFrame();
    }
    // Reached both when the time runs out and when the camera ends the follow, so either way the
    // layer is hidden and the handle emptied.
    Hide();
    m_IsPlayinReverberation = false;
    m_Routine = {};
}

}  // namespace Korvex
