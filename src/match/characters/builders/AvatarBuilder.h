#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Korvex {

class CharacterAvatarBoneMapping;
class CharacterVisualInfo;
class GameCharacterAvatar;
class PlayerInfo;

/// Puts a player's body together from the loaded parts: face, hair and glasses, the side's uniform, skin from the
/// face texture, batting gloves, shins, shadow, number request, layer, avatar component and height scale.
class AvatarBuilder {
public:
    struct AvatarShinTypeBoneMap {
        AvatarShinType shinType;
        KorvexBodyBones bone;
    };
    static constexpr std::array<AvatarShinTypeBoneMap, 2> shinTypeBoneMap = {
        {{AvatarShinType::Normal, KorvexBodyBones::ShinNormal}, {AvatarShinType::Socks, KorvexBodyBones::ShinSocks}}};

    /// With shadow and uniform number.
    Ref<GameCharacterAvatar> Instantiate(AvatarCategory cat, PlayerInfo& playerInfo, HomeAway homeAway) {
        return Instantiate2(cat, playerInfo, homeAway, true, true);
    }
    /// None when the shared body is missing.
    Ref<GameCharacterAvatar> Instantiate2(AvatarCategory cat, PlayerInfo& playerInfo, HomeAway homeAway, bool hasShadow,
                                          bool isCreateNumber);
    Ref<SceneObject> InstantiateAvatarBase();
    Ref<SceneObject> AttachShadowBody(const Ref<SceneObject>& avatar);
    static Ref<SceneObject> CheckAndCreateAttachRoot(const Ref<SceneObject>& avatar);
    /// Face, hair and glasses under the attach root; the face's material, or none.
    static std::shared_ptr<Engine::Material> LoadHeadParts(const Ref<SceneObject>& attachRoot,
                                                           const std::string& assetName,
                                                           const CharacterVisualInfo& visualInfo);
    static void ChangeHairColor(const Ref<SceneObject>& hair, const Color& color);
    void ChangeUniform(const CharacterAvatarBoneMapping& boneMap, int uniformId, const PlayerInfo& playerInfo,
                       HomeAway homeAway);
    void ChangeShin(const CharacterAvatarBoneMapping* boneMap, AvatarShinType shinType);
    void AddUniformNumberToCreater(const CharacterAvatarBoneMapping& boneMap, uint64_t userCharaId, int uniformId,
                                   const std::string& number, const std::string& uniformName, HomeAway homeAway);
    void SetActiveUniformNumberCreater(bool active);
    /// Adds the avatar component of the category.
    Ref<GameCharacterAvatar> AttachAvatar(AvatarCategory cat, const Ref<SceneObject>& avatar);

    // The bodies of characters who are not players; each returns the body object, or none when it is missing.
    /// The club's manager, with the face of `pi` and the costume and uniform `uniId`, always the home one.
    static Ref<SceneObject> InstantiateManager(PlayerInfo& pi, int uniId, bool hasShadow);
    /// A reporter's body `reporterId`; every reporter wears head 1.
    static Ref<SceneObject> InstantiateReporter(int reporterId, bool hasShadow);
    /// A fan in costume `cosId` with the head and face `fanId`.
    static Ref<SceneObject> InstantiateFan(int cosId, int fanId, bool hasShadow);
    static Ref<SceneObject> InstantiateOwner(bool hasShadow);
    /// A planar shadow beside every active skinned mesh of the body.
    static void GenerateMeshShadow(const Ref<SceneObject>& avatar);

    /// "_visitor" for the away side, else nothing.
    static std::string SideSuffix(HomeAway homeAway) { return homeAway == HomeAway::AWAY ? "_visitor" : ""; }
    /// The height the player is shown with, after the preference overrides; written back into the player.
    static void ApplyHeightScale(SceneObject& avatar, PlayerInfo& playerInfo);
};

/// Material and hand-mesh swaps shared by the builders and the attachments.
class AvatarUtil {
public:
    static constexpr std::array<KorvexBodyBones, 6> s_HumanBodyBonesL = {
        KorvexBodyBones::OpenHandL,         KorvexBodyBones::BattingGloveOpenL, KorvexBodyBones::BattingGloveHoldL,
        KorvexBodyBones::BattingGloveBuntL, KorvexBodyBones::PitchingHandL,     KorvexBodyBones::HoldHandL};
    static constexpr std::array<KorvexBodyBones, 6> s_HumanBodyBonesR = {
        KorvexBodyBones::OpenHandR,         KorvexBodyBones::BattingGloveOpenR, KorvexBodyBones::BattingGloveHoldR,
        KorvexBodyBones::BattingGloveBuntR, KorvexBodyBones::PitchingHandR,     KorvexBodyBones::HoldHandR};

    static void ChangeBodySkinMaterial(const CharacterAvatarBoneMapping& boneMap,
                                       const std::shared_ptr<Engine::Material>& faceMaterial);
    static void ChangeBattingGlovesMaterial(const CharacterAvatarBoneMapping& boneMap, int battingGloveNo);
    /// Dresses every cap, helmet and the catcher's mask of the item in the uniform's materials, shining with the
    /// team's cube map, in the ballpark's light when the finish is clear.
    static void ChangeCapAndHelmetMaterial(const Ref<SceneObject>& capAndHelmet, int uniformId, HomeAway homeAway,
                                           uint32_t team, uint32_t stadium);
    /// Shows the mesh of each side's pose; `Hide` shows none on that side.
    static void ChangeHand(const CharacterAvatarBoneMapping* boneMap, AvatarHandType left, AvatarHandType right);
};

/// Rebinds a skinned mesh to another skeleton by bone names.
class SkinnedMeshRendererUtility {
public:
    static void AlternateBones(Engine::SkinnedMeshRenderer& renderer, const std::vector<Ref<SceneObject>>& bones,
                               const std::vector<std::pair<std::string, std::string>>& boneNameOverrides);
};

namespace KorvexTool {
struct ModelEditUtil {
    /// "#" and at least six upper-case hexadecimal digits.
    static std::string ConvertHexHairColorString(uint32_t hairColor);
    /// "#RRGGBB"; false, leaving the colour, for anything else.
    static bool TryParseHtmlStringToColor(const std::string& colorStr, Color& color);
};
}  // namespace KorvexTool

}  // namespace Korvex
