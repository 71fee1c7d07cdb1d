#pragma once

#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

class GameScene;
class UICareerMonthCommentary;

NAMED_ENUM(OpeningStartDirectorState, int, Intro = 3000)

/// The director of the opening-start scene, whose one state plays the studio's introduction.
class OpeningStartDirector final : public TypedDirector<OpeningStartDirectorState> {
public:
    using State = OpeningStartDirectorState;

    void Initialize() override;
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(OpeningStartDirector, DirectorBase)
};

class OpeningStartStateBase : public StateBase {
public:
    explicit OpeningStartStateBase(Ref<OpeningStartDirector> director);

    const Ref<OpeningStartDirector>& Director() const { return m_Director; }
    /// A copy of the loaded effect under the screens' root; none when it is not loaded.
    Ref<SceneObject> InstantiateEffect(const std::string& assetBundleName, const std::string& assetName);
    void RequestNextState(int state);
    void Finish(int state);
    using StateBase::Finish;

protected:
    /// The commentary window, given the reporter as its speaker.
    Ref<UICareerMonthCommentary> Commentary();

    Ref<OpeningStartDirector> m_Director;
    Ref<UICareerMonthCommentary> commentaryUi;
};

/// The introduction: its script runs as a routine on the director; the skip button returns at once.
class OpeningStartStateIntro final : public OpeningStartStateBase {
public:
    NESTED_ENUM(MotionType, int, Bow = 0, HandUp = 1, HandDown = 2)

    /// Seconds of the news opening, and of the studio shot before the reporter bows.
    static constexpr float kNewsWait = 3;
    static constexpr float kStudioWait = 2.5F;

    using OpeningStartStateBase::OpeningStartStateBase;

    void OnEnter() override;
    void PlayOpening();
    Ref<SceneObject> InstantiateStadiumMonitorEffect();
    /// Returns to the match below, from a picture of it.
    void GotoNext();

private:
    static Routine PlayOpeningRoutine(Ref<OpeningStartStateIntro> self);
    static Routine _PlayMotion(MotionType motion);
    static Routine ReturnRoutine(Ref<GameScene> scene);
};

}  // namespace Korvex
