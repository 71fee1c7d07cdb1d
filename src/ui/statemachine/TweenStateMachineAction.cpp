/*
 * Builds and starts tweens for graph states. Entering a state reads the parameters, works out a
 * start and an end, and hands the engine a tween whose callbacks lead back into the base class.
 * The start callback may send an event and finish the action early; the completion callback goes
 * through the virtual OnComplete, where classes that keep a handle empty it before OnExitTween
 * reports the end. Transform and game-clock actions take their settings from MakeOptions, the
 * other widget actions from Configure or from a sequence set up by hand.
 */
#include "src/ui/statemachine/TweenStateMachineAction.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/ProgressBar.h"

namespace Korvex {

REGISTER(TweenStateMachineAction, TransformTweenAction, TweenMoveFrom, TweenMoveTo, TweenRotateTo, TweenScaleFrom,
         TweenScaleTo, TweenWidgetAlphaFrom, TweenWidgetAlphaTo, TweenWidgetRectTo, TweenWidgetSliderValueTo,
         TweenWidgetTexUVTo, TweenWidgetValueTo)

namespace {

// None does not reach this switch, because both SetLoops overloads return first, so the default
// branch stands for Restart.
Engine::LoopType LibraryLoop(TweenLoopTypeOption loopType) {
    switch (loopType) {
        case TweenLoopTypeOption::Yoyo: return Engine::LoopType::Yoyo;
        case TweenLoopTypeOption::Incremental: return Engine::LoopType::Incremental;
        default: return Engine::LoopType::Restart;
    }
}

}  // namespace

// The base

void TweenStateMachineAction::Replay() {
    if (!m_Tweener) return;
    // Passing false stops the tween where it stands, so OnComplete does not run and finishEvent is
    // not sent. Emptying the handle afterwards makes a second call do nothing.
    m_Tweener.Kill(false);
    m_Tweener = {};
}

void TweenStateMachineAction::OnStartTween() {
    // Without a start event the action stays unfinished until the tween completes. With one it
    // finishes here while the tween runs on, and OnExitTween still follows at the end.
    if (startEvent.empty()) return;
    SendEvent(startEvent);
    Finish();
}

void TweenStateMachineAction::OnExitTween() {
    // The flag is set before the event goes out, so whatever the event triggers already reads
    // TweenDone as true.
    Set(TweenDone, true);
    if (!finishEvent.empty()) SendEvent(finishEvent);
    Finish();
}

// None leaves the options as they were, so the count in `loops` matters only for the other three
// kinds. MakeOptions passes the endless count: with Yoyo, for example, the tween swings back and
// forth and OnExitTween is not reached by completion.
void TweenStateMachineAction::SetLoops(Engine::TweenOptions& options, TweenLoopTypeOption loopType, int loops) {
    if (loopType == TweenLoopTypeOption::None) return;
    options.loops = loops;
    options.loopType = LibraryLoop(loopType);
}

// The same rule for a tween that is already built; None leaves its loop settings alone.
template <class T>
void TweenStateMachineAction::SetLoops(T& tween, TweenLoopTypeOption loopType, int loops) {
    if (loopType == TweenLoopTypeOption::None) return;
    tween.SetLoops(loops, LibraryLoop(loopType));
}

// Gathers delay, ease, clock, callbacks, id and loops in one value that a tween takes through
// SetOptions. Parameters are read at the moment of the call, so later changes to them do not reach
// a tween already built.
Engine::TweenOptions TweenStateMachineAction::MakeOptions(bool unscaled, const Engine::GraphParam<std::string>* id) {
    Engine::TweenOptions options;
    options.delay = Delay();
    options.ease = easeType;
    options.overshoot = Engine::kDefaultOvershoot;
    options.unscaled = unscaled;
    options.onStart = Bind(this, &TweenStateMachineAction::OnStart);
    // The lambda calls the virtual OnComplete, so a derived class can empty its handle before the
    // base reports the end.
    options.onComplete = Bind(this, [this] { OnComplete(); });
    // An id is given only when the caller passes one and it is set; otherwise the option keeps its
    // default.
    if (id && !id->IsNone()) options.id = Get(*id);
    SetLoops(options, loopType, Engine::kEndlessLoops);
    return options;
}

// Counterpart of MakeOptions for tweens set up by chained calls. It always uses unscaled time,
// which is why the slider and variable actions, which follow the game's clock, go through
// MakeOptions(false) instead.
template <class T>
T TweenStateMachineAction::Configure(T tween, Ref<Referable> target) {
    tween.SetEase(easeType).SetDelay(Delay()).SetUnscaled(true);
    if (target) tween.SetTarget(target);
    tween.OnStart(Bind(this, &TweenStateMachineAction::OnStart)).OnComplete(Bind(this, [this] { OnComplete(); }));
    SetLoops(tween, loopType, Engine::kEndlessLoops);
    return tween;
}

// Moves

Vector3 TweenMoveFrom::GivenPoint(Ref<SceneObject> target) const {
    Vector3 point = Get(vectorPosition, Vector3::Zero);
    if (const Ref<SceneObject> marker = Get(transformPosition)) {
        Vector3 world = marker->Position();
        // The marker's world position is brought into the parent's space, because a Self move
        // works on the local position. An object without a parent needs no conversion.
        if (space == TweenSpace::Self && target->Parent()) world = target->Parent()->InverseTransformPoint(world);
        // The offset is added after the conversion, so in Self space it counts along the parent's
        // axes. With an unrotated, unscaled parent at (2,0,0), a marker at (5,0,0) and an offset
        // of (0,1,0), the result is (3,1,0).
        point = world + point;
    }
    return point;
}

void TweenMoveFrom::JoinLookAt(Engine::Sequence sequence, Ref<SceneObject> target) const {
    const Ref<SceneObject> lookObject = Get(lookAtObject);
    const bool hasVector = !lookAtVector.IsNone();
    if (!lookObject && !hasVector) return;
    Vector3 point = Get(lookAtVector, Vector3::Zero);
    // With an object set, the vector is an offset from it: an object at (1,2,3) and a vector of
    // (0,1,0) give (1,3,3). Without one, the vector is itself the world point.
    if (lookObject) point = lookObject->Position() + (hasVector ? point : Vector3::Zero);
    // Join runs the turn alongside the tween appended last, so the caller must append the move
    // first. An unset lookTime gives a turn of zero length.
    sequence.Join(Engine::Tweens::LookAt(target, point, Get(lookTime, 0.0f), axis).SetUnscaled(true));
}

void TweenMoveFrom::OnEnter() {
    const Ref<SceneObject> target = OwnerOr(sceneObject);
    if (!target) return;
    setFinal = MakeOptions(true, &id);
    const Vector3 given = GivenPoint(target);
    const bool self = space == TweenSpace::Self;
    // Where the object stands now becomes the end of the tween, so it must be read before any step
    // moves the object. It is read in the same space the setter below writes.
    const Vector3 current = self ? target->LocalPosition() : target->Position();
    const Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled(true);
    // The getter supplies the given point as the start, whatever the object's real position. From
    // 0 to a current x of 10 with linear ease, the object is at 5 halfway.
    const Engine::Tween move = Engine::Tweens::To<Vector3>([given] { return given; },
                                                           Bind(target.Get(),
                                                                [target, self](Vector3 position) {
                                                                    if (self)
                                                                        target->SetLocalPosition(position);
                                                                    else
                                                                        target->SetPosition(position);
                                                                }),
                                                           current, Duration())
                                   .SetOptions(setFinal)
                                   .SetUnscaled(true);
    sequence.Append(move);
    JoinLookAt(sequence, target);
}

void TweenMoveTo::OnEnter() {
    const Ref<SceneObject> target = OwnerOr(sceneObject);
    if (!target) return;
    // A tween outlives its state, so on re-entry the earlier sequence may still be moving the
    // object. It is stopped where it is, without completing, before the new one is built.
    m_Seq.Kill(false);
    m_Seq = {};
    setFinal = MakeOptions(true, &id);
    const Vector3 given = GivenPoint(target);
    const Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled(true);
    // No start is passed: these tweens take the object's own position, local or world to match the
    // space GivenPoint used.
    const Engine::Tween move = space == TweenSpace::Self ? Engine::Tweens::LocalMove(target, given, Duration())
                                                         : Engine::Tweens::Move(target, given, Duration());
    sequence.Append(move.SetOptions(setFinal));
    JoinLookAt(sequence, target);
    m_Seq = sequence;
}

// The handle is emptied before the finish event goes out, so a sequence stored in response to that
// event would not be wiped. The other OnComplete overrides keep the same order.
void TweenMoveTo::OnComplete() {
    m_Seq = {};
    OnExitTween();
}

// Turns and scales

void TweenRotateTo::OnEnter() {
    const Ref<SceneObject> target = OwnerOr(sceneObject);
    if (!target) return;
    setFinal = MakeOptions(true, &id);
    const Vector3 start = target->LocalEulerAngles();
    Vector3 end = Get(vectorRotation, Vector3::Zero);
    // The other object's angles and the vector are summed: (0,45,0) and (0,90,0) give an end of
    // (0,135,0).
    if (const Ref<SceneObject> other = Get(transformRotation)) end = end + other->LocalEulerAngles();
    // The angles last written are kept here instead of being read back, since a rotation read back
    // as Euler angles can come out in a different but equal form. Going from 350 to 10 therefore
    // passes through 180 instead of crossing 360.
    const auto held = std::make_shared<Vector3>(start);
    Engine::Tweens::To<Vector3>([held] { return *held; },
                                Bind(target.Get(),
                                     [target, held](Vector3 angles) {
                                         *held = angles;
                                         target->SetLocalEulerAngles(angles);
                                     }),
                                end, Duration())
        .SetOptions(setFinal)
        .SetUnscaled(true);
}

void TweenScaleFrom::OnEnter() {
    const Ref<SceneObject> target = OwnerOr(sceneObject);
    if (!target) return;
    setFinal = MakeOptions(true, &id);
    Vector3 given = Get(vectorScale, Vector3::Zero);
    // The vector is added to the other object's scale, not multiplied: (2,2,2) and (0.5,0.5,0.5)
    // give (2.5,2.5,2.5).
    if (const Ref<SceneObject> other = Get(transformScale)) given = given + other->LocalScale();
    const Vector3 current = target->LocalScale();
    // Forward swaps the two ends. With a current scale of 1 and a given scale of 0, TweenScaleFrom
    // grows from 0 to 1 and TweenScaleTo shrinks from 1 to 0.
    const Vector3 start = Forward() ? current : given;
    const Vector3 end = Forward() ? given : current;
    const auto held = std::make_shared<Vector3>(start);
    Engine::Tweens::To<Vector3>([held] { return *held; },
                                Bind(target.Get(),
                                     [target, held](Vector3 scale) {
                                         *held = scale;
                                         target->SetLocalScale(scale);
                                     }),
                                end, Duration())
        .SetOptions(setFinal)
        .SetUnscaled(true);
}

// Widgets

Engine::Tween TweenWidgetAlphaFrom::Fade(Ref<Engine::Widget> widget, float value) const {
    // The widget's alpha is read when the fade is built, not when its delay ends. With an own
    // alpha of 0.8 and a value of 0, From runs 0 to 0.8 and To runs 0.8 to 0.
    const float own = widget->Alpha();
    const float start = Forward() ? own : value;
    const float end = Forward() ? value : own;
    return Engine::Tweens::FromTo<float>(Bind(widget.Get(), [widget](float a) { widget->SetAlpha(a); }), start, end,
                                         Duration());
}

void TweenWidgetAlphaFrom::OnEnter() {
    const float value = Get(alpha, 0.0f);
    if (targets.size() == 1) {
        if (!Forward() && m_Tweener) m_Tweener.Kill(false);
        const Ref<Engine::Widget> widget = targets.front();
        // With no widget the action finishes at once, without setting TweenDone or sending
        // finishEvent.
        if (!widget) {
            Finish();
            return;
        }
        // The old fade must stop before Fade is called, because Fade reads the widget's alpha as
        // one of its ends.
        m_Tweener.Kill(false);
        // Configure skips SetTarget for a null reference, so only the From direction is tagged
        // with its widget.
        m_Tweener = Configure(Fade(widget, value), Forward() ? Ref<Referable>() : Ref<Referable>(widget));
        return;
    }
    m_Seq.Kill(false);
    m_Seq = Engine::Tweens::NewSequence().SetUnscaled(true);
    bool first = true;
    for (const Ref<Engine::Widget>& widget : targets) {
        if (!widget) continue;
        Engine::Tween fade = Fade(widget, value).SetEase(easeType);
        SetLoops(fade, loopType, Engine::kEndlessLoops);
        if (Forward())
            fade.SetUnscaled(true);
        else
            fade.SetTarget(widget);
        // The flag follows the first widget that exists, not the first entry: with {null, A, B}, A
        // is appended and B joins it.
        if (first)
            m_Seq.Append(fade);
        else
            m_Seq.Join(fade);
        first = false;
    }
    // Delay and callbacks sit on the sequence instead of on each fade, so the group waits once and
    // reports its start and its end once.
    m_Seq.SetDelay(Delay())
        .SetUnscaled(true)
        .OnStart(Bind(this, &TweenWidgetAlphaFrom::OnStart))
        .OnComplete(Bind(this, [this] { OnComplete(); }));
}

void TweenWidgetAlphaFrom::OnComplete() {
    m_Tweener = {};
    m_Seq = {};
    OnExitTween();
}

void TweenWidgetRectTo::OnEnter() {
    const Ref<Engine::Widget> widget = target;
    if (!widget) {
        Finish();
        return;
    }
    m_Tweener.Kill(false);
    const int w0 = widget->Width();
    const int h0 = widget->Height();
    // The current size is the fallback, which leaves that side's two ends equal and so keeps it
    // still.
    const int w1 = Get(width, w0);
    const int h1 = Get(height, h0);
    // A single 0 to 1 tween drives both sides, so they share one ease and one completion. From
    // 100x50 to 200x80, a value of 0.5 sets 150x65.
    m_Tweener = Configure(Engine::Tweens::FromTo<float>(
        Bind(widget.Get(),
             [widget, w0, h0, w1, h1](float v) {
                 widget->SetSize(Math::RoundToInt(Math::Lerp(w0, w1, v)), Math::RoundToInt(Math::Lerp(h0, h1, v)));
             }),
        0.0f, 1.0f, Duration()));
}

void TweenWidgetRectTo::OnComplete() {
    m_Tweener = {};
    OnExitTween();
}

void TweenWidgetTexUVTo::OnEnter() {
    const Ref<Engine::TextureWidget> widget = target;
    if (!widget) {
        Finish();
        return;
    }
    m_Tweener.Kill(false);
    const float x0 = widget->UvRect().x;
    const float y0 = widget->UvRect().y;
    const float x1 = Get(x, 0.0f);
    const float y1 = Get(y, 0.0f);
    m_Tweener = Configure(Engine::Tweens::FromTo<float>(Bind(widget.Get(),
                                                             [widget, x0, y0, x1, y1](float v) {
                                                                 // The rectangle is read afresh at each step and only
                                                                 // its origin replaced, so its width and height are
                                                                 // kept even if they change meanwhile.
                                                                 Rect uv = widget->UvRect();
                                                                 uv.x = Math::Lerp(x0, x1, v);
                                                                 uv.y = Math::Lerp(y0, y1, v);
                                                                 widget->SetUvRect(uv);
                                                             }),
                                                        0.0f, 1.0f, Duration()));
}

void TweenWidgetTexUVTo::OnComplete() {
    m_Tweener = {};
    OnExitTween();
}

void TweenWidgetSliderValueTo::OnEnter() {
    const Ref<Engine::ProgressBar> slider = target;
    if (!slider) {
        Finish();
        return;
    }
    m_Tweener.Kill(false);
    // The start is the slider's value at entry. MakeOptions(false) ties the tween to the game's
    // time scale, so it slows down or stops along with it.
    m_Tweener = Engine::Tweens::FromTo<float>(Bind(slider.Get(), [slider](float v) { slider->SetValue(v); }),
                                              slider->GetValue(), Get(valueTo, 0.0f), Duration())
                    .SetOptions(MakeOptions(false));
}

void TweenWidgetSliderValueTo::OnComplete() {
    m_Tweener = {};
    OnExitTween();
}

void TweenWidgetValueTo::OnEnter() {
    // The variable must exist on entry, since its value is dereferenced below as the start.
    if (!FindVariable<float>(target)) {
        Finish();
        return;
    }
    const std::string name = target;
    Engine::Tweens::FromTo<float>(Bind(this,
                                       [this, name](float v) {
                                           // The variable is looked up by name at each step
                                           // instead of holding a pointer to it; if it is gone,
                                           // the step writes nothing.
                                           if (float* variable = FindVariable<float>(name)) *variable = v;
                                       }),
                                  *FindVariable<float>(target), Get(valueTo, 0.0f), Duration())
        .SetOptions(MakeOptions(false));
}

}  // namespace Korvex
