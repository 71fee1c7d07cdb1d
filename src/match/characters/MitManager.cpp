/*
 * Grades a swing by comparing the pitched ball's world z with the centre and reach of a swing
 * zone, and calls strikes by testing a point against a rectangle built from the strike zone's box
 * collider. Setup must run first, since it moves the zones to their contact depth and looks up the
 * configuration rows read later. A swing's judgement may set a look-ahead time, which shifts the
 * depth used by the swing questions until it is put back to 0. The impact marker is shared state:
 * the pitching side places it through zone rates, and the strike call and release target read it
 * back. The remaining methods forward to the batting and pitching panels, which are looked up on
 * each call and may be absent.
 */
#include "src/match/characters/MitManager.h"

#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/base/BallBehaviour.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BattingConfig.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/BatCursor.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(MitManager)

namespace {

using Config = ConfigInfo::ConfigParameter;

float ZoneZ(const SwingZone& zone) {
    return zone.Object().Position().z;
}

}  // namespace

// Looks the ball up afresh on each call, so no reference to an earlier pitch is kept. A ball that
// exists but is not valid is reported as null, which leaves callers a single test to make.
Ref<BallBehaviour> MitManager::ValidPitchedBall() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<BallBehaviour> ball = shots ? shots->PitchingBallBehaviour() : nullptr;
    return ball && ball->IsValid() ? ball : nullptr;
}

Ref<UINormalBatting> MitManager::BattingPanel() {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->GetUINormalBatting() : nullptr;
}

Ref<UINormalPitching> MitManager::PitchingPanel() {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
}

// With a look-ahead set, the depth comes from the predicted flight point, not from where the ball
// was last moved. If there is no shot manager to predict with, it falls back to the ball's real
// position.
float MitManager::JudgedDepth(const BallBehaviour& ball) const {
    if (m_JudgedAheadSeconds > 0.0f) {
        if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
            return shots->PitchPointAhead(m_JudgedAheadSeconds).z;
        }
    }
    return ball.GetRealPosition().z;
}

MitManager::SwingJudgement MitManager::SwingJudgementAfter(float frame) {
    SwingJudgement judgement;
    float due = Time::FixedDelta();
    // Takes whole frames off one fixed step until less than a frame is left. With a step of 0.05
    // and frames of 0.02, due goes 0.05, 0.03, 0.01, giving frameEnds 2 and beyond 0.01. A frame
    // of 0.1 is longer than the step, so it gives frameEnds 0 and beyond 0.05. The test for a
    // positive frame keeps a zero frame time, as in a pause, from looping forever.
    while (frame > 0.0f && due >= frame) {
        due -= frame;
        ++judgement.frameEnds;
    }
    judgement.beyond = due;
    return judgement;
}

// The depth tests here read a zone's reach through Fore and Back, so a change to how the reach is
// found belongs in these two methods and then applies to grading, locking and lateness alike.
float MitManager::Fore(const Korvex::SwingZone& zone) {
    return zone.SwingZoneFore();
}

float MitManager::Back(const Korvex::SwingZone& zone) {
    return zone.SwingZoneBack();
}

void MitManager::Setup() {
    m_isValidUI = VerifyUI();
    if (m_isValidUI) SetupStrikezone();
    // The base must be read before the zone is moved below. Running Setup again would take the
    // moved position as the base and add the param3 offset a second time.
    if (m_Strikezone) m_StrileZoneBasePosition = m_Strikezone->Position();
    const Vector3 p =
        m_StrileZoneBasePosition + Vector3(0.0f, 0.0f, 1.0f) * BattingConfig::Row(Config::ImpactRange).param3;
    // The three zones share one position, so a depth measured from the swing zone's centre and one
    // measured from the lock zone's centre agree after Setup.
    if (m_LockZone) m_LockZone->Object().SetPosition(p);
    if (m_Strikezone) m_Strikezone->SetPosition(p);
    if (m_SwingZone) m_SwingZone->Object().SetPosition(p);

    m_ConfigBattingTiming = BattingConfig::Find(Config::Batting_Timing_Theoushold);
    m_ConfigStrikeZoneFluctuation = BattingConfig::Find(Config::StrikeZone_Fluctuation);
    // Indexed by the numeric value of PitchingTimingResult, so the order here has to follow that
    // enum. The last two slots share the Bad row.
    m_ConfigPitchingTimingAffectBatter = {
        BattingConfig::Find(Config::Batting_PitchTiming_Perfect), BattingConfig::Find(Config::Batting_PitchTiming_Good),
        BattingConfig::Find(Config::Batting_PitchTiming_Nice), BattingConfig::Find(Config::Batting_PitchTiming_Bad),
        BattingConfig::Find(Config::Batting_PitchTiming_Bad)};
}

// Turns the distance from the zone's centre into a share of the reach on that side, then compares
// it with rising thresholds. With a fore of 2 and the ball 1 in front, a is 0.5; thresholds of
// 0.3, 0.6 and 0.9 would grade that Good. Front and back are scaled separately, so the same
// distance can earn different grades on each side.
TimingType MitManager::CalcSwingTiming(float z) const {
    if (!m_SwingZone) return TimingType::None;
    const float d = z - ZoneZ(*m_SwingZone);
    TimingType fallback = TimingType::None;
    float a = 0.0f;
    if (d >= 0.0f) {
        const float fore = Fore(*m_SwingZone);
        if (d <= fore) {
            a = d / fore;
        } else {
            // A share of 10 is meant to lie past the thresholds, so that the fallback decides. In
            // front of the zone a swing is Bad if the ball is already within lock range and Miss
            // if it is still further out.
            a = 10.0f;
            fallback = CheckLockEnable(z) ? TimingType::Bad : TimingType::Miss;
        }
    } else {
        const float back = Back(*m_SwingZone);
        if (std::fabs(d) <= back) {
            a = std::fabs(d / back);
        } else {
            // Behind the zone the fallback is Bad whatever the distance; Miss is given only for a
            // ball too far in front.
            a = 10.0f;
            fallback = TimingType::Bad;
        }
    }
    const GameParameterConfigData& thresholds = BattingConfig::Row(m_ConfigBattingTiming);
    if (a <= thresholds.param1) return TimingType::Perfect;
    if (a <= thresholds.param2) return TimingType::Good;
    if (a <= thresholds.param3) return TimingType::Normal;
    // No fallback means the ball was inside the reach but past param3. That still grades Normal,
    // so param3 does not narrow the range of successful swings within the zone.
    return fallback == TimingType::None ? TimingType::Normal : fallback;
}

bool MitManager::CheckLockEnable(float z) const {
    if (!m_LockZone) return false;
    const float d = z - ZoneZ(*m_LockZone);
    // A ball past the lock zone's centre stays lockable however far behind it is; only the front
    // has a limit, and the back reach is not consulted.
    if (d < 0.0f) return true;
    return d <= Fore(*m_LockZone);
}

bool MitManager::CheckLockEnable() const {
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // The umpire is asked before the ball, so a judged pitch answers true even when no valid ball
    // remains.
    if (umpire && umpire->Judge()) return true;
    const Ref<BallBehaviour> ball = ValidPitchedBall();
    if (!ball) return false;
    // Uses the ball's real position and ignores the look-ahead, unlike the swing questions that go
    // through JudgedDepth.
    return CheckLockEnable(ball->GetRealPosition().z);
}

bool MitManager::CheckSwingSuccess() const {
    const Ref<BallBehaviour> ball = ValidPitchedBall();
    if (!ball) return false;
    const TimingType grade = CalcSwingTiming(JudgedDepth(*ball));
    return grade == TimingType::Normal || grade == TimingType::Good || grade == TimingType::Perfect;
}

float MitManager::JudgeJustmeatTiming() const {
    const Ref<BallBehaviour> ball = ValidPitchedBall();
    if (!ball || !m_SwingZone) return 0.0f;
    const float fore = Fore(*m_SwingZone);
    const float back = Back(*m_SwingZone);
    // Clamping to the zone's reach first keeps the result between -1 and 1. SwingTimingRateAt
    // makes the same measurement without the clamp: with a fore of 2 and the ball 3 in front, this
    // gives 1 and that gives 1.5.
    const float d = Math::Clamp(JudgedDepth(*ball) - ZoneZ(*m_SwingZone), -back, fore);
    return d >= 0.0f ? d / fore : d / back;
}

float MitManager::SwingTimingRateAt(float z) const {
    if (!m_SwingZone) return 0.0f;
    const float d = z - ZoneZ(*m_SwingZone);
    const float reach = d >= 0.0f ? Fore(*m_SwingZone) : Back(*m_SwingZone);
    if (reach > 0.0f) return d / reach;
    // With no reach on this side there is nothing to divide by. A ball exactly at the centre is
    // still on time, and any other distance becomes an infinity that keeps its sign, so
    // comparisons against finite limits still work.
    if (d == 0.0f) return 0.0f;
    return d > 0.0f ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

float MitManager::GetSubJustmeat() const {
    const Ref<BallBehaviour> ball = ValidPitchedBall();
    if (!ball || !m_SwingZone) return 0.0f;
    return JudgedDepth(*ball) - ZoneZ(*m_SwingZone);
}

bool MitManager::IsSwingLate() const {
    const Ref<BallBehaviour> ball = ValidPitchedBall();
    if (!ball || !m_SwingZone) return false;
    // The back edge itself counts as late here, while CalcSwingTiming still treats that same depth
    // as inside the zone. At exactly -back a swing can therefore be both late and successful.
    return JudgedDepth(*ball) - ZoneZ(*m_SwingZone) <= -Back(*m_SwingZone);
}

Ref<Engine::BoxCollider> MitManager::StrikeZoneCollider() const {
    return m_Strikezone ? m_Strikezone->GetComponent<Engine::BoxCollider>() : nullptr;
}

float MitManager::GetBallInoutOnStrikeZone() const {
    const Ref<Engine::BoxCollider> collider = StrikeZoneCollider();
    if (!collider || !m_ImpactPosition) return 0.0f;
    const float w = collider->GetBounds().Size().x;
    // Adding half the width moves the origin from the centre to the -x edge. With a width of 0.4
    // and the marker 0.1 to the +x side, the result is (0.1 + 0.2) / 0.4 = 0.75. Markers outside
    // the zone are held at 0 or 1. The 0 returned above when a piece is absent reads the same as
    // the -x edge.
    return Math::Clamp01((m_ImpactPosition->Position().x - m_Strikezone->Position().x + w / 2) / w);
}

Rect MitManager::GetStirkezoneRect(float addSizeX, float addSizeY) const {
    const Ref<Engine::BoxCollider> collider = StrikeZoneCollider();
    if (!collider) return {};
    const Vector3 size = collider->GetBounds().Size();
    // The added sizes are totals, shared between opposite edges because the rectangle is then
    // centred on the zone: adding 0.05 to the width moves each side out by 0.025. Negative sizes
    // shrink it, which the fluctuation can do.
    Rect rect(0.0f, 0.0f, size.x + addSizeX, size.y + addSizeY);
    const Vector3 centre = m_Strikezone->Position();
    rect.SetCenter(Vector2(centre.x, centre.y));
    return rect;
}

CatchType MitManager::JudgeCatcherResult() const {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots) return CatchType::Unknown;
    return JudgeCatcherResultInternal(shots->LastStrikePoint());
}

CatchType MitManager::JudgeCatcherResultInternal(const Vector3& pos) const {
    // The call depends on the fluctuation held at this moment. Drawing a new one between two calls
    // can turn the same point from a strike into a ball, so a pitch should be judged before the
    // next draw.
    const Rect zone = GetStirkezoneRect(m_strikeZoneFluctuation.x, m_strikeZoneFluctuation.y);
    return zone.Contains(pos) ? CatchType::Catcher_Strike : CatchType::Catcher_Ball;
}

CatchType MitManager::JudgeImpactPointOnCatcherResult() const {
    return JudgeCatcherResultInternal(GetImpactPosition());
}

bool MitManager::IsDelicateBall() const {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots) return false;
    return GetStirkezoneRect(DelicateBallAddSize.x, DelicateBallAddSize.y).Contains(shots->LastStrikePoint());
}

void MitManager::ResetStrikeZoneFluctuation() {
    const Ref<InGameControlManager> control = InGameControlManager::I();
    // Without the control manager the previous fluctuation stays in force; it is not cleared.
    if (!control) return;
    using Random = InGameControlManager::RandomType;
    const GameParameterConfigData& row = BattingConfig::Row(m_ConfigStrikeZoneFluctuation);
    const int n = control->GetRandomNumber(100, Random::StrikeZone);
    float x = 0.0f;
    float y = 0.0f;
    // The threshold is cut to a whole number, so a param3 of 30.9 acts as 30. When the draw misses
    // it, both sizes become 0 and the zone keeps its plain dimensions.
    if (n < static_cast<int>(row.param3)) {
        const float rateX = control->GetRandomRate(2147483647, Random::StrikeZone);
        // The parameters are in thousandths of a world unit. A param1 of 50 spans -0.05 to 0.05,
        // and a rate of 0.75 gives 0.025. Width is drawn before height from the same stream, so
        // swapping them, or adding a draw, changes the results that follow for a given random
        // sequence.
        x = Math::Lerp(-row.param1 * 0.001f, row.param1 * 0.001f, rateX);
        const float rateY = control->GetRandomRate(2147483647, Random::StrikeZone);
        y = Math::Lerp(-row.param2 * 0.001f, row.param2 * 0.001f, rateY);
    }
    m_strikeZoneFluctuation = Vector2(x, y);
}

float MitManager::GetAdjPitcherTimingForce(PitchingTimingResult timing) const {
    // A negative value becomes a very large one in the unsigned cast, so the single upper bound
    // check catches both ends. Out-of-range results read the row that a null configuration pointer
    // yields.
    const auto index = static_cast<size_t>(timing);
    if (index >= m_ConfigPitchingTimingAffectBatter.size()) return BattingConfig::Row(nullptr).param2;
    return BattingConfig::Row(m_ConfigPitchingTimingAffectBatter[index]).param2;
}

Vector2 MitManager::GetPositionRateOnStrikeZone(const Vector3& point) const {
    const Rect r = GetStirkezoneRect(0.0f, 0.0f);
    const Vector2 c = r.Center();
    // Half the zone's size counts as 1. In a zone 0.4 wide, a point 0.1 to the +x side of the
    // centre has a rate of 0.5. Points outside give rates beyond 1 or -1.
    return {(point.x - c.x) * 2 / r.width, (point.y - c.y) * 2 / r.height};
}

Vector2 MitManager::GetPositionRateOnStrikeZoneClamp(const Vector3& point) const {
    const Vector2 rate = GetPositionRateOnStrikeZone(point);
    // Each axis is limited by itself, so a point outside lands on the nearest edge or corner. The
    // true distance is lost and cannot be recovered from the result.
    return {Math::Clamp(rate.x, -1.0f, 1.0f), Math::Clamp(rate.y, -1.0f, 1.0f)};
}

// Undoes GetPositionRateOnStrikeZone in x and y only. The z is plain 0, not the zone's depth, so a
// caller that needs a point on the zone's plane has to supply z itself.
Vector3 MitManager::GetPositionOnStrkeZoneRate(const Vector2& rate) const {
    const Rect r = GetStirkezoneRect(0.0f, 0.0f);
    const Vector2 c = r.Center();
    return {c.x + rate.x * r.width / 2, c.y + rate.y * r.height / 2, 0.0f};
}

// Puts the marker on the strike zone's plane. The rate is not clamped, so a target outside the
// zone is allowed and can be called a ball.
void MitManager::UpdateImpactPosition(const Vector2& vRate) {
    if (!m_ImpactPosition || !m_Strikezone) return;
    const Rect r = GetStirkezoneRect(0.0f, 0.0f);
    const Vector2 c = r.Center();
    m_ImpactPosition->SetPosition(
        Vector3(c.x + vRate.x * r.width / 2, c.y + vRate.y * r.height / 2, m_Strikezone->Position().z));
}

// Same x and y as UpdateImpactPosition, but the marker keeps the depth it already has. Choose
// between the two by whether the marker should return to the zone's plane.
void MitManager::SetImpactPosition(float xRate, float yRate) {
    if (!m_ImpactPosition) return;
    const Rect r = GetStirkezoneRect(0.0f, 0.0f);
    const Vector2 c = r.Center();
    m_ImpactPosition->SetPosition(
        Vector3(c.x + r.width / 2 * xRate, c.y + r.height / 2 * yRate, m_ImpactPosition->Position().z));
}

void MitManager::UpdateImpactPositionXY(const Vector3& position) {
    if (!m_ImpactPosition || !m_Strikezone) return;
    m_ImpactPosition->SetPosition(Vector3(position.x, position.y, m_Strikezone->Position().z));
}

void MitManager::SetImpactPosition(const Vector3& pos) {
    if (m_ImpactPosition) m_ImpactPosition->SetPosition(pos);
}

Vector3 MitManager::GetImpactPosition() const {
    return m_ImpactPosition ? m_ImpactPosition->Position() : Vector3();
}

Vector3 MitManager::ReleaseStart() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const Ref<GameCharacterAvatar> avatar = pitcher ? pitcher->MyAvatar() : nullptr;
    if (!avatar) return {};
    // Only a known right-handed pitcher uses the right bone; a pitcher without data is handled as
    // left-handed.
    const bool right = pitcher->MyData() && pitcher->MyData()->PitchingHands() == Baseball::Hand::RIGHT;
    const Ref<SceneObject> bone = avatar->GetBone(right ? KorvexBodyBones::RightBall : KorvexBodyBones::LeftBall);
    return bone ? bone->Position() : Vector3();
}

float MitManager::StrikeZoneDiagonalLength() const {
    const Ref<Engine::BoxCollider> collider = StrikeZoneCollider();
    if (!collider) return 0.0f;
    const Vector3 size = collider->GetBounds().Size();
    return std::sqrt(size.x * size.x + size.y * size.y);
}

// The batting panel.

Vector3 MitManager::JudgeJustmeatBat() const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel ? panel->GetSubLengthMitCusor() : Vector3();
}

bool MitManager::OverlapBatterBatOnBall() const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel && panel->OverlapMitCursor();
}

// Without a panel the position comes back unchanged and unclamped.
Vector2 MitManager::ClampBatRange(const Vector2& pos, float swingCursorSensitivity) const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel ? panel->ClampBatRange(pos, swingCursorSensitivity) : pos;
}

void MitManager::SetBatPosition(const Vector2& pos, float swingCursorSensitivity) {
    // The sensitivity is applied here, so pass the unscaled position; one that is already
    // multiplied would be scaled twice.
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetBatPosition(pos * swingCursorSensitivity);
}

void MitManager::SetBatPositionRate(const Vector2& rate) {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetBatPositionRate(rate);
}

Vector2 MitManager::GetBatPositionRate() const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel ? panel->GetBatPositionRate() : Vector2();
}

Vector2 MitManager::GetMitPositionRate() const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel ? panel->GetMitPositionRate() : Vector2();
}

void MitManager::ApplyBatAutoAim() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->ApplyBatAutoAim();
}

Vector3 MitManager::PositionRateToWorldPosition(const Vector2& rate) const {
    const Ref<UINormalBatting> panel = BattingPanel();
    return panel ? panel->GetWorldPositionFromRate(rate) : Vector3();
}

void MitManager::SetPitchingMitPositionRate(const Vector2& rate) {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetPitchingMitPositionRate(rate);
    // Keeps the world marker in step with the panel's cursor. It runs even without a panel, so the
    // pitch target and strike call still follow the requested rate.
    UpdateImpactPosition(rate);
}

void MitManager::SetMitIntersect(const Vector3& pos) {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetMittIntersect(pos);
}

void MitManager::SetVisibleMittArea(bool visible) {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetVisibleMittArea(visible);
}

void MitManager::BeginPowerful() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->BeginPowerful();
}

void MitManager::EndPowerful() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->EndPowerful();
}

void MitManager::BeginBunt() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->BeginBunt();
}

void MitManager::EndBunt() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->EndBunt();
}

void MitManager::PlayPreCircleAnimation(float delay, float time, Ref<GameCharacterController> pitcher) {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->PlayPreCircleAnimation(delay, time, pitcher);
}

void MitManager::PlayBatterBallIconAnimation() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->PlayBatterBallIconAnimation();
}

void MitManager::StopBatterMitAnimation() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->StopMitAnimation();
}

void MitManager::OnResetMitUI() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->DrawState(UINormalBatting::State::Init);
    if (const Ref<UINormalPitching> panel = PitchingPanel()) panel->DrawState(UINormalPitching::DState::Init);
}

void MitManager::OnStartPitchingPlay() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->DrawState(UINormalBatting::State::PitchingStart);
}

void MitManager::OnBallCatchResult() {
    SetupStrikezone();
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->DrawState(UINormalBatting::State::Result);
    if (const Ref<UINormalPitching> panel = PitchingPanel()) panel->DrawState(UINormalPitching::DState::Result);
}

void MitManager::SetupStrikezone() {
    if (const Ref<UINormalBatting> panel = BattingPanel()) panel->SetupStrikezone();
    if (const Ref<UINormalPitching> panel = PitchingPanel()) panel->SetupStrikezone();
}

// Checks the strike areas of both sides. Setup stores the answer once for IsValidUI, whereas
// IsValidMeet looks the panels up anew on each call, so the two can disagree later in the match.
bool MitManager::VerifyUI() const {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui && ui->BatterStrikeArea() && ui->PitcherStrikeArea();
}

Rect MitManager::GetPitchingMitCursorRange() const {
    return UIOPitchingStrikeArea::GetPitchingMitCursorRange();
}

Ref<Engine::Camera> MitManager::GetMitCamera() const {
    const Ref<UINormalBatting> panel = BattingPanel();
    // Selects the camera by the layer of the panel's object, so moving the panel to another layer
    // changes which camera is returned.
    return panel ? Engine::Camera::ForLayer(panel->Object().Layer()) : nullptr;
}

bool MitManager::IsValidMeet() const {
    return BattingPanel() && PitchingPanel();
}

Vector3 MitManager::ConvertJustmeatToReal(const Vector3& justmeat) const {
    const Ref<UINormalBatting> panel = BattingPanel();
    const Ref<BatCursor> bat = panel ? panel->BatterBatCursor() : nullptr;
    if (!bat) return {};
    const Vector2 core = bat->MyBatCoreSize();
    // A rate of 1 is half the core's size. With a core of 0.8 by 0.1, a rate of (0.5, -1) becomes
    // an offset of (0.2, -0.05).
    return {core.x / 2 * justmeat.x, core.y / 2 * justmeat.y, 0.0f};
}

Vector3 MitManager::ConvertRealToJustmeat(const Vector3& real) const {
    const Ref<UINormalBatting> panel = BattingPanel();
    const Ref<BatCursor> bat = panel ? panel->BatterBatCursor() : nullptr;
    const Ref<Engine::BoxCollider2D> collider = bat ? bat->MyBatCoreCollider() : nullptr;
    if (!collider) return {};
    const Vector2 core = bat->MyBatCoreSize();
    const Vector3 scale = collider->Object().WorldScale();
    // A core with no width or no height has no meaningful rate, so the answer is zero and the
    // division is skipped.
    if (core.x == 0 || core.y == 0) return {};
    return {Math::Clamp(real.x * scale.x / core.x * 0.5f, -1.0f, 1.0f),
            Math::Clamp(real.y * scale.y / core.y * 0.5f, -1.0f, 1.0f), 0.0f};
}

}  // namespace Korvex
