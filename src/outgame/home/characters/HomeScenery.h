#pragma once

#include <array>
#include <memory>

#include "engine/animation/NameHash.h"
#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Korvex {

class CharacterBuilder;
class GameCharacterController;
class PlayerInfo;

/// Marks a tap area, and a trigger area for the runner, with the index of the character it belongs to.
class HomeEventCollision final : public Component {
public:
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    int m_index = 0;

    REFLECT(HomeEventCollision, Component, m_index)
};

/// A ground circle around a character, faded in over half a second when the runner comes near and out again.
class HomeAreaCircle final : public Component {
public:
    NESTED_ENUM(State, int, Idle = 0, In = 1, Out = 2)

    void SetAlpha(float alpha);
    float Alpha() const { return m_alpha; }
    void FadeIn();
    void FadeOut();
    State CurrentState() const { return m_state; }

    void OnCreated() override;

private:
    Routine FadeRoutine(float from, float to);

    Ref<Engine::Renderer> m_renderer;
    State m_state = State::Idle;
    float m_alpha = 0;
    RoutineHandle m_fade;

    REFLECT(HomeAreaCircle, Component)
};

/// A bus of the scenery with an in and an out animation and a choice of animation sets.
class HomeBus final : public Component {
public:
    static constexpr Engine::AnimationId State_In{"In"};
    static constexpr Engine::AnimationId State_Out{"Out"};

    void Active() { Object().SetActive(true); }
    void Inactive() { Object().SetActive(false); }
    /// The animator controller "HomeBus{mode:D2}".
    void SetupMode(int mode);
    void PlayInAnimation();
    void PlayOutAnimation();

    static std::string ControllerName(int mode);

    void OnCreated() override;

private:
    Ref<Engine::Animator> m_animator;

    REFLECT(HomeBus, Component)
};

/// A player practising in the background: the leader's body in a helmet, with a bat, balls or a glove as its practice
/// animation asks.
class HomeDummyChara final : public Component {
public:
    NESTED_ENUM(AnimationType, int, None = -1, Batting_01_a = 0, Batting_01_b = 1, Catch_01_a = 2, Catch_01_b = 3,
                Catch_02_a = 4, Catch_02_b = 5, Gym_01 = 6, Gym_02 = 7, Gym_03 = 8, Gym_04 = 9, Gym_05 = 10,
                Knock_01_a = 11, Knock_01_b = 12, Swing_01 = 13, Talk_01_a = 14, Talk_01_b = 15)

    /// What a practice animation carries: the hand shape, a bat, balls and a glove.
    struct Carried {
        bool glovesHold = false;
        bool batRight = false;
        bool ballLeft = false;
        bool ballRight = false;
        bool glove = false;
    };
    static Carried CarriedBy(AnimationType type);
    static const std::array<int, 16>& AnimationHashes();

    void Setup(CharacterBuilder& charaBuilder, std::shared_ptr<PlayerInfo> playerInfo, uint32_t stadium,
               AnimationType animType);
    void SetupAnimation(AnimationType motion);
    void SetupAttachment(AnimationType motion);
    void PlayAnimation(AnimationType type);
    void AttachBat(Baseball::Hand hands);
    void AttachBall(Baseball::Hand hands);
    void AttachGlove(Baseball::Hand hands);
    int DepthPlus() const { return m_depthPlus; }
    AnimationType AnimType() const { return m_animType; }

    void OnEnabled() override;

private:
    AnimationType m_animType = AnimationType::None;
    Ref<GameCharacterController> m_ctrl;
    std::shared_ptr<PlayerInfo> m_playerInfo;
    bool m_isSetup = false;
    int m_depthPlus = 0;

    REFLECT(HomeDummyChara, Component, m_animType, m_depthPlus)
};

}  // namespace Korvex
