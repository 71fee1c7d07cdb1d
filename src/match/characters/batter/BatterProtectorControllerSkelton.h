#pragma once

#include <array>
#include <string>

#include "src/match/characters/CharacterAttachmentController.h"

namespace Korvex {

/// The batter's elbow and foot guards, worn on the side that faces the pitcher: a right-handed batter's left elbow and
/// left foot, a left-handed batter's right ones. The pieces are found by these names in every body type.
class BatterProtectorControllerSkelton : public CharacterAttachmentController {
public:
    NESTED_ENUM(ProtectorIndex, int, ElbowGuardL, ElbowGuardR, FootGuardL, FootGuardR)

    static constexpr const char* s_ProtectorItemName = "itm_batter_protect";
    /// {0} is the avatar's body type.
    static constexpr std::array<const char*, 4> s_ProtectorModelNameFormats = {
        "itm_batter_protect/type{0}/elbowguard{0}_L", "itm_batter_protect/type{0}/elbowguard{0}_R",
        "itm_batter_protect/type{0}/footguard{0}_L", "itm_batter_protect/type{0}/footguard{0}_R"};
    /// {0} is the uniform id.
    static constexpr const char* s_ProtectorMaterialPathFormat = "protector/chr_bmprt_{0:D2}.mat";

    virtual std::string ProtectorItemName() const { return s_ProtectorItemName; }
    virtual int ProtectorNum() const { return static_cast<int>(s_ProtectorModelNameFormats.size()); }
    virtual std::array<const char*, 4> ProtectorModelNameFormats() const { return s_ProtectorModelNameFormats; }
    virtual std::string ProtectorMaterialPathFormat() const { return s_ProtectorMaterialPathFormat; }

    /// Shows the pieces of the batting side and hides the others.
    void Setup(bool isRightHand, bool isElbowGuard, bool isFootGuard);
    /// Gives the protector back to the locker that lent it.
    void Lockin() override;

    /// The pieces in `ProtectorIndex` order, found in the current body type.
    void SetPieces(std::array<Ref<SceneObject>, 4> pieces) { m_Pieces = std::move(pieces); }
    const std::array<Ref<SceneObject>, 4>& Pieces() const { return m_Pieces; }

private:
    std::array<Ref<SceneObject>, 4> m_Pieces;

    REFLECT(BatterProtectorControllerSkelton, CharacterAttachmentController)
};

}  // namespace Korvex
