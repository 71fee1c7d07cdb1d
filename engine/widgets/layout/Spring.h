#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Eases its object to a local position on unscaled time, and disables itself there. A clipping panel keeps its clip
/// area where it is, so that it scrolls.
class Spring final : public Component {
public:
    /// Replaces the object's motion in progress, and its `onFinished`.
    static Ref<Spring> Begin(Ref<SceneObject> object, Vector3 target, float strength);
    static void Stop(Ref<SceneObject> object);

    Action onFinished;

    Vector3 Target() const { return m_Target; }

protected:
    void OnFrame() override;

private:
    Vector3 m_Target;
    float m_Strength = 10;

    REFLECT(Spring, Component)
};

}  // namespace Engine
