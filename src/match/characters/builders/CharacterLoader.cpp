/*
 * Assembles a single test character step by step: a body prefab, then its face, hair, materials
 * and shadow, then an avatar component, then a controller template chosen by role. SetVisualData
 * or SetDummyData fills the members that the later steps read, and OnFrame starts the work once
 * LoadStart is set. Load prepares the body and hands the avatar to AttachController, which joins
 * it to the template and calls SetupAnimators. The order matters, because the animator step looks
 * up the shadow that Load has hung under the body.
 */
#include "src/match/characters/builders/CharacterLoader.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/builders/AvatarBuilder.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CharacterLoader)

void CharacterLoader::SetVisualData(std::shared_ptr<PlayerInfo> info, std::shared_ptr<CharacterVisualInfo> visualInfo,
                                    AvatarCategory avatarCategory, RoleType roleType, int teamId, uint32_t stadium,
                                    HomeAway homeAway) {
    // Only stores the request; nothing is built until OnFrame sees LoadStart or Load is called
    // directly. Both records are shared pointers, so they stay alive as long as the loader holds
    // them.
    m_PlayerInfo = std::move(info);
    m_VisualInfo = std::move(visualInfo);
    m_AvatarCategory = avatarCategory;
    m_RoleType = roleType;
    m_TeamId = teamId;
    m_stadium = stadium;
    m_homeAway = homeAway;
}

// Both parts of the card get default objects, so code that reads the player through them finds
// blank records and no null pointers. The visual record is left as it is.
void CharacterLoader::SetDummyData() {
    auto card = std::make_shared<UserCharaDataModel>();
    card->c = std::make_shared<CharaModel>();
    card->p = std::make_shared<UserCharaParamModel>();
    m_PlayerInfo = std::make_shared<PlayerInfo>(card);
    m_AvatarCategory = AvatarCategory::Defense;
    m_RoleType = RoleType::First;
    m_TeamId = 1;
    m_stadium = 1;
    m_homeAway = HomeAway::HOME;
}

std::string_view CharacterLoader::BodyTypeOf(const CharacterVisualInfo& visualInfo) {
    // The body number is already the index: type A is 0, as the avatar builder reads it.
    const auto body = static_cast<size_t>(visualInfo.body);
    // The cast to an unsigned type lets one comparison cover both ends: a body of -1 becomes a
    // huge index, fails the test and falls back to type A, just as a number past the end does.
    return body < AvatarConstants::BodyTypes.size() ? AvatarConstants::BodyTypes[body] : AvatarConstants::BodyTypeA;
}

void CharacterLoader::OnFrame() {
    if (!LoadStart) return;
    // The flag is cleared before loading so that one request gives one load. The loader's object
    // is destroyed even when Load gave up early; a finished character is not parented to it and so
    // stays in the scene.
    LoadStart = false;
    Load();
    Engine::Destroy(&Object());
}

void CharacterLoader::Load() {
    // When either record is absent, the dummy values replace the player and also the category,
    // role, team, stadium and side given to SetVisualData.
    if (!m_PlayerInfo || !m_VisualInfo) SetDummyData();
    if (!m_VisualInfo) {
        Engine::Log::Error("CharacterLoader: no visual record to build from.");
        return;
    }
    ResourceManager* resources = ResourceManager::IsValid() ? ResourceManager::I().Get() : nullptr;
    if (!resources) return;
    const Ref<SceneObject> body = resources->Instantiate(IO::Category::AvatarParts, "body/avt_body.prefab");
    if (!body) {
        Engine::Log::Error("avatar is null.");
        return;
    }
    const Ref<SceneObject> face = resources->Instantiate(IO::Category::AvatarParts, "face/avt_face_00_003.prefab");
    // The number is padded to three digits: a backHair of 7 loads "hair/avt_hair_00_007.prefab".
    // The front hair number plays no part here.
    const Ref<SceneObject> hair = resources->Instantiate(
        IO::Category::AvatarParts, Engine::Format("hair/avt_hair_00_{0:D3}.prefab", m_VisualInfo->backHair));
    const auto uniform = resources->GetResource<Engine::Material>("Avatar/Materials/uni/chr_00_uni_04.mat");
    const auto gloves = resources->GetResource<Engine::Material>("Avatar/Materials/batting_gloves/chr_00_grb_04.mat");

    const CharacterAvatarBoneMapping map(body, BodyTypeOf(*m_VisualInfo), false);
    const Ref<SceneObject> attachRoot = AvatarBuilder::CheckAndCreateAttachRoot(body);
    // A face or hair that failed to load is skipped, and the character is built without it.
    for (const Ref<SceneObject>& part : {face, hair}) {
        if (part && attachRoot) part->SetParent(attachRoot, Keep::WorldPose);
    }
    // Gives null both for a bone the map lacks and for a node without a renderer, so each use
    // below tests the result and leaves that part's material alone.
    const auto rendererAt = [&](KorvexBodyBones bone) {
        const Ref<SceneObject> node = map.GetBone(bone);
        return node ? node->GetComponent<Engine::Renderer>() : nullptr;
    };
    if (const Ref<Engine::Renderer> renderer = rendererAt(KorvexBodyBones::BodyType)) {
        // The uniform goes into the second material slot and the first keeps what the prefab had.
        // The list is grown to two entries beforehand, since a renderer with fewer would make
        // index 1 out of range.
        Engine::MaterialList materials = renderer->SharedMaterials();
        if (materials.size() < 2) materials.resize(2);
        materials[1] = uniform;
        renderer->SetMaterials(std::move(materials));
    }
    // Both shin variants get the uniform, so whichever one is shown matches the body.
    for (const KorvexBodyBones bone : ShinBones) {
        if (const Ref<Engine::Renderer> renderer = rendererAt(bone)) renderer->SetMaterial(uniform);
    }
    for (const KorvexBodyBones bone : AvatarConstants::BattingGloveBones) {
        if (const Ref<Engine::Renderer> renderer = rendererAt(bone)) renderer->SetMaterial(gloves);
    }
    if (const Ref<Engine::Renderer> renderer = rendererAt(KorvexBodyBones::UniformNumber))
        renderer->SetMaterial(nullptr);
    if (const Ref<SceneObject> shadow = resources->Instantiate(IO::Category::Shadow, "shadow_body")) {
        shadow->SetParent(body, Keep::WorldPose);
        // SetupAnimators finds the shadow by exactly this name, so the two strings must stay the
        // same. A missing shadow is logged but does not stop the build.
        shadow->SetName("shadow_body");
    } else {
        Engine::Log::Error("shadow_body is null.");
    }
    // The four playing categories keep their own avatar kind; every other category is attached as
    // an umpire.
    const bool isPlayerBody =
        m_AvatarCategory == AvatarCategory::Batter || m_AvatarCategory == AvatarCategory::Pitcher ||
        m_AvatarCategory == AvatarCategory::Catcher || m_AvatarCategory == AvatarCategory::Defense;
    const Ref<GameCharacterAvatar> avatar =
        AvatarBuilder().AttachAvatar(isPlayerBody ? m_AvatarCategory : AvatarCategory::Umpire, body);
    if (!avatar) {
        Engine::Log::Error("newAvatar is null.");
        return;
    }
    const Ref<GameCharacterController> controller = AttachController(*resources, avatar);
    if (!controller) return;
    // Only the loader's position is passed on, not its rotation. It has to be read here, before
    // OnFrame destroys the loader's object.
    controller->Object().SetPosition(Object().Position());
}

Ref<GameCharacterController> CharacterLoader::AttachController(ResourceManager& resources,
                                                               const Ref<GameCharacterAvatar>& avatar) {
    const bool batter = m_RoleType == RoleType::Batter;
    // Every role other than batter, pitcher and catcher takes the defense template, so
    // RoleType::First, the default, gives a fielder.
    const char* templateName = batter                            ? "BatterControllerSkelton"
                               : m_RoleType == RoleType::Pitcher ? "PitcherControllerSkelton"
                               : m_RoleType == RoleType::Catcher ? "CatcherControllerSkelton"
                                                                 : "DefenseControllerSkelton";
    const Ref<SceneObject> object = resources.Instantiate(IO::Category::CharacterController, templateName);
    const Ref<GameCharacterController> controller = object ? object->GetComponent<GameCharacterController>() : nullptr;
    if (!controller) {
        Engine::Log::Error(Engine::Format("{0} is null.", templateName));
        // A template that loaded without a controller component is of no use, so it is removed at
        // once and does not linger in the scene.
        if (object) Engine::DestroyImmediate(object);
        return nullptr;
    }
    const Ref<SceneObject> body(&avatar->Object());
    const auto placeUnder = [&] {
        // Keeps the body's local values, then clears position and rotation, so the body sits
        // exactly on the template's origin whatever offset its prefab had, while its local scale
        // survives.
        body->SetParent(object, Keep::LocalValues);
        body->SetLocalPosition({0, 0, 0});
        body->SetLocalRotation(Quaternion::Identity);
    };
    // The batter's branch parents the body before its animators are set, the reverse of the other
    // roles, and turns on root motion if the body has an animator. The cap or helmet comes last,
    // after Setup has received the player and side.
    if (batter) {
        placeUnder();
        SetupAnimators(resources, *avatar);
        if (body->GetComponent<Engine::Animator>()) avatar->SetApplyRootMotion(true);
        controller->ConnectAvatar(avatar);
        object->SetName("Batter");
        controller->Setup(m_PlayerInfo, RoleType::Batter, m_homeAway);
        controller->AttachCapAndHelmet(m_stadium);
        return controller;
    }
    SetupAnimators(resources, *avatar);
    placeUnder();
    // The avatar is connected before Setup runs, in both branches; keep that order when adding a
    // role.
    controller->ConnectAvatar(avatar);
    controller->Setup(m_PlayerInfo, m_RoleType, m_homeAway);
    return controller;
}

void CharacterLoader::SetupAnimators(ResourceManager& resources, GameCharacterAvatar& avatar) {
    const auto controller = resources.Load<Engine::AnimatorController>(IO::Category::AnimatorController, "ACTemp");
    // Body and shadow receive the same controller, so the shadow can play the same animations as
    // the body. The body is done first and therefore keeps its controller even when the shadow is
    // missing and the function returns early.
    if (const Ref<Engine::Animator> animator = avatar.Object().GetComponent<Engine::Animator>()) {
        animator->SetController(controller);
    }
    const Ref<SceneObject> shadow = avatar.Object().Find("shadow_body");
    if (!shadow) {
        Engine::Log::Error("ERROR::shadow_body is Nothing!!");
        return;
    }
    if (const Ref<Engine::Animator> animator = shadow->GetComponent<Engine::Animator>()) {
        animator->SetController(controller);
    }
}

}  // namespace Korvex
