/*
 * Flies the ball in play by simulating the whole flight up front and then replaying its records,
 * one per physics step. Hit, Throw and Fumble all launch through Shot; Hit also works out in
 * advance whether the flight will be a home run, a foul or a dead ball. As m_AliveFrame advances,
 * CheckEvent compares it with the frames found in the flight and makes the matching umpire call.
 * m_IsEventRunning lets one deciding call through per play, and OnCatch stops the replay until the
 * next launch.
 */
#include "src/match/ball/BattingBallBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/registry/PoolManager.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/umpire/InGameUmpire.h"

namespace Korvex {

REGISTER(BattingBallBehaviour)

Vector3 BattingBallBehaviour::THROW_ANGULAR_VELOCITY = Vector3(0.0f, 0.0f, 0.0f);

namespace {

// Home plate: the point fouls after a bounce are measured from.
constexpr Vector3 kHomeBasePoint = Vector3(0.0f, 0.0f, 0.0f);
// A batted ball predicted to come down with z below this is called foul when it touches the
// ground, whatever the foul lines say.
constexpr float kNearHomebaseFoulZ = 0.2f;
// Fall lengths in metres from which the crowd cheers a batted ball big or middle when it lands.
constexpr float kBigCheerFallLength = 80.0f;
constexpr float kMiddleCheerFallLength = 45.0f;

float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// The rows of the master data held by the state holder.
const GameParameterConfigData* Row(ConfigParameter id) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data ? data->GetGameParameterConfigData(id) : nullptr;
}

// The rows that every launch reads; a missing one counts as all zeros, so a launch still flies, without spin.
const GameParameterConfigData& RowOrZero(ConfigParameter id) {
    // Static, because callers keep a reference to the row beyond this call.
    static const GameParameterConfigData kZero;
    const GameParameterConfigData* row = Row(id);
    return row ? *row : kZero;
}

}  // namespace

void BattingBallBehaviour::OnCreated() {
    Initialize();
    m_Radius = 0.05f;
    m_isShadow = true;
}

// Clears what belongs to one batted ball and reads the speed row again. The foul-zone flag, the
// skip-event flag and the live-cue flags are not touched here; OnSpawn clears those.
void BattingBallBehaviour::Initialize() {
    m_TouchedGround = false;
    m_IsEventRunning = false;
    m_DontCollideStage = false;
    m_isCatchedOnce = false;
    IsOccurCatchError = false;
    m_Fumble = false;
    m_SkipNextFrame = false;
    IsCatch = false;
    IsFinishedCalculatingTrajectory = false;
    m_IsCallFoul = false;
    m_owner = nullptr;
    m_Velocity = Vector3::Zero;
    // Null when the row is missing; Hit then leaves the launch speed as it is.
    m_ConfigBattingBallHighSpeedCoeff = Row(ConfigParameter::Batting_BallHighSpeed);
    if (const GameParameterConfigData* row = m_ConfigBattingBallHighSpeedCoeff) {
        m_battingBallHighSpeedMinBefore = InGameUtility::KmhToMs(row->param1);
        m_battingBallHighSpeedMaxBefore = InGameUtility::KmhToMs(row->param2);
        m_battingBallHighSpeedMinAfter = InGameUtility::KmhToMs(row->param3);
        m_battingBallHighSpeedMaxAfter = InGameUtility::KmhToMs(row->param4);
    }
}

// Maps the speed range param1..param2 onto param3..param4, all in km/h, along a curve with
// exponent param5, and keeps the direction. With 100, 160, 100, 130 and exponent 1, a launch at
// 130 gives t = 0.5 and leaves at 115. Slower launches than param1 pass unchanged; faster ones
// than param2 all leave at param4.
Vector3 BattingBallBehaviour::RemapHighSpeed(const Vector3& velocity, const GameParameterConfigData& row) {
    const float minBefore = InGameUtility::KmhToMs(row.param1);
    const float maxBefore = InGameUtility::KmhToMs(row.param2);
    const float minAfter = InGameUtility::KmhToMs(row.param3);
    const float maxAfter = InGameUtility::KmhToMs(row.param4);
    const float s = velocity.Length();
    if (s < minBefore) return velocity;
    const float t = std::clamp((s - minBefore) / (maxBefore - minBefore), 0.0f, 1.0f);
    const float speed = Lerp(minAfter, maxAfter, std::pow(t, row.param5));
    return velocity.Normalized() * speed;
}

Vector3 BattingBallBehaviour::HitAngularVelocity(const Vector3& velocity, bool powerful,
                                                 OpositeHitterType opositeHitterType,
                                                 const GameParameterConfigData& spinRow) {
    const float lo = InGameUtility::KmhToMs(spinRow.param1);
    const float hi = InGameUtility::KmhToMs(spinRow.param2);
    // With an all-zero row, lo and hi are both 0, so a moving ball divides to infinity and f is
    // held at 1; spin.x still comes out as 0 because both of its ends are 0.
    const float f = std::max(0.0f, std::min((velocity.Length() - lo) / (hi - lo), 1.0f));
    Vector3 spin;
    spin.x = Lerp(spinRow.param3, spinRow.param4, f);
    const Vector3 dir = velocity.Normalized();
    float c = 1.0f;
    // Side spin is halved for a non-powerful hit towards the side that matches the hitter type:
    // Right with positive x, Left with negative x.
    if (!powerful && ((opositeHitterType == OpositeHitterType::Right && dir.x > 0.0f) ||
                      (opositeHitterType == OpositeHitterType::Left && dir.x < 0.0f))) {
        c = 0.5f;
    }
    // For dir.x = 0.5 this gives 15, or 7.5 when halved. A unit direction yields at most 30 * c,
    // which lies inside the 40 * c limits.
    spin.y = std::max(-40.0f * c, std::min(40.0f * c, c * 30.0f * dir.x));
    spin.z = 0.0f;
    return spin;
}

// The order matters: Initialize loads the speed limits used just below, the spin is taken from the
// remapped speed, and the schedule checks need the flight that Shot simulates.
void BattingBallBehaviour::Hit(const Vector3& startPoint, const Vector3& velocity, bool bunt, bool powerful) {
    Initialize();
    Vector3 launch = velocity;
    if (m_ConfigBattingBallHighSpeedCoeff && launch.Length() >= m_battingBallHighSpeedMinBefore) {
        launch = RemapHighSpeed(launch, *m_ConfigBattingBallHighSpeedCoeff);
    }
    const GameParameterConfigData& spinRow =
        RowOrZero(powerful ? ConfigParameter::Power_AngularVelocityZ : ConfigParameter::Meet_AngularVelocityZ);
    m_tmpAngularVelocity = HitAngularVelocity(launch, powerful, m_opositeHitterType, spinRow);
    // A bunt turns off only the powerful flight; the spin row above is still chosen by `powerful`
    // alone.
    Shot(startPoint, launch, m_tmpAngularVelocity, true, powerful && !bunt);
    // Keep these three in this order: the foul check reads the home-run result, and the dead-ball
    // check reads both.
    CheckScheduledToHomerun();
    CheckScheduledToFoul();
    CheckScheduledToBallDead();
    m_AliveFrame = 0;
    // UpdateKinematics advances the frame before it judges, so frame 0 has to be judged here.
    CheckEvent();
    // The ball starts HIT_SKIP_FRAME records into its flight. These steps go through
    // UpdatePhysics, so colliders and events on the skipped records are still reported.
    for (int i = 0; i < HIT_SKIP_FRAME; ++i) UpdatePhysics();
    PutOnBallLayer();
}

void BattingBallBehaviour::Shot(const Vector3& startPos, const Vector3& velocity, const Vector3& angularVelocity,
                                bool doPredictFallPoint, bool isPowerful) {
    if (const Ref<PoolManager> pools = PoolManager::I()) pools->StockIn(Ref<Engine::SceneObject>(&Object()));
    m_AttachedTransform = nullptr;
    // UpdatePhysics does nothing while IsCatch is set, so a ball thrown from the hand would not
    // move without this.
    IsCatch = false;
    m_Velocity = Vector3::Zero;
    SetVelocity(startPos, velocity);
    MakeProjectilePath(startPos, velocity, angularVelocity, doPredictFallPoint, isPowerful);
    if (m_Rigidbody) m_Rigidbody->SetInterpolate(true);
    // Throws and fumbles make no new prediction, so for them this still reads the fall point of
    // the last batted ball.
    m_IsNearHomebaseFoul = m_FallPredictionPoint.z < kNearHomebaseFoulZ;
    ShowShadow();
    SetVisible(true);
}

void BattingBallBehaviour::MakeProjectilePath(const Vector3& startPos, const Vector3& velocity,
                                              const Vector3& angularVelocity, bool doPredictFallPoint,
                                              bool isPowerful) {
    m_ball->Simulate(startPos, velocity, angularVelocity, true, isPowerful);
    if (doPredictFallPoint) {
        m_FlyCatchFrame = m_ball->FindBestFlyCatchFrame(CharacterDefine::BestCatchFlyHeight());
        // A negative first-hit frame reads record 0 instead.
        m_FallPredictionPoint = m_ball->GetPointAt(std::max(0, m_ball->hitFirstFrame()));
        // Distance from the origin plus height, so landing high up counts as longer: a fall at
        // (60, 10, 80) gives about 100.5 + 10 = 110.5.
        m_FallPredictionLength = m_FallPredictionPoint.Length() + m_FallPredictionPoint.y;
    }
    IsFinishedCalculatingTrajectory = true;
}

void BattingBallBehaviour::SetVelocity(const Vector3& startPos, const Vector3& velocity) {
    Object().SetPosition(startPos);
    if (m_Rigidbody) m_Rigidbody->SetPosition(startPos);
    // This scaled value lasts only until the first replayed step, which puts the flight's recorded
    // velocity in its place.
    m_Velocity = velocity * 8.0f;
}

Vector3 BattingBallBehaviour::GetThrowAngularVelocity(bool) {
    // Only x comes from the row, and it is read afresh for each throw. The argument is ignored, so
    // a laser beam spins like any other throw.
    THROW_ANGULAR_VELOCITY.x = RowOrZero(ConfigParameter::ThrowAngularVelocity).param1;
    return THROW_ANGULAR_VELOCITY;
}

bool BattingBallBehaviour::IsOutOfField(const Vector3& position) const {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsOutOfField(position);
}

// A home run crosses the line before its first stage contact, or touches neither stage nor fence.
// With the crossing at frame 210, a first stage contact at 260 makes it a home run, and one at 180
// does not. The remaining case is a ball whose first contact is the fence: it counts if it never
// touches the stage, or first touches it outside the field.
void BattingBallBehaviour::CheckScheduledToHomerun() {
    const Ball& b = *m_ball;
    bool result = false;
    if (b.IsHitHomerunCollision()) {
        const float hr = b.homerunFrame();
        // The stage frame falls back to the last record, so whether the flight touched the stage is asked apart.
        if (hr < static_cast<float>(b.hitStageFirstFrame()) || (!b.IsTouchedStage() && !b.IsHitFence())) {
            result = true;
        } else if (b.IsHitFence() && b.hitFenceFirstFrame() == b.hitFirstFrame()) {
            result = !b.IsTouchedStage() || IsOutOfField(b.GetPointAt(b.hitStageFirstFrame()));
        }
    }
    m_IsScheduledToHomerun = result;
}

void BattingBallBehaviour::CheckScheduledToFoul() {
    const Ball& b = *m_ball;
    bool result = false;
    if (!m_IsScheduledToHomerun && b.IsHitFoulCollision()) {
        const float foul = b.foulFrame();
        // Crossing the foul line at or before the first contact is foul outright. A crossing after
        // the bounce is foul only close to home, measured flat against a squared distance. With
        // the first contact at 120, a crossing at 90 is foul at once, while one at 150 depends on
        // where the ball is then.
        if (foul > static_cast<float>(b.hitFirstFrame())) {
            Vector3 d = b.GetPointAt(static_cast<int>(foul)) - kHomeBasePoint;
            d.y = 0.0f;
            result = d.SqrLength() <= FOUL_BASE_SQR_DISTANCE;
        } else {
            result = true;
        }
    }
    m_IsScheduledToFoul = result;
}

// Also run for throws, where the home-run and foul flags are still those of the batted ball.
void BattingBallBehaviour::CheckScheduledToBallDead() {
    m_IsScheduledToBallDead = false;
    m_OutOfFieldFrame = -1;
    if (m_IsScheduledToHomerun || m_IsScheduledToFoul) return;
    const Ball& b = *m_ball;
    // The ball leaves over the home-run line after its first contact. The out-of-field frame stays
    // at -1, so it sets no frame to wait for.
    if (b.IsHitHomerunCollision() && (b.IsTouchedStage() || b.IsHitFence()) &&
        !(b.homerunFrame() < static_cast<float>(b.hitFirstFrame()))) {
        m_IsScheduledToBallDead = true;
        return;
    }
    const Vector3 beforeFence = b.hitFenceFirstFrame() >= 1 ? b.GetPointAt(b.hitFenceFirstFrame() - 1) : Vector3::Zero;
    if (!InGameFieldManager::I()) return;
    // Cheap way out: the scan below runs only if the flight ends outside the field or was outside
    // it just before the fence.
    if (!IsOutOfField(b.GetLastPoint()) && !IsOutOfField(beforeFence)) return;
    const int last = b.GetTotalFrame() - 1;
    int count = 0;
    for (int frame = std::max(0, b.hitFirstFrame()); frame <= last; ++frame) {
        if (!IsOutOfField(b.GetPointAt(frame))) {
            count = 0;
            continue;
        }
        // `count` holds the outside records before this one, so this fires on the
        // BALL_DEAD_FRAME_COUNT-th in a row, or on the last record if the run is shorter. With a
        // count of 10 and a run from frame 200, it fires at 209 and stores 199; if the flight ends
        // at 203, it stores 193. One record back inside the field starts the count again.
        if (count > BALL_DEAD_FRAME_COUNT - 2 || frame == last) {
            m_IsScheduledToBallDead = true;
            m_OutOfFieldFrame = frame - BALL_DEAD_FRAME_COUNT;
            return;
        }
        ++count;
    }
}

void BattingBallBehaviour::OnFixedStep() {
    if (!m_IsSupervised) UpdatePhysics();
}

// A total of 0 means that no flight has been simulated yet. m_SkipNextFrame holds the ball for a
// single step and clears itself.
void BattingBallBehaviour::UpdatePhysics() {
    if (IsCatch || !m_ball || TotalFrame() == 0) return;
    if (m_SkipNextFrame) {
        m_SkipNextFrame = false;
        return;
    }
    UpdateKinematics();
}

void BattingBallBehaviour::UpdateKinematics() {
    // The frame may run just past the flight; reads there give the last entry, so the ball rests
    // where the flight ended.
    if (TotalFrame() < m_AliveFrame) return;
    ++m_AliveFrame;
    if (m_onHit) {
        if (const std::vector<Ref<Engine::Collider>>* colliders = m_ball->GetCollidersAt(m_AliveFrame)) {
            // Contacts are reported before the ball is moved and before CheckEvent judges the same
            // frame.
            for (const Ref<Engine::Collider>& collider : *colliders) m_onHit(collider);
        }
    }
    const Vector3& position = m_ball->GetPointAt(m_AliveFrame);
    if (m_Rigidbody) {
        // The move lands at the end of the step, so the object's own position lags behind
        // `position` while CheckEvent runs. OnCatch has to cancel this pending move.
        m_Rigidbody->MovePosition(position);
    } else {
        Object().SetPosition(position);
    }
    m_Velocity = m_ball->GetVelocityAt(m_AliveFrame);
    Object().SetEulerAngles(m_ball->GetRotateAt(m_AliveFrame));
    CheckEvent();
}

void BattingBallBehaviour::CheckEvent() {
    // Set by ThrowForStaging: such a ball makes no umpire calls until it is spawned again.
    if (m_IsSkipEvent) return;
    const Ball& b = *m_ball;
    // Goes first, because the entitled-bases branch and CheckFoul below read the m_TouchedGround
    // that it sets.
    if (m_AliveFrame == b.hitFirstFrame()) OnTouchGround();
    // Only the batted ball can clear the fence. A ball that a fielder has held crosses the home-run line in the air
    // when he throws it back in from the wall, and one thrown out of the park on the fly is a dead ball: neither is
    // judged at the line. A throw that bounces and then crosses it gives the runners their bases at that frame, as a
    // batted ball does.
    const bool batted = !m_isCatchedOnce;
    const bool judgedAtLine =
        b.IsHitHomerunCollision() &&
        (batted || (b.IsTouchedStage() && static_cast<float>(b.hitStageFirstFrame()) < b.homerunFrame()));
    if (judgedAtLine) {
        if (b.homerunFrame() == static_cast<float>(m_AliveFrame)) {
            // A bounce before the crossing gives bases, otherwise it is a home run: with the
            // crossing at 180, a first stage contact at 150 leads to CheckEntitled2B and one at
            // 220 to CheckHomerun.
            if (b.IsTouchedStage() && b.hitStageFirstFrame() < m_AliveFrame) {
                CheckEntitled2B();
            } else {
                CheckHomerun();
            }
        }
    } else if (m_IsScheduledToBallDead && !m_isCatchedOnce) {
        // The test holds on every later frame too; m_IsEventRunning keeps the call from being
        // repeated.
        if (m_AliveFrame >= m_OutOfFieldFrame) {
            if (b.IsHitFoulCollision()) {
                m_IsInFoulZone = true;
                m_IsScheduledToFoul = true;
                OnFoul();
            } else {
                CheckEntitled2B();
            }
        }
    } else if (batted && m_TouchedGround && b.IsHitHomerunCollisionForEntitled2B()) {
        CheckEntitled2B();
    } else if (m_IsScheduledToBallDead && m_isCatchedOnce && m_AliveFrame >= m_OutOfFieldFrame) {
        CheckBallDead();
    }
    // Comes last, so a home run, bases or dead ball called on this frame takes precedence over the
    // foul.
    if (IsDeterminedFoulFly()) CheckFoul();
}

void BattingBallBehaviour::CheckHomerun() {
    // m_IsEventRunning is cleared by Hit and OnSpawn but not by a throw, so after one deciding
    // call the rest of the play makes no other. IsCatch is tested too, because a catch made from
    // m_onHit would come before CheckEvent in the same step.
    if (m_IsEventRunning || IsCatch) return;
    m_IsEventRunning = true;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallHomerun();
}

void BattingBallBehaviour::CheckEntitled2B() {
    if (m_IsEventRunning) return;
    m_IsEventRunning = true;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallEntitled2B();
}

void BattingBallBehaviour::CheckBallDead() {
    if (m_IsEventRunning) return;
    m_IsEventRunning = true;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallBallDead();
}

bool BattingBallBehaviour::IsInFairZone(const Vector3& position) const {
    // The field's fair zone, whose lines meet a little behind home, and not the flight's own foul lines through home:
    // a ball that comes down on a foul line is fair.
    if (const Ref<InGameFieldManager> field = InGameFieldManager::I()) return field->IsFairZone(position);
    return !m_ball->IsFoulPosition(position);
}

void BattingBallBehaviour::OnFoul() {
    if (m_IsEventRunning) return;
    // Set before the umpire is told, so a foul raised again during the call is dropped.
    // m_IsCallFoul then keeps OnCatch from withdrawing the foul.
    m_IsEventRunning = true;
    m_owner = nullptr;
    m_IsCallFoul = true;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallFoul();
    if (IsOutOfTheParkFoul()) ReactToOutOfTheParkFoul();
}

// Judges only the first landing of a ball that no fielder has held. After a fumble, the spot of
// the fumble decides fair or foul, not the landing spot.
void BattingBallBehaviour::OnTouchGround() {
    if (!m_isCatchedOnce && !m_TouchedGround && !m_IsEventRunning) {
        const Vector3 position = m_Fumble ? m_FumblePosition : GetRealPosition();
        // m_IsInFoulZone is set by Fumble, or by CheckFoul while its delayed call is pending.
        // Other fouls pass to the touch-ground call here and are called by CheckFoul at the end of
        // CheckEvent.
        if ((m_IsInFoulZone && !IsInFairZone(position)) || m_IsNearHomebaseFoul) {
            OnFoul();
        } else {
            if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->CallTouchGround();
            if (!m_IsScheduledToFoul) ReactToTouchGround();
        }
    }
    SetEnableTrailEffect(false);
    // Set last, since the test above must still see whether this is the first landing.
    m_TouchedGround = true;
}

void BattingBallBehaviour::CheckFoul() {
    if (m_IsInFoulZone || m_IsEventRunning || m_isCatchedOnce || !m_IsScheduledToFoul || m_Fumble) return;
    // A ball that has bounced, or that never touches the stage, is foul at once. One still in the
    // air that will land outside the field is called after a second. For any other the call waits
    // for the bounce, since a fielder may still catch it.
    if (m_TouchedGround || IsOutOfTheParkFoul()) {
        m_IsInFoulZone = true;
        OnFoul();
    } else if (IsOutOfField(m_ball->GetPointAt(m_ball->hitStageFirstFrame()))) {
        m_IsInFoulZone = true;
        StartRoutine(CallFoulAfter(1.0f));
    }
}

Routine BattingBallBehaviour::CallFoulAfter(float seconds) {
    co_await Seconds(seconds);
    // If another deciding call came during the wait, OnFoul does nothing.
    OnFoul();
}

void BattingBallBehaviour::ReactToTouchGround() {
    const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I();
    if (!stadium) return;
    // A fall length of 85 gets the big cheer, 50 the middle one and 30 none.
    if (m_FallPredictionLength >= kBigCheerFallLength) {
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnTouchGround, AudienceSurpriseType::PositiveBig,
                                      AudienceSurpriseTime::Nomal);
    } else if (m_FallPredictionLength >= kMiddleCheerFallLength) {
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnTouchGround, AudienceSurpriseType::PositiveMiddle,
                                      AudienceSurpriseTime::Nomal);
    }
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->IsFly) stadium->ChangeSituation(StadiumSituation::FlyEnd);
}

void BattingBallBehaviour::ReactToOutOfTheParkFoul() {
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnJudge, AudienceSurpriseType::NegativeSmall,
                                      AudienceSurpriseTime::Nomal);
    }
}

// Each cue plays once until ResetLive or OnSpawn clears its flag; Hit does not clear them.
void BattingBallBehaviour::PlayLiveCues() {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!umpire) return;
    const Vector3 position = Object().Position();
    if (!m_IsPlayedLiveForHitDirection && (umpire->BattedBallProperty() == BattedBallProperty::GrounderCatcher ||
                                           (position.SqrLength() > 8.0f * 8.0f && !umpire->IsStealOccured()))) {
        m_IsPlayedLiveForHitDirection = true;
        if (umpire->IsRunnerFullHomerun()) {
            umpire->OnPlayLiveHomerunBallDirection();
        } else {
            umpire->OnPlayLiveBallDirection();
        }
    }
    if (!m_IsPlayedLiveForHomerun && m_IsScheduledToHomerun && position.SqrLength() > 75.0f * 75.0f) {
        m_IsPlayedLiveForHomerun = true;
        // Left, centre or right by the flight's bearing from the centre line.
        Vector3 flat{m_Velocity.x, 0.0f, m_Velocity.z};
        flat = flat.Normalized();
        // The clamp keeps rounding from pushing the value past 1, where acos gives NaN. A velocity
        // of x = 10, z = 20 has flat.z of about 0.894 and a bearing of about 26.6 degrees, hence
        // Right; up to 20 degrees is Center.
        const float bearing = std::acos(std::clamp(flat.z, -1.0f, 1.0f)) * 57.29578f;
        BattedBallDirection direction = BattedBallDirection::Center;
        if (bearing > 20.0f && bearing < 90.0f) {
            direction = flat.x > 0.0f ? BattedBallDirection::Right : BattedBallDirection::Left;
        }
        if (umpire->IsRunnerFullHomerun()) {
            umpire->OnPlayLiveRunnerFullHomerunBall(direction);
        } else {
            umpire->OnPlayLiveHomerunBall(direction);
        }
    }
}

void BattingBallBehaviour::OnFrame() {
    PlayLiveCues();
    if (m_AttachedTransform) {
        const Vector3 target = m_AttachedTransform->Position();
        // A squared distance: the ball follows its holder only once it is more than 0.1 away.
        if ((target - Object().Position()).SqrLength() > 0.01f) Object().SetPosition(target);
    }
}

void BattingBallBehaviour::OnLateFrame() {
    if (m_HitTrailEffect) {
        const Vector3 dir = m_Velocity.Normalized();
        m_HitTrailEffect->SetEulerAngles(Vector3(dir.x, dir.y, dir.z));
    }
}

// Does not call Initialize, so the ball still counts as held once and CheckEvent judges it as a
// throw. Of the schedules, only the dead-ball one is worked out for the new flight.
void BattingBallBehaviour::Throw(const Vector3& startPos, const Vector3& velocity, bool isLaserBeam) {
    m_AliveFrame = 0;
    IsFinishedCalculatingTrajectory = false;
    const Vector3 spin = GetThrowAngularVelocity(isLaserBeam);
    Shot(startPos, velocity, spin, false, false);
    CheckScheduledToBallDead();
    for (int i = 0; i < THROW_SKIP_FRAME; ++i) UpdatePhysics();
    PutOnBallLayer();
}

void BattingBallBehaviour::ThrowForStaging(const Vector3& startPos, const Vector3& velocity) {
    // Must come before Throw, which already replays the first steps of the flight.
    m_IsSkipEvent = true;
    Throw(startPos, velocity, false);
}

void BattingBallBehaviour::Fumble(const Vector3& fumblePosition, const Vector3& fumbleVelocity) {
    // Only a ball fumbled outside the fair zone before any bounce can still become foul on
    // landing; OnTouchGround then judges it by m_FumblePosition.
    m_IsInFoulZone = IsInFairZone(fumblePosition) ? false : !m_TouchedGround;
    m_Fumble = true;
    m_AliveFrame = 0;
    m_FumblePosition = fumblePosition;
    Shot(fumblePosition, fumbleVelocity, Vector3::Zero, false, false);
}

void BattingBallBehaviour::OnCatch(Ref<Engine::SceneObject> catcher) {
    // The flight's move of this step would land at the step's end and carry the caught ball out of the glove to its
    // next point of flight, until a frame's hook put it back: for one step or two, as the frame rate has it. The
    // catch ends the flight where the ball stands.
    if (m_Rigidbody) m_Rigidbody->SetPosition(Object().Position());
    // A ball picked up after a bounce, with no foul called yet, is no longer a foul to come; one
    // caught on the fly keeps its flag. This must read m_TouchedGround before the next line sets
    // it.
    if (m_TouchedGround && !m_IsCallFoul) m_IsScheduledToFoul = false;
    m_TouchedGround = true;
    m_isCatchedOnce = true;
    m_owner = catcher ? catcher->GetComponent<DefenseControllerSkelton>() : nullptr;
    BallBehaviour::OnCatch(catcher);
    m_Fumble = false;
    IsCatch = true;
    m_Velocity = Vector3::Zero;
    IsFinishedCalculatingTrajectory = true;
    if (m_Rigidbody) m_Rigidbody->SetInterpolate(false);
    m_IsNearHomebaseFoul = false;
    HideShadow();
    SetVisible(true);
    SetEnableTrailEffect(false);
}

// Marking the ball as landed and held keeps OnTouchGround and CheckFoul from making any call for
// it.
void BattingBallBehaviour::OnPitchOut() {
    m_TouchedGround = true;
    m_isCatchedOnce = true;
    m_IsScheduledToBallDead = false;
    SetVisible(false);
}

void BattingBallBehaviour::ClearStatus() {
    IsCatch = false;
    m_Velocity = Vector3::Zero;
}

void BattingBallBehaviour::AttachOtherTransform(Ref<Engine::SceneObject> tr) {
    BallBehaviour::AttachOtherTransform(tr);
    // None leaves the earlier attachment in place; Shot, OnSpawn and OnDespawn clear it.
    if (tr) m_AttachedTransform = tr;
}

// Full reset for a reused ball, including the flags that Initialize leaves alone.
void BattingBallBehaviour::OnSpawn() {
    m_TouchedGround = false;
    m_isCatchedOnce = false;
    m_IsInFoulZone = false;
    m_IsEventRunning = false;
    m_IsSkipEvent = false;
    m_IsScheduledToHomerun = false;
    m_IsScheduledToFoul = false;
    m_IsScheduledToBallDead = false;
    IsCatch = false;
    m_IsPlayedLiveForHitDirection = false;
    m_IsPlayedLiveForHomerun = false;
    m_IsCallFoul = false;
    m_owner = nullptr;
    m_AttachedTransform = nullptr;
    m_FlyCatchFrame = INT_MIN;
    m_Velocity = Vector3::Zero;
    BallBehaviour::OnSpawn();
    m_Rigidbody = GetComponent<Engine::Body>();
    m_Collider = GetComponent<Engine::Collider>();
    m_Radius = Object().WorldScale().x * 0.5f;
    if (m_Rigidbody) {
        // The replay alone moves the ball, so forces and gravity must not act on the body.
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetUseGravity(false);
    }
    SetEnableTrailEffect(false);
}

void BattingBallBehaviour::OnDespawn() {
    m_owner = nullptr;
    m_AttachedTransform = nullptr;
    BallBehaviour::OnDespawn();
}

void BattingBallBehaviour::SetEnableTrailEffect(bool v) {
    // Once a fielder has held the ball, the trail cannot be switched on again until the flag is
    // reset.
    if (m_HitTrailEffect) m_HitTrailEffect->SetActive(v && !m_isCatchedOnce);
}

void BattingBallBehaviour::ResetLive() {
    m_IsPlayedLiveForHitDirection = false;
    m_IsPlayedLiveForHomerun = false;
}

void BattingBallBehaviour::PutOnBallLayer() {
    Object().SetLayerRecursively(BALL_LAYER);
}

// At frame 100, a look-ahead of 30 reads entry 130; a negative one reads entry 100.
int BattingBallBehaviour::FutureEntry(int frame) const {
    // A look-ahead to "no frame" (the largest int) or past it reads the last entry, as any frame past the flight
    // does, instead of wrapping round to a negative one.
    if (frame < 0) return m_AliveFrame;
    return frame > std::numeric_limits<int>::max() - m_AliveFrame ? std::numeric_limits<int>::max()
                                                                  : m_AliveFrame + frame;
}

Vector3 BattingBallBehaviour::GetFuturePosition(int frame) const {
    // A held ball no longer follows its flight, so any look-ahead gives where it is now.
    if (IsCatch) return m_Rigidbody ? m_Rigidbody->Position() : Object().Position();
    return m_ball->GetPointAt(FutureEntry(frame));
}

Vector3 BattingBallBehaviour::GetFutureVelocity(int frame) const {
    if (IsCatch) return Vector3::Zero;
    return m_ball->GetVelocityAt(FutureEntry(frame));
}

const std::vector<Ref<Engine::Collider>>* BattingBallBehaviour::GetFutureColliders(int frame) const {
    // Takes a frame counted from the launch, unlike the two look-aheads above, which count from
    // the current frame.
    return m_ball->GetCollidersAt(frame);
}

Vector3 BattingBallBehaviour::GetLastPosition() const {
    return m_ball->GetLastPoint();
}

Vector3 BattingBallBehaviour::GetLastVelocity() const {
    return m_ball->GetLastVelocity();
}

int BattingBallBehaviour::TotalFrame() const {
    return m_ball ? m_ball->GetTotalFrame() : 0;
}

float BattingBallBehaviour::MaxHeight() const {
    return m_ball->maxHeight();
}

Vector3 BattingBallBehaviour::BestFlyCatchPoint() const {
    // The frame is set by Hit and counts from the launch; a throw leaves it unchanged.
    return m_ball->GetPointAt(m_FlyCatchFrame);
}

int BattingBallBehaviour::PredictionFrameToTouchGroundFirst() const {
    // Turns negative once the contact has passed: first contact at 120 and current frame 150 give
    // -30.
    return m_ball->hitFirstFrame() - m_AliveFrame;
}

int BattingBallBehaviour::FrameTouchGround() const {
    return m_ball->hitFirstFrame();
}

int BattingBallBehaviour::PredictionHomerunFrame() const {
    return static_cast<int>(m_ball->homerunFrame()) - m_AliveFrame;
}

Vector3 BattingBallBehaviour::HitFirstDir() const {
    // The contact point itself serves as a direction from the origin, so its length is not 1.
    // Without a contact, the current velocity is used.
    return m_ball->IsHit() ? m_ball->GetPointAt(m_ball->hitFirstFrame()) : m_Velocity;
}

bool BattingBallBehaviour::IsDeterminedFoulFly() const {
    return m_IsScheduledToFoul && m_ball->foulFrame() <= static_cast<float>(m_AliveFrame);
}

bool BattingBallBehaviour::IsHitFence() const {
    return m_ball->IsHitFence() && m_AliveFrame >= m_ball->hitFenceFirstFrame();
}

bool BattingBallBehaviour::IsOutOfTheParkFoul() const {
    // The stage frame falls back to the last record, so whether the flight touched the stage is asked directly.
    return !m_IsScheduledToHomerun && !m_ball->IsTouchedStage();
}

bool BattingBallBehaviour::IsScheduledFoulChip() const {
    return IsOutOfTheParkFoul() && m_ball->maxHeight() <= 1.5f && m_FallPredictionPoint.z < kNearHomebaseFoulZ;
}

bool BattingBallBehaviour::IsHomerunFollowSwing() const {
    if (!m_IsScheduledToHomerun) return false;
    // Crossing high enough is sufficient. A lower ball is measured by a level ray towards its fall
    // point: with the boundary met at 100 and the fall at 120, it clears by about 20.
    if (m_ball->homerunHitPos().y >= HOMERUN_FOLLOWSWING_HEIGHT) return true;
    const Vector3 d(m_FallPredictionPoint.x, 0.0f, m_FallPredictionPoint.z);
    const std::optional<Engine::CastHit> hit =
        Engine::Physics::Raycast(HOMERUN_FOLLOWSWING_CHECKSTART_POS, d, d.Length(), 1 << Ball::HOMERUN_LAYER);
    if (!hit) return false;
    // The ball comes down at least this far beyond the boundary.
    return (d - hit->point).Length() >= HOMERUN_FOLLOWSWING_DISTANCE;
}

}  // namespace Korvex
