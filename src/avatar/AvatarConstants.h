#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The bone slots of a player's body.
NAMED_ENUM(KorvexBodyBones, int, Hips, Spine, Neck, Head, HeadAttachRoot, RightHand, LeftHand, RightBat, LeftBat,
           RightBall, LeftBall, RightFoot, LeftFoot, LeftToeBase, RightToeBase, Body, BattingGloveHoldL,
           BattingGloveHoldR, BattingGloveOpenL, BattingGloveOpenR, BattingGloveBuntL, BattingGloveBuntR, OpenHandL,
           OpenHandR, PitchingHandL, PitchingHandR, HoldHandL, HoldHandR, Eye, BodyTypeRoot, BodyType, UniformNumber,
           UniformNumberFL, UniformNumberFR, ShinNormal, ShinSocks)

/// Hand poses; `Hide` shows no hand at all.
NAMED_ENUM(AvatarHandType, int, BareHands_Open, Gloves_Open, Gloves_Hold, Gloves_Bunt, Pitching, BareHands_Hold, Hide)
NAMED_ENUM(AvatarEyeType, int, Eyes_Open_Front, Eyes_Open_Left, Eyes_Open_Right, Eyes_Close)
NAMED_ENUM(AvatarBodyScaleType, int, M, L, XL, XXL, XXXL, XXXS, XXS, XS, S)

/// Names shared by the bodies and the code that reaches into them.
struct AvatarConstants {
    /// Indexed by the visual info's body type; type G wears the F model.
    static constexpr std::array<std::string_view, 7> BodyTypes = {"A", "B", "C", "D", "E", "F", "F"};
};

}  // namespace Korvex
