/*
 * Dresses a character body: hangs bat, glove, cap, protectors and accessories on it, and sets its
 * hand poses, shadows and scale. Gear that sits on a bone gets its node from `GetBone`, while
 * protectors hang on the avatar's own object. What is worn is kept in the attachment members, and
 * for glove, cap and protectors a filled member makes a further attach call do nothing until the
 * matching detach empties it. Shadow settings reach the body and bat through
 * `ApplyGameCharacterAvatar`, which needs the body shadow found by `SetupProjectionShadow` first.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/core/time/PowerSave.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/characters/builders/CharacterVisualInfo.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Gives null while there is no resource manager. Callers test for null before `SetMaterial`, so a
// renderer then keeps the material it has.
std::shared_ptr<Engine::Material> LoadMaterial(const std::string& path) {
    return ResourceManager::IsValid() ? ResourceManager::I()->Load<Engine::Material>(path) : nullptr;
}

}  // namespace

// Attachments

bool GameCharacterAvatar::AttachCommon(Ref<SceneObject> obj, KorvexBodyBones bone) {
    // The result tells callers whether the object now hangs on the bone. They record an attachment
    // only on true, so a missing bone leaves their member unset.
    const Ref<SceneObject> node = GetBone(bone);
    if (!node || !obj) return false;
    obj->SetParent(node, Keep::LocalValues);
    obj->ResetLocalTransform();
    // This turns the bone itself, not the attached object: whatever local rotation the node had is
    // dropped, along with its effect on everything else below it.
    node->SetLocalRotation(Quaternion::Identity);
    return true;
}

// Unlike `AttachCommon`, this leaves the bone's own rotation alone, reports nothing back and
// records nothing, so the detach methods here do not know about the item.
void GameCharacterAvatar::AttachItem(Ref<SceneObject> item, KorvexBodyBones bone) {
    const Ref<SceneObject> node = GetBone(bone);
    if (!node || !item) return;
    item->SetParent(node, Keep::LocalValues);
    item->ResetLocalTransform();
}

Ref<CharacterAttachmentController> GameCharacterAvatar::AttachAccessary(Ref<CharacterAttachmentController> attachment,
                                                                        KorvexBodyBones bone) {
    // With `Max_Attachment` at 3, a fourth accessory is logged and refused. The same reference
    // comes back whether or not it was attached, so the return value is no sign of success;
    // `Accessories()` shows what was taken.
    if (static_cast<int>(m_ListAcceAttachment.size()) >= Max_Attachment) {
        Engine::Log::Error("アクセサリー数はすでに最大 name=" + Object().Name());
        return attachment;
    }
    if (attachment && AttachCommon(&attachment->Object(), bone)) m_ListAcceAttachment.push_back(attachment);
    return attachment;
}

void GameCharacterAvatar::AttachBat(Ref<BatControllerSkelton> bat, Baseball::Hand hands, int batNo, bool hasShadow,
                                    bool lossyScale) {
    if (!bat) return;
    // LEFT takes the right bat bone, and every other hand value takes the left one.
    const KorvexBodyBones bone = hands == Baseball::Hand::LEFT ? KorvexBodyBones::RightBat : KorvexBodyBones::LeftBat;
    if (AttachCommon(&bat->Object(), bone)) {
        bat->ResetLocalPlacement();
        m_AttachmentBat = bat;
        if (hasShadow) {
            if (const Ref<PlaneProjectionShadow> shadow =
                    bat->Object().GetComponentInChildren<PlaneProjectionShadow>(Inactive::Include)) {
                // Its default settings and following the body shadow's target belong to the shadow, not built yet.
                m_planeProjectionShadowOnBat = shadow;
                // The bat shadow member is set just before this call because
                // `ApplyGameCharacterAvatar` reads it back through the getter. If
                // `SetupProjectionShadow` has not found a body shadow by now, the call returns
                // early and the bat shadow gets no settings here.
                if (PowerSave::IsValid()) ApplyGameCharacterAvatar(this, PowerSave::I()->IsEnablePowerSave());
            }
        }
    }
    // The number is padded to two digits, so bat 7 loads itm_bat_07.mat. Only the first renderer
    // found under the bat, inactive ones included, receives it.
    if (const auto material = LoadMaterial(Format("Avatar/Materials/bat/itm_bat_{0:D2}.mat", batNo))) {
        if (const Ref<Engine::Renderer> renderer =
                bat->Object().GetComponentInChildren<Engine::Renderer>(Inactive::Include))
            renderer->SetMaterial(material);
    }
    // Cancels the scale inherited from the body, so the bat has the same size on every body scale.
    // With a local scale of 1 under a parent scaled 1.06, the world scale is 1.06, the new local
    // scale is 1 / 1.06, about 0.943, and the world scale returns to 1. It has to follow the
    // parenting, since the world scale depends on the parent. A zero on any axis skips the step,
    // as it would divide by zero.
    if (lossyScale) {
        const Vector3 world = bat->Object().WorldScale();
        if (world.x != 0.0f && world.y != 0.0f && world.z != 0.0f) {
            const Vector3 local = bat->Object().LocalScale();
            bat->Object().SetLocalScale({local.x / world.x, local.y / world.y, local.z / world.z});
        }
    }
}

void GameCharacterAvatar::AttachBat(Ref<BatControllerSkelton> bat) {
    if (!InGameCharacterManager::IsValid()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> batter = characters->CurrentBatterController();
    // With no current batter, or one without player data, bat number 0 is used and the bat is
    // still attached.
    const int batNo = batter && batter->MyData() ? batter->MyData()->Bat() : 0;
    AttachBat(std::move(bat), characters->GetCurrentBatterPlayingHand(), batNo, true, true);
}

void GameCharacterAvatar::AttachGlove(Ref<BaseballGloveControllerSkelton> glove, RoleType role, Baseball::Hand hands,
                                      int gloveNo) {
    // A glove already worn blocks the whole call, materials included; `DetachGlove` has to come
    // first for a change of glove.
    if (m_AttachmentGlove || !glove) return;
    // The glove goes on the hand opposite the throwing hand: RIGHT wears it on the left. Any value
    // other than RIGHT or LEFT is logged and keeps this left-hand default.
    KorvexBodyBones bone = KorvexBodyBones::LeftHand;
    switch (hands) {
        case Baseball::Hand::RIGHT: bone = KorvexBodyBones::LeftHand; break;
        case Baseball::Hand::LEFT: bone = KorvexBodyBones::RightHand; break;
        default: Engine::Log::Error("default AttachGlove PitchingHands"); break;
    }
    if (AttachCommon(&glove->Object(), bone)) {
        glove->ResetPitchingHands(bone, role);
        m_AttachmentGlove = glove;
        // The free hand gets its pose by role, and the gloved hand's pose is `Hide`. `ChangeHand`
        // takes left before right, so a right-handed catcher ends with left `Hide` and right
        // `BareHands_Open`, and a left-handed pitcher with left `Pitching` and right `Hide`.
        const AvatarHandType throwing =
            role == RoleType::Catcher ? AvatarHandType::BareHands_Open : AvatarHandType::Pitching;
        if (bone == KorvexBodyBones::LeftHand) {
            ChangeHand(AvatarHandType::Hide, throwing);
        } else {
            ChangeHand(throwing, AvatarHandType::Hide);
        }
    }
    const auto partA = LoadMaterial(Format("Avatar/Materials/glove/itm_glove_A_{0:D2}.mat", gloveNo));
    const auto partB = LoadMaterial(Format("Avatar/Materials/glove/itm_glove_B_{0:D2}.mat", gloveNo));
    // Each half of the glove is dressed on its own: a missing child or material skips that half
    // only. All renderers below the child get the material, so the parts of one half match.
    const auto dress = [&glove](const char* child, const std::shared_ptr<Engine::Material>& material) {
        const Ref<SceneObject> part = glove->Object().Find(child);
        if (!part || !material) return;
        for (const auto& renderer : part->GetComponentsInChildren<Engine::Renderer>(Inactive::Include))
            renderer->SetMaterial(material);
    };
    dress("itm_glove_A", partA);
    dress("itm_glove_B", partB);
}

void GameCharacterAvatar::AttachGlove(Ref<BaseballGloveControllerSkelton> glove, RoleType role,
                                      const PlayerInfo& data) {
    AttachGlove(std::move(glove), role, data.PitchingHands(), data.Glove());
}

void GameCharacterAvatar::AttachCapAndHelmet(Ref<CapAndHelmetControllerSkelton> cap, RoleType role,
                                             const PlayerInfo& playerInfo, HomeAway homeAway, uint32_t stadium) {
    // A first attach only: while a cap is worn, nothing changes. `RedrawCapAndHelmet` has no such
    // guard and is the way to dress the head again. A null cap is logged here and then turned away
    // there.
    if (m_AttachmentCapAndHelmet) return;
    if (!cap) Engine::Log::Error("GameCharacterAvatar.AttachCapAndHelmet : cap is null.");
    RedrawCapAndHelmet(std::move(cap), role, playerInfo, homeAway, stadium);
}

void GameCharacterAvatar::RedrawCapAndHelmet(Ref<CapAndHelmetControllerSkelton> cap, RoleType role,
                                             const PlayerInfo& playerInfo, HomeAway homeAway, uint32_t stadium) {
    const Ref<SceneObject> attachRoot = GetBone(KorvexBodyBones::HeadAttachRoot);
    if (!cap || !attachRoot) return;
    // `Keep::LocalValues` carries the cap's old local position over to the new parent. Rotation
    // and scale are reset here, while the position is left to `ResetPosition` at the end, after
    // the role has been set.
    cap->Object().SetParent(attachRoot, Keep::LocalValues);
    cap->Object().SetLocalRotation(Quaternion::Identity);
    cap->Object().SetLocalScale(Vector3::One);
    cap->ResetRoleType(role, playerInfo, homeAway, stadium);
    m_AttachmentCapAndHelmet = cap;
    cap->ResetPosition();
}

std::string GameCharacterAvatar::ProtectorBodyType() const {
    if (!m_VisualInfo) {
        Engine::Log::Error("visual info is null.");
        return {};
    }
    // The cast to an unsigned type lets one comparison cover both ends: a negative value would
    // become a very large index and fail the test just as one past the end does. Both give an
    // empty string, as does absent visual info.
    const auto index = static_cast<size_t>(m_VisualInfo->body);
    return index < AvatarConstants::BodyTypes.size() ? std::string(AvatarConstants::BodyTypes[index]) : std::string();
}

void GameCharacterAvatar::AttachCatcherProtector(Ref<CatcherProtectorControllerSkelton> protector,
                                                 const PlayerInfo& playerInfo) {
    if (!protector) {
        Engine::Log::Error("GameCharacterAvatar.AttachCatcherProtector: protector is null.");
        return;
    }
    // A protector already worn stays, and the new one is left untouched: not parented, set up or
    // recorded.
    if (m_AttachmentCatcherProtector) return;
    // The parent is the avatar's own object, not a bone, so no bone lookup can fail here. The
    // local position is carried over unchanged; only rotation and scale are reset.
    protector->Object().SetParent(&Object(), Keep::LocalValues);
    protector->Object().SetLocalRotation(Quaternion::Identity);
    protector->Object().SetLocalScale(Vector3::One);
    protector->Setup(ProtectorBodyType());
    protector->ChangeUniform(playerInfo.UniformId());
    m_AttachmentCatcherProtector = protector;
}

void GameCharacterAvatar::AttachBatterProtector(Ref<BatterProtectorControllerSkelton> protector,
                                                const PlayerInfo& playerInfo, bool isRightHand) {
    if (!protector) {
        Engine::Log::Error("GameCharacterAvatar.AttachBatterProtector: protector is null.");
        return;
    }
    if (m_AttachmentBatterProtector) return;
    protector->Object().SetParent(&Object(), Keep::LocalValues);
    protector->Object().SetLocalRotation(Quaternion::Identity);
    protector->Object().SetLocalScale(Vector3::One);
    // Without visual info both guards are worn.
    const bool elbow = !m_VisualInfo || m_VisualInfo->elbowGuard;
    const bool foot = !m_VisualInfo || m_VisualInfo->footGuard;
    if (!m_VisualInfo) Engine::Log::Error("visual info is null.");
    // Two different overloads run in turn: the first takes the body type, the second the batting
    // side and which guards are worn. The uniform is applied after both.
    protector->Setup(ProtectorBodyType());
    protector->Setup(isRightHand, elbow, foot);
    protector->ChangeUniform(playerInfo.UniformId());
    m_AttachmentBatterProtector = protector;
}

void GameCharacterAvatar::ChangeRoleType(RoleType role, const PlayerInfo& playerInfo, Baseball::Hand pitchingHand) {
    // Only the cap or helmet follows the new role here. Glove and protectors stay as they are, and
    // without headgear the call does nothing.
    if (m_AttachmentCapAndHelmet) m_AttachmentCapAndHelmet->ChangeRoleType(role, playerInfo, pitchingHand);
}

// Releases the accessories only. Bat, glove, headgear and protectors each need their own detach
// call. Emptying the list also frees all three accessory places.
void GameCharacterAvatar::DetachAll() {
    for (const Ref<CharacterAttachmentController>& accessory : m_ListAcceAttachment) {
        if (accessory) accessory->Lockin();
    }
    m_ListAcceAttachment.clear();
}

// `Lockin` has to come before the reference is dropped, since it is called through it. A second
// call finds no bat and does nothing; the four detach methods below work the same way.
void GameCharacterAvatar::DetachBat() {
    if (!m_AttachmentBat) return;
    m_AttachmentBat->Lockin();
    m_AttachmentBat = nullptr;
}

void GameCharacterAvatar::DetachGlove() {
    if (!m_AttachmentGlove) return;
    m_AttachmentGlove->Lockin();
    // Clearing the member is what lets `AttachGlove` accept a glove again. The hand poses set on
    // attaching are not restored here, so a caller that wants the hidden hand back must call
    // `ChangeHand`.
    m_AttachmentGlove = nullptr;
}

void GameCharacterAvatar::DetachCapAndHelmet() {
    if (!m_AttachmentCapAndHelmet) return;
    m_AttachmentCapAndHelmet->Lockin();
    m_AttachmentCapAndHelmet = nullptr;
}

void GameCharacterAvatar::DetachCatcherProtector() {
    if (!m_AttachmentCatcherProtector) return;
    m_AttachmentCatcherProtector->Lockin();
    m_AttachmentCatcherProtector = nullptr;
}

void GameCharacterAvatar::DetachBatterProtector() {
    if (!m_AttachmentBatterProtector) return;
    m_AttachmentBatterProtector->Lockin();
    m_AttachmentBatterProtector = nullptr;
}

void GameCharacterAvatar::LetGoOfBat(bool isYZero) {
    if (!m_AttachmentBat) return;
    // The ground flag is handed over before the release so that it is already set when `LetGo`
    // runs. The bat stays recorded afterwards: `AttachmentBat()` still returns it until
    // `DetachBat` is called.
    m_AttachmentBat->SetOnGround(isYZero);
    m_AttachmentBat->LetGo();
}

// Looks

void GameCharacterAvatar::SetupProjectionShadow() {
    // The search starts at the animator's object, so the animator must be set before this is
    // called. The shadow component may sit on an inactive object and is still found.
    if (!m_Animator) return;
    m_ShadowBody = m_Animator->Object().Find("shadow_body");
    if (!m_ShadowBody) return;
    m_planeProjectionShadow = m_ShadowBody->GetComponentInChildren<PlaneProjectionShadow>(Inactive::Include);
}

void GameCharacterAvatar::ResetShadow() {
    // Puts the shadow body back at its parent's origin without rotation; its scale is not touched.
    if (!m_ShadowBody) return;
    m_ShadowBody->SetLocalPosition(Vector3::Zero);
    m_ShadowBody->SetLocalRotation(Quaternion::Identity);
}

void GameCharacterAvatar::SetHidden(bool v) {
    m_IsHidden = v;
    // Hiding changes only the flag. Showing applies the power-save setting again, so the shadows
    // match its present value even if it changed in the meantime.
    if (!v && PowerSave::IsValid()) ApplyGameCharacterAvatar(this, PowerSave::I()->IsEnablePowerSave());
}

void ApplyGameCharacterAvatar(const Ref<GameCharacterAvatar>& avatar, bool powerSave) {
    if (!avatar || !avatar->GetPlaneProjectionShadow()) return;
    ApplyPlaneProjectionShadow(avatar->GetPlaneProjectionShadow(), powerSave);
    ApplyPlaneProjectionShadow(avatar->PlaneProjectionShadowOnBat(), powerSave);
}

Ref<SceneObject> GameCharacterAvatar::EyeObject() {
    return GetBone(KorvexBodyBones::Eye);
}

void GameCharacterAvatar::ChangeHand(AvatarHandType left, AvatarHandType right) {
    if (!m_BoneMapping) {
        Engine::Log::Error("boneMap is null.");
        return;
    }
    using B = KorvexBodyBones;
    // Per hand pose, in the order of the pose values.
    static constexpr std::array<B, 6> kLeft = {B::OpenHandL,         B::BattingGloveOpenL, B::BattingGloveHoldL,
                                               B::BattingGloveBuntL, B::PitchingHandL,     B::HoldHandL};
    static constexpr std::array<B, 6> kRight = {B::OpenHandR,         B::BattingGloveOpenR, B::BattingGloveHoldR,
                                                B::BattingGloveBuntR, B::PitchingHandR,     B::HoldHandR};
    // The pose value doubles as the index into the bone list. Value 4 switches on `PitchingHandL`
    // or `PitchingHandR` and switches the other five off, and a value outside 0 to 5 switches all
    // six off. The lists must therefore keep the order of the pose values. Bones the mapping lacks
    // are skipped.
    const auto show = [this](const std::array<B, 6>& bones, AvatarHandType type) {
        for (size_t i = 0; i < bones.size(); ++i) {
            if (const Ref<SceneObject> node = m_BoneMapping->GetBone(bones[i]))
                node->SetActive(static_cast<int>(i) == static_cast<int>(type));
        }
    };
    show(kLeft, left);
    show(kRight, right);
}

void GameCharacterAvatar::OnChangeHand_Wrapper(const std::string& param) {
    const size_t comma = param.find(',');
    const std::string first = param.substr(0, comma);
    // One name serves both hands. With two, the right hand comes first, the reverse of
    // `ChangeHand`: "Pitching,Hide" gives right `Pitching` and left `Hide`. Spaces are not
    // trimmed, so one after the comma becomes part of the second name.
    const std::string second = comma == std::string::npos ? first : param.substr(comma + 1);
    const auto right = ParseEnum<AvatarHandType>(first);
    const auto left = ParseEnum<AvatarHandType>(second);
    // Both names must parse before anything changes, so one bad name leaves both hands as they
    // were.
    if (!right || !left) {
        Engine::Log::Error("OnChangeHand: unknown hand pose " + param);
        return;
    }
    ChangeHand(*left, *right);
}

void GameCharacterAvatar::SetBodyScaleType(AvatarBodyScaleType bodyScaleType) {
    static constexpr std::array<std::pair<float, float>, 9> kScales = {{{1.0f, 1.0f},
                                                                        {1.06f, 0.95f},
                                                                        {1.12f, 0.9f},
                                                                        {1.22f, 0.88f},
                                                                        {1.5f, 0.83f},
                                                                        {0.5f, 1.22f},
                                                                        {0.78f, 1.22f},
                                                                        {0.88f, 1.03f},
                                                                        {0.94f, 1.02f}}};
    // The scale type is the row index: `first` scales the whole object, `second` the head bone. A
    // value outside 0 to 8 is logged and changes nothing.
    const int index = static_cast<int>(bodyScaleType);
    if (index < 0 || index >= static_cast<int>(kScales.size())) {
        Engine::Log::Error(Format("bodyScaleType = {0}", index));
        return;
    }
    Object().SetLocalScale(Vector3::One * kScales[index].first);
    // The head also inherits the body's scale, so the two factors multiply where nothing between
    // them is scaled. Row 4 gives 1.5 * 0.83 = 1.245 and row 5 gives 0.5 * 1.22 = 0.61, which
    // keeps head size closer to normal than body size. Without a head bone only the body is
    // scaled.
    if (const Ref<SceneObject> head = GetBone(KorvexBodyBones::Head))
        head->SetLocalScale(Vector3::One * kScales[index].second);
}

}  // namespace Korvex
