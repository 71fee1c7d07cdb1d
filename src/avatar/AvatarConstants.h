/*
 * Names the nodes of a player's body and the sets in which they are handled. AvatarBonePath holds
 * whole paths from the body's root, AvatarConstants the bare node names, model names and lists of
 * bone slots. Formats become real names when a body-type letter replaces each "{0}". Several
 * arrays are read side by side by index or follow the order of an enum, so a change to one of them
 * has to be carried over to its partners.
 */
#pragma once

#include <array>
#include <string>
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
/// What the lower legs wear.
NAMED_ENUM(AvatarShinType, int, Normal = 0, Socks = 1)
/// The kind of body an avatar is built as; it decides the avatar component.
NAMED_ENUM(AvatarCategory, int, Batter, Pitcher, Catcher, Defense, Umpire, Master, Audience, Mascot, OutGame, Coacher)

/// Node paths inside a body, relative to its root. "{0}" in the formats stands for a body-type letter.
struct AvatarBonePath {
    // Each path is spelled out in full, so renaming a node means changing every longer path that
    // runs through it. A new name for Spine2, for example, also touches the neck, head, shoulder,
    // arm, hand and bat paths.
    static constexpr std::string_view Hips = "Hips";
    static constexpr std::string_view Spine = "Hips/Spine";
    // Spine1 and Spine2 have paths but no slot in KorvexBodyBones, as do the shoulders, arms and
    // upper and lower legs. Paths and slots cannot be paired by position.
    static constexpr std::string_view Spine1 = "Hips/Spine/Spine1";
    static constexpr std::string_view Spine2 = "Hips/Spine/Spine1/Spine2";
    static constexpr std::string_view Neck = "Hips/Spine/Spine1/Spine2/Neck";
    static constexpr std::string_view Head = "Hips/Spine/Spine1/Spine2/Neck/Head";
    static constexpr std::string_view HeadAttachRoot = "Hips/Spine/Spine1/Spine2/Neck/Head/AttachRoot";
    static constexpr std::string_view RightShoulder = "Hips/Spine/Spine1/Spine2/RightShoulder";
    static constexpr std::string_view RightArm = "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm";
    static constexpr std::string_view RightForeArm = "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm";
    static constexpr std::string_view RightHand =
        "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand";
    // The bat node is a child of the hand, so it moves with the hand's pose.
    static constexpr std::string_view RightBat =
        "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/Hand_bat_R";
    static constexpr std::string_view LeftShoulder = "Hips/Spine/Spine1/Spine2/LeftShoulder";
    static constexpr std::string_view LeftArm = "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm";
    static constexpr std::string_view LeftForeArm = "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm";
    static constexpr std::string_view LeftHand = "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm/LeftHand";
    static constexpr std::string_view LeftBat =
        "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm/LeftHand/Hand_bat_L";
    static constexpr std::string_view LeftUpLeg = "Hips/LeftUpLeg";
    static constexpr std::string_view RightUpLeg = "Hips/RightUpLeg";
    static constexpr std::string_view LeftLeg = "Hips/LeftUpLeg/LeftLeg";
    static constexpr std::string_view RightLeg = "Hips/RightUpLeg/RightLeg";
    static constexpr std::string_view LeftFoot = "Hips/LeftUpLeg/LeftLeg/LeftFoot";
    static constexpr std::string_view RightFoot = "Hips/RightUpLeg/RightLeg/RightFoot";
    static constexpr std::string_view LeftToeBase = "Hips/LeftUpLeg/LeftLeg/LeftFoot/LeftToeBase";
    static constexpr std::string_view RightToeBase = "Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase";
    // A second branch beside Hips: the nodes below it are hands, gloves and body-type parts, not
    // joints of the skeleton.
    static constexpr std::string_view Body = "body";
    static constexpr std::string_view BaseBody = "body/base_body";
    // A parent node with one child for each side, as are the glove, pitching and hold nodes below.
    // The hand slots in KorvexBodyBones stand for the sides, not for this parent.
    static constexpr std::string_view HandOpen = "body/base_body/Hand_Open";
    // The side comes first in the path names of bare hands but last in their slots: RightOpenHand
    // here is OpenHandR there.
    static constexpr std::string_view RightOpenHand = "body/base_body/Hand_Open/Hand_Open_R";
    static constexpr std::string_view LeftOpenHand = "body/base_body/Hand_Open/Hand_Open_L";
    static constexpr std::string_view BattingGloveOpen = "body/base_body/Glove_Open";
    static constexpr std::string_view BattingGloveOpenR = "body/base_body/Glove_Open/Glove_Open_R";
    static constexpr std::string_view BattingGloveOpenL = "body/base_body/Glove_Open/Glove_Open_L";
    static constexpr std::string_view BattingGloveHold = "body/base_body/Glove_Hold";
    static constexpr std::string_view BattingGloveHoldR = "body/base_body/Glove_Hold/Glove_Hold_R";
    static constexpr std::string_view BattingGloveHoldL = "body/base_body/Glove_Hold/Glove_Hold_L";
    static constexpr std::string_view BattingGloveBunt = "body/base_body/Glove_Bunt";
    static constexpr std::string_view BattingGloveBuntR = "body/base_body/Glove_Bunt/Glove_Bunt_R";
    static constexpr std::string_view BattingGloveBuntL = "body/base_body/Glove_Bunt/Glove_Bunt_L";
    static constexpr std::string_view HandPitching = "body/base_body/Hand_Pitching";
    static constexpr std::string_view RightPitchingHand = "body/base_body/Hand_Pitching/Hand_Pitching_R";
    static constexpr std::string_view LeftPitchingHand = "body/base_body/Hand_Pitching/Hand_Pitching_L";
    static constexpr std::string_view HandHold = "body/base_body/Hand_Hold";
    static constexpr std::string_view RightHoldHand = "body/base_body/Hand_Hold/Hand_Hold_R";
    static constexpr std::string_view LeftHoldHand = "body/base_body/Hand_Hold/Hand_Hold_L";
    static constexpr std::string_view BodyTypeRootFormat = "body/type{0}";
    // The letter occurs twice, so both places must be filled: "A" gives "body/typeA/bodyA".
    // Replacing only the first would leave "body/typeA/body{0}", which names no node.
    static constexpr std::string_view BodyTypeFormat = "body/type{0}/body{0}";
    static constexpr std::string_view UniformNumberFormat = "body/type{0}/num{0}";
    // The underscore before the letter belongs to the node name: type A has "front_num_L_A", while
    // the number above is plain "numA".
    static constexpr std::string_view UniformNumberFLFormat = "body/type{0}/front_num_L_{0}";
    static constexpr std::string_view UniformNumberFRFormat = "body/type{0}/front_num_R_{0}";
    static constexpr std::string_view ShinNormalFormat = "body/type{0}/Shin_Normal{0}";
    static constexpr std::string_view ShinSocksFormat = "body/type{0}/Shin_Socks{0}";

    /// A format path with every "{0}" replaced by the body-type letter.
    static std::string Typed(std::string_view format, std::string_view bodyType);
};

/// Names shared by the bodies and the code that reaches into them.
struct AvatarConstants {
    // The placeholder as the formats spell it. Changing it here alone would leave their "{0}"
    // unfilled.
    static constexpr std::string_view StrFormatZero = "{0}";
    static constexpr std::string_view BodyTypeRoot = "type";
    // Shares its name with a member of AvatarBonePath but not its value: this is "type{0}", the
    // other "body/type{0}". Use this one to match a node's own name and the other to find a node
    // from the root.
    static constexpr std::string_view BodyTypeRootFormat = "type{0}";
    // The part before the letter, so "body" begins "bodyA". It is also the whole name of the node
    // that AvatarBonePath::Body points to, so a test by prefix alone matches both.
    static constexpr std::string_view BodyType = "body";
    static constexpr std::string_view BodyTypeFormat = "body{0}";
    static constexpr std::string_view UniformNumber = "num";
    static constexpr std::string_view UniformNumberFormat = "num{0}";
    static constexpr std::string_view UniformNumberFL = "front_num_L_";
    // FL and FR stand after Format here, but before it in AvatarBonePath.
    static constexpr std::string_view UniformNumberFormatFL = "front_num_L_{0}";
    static constexpr std::string_view UniformNumberFR = "front_num_R_";
    static constexpr std::string_view UniformNumberFormatFR = "front_num_R_{0}";
    static constexpr std::string_view ShinNormal = "Shin_Normal";
    static constexpr std::string_view ShinNormalFormat = "Shin_Normal{0}";
    static constexpr std::string_view ShinSocks = "Shin_Socks";
    static constexpr std::string_view ShinSocksFormat = "Shin_Socks{0}";
    // These letters appear again in BodyTypes, so a change here has to be made there too.
    static constexpr std::string_view BodyTypeA = "A";
    static constexpr std::string_view BodyTypeB = "B";
    static constexpr std::string_view BodyTypeC = "C";
    static constexpr std::string_view BodyTypeD = "D";
    static constexpr std::string_view BodyTypeE = "E";
    static constexpr std::string_view BodyTypeF = "F";
    /// Type G wears the F model.
    static constexpr std::string_view BodyTypeG = "F";
    // This name begins "head_capB" as well, just as "head_met_Catcher" begins the mask's name.
    // Compare whole names to tell them apart.
    static constexpr std::string_view BaseballCap = "head_cap";
    static constexpr std::string_view BaseballCapB = "head_capB";
    static constexpr std::string_view HelmetL = "head_met_L";
    static constexpr std::string_view HelmetR = "head_met_R";
    static constexpr std::string_view HelmetCatcher = "head_met_Catcher";
    static constexpr std::string_view CatcherMask = "head_met_Catcher_mask";
    static constexpr std::string_view CharacterShader = "Toon/KORVEX_chr";

    /// Indexed by the visual info's body type; type G wears the F model.
    static constexpr std::array<std::string_view, 7> BodyTypes = {"A", "B", "C", "D", "E", "F", "F"};
    // Pairs with BodyTypeRootChildBones by index: entry 1, "num", is UniformNumber, and entry 5,
    // "Shin_Socks", is ShinSocks. Each name is a prefix that still needs the body-type letter.
    static constexpr std::array<std::string_view, 6> BodyTypeRootChildNames = {
        "body", "num", "front_num_L_", "front_num_R_", "Shin_Normal", "Shin_Socks"};
    static constexpr std::array<KorvexBodyBones, 6> BodyTypeRootChildBones = {
        KorvexBodyBones::BodyType,        KorvexBodyBones::UniformNumber, KorvexBodyBones::UniformNumberFL,
        KorvexBodyBones::UniformNumberFR, KorvexBodyBones::ShinNormal,    KorvexBodyBones::ShinSocks};
    // Left and right alternate, in the order hold, open, bunt.
    static constexpr std::array<KorvexBodyBones, 6> BattingGloveBones = {
        KorvexBodyBones::BattingGloveHoldL, KorvexBodyBones::BattingGloveHoldR, KorvexBodyBones::BattingGloveOpenL,
        KorvexBodyBones::BattingGloveOpenR, KorvexBodyBones::BattingGloveBuntL, KorvexBodyBones::BattingGloveBuntR};
    // Left and right alternate here too, but in the order open, pitching, hold.
    static constexpr std::array<KorvexBodyBones, 6> BareHandsBoens = {
        KorvexBodyBones::OpenHandL,     KorvexBodyBones::OpenHandR, KorvexBodyBones::PitchingHandL,
        KorvexBodyBones::PitchingHandR, KorvexBodyBones::HoldHandL, KorvexBodyBones::HoldHandR};
    // Follows AvatarShinType: Normal is 0 and Socks is 1, here and in both name arrays below.
    static constexpr std::array<KorvexBodyBones, 2> ShinTypeBones = {KorvexBodyBones::ShinNormal,
                                                                     KorvexBodyBones::ShinSocks};
    // The six glove bones and the six bare-hand bones together, though not one list after the
    // other: the bunt gloves come at 8 and 9, between the pitching and hold hands. A bone added to
    // either smaller list belongs here too. If the size grows without a new entry, the last
    // element silently becomes value 0, which is Hips.
    static constexpr std::array<KorvexBodyBones, 12> HandBones = {
        KorvexBodyBones::BattingGloveHoldL, KorvexBodyBones::BattingGloveHoldR, KorvexBodyBones::BattingGloveOpenL,
        KorvexBodyBones::BattingGloveOpenR, KorvexBodyBones::OpenHandL,         KorvexBodyBones::OpenHandR,
        KorvexBodyBones::PitchingHandL,     KorvexBodyBones::PitchingHandR,     KorvexBodyBones::BattingGloveBuntL,
        KorvexBodyBones::BattingGloveBuntR, KorvexBodyBones::HoldHandL,         KorvexBodyBones::HoldHandR};
    static constexpr std::array<std::string_view, 2> ShinTypeShortNames = {"Normal", "Socks"};
    // The short name with "Shin_" in front, still without the body-type letter.
    static constexpr std::array<std::string_view, 2> ShinTypeFullNames = {"Shin_Normal", "Shin_Socks"};
    // Every pose that shows a hand, so Hide is left out. The order is not that of the enum: index
    // 1 is Gloves_Hold, whose enum value is 2, so an index must not be cast to a pose. Nor does it
    // match the pairs in HandBones, which begin with the hold gloves.
    static constexpr std::array<AvatarHandType, 6> HandTypes = {
        AvatarHandType::BareHands_Open, AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Open,
        AvatarHandType::Gloves_Bunt,    AvatarHandType::Pitching,    AvatarHandType::BareHands_Hold};
};

}  // namespace Korvex
