#pragma once

#include "src/data/records/RecordsFwd.h"
#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

class UICareerMonthCommentary;
class UICareerMonthNext;
class UICareerMonthPlayerHeader;
class UICareerMonthRecord;
class UICareerMonthResult;
class UICareerMonthTotalRecord;

NAMED_ENUM(CareerMonthDirectorState, int, Intro = 3000, Record = 3001, Result = 3002, Outro = 3003)

/// The end report's director: the intro with the clear logo and the first comment, the record, the growth and the
/// outro with the last comments, the experience and the way back to the career menu.
class CareerMonthDirector final : public TypedDirector<CareerMonthDirectorState> {
public:
    using State = CareerMonthDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(CareerMonthDirector, DirectorBase)
};

class CareerMonthStateBase : public StateBase {
public:
    explicit CareerMonthStateBase(Ref<CareerMonthDirector> director);

    const Ref<CareerMonthDirector>& Director() const { return m_Director; }
    void RequestNextState(int state);
    /// Requests `state`, then ends this one so that its flow state ends.
    virtual void Finish(int state);
    using StateBase::Finish;

    /// The card before the career's end and after it, and whether the level rose.
    static CardPtr BeforeChara();
    static CardPtr AfterChara();
    static bool IsLevelUp();

protected:
    Ref<CareerMonthDirector> m_Director;
    Ref<UICareerMonthCommentary> commentaryUi;
};

class CareerMonthStateIntro final : public CareerMonthStateBase {
public:
    /// Seconds of the clear logo alone, and of the camera's pan before the first comment.
    static constexpr float kLogoSeconds = 2.3F;
    static constexpr float kPanSeconds = 1.8F;
    static constexpr float kLogoMoveSeconds = 0.3F;
    static const Vector3 EFFECT_POSITION;
    static const Vector3 EFFECT_SCALE;

    using CareerMonthStateBase::CareerMonthStateBase;

    void OnEnter() override;
    void OnAfterPan();
    void Skip() { m_isSkip = true; }
    void GotoNext();

private:
    void StartPan();

    bool m_isSkip = false;
    Ref<SceneObject> m_EffectCache;
};

class CareerMonthStateRecord final : public CareerMonthStateBase {
public:
    NESTED_ENUM(Step, int, Camera, Animation, Finish)

    using CareerMonthStateBase::CareerMonthStateBase;

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    Ref<UICareerMonthRecord> GetRecordUI(int position) const;
    void Skip() { m_isSkip = true; }
    void GotoNext();
    Step CurrentStep() const { return m_step; }

private:
    Step m_step = Step::Camera;
    Ref<UICareerMonthNext> m_nextUi;
    Ref<UICareerMonthPlayerHeader> m_headerUi;
    Ref<UICareerMonthRecord> m_recordUi;
    Ref<UICareerMonthTotalRecord> m_totalUi;
    bool m_isSkip = false;
};

class CareerMonthStateResult final : public CareerMonthStateBase {
public:
    NESTED_ENUM(Step, int, Animation, Finish)

    using CareerMonthStateBase::CareerMonthStateBase;

    void OnEnter() override;
    void OnStay() override;
    void Skip() { m_isSkip = true; }
    void GotoNext();
    Step CurrentStep() const { return m_step; }

private:
    Step m_step = Step::Animation;
    Ref<UICareerMonthTotalRecord> m_totalUi;
    Ref<UICareerMonthResult> m_resultUi;
    bool m_isSkip = false;
};

class CareerMonthStateOutro final : public CareerMonthStateBase {
public:
    static constexpr const char* kNewsText = "全国リーグを勝ち進もう!!";

    using CareerMonthStateBase::CareerMonthStateBase;

    void OnEnter() override;
    void NextToEnd();
    void GoToNext();
};

}  // namespace Korvex
