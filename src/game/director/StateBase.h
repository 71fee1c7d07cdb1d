#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Korvex {

/// One unit of a mode's logic. The director enters it, steps it once a frame until it finishes, and exits it.
///
/// `OnBegin` and `OnEnd` are the framework's entry points, which a mode's own base class wraps to run code around
/// every one of its states; the states themselves override `OnEnter`, `OnStay` and `OnExit`. A state may be stepped or
/// exited without having been entered (see FlowManager), so its members must be sound from construction.
class StateBase : public Engine::Referable {
public:
    virtual void OnBegin();
    /// Runs `OnStay` unless the state has finished.
    void OnUpdate();
    virtual void OnEnd() { OnExit(); }

    virtual void OnEnter() {}
    virtual void OnStay() {}
    virtual void OnExit() {}
    virtual void OnFinish() {}

    /// Stops the stay steps until the state is entered again and calls `OnFinish`, where a mode asks for its next
    /// state.
    virtual void Finish();
    bool IsFinished() const { return m_Finish; }

    virtual void OnTutorialEnd() {}
    virtual void OnTutorialCallFunc(const std::string& /*param*/) {}

    /// The state's class name.
    std::string ToString() const;

protected:
    bool m_Finish = false;
};

}  // namespace Korvex
