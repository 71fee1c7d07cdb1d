#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/state/ConfigInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"

namespace Korvex {

class RunnerAvatarSkelton;
NAMED_ENUM(SlidingKind, int, Normal, Home, HomeTurn)

/// What a runner owes in the current play: free, maybe forced, forced to advance, or bound to return.
NAMED_ENUM(RunnerDuty, int, None, Maybe, Advance, Back)

/// A running action that carries a runner along the base paths.
class IRunningHandler {
public:
    virtual BaseType TargetOccupation() const = 0;
    virtual bool IsRunning() const = 0;

protected:
    ~IRunningHandler() = default;
};

/// Controls a runner on the field, the batter-runner included: his bases, his duty under the force rules, his
/// abilities, the base touches he reports, and his body requests.
class RunnerControllerSkelton : public GameCharacterController, public ISupervisedAfterBatting {
public:
    static constexpr const char* RunnerTagName = "Runner";
    static constexpr const char* BatterTagName = "Batter";

    // Life cycle

    void Initialize() override;
    float AccelerationTime() const override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void Setup(std::shared_ptr<PlayerInfo> data, RoleType role, HomeAway homeAway) override;
    void Reset() override;
    void ResetOnePlay() override;
    void Hide() override;

    bool IsSupervised() const override { return m_IsSupervised; }
    void SetIsSupervised(bool value) override { m_IsSupervised = value; }
    void OnStartSupervised() override;
    void UpdateMe() override;
    void OnEndSupervised() override;

    void ResetOnePlayForBothOfBatterAndRunner();
    void ResetOnePlayOnlyRunner();

    // Abilities

    float Acceleration() const { return RunningSpeed() / AccelerationTime(); }
    float LeadDistance() const;

    // Bases and duty

    /// The last base he touched, or the base he is placed on.
    BaseType CurrentOccupation() const { return m_CurrentLinkBase; }
    /// Where he stood when the play began; Home for the batter-runner.
    BaseType BeginningOccupation() const { return m_BeginRunningBase; }
    BaseType StartBase() const { return m_BeginRunningBase; }
    /// The base he is running to.
    BaseType TargetOccupation() const;
    /// His current action runs him along the base paths.
    bool IsRunning() const;
    /// Still in the play: neither out nor home.
    bool IsAlive() const { return m_IsAlive; }
    bool IsUTern() const { return m_IsUTern; }
    bool IsWaitOnHome() const { return m_IsWaitOnHome; }
    bool IsLeading() const { return m_IsLeading; }
    void SetIsLeading(bool value) { m_IsLeading = value; }
    bool IsHomeIn() const { return m_IsHomeIn; }
    void SetIsHomeIn(bool value) { m_IsHomeIn = value; }
    bool IsGettingBase() const { return m_isGettingBase; }
    void SetIsGettingBase(bool value) { m_isGettingBase = value; }
    bool IsAlreadyCalledSafe() const { return m_IsAlreadyCalledSafe; }
    void SetIsAlreadyCalledSafe(bool value) { m_IsAlreadyCalledSafe = value; }
    bool IsStandby() const { return m_CurrentLinkBase == BaseType::Home; }
    /// Standing on a base.
    bool IsOnBase() const;
    bool IsLeaveBase() const { return !IsOnBase(); }
    /// Released from having to advance to the next base, because the base behind him is free.
    bool IsAcquittedAdvanceDuty() const {
        return m_Duty != RunnerDuty::Advance || m_CurrentLinkBase != m_BeginRunningBase;
    }
    /// Released from having to return to his base.
    bool IsAcquittedBackDuty() const { return m_Duty != RunnerDuty::Back; }
    RunnerDuty Duty() const { return m_Duty; }
    /// Changes the duty where the rules of a duty allow it.
    void UpdateDutyTo(RunnerDuty duty);
    /// Bound to return, or forced to advance and still linked to his start base.
    bool IsForceRunning() const {
        return m_Duty == RunnerDuty::Back || (m_Duty == RunnerDuty::Advance && m_CurrentLinkBase == m_BeginRunningBase);
    }
    uint64_t PlayerId() const;
    /// The pitcher charged with him, when known.
    std::optional<uint64_t> ResponsibilityPitcherId() const;
    int RunnerIndex() const;
    Ref<SceneObject> RightToeTransform() const;
    /// Logs an error and gives null when no runner's body is connected.
    Ref<RunnerAvatarSkelton> MyAvatarRunner();

    /// His advance around the diamond, in hundredths of a base interval.
    float GetProgress() const;
    float GetLocalProgress() const;
    /// Seconds he still needs to be free of his force, 0 when he is not forced.
    float GetTimeForAcquisitionDuty() const;
    float GetRestProgressForAcquitDuty() const;

    // Placement and life

    void OnSpawn();
    void SetupOnBase(BaseType type);
    void SetPositionOnBase(BaseType type);
    /// Stands him on that base for a scene, as the walk-off's on first: he keeps the base he reached, and standing
    /// there touches no base, until he is placed on a base again or a new play begins.
    void StandOnBaseForScene(BaseType shown);
    void SetCurrentLinkBase(BaseType type);
    /// At home plate with no base touched, as a batter who steps in: the bases his body last ran are no longer his.
    void StandAtHome() {
        m_BeginRunningBase = BaseType::Home;
        m_CurrentLinkBase = BaseType::Home;
        m_IsStandingForScene = false;
    }
    void RevertRunning();
    void EndRunning();
    void OnDespawn();
    void OnOut();
    void OnHomein();
    void OnBallTouchGround();
    void SetForceMoveScale() { m_isForceMoveScale = true; }
    void ResetForceMoveScale() { m_isForceMoveScale = false; }
    void Setup(int) {}

    // Body requests

    void StartLead();
    void RunFromLead();
    /// When his body plays one of the lead animations: plays the second lead from its start and on for `steps` fixed
    /// steps at once, so that it stands as it would from any earlier phase; his place and facing are kept.
    void AlignSecondLead(int steps);
    /// When he has left his lead with the pitch and his body plays the start of that run or the run that follows
    /// it: plays the start from its first frame and on for `steps` fixed steps at once, so that he runs in the phase
    /// that a run begun `steps` steps ago gives, from whatever phase he stood in; his place and facing are kept.
    /// True when he was put to it.
    bool AlignRunFromLead(int steps);
    void EndLead() { m_IsLeading = false; }
    void StartSliding(SlidingKind kind);
    void HomeSlidingOut();
    void StartUTurn();

    // Base touches

    /// He reached that base's zone: the touch is checked against his duty, and scores him or is raised as an event.
    /// Not while he stands where a scene put him.
    void CheckBaseTouch(BaseType baseType);
    void OnBaseTouch(BaseType type);
    void UpdateDutyOnTouchBase(BaseType type);

private:
    /// Runs `begin`, then his animation for `steps` fixed steps at once, and puts him back where he stood.
    void ReplayInPlace(const std::function<void()>& begin, int steps);
    IRunningHandler* RunningHandler() const;
    /// A curve of the configuration over the player's running, limited to [lo, hi] of the record's ends.
    float RunningCurve(ConfigParameter id, bool reversedLimits) const;

    bool m_IsUTern = false;
    mutable Ref<SceneObject> m_RightToeTransform;
    bool m_IsAlive = false;
    bool m_isGettingBase = false;
    bool m_IsAlreadyCalledSafe = false;
    RunnerDuty m_Duty = RunnerDuty::None;
    BaseType m_BeginRunningBase = BaseType::Home;
    BaseType m_CurrentLinkBase = BaseType::Home;
    /// He stands where a scene put him, off the base that stays his.
    bool m_IsStandingForScene = false;
    bool m_isForceMoveScale = false;
    bool m_IsWaitOnHome = false;
    bool m_IsSupervised = false;
    bool m_IsLeading = false;
    bool m_IsHomeIn = false;

    REFLECT(RunnerControllerSkelton, GameCharacterController)
};

}  // namespace Korvex
