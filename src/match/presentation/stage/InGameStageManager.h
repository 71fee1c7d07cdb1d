#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/rules/MatchEnums.h"

namespace Engine {
class Collider;
}

namespace Korvex {

/// The match scene's holder of the loaded stadium: which one it is and the colliders that balls bounce off.
class InGameStageManager final : public SingletonComponent<InGameStageManager> {
public:
    /// The ground of the loaded stage.
    Ref<Engine::Collider> CurrentLoadedStageCollider() const { return m_CurrentLoadedStageCollider; }
    Ref<Engine::Collider> CurrentLoadedStageFenceCollider() const { return m_CurrentLoadedStageFenceCollider; }
    Ref<Engine::Collider> CurrentLoadedStagePoleCollider() const { return m_CurrentLoadedStagePoleCollider; }
    Ref<Engine::Collider> CurrentLoadedStageMoundCollider() const { return m_CurrentLoadedStageMoundCollider; }
    FieldType CurrentStageType() const { return m_CurrentStageType; }

private:
    Ref<Engine::Collider> m_CurrentLoadedStageCollider;
    Ref<Engine::Collider> m_CurrentLoadedStageFenceCollider;
    Ref<Engine::Collider> m_CurrentLoadedStagePoleCollider;
    Ref<Engine::Collider> m_CurrentLoadedStageMoundCollider;
    FieldType m_CurrentStageType = FieldType::Unknown;

    REFLECT(InGameStageManager, Engine::Component, m_CurrentLoadedStageCollider, m_CurrentLoadedStageFenceCollider,
            m_CurrentLoadedStagePoleCollider, m_CurrentLoadedStageMoundCollider, m_CurrentStageType)
};

}  // namespace Korvex
