#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/match/characters/CharacterAttachmentController.h"

namespace Korvex {

/// The batter's elbow and foot guards, worn on the side that faces the pitcher: a right-handed batter's left elbow and
/// left foot, a left-handed batter's right ones. The pieces are found by these names in every body type.
class BatterProtectorControllerSkelton : public ProtectorControllerSkelton {
public:
    NESTED_ENUM(ProtectorIndex, int, ElbowGuardL, ElbowGuardR, FootGuardL, FootGuardR)

    static constexpr const char* s_ProtectorItemName = "itm_batter_protect";
    /// {0} is the avatar's body type.
    static constexpr std::array<const char*, 4> s_ProtectorModelNameFormats = {
        "itm_batter_protect/type{0}/elbowguard{0}_L", "itm_batter_protect/type{0}/elbowguard{0}_R",
        "itm_batter_protect/type{0}/footguard{0}_L", "itm_batter_protect/type{0}/footguard{0}_R"};
    /// {0} is the uniform id.
    static constexpr const char* s_ProtectorMaterialPathFormat = "protector/chr_bmprt_{0:D2}.mat";

    std::string ProtectorItemName() const override { return s_ProtectorItemName; }
    int ProtectorNum() const override { return static_cast<int>(s_ProtectorModelNameFormats.size()); }
    std::vector<std::string> ProtectorModelNameFormats() const override {
        return {s_ProtectorModelNameFormats.begin(), s_ProtectorModelNameFormats.end()};
    }
    std::string ProtectorMaterialPathFormat() const override { return s_ProtectorMaterialPathFormat; }

    using ProtectorControllerSkelton::Setup;
    /// Shows the pieces of the batting side and hides the others.
    void Setup(bool isRightHand, bool isElbowGuard, bool isFootGuard);
    /// Gives the protector back to the locker that lent it.
    void Lockin() override;

    REFLECT(BatterProtectorControllerSkelton, ProtectorControllerSkelton)
};

}  // namespace Korvex
