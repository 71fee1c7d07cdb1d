/*
 * Drives small motions of interface objects, some by handing tweens to the engine and others by
 * stepping values once a frame. The list helper holds a set of rows, starts a staggered slide for
 * each live one and counts arrivals to limit the sounds. The belt combines one-off tweens with a
 * looping routine, and remembers whether that loop is wanted so that enabling the object can
 * resume it. The sway, the selection frame and the collection flight work in OnFrame from values
 * prepared in OnStarted or OnCreated, so those must run first.
 */
#include "src/ui/animation/SmallAnimationHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweeners.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(BeltHeaderAnimationHelper, AxisAnimationHelper, BadgeAnimationHelper, CursorAnimationHelper,
         SelectFrameAnimationHelper, UICollectAnimation)

namespace {

// Play tags its slides with this name and Kill looks for the same name, so the two must stay in
// step.
constexpr const char* kListAnimation = "ListAnimation";

}  // namespace

// List rows

UIListAnimationHelper::UIListAnimationHelper(int capacity) {
    m_targetObjects.reserve(std::max(capacity, 0));
}

void UIListAnimationHelper::SetSe(SoundId::UISE id) {
    m_id = id;
    m_gachaSeId = SoundId::Gacha::None;
}

void UIListAnimationHelper::SetSe(SoundId::Gacha id) {
    m_gachaSeId = id;
    m_id = SoundId::UISE::None;
}

void UIListAnimationHelper::Add(Ref<SceneObject> target) {
    m_targetObjects.push_back(target);
}

void UIListAnimationHelper::Clear(bool kill) {
    // Has to come before the list is emptied, because Kill finds the slides through the rows. With
    // `kill` false they run on, out of reach of a later Kill.
    if (kill) Kill(false);
    m_targetObjects.clear();
}

void UIListAnimationHelper::Kill(bool complete) {
    for (const Ref<SceneObject>& target : m_targetObjects) {
        if (target) TweenUtils::Kill(*target, kListAnimation, complete);
    }
}

float UIListAnimationHelper::Play(float fromLocalPosX, SpeedType speedType) {
    const bool fast = speedType == SpeedType::Fast;
    const float duration = fast ? DURATION_SPEED_FAST : DURATION_SPEED_NORMAL;
    const float step = fast ? DELAY_SPEED_FAST : DELAY_SPEED_NORMAL;
    for (size_t i = 0; i < m_targetObjects.size(); ++i) {
        const Ref<SceneObject>& target = m_targetObjects[i];
        // A row that is gone still uses up its index, so the rows after it keep their delays.
        if (!target) continue;
        Vector3 position = target->LocalPosition();
        position.x = fromLocalPosX;
        target->SetLocalPosition(position);
        m_seCount = 0;
        // Every slide ends at local x 0. At normal speed the third row (i = 2) waits 0.2 + 0.1 * 2
        // = 0.4 seconds and arrives at 0.6.
        TweenUtils::OwnedBy(Engine::Tweens::LocalMoveX(target, 0, duration), target, kListAnimation)
            .SetDelay(duration + step * static_cast<float>(i))
            .SetEase(Engine::Ease::InOutCubic)
            .OnStepComplete(Bind(this, &UIListAnimationHelper::OnRowArrived));
    }
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and not a huge
    // unsigned number; at normal speed the result is then 0.2 - 0.1 = 0.1.
    return duration + step * static_cast<float>(static_cast<int>(m_targetObjects.size()) - 1);
}

void UIListAnimationHelper::OnRowArrived() {
    // Counts 0 to 9 pass, which makes ten sounds. Arrivals are counted even when there is no sound
    // manager.
    if (m_seCount > 9) return;
    ++m_seCount;
    if (!SoundManager::IsValid()) return;
    if (m_id != SoundId::UISE::None) SoundManager::I()->PlaySe(m_id, 1.0f, false);
    if (m_gachaSeId != SoundId::Gacha::None) SoundManager::I()->PlaySe(m_gachaSeId, 1.0f, false);
}

// Title belt

void BeltHeaderAnimationHelper::OnCreated() {
    if (!m_beltTexture) return;
    const std::shared_ptr<Engine::Texture> texture = m_beltTexture->MainTexture();
    // Without a texture the range is 0, and the routine then leaves the belt at its full width.
    m_range = texture ? 2 * texture->Width() : 0;
    m_width = m_beltTexture->Width();
}

void BeltHeaderAnimationHelper::OnEnabled() {
    // Hiding the object ended the routine, so a scroll that is still wanted has to be started
    // afresh.
    if (m_uvWanted) PlayUVAnimation();
}

void BeltHeaderAnimationHelper::Play(float height, Action onPlaySeCustom) {
    const Action onPlaySe = onPlaySeCustom ? onPlaySeCustom : Bind(this, &BeltHeaderAnimationHelper::OnPlaySeDefault);
    const Ref<SceneObject> self(&Object());
    self->SetLocalPosition({-1600, height, 0});
    // Both axes share one duration and ease, so the belt travels in a straight line from its start
    // to the origin.
    Engine::Tweens::LocalMoveX(self, 0, 0.7f).SetEase(Engine::Ease::OutQuart);
    Engine::Tweens::LocalMoveY(self, 0, 0.7f).SetEase(Engine::Ease::OutQuart);
    for (const Ref<SceneObject>& bound : m_boundTrans) {
        if (!bound) continue;
        bound->SetLocalScale({0, 0, 0});
        // The decorations begin at 0.5 seconds, before the belt settles at 0.7, and finish at 0.8;
        // OutBack carries them a little past full size first.
        Engine::Tweens::Scale(bound, 1.0f, 0.3f).SetDelay(0.5f).SetEase(Engine::Ease::OutBack);
    }
    PlaySe(onPlaySe);
    PlayUVAnimation();
}

void BeltHeaderAnimationHelper::PlaySe(Action onPlaySe) {
    Engine::Tweens::NewSequence().AppendInterval(0.15f).AppendCallback(std::move(onPlaySe));
}

void BeltHeaderAnimationHelper::OnPlaySeDefault() {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::TitleHeader, 1.0f, false);
}

void BeltHeaderAnimationHelper::PlayUVAnimation() {
    // Stopping the previous routine keeps two loops from setting the width in turn.
    m_uvRoutine.Stop();
    m_uvWanted = true;
    m_uvRoutine = StartRoutine(UVAnimation());
}

void BeltHeaderAnimationHelper::StopUVAnimation() {
    m_uvRoutine.Stop();
    m_uvRoutine = {};
    m_uvWanted = false;
}

Routine BeltHeaderAnimationHelper::UVAnimation() {
    float t = 0;
    while (true) {
        const float delta = TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : Time::Delta();
        // Covers m_range units a second whatever the frame rate.
        t += delta * static_cast<float>(m_range);
        const int offset = static_cast<int>(t);
        if (m_beltTexture) m_beltTexture->SetWidth(m_width - offset);
        // Takes off the whole units and keeps the fraction, so no time is lost at the wrap. With a
        // range of 512, a t of 515.4 becomes 0.4.
        if (offset >= m_range) t -= static_cast<float>(offset);
        co_await NextFrame();
    }
}

// Swaying

void AxisAnimationHelper::OnStarted() {
    m_negative = false;
    m_move = true;
    m_cachedTrans = Ref<SceneObject>(&Object());
    // The authored angle is shifted by up to five degrees and the speed drawn at random, so that
    // several objects do not sway in step.
    m_angle += Engine::Random::Range(-5.0f, 5.0f);
    m_speed = Engine::Random::Range(0.05f, 0.15f);
    m_maxAngle = 15;
    m_axis = Vector3::Up;
}

void AxisAnimationHelper::OnFrame() {
    if (!m_move) return;
    m_angle += m_negative ? -m_speed : m_speed;
    // The direction is set at each limit, not toggled, so an angle that starts beyond a limit
    // walks back in instead of flipping every frame. At 0.1 degrees a frame, one crossing from -15
    // to 15 takes about 300 frames.
    if (m_angle >= m_maxAngle) m_negative = true;
    if (m_angle <= -m_maxAngle) m_negative = false;
    m_cachedTrans->SetLocalRotation(Quaternion::AngleAxis(m_angle, m_axis));
}

// Badge and cursor

const Vector3 BadgeAnimationHelper::FROM{0.9f, 0.9f, 0.9f};
const Vector3 BadgeAnimationHelper::TO{1, 1, 1};

void BadgeAnimationHelper::OnCreated() {
    const Ref<Engine::ScaleTweener> tweener = Object().GetOrAddComponent<Engine::ScaleTweener>();
    tweener->from = FROM;
    tweener->to = TO;
    tweener->duration = 0.5f;
    tweener->style = Engine::TweenStyle::PingPong;
    tweener->curve = Engine::Curve::EaseInOut(0, 0, 1, 1);
}

void CursorAnimationHelper::Init() {
    // Runs at each enabling; taking the existing tweener keeps them from piling up on the object.
    const Ref<Engine::AlphaTweener> tweener = Object().GetOrAddComponent<Engine::AlphaTweener>();
    tweener->from = FROM;
    tweener->to = TO;
    tweener->duration = DURATION;
    tweener->style = Engine::TweenStyle::PingPong;
    tweener->curve = m_animationCurve;
    tweener->PlayForward();
    tweener->ResetToBeginning();
}

// Selection frame

void SelectFrameAnimationHelper::OnCreated() {
    target = GetComponent<Engine::Widget>();
    if (!target) return;
    // The size at creation is the base of the pulse. OnFrame writes the size from it every frame,
    // so a later resize from elsewhere does not last.
    fromWidth = static_cast<float>(target->Width());
    fromHeight = static_cast<float>(target->Height());
    toWidth = fromWidth + 10;
    toHeight = fromHeight + 10;
}

void SelectFrameAnimationHelper::OnFrame() {
    if (!target) return;
    float a = static_cast<float>(std::fmod(Time::Real(), 1.0));
    // Folds the second into a rise and a fall: 0.25 and 0.75 both give 0.25, which makes a frame
    // 100 wide 105 wide. The shared clock keeps several frames in phase.
    if (a >= 0.5f) a = 1 - a;
    target->SetWidth(static_cast<int>(fromWidth + a * 2 * (toWidth - fromWidth)));
    target->SetHeight(static_cast<int>(fromHeight + a * 2 * (toHeight - fromHeight)));
}

// Collection flight

void UICollectAnimation::OnStarted() {
    // Must be set before the first StarAnimation: a limit of 0 would bring m_addTime down to 0,
    // and multiplying could never raise it again.
    m_addTimeLimit = 0.02f;
}

void UICollectAnimation::StarAnimation() {
    // Past a tenth of the way the extra step grows by 30 percent a frame, from 0.001 to the limit
    // of 0.02 in 12 frames.
    if (m_deltaTime > 0.1f) m_addTime *= 1.3f;
    m_addTime = std::min(m_addTime, m_addTimeLimit);
    m_deltaTime += Time::Delta() * 0.8f + m_addTime;
    // Progress runs on to 2 while the position is clamped at 1, which is the rest at the goal.
    // Slerp turns about the local origin, so the path is generally an arc.
    Object().SetLocalPosition(Vector3::Slerp(m_collectStartPos, m_collectGoalPos, std::clamp(m_deltaTime, 0.0f, 1.0f)));
    // The first frame past 1 only sets the flag, so even a long frame that jumps beyond 2 shows
    // the object at the goal before it is destroyed.
    if (m_deltaTime > 1 && !m_disableFlag) {
        m_disableFlag = true;
    } else if (m_deltaTime > 2) {
        m_deltaTime = 0;
        DestroyThis();
    }
}

void UICollectAnimation::DestroyThis() {
    Destroy(Ref<SceneObject>(&Object()));
}

}  // namespace Korvex
