#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Animator;
class Camera;
class ClipPlayer;
class ClipState;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class CharacterBuilder;
class GameCharacterController;
class PlayerInfo;

/// The career player's report motions: idle, a win and a loss. A fielder goes back to idle once a motion has
/// played; a pitcher keeps his last pose.
class CareerMonthAvatar final : public Component {
public:
    NESTED_ENUM(State, int, Idle, Other)

    static const int State_Idle;
    static const int ParamTrigger_Idle;
    static const int ParamTrigger_Win;
    static const int ParamTrigger_Lose;
    static const int ParamTrigger_ResultGood1;
    static const int ParamTrigger_ResultBad1;

    void Setup(Ref<GameCharacterController> ctrl);
    void Win();
    void Lose();
    void Idle();

    const Ref<GameCharacterController>& Ctrl() const { return m_ctrl; }
    /// The short-name hash of the body's current state.
    int AnimatorState() const;
    bool IsAnimatorStateFinish() const;
    State CurrentState() const { return m_state; }
    bool IsAutoIdle() const { return m_isAutoIdle; }
    /// Whether a player of this position goes back to idle by himself.
    static bool IsAutoIdlePosition(std::optional<Baseball::Position> position);

    void OnFrame() override;

private:
    Ref<Engine::Animator> Body() const;
    Ref<Engine::Animator> Face() const;

    State m_state = State::Idle;
    bool m_isAutoIdle = false;
    Ref<GameCharacterController> m_ctrl;

    REFLECT(CareerMonthAvatar, Component)
};

/// The end report's two characters on the studio set: the player after the career and the reporter who reads the
/// announcer's comments.
class CareerMonthCharaManager final : public SingletonComponent<CareerMonthCharaManager> {
public:
    static constexpr uint32_t kStadium = 1;
    static constexpr int kReporterId = 2;

    CareerMonthCharaManager();
    ~CareerMonthCharaManager() override;

    /// Loads everything the two characters need, then calls `onComplete`.
    void LoadCharaAssetBundle(const CardPtr& ucdm, Action onComplete);
    /// "CareerHigh", the side ("Pitcher" for a pitcher's slot, else "Batter"), "_" and the hand that counts.
    static std::string GenerateAnimatorString(const PlayerInfo& pi);
    /// Builds the player and the reporter; after the load has completed.
    void SetupCharacter();

    const Ref<CareerMonthAvatar>& Avatar() const { return m_avatar; }
    const Ref<Engine::Animator>& ReporterAnimator() const { return m_ReporterAnimator; }
    const Ref<AdventureCharaAvatar>& ReporterAvatar() const { return m_ReporterAvatar; }

private:
    void CreatePlayer();
    void CreateReporter();

    Ref<SceneObject> m_playerRoot;
    Ref<SceneObject> m_reporterRoot;
    std::unique_ptr<CharacterBuilder> m_charaBuilder;
    std::shared_ptr<PlayerInfo> m_playerInfo;
    Ref<CareerMonthAvatar> m_avatar;
    Ref<Engine::Animator> m_ReporterAnimator;
    Ref<AdventureCharaAvatar> m_ReporterAvatar;

    REFLECT(CareerMonthCharaManager, Component, m_playerRoot, m_reporterRoot)
};

/// The studio camera's two moves: the intro's pan ("CameraFront") and the move to the record view ("CameraRecord").
class CareerMonthCameraManager final : public SingletonComponent<CareerMonthCameraManager> {
public:
    NESTED_ENUM(AnimationType, int, Front, Record)
    static constexpr const char* Prefix = "Camera";

    void PlayAnimation(AnimationType type);
    /// The move jumps to its end.
    void SkipAnimation();
    /// The last move plays backwards, or forwards again.
    void SetPlayBack(bool isPlayBack);
    bool IsPlayingAnimation() const;

protected:
    void Initialize() override;

private:
    Ref<Engine::Camera> m_camera;
    Ref<Engine::ClipPlayer> m_animation;
    Ref<Engine::ClipState> m_animationState;

    REFLECT(CareerMonthCameraManager, Component, m_camera)
};

}  // namespace Korvex
