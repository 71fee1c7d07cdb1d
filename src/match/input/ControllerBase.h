#pragma once

#include "engine/input/Gestures.h"
#include "src/Prelude.h"

namespace Korvex {

class VirtualStick;

/// The base of the character controllers: who drives a character and how it picks targets.
class ControllerBase : public Component {
public:
    enum class Identity { None = -1, User = 0, AI = 1, Network = 2, Max = 3 };
    enum class TargetMode { Ignore, MaxHate, Nearest, InsideHate, FrontEnemy, FrontFriend, FrontAndDistance };

    virtual Identity GetIdentity() const { return Identity::None; }
    virtual bool Thinking();
    virtual bool IsDisableThinkingState() const { return true; }
    virtual void UpdateSensorInside() {}
    virtual void UpdateHate() {}

    bool IsUser() const { return GetIdentity() == Identity::User; }
    bool IsDisableThinking() const { return false; }
    void AttachOwner() {}

    TargetMode targetMode = TargetMode::MaxHate;
    int nextSkillId = 0;
    int gambitRequestSkillId = 0;

    REFLECT(ControllerBase, Component)
};

/// The base of the controllers driven by the finger. Its touch slots do nothing; subclasses choose theirs.
class UserControllerBase : public ControllerBase {
public:
    bool Thinking() override { return true; }
    void UpdateHate() override {}

    virtual void UpdateTargetEffect() {}
    virtual void OnTouch(Vector2 /*pos*/) {}
    virtual void OnTouchUp(Vector2 /*pos*/) {}
    virtual void OnTouchDown(Vector2 /*pos*/) {}
    virtual void OnShortTap(Vector2 /*pos*/) {}
    virtual void OnSwipeStart(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipeEnd(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwiping(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void OnSwipe(const Engine::SwipeInfo& /*swipe*/) {}
    virtual void Move() {}
    virtual float GetPlayerMoveSpeed() const { return 0; }

    void Move(bool /*isSkillCharging*/) {}
    void OnLongTap(const Engine::TapInfo& /*tap*/) {}
    void SetTargetEffectColor(Color /*color*/) {}
    void UpdateCamera() {}
    void OnUpdateCircle(float /*value*/) {}
    Vector3 GetMoveVector() const { return Vector3(); }
    void OnCompleteTouchAttack(Ref<SceneObject> object);
    bool IsInvalidOnTouch() const { return false; }

    /// The scene's stick, assigned in the scene data.
    Ref<VirtualStick> virtualStick;
    bool isDuringTouch = false;

protected:
    /// Subscribes the touch slots to the recogniser's plain events.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnTouchRaw(Vector2 pos) { OnTouch(pos); }
    void OnTouchUpRaw(Vector2 pos) { OnTouchUp(pos); }
    void OnTouchDownRaw(Vector2 pos) { OnTouchDown(pos); }
    void OnSwipeRaw(const Engine::SwipeInfo& swipe) { OnSwipe(swipe); }
    void OnSwipeStartRaw(const Engine::SwipeInfo& swipe) { OnSwipeStart(swipe); }
    void OnSwipeEndRaw(const Engine::SwipeInfo& swipe) { OnSwipeEnd(swipe); }
    void OnSwipingRaw(const Engine::SwipeInfo& swipe) { OnSwiping(swipe); }
    void OnShortTapRaw(Vector2 pos) { OnShortTap(pos); }

    REFLECT(UserControllerBase, ControllerBase, virtualStick)
};

}  // namespace Korvex
