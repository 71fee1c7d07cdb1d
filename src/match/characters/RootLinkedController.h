#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Base of the match's character controllers: each is listed with the match manager, under an index that is not
/// reused within the match, from its start until it is destroyed.
class RootLinkedController : public Component {
public:
    /// 0 until the match manager has listed it.
    int ControllerIndex() const { return m_ControllerIndex; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    int m_ControllerIndex = 0;

    REFLECT(RootLinkedController, Component)
};

}  // namespace Korvex
