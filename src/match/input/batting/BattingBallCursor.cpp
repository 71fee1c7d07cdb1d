#include "src/match/input/batting/BattingBallCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Sprite.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/animation/WidgetSpriteAnimation.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(BattingBallCursor)

namespace {

using Config = ConfigInfo::ConfigParameter;
using Direction = PitchBallRotationDirectionType;
using Speed = PitchBallRotationSpeedType;

/// The farthest ahead, in frames, that the moment of the circle's close is looked for: a pitch that would fly longer
/// (one that does not move) keeps it open.
constexpr int kMostFramesAhead = 600;

/// One turn of the 3D ball's spin lasts this long; the amounts are multiplied by it too.
constexpr float kSpinSeconds = 3.0F;

/// Forgives the rounding of a sum of frame lengths against the interval between frames shown.
constexpr float kIntervalTolerance = 1e-4F;

float DeltaTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
}

Ref<InGameBallShotManager> Shots() {
    return InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
}

Ref<PitcherControllerSkelton> CurrentPitcher() {
    const Ref<InGameCharacterManager> characters =
        InGameCharacterManager::IsValid() ? InGameCharacterManager::I() : nullptr;
    return characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
}

const PitchParameter* FindPitch(PitchType type) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->PitchData() ? &data->PitchData()->GetPitchParameter(type) : nullptr;
}

const char* SuffixOf(Direction direction) {
    switch (direction) {
        case Direction::Up:
        case Direction::Down: return "straight";
        case Direction::Right:
        case Direction::Left: return "slider";
        default: return "";
    }
}

/// Spin amounts by direction, as signs of the X, Y and Z amounts, and the starting angles about x and y.
struct SpinRow {
    float x, y, z;
    float startX, startY;
};

SpinRow SpinOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {-1, 0, 0, 0, 0};
        case Direction::UpRight: return {-1, 1, 0, 0, 0};
        case Direction::Right: return {0, 1, 0, 0, 0};
        case Direction::DownRight: return {1, 1, 0, 0, 0};
        case Direction::Down: return {1, 0, 0, 0, 0};
        case Direction::DownLeft: return {1, -1, 0, 0, 0};
        case Direction::Left: return {0, -1, 0, 0, 0};
        case Direction::UpLeft: return {-1, -1, 0, 0, 0};
        case Direction::Clock: return {0, 0, 1, 0, 0};
        case Direction::CounterClock: return {0, 0, -1, 0, 0};
        case Direction::NoRotation: return {0, 0, 0, 90, 90};
        case Direction::Y90Up: return {0, 0, 1, 0, 90};
        case Direction::Y45Up: return {0, 0, 1, 0, 45};
        default: return {0, 0, 0, 0, 0};
    }
}

float SpeedFactorOf(Speed speed) {
    switch (speed) {
        case Speed::Zero: return 0.2F;
        case Speed::Slow: return 0.4F;
        case Speed::Normal: return 0.6F;
        case Speed::High: return 0.8F;
        default: return 1.0F;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0F, 1.0F);
}

}  // namespace

float BattingBallCursor::Size() const {
    return m_MyCollider ? m_MyCollider->Radius() * Object().LocalScale().x : 0.0F;
}

float BattingBallCursor::BallAutoAimSize() const {
    return m_MySprite ? static_cast<float>(m_MySprite->Width()) : BallDefaultSize;
}

bool BattingBallCursor::MySpriteEnable() const {
    return m_MySprite && m_MySprite->IsEnabled();
}

void BattingBallCursor::SetMySpriteEnable(bool enable) {
    if (m_MySprite) m_MySprite->SetEnabled(enable);
}

float BattingBallCursor::BehindBatZ() const {
    // The cursor lives inside the batting panel, whose strike area the match screens offer as the batter's.
    const Ref<UINormalBatting> panel = Object().GetComponentInParent<UINormalBatting>(Inactive::Include);
    const Ref<Engine::Sprite> area = panel ? panel->BattingStrikeArea() : nullptr;
    return area ? area->Object().Position().z : Object().Position().z;
}

bool BattingBallCursor::IsCircleShow() const {
    return m_CircleTimingPlaying && m_Circle && m_Circle->Object().ActiveSelf();
}

void BattingBallCursor::OnCreated() {
    m_MySprite = GetComponent<Engine::Sprite>();
    m_MyCollider = GetComponent<Engine::CircleCollider2D>();
}

void BattingBallCursor::OnStarted() {
    m_IsInitialized = false;
}

void BattingBallCursor::Initialize() {
    m_IsInitialized = true;
    m_MySprite = GetComponent<Engine::Sprite>();
    if (!m_SpriteAnim) m_SpriteAnim = GetComponent<WidgetSpriteAnimation>();
    m_MyCollider = GetComponent<Engine::CircleCollider2D>();
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_AutoaimAdjustRate = 1;
        m_ConfigTimingParams = {data->GetGameParameterConfigData(Config::Batting_PitchTiming_Perfect),
                                data->GetGameParameterConfigData(Config::Batting_PitchTiming_Good),
                                data->GetGameParameterConfigData(Config::Batting_PitchTiming_Nice),
                                data->GetGameParameterConfigData(Config::Batting_PitchTiming_Bad),
                                data->GetGameParameterConfigData(Config::Batting_PitchTiming_Bad)};
        m_ConfigStrikezoneAttribute = data->GetGameParameterConfigData(Config::StrikezoneAttribute_Settings);
        if (const GameParameterConfigData* scale = data->GetGameParameterConfigData(Config::BattingPitchBallScale))
            m_BaseBallSize = std::round(scale->param4);
    }
    HideBall();
    HideGuid();
    HideStrikeBall();
}

void BattingBallCursor::Hide() {
    HideBall();
    HideGuid();
    HideStrikeBall();
    if (m_Circle) m_Circle->SetEnabled(false);
    m_Playing = false;
}

void BattingBallCursor::ShowBall() {
    const bool batting = InGameManager::IsValid() && InGameExtension::IsBatting(InGameManager::Phase());
    if (!batting) return;
    if (m_3DBall) m_3DBall->SetActive(true);
    if (m_3DBallBG) m_3DBallBG->SetActive(true);
}

void BattingBallCursor::HideBall() {
    if (m_3DBall) m_3DBall->SetActive(false);
    if (m_3DBallBG) m_3DBallBG->SetActive(false);
}

void BattingBallCursor::ShowGuid() {
    for (const Ref<Engine::Sprite>& sprite : {m_SprGuidBeginPoint, m_SprGuidEndPoint, m_SprGuidLine}) {
        if (sprite) sprite->Object().SetActive(true);
    }
}

void BattingBallCursor::HideGuid() {
    for (const Ref<Engine::Sprite>& sprite : {m_SprGuidBeginPoint, m_SprGuidEndPoint, m_SprGuidLine}) {
        if (sprite) sprite->Object().SetActive(false);
    }
}

void BattingBallCursor::ShowStrikeBall() {
    if (!m_strikeBall) return;
    SceneObject& mark = m_strikeBall->Object();
    mark.SetActive(true);
    const Ref<SceneObject> parent = mark.Parent();
    const Vector3 s = parent ? parent->LocalScale() : Vector3(1, 1, 1);
    mark.SetLocalScale({s.x != 0 ? 1 / s.x : 1.0F, s.y != 0 ? 1 / s.y : 1.0F, s.z != 0 ? 1 / s.z : 1.0F});
}

void BattingBallCursor::HideStrikeBall() {
    if (m_strikeBall) m_strikeBall->Object().SetActive(false);
}

void BattingBallCursor::SetPos(const Vector3& vPos) {
    m_LastBallIconPosition = {vPos.x, vPos.y, BehindBatZ()};
    Object().SetPosition(m_LastBallIconPosition);
}

void BattingBallCursor::ResetCursorPosition() {
    Object().SetPosition(m_LastBallIconPosition);
}

void BattingBallCursor::SetCursorPosition(const Vector3& pos) {
    Object().SetPosition({pos.x, pos.y, BehindBatZ()});
    m_InitMitPosition = {pos.x, pos.y, 0};
}

void BattingBallCursor::SetAnimationCursorPosition(const Vector3& finPos) {
    m_FinalMitPosition = finPos;
    const Ref<InGameBallShotManager> shots = Shots();
    if (shots && shots->CurrentSelectPitchType() == PitchType::Straight) SetCursorPosition(finPos);
}

Vector2 BattingBallCursor::GetCursorPositionRate(const Ref<Engine::Sprite>& strikeArea) const {
    if (!strikeArea) return {};
    const Vector3 d = Object().Position() - strikeArea->Object().Position();
    const Vector3 scale = strikeArea->Object().WorldScale();
    const float w = static_cast<float>(strikeArea->Width()) * scale.x * 0.5F;
    const float h = static_cast<float>(strikeArea->Height()) * scale.y * 0.5F;
    return {w != 0 ? d.x / w : 0.0F, h != 0 ? d.y / h : 0.0F};
}

void BattingBallCursor::SetCursorPositionRate(const Ref<Engine::Sprite>& strikeArea, const Vector2& rate) {
    if (!strikeArea) return;
    const Vector3 area = strikeArea->Object().Position();
    const Vector3 scale = strikeArea->Object().WorldScale();
    const Vector3 position(area.x + rate.x * static_cast<float>(strikeArea->Width()) * scale.x * 0.5F,
                           area.y + rate.y * static_cast<float>(strikeArea->Height()) * scale.y * 0.5F, BehindBatZ());
    Object().SetPosition(position);
    m_InitMitPosition = position;
}

void BattingBallCursor::PlayPreAnimation(float animTime) {
    if (!m_IsInitialized) Initialize();
    Object().SetActive(true);
    if (m_Circle) m_Circle->SetEnabled(false);
    SetMySpriteEnable(false);
    if (m_3DBallBG) m_3DBallBG->SetActive(false);
    if (m_Circle) m_Circle->Object().SetActive(true);
    HideBall();
    HideGuid();
    HideStrikeBall();
    m_CircleTimingPlaying = true;
    m_IsEndTimingAnimation = false;
    m_TimingCircleSizeMax = kTimingCircleSizeMax;
    m_TimingCircleSizeMin = kTimingCircleSizeMin;
    m_PreAnimationTimeCount = animTime;
    m_PreAnimationTimer = 0;
    m_CircleClosed = false;
    Object().SetLocalScale({1, 1, 1});
    if (m_Circle) m_Circle->Object().SetLocalScale({1, 1, 1});
}

void BattingBallCursor::StopBallSpin() {
    m_Spin.Kill();
    if (m_3DBall) Engine::Tweens::Kill(m_3DBall);
}

void BattingBallCursor::SetBallAnimation(PitchType type, const Vector3& angularVelocity) {
    const PitchParameter* pitch = FindPitch(type);
    const Direction direction = pitch ? pitch->RotationDirection : Direction::Up;
    const Speed speed = pitch ? pitch->RotationSpeed : Speed::Zero;
    const float interval = KuiTools::GetBallIconRotationSpeed(type);
    m_BallSpeedX = angularVelocity.x;
    m_BallSpeedY = angularVelocity.y;
    m_BallSpeedZ = angularVelocity.z;
    if (!m_SpriteAnim) m_SpriteAnim = GetComponent<WidgetSpriteAnimation>();
    if (m_SpriteAnim) {
        m_SpriteAnim->SetBaseName(std::string("icon_ball_") + SuffixOf(direction));
        m_SpriteAnim->SetInterval(interval);
        m_SpriteAnim->Reset();
    }
    const SpinRow row = SpinOf(direction);
    float x = row.x * m_BallSpeedX;
    float y = row.y * m_BallSpeedY;
    float z = row.z * m_BallSpeedZ;
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    if (pitcher && pitcher->IsCurrentLeftHandPitching() && direction != Direction::Y90Up &&
        direction != Direction::Y45Up) {
        y = -y;
        z = -z;
    }
    const float f = SpeedFactorOf(speed);
    if (!m_3DBall) return;
    StopBallSpin();
    m_3DBall->SetLocalEulerAngles({row.startX, row.startY, 0});
    m_Spin = Engine::Tweens::LocalRotateBy(m_3DBall, Vector3(x, y, z) * (f * kSpinSeconds), kSpinSeconds)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Incremental);
}

void BattingBallCursor::PlayBallIconAnimation(PitchingTimingResult timing, StrikezoneAreaAttribute areaAttr) {
    if (!m_IsInitialized) Initialize();
    ShowBall();
    SetMySpriteEnable(true);
    m_Playing = true;
    m_AnimationPlayMode = timing;
    m_SettedAnimationPosition = false;
    const float adjust = GetScaleAdjustForArea(areaAttr);
    const size_t index =
        std::min(static_cast<size_t>(std::max(0, static_cast<int>(timing))), m_ConfigTimingParams.size() - 1);
    const GameParameterConfigData* row = m_ConfigTimingParams[index];
    const float scale = adjust * (row ? row->param3 : 1.0F) * (m_BaseBallSize / BallDefaultSize);
    m_AutoaimAdjustRate = row ? row->param4 : 1.0F;
    Object().SetLocalScale({scale, scale, scale});
    if (m_Circle && scale != 0) m_Circle->Object().SetLocalScale({1 / scale, 1 / scale, 1 / scale});
}

float BattingBallCursor::GetScaleAdjustForArea(StrikezoneAreaAttribute attr) const {
    const auto settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    if (!settings || !settings->IsEnabledStrikezoneAttribute || !m_ConfigStrikezoneAttribute) return 1;
    if (attr == StrikezoneAreaAttribute::Well) return m_ConfigStrikezoneAttribute->param1;
    if (attr == StrikezoneAreaAttribute::Week) return m_ConfigStrikezoneAttribute->param2;
    return 1;
}

void BattingBallCursor::Stop() {
    m_CircleTimingPlaying = false;
    m_Playing = false;
    Engine::Tweens::Kill(&Object());
    if (m_Circle) m_Circle->Object().SetActive(false);
    StopBallSpin();
    m_AutoaimAdjustRate = 1;
    m_PreAnimationTimeCount = 0;
    m_PreAnimationTimer = 0;
}

void BattingBallCursor::PlayStrikeBall() {
    const Ref<InGameUmpire> umpire = InGameUmpire::IsValid() ? InGameUmpire::I() : nullptr;
    const UmpireJudgeType judge = umpire ? umpire->JudgeStrikeOrBall() : UmpireJudgeType::Ball;
    if (m_strikeBall) m_strikeBall->SetSpriteName(judge == UmpireJudgeType::Strike ? "strike" : "ball");
    ShowStrikeBall();
    HideBall();
}

float BattingBallCursor::GetTimingValue() const {
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    const Ref<GameCharacterAvatar> body = pitcher ? pitcher->MyAvatar() : nullptr;
    if (!body || !body->IsPlaying(GameCharacterAvatar::CommonAnimationType::PitchingThrow) ||
        pitcher->IsBallRelease()) {
        return 0;
    }
    const Ref<InGameBallShotManager> shots = Shots();
    const PitchParameter* pitch = FindPitch(shots ? shots->CurrentSelectPitchType() : PitchType::Straight);
    const float open = pitch ? pitch->OpenTiming : 0.0F;
    const float t = body->GetTimingValue();
    return t > open && open < 1 ? (t - open) / (1 - open) : 0.0F;
}

Vector2 BattingBallCursor::GetMaxHitPosition(const Ref<Engine::BoxCollider2D>& box) const {
    if (!box) return {};
    const SceneObject& boxObject = box->Object();
    const Vector3 centre = boxObject.Position();
    const Vector3 scale = boxObject.WorldScale();
    const float hx = std::abs(box->Size().x * scale.x) / 2;
    const float hy = std::abs(box->Size().y * scale.y) / 2;
    const Vector3 right = boxObject.Right();
    const Vector3 up = boxObject.Up();
    const Vector3 target = m_MyCollider ? m_MyCollider->Object().Position() : Object().Position();
    const Vector3 d = target - centre;
    const float dx = Vector3::Dot(d, right);
    const float dy = Vector3::Dot(d, up);
    // The edge is the one whose corners enclose the line's angle against the box's right axis.
    const float angle = std::atan2(dy, dx);
    const float corner = std::atan2(hy, hx);
    const float a = std::abs(angle);
    float t = 0;
    if (a <= corner || a >= static_cast<float>(M_PI) - corner) {
        t = dx != 0 ? hx / std::abs(dx) : 0.0F;  // the right or left edge
    } else {
        t = dy != 0 ? hy / std::abs(dy) : 0.0F;  // the top or bottom edge
    }
    const Vector3 hit = centre + (right * dx + up * dy) * t;
    return {hit.x, hit.y};
}

void BattingBallCursor::SetupBallGuid() {
    if (!m_SprGuidBeginPoint || !m_SprGuidEndPoint || !m_SprGuidLine) return;
    m_SprGuidBeginPoint->Object().SetPosition(m_InitMitPosition - Vector3(0, 0, 1));
    m_SprGuidEndPoint->Object().SetPosition(m_FinalMitPosition - Vector3(0, 0, 1));
    const Vector3 begin = m_SprGuidBeginPoint->Object().LocalPosition();
    const Vector3 end = m_SprGuidEndPoint->Object().LocalPosition();
    const float distance = Vector3::Distance(begin, end);
    if (distance < 2) {
        m_SprGuidLine->Object().SetActive(false);
        return;
    }
    m_SprGuidLine->Object().SetActive(true);
    m_SprGuidLine->Object().SetPosition(m_SprGuidBeginPoint->Object().Position());
    m_SprGuidLine->SetWidth(static_cast<int>(std::lround(distance)) - m_SprGuidEndPoint->Width() / 2);
    const float degrees = std::atan2(end.y - begin.y, end.x - begin.x) * 180.0F / static_cast<float>(M_PI);
    m_SprGuidLine->Object().SetLocalEulerAngles({0, 0, degrees});
}

void ShownFrameBeat::Note(bool shown) {
    ++m_SinceShown;
    if (!shown) return;
    // The frames before the first one shown are no whole interval.
    const auto since = static_cast<float>(m_SinceShown);
    if (m_Interval > 0) m_Lag = std::clamp(m_Lag + since - m_Interval, 0.0F, 1 - 2 * kIntervalTolerance);
    if (m_IsShownOnce) {
        m_Intervals[m_Count++ % m_Intervals.size()] = m_SinceShown;
        const size_t kept = std::min(m_Count, m_Intervals.size());
        int sum = 0;
        for (size_t i = 0; i < kept; ++i) sum += m_Intervals[i];
        m_Interval = static_cast<float>(sum) / static_cast<float>(kept);
    }
    m_IsShownOnce = true;
    m_SinceShown = 0;
}

int ShownFrameBeat::FramesToNext() const {
    if (!(m_Interval > 0)) return 1;
    return std::max(1, static_cast<int>(std::ceil(m_Interval - m_Lag - kIntervalTolerance)));
}

float BattingBallCursor::SecondsToPress(const InGameBallShotManager& shots, const MitManager& mit) {
    const float frame = Time::Delta();
    // A press made as a frame runs, shown or not, is read in the next frame, and judged with the ball one fixed step
    // beyond where the frame that read it leaves it; it meets the ball if the frame of the judgement does not end the
    // flight and the ball is then inside the swing zone. The moment to press is the frame of the last such press that
    // finds the ball short of the zone's centre, or else of the first that finds it past; with none, the last before
    // the flight ends. Where no press after that last one meets the ball, as for a fast pitch whose flight ends at the
    // catcher's hand just past the zone's centre, a person's press a frame late would miss it altogether: the moment
    // is then the frame before, if a press then still meets the ball.
    const MitManager::SwingJudgement judgement = MitManager::SwingJudgementAfter(frame);
    const float afterRead = static_cast<float>(judgement.frameEnds) * frame + judgement.beyond;
    // A judgement at the end of a frame takes the flight as the frame after it leaves it too; one taken beyond the
    // end of a frame, as the flight goes on that far.
    const float flightKept = static_cast<float>(judgement.frameEnds > 0 ? 1 : 0) * frame;
    int moment = -1;
    int earlier = -1;
    bool laterMeets = false;
    int last = -1;
    for (int ahead = 0; ahead < kMostFramesAhead; ++ahead) {
        const float judged = static_cast<float>(ahead + 1) * frame + afterRead;
        if (!shots.IsPitchFlyingAhead(judged + flightKept)) break;
        last = ahead;
        const float timing = mit.SwingTimingRateAt(shots.PitchPointAhead(judged).z);
        if (timing > 1) continue;
        if (timing >= 0) {
            earlier = moment;
            moment = ahead;
            continue;
        }
        if (timing >= -1) {
            laterMeets = moment >= 0;
            if (moment < 0) moment = ahead;
        }
        break;
    }
    if (moment < 0) {
        moment = last;
    } else if (!laterMeets && earlier >= 0 && earlier == moment - 1) {
        moment = earlier;
    }
    return moment <= 0 ? 0.0F : static_cast<float>(moment) * frame;
}

int BattingBallCursor::ShownFramesToClose(const InGameBallShotManager& shots, const MitManager& mit, float interval) {
    // A press counts at its own moment, whether its frame is shown or not: the circle closes in the frame shown whose
    // picture stands as that moment comes. Where every frame is shown, that is the moment's own frame.
    return static_cast<int>(std::floor((SecondsToPress(shots, mit) + kIntervalTolerance) / interval));
}

void BattingBallCursor::OnFrame() {
    const bool shown = Engine::World::IsFrameShown();
    m_Shown.Note(shown);
    bool mayShrink = false;
    if (m_CircleTimingPlaying && m_Circle) {
        m_PreAnimationTimer += DeltaTime();
        if (m_PreAnimationTimer > m_PreAnimationTimeCount) {
            m_Circle->SetAlpha(1);
            mayShrink = true;
        } else {
            m_Circle->Object().SetActive(true);
            m_Circle->SetEnabled(true);
            m_Circle->SetAlpha(std::clamp(m_PreAnimationTimer / m_PreAnimationTimeCount, 0.0F, 1.0F));
        }
        const int size = static_cast<int>(m_TimingCircleSizeMax);
        m_Circle->SetSize(size, size);
    }
    const Ref<InGameBallShotManager> shots = Shots();
    const Ref<SceneObject> pitched = shots ? shots->Ball() : nullptr;
    if (!pitched) return;
    const Ref<PitcherControllerSkelton> pitcher = CurrentPitcher();
    const Ref<PitchingBallBehaviour> ball = pitcher ? pitcher->Ball() : nullptr;
    const Ref<MitManager> mit = MitManager::IsValid() ? MitManager::I() : nullptr;
    const float toPress = ball && mit ? SecondsToPress(*shots, *mit) : 0.0F;
    // The circle narrows with the ball's progress toward where it is at the moment to press, so that its pace, watched
    // over the frames shown, tells that moment between two of them.
    const float r = ball ? ball->GetLengthRateToPointAhead(toPress) : 0.0F;
    if (m_Playing) {
        if (shots->PitchProgress() >= 1) m_Playing = false;
        float t = 0;
        if (mit && pitched->Position().z < mit->GetImpactPosition().z) {
            m_Playing = false;
            SetPos(m_FinalMitPosition);
        } else if (ball && ball->IsEnabledBallAnimation(r, t)) {
            SetPos(Vector3::Lerp(m_InitMitPosition, m_FinalMitPosition, t));
        }
        mayShrink = true;
    }
    if (!m_Circle) return;
    // The icon is drawn scaled by the pitch's timing and area, while the circle keeps its size in UI units: it closes
    // onto the icon as drawn. It stays a unit wider until the frame of the press, is drawn closed in that frame if the
    // screen shows it, and goes.
    const float closed = BallAutoAimSize() * Object().LocalScale().x;
    const int closedSize = static_cast<int>(std::lround(closed));
    if (m_CircleClosed) {
        m_Circle->Object().SetActive(false);
        return;
    }
    // Closed in the frame shown whose picture stands as the moment to press comes: before the next one shown.
    const bool due = toPress + kIntervalTolerance < static_cast<float>(m_Shown.FramesToNext()) * Time::Delta();
    // A press before the ball is in the lock zone does nothing, so the circle waits for it: for the zone as this
    // frame's step of the flight leaves it, in which the press made as this frame is shown finds it.
    const bool locks = mit && (mit->CheckLockEnable() || shots->IsLockZonePlacedAhead(Time::Delta()));
    if (due && locks && shown) {
        m_Circle->SetSize(closedSize, closedSize);
        m_CircleClosed = true;
    } else if (mayShrink) {
        const int size = std::max(static_cast<int>(Lerp(m_TimingCircleSizeMax, closed, r)), closedSize + 1);
        m_Circle->SetSize(size, size);
    }
}

void BattingBallCursor::OnDisabled() {
    StopBallSpin();
}

}  // namespace Korvex
