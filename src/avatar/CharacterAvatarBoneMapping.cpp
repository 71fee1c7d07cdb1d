/*
 * Builds a flat list of bone slots for one body by looking up fixed paths under its root, then
 * shows the body type that was asked for. The constructor fills the list through SetupMapping,
 * whose later steps read slots added by earlier ones: the balls need the hands, the eye needs the
 * head's attach root and the type table needs the body. ChangeBodyType later works from that table
 * alone, repointing slots and switching the visible type without another search of the tree.
 */
#include "src/avatar/CharacterAvatarBoneMapping.h"

#include <array>
#include <cctype>
#include <utility>

namespace Korvex {

namespace {

constexpr std::string_view kSpine2 = "Hips/Spine/Spine1/Spine2";
constexpr std::string_view kHead = "Hips/Spine/Spine1/Spine2/Neck/Head";
constexpr std::string_view kRightHand = "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand";
constexpr std::string_view kLeftHand = "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm/LeftHand";

// A point that already exists anywhere under the root wins and keeps its own position; the given
// position applies only to a new one. Root must not be null, while a null hand just means that
// nothing can be created.
Ref<SceneObject> BallPoint(const Ref<SceneObject>& root, const Ref<SceneObject>& hand, std::string_view name,
                           const Vector3& position, bool isCreateHand) {
    if (const Ref<SceneObject> found = root->FindDescendant(name)) return found;
    if (!isCreateHand || !hand) return nullptr;
    const Ref<SceneObject> made = SceneObject::Create(std::string(name), hand);
    made->SetLocalPosition(position);
    return made;
}

}  // namespace

std::string AvatarBonePath::Typed(std::string_view format, std::string_view bodyType) {
    std::string path(format);
    // The search resumes behind the inserted text, so the replacement is never expanded itself.
    // With "A", "x{0}/y{0}" becomes "xA/yA".
    for (size_t at = path.find("{0}"); at != std::string::npos; at = path.find("{0}", at + bodyType.size()))
        path.replace(at, 3, bodyType);
    return path;
}

CharacterAvatarBoneMapping::CharacterAvatarBoneMapping(Ref<SceneObject> root, std::string_view bodyType,
                                                       bool isCreateHand) {
    // SetupMapping adds 35 fixed records and one for each head part with an eye, so the list
    // normally fills without reallocating.
    m_BoneList.reserve(48);
    SetupMapping(root, bodyType, isCreateHand);
}

// Null can mean that the slot has no record or that its record holds no node, so callers cannot
// tell the two apart.
Ref<SceneObject> CharacterAvatarBoneMapping::GetBone(KorvexBodyBones bone) const {
    for (const BoneInfo& info : m_BoneList) {
        if (info.bodyBone == bone) return info.transform;
    }
    return nullptr;
}

bool CharacterAvatarBoneMapping::IsMatchAtoZ(std::string_view text, std::string_view prefix) {
    // The size test comes first and also guarantees that back() has a character to read. With the
    // prefix "type", "typeA" matches, but "type", "typeAB" and "typea" do not. The cast is needed
    // because isupper is undefined for negative char values.
    return text.size() == prefix.size() + 1 && text.starts_with(prefix) &&
           std::isupper(static_cast<unsigned char>(text.back()));
}

void CharacterAvatarBoneMapping::SetupMapping(const Ref<SceneObject>& root, std::string_view bodyType,
                                              bool isCreateHand) {
    using B = KorvexBodyBones;
    const auto find = [&](std::string_view path) { return root ? root->Find(path) : nullptr; };
    // A path that is not found still gets a record with a null node. ChangeBodyType only
    // overwrites existing records, so the slot has to be here for it to be filled later.
    const auto add = [&](B bone, std::string_view path) { AddBoneInfo(bone, find(path)); };

    add(B::Hips, "Hips");
    add(B::Spine, "Hips/Spine");
    add(B::Neck, std::string(kSpine2) + "/Neck");
    add(B::Head, kHead);
    add(B::HeadAttachRoot, std::string(kHead) + "/AttachRoot");
    add(B::RightHand, kRightHand);
    add(B::LeftHand, kLeftHand);
    add(B::LeftFoot, "Hips/LeftUpLeg/LeftLeg/LeftFoot");
    add(B::RightFoot, "Hips/RightUpLeg/RightLeg/RightFoot");
    add(B::LeftToeBase, "Hips/LeftUpLeg/LeftLeg/LeftFoot/LeftToeBase");
    add(B::RightToeBase, "Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase");
    add(B::Body, "body");

    add(B::BodyTypeRoot, AvatarBonePath::Typed(AvatarBonePath::BodyTypeRootFormat, bodyType));
    add(B::BodyType, AvatarBonePath::Typed(AvatarBonePath::BodyTypeFormat, bodyType));
    add(B::UniformNumber, AvatarBonePath::Typed(AvatarBonePath::UniformNumberFormat, bodyType));
    add(B::UniformNumberFL, AvatarBonePath::Typed(AvatarBonePath::UniformNumberFLFormat, bodyType));
    add(B::UniformNumberFR, AvatarBonePath::Typed(AvatarBonePath::UniformNumberFRFormat, bodyType));

    add(B::RightBat, std::string(kRightHand) + "/Hand_bat_R");
    add(B::LeftBat, std::string(kLeftHand) + "/Hand_bat_L");

    // BallPoint dereferences the root, so a null root takes the other branch, which still records
    // both slots.
    if (root) {
        AddBoneInfo(B::RightBall,
                    BallPoint(root, GetBone(B::RightHand), "Hand_Ball_R", {0.127f, -0.047f, 0.036f}, isCreateHand));
        AddBoneInfo(B::LeftBall,
                    BallPoint(root, GetBone(B::LeftHand), "Hand_Ball_L", {-0.127f, -0.047f, 0.036f}, isCreateHand));
    } else {
        AddBoneInfo(B::RightBall, nullptr);
        AddBoneInfo(B::LeftBall, nullptr);
    }

    add(B::BattingGloveHoldR, "body/base_body/Glove_Hold/Glove_Hold_R");
    add(B::BattingGloveHoldL, "body/base_body/Glove_Hold/Glove_Hold_L");
    add(B::BattingGloveOpenR, "body/base_body/Glove_Open/Glove_Open_R");
    add(B::BattingGloveOpenL, "body/base_body/Glove_Open/Glove_Open_L");
    add(B::BattingGloveBuntR, "body/base_body/Glove_Bunt/Glove_Bunt_R");
    add(B::BattingGloveBuntL, "body/base_body/Glove_Bunt/Glove_Bunt_L");
    add(B::OpenHandR, "body/base_body/Hand_Open/Hand_Open_R");
    add(B::OpenHandL, "body/base_body/Hand_Open/Hand_Open_L");
    add(B::PitchingHandR, "body/base_body/Hand_Pitching/Hand_Pitching_R");
    add(B::PitchingHandL, "body/base_body/Hand_Pitching/Hand_Pitching_L");
    add(B::HoldHandL, "body/base_body/Hand_Hold/Hand_Hold_L");
    add(B::HoldHandR, "body/base_body/Hand_Hold/Hand_Hold_R");

    add(B::ShinNormal, AvatarBonePath::Typed(AvatarBonePath::ShinNormalFormat, bodyType));
    add(B::ShinSocks, AvatarBonePath::Typed(AvatarBonePath::ShinSocksFormat, bodyType));

    if (const Ref<SceneObject> attachRoot = GetBone(B::HeadAttachRoot)) {
        for (const Ref<SceneObject>& part : attachRoot->Children()) {
            const std::string& name = part->Name();
            // These are the same name filters as in BlinkEyeAvatar::EyeBone; change them together.
            if ((name.find("itm_met") != std::string::npos) || (name.find("avt_hair") != std::string::npos) ||
                (name.find("avt_backhair") != std::string::npos))
                continue;
            for (const Ref<SceneObject>& child : part->Children()) {
                if ((child->Name().find("eye_") != std::string::npos)) {
                    // Ends the search in this part only, so several parts can each add an Eye
                    // record, of which GetBone returns the first.
                    AddBoneInfo(B::Eye, child);
                    break;
                }
            }
        }
    }

    ReserveBodyTypesAndChildren();
    const std::string active = "type" + std::string(bodyType);
    // Names are compared whole: "A" shows "typeA" and hides the other roots in the table. A letter
    // without a root hides them all.
    for (const BodyTypeRoot& typeRoot : m_BodyTypesAndChildren)
        typeRoot.root->SetActive(typeRoot.root->Name() == active);
}

void CharacterAvatarBoneMapping::ReserveBodyTypesAndChildren() {
    m_BodyTypesAndChildren.reserve(AvatarConstants::BodyTypes.size());
    const Ref<SceneObject> body = GetBone(KorvexBodyBones::Body);
    if (!body) return;
    for (const Ref<SceneObject>& typeRoot : body->Children()) {
        // Caps the table at the number of known body types, so it stays within the reserved room.
        if (m_BodyTypesAndChildren.size() >= AvatarConstants::BodyTypes.size()) break;
        if (!IsMatchAtoZ(typeRoot->Name(), AvatarConstants::BodyTypeRoot)) continue;
        BodyTypeRoot& entry = m_BodyTypesAndChildren.emplace_back(BodyTypeRoot{typeRoot, {}});
        for (const Ref<SceneObject>& child : typeRoot->Children()) {
            // The index pairs a name prefix with its bone, so BodyTypeRootChildNames and
            // BodyTypeRootChildBones must keep the same order. The first prefix that matches
            // decides.
            for (size_t i = 0; i < AvatarConstants::BodyTypeRootChildNames.size(); ++i) {
                if (IsMatchAtoZ(child->Name(), AvatarConstants::BodyTypeRootChildNames[i])) {
                    entry.parts.push_back({AvatarConstants::BodyTypeRootChildBones[i], child});
                    break;
                }
            }
            if (entry.parts.size() >= AvatarConstants::BodyTypeRootChildNames.size()) break;
        }
    }
}

// For "B", the slots are pointed at the children of "typeB" before that root is shown, and the
// other roots are hidden. A slot for which the new type has no child keeps its present node, and
// an unknown type hides every root but leaves the slots alone.
void CharacterAvatarBoneMapping::ChangeBodyType(std::string_view bodyTypeStr) {
    const std::string wanted = "type" + std::string(bodyTypeStr);
    for (const BodyTypeRoot& typeRoot : m_BodyTypesAndChildren) {
        if (typeRoot.root->Name() != wanted) {
            typeRoot.root->SetActive(false);
            continue;
        }
        for (const BoneInfo& part : typeRoot.parts) {
            for (BoneInfo& info : m_BoneList) {
                if (info.bodyBone == part.bodyBone) {
                    info.transform = part.transform;
                    // One record is enough, as GetBone reads only the first of a slot.
                    break;
                }
            }
        }
        typeRoot.root->SetActive(true);
    }
}

}  // namespace Korvex
