#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/NameHash.h"
#include "src/Prelude.h"

namespace Engine {
class Animator;
}

namespace Korvex {

class AdventureCharaAvatar;
class HomeTargetWatch;
class PlaneProjectionShadow;

/// A figure of the home scene that is not a player: a small state machine of its own (idle, wander, a "Touch"
/// reaction to a tap), a turn toward a point while it is chosen and a look at its target while it is not. The kinds
/// fill the machine with their states; the machine steps once a frame and takes the first transition that holds.
class HomeNpc : public Component {
public:
    NESTED_ENUM(AnimationType, int, Idle = 0, Touch = 1, Walk = 2)

    /// The touch state's short name and the touch trigger; the walk's bool.
    static constexpr Engine::AnimationId State_Touch{"Touch"};
    static constexpr Engine::AnimationId ParamTrg_Touch{"Touch"};
    static constexpr Engine::AnimationId ParamBoo_Walk{"Walk"};

    class StateBase;

    /// To a state by its index, when the condition holds.
    class Transition {
    public:
        Transition(int index, std::function<bool()> condition) : m_index(index), m_condition(std::move(condition)) {}
        int Index() const { return m_index; }
        const std::function<bool()>& Condition() const { return m_condition; }

    private:
        int m_index;
        std::function<bool()> m_condition;
    };

    /// One state of a kind's machine.
    class StateBase {
    public:
        virtual ~StateBase() = default;
        void Setup(HomeNpc* owner);
        void Start() { OnStart(); }
        void Update() { OnUpdate(); }
        void End() { OnEnd(); }
        void AddTransition(int index, std::function<bool()> condition);
        HomeNpc* Owner() const { return m_owner; }
        const std::vector<Transition>& Transition() const { return m_transition; }

    protected:
        virtual void OnSetup() {}
        virtual void OnStart() {}
        virtual void OnUpdate() {}
        virtual void OnEnd() {}

    private:
        HomeNpc* m_owner = nullptr;
        std::vector<HomeNpc::Transition> m_transition;
    };

    using StatePool = std::map<int, std::unique_ptr<StateBase>>;

    void Setup(Ref<SceneObject> root, Ref<SceneObject> lookTarget, Ref<SceneObject> rotateTarget, bool isFacial);
    void Touch() { OnTouch(); }
    void Choice(bool isChoice);
    void ChangeState(int index);
    void TriggerTouchAnimation();
    bool IsPlayingAnimation(AnimationType type) const;
    void StartWalkAnimation();
    void StopWalkAnimation();
    void WatchSwitch(bool isWatch, float sec);
    Routine Wait(float sec, Action onComplete);
    Routine Rotate(Quaternion start, Quaternion end, float sec, Action onComplete);
    Routine Move(Vector3 start, Vector3 end, float speed, Action onComplete);
    Ref<AdventureCharaAvatar> CreateAdventureCharaAvatar();
    /// Turns toward the rotate target over half a second.
    void TurnToRotateTarget();

    bool IsSelect() const { return m_isChoice; }
    Vector3 StartPos() const { return m_startPos; }
    Vector3 StartDir() const { return m_startDir; }
    Ref<SceneObject> RotateTarget() const { return m_rotateTarget; }
    Ref<SceneObject> RootNode() const { return m_root; }
    const std::vector<Ref<PlaneProjectionShadow>>& ProjectionShadows() const { return m_projectionShadows; }
    Ref<Engine::Animator> BodyAnimator() const { return m_animator; }
    /// The index of the running state, or -1.
    int CurrentStateIndex() const;

    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;

protected:
    virtual void OnSetupState(StatePool& pool) {}
    virtual void OnStart() {}
    virtual void OnResume() {}
    virtual void OnTouch() {}
    virtual void OnChoice(bool isChoice) {}

private:
    Ref<SceneObject> m_root;
    Vector3 m_startPos;
    Vector3 m_startDir;
    Ref<SceneObject> m_rotateTarget;
    std::vector<Ref<PlaneProjectionShadow>> m_projectionShadows;
    Ref<Engine::Animator> m_animator;
    Ref<Engine::Animator> m_headAnimator;
    Ref<HomeTargetWatch> m_targetWatch;
    bool m_isChoice = false;
    StateBase* m_curState = nullptr;
    StatePool m_statePool;
    bool m_isSetupFinished = false;

    REFLECT(HomeNpc, Component)
};

/// Casts each of the figure's shadows by the power-save setting.
void ApplyGameCharacterNpc(const Ref<HomeNpc>& npc, bool powerSave);

}  // namespace Korvex
