#pragma once

#include <vector>

#include "src/modes/quest/states/QuestPitchingMinigameStates.h"

namespace Korvex {

// The pitching mini-games against a batter: perfect pitch, in which a pitch in the gauge's perfect window gets past
// him, and weak point, in which a pitch to his weak area does. Their set-up may allow only some pitches; each pitch
// draws its window or areas from the stage's row for the successes so far.

/// The perfect-pitch and weak-point games' set-up: the stage may allow only the straight ball, or only breaking balls.
class QuestMiniGamePitchingStateSetupFiltered : public QuestMiniGamePitchingStateSetupBase {
public:
    using QuestMiniGamePitchingStateSetupBase::QuestMiniGamePitchingStateSetupBase;

private:
    void SetupMode() override;
};

class QuestBattingStateSetupPerfectPitch final : public QuestMiniGamePitchingStateSetupFiltered {
public:
    using QuestMiniGamePitchingStateSetupFiltered::QuestMiniGamePitchingStateSetupFiltered;
};

class QuestBattingStateSetupWeakPoint final : public QuestMiniGamePitchingStateSetupFiltered {
public:
    using QuestMiniGamePitchingStateSetupFiltered::QuestMiniGamePitchingStateSetupFiltered;
};

/// The perfect window of the timing gauge for the pitch, from the stage's row for the successes so far.
class QuestBattingStateStartPerfectPitch final : public QuestMiniGamePitchingStateStartBase {
public:
    static constexpr float BadArea = 0.075f;
    static constexpr float AreaCoeff = 0.001125f;

    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;
    /// The gauge's bad threshold, then its perfect, great and nice thresholds, for a row's length.
    static std::vector<float> TimingTable(int length);

private:
    void StartMode() override;

    std::vector<float> m_timingTable{BadArea, 0, 1, 1};
};

/// The batter's weak and strong areas for the pitch, from the stage's row for the successes so far.
class QuestBattingStateStartWeakPoint final : public QuestMiniGamePitchingStateStartBase {
public:
    using QuestMiniGamePitchingStateStartBase::QuestMiniGamePitchingStateStartBase;

private:
    void StartMode() override;
};

/// What the perfect-pitch and weak-point pitches share: the batter swings by the rules of the game, not by his own
/// eye, and the pitch's judgement replaces his contact.
class QuestMiniGamePitchingStateAgainstBatter : public QuestMiniGamePitchingStateBase {
public:
    NESTED_ENUM(Step, int, Idle = 0, Wait = 1)
    static constexpr Vector3 HitVelocityL{3.1f, 8.0f, 59.4f};
    static constexpr Vector3 HitVelocityR{-3.1f, 8.0f, 59.4f};

    using QuestMiniGamePitchingStateBase::QuestMiniGamePitchingStateBase;
    void OnStay() override;
    void OnExit() override;

    static void OnBattingSwing(const std::shared_ptr<InGameEventManager::EventArgs>& args);

protected:
    void SetupCallbacks() override;
    void ResetPerPitch() override { m_step = Step::Idle; }
    virtual void OnShotStart() = 0;
    virtual bool JudgeBat(BatJudgeResult& result) = 0;
    virtual void ResultStep() = 0;
    /// Whether the pitch's point in the strike zone lies inside it.
    static bool IsInsideZone();
    bool IsLeftHandedPitcher() const;
    void Contact(BatJudgeResult& result, const Vector3& force);

    Step m_step = Step::Idle;
    bool m_isSwing = false;
    bool m_resultDone = false;
};

class QuestBattingStatePitchingPerfectPitch final : public QuestMiniGamePitchingStateAgainstBatter {
public:
    using QuestMiniGamePitchingStateAgainstBatter::QuestMiniGamePitchingStateAgainstBatter;

private:
    void OnShotStart() override;
    bool JudgeBat(BatJudgeResult& result) override;
    void ResultStep() override;

    bool m_isSuccess = false;
};

class QuestBattingStatePitchingWeakPoint final : public QuestMiniGamePitchingStateAgainstBatter {
public:
    NESTED_ENUM(Result, int, Success = 0, Failed = 1, Foul = 2)

    using QuestMiniGamePitchingStateAgainstBatter::QuestMiniGamePitchingStateAgainstBatter;
    /// Inside the zone, a weak area is a success and a normal one a foul; anything else fails.
    static Result Judge(bool inside, StrikezoneAreaAttribute attribute);

private:
    void SetupCallbacks() override;
    void OnShotStart() override;
    bool JudgeBat(BatJudgeResult& result) override;
    void ResultStep() override;

    Result m_result = Result::Failed;
};

class QuestBattingStateJudgePerfectPitch final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgePerfectPitch(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    void JudgeTry() override;
};

/// A foul uses no try.
class QuestBattingStateJudgeWeakPoint final : public QuestMiniGamePitchingStateJudgeBase {
public:
    QuestBattingStateJudgeWeakPoint(QuestBattingDirectorState id, Ref<QuestBattingDirector> director)
        : QuestMiniGamePitchingStateJudgeBase(id, std::move(director), 0.8f) {}

private:
    bool CountsTry() const override;
    void JudgeTry() override;
};

}  // namespace Korvex
