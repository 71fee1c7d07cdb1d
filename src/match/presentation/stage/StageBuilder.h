#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Collider;
class Material;
}  // namespace Engine

namespace Korvex {

class FieldController;

/// Loads a stadium into the current scene and finds its parts: the colliders that the ball needs, the crowd and its
/// materials, the lights and the sky. Owns the crowd materials while the stage is loaded.
///
/// A stage scene is named "stg_NN" by day and "stgn_NN" by night, with its root object of the same name. Its named
/// children are the contract with the stage's data; a missing one leaves its field empty, except the ground
/// "collision", whose absence is an error.
class StageBuilder final : public Referable {
public:
    NESTED_ENUM(CheeringType, int, Normal, Positive)

    static constexpr int STAGE_LAYER = 13;
    static constexpr int HOMERUN_LAYER = 17;
    static constexpr int FOUL_LAYER = 18;
    static constexpr const char* STAGE_NAME_FORMAT = "stg_{0:D2}";
    static constexpr const char* STAGE_NIGHT_NAME_FORMAT = "stgn_{0:D2}";

    StageBuilder();

    /// Creates the common field controller and starts the stage-load routine on `owner`; `callback` receives the
    /// root when it is in place. Gives the root of the previous build, or none.
    Ref<SceneObject> BuildAsync(Component& owner, Callback<void(Ref<SceneObject>)> callback, FieldType fieldType,
                                SkyType skyType);
    /// Creates the common field controller only.
    void LoadController();

    static std::string GetStageName(FieldType fieldType, SkyType skyType);
    static std::string GetAudienceBundleName(FieldType fieldType, int teamId, bool isCheering);
    static std::string GetAudienceAssetName(FieldType fieldType, int teamId, bool isCheering);

    void SetAudienceCheeringType(HomeAway homeAway, CheeringType cheeringType, bool force);
    void SetAudianceActive(bool isActive);
    void SetActive(bool active);
    Ref<SceneObject> GetBench() const;
    Ref<SceneObject> GetPitcherPosition() const;
    /// Stage 12 only: hides the sponsor board and its light.
    void SetSponsorAdvertisementActive(bool active);
    /// Takes the crowd textures off the shared crowd materials and forgets them.
    void Dispose();
    /// The sky is part of the common field controller.
    Ref<SceneObject> CreateSky(SkyType) { return nullptr; }

    Ref<FieldController> CommonFieldController() const { return m_CommonFieldController; }
    Ref<SceneObject> StageRoot() const { return m_StageRoot; }
    Ref<Engine::Collider> StageCollider() const { return m_StageCollider; }
    Ref<Engine::Collider> FoulCollider() const { return m_FoulCollider; }
    Ref<Engine::Collider> HomerunCollider() const { return m_HomerunCollider; }
    Ref<Engine::Collider> FenceCollider() const { return m_FenceCollider; }
    Ref<Engine::Collider> PoleCollider() const { return m_PoleCollider; }
    Ref<Engine::Collider> MoundCollider() const { return m_MoundCollider; }
    const std::vector<Ref<SceneObject>>& AudienceList() const { return m_AudienceList; }
    Ref<SceneObject> MountTransform() const { return m_MountTransform; }
    CheeringType CurrentCheeringType(HomeAway side) const;
    const std::shared_ptr<Engine::Material>& HomeAudienceMaterial() const { return m_homeAudienceMaterial; }
    const std::shared_ptr<Engine::Material>& AwayAudienceMaterial() const { return m_awayAudienceMaterial; }

    /// Finds the named parts of a stage whose scene is in place. Split from the routine so that a stage built in code
    /// goes through the same steps.
    void SetupStage(Ref<SceneObject> root, FieldType fieldType, SkyType requestedSky);

private:
    static Routine CoStageLoad(Ref<StageBuilder> self, Callback<void(Ref<SceneObject>)> callback, FieldType fieldType,
                               SkyType skyType);
    /// The shadow defaults and the sky; gives the sky that the stage shows.
    SkyType ApplyStadiumLook(FieldType fieldType, SkyType skyType);
    void SetupAudience(FieldType fieldType, const std::string& stageName);
    void SetupAudienceSide(HomeAway side, int teamId, FieldType fieldType);

    Ref<FieldController> m_CommonFieldController;
    Ref<SceneObject> m_StageRoot;
    Ref<Engine::Collider> m_StageCollider;
    Ref<Engine::Collider> m_FoulCollider;
    Ref<Engine::Collider> m_HomerunCollider;
    Ref<Engine::Collider> m_FenceCollider;
    Ref<Engine::Collider> m_PoleCollider;
    Ref<Engine::Collider> m_MoundCollider;
    std::vector<Ref<SceneObject>> m_AudienceList;
    Ref<SceneObject> m_MountTransform;
    FieldType m_fieldType = FieldType::Unknown;
    std::array<CheeringType, 2> m_cheeringTypes{};
    std::string m_homeAudienceAssetBundleName;
    std::string m_homeAudienceAssetName;
    std::string m_homeCheeringAudienceAssetBundleName;
    std::string m_homeCheeringAudienceAssetName;
    std::string m_awayAudienceAssetBundleName;
    std::string m_awayAudienceAssetName;
    std::string m_awayCheeringAudienceAssetBundleName;
    std::string m_awayCheeringAudienceAssetName;
    std::shared_ptr<Engine::Material> m_homeAudienceMaterial;
    std::shared_ptr<Engine::Material> m_awayAudienceMaterial;
};

}  // namespace Korvex
