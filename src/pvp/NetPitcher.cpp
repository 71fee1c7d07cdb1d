/*
 * Plays one delivery on two clients. The pitching side sends a promised packet and starts its own
 * motion or pitch only in the acknowledgement callback, while the batting side starts on receipt,
 * so neither runs a delivery that the other never got. A received pitch is checked first, then
 * loaded into the shot, mitt and shift state, and executed last. Nothing is stored here: the state
 * lives in the match settings and managers, which are looked up anew at each use because they may
 * be absent.
 */
#include "src/pvp/NetPitcher.h"

#include <cmath>

#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/RealtimeNet.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {
namespace {

// Null while no match is running, so callers test the result before use.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// Looked up at the moment of use, not captured by the callbacks: an acknowledgement comes later,
// when the pitcher or the whole match may be gone.
Ref<PitcherControllerSkelton> CurrentPitcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
}

// With `promise` the peer's receipt is acknowledged and `onReceive` then runs. Without a
// connection nothing is sent and the callback is not called.
void Send(const Network::IPacketData& body, bool promise, Action onReceive = nullptr) {
    if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(body, NetFilter::Type::Defense, promise, onReceive);
}

// Guards the cast from the wire's plain integer to ShiftType. Num is the count, so the accepted
// values are 0 to Num - 1.
bool IsShift(int32_t value) {
    return value >= 0 && value < static_cast<int32_t>(ShiftType::Num);
}

/// The fielders move to a new shift, for the outs and runners as they stand.
void ChangeShift(ShiftType shift) {
    const std::shared_ptr<InGameSettings> settings = Settings();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!settings) return;
    // The setting is what ReceivePitch compares with, so it is updated even when there are no
    // characters to move.
    settings->defenseShift = shift;
    // Without a score book the fielders are placed as for no outs and a default diamond.
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (characters)
        characters->ChangeShift(shift, book ? book->Out() : 0, book ? book->DiamondCount() : DiamondCountData());
}

}  // namespace

void NetPitcher::SendPrePitch() {
    if (InGameNet::IsStandAlone()) return;
    // The own motion gets the pitcher's waiting time as its second argument, where ReceivePrePitch
    // passes zero.
    Send(Network::PrePitch(), true, [] {
        if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher())
            pitcher->StartPitchingMotion(pitcher->releaseMinTime(), pitcher->pitchingWaitTime());
    });
}

void NetPitcher::SendPitch(PitchType pitch, float pitchingSpeed, ShiftType shift, Vector3 strikePoint,
                           Vector3 areaCursorRate, PitchingTimingResult timingResult, int pitchLevel, float knuckleRot,
                           bool isMiss) {
    if (InGameNet::IsStandAlone()) return;
    Network::Pitch body;
    body.PitchType = pitch;
    body.PitchingSpeed = pitchingSpeed;
    body.ShiftType = static_cast<int32_t>(shift);
    body.StrikePosition = strikePoint;
    // Only x and y travel: a rate of (0.5, 0.25, 1) is sent as (0.5, 0.25).
    body.AreaCursorRate = Vector2(areaCursorRate.x, areaCursorRate.y);
    body.TimingResult = timingResult;
    body.PitchLevel = pitchLevel;
    body.KnuckleRot = knuckleRot;
    body.IsMiss = isMiss;
    // Shown before the send, so that the acknowledgement cannot hide the overlay before it is up.
    if (const Ref<UIManager> ui = UIManager::I()) ui->ShowConnectingScreen();
    Send(body, true, [] {
        if (const Ref<UIManager> ui = UIManager::I()) ui->HideConnectingScreen();
        if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ExecPitchingActionFromNet(true);
    });
}

void NetPitcher::SendShiftChange(ShiftType shift) {
    if (InGameNet::IsStandAlone()) return;
    Network::Shift body;
    body.ShiftType = static_cast<int32_t>(shift);
    // Needs no promise: should this packet be lost, the next Pitch carries the shift too, and
    // ReceivePitch applies it when it differs.
    Send(body, false);
}

void NetPitcher::ReceivePrePitch(const Network::PrePitch&) {
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher())
        pitcher->StartPitchingMotion(pitcher->releaseMinTime(), 0.0F);
}

void NetPitcher::ReceivePitch(const Network::Pitch& pitch) {
    // These values index the pitch tables and feed the ball's flight.
    const bool finite = std::isfinite(pitch.PitchingSpeed) && std::isfinite(pitch.KnuckleRot) &&
                        std::isfinite(pitch.StrikePosition.x) && std::isfinite(pitch.StrikePosition.y) &&
                        std::isfinite(pitch.StrikePosition.z) && std::isfinite(pitch.AreaCursorRate.x) &&
                        std::isfinite(pitch.AreaCursorRate.y);
    const bool known = pitch.PitchType < PitchType::NUM && IsShift(pitch.ShiftType) &&
                       static_cast<int>(pitch.TimingResult) >= 0 && pitch.TimingResult < PitchingTimingResult::Num;
    // One bad value drops the whole pitch, and it does so before anything is stored, so the
    // managers never hold a mix of this pitch and the last one.
    if (!finite || !known) {
        Engine::Log::Warning("[Realtime:g]A pitch with values out of their range is dropped");
        return;
    }
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (shots) shots->SetCurrentSelectPitchType(pitch.PitchType);
    const std::shared_ptr<InGameSettings> settings = Settings();
    const auto shift = static_cast<ShiftType>(pitch.ShiftType);
    // Usually a Shift packet has already moved the fielders; they move here only if the pitch
    // names another shift than the one in force.
    if (settings && settings->defenseShift != shift) ChangeShift(shift);
    if (const Ref<MitManager> mit = MitManager::I()) {
        mit->SetImpactPosition(pitch.StrikePosition);
        mit->SetPitchingMitPositionRate(pitch.AreaCursorRate);
    }
    if (shots) {
        shots->SetCurrentSelectPitchTiming(pitch.TimingResult);
        shots->SetCurrentSelectPitchLevel(pitch.PitchLevel);
        shots->SetPitchingSpeed(pitch.PitchingSpeed);
        shots->SetKnuckleRot(pitch.KnuckleRot);
        shots->SetIsMiss(pitch.IsMiss);
    }
    // Stays last: the ball's values and the mitt's position must be in place when the pitch is
    // executed.
    if (const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher()) pitcher->ExecPitchingActionFromNet(true);
}

void NetPitcher::ReceiveShift(const Network::Shift& shift) {
    if (!IsShift(shift.ShiftType)) return;
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    // Once the delivery is under way the fielders keep their shift.
    if (pitcher && pitcher->IsPitching()) return;
    ChangeShift(static_cast<ShiftType>(shift.ShiftType));
}

}  // namespace Korvex
