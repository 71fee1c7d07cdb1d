/*
 * Places a landing mark on the ground and hangs a spinning icon on a scene object for a limited
 * time. For the mark, SetFallPoint clears what is shown and stores the point, while
 * UpdateCircleScale positions the discs and turns them on. For the icon, Play shows it, parents it
 * to the target, picks its picture and starts a routine that ends in Stop, which returns it to the
 * parent noted in OnStarted.
 */
#include "src/match/input/batting/FallPredictionCursor.h"

#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "src/core/util/ExtensionMethod.h"

namespace Korvex {

REGISTER(FallPredictionCursor, EmotionCursor)

namespace {

using ExtensionMethod::SetActive;

/// The landing mark lies this far above the ground.
constexpr float kGroundLift = 0.05F;
/// The icon sheet holds the two emotions this far apart along x.
constexpr float kErrorOffsetX = 0.4F;

}  // namespace

// The landing mark.

void FallPredictionCursor::SetFallPoint(const Vector3& point) {
    Reset();
    m_LastPredictionPosition = point;
}

// The rate passed is 1, so both discs take their end scales whatever the length. The height of the
// given position is dropped: (3, 7, 5) puts the mark at (3, 0.05, 5).
void FallPredictionCursor::UpdateCircleScale(const Vector3& pos, float /*length*/) {
    SetCircleScale(1);
    Object().SetPosition({pos.x, kGroundLift, pos.z});
    SetActive(m_YellowModel, true);
    SetActive(m_RedModel, true);
    m_CurrentVisible = true;
}

// Mixes linearly: a disc going from 1 to 3 is scaled to 2 at rate 0.5, and a rate of 1.5 counts as
// 1 and gives 3.
void FallPredictionCursor::SetCircleScale(float rate) {
    const float t = std::clamp(rate, 0.0F, 1.0F);
    if (m_RedModel)
        m_RedModel->SetLocalScale(Vector3(1, 1, 1) * (m_RedScaleStart + (m_RedScaleEnd - m_RedScaleStart) * t));
    if (m_YellowModel) {
        m_YellowModel->SetLocalScale(Vector3(1, 1, 1) *
                                     (m_YellowScaleStart + (m_YellowScaleEnd - m_YellowScaleStart) * t));
    }
}

void FallPredictionCursor::Reset() {
    m_CurrentVisible = false;
    m_isPlayingRing = false;
    SetActive(m_RedRing, false);
    SetActive(m_YellowModel, false);
    SetActive(m_RedModel, false);
}

void FallPredictionCursor::Hide() {
    SetActive(m_ManualRoot, false);
    SetActive(m_RedRing, false);
    SetActive(m_YellowModel, false);
    SetActive(m_RedModel, false);
}

// The emotion icon.

void EmotionCursor::OnStarted() {
    m_BaseParent = Object().Parent();
    if (m_Icon) {
        // Each loop adds another full turn about y to the last, and the linear ease keeps the
        // speed even where loops join.
        m_Spin = Engine::Tweens::LocalRotateBy(m_Icon, {0, 360, 0}, 1)
                     .SetEase(Engine::Ease::Linear)
                     .SetLoops(-1, Engine::LoopType::Incremental);
    }
}

void EmotionCursor::Play(Ref<SceneObject> parent, Emotion emotion) {
    Show();
    Attach(std::move(parent));
    SetupEmotion(emotion);
    StartRoutine(StopAfter(m_AnimationTime));
}

Routine EmotionCursor::StopAfter(float seconds) {
    co_await Seconds(seconds);
    Stop();
}

void EmotionCursor::Attach(Ref<SceneObject> target) {
    m_AttachTarget = target;
    Object().SetParent(target, Keep::LocalValues);
    Object().SetLocalPosition(Vector3::Zero);
}

void EmotionCursor::Detach() {
    m_AttachTarget = nullptr;
    Object().SetParent(m_BaseParent, Keep::LocalValues);
    Object().SetLocalPosition(Vector3::Zero);
}

void EmotionCursor::Show() {
    SetActive(m_ManualRoot, true);
}

void EmotionCursor::Hide() {
    SetActive(m_ManualRoot, false);
}

// Nice sets the offset back to zero, which clears the shift left by an earlier Error.
void EmotionCursor::SetupEmotion(Emotion emotion) {
    const Ref<Engine::Renderer> renderer = m_Icon ? m_Icon->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) return;
    const Vector2 offset = emotion == Emotion::Error ? Vector2(kErrorOffsetX, 0) : Vector2(0, 0);
    for (const auto& material : renderer->OwnMaterials()) {
        if (material) material->SetMainTextureOffset(offset);
    }
}

void EmotionCursor::Stop() {
    Detach();
    Hide();
}

}  // namespace Korvex
