// The bodies of the characters who are not players: the manager, reporters, fans and the owner.

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/core/time/PowerSave.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The manager and fan bodies use this to reach their material slots, the fan head to find its face
// mesh, and the shadow step to learn what to copy. It reports the hierarchy as it stands at the
// call, so whatever is attached later is missed.
std::vector<Ref<Engine::SkinnedMeshRenderer>> ActiveSkinnedMeshes(const Ref<SceneObject>& body) {
    return body->GetComponentsInChildren<Engine::SkinnedMeshRenderer>();
}

/// The head under the body's attach root, keeping its local values.
void AttachHead(const Ref<SceneObject>& body, const Ref<SceneObject>& head) {
    // The attach root is made sure of even when there is no head. A head that failed to load is
    // tolerated, and the body then simply stays without one.
    const Ref<SceneObject> attachRoot = AvatarBuilder::CheckAndCreateAttachRoot(body);
    if (head && attachRoot) head->SetParent(attachRoot, Keep::LocalValues);
}

// The body is required and the head is optional: a missing body is logged and gives null, while a
// missing head still gives a usable body. The shadow comes last because it copies the meshes found
// under the body at that moment, so a head attached afterwards would cast none.
Ref<SceneObject> BodyWithHead(const std::string& bodyPath, const std::string& headPath, bool hasShadow) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> body = resources ? resources->Instantiate(IO::Category::Npc, bodyPath) : nullptr;
    if (!body) {
        Engine::Log::Error("npc body is null: " + bodyPath);
        return nullptr;
    }
    // No null check on resources is needed here, since a body can only exist when the manager did.
    AttachHead(body, resources->Instantiate(IO::Category::Npc, headPath));
    if (hasShadow) AvatarBuilder::GenerateMeshShadow(body);
    return body;
}

}  // namespace

// Dresses one shared body prefab for the manager. uniId picks both the uniform material and the
// costume texture, and the player record supplies the head and the skin.
Ref<SceneObject> AvatarBuilder::InstantiateManager(PlayerInfo& pi, int uniId, bool hasShadow) {
    const CharacterVisualInfo visualInfo(pi);
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> body =
        resources ? resources->Instantiate(IO::Category::Npc, "Manager/Prefabs/body/avt_body_mng.prefab") : nullptr;
    if (!body) {
        Engine::Log::Error("manager body is null.");
        return nullptr;
    }
    const Ref<SceneObject> attachRoot = CheckAndCreateAttachRoot(body);
    // The id is padded to two digits, so uniId 7 loads chr_00_uni_07.mat and tx_cos_mng_07.png.
    const auto uniform =
        resources->Load<Engine::Material>(IO::Category::Material, Format("uni/chr_00_uni_{0:D2}.mat", uniId));
    const auto costume = resources->Load<Engine::Texture>(IO::Category::Npc,
                                                          Format("Manager/Textures/cos/tx_cos_mng_{0:D2}.png", uniId));
    // This must run before the loop, because the material it returns lends its main texture to the
    // body's skin slots.
    const std::shared_ptr<Engine::Material> face = LoadHeadParts(attachRoot, pi.AssetName(), visualInfo);
    for (const Ref<Engine::SkinnedMeshRenderer>& mesh : ActiveSkinnedMeshes(body)) {
        Engine::MaterialList materials = mesh->OwnMaterials();
        bool changed = false;
        for (std::shared_ptr<Engine::Material>& material : materials) {
            if (!material) continue;
            if (Contains(material->Name(), "mt_cos_mng")) {
                material->SetMainTexture(costume);
                changed = true;
            } else if (Contains(material->Name(), "mt_uni_mng")) {
                // Here the whole material is swapped, not just its texture. The assignment changes
                // only the local list, so it reaches the mesh through SetMaterials below.
                material = uniform;
                changed = true;
            } else if (Contains(material->Name(), "mt_skin_mng")) {
                material->SetMainTexture(face ? face->MainTexture() : nullptr);
                changed = true;
            }
        }
        // A mesh with no matching slot is left with the materials it had.
        if (changed) mesh->SetMaterials(std::move(materials));
    }
    if (hasShadow) GenerateMeshShadow(body);
    return body;
}

// reporterId chooses the body only, and the head is number 1 for each reporter. Id 3 pairs
// avt_body_rep_03 with avt_head_rep_01.
Ref<SceneObject> AvatarBuilder::InstantiateReporter(int reporterId, bool hasShadow) {
    return BodyWithHead(Format("Reporter/Prefabs/body/avt_body_rep_{0:D2}.prefab", reporterId),
                        Format("Reporter/Prefabs/head/avt_head_rep_{0:D2}.prefab", 1), hasShadow);
}

Ref<SceneObject> AvatarBuilder::InstantiateOwner(bool hasShadow) {
    return BodyWithHead(Format("Owner/Prefabs/body/avt_body_own_{0:D2}.prefab", 1),
                        Format("Owner/Prefabs/head/avt_head_own_{0:D2}.prefab", 1), hasShadow);
}

// The two ids are independent: cosId picks the clothes, while fanId picks both the face texture
// and the head prefab, so those two match.
Ref<SceneObject> AvatarBuilder::InstantiateFan(int cosId, int fanId, bool hasShadow) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const auto costume =
        resources->Load<Engine::Texture>(IO::Category::Npc, Format("Fan/Textures/cos/tx_cos_fan_{0:D2}.png", cosId));
    const auto face =
        resources->Load<Engine::Texture>(IO::Category::Npc, Format("Fan/Textures/face/tx_face_fan_{0:D2}.png", fanId));
    const Ref<SceneObject> body = resources->Instantiate(IO::Category::Npc, "Fan/Prefabs/body/avt_body_fan.prefab");
    if (!body) {
        Engine::Log::Error("fan body is null.");
        return nullptr;
    }
    // The head is not attached yet, so this loop touches the body's meshes alone. Only textures
    // change and no list entry is replaced, which is why nothing is handed back to the mesh.
    for (const Ref<Engine::SkinnedMeshRenderer>& mesh : ActiveSkinnedMeshes(body)) {
        Engine::MaterialList materials = mesh->OwnMaterials();
        for (const std::shared_ptr<Engine::Material>& material : materials) {
            if (!material) continue;
            if (Contains(material->Name(), "mt_face_fan")) material->SetMainTexture(face);
            if (Contains(material->Name(), "mt_cos_fan")) material->SetMainTexture(costume);
        }
    }
    const Ref<SceneObject> head =
        resources->Instantiate(IO::Category::Npc, Format("Fan/Prefabs/head/avt_head_fan_{0:D2}.prefab", fanId));
    AttachHead(body, head);
    if (head) {
        const std::vector<Ref<Engine::SkinnedMeshRenderer>> meshes = ActiveSkinnedMeshes(head);
        // Only the first mesh of the head takes the face texture, and any further meshes keep
        // their own look.
        if (!meshes.empty()) {
            if (const std::shared_ptr<Engine::Material> material = meshes.front()->OwnMaterial())
                material->SetMainTexture(face);
        }
    }
    if (hasShadow) GenerateMeshShadow(body);
    return body;
}

// Gives each skinned mesh under the avatar a twin that is drawn with the shadow material and
// follows its source. Call it once the avatar is complete.
void AvatarBuilder::GenerateMeshShadow(const Ref<SceneObject>& avatar) {
    if (!avatar) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const auto shadowMaterial = resources ? resources->Load<Engine::Material>("Materials/PlaneShadow") : nullptr;
    // Collected first: the copies are skinned meshes too.
    const std::vector<Ref<Engine::SkinnedMeshRenderer>> meshes = ActiveSkinnedMeshes(avatar);
    for (const Ref<Engine::SkinnedMeshRenderer>& source : meshes) {
        const Ref<SceneObject> copy = Engine::Instantiate(Ref<SceneObject>(&source->Object()));
        copy->SetName("shadow_body");
        // Sharing the source's parent and keeping local values puts the copy exactly where the
        // source is.
        copy->SetParent(source->Object().Parent(), Keep::LocalValues);
        const Ref<Engine::SkinnedMeshRenderer> mesh = copy->GetComponent<Engine::SkinnedMeshRenderer>();
        const Bounds bounds = source->LocalBounds();
        // Height is carried over while x and z become a fixed 2, so extents of (0.3, 0.9, 0.2)
        // give (2, 0.9, 2). A projected shadow can fall well beside the body, and narrow bounds
        // could let it be culled while still in view.
        mesh->SetLocalBounds(Bounds(bounds.center, {2.0f, bounds.extents.y, 2.0f}));
        // One entry per original slot: a mesh with three materials gets the shadow material three
        // times, so no part is drawn in its normal look.
        mesh->SetMaterials(Engine::MaterialList(mesh->SharedMaterials().size(), shadowMaterial));
        const Ref<PlaneProjectionShadow> shadow = copy->AddComponent<PlaneProjectionShadow>();
        shadow->SetDefaultSetting();
        shadow->SetTarget(source);
        if (PowerSave::IsValid()) ApplyPlaneProjectionShadow(shadow, PowerSave::I()->IsEnablePowerSave());
    }
}

}  // namespace Korvex
