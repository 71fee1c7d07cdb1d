/*
 * Runs the release timer behind the ring and turns a judged result into the points that the
 * catcher, the strike zone and the shot use. SetupTimingData takes the cycle length from the
 * configuration and SetupTimingAction zeroes the timer; UpdateTimingAction then draws the
 * remaining share of the time that the caller has added. ExecTimingActionResult ends the pitch's
 * timing through ApplyTimingResult, which works outwards from the last selected point, so that
 * point has to be set beforehand. Scene references and managers are checked before use, and a step
 * whose object is absent is skipped or given a neutral value.
 */
#include "src/match/input/pitching/UIOPitchingTimingAction.h"

#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/pitcher/PitchingUtil.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingTimingAction)

namespace {

void PlayInGameSe(SoundId::InGame id) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlayInGameSe(id, false, 1, false);
}

}  // namespace

void UIOPitchingTimingAction::Initialize() {
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        if (const GameParameterConfigData* row =
                data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Pitching_TimingGaugeSettings)) {
            // The row is copied, so later pitches read this member without another lookup. With no
            // row, the member keeps its default contents.
            m_ConfigPitchingTimingGaugeSettings = *row;
        }
    }
    m_TimingAdjustScale = 1;
    m_AdjustPefectRate = 1;
    m_MyAnimationPlayer = KuiTools::AddFSMPlayer(Object());
}

void UIOPitchingTimingAction::Show() {
    if (m_RootTimingAction) m_RootTimingAction->SetActive(true);
    KuiObject::Show();
}

void UIOPitchingTimingAction::Hide() {
    if (m_RootTimingAction) m_RootTimingAction->SetActive(false);
    for (const Ref<SceneObject>& icon : m_TimingResultIcon) {
        if (icon) icon->SetActive(false);
    }
    // The timer sprites and result icons are switched off one by one, apart from the root. Show
    // switches on the root alone, so a shown action doesn't bring them back by itself.
    HideTimerGauge();
    if (m_MyAnimationPlayer) m_MyAnimationPlayer->StopAll();
    KuiObject::Hide();
}

void UIOPitchingTimingAction::Reset() {
    m_IsFirstTimingAction = false;
    // Without a current pitcher the avatar from the previous reset stays in place.
    if (const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher()) m_PitcherAvatar = pitcher->MyAvatar();
}

void UIOPitchingTimingAction::HideTimerGauge() {
    if (m_sprTimer) m_sprTimer->Object().SetActive(false);
    if (m_SprSubTimer) m_SprSubTimer->Object().SetActive(false);
}

void UIOPitchingTimingAction::SetSubTimingCursorPosition(const Vector3& position) {
    if (m_SprSubTimer) m_SprSubTimer->Object().SetPosition(position);
}

// Falls back to the origin when there is no strike area or ball icon, so the ring and the result
// icons move there instead of keeping their place.
Vector3 UIOPitchingTimingAction::BallIconPosition() const {
    const Ref<Engine::Sprite> icon = m_StrikeArea ? m_StrikeArea->BallIcon() : nullptr;
    return icon ? icon->Object().Position() : Vector3();
}

void UIOPitchingTimingAction::UpdateTimingAction() {
    if (!CurrentPlayers::Pitcher()) return;
    // The ring empties as time passes: a quarter of the way through the cycle it is still filled
    // to 0.75.
    if (m_sprTimer) m_sprTimer->SetFillAmount(1 - GetTimingValue());
    if (m_TrTimingResultIcons) m_TrTimingResultIcons->SetPosition(BallIconPosition());
}

void UIOPitchingTimingAction::UpdateTimingCirclePosition() {
    if (m_sprTimer) m_sprTimer->Object().SetPosition(BallIconPosition());
}

void UIOPitchingTimingAction::UpdateTimingGaugePosition() {
    if (m_TrTimingResultIcons) m_TrTimingResultIcons->SetPosition(BallIconPosition());
    UpdateTimingCirclePosition();
}

// Call this once per pitch. Each call draws a new roll, and a missed pitch overwrites the selected
// point that a second call would start from. Without a pitcher nothing changes and the answer is
// false.
bool UIOPitchingTimingAction::ExecTimingActionResult(PitchingTimingResult result) {
    if (!CurrentPlayers::Pitcher()) return false;
    const bool missed = ApplyTimingResult(result);
    m_TimingTouchResult = result;
    if (const Ref<MitManager> mit = MitManager::I()) mit->UpdateImpactPosition(m_LastImpactPositionRate);
    if (m_StrikeArea && m_StrikeArea->BallIcon()) m_StrikeArea->BallIcon()->Object().SetActive(false);
    return missed;
}

bool UIOPitchingTimingAction::ApplyTimingResult(PitchingTimingResult result) {
    UpdateTimingAction();
    UpdateTimingCirclePosition();
    const Ref<InGameManager> manager = InGameManager::I();
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    Vector2 d(0, 0);
    const int control = pitcher && pitcher->MyData() ? pitcher->MyData()->Control() : 0;
    const float ratio = manager ? manager->GetMissRatioConfig(result, control) : 0;
    const Ref<InGameControlManager> controls = InGameControlManager::I();
    const int roll = controls ? controls->GetRandomNumber(100, InGameControlManager::RandomType::Default) : 0;
    bool missed = false;
    // The ratio is cut to whole percents before the comparison: 0.125 becomes 12, so a roll of 11
    // misses and a roll of 12 doesn't. A ratio of 0 can't miss on a roll of 0.
    if (roll < static_cast<int>(ratio * 100)) {
        missed = true;
        if (const GameParameterConfigData* row = manager ? manager->GetMissConfig(result) : nullptr) {
            // A miss replaces the selected point itself and leaves the deflection at zero, so the
            // steps below treat the random point as if it had been aimed at. With no configuration
            // row the aim stays as it was.
            m_LastSelectBallPositionRate = AI::PitchingUtil::GetRandomMissPitchRate(*row);
        }
    } else if (manager) {
        d = manager->CalcAddPositionFromTiming(result);
    }
    const float width = manager ? manager->WidthCursorMoveAreaRate() : 1;
    const float height = manager ? manager->HeightCursorMoveAreaRate() : 1;
    // Bound after the miss branch has run, so both points below start from the replaced aim.
    const Vector2& select = m_LastSelectBallPositionRate;
    // Both points take the same deflection, with x mirrored between the two frames. With a
    // selection of (0.5, 0.2), a deflection of (0.1, -0.3) and limits of 1, the impact is (-0.4,
    // -0.1) and the ball is (0.4, -0.1). Changing one sign alone would part the impact mark from
    // the ball.
    m_LastImpactPositionRate =
        Vector2(Math::Clamp(-select.x + d.x, -width, width), Math::Clamp(select.y + d.y, -height, height));
    if (const Ref<MitManager> mit = MitManager::I()) mit->UpdateImpactPosition(m_LastImpactPositionRate);
    m_LastBallPositionRate =
        Vector2(Math::Clamp(select.x - d.x, -width, width), Math::Clamp(select.y + d.y, -height, height));
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<CatcherControllerSkelton> catcher =
            characters ? characters->CurrentCatcherController().As<CatcherControllerSkelton>() : nullptr) {
        // The ready position is the unclamped aim and the catch position is the clamped, deflected
        // ball, so the catcher's two positions differ by what the timing did.
        catcher->SetReadyBallPos(select);
        catcher->SetBallCatchPos(m_LastBallPositionRate);
    }
    if (const Ref<InGameBallShotManager> shot = InGameBallShotManager::I()) shot->SetCurrentSelectPitchTiming(result);
    m_TimingTouchResult = result;
    switch (result) {
        case PitchingTimingResult::Perfect: PlayTimingPrefect(); break;
        case PitchingTimingResult::Great: PlayInGameSe(SoundId::InGame::Pitching_UI_Great); break;
        case PitchingTimingResult::Nice: PlayInGameSe(SoundId::InGame::Pitching_UI_Good); break;
        case PitchingTimingResult::Bad: PlayInGameSe(SoundId::InGame::Pitching_UI_Bad); break;
        case PitchingTimingResult::Miss: PlayInGameSe(SoundId::InGame::Pitching_UI_Miss); break;
        default: break;
    }
    return missed;
}

// Elapsed share of the cycle, held within 0 and 1. The cycle time and the scale must both be above
// zero; a cycle of 2 with a scale of 1 and a timer of 0.5 gives 0.25.
float UIOPitchingTimingAction::GetTimingValue() const {
    return Math::Clamp(m_TimingTimer / (m_TimingCycleTime * m_TimingAdjustScale), 0.0F, 1.0F);
}

bool UIOPitchingTimingAction::CheckTimingTouchTerm(float now, float& lerpvalue) const {
    lerpvalue = 0;
    if (now - m_TimingStartTime <= 0) return false;
    // Rescales the stretch from the start time to 1 onto 0 to 1: a start of 0.5 and a now of 0.75
    // give 0.5. The start itself still counts as too early, and a now above 1 gives more than 1.
    lerpvalue = (now - m_TimingStartTime) / (1 - m_TimingStartTime);
    return true;
}

void UIOPitchingTimingAction::SetupTimingAction() {
    for (const Ref<SceneObject>& icon : m_TimingResultIcon) {
        if (icon) icon->SetActive(false);
    }
    m_TimingTimer = 0;
    // SetupTimingData leaves Bad in this same field, so whichever of the two setups runs last
    // decides the result held until the touch.
    m_TimingTouchResult = PitchingTimingResult::Perfect;
    m_IsFirstTimingAction = false;
    m_IsTimeOver = false;
    m_IsStopTimer = false;
}

void UIOPitchingTimingAction::SetupTimingData(PitchType /*currentPitch*/) {
    m_TimingCycleTime = m_ConfigPitchingTimingGaugeSettings.param1;
    // Comes out as zero, so IsFreeControlLockTiming is true from the first moment of the cycle.
    m_TimingFreeControlLockTime = m_TimingCycleTime * 0;
    m_TimingAdjustScale = 1;
    m_AdjustPefectRate = 1;
    if (m_TrTimingResultIcons) m_TrTimingResultIcons->SetPosition(BallIconPosition());
    m_TimingTouchResult = PitchingTimingResult::Bad;
}

void UIOPitchingTimingAction::PlayTimingPrefect() {
    PlayInGameSe(SoundId::InGame::Pitching_UI_Perfect);
}

Vector3 UIOPitchingTimingAction::TimingCenter() const {
    return m_sprTimer ? m_sprTimer->Object().Position() : Vector3();
}

}  // namespace Korvex
