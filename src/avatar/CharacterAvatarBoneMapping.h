#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"

namespace Korvex {

/// Maps each bone slot of one body to the node that carries it, and switches the body between its types.
class CharacterAvatarBoneMapping {
public:
    struct BoneInfo {
        KorvexBodyBones bodyBone;
        Ref<SceneObject> transform;
    };

    /// `bodyType` is a letter "A" to "F"; `isCreateHand` adds the ball points to the hands when they are missing.
    CharacterAvatarBoneMapping(Ref<SceneObject> root, std::string_view bodyType, bool isCreateHand);

    void AddBoneInfo(KorvexBodyBones bodyBone, Ref<SceneObject> transform) {
        m_BoneList.push_back({bodyBone, transform});
    }
    /// The node of the first record of the slot, or none.
    Ref<SceneObject> GetBone(KorvexBodyBones bone) const;
    void ChangeBodyType(std::string_view bodyTypeStr);
    const std::vector<BoneInfo>& BoneList() const { return m_BoneList; }
    /// One character longer than the prefix, starting with it and ending in a capital letter.
    static bool IsMatchAtoZ(std::string_view text, std::string_view prefix);

private:
    struct BodyTypeRoot {
        Ref<SceneObject> root;
        std::vector<BoneInfo> parts;
    };

    void SetupMapping(const Ref<SceneObject>& root, std::string_view bodyType, bool isCreateHand);
    void ReserveBodyTypesAndChildren();

    std::vector<BoneInfo> m_BoneList;
    std::vector<BodyTypeRoot> m_BodyTypesAndChildren;
};

}  // namespace Korvex
