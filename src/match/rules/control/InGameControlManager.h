#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <source_location>

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/control/ISupervisedAfterBatting.h"
#include "src/match/rules/control/RandomStream.h"

namespace Korvex {

class CatchErrorIcon;
class GameCharacterController;

/// The match's fixed-step supervisor. It counts the fixed steps of a play, steps the objects of a play itself in one
/// fixed order, and owns the four seeded random streams from which all randomness of play comes. The seed and the
/// draws of each stream are recorded, so that a replay or the peer of a real-time match draws the same numbers.
class InGameControlManager final : public SingletonComponent<InGameControlManager> {
public:
    NESTED_ENUM(SupervisedID, int, Ball, Event, AI, Pitcher, Catcher, First, Second, Third, Short, Left, Center, Right,
                ThirdRunner, SecondRunner, FirstRunner, Batter, Field, Num)
    NESTED_ENUM(RandomType, int, Default, Defense, Steal, StrikeZone, Num)

    static constexpr int kSlotCount = static_cast<int>(SupervisedID::Num);
    static constexpr int kStreamCount = static_cast<int>(RandomType::Num);

    /// Forwards the touch pad's events to the user controller of the moment.
    class UserControlListener;

    InGameControlManager();
    ~InGameControlManager() override;

    // The user's controls.

    /// The user takes the batter: a new batting controller, with no cursor offset, hears the pad.
    void SetupForBatting();
    /// The user pitches: the pitching screens hear the pad themselves, so the listener holds no controller.
    void SetupForPitching();
    /// No user control.
    void ResetControl();
    /// Puts the held controller's cursor back to the centre.
    void ClearControlParam();
    /// The runners' and the batter's animators update every frame, or with the physics step.
    static void SetAnimatorUpdateMode(bool isNormal);
    Ref<UserControlListener> Listener() const { return m_UserControlListener; }

    // The catch-error icon.

    /// At the match scene's set-up: makes the icon over a fielder who missed the ball, when the effect exists.
    void Setup();
    /// Hangs the icon above the character's body and plays it; nothing without an icon.
    void PlayCatchErrorIcon(Ref<GameCharacterController> character);
    /// Takes the icon back under the manager and hides it.
    void HideCatchErrorIcon();
    /// Shows the icon over the character for two seconds of game time. An earlier show's wait still hides the icon
    /// when it is over.
    void PlayErrorIconAutomatically(Ref<GameCharacterController> character);
    Ref<CatchErrorIcon> ErrorIcon() const { return m_CatchErrorIcon; }

    // The play's frame counter.

    int FrameCounter() const { return m_FrameCounter; }
    void StartFrameCount() { m_FrameActive = true; }
    void StopFrameCount() { m_FrameActive = false; }
    void ResetFrameCount() { m_FrameCounter = 0; }

    // Supervision.

    /// At the hit, or when an unhit pitch turns into a play on the bases: every object of the play.
    void StartSupervising();
    /// At the release: the runners only.
    void StartSupervisingOnlyRunners();
    void EndSupervising();
    bool IsSupervising() const { return m_IsSupervising; }
    /// Called after every fixed step of a supervised play, once its objects have taken the step: what decides the
    /// end of a real-time match's play listens here, so that it acts at the same step of the play on both clients
    /// whatever their frame rates. One listener at a time; none clears it.
    void SetPlayStepListener(Action listener) { m_PlayStepListener = std::move(listener); }

    // The random streams.

    void SetRandomSeed(int32_t seed);
    /// An integer in [0, max).
    int32_t GetRandomNumber(int32_t max, RandomType type,
                            const std::source_location& where = std::source_location::current());
    /// A value in [0, 1].
    float GetRandomFloat(RandomType type, const std::source_location& where = std::source_location::current());
    /// One of `detail` evenly spaced values from 0 to 1; 100 of them for 2 or fewer.
    float GetRandomRate(int32_t detail, RandomType type,
                        const std::source_location& where = std::source_location::current());
    bool GetRandomBool(RandomType type, const std::source_location& where = std::source_location::current());
    int32_t RandomSeedOrigin() const { return m_RandomSeedOrigin; }
    const std::array<uint32_t, kStreamCount>& randomCount() const { return m_randomCount; }
    const std::array<int32_t, kStreamCount>& RandomSeed() const { return m_RandomSeed; }
    /// Puts the streams back where they stood when the recorded pitch began.
    void RestoreRandom(int32_t seedOrigin, const std::array<uint32_t, kStreamCount>& counts);

    /// At the scene's set-up and when the wait for the opponent ends: takes the shared match seed, if any.
    void ApplySharedSeed();

    void OnFixedStep() override;
    void OnDestroyed() override;
    /// Steps the filled slots in their order; once per fixed step while supervising.
    void UpdateSupervisingObjects();

protected:
    void Initialize() override;
    void SetupCatchErrorIcon();

private:
    struct Slot {
        Ref<Component> owner;
        ISupervisedAfterBatting* object = nullptr;

        explicit operator bool() const { return object != nullptr && static_cast<bool>(owner); }
    };

    /// The object of a slot at this moment, from the managers that own them.
    Slot LookUp(SupervisedID id) const;
    void StartFilledSlots();
    RandomStream& Stream(RandomType type);

    Routine ErrorIconRoutine(Ref<GameCharacterController> character);

    Ref<UserControlListener> m_UserControlListener;
    Ref<CatchErrorIcon> m_CatchErrorIcon;
    int m_FrameCounter = 0;
    bool m_FrameActive = false;
    std::array<Slot, kSlotCount> m_SupervisedObjects{};
    bool m_IsSupervising = false;
    Action m_PlayStepListener;
    int32_t m_RandomSeedOrigin = 0;
    std::array<int32_t, kStreamCount> m_RandomSeed{};
    std::array<std::optional<RandomStream>, kStreamCount> m_Random{};
    std::array<uint32_t, kStreamCount> m_randomCount{};

    REFLECT(InGameControlManager, Component)
};

}  // namespace Korvex
