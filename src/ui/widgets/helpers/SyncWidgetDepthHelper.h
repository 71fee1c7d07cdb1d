#pragma once

#include "src/Prelude.h"

namespace Engine {
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

/// Keeps every material under its object at the render queue of a panel or a widget, plus an offset, so that meshes
/// and particles are drawn in order among the widgets.
class SyncWidgetDepthHelper final : public Component {
public:
    Ref<Engine::Panel> Target() const { return m_target; }
    void SetTarget(Ref<Engine::Panel> targetPanel, int offset = 0, bool alphaNone = false);
    /// A widget target takes precedence over the panel target.
    void SetTargetWidget(Ref<Engine::Widget> targetWidget, int offset, bool alphaNone);
    int Offset() const { return m_offset; }
    void SetOffset(int offset) { m_offset = offset; }

    bool IsValidTarget() const { return m_targetWidget || m_target; }
    int GetStartingRenderQueue() const;
    /// Unless forced, acts only when the queue, the offset or the number of direct children has changed.
    void Refresh(bool force);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static constexpr int kNotApplied = -1;

    void Retarget(int offset, bool alphaNone);

    Ref<Engine::Panel> m_target;
    Ref<Engine::Widget> m_targetWidget;
    int m_offset = 0;
    int m_cachedStartingRenderQueue = kNotApplied;
    int m_cachedChildCount = kNotApplied;
    int m_cachedOffset = 0;
    bool m_alphaNone = false;

    REFLECT(SyncWidgetDepthHelper, Component, m_target, m_targetWidget, m_offset, m_alphaNone)
};

}  // namespace Korvex
