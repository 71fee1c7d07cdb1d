#pragma once

#include "src/Prelude.h"

namespace Korvex::AI {

/// Decides, when a pitch is hit, which fielders go for the ball and how each of them would catch it: every candidate
/// gets his own catch plan on the blackboard, worked out over a few fixed steps.
class CatcherSelector final : public Component {
public:
    static constexpr int CATCH_THINKING_CONTAINER_NUM = 9;

    /// With a batted ball the candidates are thought through over the next steps; without one, every plan is decided
    /// at once.
    void Select(bool isImpact);
    void Clear();
    bool IsEndSelection() const { return m_IsEndSelection; }

private:
    bool m_IsEndSelection = false;

    REFLECT(CatcherSelector, Component)
};

}  // namespace Korvex::AI
