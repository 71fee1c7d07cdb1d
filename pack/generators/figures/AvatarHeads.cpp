// The players' heads: a face for every card, drawn from the card's name so that no two look alike, with the skin
// tone that the body takes from the face's texture; the hairstyles and glasses, which take the player's hair colour;
// the caps and helmets, which sit on the head's attach root like the hair.
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/Cards.h"
#include "pack/generators/figures/AvatarShapes.h"
#include "pack/generators/figures/AvatarSkeleton.h"

namespace {

using namespace Pack::Avatar;

// The head's centre above the head bone, and its size: large, as a figure of the game's style.
constexpr P kCentre{0, 0.14f, 0};
constexpr float kRadius = 0.165f;

/// Skin tones, light to dark, and the shade of the cheeks and nose that goes with each.
struct Tone {
    const char* skin;
    const char* shade;
};
constexpr Tone kTones[] = {{"#f6d3b3", "#eab38f"},
                           {"#f1c6a0", "#e0a47c"},
                           {"#e5b48a", "#cf9366"},
                           {"#d39c6e", "#b97d52"},
                           {"#b57a4f", "#9a623b"}};

struct Face {
    std::string assetName;
    uint32_t seed;
};

/// A face for every card: its name is the profile number, "_" and the card's bundle number.
std::vector<Face> Faces(const Pack::Output& out) {
    std::vector<Face> faces;
    for (const Pack::CardLook& card : Pack::ReadCards(out)) {
        const std::string name = card.profile + "_" + std::to_string(card.bundle);
        faces.push_back({name, Hash(name)});
    }
    return faces;
}

/// The face's palette, in the order of the face's cells.
std::string FaceSvg(const Face& face) {
    const Tone& tone = kTones[static_cast<size_t>(Unit(face.seed, 0) * 5) % 5];
    const char* brows[] = {"#1c1410", "#2e1f16", "#3b2a1c"};
    const char* lips[] = {"#b5554a", "#a44a42", "#c0645a"};
    return PaletteSvg({tone.skin, tone.shade, "#ffffff", "#1a1a22", brows[face.seed % 3], lips[(face.seed >> 3) % 3],
                       tone.shade, tone.skin});
}

/// The head in the attach root's space: the skull, ears, eyes, brows, nose and mouth, each in its palette cell.
std::vector<Shape> FaceShapes(const Face& face) {
    const float eyeGap = 0.05f + Unit(face.seed, 1) * 0.016f;
    const float eyeSize = 0.028f + Unit(face.seed, 2) * 0.008f;
    const float eyeHeight = 0.145f + Unit(face.seed, 3) * 0.012f;
    const float browTilt = -10.0f + Unit(face.seed, 4) * 22.0f;
    const float browLift = 0.04f + Unit(face.seed, 5) * 0.012f;
    const float mouthWidth = 0.04f + Unit(face.seed, 6) * 0.03f;
    const float jaw = 0.96f + Unit(face.seed, 7) * 0.08f;
    std::vector<Shape> shapes;
    shapes.push_back(Shape::Sphere(kCentre, kRadius, 16).Scale({jaw, 1.05f, 0.98f}).In(kSkin));
    for (const float side : {-1.0f, 1.0f}) {
        shapes.push_back(Shape::Sphere(kCentre + P{side * kRadius * jaw, -0.005f, -0.005f}, 0.036f, 8)
                             .Scale({0.5f, 1.0f, 0.8f})
                             .In(kEar));
        const P eye{side * eyeGap, eyeHeight, kRadius * 0.9f};
        shapes.push_back(Shape::Sphere(eye, eyeSize, 8).Scale({1.0f, 1.2f, 0.45f}).In(kEyeWhite));
        shapes.push_back(
            Shape::Sphere(eye + P{0, -0.002f, 0.01f}, eyeSize * 0.62f, 8).Scale({1.0f, 1.25f, 0.45f}).In(kPupil));
        shapes.push_back(Shape::Box(eye + P{0, browLift, 0.002f}, P{0.052f, 0.012f, 0.012f})
                             .Rotate({0, 0, side * browTilt})
                             .In(kBrow));
        shapes.push_back(Shape::Sphere(P{side * (eyeGap + 0.035f), 0.1f, kRadius * 0.82f}, 0.024f, 6)
                             .Scale({1, 0.6f, 0.4f})
                             .In(kCheek));
    }
    shapes.push_back(Shape::Sphere(P{0, 0.115f, kRadius * 0.98f}, 0.021f, 6).Scale({1, 1.1f, 0.8f}).In(kNose));
    shapes.push_back(Shape::Box(P{0, 0.065f, kRadius * 0.91f}, P{mouthWidth, 0.012f, 0.012f}).In(kMouth));
    return shapes;
}

/// A front fringe: a flattened cap over the brow, or short tufts.
std::vector<Shape> FrontHair(int style) {
    if (style == 1) {
        return {Shape::Sphere(kCentre + P{0, 0.09f, 0.03f}, kRadius * 1.02f, 12).Scale({1.02f, 0.5f, 0.98f})};
    }
    std::vector<Shape> tufts = {Shape::Sphere(kCentre + P{0, 0.1f, 0.0f}, kRadius * 1.01f, 12).Scale({1, 0.5f, 1})};
    for (int i = -2; i <= 2; ++i) {
        const float x = static_cast<float>(i) * 0.045f;
        tufts.push_back(Shape::Cylinder(P{x, 0.22f, 0.1f}, P{x * 1.2f, 0.18f, 0.17f}, 0.03f, 0.0f, 6));
    }
    return tufts;
}

/// The back of the hair: close-cropped, fuller, long at the neck or with a tail.
std::vector<Shape> BackHair(int style) {
    const float fullness[] = {1.02f, 1.05f, 1.04f, 1.0f};
    const float f = fullness[(style - 1) % 4];
    std::vector<Shape> shapes = {
        Shape::Sphere(kCentre + P{0, 0.015f, -0.035f}, kRadius * f, 12).Scale({1.03f, 1.0f, 1.0f})};
    if (style == 3) shapes.push_back(Shape::Box(kCentre + P{0, -0.1f, -0.12f}, P{0.2f, 0.12f, 0.06f}));
    if (style == 4)
        shapes.push_back(
            Shape::Capsule(kCentre + P{0, -0.02f, -0.17f}, kCentre + P{0, -0.17f, -0.2f}, 0.035f, 0.02f, 6));
    return shapes;
}

std::vector<Shape> Glasses(int style) {
    std::vector<Shape> shapes;
    const float z = kRadius * 0.97f + 0.012f;
    for (const float side : {-1.0f, 1.0f}) {
        const P lens{side * 0.058f, 0.148f, z};
        if (style == 1) {
            shapes.push_back(Shape::Torus(lens, 0.032f, 0.006f, 12).Rotate({90, 0, 0}));
        } else {
            shapes.push_back(Shape::Box(lens + P{0, 0.026f, 0}, P{0.07f, 0.008f, 0.008f}));
            shapes.push_back(Shape::Box(lens - P{0, 0.026f, 0}, P{0.07f, 0.008f, 0.008f}));
            shapes.push_back(Shape::Box(lens + P{side * 0.035f, 0, 0}, P{0.008f, 0.06f, 0.008f}));
        }
        shapes.push_back(Shape::Box(P{side * 0.13f, 0.15f, 0.07f}, P{0.006f, 0.006f, 0.15f}));
    }
    shapes.push_back(Shape::Box(P{0, 0.152f, z}, P{0.03f, 0.006f, 0.006f}));
    return shapes;
}

/// A shell's profile: a quarter ellipse from the rim up to the crown, with a short lip below the rim, on a unit
/// radius, for a lathe about the rim's centre.
std::vector<std::pair<float, float>> ShellProfile() {
    std::vector<std::pair<float, float>> profile = {{1.0f, -0.08f}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = static_cast<float>(step) * 15.0f * 3.14159265f / 180.0f;
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return profile;
}

/// An open shell over the head, scaled about its rim and tilted back by `tilt` degrees, seen from outside and from
/// inside; and the middle of its front edge.
std::vector<Shape> Shell(const P& rim, const P& size, float tilt, P& front) {
    const float radians = tilt * 3.14159265f / 180.0f;
    front = rim + P{0, size.z * std::sin(radians), size.z * std::cos(radians)};
    return {Shape::Lathe(ShellProfile(), rim, 16).Scale(size).Rotate({-tilt, 0, 0}),
            Shape::Lathe(ShellProfile(), rim, 16).Scale(size * 0.97f).Rotate({-tilt, 0, 0}).Inverted()};
}

/// A cap: a soft crown that sits lower than a helmet, tilted back like one so that the hair stays under it and the
/// brows show below its front edge, and a peak that juts out from that edge. The first style's peak is curved down;
/// the second's is flat and longer. Shapes scale and turn about their own centre, so the peak is placed by its
/// centre, just in front of the crown's edge.
std::vector<Shape> Cap(bool flat) {
    P front;
    std::vector<Shape> shapes = Shell(kCentre + P{0, 0.055f, -0.015f}, P{0.195f, 0.14f, 0.22f}, 10.0f, front);
    const float depth = flat ? 0.075f : 0.065f;  ///< Half the peak's length, front to back.
    shapes.push_back(Shape::Sphere(front + P{0, -0.006f, depth - 0.02f}, 0.1f, 14)
                         .Scale({flat ? 1.05f : 1.0f, flat ? 0.06f : 0.09f, depth / 0.1f})
                         .Rotate({flat ? 2.0f : 9.0f, 0, 0}));
    return shapes;
}

/// A batting helmet with its ear flap on the side that faces the pitcher: an open shell, a liner and a peak. The
/// shell is roomier than the head and tilted back, so that every hairstyle above its rim stays inside it while its
/// front edge stands over the brows and the eyes and brows show beneath it. What hair shows lies below the rim.
constexpr float kHelmetTilt = 12.0f;  ///< Degrees that the rim rises from the back to the front.
constexpr P kHelmetShell{0.19f, 0.15f, 0.22f};

std::vector<Shape> Helmet(float flapSide) {
    P front;
    std::vector<Shape> shapes = Shell(kCentre + P{0, 0.06f, -0.015f}, kHelmetShell, kHelmetTilt, front);
    shapes.push_back(Shape::Cylinder(front + P{0, -0.004f, 0}, front + P{0, 0.004f, 0}, 0.1f, 0.1f, 12));
    shapes.push_back(
        Shape::Sphere(kCentre + P{flapSide * 0.16f, -0.045f, 0.01f}, 0.065f, 10).Scale({0.45f, 1.0f, 1.0f}));
    return shapes;
}

/// Where the head bone stands on a body at rest at the origin. A face and a hair part are placed there: the builder
/// hangs them on the head keeping their place in the world, as the body is made at the origin. Glasses are moved
/// onto the head's attach root itself.
const P kHeadRest = RestOf("Head");

std::string HeadPartBundle(const std::string& prefab, const std::string& comment, const std::string& material,
                           const std::vector<Shape>& shapes, bool atHeadRest = true) {
    return "# " + comment + "\n" + material + MeshYaml("mesh", shapes) + prefab + ".prefab:\n" +
           (atHeadRest ? "  pos: " + V(kHeadRest) + "\n" : std::string()) +
           "  MeshRenderer: {mesh: \"@mesh\", materials: \"@mt\"}\n";
}

const std::string kHairMaterial = "mt: {$type: Material, shader: Toon/KORVEX_chr, color: \"#ffffff\"}\n";

std::string CapAndHelmetYaml() {
    std::string yaml =
        "# Every cap and helmet in one item: the cap in two styles, a batting helmet for either side and the "
        "catcher's\n# helmet with its mask. The team's materials replace these when a player puts one on.\n"
        "mt_cap: {$type: Material, shader: Toon/KORVEX_chr, color: \"#24304f\"}\n"
        "mt_met: {$type: Material, shader: Toon/KORVEX_chr_metallic, color: \"#24304f\"}\n"
        "mt_mask: {$type: Material, shader: Toon/KORVEX_chr_metallic, color: \"#2a2a2e\"}\n";
    yaml += MeshYaml("cap_mesh", Cap(false));
    yaml += MeshYaml("capB_mesh", Cap(true));
    // A left-handed batter stands with his right side to the pitcher.
    yaml += MeshYaml("met_L_mesh", Helmet(1.0f));
    yaml += MeshYaml("met_R_mesh", Helmet(-1.0f));
    // The catcher's helmet has no peak, which would stand in the mask's way, and a flap on either side.
    std::vector<Shape> catcher = Helmet(1.0f);
    catcher.erase(catcher.begin() + 2, catcher.end());
    catcher.push_back(Shape::Sphere(kCentre + P{0.16f, -0.045f, 0.01f}, 0.06f, 10).Scale({0.45f, 1.0f, 1.0f}));
    catcher.push_back(Shape::Sphere(kCentre + P{-0.16f, -0.045f, 0.01f}, 0.06f, 10).Scale({0.45f, 1.0f, 1.0f}));
    yaml += MeshYaml("met_Catcher_mesh", catcher);
    std::vector<Shape> mask;
    for (int i = 0; i < 3; ++i) {
        const float y = 0.19f - static_cast<float>(i) * 0.055f;
        mask.push_back(Shape::Box(P{0, y, kRadius + 0.03f}, P{0.2f, 0.012f, 0.012f}));
    }
    mask.push_back(Shape::Box(P{0, 0.135f, kRadius + 0.03f}, P{0.012f, 0.13f, 0.012f}));
    mask.push_back(
        Shape::Torus(P{0, 0.135f, kRadius + 0.01f}, 0.12f, 0.012f, 14).Rotate({90, 0, 0}).Scale({1, 1.1f, 1}));
    yaml += MeshYaml("mask_mesh", mask);
    const auto model = [](const std::string& name, const std::string& mesh, const std::string& material, bool active) {
        return "  /" + name + ":\n" + (active ? "" : "    active: false\n") + "    MeshRenderer: {mesh: \"@" + mesh +
               "\", materials: \"@" + material + "\"}\n";
    };
    yaml += "itm_met.prefab:\n";
    yaml += model("head_cap", "cap_mesh", "mt_cap", true);
    yaml += model("head_capB", "capB_mesh", "mt_cap", false);
    yaml += model("head_met_L", "met_L_mesh", "mt_met", false);
    yaml += model("head_met_R", "met_R_mesh", "mt_met", false);
    yaml += model("head_met_Catcher", "met_Catcher_mesh", "mt_met", false);
    yaml += "    /head_met_Catcher_mask:\n      MeshRenderer: {mesh: \"@mask_mesh\", materials: \"@mt_mask\"}\n";
    return yaml;
}

static Pack::Generator s_AvatarHeads{
    "AvatarHeads", [](Pack::Output& out) {
        const std::string parts = "bundles/Avatar/Prefabs/AvatarParts/";
        for (const Face& face : Faces(out)) {
            out.AddYaml(parts + "face/" + face.assetName + "/" + face.assetName,
                        HeadPartBundle(face.assetName, "A player's head; its texture is the face's own.",
                                       "mt: {$type: Material, shader: Toon/KORVEX_chr}\n", FaceShapes(face)));
            out.AddSvg("bundles/Avatar/Textures/face/" + face.assetName + "/" + face.assetName + ".png", FaceSvg(face));
        }
        out.AddYaml("bundles/Avatar/Materials/face/avt_face_common/avt_face_common",
                    "# The face's material; each head gets a copy with its own texture.\n"
                    "avt_face_common.mat: {$type: Material, shader: Toon/KORVEX_chr, properties: {_RimMin: 0.55, "
                    "_RimMax: 1}}\n");
        for (int style = 1; style <= 2; ++style) {
            const std::string name = Engine::Format("avt_fronthair_00_{0:D3}", style);
            out.AddYaml(parts + "hair/" + name + "/" + name,
                        HeadPartBundle(name, "A front fringe, coloured as the player's hair.", kHairMaterial,
                                       FrontHair(style)));
        }
        for (int style = 1; style <= 4; ++style) {
            const std::string name = Engine::Format("avt_backhair_00_{0:D3}", style);
            out.AddYaml(parts + "hair/" + name + "/" + name,
                        HeadPartBundle(name, "The back of the hair, coloured as the player's hair.", kHairMaterial,
                                       BackHair(style)));
        }
        for (int style = 1; style <= 2; ++style) {
            const std::string name = Engine::Format("itm_glasses_{0:D3}", style);
            out.AddYaml(parts + "glasses/" + name + "/" + name,
                        HeadPartBundle(name, "Glasses with thin dark frames.",
                                       "mt: {$type: Material, shader: Toon/KORVEX_chr, color: \"#202024\"}\n",
                                       Glasses(style), false));
        }
        out.AddYaml(parts + "met/itm_met/itm_met", CapAndHelmetYaml());
    }};

}  // namespace
