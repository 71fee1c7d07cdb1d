/*
 * Runs graph actions that tween a widget's alpha, a widget's size or a camera's field of view by
 * driving a value from 0 to 1. On entry an action calls `BaseEnter`, marks itself as looping if
 * needed, reads its start value and starts the tween through `StartValueTween`. `BaseEnter` must
 * come first, because it clears the looping flag and takes the number that the tween's notices
 * carry. Those notices send the events and finish the action, unless the state has been left or
 * entered again since.
 */
#include "src/ui/statemachine/LegacyTweenActions.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"

namespace Korvex {

REGISTER(LegacyTweenAction, LegacyTweenWidgetAlphaTo, LegacyTweenWidgetRect, LegacyTweenZoomTo)

namespace {

/// Every value tween of this style is of the kind "value".
constexpr std::string_view kValueKind = "value";

// Shared by all actions of this style. It is incremented before use, so the first number is 1 and
// never equals the initial -1 of `m_TweenId`.
int s_NextTweenId = 0;

// The id depends on the object alone, so actions on the same object share it and a kill by this id
// is not limited to one action's tween.
std::string LegacyId(const SceneObject& object) {
    return Format("legacy:{0}", object.InstanceId());
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because `std::tolower` is undefined for negative values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The base

bool LegacyTweenAction::BaseEnter(Ref<SceneObject> object) {
    if (!object) return false;
    m_RelayAttached = true;
    m_Looping = false;
    m_TweenId = ++s_NextTweenId;
    return true;
}

void LegacyTweenAction::BaseExit(Ref<SceneObject> object) {
    if (!object) return;
    m_RelayAttached = false;
    if (!Get(stopOnExit, true)) return;
    // The test asks whether "value" begins with the label, not the reverse. "val" would match;
    // "alpha" and "zoom" do not, so those tweens are left running on exit and only their notices
    // are dropped.
    if (kValueKind.starts_with(Lower(m_TweenKind))) Engine::Tweens::KillId(LegacyId(*object));
}

Engine::Tween LegacyTweenAction::StartValueTween(Ref<SceneObject> object, float duration, std::optional<float> speed,
                                                 float delay, Engine::Ease ease, LegacyLoopType loopType,
                                                 bool notifyStart, bool unscaled, Callback<void(float)> step) {
    // A positive speed wins over the duration: speed 4 gives 1 / 4 = 0.25 seconds. Zero or a
    // negative speed falls back to the duration, which also avoids dividing by zero.
    const float length = speed && *speed > 0 ? 1 / *speed : duration;
    // Copied so that the callbacks keep this entry's number while `m_TweenId` moves on at the next
    // entry.
    const int tweenId = m_TweenId;
    Engine::Tween tween = Engine::Tweens::Progress(std::move(step), length)
                              .SetDelay(delay)
                              .SetEase(ease)
                              .SetUnscaled(unscaled)
                              .SetTarget(object)
                              .SetId(LegacyId(*object))
                              .OnComplete(Bind(this, [this, tweenId] { OnTweenComplete(tweenId); }));
    if (notifyStart) tween.OnStart(Bind(this, [this, tweenId] { OnTweenStart(tweenId); }));
    if (loopType == LegacyLoopType::loop) tween.SetLoops(Engine::kEndlessLoops, Engine::LoopType::Restart);
    if (loopType == LegacyLoopType::pingPong) tween.SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo);
    return tween;
}

void LegacyTweenAction::OnTweenStart(int id) {
    if (m_RelayAttached && id == m_TweenId) SendEvent(startEvent);
}

void LegacyTweenAction::OnTweenComplete(int id) {
    if (!m_RelayAttached || id != m_TweenId) return;
    // A looping action that must not finish sends no finish event either, and stays active until
    // its state is left.
    if (m_Looping && Get(loopDontFinish, true)) return;
    SendEvent(finishEvent);
    Finish();
}

// Alpha

void LegacyTweenWidgetAlphaTo::OnEnter() {
    if (!target) {
        Finish();
        return;
    }
    m_sceneObject = target->Object();
    BaseEnter(m_sceneObject);
    if (loopType != LegacyLoopType::none) SetLooping();
    // Read at each entry, so entering again starts from the alpha the widget has at that moment.
    m_StartAlpha = target->Alpha();
    DoLegacyTween();
}

void LegacyTweenWidgetAlphaTo::DoLegacyTween() {
    const float end = Get(alpha, 0.0f);
    m_TweenKind = "alpha";
    const Ref<Engine::Widget> widget = target;
    // Start and end are captured by value, so later changes to the parameters don't bend a running
    // tween. From 0.2 to 1, the halfway step sets 0.6.
    const float start = m_StartAlpha;
    StartValueTween(m_sceneObject, Get(time, 1.0f), speed.IsNone() ? std::nullopt : std::optional(Get(speed)),
                    Get(delay, 0.0f), easeType, loopType, true, Get(realTime, false),
                    Bind(widget.Get(), [widget, start, end](float v) { widget->SetAlpha(Math::Lerp(start, end, v)); }));
}

void LegacyTweenWidgetAlphaTo::OnExit() {
    BaseExit(m_sceneObject);
}

// Size

void LegacyTweenWidgetRect::OnEnter() {
    if (!target) {
        Finish();
        return;
    }
    m_sceneObject = target->Object();
    BaseEnter(m_sceneObject);
    if (loopType != LegacyLoopType::none) SetLooping();
    m_StartWidth = static_cast<float>(target->Width());
    m_StartHeight = static_cast<float>(target->Height());
    DoLegacyTween();
}

void LegacyTweenWidgetRect::DoLegacyTween() {
    const float w = Get(width, m_StartWidth);
    const float h = Get(height, m_StartHeight);
    // With `isZoomFrom` the ends swap. A widget of 100 by 50 with a given size of 200 by 80 starts
    // at 200 by 80, passes 150 by 65 halfway and ends at its own size.
    const Vector2 from = isZoomFrom ? Vector2(w, h) : Vector2(m_StartWidth, m_StartHeight);
    const Vector2 to = isZoomFrom ? Vector2(m_StartWidth, m_StartHeight) : Vector2(w, h);
    const Ref<Engine::Widget> widget = target;
    StartValueTween(m_sceneObject, Get(time, 1.0f), speed.IsNone() ? std::nullopt : std::optional(Get(speed)),
                    Get(delay, 0.0f), easeType, loopType, true, Get(realTime, false),
                    Bind(widget.Get(), [widget, from, to](float v) {
                        widget->SetSize(Math::RoundToInt(Math::Lerp(from.x, to.x, v)),
                                        Math::RoundToInt(Math::Lerp(from.y, to.y, v)));
                    }));
}

void LegacyTweenWidgetRect::OnExit() {
    BaseExit(m_sceneObject);
}

// Field of view

void LegacyTweenZoomTo::OnEnter() {
    const Ref<SceneObject> object = OwnerOr(sceneObject);
    BaseEnter(object);
    // Without a camera the tween still runs as a plain timer, so the finish event and `Finish`
    // still come.
    m_Cam = object ? object->GetComponent<Engine::Camera>() : nullptr;
    if (m_Cam) m_StartFOV = m_Cam->FieldOfView();
    if (loopType != LegacyLoopType::none) SetLooping();
    DoLegacyTween();
}

void LegacyTweenZoomTo::DoLegacyTween() {
    const Ref<SceneObject> object = OwnerOr(sceneObject);
    // Needed before `StartValueTween`, which dereferences the object to build the id.
    if (!object) return;
    m_TweenKind = "zoom";
    // The two false arguments mean that this action never sends `startEvent` and ignores
    // `realTime`. There is no speed parameter, so `time` alone sets the length.
    StartValueTween(object, Get(time, 1.0f), std::nullopt, Get(delay, 0.0f), easeType, loopType, false, false,
                    Bind(this,
                         [this](float v) {
                             // From 60 toward 30, the halfway step sets 45. If the target becomes
                             // 40 at that point, the same step gives 50.
                             if (m_Cam) m_Cam->SetFieldOfView(Math::Lerp(m_StartFOV, Get(targetFOV, 0.0f), v));
                         }))
        .SetId(LegacyId(*object));
    (void)id;  // tweens of this style are found by their object, so the name is not their id here
}

void LegacyTweenZoomTo::OnExit() {
    BaseExit(OwnerOr(sceneObject));
}

}  // namespace Korvex
