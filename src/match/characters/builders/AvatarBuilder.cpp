/*
 * Assembles a character's avatar from separately loaded parts and swaps the materials, hands and
 * bones on it. Instantiate2 drives the build: it creates the body, hangs the head parts on it,
 * dresses it, then adds the avatar component and scales the result. The steps are linked by the
 * bone mapping, which finds the meshes to change, and by the face material, whose texture becomes
 * the skin. Uniform comes before skin, because the skin step edits the body materials that the
 * uniform step has made private to this avatar. A missing optional part is usually skipped, while
 * a missing body ends the build.
 */
#include "src/match/characters/builders/AvatarBuilder.h"

#include <cstdio>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/OutGameCharaControllerSkelton.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "src/match/characters/officials/CoacherControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Tests validity before asking for the instance. The loading helpers below pass the null on, so
// without a manager a part or material simply counts as not found.
ResourceManager* Resources() {
    return ResourceManager::IsValid() ? ResourceManager::I().Get() : nullptr;
}

Ref<SceneObject> InstantiatePart(IO::Category category, const std::string& name) {
    ResourceManager* resources = Resources();
    return resources ? resources->Instantiate(category, name) : nullptr;
}

std::shared_ptr<Engine::Material> BundleMaterial(const std::string& path) {
    ResourceManager* resources = Resources();
    return resources ? resources->GetResource<Engine::Material>(path) : nullptr;
}

// Null covers both a bone the mapping lacks and a bone without a renderer, so callers need a
// single test.
Ref<Engine::Renderer> RendererAt(const CharacterAvatarBoneMapping& boneMap, KorvexBodyBones bone) {
    const Ref<SceneObject> node = boneMap.GetBone(bone);
    return node ? node->GetComponent<Engine::Renderer>() : nullptr;
}

/// Parents a head part to the attach root where it stands in the world, at unit scale.
void AttachHeadPart(const Ref<SceneObject>& part, const Ref<SceneObject>& attachRoot) {
    part->SetParent(attachRoot, Keep::WorldPose);
    // Local scale is relative to the parent, so it is set once the attach root has become that
    // parent.
    part->SetLocalScale({1, 1, 1});
}

}  // namespace

Ref<SceneObject> AvatarBuilder::InstantiateAvatarBase() {
    return InstantiatePart(IO::Category::AvatarParts, "body/avt_body.prefab");
}

// Builds in a fixed order: shadow, head, uniform, number request, skin, layer, component, shins,
// height. Returns null when the body cannot be loaded or no component results. The player is not
// read-only here, since the last step writes his height.
Ref<GameCharacterAvatar> AvatarBuilder::Instantiate2(AvatarCategory cat, PlayerInfo& playerInfo, HomeAway homeAway,
                                                     bool hasShadow, bool isCreateNumber) {
    auto visualInfo = std::make_shared<CharacterVisualInfo>(playerInfo);
    const Ref<SceneObject> avatar = InstantiateAvatarBase();
    if (!avatar) {
        Engine::Log::Error("avatar is null.");
        return nullptr;
    }
    if (hasShadow) AttachShadowBody(avatar);
    const int uniformId = playerInfo.UniformId();
    // A body value outside the table falls back to entry 0, which keeps the lookup on the next
    // line in range.
    const size_t body = static_cast<size_t>(visualInfo->body) < AvatarConstants::BodyTypes.size()
                            ? static_cast<size_t>(visualInfo->body)
                            : 0;
    const std::string_view bodyType = AvatarConstants::BodyTypes[body];
    const CharacterAvatarBoneMapping boneMap(avatar, bodyType, false);

    // The head is loaded first because its material carries the skin texture needed further down;
    // it is null when the face is missing.
    const std::shared_ptr<Engine::Material> faceMaterial =
        LoadHeadParts(CheckAndCreateAttachRoot(avatar), playerInfo.AssetName(), *visualInfo);
    ChangeUniform(boneMap, uniformId, playerInfo, homeAway);
    if (isCreateNumber)
        AddUniformNumberToCreater(boneMap, playerInfo.Id(), uniformId, playerInfo.Number(), visualInfo->uniformName,
                                  homeAway);
    // Must follow ChangeUniform: this call edits the body's materials in place, and only after
    // that step are they this avatar's own.
    AvatarUtil::ChangeBodySkinMaterial(boneMap, faceMaterial);
    // Comes after the shadow and head parts have been hung on the avatar, so that they are among
    // its children.
    CharacterUtil::ChangeLayerToCharacterLayerInChildren(*avatar);

    const Ref<GameCharacterAvatar> component = AttachAvatar(cat, avatar);
    if (!component) return nullptr;
    // The component has a bone mapping of its own, separate from the local one used so far, and
    // both have to refer to the same body type.
    if (CharacterAvatarBoneMapping* own = component->BoneMapping()) own->ChangeBodyType(bodyType);
    component->SetVisualInfo(visualInfo);
    ChangeShin(&boneMap, visualInfo->bottom);
    ApplyHeightScale(*avatar, playerInfo);
    return component;
}

void AvatarBuilder::ApplyHeightScale(SceneObject& avatar, PlayerInfo& playerInfo) {
    // The height is stored before it is read back on the next line, so the scale and the player's
    // record agree.
    playerInfo.SetHeight(CharacterUtil::GetDebugCharaHeight(playerInfo));
    CharacterUtil::ChangeHeightScale(avatar, nullptr, static_cast<float>(playerInfo.Height()));
}

// The shadow becomes a child of the avatar. A missing prefab is logged and gives null, and the
// build carries on without a shadow.
Ref<SceneObject> AvatarBuilder::AttachShadowBody(const Ref<SceneObject>& avatar) {
    const Ref<SceneObject> shadow = InstantiatePart(IO::Category::Shadow, "shadow_body");
    if (!shadow) {
        Engine::Log::Error("shadow_body is null.");
        return nullptr;
    }
    shadow->SetParent(avatar, Keep::WorldPose);
    shadow->SetName("shadow_body");
    if (const auto meshes = shadow->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(Inactive::Include);
        !meshes.empty()) {
        // Only the first mesh is adjusted: its x and z extents become 2, while the centre and the
        // y extent stay. For example, extents (0.4, 0.9, 0.3) become (2, 0.9, 2). Renderers are
        // culled by their bounds, so this decides when the shadow drops out of view.
        const Bounds old = meshes.front()->LocalBounds();
        meshes.front()->SetLocalBounds(Bounds(old.center, {2, old.extents.y, 2}));
    }
    if (const Ref<PlaneProjectionShadow> planar = shadow->GetComponent<PlaneProjectionShadow>()) {
        planar->SetDefaultSetting();
        // Every build shares the bones of type A's mesh.
        const Ref<SceneObject> body = avatar->Find("body/typeA/bodyA");
        planar->SetTarget(body ? body->GetComponent<Engine::Renderer>() : nullptr);
    }
    return shadow;
}

// Looks for an existing attach root before creating one, so repeated calls on an avatar that
// already has it return the same node. Without a head bone there is nothing to attach to and the
// result is null.
Ref<SceneObject> AvatarBuilder::CheckAndCreateAttachRoot(const Ref<SceneObject>& avatar) {
    if (!avatar) return nullptr;
    if (const Ref<SceneObject> found = avatar->Find(AvatarBonePath::HeadAttachRoot)) return found;
    const Ref<SceneObject> head = avatar->Find(AvatarBonePath::Head);
    if (!head) return nullptr;
    // The new node sits exactly on the head bone, with no offset, rotation or scaling of its own.
    const Ref<SceneObject> made = SceneObject::Create("AttachRoot", head);
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalRotation(Quaternion::Identity);
    made->SetLocalScale({1, 1, 1});
    return made;
}

// Loads the face, then hair, then glasses, each independently of the others. Only the face decides
// the return value, which the caller uses as the source of the skin texture.
std::shared_ptr<Engine::Material> AvatarBuilder::LoadHeadParts(const Ref<SceneObject>& attachRoot,
                                                               const std::string& assetName,
                                                               const CharacterVisualInfo& visualInfo) {
    ResourceManager* resources = Resources();
    const Ref<SceneObject> face = InstantiatePart(IO::Category::AvatarParts, "face/" + assetName + ".prefab");
    if (face) {
        if (attachRoot) AttachHeadPart(face, attachRoot);
        const std::shared_ptr<Engine::Texture> texture =
            resources ? resources->Load<Engine::Texture>(IO::Category::AvatarFaceTex, assetName + ".png") : nullptr;
        const std::shared_ptr<Engine::Material> common =
            resources ? resources->Load<Engine::Material>(IO::Category::Material, "face/avt_face_common.mat") : nullptr;
        for (const Ref<Engine::Renderer>& renderer : face->GetComponentsInChildren<Engine::Renderer>()) {
            // Each renderer gets its own clone, because the common material is shared by all faces
            // and setting this player's texture on it directly would change the others too.
            std::shared_ptr<Engine::Material> copy = common ? common->Clone() : nullptr;
            if (copy) copy->SetMainTexture(texture);
            renderer->SetMaterial(std::move(copy));
        }
    }

    // Red stays in place when the colour text cannot be parsed, since the parser leaves its output
    // untouched on failure.
    Color hairColor = Color::Red;
    if (!KorvexTool::ModelEditUtil::TryParseHtmlStringToColor(
            KorvexTool::ModelEditUtil::ConvertHexHairColorString(visualInfo.hairColor), hairColor))
        Engine::Log::Error(Engine::Format("CurrentVisualInfo.hairColor = {0}", visualInfo.hairColor));
    // Number 0 means no such part. Other numbers are padded to three digits: 7 with the front
    // format gives "hair/avt_fronthair_00_007.prefab". A uint8_t has at most three digits, so the
    // name fits the buffer.
    const auto hair = [&](uint8_t number, const char* format) {
        if (number == 0) return;
        char name[64];
        std::snprintf(name, sizeof name, format, static_cast<int>(number));
        if (const Ref<SceneObject> part = InstantiatePart(IO::Category::AvatarParts, name)) {
            ChangeHairColor(part, hairColor);
            if (attachRoot) AttachHeadPart(part, attachRoot);
        }
    };
    hair(visualInfo.frontHair, "hair/avt_fronthair_00_%03d.prefab");
    hair(visualInfo.backHair, "hair/avt_backhair_00_%03d.prefab");
    if (visualInfo.glasses != 0) {
        char name[64];
        std::snprintf(name, sizeof name, "glasses/itm_glasses_%03d.prefab", static_cast<int>(visualInfo.glasses));
        if (const Ref<SceneObject> glasses = InstantiatePart(IO::Category::AvatarParts, name)) {
            if (attachRoot) glasses->SetParent(attachRoot, Keep::WorldPose);
            // Unlike face and hair, which keep their world position, glasses are moved to the
            // origin of their parent.
            glasses->SetLocalPosition({0, 0, 0});
        }
    }

    // Tested only now so that hair and glasses are loaded even without a face. The null result
    // makes ChangeBodySkinMaterial leave the skin as it is.
    if (!face) return nullptr;
    const auto renderers = face->GetComponentsInChildren<Engine::Renderer>(Inactive::Include);
    // A renderer on the face's root object takes precedence; otherwise the first one found below
    // it supplies the material. The shared material is enough, as the skin step only reads its
    // texture.
    if (const Ref<Engine::Renderer> own = face->GetComponent<Engine::Renderer>()) return own->SharedMaterial();
    if (renderers.empty()) {
        Engine::Log::Error("!!! Model layer Error!!! : " + face->Name() + " !!!");
        return nullptr;
    }
    return renderers.front()->SharedMaterial();
}

void AvatarBuilder::ChangeHairColor(const Ref<SceneObject>& hair, const Color& color) {
    if (!hair) return;
    for (const Ref<Engine::Renderer>& renderer : hair->GetComponentsInChildren<Engine::Renderer>()) {
        // Tints the renderer's own material, so that other characters with the same hair model
        // keep their colour.
        if (const std::shared_ptr<Engine::Material> material = renderer->OwnMaterial()) material->SetColor(color);
    }
}

void AvatarBuilder::ChangeUniform(const CharacterAvatarBoneMapping& boneMap, int uniformId,
                                  const PlayerInfo& playerInfo, HomeAway homeAway) {
    // The side suffix goes before the extension: uniform 3 gives "chr_00_uni_03.mat" at home and
    // "chr_00_uni_03_visitor.mat" away.
    const std::shared_ptr<Engine::Material> uniform = BundleMaterial(
        Engine::Format("Avatar/Materials/uni/chr_00_uni_{0:D2}", uniformId) + SideSuffix(homeAway) + ".mat");
    if (const Ref<Engine::Renderer> body = RendererAt(boneMap, KorvexBodyBones::BodyType)) {
        // From here on the body's materials are this avatar's own copies.
        Engine::MaterialList materials = body->OwnMaterials();
        for (std::shared_ptr<Engine::Material>& material : materials) {
            // Only the first slot whose material name contains "mat_uni" is replaced. The
            // remaining slots are kept for the skin step, and slot order is unchanged.
            if (material && material->Name().find("mat_uni") != std::string::npos) {
                material = uniform;
                break;
            }
        }
        body->SetMaterials(std::move(materials));
    }
    for (const KorvexBodyBones bone : AvatarConstants::ShinTypeBones) {
        // Every listed shin gets the uniform whether or not it will be shown; ChangeShin picks the
        // visible one later.
        if (const Ref<Engine::Renderer> shin = RendererAt(boneMap, bone)) shin->SetMaterial(uniform);
    }
    AvatarUtil::ChangeBattingGlovesMaterial(boneMap, playerInfo.BattingGlove());
}

// Walks the shin table, switching on the node that matches the requested type and switching off
// the others. A bone missing from this body is skipped.
void AvatarBuilder::ChangeShin(const CharacterAvatarBoneMapping* boneMap, AvatarShinType shinType) {
    if (!boneMap) return;
    for (const AvatarShinTypeBoneMap& entry : shinTypeBoneMap) {
        const Ref<SceneObject> node = boneMap->GetBone(entry.bone);
        if (!node) continue;
        const bool active = entry.shinType == shinType;
        node->SetActive(active);
        if (!active) continue;
        if (const Ref<Engine::SkinnedMeshRenderer> mesh = node->GetComponent<Engine::SkinnedMeshRenderer>()) {
            Bounds bounds = mesh->LocalBounds();
            // Enlarges the bounds used for culling on the visible shin only. The factor applies to
            // the current value, so an extent of 0.5 becomes 2.
            bounds.extents = bounds.extents * 4.0f;
            mesh->SetLocalBounds(bounds);
        }
    }
}

// Does not draw the number itself: it fills a request with the three number nodes and the texts,
// and queues it with the creator. Without a creator no request is made.
void AvatarBuilder::AddUniformNumberToCreater(const CharacterAvatarBoneMapping& boneMap, uint64_t userCharaId,
                                              int uniformId, const std::string& number, const std::string& uniformName,
                                              HomeAway homeAway) {
    const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
    if (!creator) return;
    creator->UniformNumberRenderTexMode = UniformNumberRenderTextureMode::Multi;
    creator->Object().SetActive(true);
    const std::shared_ptr<UniformNumberQueueData> data = creator->CreateQueueData();
    // The request is completed before it is added below, so the creator receives it with all its
    // fields set.
    data->BackNumber = boneMap.GetBone(KorvexBodyBones::UniformNumber);
    data->FrontNumberLeft = boneMap.GetBone(KorvexBodyBones::UniformNumberFL);
    data->FrontNumberRight = boneMap.GetBone(KorvexBodyBones::UniformNumberFR);
    data->UserCharaId = userCharaId;
    data->TeamId = uniformId;
    data->Number = number;
    data->SetName(uniformName);
    data->Side = homeAway;
    creator->AddUniformNumberData(data);
}

void AvatarBuilder::SetActiveUniformNumberCreater(bool active) {
    if (const Ref<UniformNumberCreator> creator = UniformNumberCreator::I()) creator->Object().SetActive(active);
}

// Chooses the component class by category; a category without its own case gets the plain
// GameCharacterAvatar. The new component is returned through the common base type.
Ref<GameCharacterAvatar> AvatarBuilder::AttachAvatar(AvatarCategory cat, const Ref<SceneObject>& avatar) {
    if (!avatar) return nullptr;
    switch (cat) {
        case AvatarCategory::Batter: return avatar->AddComponent<BatterAvatarSkelton>();
        case AvatarCategory::Pitcher: return avatar->AddComponent<PitcherAvatarSkelton>();
        case AvatarCategory::Catcher: return avatar->AddComponent<CatcherAvatarSkelton>();
        case AvatarCategory::Defense: return avatar->AddComponent<DefenseAvatarSkelton>();
        case AvatarCategory::OutGame: return avatar->AddComponent<OutGameAvatarSkelton>();
        case AvatarCategory::Coacher: return avatar->AddComponent<CoacherAvatarSkelton>();
        default: return avatar->AddComponent<GameCharacterAvatar>();
    }
}

// Swaps.

void AvatarUtil::ChangeBodySkinMaterial(const CharacterAvatarBoneMapping& boneMap,
                                        const std::shared_ptr<Engine::Material>& faceMaterial) {
    // Without a face material there is no skin texture, so body and hands keep what they have.
    if (!faceMaterial) return;
    const std::shared_ptr<Engine::Texture> skin = faceMaterial->MainTexture();
    if (const Ref<Engine::Renderer> body = RendererAt(boneMap, KorvexBodyBones::BodyType)) {
        // Shared access avoids another copy, relying on ChangeUniform having already given this
        // body its own materials. Called before that, the loop would write the skin into materials
        // other avatars may use.
        Engine::MaterialList materials = body->SharedMaterials();
        for (const std::shared_ptr<Engine::Material>& material : materials) {
            // A name containing "chr_00_uni" marks the uniform, which must not receive the skin
            // texture.
            if (material && material->Name().find("chr_00_uni") == std::string::npos) material->SetMainTexture(skin);
        }
        body->SetMaterials(std::move(materials));
    }
    for (const KorvexBodyBones bone : AvatarConstants::BareHandsBoens) {
        if (const Ref<Engine::Renderer> hand = RendererAt(boneMap, bone)) {
            // The hands have not been through the uniform step, so a private copy is taken here
            // before the texture is set.
            if (const std::shared_ptr<Engine::Material> material = hand->OwnMaterial()) material->SetMainTexture(skin);
        }
    }
}

void AvatarUtil::ChangeBattingGlovesMaterial(const CharacterAvatarBoneMapping& boneMap, int battingGloveNo) {
    const std::shared_ptr<Engine::Material> material =
        BundleMaterial(Engine::Format("Avatar/Materials/batting_gloves/chr_00_grb_{0:D2}.mat", battingGloveNo));
    // An unknown glove number leaves the current gloves on. Number 5, for instance, looks for
    // "chr_00_grb_05.mat".
    if (!material) return;
    for (const KorvexBodyBones bone : AvatarConstants::BattingGloveBones) {
        if (const Ref<Engine::Renderer> glove = RendererAt(boneMap, bone)) glove->SetMaterial(material);
    }
}

// Loads the materials and the reflection texture once, then applies them to each renderer,
// inactive ones included, so a cap or helmet switched on later is already dressed.
void AvatarUtil::ChangeCapAndHelmetMaterial(const Ref<SceneObject>& capAndHelmet, int uniformId, HomeAway homeAway,
                                            uint32_t team, uint32_t stadium) {
    if (!capAndHelmet) {
        Engine::Log::Error("capAndHelmet obj is null");
        return;
    }
    const std::string side = AvatarBuilder::SideSuffix(homeAway);
    const std::shared_ptr<Engine::Material> protector =
        BundleMaterial(Engine::Format("Avatar/Materials/protector/chr_prt_{0:D2}.mat", uniformId));
    const std::shared_ptr<Engine::Material> helmet =
        BundleMaterial(Engine::Format("Avatar/Materials/met/chr_met_{0:D2}", uniformId) + side + ".mat");
    if (!helmet) {
        Engine::Log::Error(
            Engine::Format("AAAAAA:{0}:{1}:{2}:{3}:{4}", side, uniformId, Engine::EnumName(homeAway), team, stadium));
    }
    // The message table maps a team to its cube map name; without a message manager the name is
    // "mat".
    const Ref<MessageManager> messages = MessageManager::I();
    const std::string cubeMap =
        messages ? messages->GetMessage(Engine::Format("BASEBALL_TEAM_CUBEMAP_{0:D2}", team)) : std::string("mat");
    std::string suffix;
    // Only the "clear" finish depends on the ballpark: a stadium whose map name is "x" gives
    // "cbmp_met_clear_x.cubemap". Other finishes, or an unknown stadium, keep the name without a
    // suffix.
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && cubeMap == "clear") {
        if (const StadiumModel* park = data->GetStadiumModel(static_cast<FieldType>(stadium)))
            suffix = std::string("_") + park->helmetCubeMapName();
    }
    ResourceManager* resources = Resources();
    const std::shared_ptr<Engine::Texture> shine =
        resources
            ? resources->GetResource<Engine::Texture>("Avatar/Cubemap/met/cbmp_met_" + cubeMap + suffix + ".cubemap")
            : nullptr;
    for (const Ref<Engine::Renderer>& renderer :
         capAndHelmet->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        const std::string& name = renderer->Object().Name();
        // The object's name decides the material: the catcher's mask takes the protector one,
        // everything else the helmet one.
        renderer->SetMaterial(name == AvatarConstants::CatcherMask ? protector : helmet);
        // The shared material is assigned first and the private copy taken from it afterwards, so
        // the reflection settings below stay off the material shared with other items.
        const std::shared_ptr<Engine::Material> own = renderer->OwnMaterial();
        if (!own) continue;
        if (name == AvatarConstants::BaseballCap || name == AvatarConstants::BaseballCapB)
            own->SetColor("_ReflectColor", Color::Black);
        own->SetTexture("_ReflectTex", shine);
    }
}

void AvatarUtil::ChangeHand(const CharacterAvatarBoneMapping* boneMap, AvatarHandType left, AvatarHandType right) {
    if (!boneMap) {
        Engine::Log::Error("boneMap is null.");
        return;
    }
    // The hand type's value is the index into both bone tables, so their order must match the
    // enum. With left = 2, BattingGloveHoldL is shown and the other five left meshes are hidden; a
    // value outside 0 to 5 hides all six.
    for (int i = 0; i < 6; ++i) {
        if (const Ref<SceneObject> node = boneMap->GetBone(s_HumanBodyBonesL[static_cast<size_t>(i)]))
            node->SetActive(i == static_cast<int>(left));
        if (const Ref<SceneObject> node = boneMap->GetBone(s_HumanBodyBonesR[static_cast<size_t>(i)]))
            node->SetActive(i == static_cast<int>(right));
    }
}

// Replaces each bone reference by the bone of the same name in the given list, after applying the
// name overrides. The first match wins when names repeat. A name that is not found leaves null in
// its slot.
void SkinnedMeshRendererUtility::AlternateBones(
    Engine::SkinnedMeshRenderer& renderer, const std::vector<Ref<SceneObject>>& bones,
    const std::vector<std::pair<std::string, std::string>>& boneNameOverrides) {
    const auto byName = [&](const std::string& name) -> Ref<SceneObject> {
        for (const Ref<SceneObject>& bone : bones) {
            if (bone && bone->Name() == name) return bone;
        }
        return nullptr;
    };
    const Ref<SceneObject> root = renderer.RootBone();
    // The root bone is matched by its plain name; the overrides apply only to the bone list.
    renderer.SetRootBone(root ? byName(root->Name()) : nullptr);
    Engine::SkinnedMeshRenderer::BoneList current = renderer.Bones();
    // Bones are swapped in place, keeping count and order, because a skinned mesh's vertex weights
    // refer to bones by index. Slots that are already null stay null.
    for (Ref<SceneObject>& bone : current) {
        if (!bone) continue;
        std::string name = bone->Name();
        for (const auto& [from, to] : boneNameOverrides) {
            if (from == name) {
                // One override at most is applied per bone: with pairs A to B and B to C, bone A
                // becomes B, not C.
                name = to;
                break;
            }
        }
        bone = byName(name);
    }
    renderer.SetBones(std::move(current));
}

std::string KorvexTool::ModelEditUtil::ConvertHexHairColorString(uint32_t hairColor) {
    char text[16];
    // Pads to six digits, so 0x00FF becomes "#0000FF". Values above 0xFFFFFF come out longer, and
    // TryParseHtmlStringToColor rejects them.
    std::snprintf(text, sizeof text, "#%06X", hairColor);
    return text;
}

// Reads the six digits into one number and splits it into bytes. "#FF8000" gives 255, 128 and 0,
// hence about (1, 0.502, 0) with alpha 1.
bool KorvexTool::ModelEditUtil::TryParseHtmlStringToColor(const std::string& colorStr, Color& color) {
    if (colorStr.size() != 7 || colorStr[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = colorStr[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // Written only after all digits have passed, so a bad character halfway through leaves the
    // caller's colour intact.
    color = Color(static_cast<float>(value >> 16 & 0xFF) / 255, static_cast<float>(value >> 8 & 0xFF) / 255,
                  static_cast<float>(value & 0xFF) / 255, 1);
    return true;
}

}  // namespace Korvex
