// The players' shared body: one skeleton that carries the six builds, each with its uniform, shins and number
// surfaces, and the bare and gloved hands; the umpire's body; the protectors, which carry a skeleton of their own
// that the wearer's replaces; the ground shadow's holder.
#include <algorithm>
#include <string>
#include <vector>

#include "pack/Generator.h"
#include "pack/generators/figures/AvatarSkeleton.h"

namespace {

using namespace Pack::Avatar;

/// A build: how stout the trunk and the limbs are, and how wide the shoulders.
struct Build {
    const char* letter;
    float trunk;
    float limbs;
    float shoulders;
};

constexpr Build kBuilds[] = {
    {"A", 1.0f, 1.0f, 1.0f},   {"B", 0.92f, 0.92f, 0.97f}, {"C", 1.08f, 1.05f, 1.03f},
    {"D", 1.16f, 1.1f, 1.08f}, {"E", 0.88f, 0.9f, 0.94f},  {"F", 1.28f, 1.15f, 1.1f},
};

constexpr int kSkinSlot = 0;
constexpr int kUniformSlot = 1;

const std::string kAllBones = "Hips";

std::string Side(bool right) {
    return right ? "Right" : "Left";
}

/// The trunk, hips, thighs, upper arms and shoes in the uniform; the neck and forearms bare.
std::vector<Shape> BodyShapes(const Build& b) {
    std::vector<Shape> shapes;
    const P hips = RestOf("Hips");
    const P chest = RestOf("Spine2");
    const P neck = RestOf("Neck");
    const P head = RestOf("Head");
    shapes.push_back(Shape::Sphere(hips + P{0, 0.02f, 0}, 0.165f * b.trunk, 12)
                         .Scale({1.0f, 0.72f, 0.82f})
                         .In(kPants)
                         .SubMesh(kUniformSlot)
                         .Bone("Hips"));
    const P shirtFrom = hips + P{0, 0.08f, 0};
    const P shirtTo = chest + P{0, 0.05f, 0};
    shapes.push_back(Shape::Capsule(shirtFrom, shirtTo, 0.15f * b.trunk, 0.175f * b.trunk * b.shoulders, 12)
                         .Scale({1.0f, 1.0f, 0.78f})
                         .In(kShirt)
                         .SubMesh(kUniformSlot)
                         .Bones("Hips", "Spine2"));
    // The belt stands proud of the shirt's hem and of the placket's foot all round, also where the trunk twists
    // against the hips in a swing: a belt flush with them let the hem and the placket poke through its top edge in
    // steps.
    shapes.push_back(Shape::Cylinder(hips + P{0, 0.05f, 0}, hips + P{0, 0.1f, 0}, 0.163f * b.trunk, 0.16f * b.trunk, 12)
                         .Scale({1.0f, 1.0f, 0.88f})
                         .In(kBelt)
                         .SubMesh(kUniformSlot)
                         .Bone("Hips"));
    // The placket down the front of the shirt. It lies on the shirt's front and is handed over between the same
    // bones over the same heights, so that it bends and turns with the shirt where the trunk twists in a swing.
    const float frontFrom = 0.15f * b.trunk * 0.78f;
    const float frontTo = 0.175f * b.trunk * b.shoulders * 0.78f;
    shapes.push_back(
        Shape::Cylinder(shirtFrom + P{0, 0, frontFrom - 0.006f}, shirtTo + P{0, 0, frontTo - 0.006f}, 0.017f, 0.017f, 6)
            .In(kTrim)
            .SubMesh(kUniformSlot)
            .Bones("Hips", "Spine2"));
    shapes.push_back(
        Shape::Cylinder(neck - P{0, 0.04f, 0}, head + P{0, 0.03f, 0}, 0.058f * b.limbs, 0.052f * b.limbs, 10)
            .In(kSkin)
            .SubMesh(kSkinSlot)
            .Bone("Neck"));
    for (const bool right : {true, false}) {
        const std::string s = Side(right);
        const P shoulder = RestOf(s + "Arm");
        const P elbow = RestOf(s + "ForeArm");
        const P wrist = RestOf(s + "Hand");
        const P hip = RestOf(s + "UpLeg");
        const P knee = RestOf(s + "Leg");
        const P ankle = RestOf(s + "Foot");
        const P toe = RestOf(s + "ToeBase");
        const float out = right ? 1.0f : -1.0f;
        shapes.push_back(Shape::Sphere(shoulder + P{-0.02f * out, 0, 0}, 0.078f * b.limbs * b.shoulders, 10)
                             .In(kShirt)
                             .SubMesh(kUniformSlot)
                             .Bone(s + "Arm"));
        shapes.push_back(Shape::Capsule(shoulder, elbow, 0.066f * b.limbs, 0.052f * b.limbs, 10)
                             .In(kSleeve)
                             .SubMesh(kUniformSlot)
                             .Bones(s + "Arm", s + "ForeArm"));
        shapes.push_back(Shape::Capsule(elbow, wrist, 0.05f * b.limbs, 0.04f * b.limbs, 10)
                             .In(kSkin)
                             .SubMesh(kSkinSlot)
                             .Bones(s + "ForeArm", s + "Hand"));
        shapes.push_back(Shape::Capsule(hip, knee, 0.095f * b.limbs, 0.072f * b.limbs, 10)
                             .In(kPants)
                             .SubMesh(kUniformSlot)
                             .Bones(s + "UpLeg", s + "Leg"));
        shapes.push_back(Shape::Box((ankle + toe) * 0.5f + P{0, -0.02f, 0.02f}, P{0.1f, 0.08f, 0.26f})
                             .In(kShoe)
                             .SubMesh(kUniformSlot)
                             .Bone(s + "Foot"));
    }
    return shapes;
}

/// The lower legs: trousers down to the shoes, or trousers to below the knee and socks beneath.
std::vector<Shape> ShinShapes(const Build& b, bool socks) {
    std::vector<Shape> shapes;
    for (const bool right : {true, false}) {
        const std::string s = Side(right);
        const P knee = RestOf(s + "Leg");
        const P ankle = RestOf(s + "Foot") + P{0, 0.03f, 0};
        if (!socks) {
            shapes.push_back(Shape::Capsule(knee, ankle, 0.072f * b.limbs, 0.062f * b.limbs, 10)
                                 .In(kPants)
                                 .Bones(s + "Leg", s + "Foot"));
            continue;
        }
        const P below = knee + (ankle - knee) * 0.3f;
        shapes.push_back(Shape::Capsule(knee, below, 0.074f * b.limbs, 0.07f * b.limbs, 10).In(kPants).Bone(s + "Leg"));
        shapes.push_back(Shape::Capsule(below, ankle, 0.062f * b.limbs, 0.05f * b.limbs, 10)
                             .In(kSocks)
                             .Bones(s + "Leg", s + "Foot"));
    }
    return shapes;
}

/// Where a hand mesh sits: the open hand flat, the holding hand a fist, the pitching hand a ball grip.
std::vector<Shape> HandShapes(bool right, const std::string& kind, Cell cell) {
    const std::string s = Side(right);
    const P wrist = RestOf(s + "Hand");
    const float out = right ? 1.0f : -1.0f;
    std::vector<Shape> shapes;
    if (kind == "Open") {
        shapes.push_back(Shape::Box(wrist + P{0.05f * out, 0, 0}, P{0.1f, 0.03f, 0.08f}).In(cell).Bone(s + "Hand"));
        shapes.push_back(
            Shape::Capsule(wrist + P{0.02f * out, 0, 0.04f}, wrist + P{0.05f * out, 0, 0.08f}, 0.014f, 0.012f, 6)
                .In(cell)
                .Bone(s + "Hand"));
    } else {
        const float size = kind == "Pitching" ? 0.048f : 0.045f;
        shapes.push_back(Shape::Sphere(wrist + P{0.045f * out, 0, 0.005f}, size, 8)
                             .Scale({1.1f, 0.85f, 1.0f})
                             .In(cell)
                             .Bone(s + "Hand"));
    }
    return shapes;
}

std::string SkinnedYaml(const std::string& mesh, const std::string& materials, int indent) {
    const std::string pad(static_cast<size_t>(indent), ' ');
    return pad + "SkinnedMeshRenderer: {mesh: \"@" + mesh + "\", materials: " + materials + ", rootBone: \"#" +
           kAllBones + "\"}\n";
}

/// The shared body, with its meshes and materials.
std::string BodyBundleYaml() {
    const std::vector<Bone> bones = SkeletonBones();
    std::string yaml =
        "# The shared body of every player: its skeleton, the six builds and the hands. The uniform slot's material\n"
        "# is replaced by the team's, the skin's takes the face's texture.\n"
        "mt_skin: {$type: Material, shader: Toon/KORVEX_chr, properties: {_RimMin: 0.55, _RimMax: 1}}\n"
        "mat_uni: {$type: Material, shader: Toon/KORVEX_chr}\n"
        "mt_grb: {$type: Material, shader: Toon/KORVEX_chr, color: \"#f2f2f2\"}\n"
        "num_blank: {$type: Material, shader: Unlit/Transparent}\n";
    for (const Build& b : kBuilds) {
        const std::string l = b.letter;
        yaml += MeshYaml("body" + l, BodyShapes(b), bones);
        yaml += MeshYaml("shin_normal" + l, ShinShapes(b, false), bones);
        yaml += MeshYaml("shin_socks" + l, ShinShapes(b, true), bones);
        // The patches lie just outside the shirt, whose depth at a height is that of the trunk's tapered capsule.
        const auto surface = [&b](float height) {
            const float from = RestOf("Hips").y + 0.08f;
            const float to = RestOf("Spine2").y + 0.05f;
            const float along = std::clamp((height - from) / (to - from), 0.0f, 1.0f);
            const float radius = b.trunk * (0.15f + along * (0.175f * b.shoulders - 0.15f));
            return radius * 0.78f + 0.012f;
        };
        const float back = -surface(1.2f);
        const float front = surface(1.24f);
        // A quad faces -z with its texture's left on the left seen from there: as the back is seen. The chest
        // patches are turned to face forward, so that their numbers read from the front and are not mirrored.
        yaml += MeshYaml("num_back" + l, {Shape::Quad(P{0, 1.2f, back}, 0.2f, 0.2f).Bone("Spine2")}, bones);
        yaml +=
            MeshYaml("num_front_l" + l,
                     {Shape::Quad(P{-0.07f, 1.24f, front}, 0.07f, 0.07f).Rotate({0, 180, 0}).Bone("Spine2")}, bones);
        yaml += MeshYaml("num_front_r" + l,
                         {Shape::Quad(P{0.07f, 1.24f, front}, 0.07f, 0.07f).Rotate({0, 180, 0}).Bone("Spine2")}, bones);
    }
    const char* kinds[] = {"Open", "Hold", "Pitching"};
    for (const char* kind : kinds) {
        for (const bool right : {true, false}) {
            const std::string suffix = std::string(kind) + (right ? "_R" : "_L");
            yaml += MeshYaml("hand_" + suffix, HandShapes(right, kind, kSkin), bones);
        }
    }
    for (const char* kind : {"Open", "Hold", "Bunt"}) {
        for (const bool right : {true, false}) {
            const std::string suffix = std::string(kind) + (right ? "_R" : "_L");
            yaml += MeshYaml("glove_" + suffix, HandShapes(right, std::string(kind) == "Open" ? "Open" : "Hold", kSkin),
                             bones);
        }
    }

    yaml += "avt_body.prefab:\n  Animator: {}\n";
    yaml += SkeletonYaml(2, "Head", "  /AttachRoot: {}\n");
    yaml += "  /body:\n";
    for (const Build& b : kBuilds) {
        const std::string l = b.letter;
        // Type A is the one shown until the player's build is chosen.
        yaml += "    /type" + l + ":\n";
        if (l != "A") yaml += "      active: false\n";
        yaml += "      /body" + l + ":\n" + SkinnedYaml("body" + l, "[\"@mt_skin\", \"@mat_uni\"]", 8);
        yaml += "      /Shin_Normal" + l + ":\n" + SkinnedYaml("shin_normal" + l, "\"@mat_uni\"", 8);
        yaml +=
            "      /Shin_Socks" + l + ":\n        active: false\n" + SkinnedYaml("shin_socks" + l, "\"@mat_uni\"", 8);
        yaml += "      /num" + l + ":\n" + SkinnedYaml("num_back" + l, "\"@num_blank\"", 8);
        yaml += "      /front_num_L_" + l + ":\n" + SkinnedYaml("num_front_l" + l, "\"@num_blank\"", 8);
        yaml += "      /front_num_R_" + l + ":\n" + SkinnedYaml("num_front_r" + l, "\"@num_blank\"", 8);
    }
    yaml += "    /base_body:\n";
    const auto hands = [&](const std::string& group, const std::string& mesh, const std::string& material, bool shown) {
        yaml += "      /" + group + ":\n";
        for (const char* side : {"R", "L"}) {
            yaml += "        /" + group + "_" + side + ":\n";
            if (!shown) yaml += "          active: false\n";
            yaml += SkinnedYaml(mesh + "_" + side, material, 10);
        }
    };
    hands("Hand_Open", "hand_Open", "\"@mt_skin\"", true);
    hands("Hand_Hold", "hand_Hold", "\"@mt_skin\"", false);
    hands("Hand_Pitching", "hand_Pitching", "\"@mt_skin\"", false);
    hands("Glove_Open", "glove_Open", "\"@mt_grb\"", false);
    hands("Glove_Hold", "glove_Hold", "\"@mt_grb\"", false);
    hands("Glove_Bunt", "glove_Bunt", "\"@mt_grb\"", false);
    return yaml;
}

/// The plate and base umpires: a navy suit, a cap and a mask, on the players' skeleton.
std::string UmpireBundleYaml() {
    const std::vector<Bone> bones = SkeletonBones();
    Build b{"U", 1.12f, 1.05f, 1.05f};
    std::vector<Shape> shapes = BodyShapes(b);
    // The trousers go down to the shoes: a player's shins are meshes of their own in his uniform's material, the
    // umpire's are in his body's mesh and must be put in its suit.
    for (Shape& shape : ShinShapes(b, false)) shapes.push_back(shape.SubMesh(kUniformSlot));
    for (const bool right : {true, false}) {
        for (Shape& shape : HandShapes(right, "Hold", kSkin)) shapes.push_back(shape.SubMesh(kSkinSlot));
    }
    // The head is part of the umpire's body: he has no face of a player.
    const P head = RestOf("Head") + P{0, 0.14f, 0};
    shapes.push_back(Shape::Sphere(head, 0.16f, 14).Scale({1, 1.05f, 1}).In(kSkin).SubMesh(kSkinSlot).Bone("Head"));
    for (const float x : {-0.05f, 0.05f}) {
        shapes.push_back(
            Shape::Sphere(head + P{x, 0.01f, 0.145f}, 0.018f, 6).In(kShoe).SubMesh(kUniformSlot).Bone("Head"));
    }
    std::string yaml =
        "# The umpires' body: a navy suit on the players' skeleton, with a cap and a mask that the plate umpire's\n"
        "# avatar shows or hides.\n"
        "mt_umpire_skin: {$type: Material, shader: Toon/KORVEX_chr, color: \"#f1c9a5\"}\n"
        "mt_umpire: {$type: Material, shader: Toon/KORVEX_chr, texture: \"@umpire_colours\"}\n"
        "mt_umpire_cap: {$type: Material, shader: Toon/KORVEX_chr, color: \"#1b2340\"}\n"
        "mt_umpire_mask: {$type: Material, shader: Toon/KORVEX_chr_metallic, color: \"#2a2a2e\"}\n";
    yaml += MeshYaml("umpire_mesh", shapes, bones);
    const P top{0, 0.22f, 0};  // under the head bone
    yaml += MeshYaml(
        "umpire_cap_mesh",
        {Shape::Sphere(top, 0.165f, 12).Scale({1, 0.55f, 1}),
         Shape::Cylinder(top + P{0, -0.04f, 0.16f}, top + P{0, -0.035f, 0.16f}, 0.1f, 0.1f, 10).Scale({1, 1, 0.6f})});
    yaml += MeshYaml("umpire_mask_mesh", {Shape::Torus(P{0, 0, 0}, 0.12f, 0.012f, 14).Rotate({90, 0, 0}),
                                          Shape::Box(P{0, 0, 0}, P{0.2f, 0.012f, 0.012f}),
                                          Shape::Box(P{0, -0.05f, 0}, P{0.18f, 0.012f, 0.012f})});
    yaml += "umpire_body.prefab:\n  Animator: {}\n";
    yaml +=
        SkeletonYaml(2, "Head",
                     "  /cap:\n    MeshRenderer: {mesh: \"@umpire_cap_mesh\", materials: \"@mt_umpire_cap\"}\n"
                     "  /mask:\n    pos: [0, 0.14, 0.17]\n    MeshRenderer: {mesh: \"@umpire_mask_mesh\", materials: "
                     "\"@mt_umpire_mask\"}\n");
    yaml += "  /body:\n    /umpire:\n" + SkinnedYaml("umpire_mesh", "[\"@mt_umpire_skin\", \"@mt_umpire\"]", 6);
    return yaml;
}

/// The umpire's spare cap, worn on the head's attach root like a player's.
std::string UmpireCapYaml() {
    const P top{0, 0.22f, 0};
    return "# The umpire's cap on its own.\n"
           "mt_umpire_cap: {$type: Material, shader: Toon/KORVEX_chr, color: \"#1b2340\"}\n" +
           MeshYaml("umpire_cap_mesh",
                    {Shape::Sphere(top, 0.165f, 12).Scale({1, 0.55f, 1}),
                     Shape::Cylinder(top + P{0, -0.04f, 0.16f}, top + P{0, -0.035f, 0.16f}, 0.1f, 0.1f, 10)
                         .Scale({1, 1, 0.6f})}) +
           "umpire_itm_met.prefab:\n  MeshRenderer: {mesh: \"@umpire_cap_mesh\", materials: \"@mt_umpire_cap\"}\n";
}

/// The umpires' colours, in the uniform's cells: navy suit, grey trousers, black shoes.
std::string UmpirePaletteSvg() {
    return PaletteSvg({"#1b2340", "#5d6470", "#c9ced6", "#1c1f26", "#1b2340", "#1b2340", "#111111", "#1c1f26"});
}

/// A protector: its own copy of the skeleton, which the wearer's replaces, and a piece per build.
std::string ProtectorYaml(const std::string& item, bool catcher) {
    const std::vector<Bone> bones = SkeletonBones();
    std::string yaml = std::string("# ") +
                       (catcher ? "The catcher's chest protector and shin guards"
                                : "The batter's elbow and foot guards, on either side") +
                       ", one set per build.\n"
                       "mt_protector: {$type: Material, shader: Toon/KORVEX_chr, color: \"#2b2d42\"}\n";
    for (const Build& b : kBuilds) {
        const std::string l = b.letter;
        if (catcher) {
            const P chest = RestOf("Spine2");
            yaml += MeshYaml(
                "top" + l,
                {Shape::Box(chest + P{0, -0.08f, 0.14f * b.trunk}, P{0.3f * b.trunk, 0.36f, 0.06f}).Bone("Spine2")},
                bones);
            std::vector<Shape> under;
            for (const bool right : {true, false}) {
                const std::string s = Side(right);
                const P knee = RestOf(s + "Leg");
                const P ankle = RestOf(s + "Foot");
                under.push_back(
                    Shape::Box((knee + ankle) * 0.5f + P{0, 0, 0.05f}, P{0.12f, 0.42f, 0.06f}).Bone(s + "Leg"));
            }
            yaml += MeshYaml("under" + l, under, bones);
        } else {
            for (const bool right : {true, false}) {
                const std::string s = Side(right);
                const std::string tag = right ? "_R" : "_L";
                const P elbow = RestOf(s + "ForeArm");
                const P ankle = RestOf(s + "Foot");
                yaml += MeshYaml("elbowguard" + l + tag,
                                 {Shape::Sphere(elbow, 0.062f * b.limbs, 8).Scale({1.3f, 1, 1}).Bone(s + "ForeArm")},
                                 bones);
                yaml +=
                    MeshYaml("footguard" + l + tag,
                             {Shape::Box(ankle + P{0, 0.02f, 0.05f}, P{0.11f, 0.09f, 0.12f}).Bone(s + "Foot")}, bones);
            }
        }
    }
    yaml += item + ".prefab:\n" + SkeletonYaml(2) + "  /" + item + ":\n";
    for (const Build& b : kBuilds) {
        const std::string l = b.letter;
        yaml += "    /type" + l + ":\n";
        const std::vector<std::string> pieces =
            catcher ? std::vector<std::string>{"top" + l, "under" + l}
                    : std::vector<std::string>{"elbowguard" + l + "_L", "elbowguard" + l + "_R", "footguard" + l + "_L",
                                               "footguard" + l + "_R"};
        for (const std::string& piece : pieces) {
            yaml += "      /" + piece + ":\n" + SkinnedYaml(piece, "\"@mt_protector\"", 8);
        }
    }
    return yaml;
}

/// A body's ground shadow: the standard build drawn flat along the light. It comes with a skeleton of its own, which
/// the body's replaces when the shadow is given its target.
std::string ShadowYaml() {
    std::vector<Shape> shapes = BodyShapes(kBuilds[0]);
    for (Shape& shape : ShinShapes(kBuilds[0], false)) shapes.push_back(shape);
    for (const bool right : {true, false}) {
        for (Shape& shape : HandShapes(right, "Hold", kSkin)) shapes.push_back(shape);
    }
    // The head, larger than the body's neck suggests, as the figures' heads are.
    shapes.push_back(Shape::Sphere(RestOf("Head") + P{0, 0.14f, 0}, 0.17f, 10).Bone("Head"));
    return "# A player's ground shadow.\n"
           "mt_shadow: {$type: Material, shader: Custom/PlaneProjectionShadow}\n" +
           MeshYaml("shadow_mesh", shapes, SkeletonBones()) +
           "shadow_body:\n"
           "  SkinnedMeshRenderer: {mesh: \"@shadow_mesh\", materials: [\"@mt_shadow\", \"@mt_shadow\"], rootBone: "
           "\"#Hips\"}\n"
           "  PlaneProjectionShadow: {}\n" +
           SkeletonYaml(2);
}

static Pack::Generator s_AvatarBodies{
    "AvatarBodies", [](Pack::Output& out) {
        out.AddYaml("bundles/Avatar/Prefabs/AvatarParts/body/avt_body/avt_body", BodyBundleYaml());
        out.AddYaml("bundles/Avatar/Prefabs/AvatarParts/Umpire/umpire_body/umpire_body", UmpireBundleYaml());
        out.AddSvg("bundles/Avatar/Prefabs/AvatarParts/Umpire/umpire_body/umpire_colours", UmpirePaletteSvg());
        out.AddYaml("bundles/Avatar/Prefabs/AvatarParts/Umpire/umpire_itm_met/umpire_itm_met", UmpireCapYaml());
        out.AddYaml("bundles/Avatar/Prefabs/AvatarParts/protector/itm_catcher_protect/itm_catcher_protect",
                    ProtectorYaml("itm_catcher_protect", true));
        out.AddYaml("bundles/Avatar/Prefabs/AvatarParts/protector/itm_batter_protect/itm_batter_protect",
                    ProtectorYaml("itm_batter_protect", false));
        out.AddYaml("resources/Prefabs/Shadow/shadow_body", ShadowYaml());
    }};

}  // namespace
