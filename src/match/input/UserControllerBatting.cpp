/*
 * Turns the stick vectors of a touch into bat movement, swings and bunts. StartTouch resets the
 * state of the touch, OnTouch moves the bat until the pitch comes within reach and then watches
 * for a flick or a bunt, and OnTouchUp adds the drag to an offset that the next touch starts from.
 * OnTap may then show that a press came too early. Real swings all pass through OnSwing, where
 * m_EnableSwing and m_LockSwing limit them to one per touch.
 */
#include "src/match/input/UserControllerBatting.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/VirtualStick.h"
#include "src/match/input/ZereController.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

using Config = ConfigInfo::ConfigParameter;

const GameParameterConfigData* FindConfig(Config id, bool required) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GameParameterConfigData* record = data ? data->GetGameParameterConfigData(id) : nullptr;
    // Only required records are reported; in either case the constructor keeps the member's
    // default value.
    if (!record && required)
        Engine::Log::Error("The batting controls need configuration " + std::to_string(static_cast<int>(id)));
    return record;
}

std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

bool IsBuntMode() {
    const auto settings = Settings();
    return settings && settings->BuntMode;
}

bool IsChangePowerful() {
    const auto settings = Settings();
    return settings && settings->ChangePowerful;
}

Ref<MitManager> Mit() {
    return MitManager::I();
}

bool CheckLockEnable() {
    const Ref<MitManager> mit = Mit();
    return mit && mit->CheckLockEnable();
}

/// A pitched ball is on its way to the plate: released and neither caught nor hit.
bool IsPitchInFlight() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<PitchingBallBehaviour> ball = shots ? shots->PitchingBallBehaviour() : nullptr;
    return ball && ball->IsValid();
}

bool SwingTimingSuccess() {
    const Ref<MitManager> mit = Mit();
    return mit && mit->SwingTimingSuccess();
}

}  // namespace

UserControllerBatting::UserControllerBatting() {
    m_IsTapBattingMode = FileManager::GetTapBattingMode();
    if (const GameParameterConfigData* lock = FindConfig(Config::Batting_Hybrid_LockRange, true)) {
        m_SwipeLength = UIManager::ConvertInchToPixel(lock->param2);
    }
    if (const GameParameterConfigData* angle = FindConfig(Config::SwingSwipeAngleRange, true)) {
        m_SwipeAngleRange = angle->param1;
    }
    if (const GameParameterConfigData* flick = FindConfig(Config::Input_Flick_Settings, false)) {
        const float min = UIManager::ConvertInchToPixel(flick->param1);
        const float max = UIManager::ConvertInchToPixel(flick->param2);
        // Kept squared so that OnTouch can compare them with a squared length and needs no root.
        m_FlickSqrSpeedMin = min * min;
        m_FlickSqfSpeedMax = max * max;
    }
    // Without this record the range stays 0, so the bunt direction is always clamped to 0.
    if (const GameParameterConfigData* bunt = FindConfig(Config::Bunt_Settings, true)) {
        m_BuntDirectionRange = bunt->param1;
        m_BuntSensitivity = bunt->param2;
    }
}

Ref<BatterControllerSkelton> UserControllerBatting::CurrentBatter() {
    return CurrentPlayers::Batter<BatterControllerSkelton>();
}

bool UserControllerBatting::IsUmpireJudging() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    return umpire && umpire->Judge();
}

bool UserControllerBatting::IsSetupBatting(const Ref<BatterControllerSkelton>& batter) {
    return batter && batter->IsSetupBatting();
}

float UserControllerBatting::FlickThreshold() const {
    // Higher sensitivity lowers the threshold in a straight line from the maximum to the minimum.
    // With squared speeds of 100 and 400, sensitivity 0 gives 400, 0.5 gives 250 and 1 gives 100.
    return m_FlickSqfSpeedMax + (m_FlickSqrSpeedMin - m_FlickSqfSpeedMax) * std::clamp(m_FlickSensitivity, 0.0F, 1.0F);
}

bool UserControllerBatting::CheckFlickDirection(Vector2 dir) const {
    const float half = std::max(0.0F, m_SwipeAngleRange) / 2;
    float angle = std::atan2(dir.y, dir.x) * 180.0F / static_cast<float>(M_PI);
    // Wrapped into 0 to 360 so that one comparison around 90 is enough. With a range of 90 the
    // sector runs from 45 to 135 degrees: straight up is 90 and passes, straight down becomes 270
    // and fails.
    if (angle < 0) angle += 360.0F;
    return 90.0F - half <= angle && angle <= 90.0F + half;
}

void UserControllerBatting::OnSet(bool isTouch, Vector2 touchPos) {
    if (!isTouch) return;
    // For example, with an offset of 10 and a held stick at 30 the offset becomes 40, before any
    // clamping. A next event at 35 then gives 35 - 30 + 40 = 45, a move of 5.
    SetTouchUpPosition(touchPos);
    // The held displacement is now part of the offset, and the stick still measures from where the finger went
    // down: the rest of this touch is measured from where the finger is, so the displacement counts once.
    m_StickOrigin = touchPos;
    StartTouch(touchPos - m_StickOrigin);
}

void UserControllerBatting::ClearTouchParam() {
    m_LastTouchUpPosition = Vector2();
    // Adding zero runs the cleared offset through the clamp as well.
    SetTouchUpPosition(Vector2());
}

void UserControllerBatting::SetTouchUpPosition(Vector2 pos) {
    // Successive drags add up: 20 and then 15 give 35. Clamping the sum each time keeps drags past
    // the edge from piling up, so a drag back takes effect at once.
    m_LastTouchUpPosition = m_LastTouchUpPosition + pos;
    if (const Ref<MitManager> mit = Mit()) {
        m_LastTouchUpPosition = mit->ClampBatRange(m_LastTouchUpPosition, m_SwingCursorSensitivity);
    }
}

void UserControllerBatting::OnTouchDown(Vector2 pos) {
    // An ordinary touch is measured from its own start; only a touch taken over in OnSet has
    // another origin.
    m_StickOrigin = Vector2();
    StartTouch(pos);
}

void UserControllerBatting::StartTouch(Vector2 pos) {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    // A touch refused here leaves m_Touch as the last release set it, false, so OnTouch ignores
    // the rest of it.
    if (!IsSetupBatting(batter) || IsUmpireJudging()) return;
    m_Touch = true;
    m_Lock = false;
    m_LockSwing = false;
    bool swung = false;
    const bool inReach = CheckLockEnable();
    // Remembered for OnTap, which shows the early result for such a press.
    m_PressBeforeReach = !inReach && !IsBuntMode() && IsPitchInFlight();
    m_TouchTravel = 0;
    if (inReach) {
        m_Lock = true;
        m_LockPosition = pos;
        if (m_IsTapBattingMode) {
            // m_EnableSwing still holds the value left by the previous touch. If that is false the
            // attempt does nothing, and SwingCheck below makes it once the flag has been set
            // again; comparing before and after tells whether this one swung.
            const bool couldSwing = m_EnableSwing;
            OnBasicSwingAction();
            swung = couldSwing && !m_EnableSwing;
        }
    }
    // Read again at each touch, so a changed option applies from the next one.
    m_FlickSensitivity = FileManager::GetOptionFlickSensitivity();
    m_SwingCursorSensitivity = FileManager::GetOptionSwingCursorSensitivity();
    // Later positions include the offset kept between touches, so this one does too.
    m_OldTouchPosition = pos + m_LastTouchUpPosition;
    // One swing per touch: a tap that has already swung neither swings again nor may flick.
    m_EnableSwing = !swung;
    batter->ChangePose2Idle();
    // A finger put down with the ball in reach swings without a flick. A bunt whose timing is not
    // yet right is left for OnTouch to try again.
    if (m_Lock && !m_LockSwing && !swung) SwingCheck(batter);
}

void UserControllerBatting::OnTouch(Vector2 pos) {
    if (IsUmpireJudging()) return;
    // The cursor position: the movement of this touch on top of the offset kept from earlier ones.
    const Vector2 pos2 = pos - m_StickOrigin + m_LastTouchUpPosition;
    if (!m_Touch) return;
    // Measured without the offset, because OnTap needs the finger's own movement.
    m_TouchTravel = std::max(m_TouchTravel, (pos - m_StickOrigin).Length());
    Vector2 delta = pos2 - m_LockPosition;
    const bool up = CheckFlickDirection(delta);
    const float threshold = FlickThreshold();
    if (!m_Lock) {
        const Ref<BatterControllerSkelton> batter = CurrentBatter();
        if (!IsSetupBatting(batter)) return;
        bool locked = false;
        if (CheckLockEnable()) {
            m_Lock = true;
            m_LockPosition = pos2;
            // The flick distance counts from the lock point, so the event that locks has covered
            // none of it yet.
            delta = Vector2();
            batter->ChangeBuntImpact();
            locked = true;
        }
        const Ref<MitManager> mit = Mit();
        // The event that locks still places the bat; later events skip this block, so the bat then
        // stays put.
        if (mit) mit->SetBatPosition(pos2, m_SwingCursorSensitivity);
        if (IsBuntMode()) {
            if (!IsChangePowerful() && mit) {
                // The horizontal blend follows the mitt and the vertical one the bat.
                batter->SetBuntBlend(Vector2(mit->GetMitPositionRate().x, mit->GetBatPositionRate().y));
            }
            // IsBuntMode has just found the settings, so they are used without a check. With a
            // sensitivity of 100 and a range of 0.3, x = 20 gives 0.2 and x = 50 is cut from 0.5
            // to 0.3.
            Settings()->BuntDirection =
                std::clamp(pos2.x / m_BuntSensitivity, -m_BuntDirectionRange, m_BuntDirectionRange);
        }
        const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const Ref<PitcherControllerSkelton> pitcher =
            characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
        // The practice swing needs a finished batting tutorial and a pitcher who has not begun his
        // motion. A fast drag in any direction will do, as the flick direction is not tested.
        if (!IsBuntMode() && tutorial && tutorial->IsTutorialEnd(TutorialId::Batting) && pitcher &&
            !pitcher->IsPitchingMotionStarted()) {
            if (delta.Length() >= m_SwipeLength && (pos2 - m_OldTouchPosition).SqrLength() > threshold) OnPreSwing();
        }
        // Without a lock there is nothing to swing at, so only the position is kept for the next
        // speed measurement.
        if (!locked) {
            m_OldTouchPosition = pos2;
            return;
        }
    }
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (up && batter && !batter->IsBunting()) {
        // Speed is the movement since the previous event. With a threshold of 250, a step of 16
        // units (256) swings and one of 15 (225) does not.
        if (delta.Length() >= m_SwipeLength && (pos2 - m_OldTouchPosition).SqrLength() > threshold) SwingCheck(batter);
    } else if (batter && batter->IsBunting() && SwingTimingSuccess()) {
        // A bunt needs no flick: it is made at the first event whose timing is right.
        OnBuntSwingAction();
    }
    m_OldTouchPosition = pos2;
}

void UserControllerBatting::OnTouchUp(Vector2 pos) {
    if (m_Touch && !IsChangePowerful() && IsBuntMode()) {
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        const Ref<SceneObject> ball = shots ? shots->Ball() : nullptr;
        // With no ball the depth is 18, beyond the limit of 5, so letting go then never feints.
        const float z = ball ? ball->LocalPosition().z : kNoBallDepth;
        if (z <= BuntLookBallPos) {
            if (const Ref<BatterControllerSkelton> batter = CurrentBatter()) batter->BuntLook(true);
            MatchPeer::SendBuntSwitch(false, true);
        }
    }
    m_Touch = false;
    m_Lock = false;
    // Blocks swings between touches until StartTouch clears it. m_EnableSwing is left alone, since
    // OnTap reads it to learn whether this touch swung.
    m_LockSwing = true;
    // Cleared only after the feint check above has read it.
    if (const auto settings = Settings()) settings->ChangePowerful = false;
    m_TouchTravel = std::max(m_TouchTravel, (pos - m_StickOrigin).Length());
    // The drag must be added before the origin is reset, or a touch taken over in OnSet would
    // count its first part twice.
    SetTouchUpPosition(pos - m_StickOrigin);
    m_StickOrigin = Vector2();
}

void UserControllerBatting::OnTap(Vector2 pos) {
    // A tap is a press meant as a swing: one made while the ball was not yet close enough for a press to swing, that
    // did not swing later in its touch, and whose finger stayed where it went down. The stick follows the finger only
    // at its moves, so the release's own point counts too: a quick drag can cover most of its way as it lifts.
    const bool pressBeforeReach = m_PressBeforeReach;
    // Used up at once, so one press shows at most one result.
    m_PressBeforeReach = false;
    if (!pressBeforeReach || !m_EnableSwing) return;
    if (const Ref<ZereController> touchpad = InGameManager::IsValid() ? InGameManager::I()->Touchpad() : nullptr) {
        const Vector2 screen(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
        const Vector3 down = touchpad->LastTouchDownPosition();
        // The tap arrives in pixels, so both points are converted before they are compared with
        // the travel, which is in virtual units.
        const Vector2 lifted = VirtualStick::ToVirtual(pos, screen) - VirtualStick::ToVirtual({down.x, down.y}, screen);
        m_TouchTravel = std::max(m_TouchTravel, lifted.Length());
    }
    // At 160 units to the inch, the slack of 8 is a twentieth of an inch.
    if (m_TouchTravel > kPressSlack) return;
    if (IsUmpireJudging() || IsBuntMode() || !InGameManager::IsValid() ||
        !InGameExtension::IsBatting(InGameManager::Phase())) {
        return;
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayBatttingTimingResult(true);
}

void UserControllerBatting::SwingCheck(Ref<BatterControllerSkelton> batter) {
    const bool bunting = batter && batter->IsBunting();
    // A bunt waits for its timing, while an ordinary swing is always ready.
    const bool ready = bunting ? SwingTimingSuccess() : true;
    if (!ready || !IsSetupBatting(batter)) return;
    // A bunting batter bunts: the basic swing does nothing in bunt mode.
    if (bunting) {
        OnBuntSwingAction();
    } else {
        OnBasicSwingAction();
    }
    // Set after the action, because OnSwing refuses while it is set. It is set even if OnSwing
    // refused, so the touch gets no further swing.
    m_LockSwing = true;
}

void UserControllerBatting::OnBasicSwingAction() {
    // Tests the mode in the settings, whereas SwingCheck asks the batter himself.
    if (IsSetupBatting(CurrentBatter()) && !IsBuntMode()) OnSwing(Vector2());
}

void UserControllerBatting::OnBuntSwingAction() {
    if (IsSetupBatting(CurrentBatter())) OnSwing(Vector2());
}

void UserControllerBatting::OnPreSwing() {
    // Live touches must not move the batter during a replay.
    if (InGameReplayManager::IsReplayMode()) return;
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (batter && !batter->IsBunting()) batter->ExecPreSwing();
}

void UserControllerBatting::OnSwing(Vector2 /*direction*/) {
    // The gate for each swing: none in a replay, after this touch has swung, or once swings are
    // locked. The direction is ignored, so a flick's angle does not shape the swing.
    if (InGameReplayManager::IsReplayMode() || !m_EnableSwing || m_LockSwing) return;
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (!batter || !batter->IsSetupSwing()) return;
    if (batter->IsBunting()) {
        batter->ReqBuntSwing();
    } else {
        batter->ReqSwing();
    }
    batter->OnBallTouchFromEventFromLogic(Vector2());
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (!field || !field->IsExistBall()) {
        // The pitch progress goes with the swing to tell when it was made; without a shot manager
        // it is 0.
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        MatchPeer::SendSwing(shots ? shots->PitchProgress() : 0.0F);
    }
    // Cleared only once the swing has been requested, so an attempt refused above does not use up
    // the touch.
    m_EnableSwing = false;
}

void UserControllerBatting::OnFlickAction(Vector2 dir) {
    // Swings only while the cursor is unlocked, unlike the flick in OnTouch, which needs the lock.
    if (m_Lock) return;
    if (IsSetupBatting(CurrentBatter()) && !IsBuntMode()) OnSwing(dir);
}

void UserControllerBatting::OnPowerfulSwingAction(Vector2 dir) {
    if (!IsSetupBatting(CurrentBatter())) return;
    // Turned on before the swing so that it is already in force when the batter is asked; it stays
    // on even if OnSwing refuses.
    if (const auto settings = Settings()) settings->PowerfulMode = true;
    OnSwing(dir);
}

}  // namespace Korvex
