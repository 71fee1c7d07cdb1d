#pragma once

#include <memory>

#include "src/core/base/SingletonComponent.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/presentation/stage/StageBuilder.h"

namespace Engine {
class Collider;
}

namespace Korvex {

class BackScreenMoviePlayer;
class FieldController;

namespace Stage {
NAMED_ENUM(BackScreenMovieType, int, Unknown, Homerun)
}

/// The match scene's owner of the stadium: which one is loaded, its colliders and field controller, the back-screen
/// movie and the crowd.
///
/// The stage is loaded once, in the scene's stage-load step. The app scene manager keeps its root as the active
/// stage, so a second load while that root lives takes it over instead of loading again.
class InGameStageManager final : public SingletonComponent<InGameStageManager> {
public:
    /// Builds or reuses the stage, then finishes the scene's stage-load step.
    void Load(FieldType fieldType, SkyType skyType);
    /// Prepares the back-screen movie on the object tagged "MainScreen", when there is one.
    void Setup();
    void Shutdown() {}

    FieldType CurrentStageType() const { return m_CurrentStageType; }
    static bool IsBigStage(FieldType fieldType);
    bool IsBigStage() const { return IsBigStage(m_CurrentStageType); }
    static bool IsExistsBoxSeats(FieldType fieldType);
    bool IsExistsBoxSeats() const { return IsExistsBoxSeats(m_CurrentStageType); }

    Ref<SceneObject> StageRoot() const { return m_StageRoot; }
    Ref<FieldController> CurrentLoadedFieldController() const { return m_FieldController; }
    Ref<Engine::Collider> CurrentLoadedStageCollider() const;
    Ref<Engine::Collider> CurrentLoadedStageFenceCollider() const;
    Ref<Engine::Collider> CurrentLoadedStagePoleCollider() const;
    Ref<Engine::Collider> CurrentLoadedStageFoulCollider() const;
    Ref<Engine::Collider> CurrentLoadedStageMoundCollider() const;
    StageBuilder& Builder() const { return *m_StageBuilder; }

    /// The shorter of the two rays from (0, 5, 0) to the home-run wall, straight out and 44 degrees to the left.
    float HomeRunDistance() const { return m_HomeRunDistance; }
    void SetHomeRunDistance(float value) { m_HomeRunDistance = value; }
    void MeasureHomeRunDistance();

    void PlayMovieOnBackScreen(Stage::BackScreenMovieType type);
    void SetAudianceActive(bool isActive);
    void SetAudienceCheeringType(HomeAway homeAway, StageBuilder::CheeringType cheeringType, bool force);
    void ActiveStageRoot(bool isActive);
    void SetSponsorAdvertisementActive(bool active);

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void OnLoaded(Ref<SceneObject> root, Ref<FieldController> controller);

    Ref<SceneObject> m_StageRoot;
    Ref<FieldController> m_FieldController;
    FieldType m_CurrentStageType = FieldType::Unknown;
    Ref<BackScreenMoviePlayer> m_BackScreenPlayer;
    std::unique_ptr<StageBuilder> m_StageBuilder;
    float m_HomeRunDistance = 0.0f;

    REFLECT(InGameStageManager, Engine::Component)
};

}  // namespace Korvex
