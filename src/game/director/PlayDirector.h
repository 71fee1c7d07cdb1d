#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graph/GraphAction.h"
#include "src/Prelude.h"

namespace Korvex {

class DirectorBase;

/// The graph event that answers a requested state.
struct StateNextPair {
    int key = 0;
    std::string next;
    /// When set, the pair matches only while this answers true.
    std::function<bool()> condition;
};

/// The action that binds a graph state to a director's state. On entry it forces the director into that state. Then,
/// every frame, it sends the event of each pair that matches the number last requested or forced.
class PlayDirectorBase : public Engine::GraphAction {
public:
    int state = 0;
    std::vector<StateNextPair> next;
    /// Forces nothing on entry.
    bool watchOnly = false;

protected:
    virtual Ref<DirectorBase> FindDirector() const = 0;

    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<DirectorBase> m_Director;
};

/// Drives the current scene's director, whatever its class.
class PlaySceneDirector : public PlayDirectorBase {
protected:
    Ref<DirectorBase> FindDirector() const override;
};
using PlayDirectorDugout = PlaySceneDirector;

/// Drives the current scene's director if it is a `Director`.
template <class Director>
class PlaySceneDirectorOf final : public PlaySceneDirector {
    Ref<DirectorBase> FindDirector() const override {
        return PlaySceneDirector::FindDirector().template As<Director>();
    }
};
using PlayDirectorHome = PlaySceneDirectorOf<class HomeDirector>;
using PlayDirectorCareer = PlaySceneDirectorOf<class CareerDirector>;
using PlayDirectorCareerMonth = PlaySceneDirectorOf<class CareerMonthDirector>;
using PlayDirectorOpeningStart = PlaySceneDirectorOf<class OpeningStartDirector>;
using PlayDirectorPinballViewer = PlaySceneDirectorOf<class PinballViewerDirector>;
using PlayDirectorRegister = PlaySceneDirectorOf<class RegisterDirector>;
using PlayDirectorTitle = PlaySceneDirectorOf<class TitleDirector>;

}  // namespace Korvex
