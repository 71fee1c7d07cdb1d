/*
 * Loads a stadium scene beside the current one and wires up its parts by object name. BuildAsync
 * makes the common field controller first, because the load routine applies the sky to it. The
 * routine waits frame by frame for the scene, picks its root and hands it to SetupStage, which
 * fills the collider fields, the crowd and the lights. Crowd setup stores bundle and asset names
 * for each side, and later cheering changes swap the texture of that side's shared material using
 * those names.
 */
#include "src/match/presentation/stage/StageBuilder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/presentation/stage/AudienceAnimation.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

constexpr const char* kCommonEnvironments = "CommonStageEnvironments";
constexpr const char* kUntagged = "Untagged";
constexpr const char* kStageTag = "Stage";
// Matched as a substring, so a light named "DirectionalLight_01" is kept too.
constexpr const char* kKeptLightName = "DirectionalLight_";
// A side whose real team id is 99 takes the other side's id for its crowd.
constexpr int kTeamIdOfNoCrowd = 99;
constexpr int kSponsorStage = 12;

std::shared_ptr<Engine::PhysicsMaterial> LoadPhysicsMaterial(std::string_view name) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    return resources->Load<Engine::PhysicsMaterial>(IO::Category::Stage, name);
}

// Null in gives null out, so the result of a failed Find can be passed straight in.
Ref<Engine::Collider> ColliderOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Engine::Collider>() : nullptr;
}

// Overwrites the layer of the whole tree but replaces only empty or "Untagged" tags, so tags set
// in the stage data survive.
void TagAndLayer(const Ref<SceneObject>& root) {
    for (const Ref<SceneObject>& object : root->Subtree()) {
        object->SetLayer(StageBuilder::STAGE_LAYER);
        if (object->Tag().empty() || object->Tag() == kUntagged) object->SetTag(kStageTag);
    }
}

}  // namespace

StageBuilder::StageBuilder() {
    // Slot 0 is the away side and slot 1 the home side; the getter and setter below index the
    // array the same way.
    m_cheeringTypes = {CheeringType::Normal, CheeringType::Normal};
}

std::string StageBuilder::GetStageName(FieldType fieldType, SkyType skyType) {
    // Field value 5 gives "stgn_05" for Night and "stg_05" for any other sky, so Evening uses the
    // day name.
    return Format(skyType == SkyType::Night ? STAGE_NIGHT_NAME_FORMAT : STAGE_NAME_FORMAT, static_cast<int>(fieldType));
}

std::string StageBuilder::GetAudienceBundleName(FieldType fieldType, int teamId, bool isCheering) {
    const StadiumModel* stadium =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(fieldType) : nullptr;
    // Without a stadium record or the new audience flag, one bundle serves both moods and
    // isCheering is ignored: team 7 gives "stg_07_audi". With the flag, team 7 gives
    // "stg_07_audi_b" when cheering and "stg_07_audi_a" otherwise, under tex2.
    if (!stadium || !stadium->newAudienceSystem) {
        return Format("InGame/Models/Stage/stg_common_audi/tex/stg_{0:D2}_audi", teamId);
    }
    return Format(isCheering ? "InGame/Models/Stage/stg_common_audi/tex2/stg_{0:D2}_audi_b"
                             : "InGame/Models/Stage/stg_common_audi/tex2/stg_{0:D2}_audi_a",
                  teamId);
}

std::string StageBuilder::GetAudienceAssetName(FieldType fieldType, int teamId, bool isCheering) {
    const StadiumModel* stadium =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(fieldType) : nullptr;
    // Branches on the same flag as GetAudienceBundleName, and must keep doing so: the two names
    // are used as a pair in one bundle lookup.
    if (!stadium || !stadium->newAudienceSystem) return Format("stg_{0:D2}_audi", teamId);
    return Format(isCheering ? "stg_{0:D2}_audi_b" : "stg_{0:D2}_audi_a", teamId);
}

void StageBuilder::LoadController() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> made =
        resources ? resources->Load<SceneObject>(IO::Category::Stage, kCommonEnvironments) : nullptr;
    // This exit leaves m_CommonFieldController as it was; while it is null, ApplyStadiumLook skips
    // the sky.
    if (!made) {
        Engine::Log::Error(Format("the stage template {0} is missing", kCommonEnvironments));
        return;
    }
    const Ref<SceneObject> controller = Instantiate(made);
    // Inactive children are searched too, so a controller whose object is switched off in the
    // template is still found.
    m_CommonFieldController = controller->GetComponentInChildren<FieldController>(Engine::Inactive::Include);
}

Ref<SceneObject> StageBuilder::BuildAsync(Component& owner, Callback<void(Ref<SceneObject>)> callback,
                                          FieldType fieldType, SkyType skyType) {
    // Must come before the routine starts, since the routine sets the sky on this controller.
    LoadController();
    owner.StartRoutine(CoStageLoad(Ref<StageBuilder>(this), std::move(callback), fieldType, skyType));
    return m_StageRoot;
}

SkyType StageBuilder::ApplyStadiumLook(FieldType fieldType, SkyType skyType) {
    const StadiumModel* stadium =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(fieldType) : nullptr;
    // Without a record the shadow defaults and the controller's sky keep their earlier values, and
    // the requested sky is returned unchanged.
    if (!stadium) {
        Engine::Log::Error(Format("there is no stadium record for stadium {0}", static_cast<int>(fieldType)));
        return skyType;
    }
    if (skyType == SkyType::Night) {
        PlaneProjectionShadow::defaultShadowType = PlaneProjectionShadow::Type::Multiple;
        PlaneProjectionShadow::defaultShadowAlpha = 0.75f;
        // A Night request on a stadium whose record has skyType 1 shows the Evening sky but keeps
        // the night shadow settings chosen above.
        if (stadium->skyType == 1) skyType = SkyType::Evening;
    } else if (stadium->domeStadiumFlag) {
        PlaneProjectionShadow::defaultShadowType = PlaneProjectionShadow::Type::Multiple;
        PlaneProjectionShadow::defaultShadowAlpha = 0.75f;
    } else {
        PlaneProjectionShadow::defaultShadowType = PlaneProjectionShadow::Type::Single;
        PlaneProjectionShadow::defaultShadowAlpha = 0.6f;
    }
    // The sky type is set only when the record makes the sky visible; otherwise the sky is just
    // switched off.
    if (m_CommonFieldController) {
        m_CommonFieldController->SetSkyActive(stadium->visibleSkyFlag);
        if (stadium->visibleSkyFlag) m_CommonFieldController->SetSkyType(skyType);
    }
    return skyType;
}

Routine StageBuilder::CoStageLoad(Ref<StageBuilder> self, Callback<void(Ref<SceneObject>)> callback,
                                  FieldType fieldType, SkyType skyType) {
    self->m_fieldType = fieldType;
    // Named from the requested sky, before ApplyStadiumLook can change it: Night on stadium 5
    // loads "stgn_05" even when the sky shown is Evening.
    const std::string stageName = GetStageName(fieldType, skyType);
    const SkyType shownSky = self->ApplyStadiumLook(fieldType, skyType);

    Engine::Scenes::LoadAdditive(stageName);
    while (!Engine::Scenes::IsLoaded(stageName)) {
        // The builder is tested again around each wait; if it is gone, the routine ends without
        // calling the callback.
        if (!self) co_return;
        co_await NextFrame();
    }
    if (!self) co_return;

    Ref<SceneObject> root;
    for (const Ref<SceneObject>& candidate : Engine::Scenes::Roots(stageName)) {
        // The match is exact, so other root objects in the scene are passed over.
        if (candidate->Name() == stageName) root = candidate;
    }
    if (!root) {
        Engine::Log::Error(Format("the stage scene {0} has no root object of its name", stageName));
        // A missing root is still reported through the callback, as null, so receivers must check
        // for it.
        if (callback) callback(nullptr);
        co_return;
    }
    // Runs before the callback, so the receiver finds the colliders and the crowd already set.
    self->SetupStage(root, fieldType, shownSky);
    if (callback) callback(root);
}

void StageBuilder::SetupStage(Ref<SceneObject> root, FieldType fieldType, SkyType) {
    m_fieldType = fieldType;
    m_StageRoot = root;
    // Must run before the collision layers are set: it puts layer 13 on every object, and the
    // steps below then move the home-run tree to 17 and the foul tree to 18. In the reverse order
    // both would end on 13.
    TagAndLayer(root);

    if (const Ref<SceneObject> homerun = root->Find("homeruncollision")) {
        homerun->SetLayerRecursively(HOMERUN_LAYER);
        m_HomerunCollider = ColliderOf(homerun);
    }
    if (const Ref<SceneObject> foul = root->Find("foulcollision")) {
        foul->SetLayerRecursively(FOUL_LAYER);
        m_FoulCollider = ColliderOf(foul);
    }
    // Fence, pole, ground and mound get no layer of their own and stay on the stage layer.
    m_FenceCollider = ColliderOf(root->Find("collision_fence"));
    m_PoleCollider = ColliderOf(root->Find("collision_pole"));
    m_StageCollider = ColliderOf(root->Find("collision"));
    if (m_StageCollider) {
        m_StageCollider->SetMaterial(LoadPhysicsMaterial("Grass"));
    } else {
        Engine::Log::Error("not found \"collision\"... in Co_StageLoad");
    }
    if (m_FenceCollider) m_FenceCollider->SetMaterial(LoadPhysicsMaterial("Grass"));
    // The mound object is kept as well as its collider, because MountTransform hands out the
    // object itself.
    m_MountTransform = root->Find("collision_mound");
    m_MoundCollider = ColliderOf(m_MountTransform);
    if (m_MoundCollider) m_MoundCollider->SetMaterial(LoadPhysicsMaterial("Mound"));

    // Needs m_StageRoot to be set already; the root's name is the prefix of the crowd paths.
    SetupAudience(fieldType, root->Name());

    // Only direct children are searched, and the first directional light that is not baked becomes
    // the default light for the projected shadows.
    for (const Ref<SceneObject>& child : root->Children()) {
        const Ref<Engine::Light> light = child->GetComponent<Engine::Light>();
        if (light && light->Type() == Engine::LightType::Directional && !light->IsBaked()) {
            PlaneProjectionShadow::defaultLight = light;
            break;
        }
    }
    // The name alone decides which lights stay on, so the shadow light chosen above is no
    // exception. Switching off the object also stops whatever else sits on it.
    for (const Ref<Engine::Light>& light : root->GetComponentsInChildren<Engine::Light>()) {
        if (light->Object().Name().find(kKeptLightName) == std::string::npos) light->Object().SetActive(false);
    }
}

void StageBuilder::SetupAudience(FieldType fieldType, const std::string& stageName) {
    // Cleared first so that a second setup doesn't keep the crowd objects of the previous stage.
    m_AudienceList.clear();
    for (const char* part : {"_left", "_center", "_right"}) {
        // For "stg_05" the first path is "stg_05_left/stg_05_left_audi"; a part that isn't found
        // is left out of the list.
        const std::string path = stageName + part + "/" + stageName + part + "_audi";
        if (const Ref<SceneObject> crowd = m_StageRoot->Find(path)) m_AudienceList.push_back(crowd);
    }
    // Every renderer of a side overwrites the field, so the last one found supplies the material.
    // It is the shared material, so one texture change reaches all renderers that use it.
    for (const Ref<AudienceSide>& side :
         m_StageRoot->GetComponentsInChildren<AudienceSide>(Engine::Inactive::Include)) {
        const Ref<Engine::Renderer> renderer = side->GetComponent<Engine::Renderer>();
        if (!renderer) continue;
        (side->sideType() == AudienceSide::SideType::Home ? m_homeAudienceMaterial : m_awayAudienceMaterial) =
            renderer->SharedMaterial();
    }

    const Ref<GlobalDataManager> data = GlobalDataManager::IsValid() ? GlobalDataManager::I() : nullptr;
    // Falls back to 0 when there is no data manager or no user record.
    const int userTeam = data && data->User() ? static_cast<int>(data->User()->teamId) : 0;
    const std::shared_ptr<TeamInfo> home = data ? data->GetHomeTeamInfo() : nullptr;
    const std::shared_ptr<TeamInfo> away = data ? data->GetAwayTeamInfo() : nullptr;
    const StadiumModel* stadium = data ? data->GetStadiumModel(fieldType) : nullptr;
    const int frames = stadium ? stadium->audienceAnimationFrame : 0;

    // Own id 7 gives 7. Own id 99 gives the opponent's id, or the user's team when there is no
    // opponent. With no own team the user's team is used, even if the opponent is known.
    const auto crowdTeam = [userTeam](const std::shared_ptr<TeamInfo>& own, const std::shared_ptr<TeamInfo>& other) {
        if (!own) return userTeam;
        if (own->RealTeamId() != kTeamIdOfNoCrowd) return own->RealTeamId();
        return other ? other->RealTeamId() : userTeam;
    };
    // A side without a material gets neither names nor animation, and its bundle name is not
    // written here.
    if (m_homeAudienceMaterial) {
        SetupAudienceSide(HomeAway::HOME, crowdTeam(home, away), fieldType);
        const Ref<AudienceAnimation> animation = m_StageRoot->AddComponent<AudienceAnimation>();
        animation->material = m_homeAudienceMaterial;
        animation->SetLength(frames);
    }
    if (m_awayAudienceMaterial) {
        SetupAudienceSide(HomeAway::AWAY, crowdTeam(away, home), fieldType);
        const Ref<AudienceAnimation> animation = m_StageRoot->AddComponent<AudienceAnimation>();
        animation->material = m_awayAudienceMaterial;
        animation->SetLength(frames);
    }
}

// Stores the names for both moods, so a later cheering change needs neither the team nor the
// stadium record.
void StageBuilder::SetupAudienceSide(HomeAway side, int teamId, FieldType fieldType) {
    const bool isHome = side == HomeAway::HOME;
    (isHome ? m_homeAudienceAssetBundleName : m_awayAudienceAssetBundleName) =
        GetAudienceBundleName(fieldType, teamId, false);
    (isHome ? m_homeAudienceAssetName : m_awayAudienceAssetName) = GetAudienceAssetName(fieldType, teamId, false);
    (isHome ? m_homeCheeringAudienceAssetBundleName : m_awayCheeringAudienceAssetBundleName) =
        GetAudienceBundleName(fieldType, teamId, true);
    (isHome ? m_homeCheeringAudienceAssetName : m_awayCheeringAudienceAssetName) =
        GetAudienceAssetName(fieldType, teamId, true);
    // Comes last because it reads the names stored above. It is forced because the slot already
    // starts as Normal, and the early return would otherwise skip the first texture.
    SetAudienceCheeringType(side, CheeringType::Normal, true);
}

StageBuilder::CheeringType StageBuilder::CurrentCheeringType(HomeAway side) const {
    return m_cheeringTypes[side == HomeAway::HOME ? 1 : 0];
}

void StageBuilder::SetAudienceCheeringType(HomeAway homeAway, CheeringType cheeringType, bool force) {
    const size_t index = homeAway == HomeAway::HOME ? 1 : 0;
    if (m_cheeringTypes[index] == cheeringType && !force) return;
    const bool isHome = homeAway == HomeAway::HOME;
    const bool isCheering = cheeringType == CheeringType::Positive;
    const std::string& bundle =
        isHome ? (isCheering ? m_homeCheeringAudienceAssetBundleName : m_homeAudienceAssetBundleName)
               : (isCheering ? m_awayCheeringAudienceAssetBundleName : m_awayAudienceAssetBundleName);
    const std::string& asset = isHome ? (isCheering ? m_homeCheeringAudienceAssetName : m_homeAudienceAssetName)
                                      : (isCheering ? m_awayCheeringAudienceAssetName : m_awayAudienceAssetName);
    const std::shared_ptr<Engine::Material>& material = isHome ? m_homeAudienceMaterial : m_awayAudienceMaterial;
    Engine::AssetPtr found;
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    // When the material, the bundle name or the asset is not there, the old texture stays.
    if (material && bundles && !bundle.empty() && bundles->TryGetValue(bundle, asset, found)) {
        material->SetMainTexture(std::dynamic_pointer_cast<Engine::Texture>(found));
    }
    // The mood is recorded even if no texture was set, so repeating the same call does nothing
    // unless it is forced.
    m_cheeringTypes[index] = cheeringType;
}

// Toggles the crowd objects only; the materials and the recorded moods are untouched.
void StageBuilder::SetAudianceActive(bool isActive) {
    for (const Ref<SceneObject>& crowd : m_AudienceList) KTool::SetActive(crowd, isActive);
}

void StageBuilder::SetActive(bool active) {
    if (m_StageRoot) m_StageRoot->SetActive(active);
}

Ref<SceneObject> StageBuilder::GetBench() const {
    // The path follows the loaded scene's name, so "stgn_05" looks under "stgn_05_ground". Gives
    // null until SetupStage has set the root.
    return m_StageRoot ? m_StageRoot->Find(m_StageRoot->Name() + "_ground/null_bench") : nullptr;
}

Ref<SceneObject> StageBuilder::GetPitcherPosition() const {
    return m_StageRoot ? m_StageRoot->Find(m_StageRoot->Name() + "_ground/null_pitcher_starter") : nullptr;
}

void StageBuilder::SetSponsorAdvertisementActive(bool) {
    if (static_cast<int>(m_fieldType) != kSponsorStage || !m_StageRoot) return;
    const Ref<SceneObject> center = m_StageRoot->Find("stg_12_center");
    if (!center) return;
    KTool::SetActive(center->Find("stg_12_center_sign_01on"), false);
    KTool::SetActive(center->Find("stg_12_center_light_2on"), false);
}

// The textures come off before the pointers are dropped, because other holders may keep the shared
// materials alive. Later cheering changes still record the mood but set no texture until the next
// crowd setup.
void StageBuilder::Dispose() {
    if (m_homeAudienceMaterial) m_homeAudienceMaterial->SetMainTexture(nullptr);
    if (m_awayAudienceMaterial) m_awayAudienceMaterial->SetMainTexture(nullptr);
    m_homeAudienceMaterial = nullptr;
    m_awayAudienceMaterial = nullptr;
}

}  // namespace Korvex
