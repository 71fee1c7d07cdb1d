#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/data/records/TutorialId.h"
#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"
#include "src/modes/tutorial/opening/OpeningMovieData.h"

namespace Korvex {

class OpeningMovieEventReceiver;

/// Plays a movie cut by cut with the match characters: each cut takes cameras, the ball, characters and effects over
/// for its time and gives them back at its end. When the last cut has run its time the step's tutorial is cleared.
class TutorialGameStateMovieBase : public TutorialGameStatePlayingCommon {
public:
    using CutSceneData = OpeningMovieData::CutSceneData;
    using ObjectType = OpeningMovieData::OpeningObjectType;

    TutorialGameStateMovieBase(TutorialGameDirector::State id, Ref<TutorialGameDirector> director)
        : TutorialGameStatePlayingCommon(id, std::move(director)) {}

    void OnEnter() override;
    void OnExit() override;

    bool IsPlaying() const { return m_IsPlaying; }
    int CurrentIndex() const { return m_CurrentIndex; }
    float RemainCutSceneTime() const { return m_RemainCutSceneTime; }
    const std::shared_ptr<OpeningMovieData>& MovieData() const { return m_MovieData; }
    const std::vector<std::string>& UsedAssetBundleNames() const { return m_UsedAssetBundleNames; }
    const Ref<OpeningMovieEventReceiver>& EventReceiver() const { return m_EventReceiver; }

    bool CanStepNextCutScene() const;
    void StepNextCutScene();
    bool AnyNextCutScene(const std::function<bool(CutSceneData&)>& predicate) const;
    bool AnyNextCutSceneObject(ObjectType type,
                               const std::function<bool(OpeningMovieData::OpeningObject&)>& predicate) const;
    void AddUsedAssetBundleNames(const std::string& name);
    void SetupCutScene(CutSceneData& cut);
    void SetupOption(const CutSceneData& cut);
    void FinishCutScene();
    void UnloadUnuseAssetBundle();
    void ResetMovieCharacter();
    template <class T>
    static void ResetCharacter(const Ref<T>& controller);

protected:
    virtual std::shared_ptr<OpeningMovieData> LoadMovieData() = 0;
    virtual void OnComplete() = 0;
    void OnUpdateState(int state) override;

private:
    bool m_IsPlaying = false;
    int m_CurrentIndex = -1;
    float m_RemainCutSceneTime = 0;
    std::shared_ptr<OpeningMovieData> m_MovieData;
    Ref<OpeningMovieEventReceiver> m_EventReceiver;
    std::vector<std::string> m_UsedAssetBundleNames;
    std::vector<std::string> m_UnloadAssetBundleNames;
};

/// A movie that the built-in resource `path` holds, and the step that its end clears.
template <TutorialGameDirector::State kState, TutorialId kClear>
class TutorialGameStateMovieOf : public TutorialGameStateMovieBase {
public:
    explicit TutorialGameStateMovieOf(Ref<TutorialGameDirector> director)
        : TutorialGameStateMovieBase(kState, std::move(director)) {}

protected:
    void OnComplete() override;
};

class TutorialGameStateOpeningMovie final
    : public TutorialGameStateMovieOf<TutorialGameDirector::State::OpeningMovie, TutorialId::OpeningMovie> {
public:
    using TutorialGameStateMovieOf::TutorialGameStateMovieOf;
    /// Also brings the match's sound in: the main mix at once, the commentary's weight two seconds later.
    void OnEnter() override;

protected:
    std::shared_ptr<OpeningMovieData> LoadMovieData() override;
};

class TutorialGameStatePitcherMovie final
    : public TutorialGameStateMovieOf<TutorialGameDirector::State::PitcherMovie, TutorialId::PitcherMovie> {
public:
    using TutorialGameStateMovieOf::TutorialGameStateMovieOf;

protected:
    std::shared_ptr<OpeningMovieData> LoadMovieData() override;
};

class TutorialGameStateTitleMovie final
    : public TutorialGameStateMovieOf<TutorialGameDirector::State::TitleMovie, TutorialId::TitleMovie> {
public:
    using TutorialGameStateMovieOf::TutorialGameStateMovieOf;

protected:
    std::shared_ptr<OpeningMovieData> LoadMovieData() override;
};

}  // namespace Korvex
