#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Brings one of its object's children to the middle of the scroll view above whenever a drag ends.
class CenterOnChild final : public Component {
public:
    /// Raised as soon as a child is chosen, before it arrives.
    Event<Ref<SceneObject>> Centered;
    Event<> Arrived;

    void CenterOn(Ref<SceneObject> child);
    /// Centres the nearest child. After a drag of `dragged` units toward the end that is longer than the page threshold
    /// and would come back to the same child, it takes the neighbour instead.
    void Recenter(float dragged = 0);
    Ref<SceneObject> CenteredObject() const { return m_Centered; }

    void SetSpringStrength(float strength) { m_Strength = strength; }
    /// 0 turns paging off.
    void SetNextPageThreshold(float units) { m_PageThreshold = units; }

protected:
    void OnStarted() override;

private:
    float m_Strength = 8;
    float m_PageThreshold = 60;

    Ref<SceneObject> m_Centered;

    REFLECT(CenterOnChild, Component, m_Strength, m_PageThreshold)
};

}  // namespace Engine
