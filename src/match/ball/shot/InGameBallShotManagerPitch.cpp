/*
 * Moves a pitched ball along its precomputed path and tells the rest of the match when it crosses
 * the strike zone and reaches the catcher. Co_BallAnimation is the driver: once a frame it turns
 * elapsed time and pitch speed into a progress from 0 to 1, then publishes that as m_PitchProgress
 * and m_CurrentTimingIndex. The query methods read this shared progress, with m_LastPathLength and
 * m_PitchingSpeed, to answer questions about the ball now or some seconds ahead. In a networked
 * match the flight can halt at the strike zone until a catch or hit result arrives, and a received
 * hit suppresses the catch events at the end.
 */
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/KTool.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/shot/ShotManagerServices.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/SpeedGun.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/MatchNet.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/events/InGameEventManager.h"

// The pitch flight: the pitched ball moved along its precomputed path once a frame, at the pace of the pitch speed.

namespace Korvex {

namespace {

// Counted in path entries, not rendered frames: GetPredictionPoint adds it to the entry index of
// the current progress.
constexpr int kTimingLookAhead = 3;
constexpr int kSyncTimeoutError = 4005;

// Falls back to the engine's own scale when there is no time manager, so the pause check in the
// flight loop works either way.
float CurrentTimeScale() {
    const Ref<TimeManager> time = TimeManager::I();
    return time ? time->CurrentTimeScale() : Time::Scale();
}

}  // namespace

// Expects m_ball to hold the path already. Without a path or a behaviour it logs and ends before
// any shot callback runs, so no catch follows from it.
Routine InGameBallShotManager::Co_BallAnimation(Ref<SceneObject> objBall, Baseball::Hand pitchingHand,
                                                PitchType pitchtype, float ballSpeed) {
    m_CurrentTimingIndex = 0;
    m_PitchProgress = 0.0f;
    objBall->CallByName("OnStartTween");
    const std::shared_ptr<InGameSettings> settings =
        InGameManager::I() ? InGameManager::GameSettings() : std::shared_ptr<InGameSettings>();
    const Ref<Korvex::PitchingBallBehaviour> behaviour = objBall->GetComponent<Korvex::PitchingBallBehaviour>();
    if (!behaviour || !m_ball) {
        Engine::Log::Error("InGameBallShotManager: the pitched ball has no path or behaviour");
        co_return;
    }

    // Kept in a member because the look-ahead queries below need the length to turn seconds into
    // progress. Until it is set above zero they return their fallback values.
    m_LastPathLength = static_cast<float>(m_ball->GetTotalFrame());
    const float strikezoneZ = ShotServices::StrikeZoneZ();
    bool isOverSwingZone = false;
    bool isOverStrikeZone = false;

    // Kilometres per hour become metres per second: 144 gives 40. The distance flown is later
    // divided by the number of path entries, so one entry counts as one metre of flight.
    const float realSpeedByMS = ballSpeed * 1000.0f / 3600.0f;
    const float totalFrame = static_cast<float>(m_ball->GetTotalFrame());
    const float frameStep = 1.0f / static_cast<float>(Time::TargetFrameRate());
    // The flight starts two target frames in, not at the release point. At 60 frames a second and
    // 40 metres per second, current starts at about 1.33, which is progress 0.067 on a path of 20
    // entries.
    float progressTime = 2.0f * frameStep;
    float current = 2.0f * frameStep * realSpeedByMS;
    float nowValue = current / totalFrame;

    if (m_OnShotSetup) m_OnShotSetup(m_ball, ballSpeed);
    behaviour->SetPosition(m_ball->GetPointAt(nowValue));
    // With perfect shots disabled the behaviour is given Nice whatever timing the pitcher
    // achieved; m_CurrentSelectPitchTiming itself stays unchanged, and GetAnimationRate still
    // reads it.
    const bool perfectOff = settings && settings->IsDisabledShotPerfect;
    behaviour->OnShot(perfectOff ? PitchingTimingResult::Nice : m_CurrentSelectPitchTiming);
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->PitchData()) {
        const PitchParameter& p = data->PitchData()->GetPitchParameter(pitchtype);
        behaviour->PlayRotation(KTool::GetBallRotation(p.RotationDirection, pitchingHand), p.RotationSpeed);
    }
    const Ref<SwingZone> lockZone = ShotServices::GetLockZone();
    const Ref<SwingZone> swingZone = ShotServices::GetSwingZone();
    // The lock zone is shrunk to nothing until the ball comes near enough; the loop below gives it
    // its real size once.
    if (lockZone) lockZone->ResizeZone(0.0f, -100.0f, 0.0f);

    // Seconds before the end of the path become a distance, so a faster pitch starts the catcher
    // further from the end. With 0.2 seconds, 40 metres per second and 20 entries, the mark would
    // be 20 - 8 = 12.
    const float startCatchTime = totalFrame - CatcherControllerSkelton::kCatchStartSeconds * realSpeedByMS;
    const float moveCatchTime = totalFrame - CatcherControllerSkelton::kCatchMoveSeconds * realSpeedByMS;
    bool isStartCatch = false;
    bool isFirstPassDone = false;

    // Each pass advances the ball by one frame's time. While the time scale is zero or below, the
    // pass waits here and neither progress nor callbacks move.
    for (;;) {
        while (CurrentTimeScale() <= 0.0f) co_await NextFrame();

        const float dt = Time::Delta();
        progressTime += dt;
        if (m_OnShotUpdate) m_OnShotUpdate(progressTime);
        current += dt * realSpeedByMS;
        // Only the progress is capped at 1; current keeps growing, and the catch marks below are
        // compared with it.
        nowValue = Math::Min(1.0f, current / totalFrame);
        const Vector3 vPos = m_ball->GetPointAt(nowValue);

        const Vector3 ahead = GetPredictionPoint(kTimingLookAhead, nowValue, ballSpeed, dt);
        m_PredictionSwingTimingBallPositionAdditionalZ = ahead.z - vPos.z;

        // Happens once per pitch, on the first pass where the point m_configLockFrame entries
        // ahead has reached the zone's centre; z falls as the ball nears the catcher. With the
        // ball at z 3.8, the lock point at 0.8 and the centre at 1, half is 3 + 1 = 4, so the zone
        // is resized with 8, 1 and 8.
        if (!isOverSwingZone && swingZone) {
            const Vector3 lockPoint = GetPredictionPoint(m_configLockFrame, nowValue, ballSpeed, dt);
            const float centerZ = swingZone->centerZ();
            if (lockPoint.z <= centerZ) {
                isOverSwingZone = true;
                const float half = (vPos.z - lockPoint.z) + centerZ;
                if (lockZone) lockZone->ResizeZone(2.0f * half, centerZ, 2.0f * half);
            }
        }

        // The flag lets the crossing event fire once, and also switches the impact position
        // further down from the live ball to the fixed strike zone point.
        if (!isOverStrikeZone && vPos.z <= strikezoneZ) {
            if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnPitchingBallOverStrikezone();
            isOverStrikeZone = true;
            // A referee's pitch waits for the batting member's result whichever side bats, as the pitching client's
            // does: the swing that the batting member made then meets the ball where it met his.
            const bool waitsForBatter =
                InGameManager::I() && (InGameManager::IsPitchingPhase() || MatchNet::IsReferee());
            // A result that came in before the ball got here makes the wait needless, so both
            // receive flags are tested before the shared waiting flag is raised.
            if (!MatchNet::IsStandAlone() && waitsForBatter && !m_IsAlreadyReceiveCatch && !m_IsAlreadyReceiveHit) {
                // Real time is used so that the timeout still runs when game time is slowed or
                // stopped.
                const float sTime = static_cast<float>(Time::Real());
                MatchNet::SetWaitingPitchingAndBatting(true);
                while (MatchNet::IsWaitingPitchingAndBatting() && !m_IsAlreadyReceiveCatch && !m_IsAlreadyReceiveHit) {
                    // On timeout the routine ends at once: the finish callback, the speed gun and
                    // the catch events below do not run, and the waiting flag is left raised.
                    if (static_cast<float>(Time::Real()) - sTime > SYNC_WAIT_TIME_OUT) {
                        if (IMatchRelay* relay = MatchNet::FindRelay()) relay->OnError(kSyncTimeoutError);
                        Engine::Log::Error(Format(
                            "SyncTimeout({0})[{1}]:IsWaitingPitchingAndBatting={2},m_IsAlreadyReceiveCatch={3},"
                            "m_IsAlreadyReceiveHit={4}",
                            MatchNet::IsOnline() ? "Online" : "Offline", Object().Name(),
                            MatchNet::IsWaitingPitchingAndBatting(), m_IsAlreadyReceiveCatch, m_IsAlreadyReceiveHit));
                        co_return;
                    }
                    if (IMatchRelay* relay = MatchNet::Relay()) relay->AwaitPeer();
                    co_await NextFrame();
                }
            }
        }

        // The catcher's moves begin on the second pass at the earliest, after the ball has been
        // placed on the path by the loop. Starting comes before moving because the second test
        // needs isStartCatch.
        if (isFirstPassDone) {
            if (!isStartCatch && current >= startCatchTime) {
                isStartCatch = true;
                ShotServices::StartCatching(ballSpeed);
            }
            if (isStartCatch && current >= moveCatchTime) {
                // The ratio is 0 at the move mark and 1 at the path's end. It is not capped here,
                // and can pass 1 if a received hit keeps the loop going.
                ShotServices::CatchingMoveStrikePosToCatchPos((current - moveCatchTime) / (totalFrame - moveCatchTime));
            }
        }

        behaviour->MovePosition(vPos);
        m_PitchProgress = nowValue;
        // Rounds up, so any progress above zero gives at least index 1. If TimingDivideCount were
        // 101, progress 0.255 would give 25.5 and so index 26. TimingIndexAhead must use the same
        // formula.
        m_CurrentTimingIndex = Math::CeilToInt(static_cast<float>(TimingDivideCount - 1) * nowValue);
        ShotServices::UpdateImpactPositionXY(isOverStrikeZone ? m_ShotBallPointOnStrikeZone : vPos);

        // A received hit keeps the loop going even at the path's end, so the catch steps below are
        // reached only without one. Otherwise the flight ends at progress 1 or once the ball is
        // level with the catcher's hand, whichever comes first.
        if (m_IsAlreadyReceiveHit || (nowValue < 1.0f && vPos.z > PitchingBall::CatcherHandPointZ)) {
            isFirstPassDone = true;
            co_await NextFrame();
            continue;
        }
        break;
    }

    if (m_OnShotFinish) m_OnShotFinish();
    while (behaviour && behaviour->IsExternalManagement()) co_await NextFrame();
    // The early notice goes out before the judging delay and the catch itself after it. Both
    // methods test for a hit separately, because one may arrive during the delay.
    OnPreCatcherCatch();
    co_await Seconds(JUDGE_WAIT_SECONDS);
    // One above the highest index the flight can give, so a finished pitch can be told from a ball
    // at the very end of its path.
    m_CurrentTimingIndex = TimingDivideCount;
    m_SpeedGun->Trigger(pitchtype, ballSpeed);
    OnCatcherCatch();
}

// Time needed to fly the given share of the path. Progress 0.5 on 20 entries at 144 is 10 / 40 =
// 0.25 seconds. The negated comparison also turns away a speed that is not a number.
float InGameBallShotManager::PitchFlightSeconds(float progress) const {
    const float metresPerSecond = m_PitchingSpeed * 1000.0f / 3600.0f;
    if (!(metresPerSecond > 0.0f) || !std::isfinite(progress)) return 0.0f;
    return Math::Clamp(progress, 0.0f, 1.0f) * m_LastPathLength / metresPerSecond;
}

// Assumes constant speed from the current progress and stops at the path's last point. 0.1 seconds
// at 40 metres per second on 20 entries adds 0.2 to the progress.
Vector3 InGameBallShotManager::PitchPointAhead(float seconds) const {
    if (!m_ball || !(m_LastPathLength > 0.0f)) return Vector3::Zero;
    const float metresPerSecond = m_PitchingSpeed * 1000.0f / 3600.0f;
    return m_ball->GetPointAt(Math::Min(1.0f, m_PitchProgress + seconds * metresPerSecond / m_LastPathLength));
}

// Applies the flight loop's own test for going on, leaving hits aside. Progress is not capped
// here, because reaching 1 has to count as no longer flying.
bool InGameBallShotManager::IsPitchFlyingAhead(float seconds) const {
    if (!m_ball || !(m_LastPathLength > 0.0f)) return false;
    const float metresPerSecond = m_PitchingSpeed * 1000.0f / 3600.0f;
    const float progress = m_PitchProgress + seconds * metresPerSecond / m_LastPathLength;
    return progress < 1.0f && m_ball->GetPointAt(progress).z > PitchingBall::CatcherHandPointZ;
}

// Predicts the index the flight loop would store after the given time. After the catch, or for a
// time of zero or less, the stored index is returned so that the final value is not recalculated.
int InGameBallShotManager::TimingIndexAhead(float seconds) const {
    if (!(seconds > 0.0f) || m_PitchingBallIsCatched || !m_ball || !(m_LastPathLength > 0.0f)) {
        return m_CurrentTimingIndex;
    }
    const float metresPerSecond = m_PitchingSpeed * 1000.0f / 3600.0f;
    const float progress = Math::Min(1.0f, m_PitchProgress + seconds * metresPerSecond / m_LastPathLength);
    return Math::CeilToInt(static_cast<float>(TimingDivideCount - 1) * progress);
}

// Repeats the flight loop's lock test at a future progress, so the two must change together. The
// zero passed as the last argument has no effect, since GetPredictionPoint ignores it.
bool InGameBallShotManager::IsLockZonePlacedAhead(float seconds) const {
    const Ref<SwingZone> swingZone = ShotServices::GetSwingZone();
    if (!m_ball || !swingZone || !(m_LastPathLength > 0.0f)) return false;
    const float metresPerSecond = m_PitchingSpeed * 1000.0f / 3600.0f;
    const float progress = Math::Min(1.0f, m_PitchProgress + seconds * metresPerSecond / m_LastPathLength);
    return GetPredictionPoint(m_configLockFrame, progress, m_PitchingSpeed, 0.0f).z <= swingZone->centerZ();
}

// Looks up a whole path entry, whereas the float calls to GetPointAt take a progress. Three ahead
// at progress 0.5 of 40 entries is entry 23. Near the end the entry can exceed the path's count,
// and it is passed on unbounded.
Vector3 InGameBallShotManager::GetPredictionPoint(int predictionFrame, float nowValue, float, float) const {
    if (!m_ball) return Vector3::Zero;
    const float totalFrame = static_cast<float>(m_ball->GetTotalFrame());
    const int entry = static_cast<int>(static_cast<float>(predictionFrame) + totalFrame * nowValue);
    return m_ball->GetPointAt(entry);
}

Vector3 InGameBallShotManager::GetPositionOnPitchPath(float t) const {
    return m_ball ? m_ball->GetPointAt(t) : Vector3::Zero;
}

// Counts back from the end of the path: 30 before the end of 100 entries is entry 70. A preFrame
// longer than the path gives the first entry.
Vector3 InGameBallShotManager::GetBatterStepEndMotionStartPoint(int preFrame) const {
    if (!m_ball) return Vector3::Zero;
    return m_ball->GetPointAt(Math::Max(0, m_ball->GetTotalFrame() - preFrame));
}

float InGameBallShotManager::GetAnimationRate() const {
    float strength = 1.0f;
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->PitchData())
        strength = data->PitchData()->GetStrength(m_CurrentSelectPitchType);
    const GameParameterConfigData* cursor = m_BallCursorAnimationCoefficient;
    const float cap = cursor ? Math::Min(cursor->param2, 1.0f - Math::Pow(cursor->param1, strength)) : 0.0f;
    float f = 0.0f;
    if (const GameParameterConfigData* start = m_ConfigPitchinActionBallCursorMoveStart) {
        switch (m_CurrentSelectPitchTiming) {
            case PitchingTimingResult::Perfect: f = start->param1; break;
            case PitchingTimingResult::Great: f = start->param2; break;
            case PitchingTimingResult::Nice: f = start->param3; break;
            default: f = start->param4; break;
        }
    }
    const float threshold = cap * Math::Clamp01(f);
    // Also avoids a division by zero: at a threshold of 1, progress cannot be greater, so the
    // method returns here.
    if (m_PitchProgress <= threshold) return 0.0f;
    return Math::Clamp01((m_PitchProgress - threshold) / (1.0f - threshold));
}

void InGameBallShotManager::OnPreCatcherCatch() {
    if (!m_ShotPitchingBall || m_IsAlreadyReceiveHit) return;
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnPitchingBallPreCatch();
}

// The caught flag is set before the event goes out, so listeners that ask for TimingIndexAhead
// already get the final index.
void InGameBallShotManager::OnCatcherCatch() {
    if (!m_ShotPitchingBall || m_IsAlreadyReceiveHit) return;
    Engine::Tweens::Kill(m_ShotPitchingBall);
    m_PitchingBallIsCatched = true;
    if (const Ref<InGameEventManager> events = InGameEventManager::I()) events->OnPitchingBallCatch();
}

// The receive flag makes a later strike zone crossing skip its wait; clearing the waiting flag
// releases a flight that is already held there.
void InGameBallShotManager::ReceivePreCatcherCatch() {
    m_IsAlreadyReceiveCatch = true;
    if (MatchNet::IsWaitingPitchingAndBatting()) MatchNet::SetWaitingPitchingAndBatting(false);
}

Vector3 InGameBallShotManager::PointOnCatcherCatch() const {
    return m_ball ? m_ball->GetPointAtCatcherCatch() : Vector3::Zero;
}

}  // namespace Korvex
