// The story characters: the three guide girls (the fans' body in the club's colours, each with a head of her own),
// the reporter and the club's manager, on the players' skeleton, with the body motions and the faces that the story
// scenes and the tutorial's talk window play through the parameters "AnimNum", "Idle" and "Anim" of the body and
// "facialNum", "Mouth" and "Eye" of the head.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/figures/AvatarShapes.h"
#include "pack/generators/figures/AvatarSkeleton.h"

namespace {

using namespace Pack::Avatar;

// The body's palette cells.
constexpr Cell kBodySkin{0}, kTop{1}, kTrimCell{2}, kBottom{3}, kShoes{4}, kLegs{5};
// The head's palette cells.
constexpr Cell kFaceSkin{0}, kHair{1}, kWhite{2}, kDark{3}, kLips{4}, kBlush{5};

// The head's centre above the head bone, and its size, as the players' heads.
constexpr P kCentre{0, 0.14f, 0};
// Depths and widths on the head scale with this radius, but the heights in FaceParts (0.145 for
// the eyes, 0.1 for the cheeks, about 0.07 for the mouth) are fixed numbers above the head bone.
// Whoever moves kCentre has to move those by hand.
constexpr float kRadius = 0.165f;

// The colours are "#rrggbb" strings that go straight into the palette. The struct holds bare
// pointers, so they must outlive it, as string literals do.
struct Look {
    const char* skin;
    const char* hair;
    // Any other value gives the short hair, since HairShapes only adds to it for 1 and 2.
    int hairStyle;  ///< 0 short, 1 long, 2 tails
};

// The order of the colours is the contract: the colour at index n paints the shapes put in cell n.
// The callers pass eight, though the shapes use cells 0 to 5 only, so the last two are filler.
std::string Palette(const std::vector<std::string>& colours) {
    return PaletteSvg(colours);
}

/// A figure of the story: a skirt or trousers, a jacket or blouse, and bare or stockinged legs.
std::vector<Shape> FigureShapes(bool skirt) {
    // Positions come from the skeleton's rest pose, in which the arms stand out sideways, and each
    // shape is tied to the bone or pair of bones it has to follow.
    std::vector<Shape> shapes;
    const P hips = RestOf("Hips");
    const P chest = RestOf("Spine2");
    const P neck = RestOf("Neck");
    const P head = RestOf("Head");
    // The z scale of 0.75 makes the trunk shallower than it is wide. It is tied to both ends of
    // the spine, as a trunk on one bone would stay stiff when the other turns.
    shapes.push_back(Shape::Capsule(hips + P{0, 0.1f, 0}, chest + P{0, 0.06f, 0}, 0.13f, 0.15f, 12)
                         .Scale({1, 1, 0.75f})
                         .In(kTop)
                         .Bones("Spine", "Spine2"));
    // The neck reaches past both joints, 0.05 below the neck bone and 0.03 above the head bone,
    // which keeps its ends hidden in the neighbouring shapes.
    shapes.push_back(
        Shape::Cylinder(neck - P{0, 0.05f, 0}, head + P{0, 0.03f, 0}, 0.05f, 0.045f, 10).In(kBodySkin).Bone("Neck"));
    // This place is a fixed point, not taken from a bone's rest position, so it does not follow
    // when the skeleton's proportions change.
    shapes.push_back(Shape::Box(P{0, 1.3f, 0.11f}, P{0.09f, 0.05f, 0.02f}).In(kTrimCell).Bone("Spine2"));
    if (skirt) {
        // Each pair is a radius and a height from the hips: 0.12 wide at 0.1 above them, flaring
        // to 0.23 at 0.28 below. The skirt hangs on the hips alone and does not move with the
        // thighs.
        shapes.push_back(Shape::Lathe({{0.12f, 0.1f}, {0.2f, -0.12f}, {0.23f, -0.28f}}, hips, 14)
                             .Scale({1, 1, 0.85f})
                             .In(kBottom)
                             .Bone("Hips"));
    } else {
        // Trousers need a seat of their own: this flattened ball closes the gap between the trunk
        // and the two leg capsules.
        shapes.push_back(
            Shape::Sphere(hips + P{0, 0.02f, 0}, 0.15f, 12).Scale({1, 0.72f, 0.8f}).In(kBottom).Bone("Hips"));
    }
    // Both sides share one body of code: the bone names differ only in their prefix, and the
    // sideways offset only in its sign.
    for (const bool right : {true, false}) {
        const std::string s = right ? "Right" : "Left";
        const P shoulder = RestOf(s + "Arm");
        const P elbow = RestOf(s + "ForeArm");
        const P wrist = RestOf(s + "Hand");
        const P hip = RestOf(s + "UpLeg");
        const P knee = RestOf(s + "Leg");
        const P ankle = RestOf(s + "Foot");
        const P toe = RestOf(s + "ToeBase");
        // The right side lies towards positive x. The hand's centre therefore sits 0.04 beyond the
        // wrist, at +0.04 on the right and -0.04 on the left.
        const float out = right ? 1.0f : -1.0f;
        // The ball is wider than the upper arm (0.065 against 0.055) and fills the shoulder when
        // the arm swings down from its level rest.
        shapes.push_back(Shape::Sphere(shoulder, 0.065f, 10).In(kTop).Bone(s + "Arm"));
        shapes.push_back(Shape::Capsule(shoulder, elbow, 0.055f, 0.045f, 10).In(kTop).Bones(s + "Arm", s + "ForeArm"));
        shapes.push_back(
            Shape::Capsule(elbow, wrist, 0.042f, 0.034f, 10).In(kBodySkin).Bones(s + "ForeArm", s + "Hand"));
        shapes.push_back(Shape::Sphere(wrist + P{0.04f * out, 0, 0}, 0.042f, 8).In(kBodySkin).Bone(s + "Hand"));
        // Under a skirt the legs take their own cell, which allows bare skin or stockings; as
        // trousers they share the cell of the seat, so that no seam shows at the hip.
        shapes.push_back(
            Shape::Capsule(hip, knee, 0.075f, 0.058f, 10).In(skirt ? kLegs : kBottom).Bones(s + "UpLeg", s + "Leg"));
        shapes.push_back(
            Shape::Capsule(knee, ankle, 0.056f, 0.042f, 10).In(skirt ? kLegs : kBottom).Bones(s + "Leg", s + "Foot"));
        // The shoe is centred halfway between ankle and toe but follows the foot bone only;
        // turning the toe bone would not bend it.
        shapes.push_back(
            Shape::Box((ankle + toe) * 0.5f + P{0, -0.02f, 0.02f}, P{0.09f, 0.07f, 0.22f}).In(kShoes).Bone(s + "Foot"));
    }
    return shapes;
}

/// A body prefab of the story: the skeleton with an attach root on the head, the body animator and the mesh.
std::string BodyYaml(const std::string& prefab, const std::string& comment, const std::string& materials,
                     const std::string& palette, bool skirt) {
    // The materials text defines the material asset, and palette, despite its name, is the quoted
    // reference to it. The two must agree, as "mt_cos_fan: ..." and "@mt_cos_fan" do.
    std::string yaml = "# " + comment + "\n" + materials;
    yaml += MeshYaml("figure", FigureShapes(skirt), SkeletonBones());
    yaml += prefab + ":\n  Animator: {}\n";
    yaml += SkeletonYaml(2, "Head", "  /AttachRoot: {}\n");
    // "@figure" is the mesh written above under that name, and "#Hips" is a bone of the skeleton;
    // renaming either means changing this line too.
    yaml += "  /body:\n    /figure:\n      SkinnedMeshRenderer: {mesh: \"@figure\", materials: " + palette +
            ", rootBone: \"#Hips\"}\n";
    return yaml;
}

/// The shapes of a face that the head controller shows one at a time: eyes and brows for each of the five faces,
/// the eyes shut for a blink, and the mouth shut and open.
std::map<std::string, std::vector<Shape>> FaceParts() {
    // The keys become the names of the child objects in HeadYaml and are the track paths in
    // FaceControllerYaml. A part renamed or added here has to be changed there as well.
    std::map<std::string, std::vector<Shape>> parts;
    const float eyeY = 0.145f;
    // This gives 0.165 * 0.92 = 0.152, slightly less than the skull's radius, so the features sit
    // partly sunk in the face and do not float before it.
    const float z = kRadius * 0.92f;
    // Height stretches the white and the pupil together, lift raises the brow and tilt turns it.
    // The tilt is multiplied by the side, which mirrors the brows: a negative one drops their
    // outer ends, a positive one their inner ends.
    const auto eyes = [&](float height, float lift, float tilt) {
        std::vector<Shape> shapes;
        for (const float side : {-1.0f, 1.0f}) {
            const P eye{side * 0.058f, eyeY, z};
            shapes.push_back(Shape::Sphere(eye, 0.03f, 8).Scale({1.0f, height, 0.45f}).In(kWhite));
            // The pupil must stand out in front of the white to be seen. The white reaches 0.03 *
            // 0.45 = 0.0135 forward of the eye's centre, the pupil 0.012 + 0.02 * 0.45 = 0.021.
            shapes.push_back(Shape::Sphere(eye + P{0, -0.002f, 0.012f}, 0.02f, 8).Scale({1, height, 0.45f}).In(kDark));
            shapes.push_back(Shape::Box(eye + P{0, 0.045f + lift, 0.004f}, P{0.05f, 0.01f, 0.01f})
                                 .Rotate({0, 0, side * tilt})
                                 .In(kHair));
        }
        return shapes;
    };
    // The plain face, with level brows; HeadYaml leaves it switched on as the starting face.
    parts["Face0"] = eyes(1.25f, 0, 0);
    // Happy: the eyes curved shut in a smile, the cheeks flushed.
    for (const float side : {-1.0f, 1.0f}) {
        // This face does not use the helper above and has neither whites nor brows. Indexing the
        // map creates the empty list on the first pass, and the second pass adds the other side to
        // it.
        parts["Face1"].push_back(Shape::Torus(P{side * 0.058f, eyeY - 0.01f, z + 0.005f}, 0.022f, 0.006f, 10)
                                     .Rotate({90, 0, 0})
                                     .Scale({1, 0.7f, 1})
                                     .In(kDark));
        parts["Face1"].push_back(
            Shape::Sphere(P{side * 0.09f, 0.1f, z - 0.01f}, 0.025f, 6).Scale({1, 0.6f, 0.4f}).In(kBlush));
    }
    // The next three differ by the helper's numbers alone: low brows with the outer ends down,
    // then narrowed eyes with the inner ends down, then eyes stretched to 1.6 under raised brows.
    parts["Face2"] = eyes(1.0f, -0.008f, -22);
    parts["Face3"] = eyes(0.9f, 0.004f, 18);
    parts["Face4"] = eyes(1.6f, 0.02f, 0);
    for (const float side : {-1.0f, 1.0f}) {
        // The blink is two thin lids without brows. It replaces the whole face part for a moment,
        // so the brows go with the eyes.
        parts["Blink"].push_back(
            Shape::Box(P{side * 0.058f, eyeY - 0.01f, z + 0.01f}, P{0.05f, 0.008f, 0.01f}).In(kDark));
    }
    // The mouth is kept apart from the five faces, so one pair of shapes lets each of them talk.
    // The two are shown in turn, never together.
    parts["MouthClose"] = {Shape::Box(P{0, 0.07f, kRadius * 0.9f}, P{0.045f, 0.01f, 0.01f}).In(kLips)};
    parts["MouthOpen"] = {Shape::Sphere(P{0, 0.068f, kRadius * 0.88f}, 0.024f, 8).Scale({1, 0.8f, 0.4f}).In(kLips)};
    return parts;
}

std::vector<Shape> HairShapes(int style) {
    // The cap is larger than the skull but set 0.02 back. Its front reaches -0.02 + 0.175 = 0.155,
    // short of the skull's 0.165 * 0.97 = 0.160, which leaves the face bare while the back is
    // covered. The flatter second ball is the fringe on top.
    std::vector<Shape> shapes = {
        Shape::Sphere(kCentre + P{0, 0.03f, -0.02f}, kRadius * 1.06f, 14).Scale({1.04f, 1.0f, 1.0f}).In(kHair),
        Shape::Sphere(kCentre + P{0, 0.1f, 0.05f}, kRadius * 0.98f, 12).Scale({1.02f, 0.45f, 0.95f}).In(kHair)};
    if (style == 1) shapes.push_back(Shape::Box(kCentre + P{0, -0.14f, -0.1f}, P{0.27f, 0.3f, 0.08f}).In(kHair));
    if (style == 2) {
        // Each tail starts at the side of the head, hangs down and slightly outwards, and thins
        // from 0.045 to 0.025.
        for (const float side : {-1.0f, 1.0f}) {
            shapes.push_back(Shape::Capsule(kCentre + P{side * 0.17f, 0.05f, -0.03f},
                                            kCentre + P{side * 0.22f, -0.2f, -0.05f}, 0.045f, 0.025f, 8)
                                 .In(kHair));
        }
    }
    return shapes;
}

/// A head of the story: the skull with its hair, the parts of the faces, and the head animator.
std::string HeadYaml(const std::string& prefab, const std::string& comment, const Look& look) {
    std::string yaml = "# " + comment + "\n";
    // The texture is named but not made here: the caller has to add a picture called prefab +
    // "_colours" next to the head, or the reference leads nowhere.
    yaml += "mt_head: {$type: Material, shader: Toon/KORVEX_chr, texture: \"@" + prefab + "_colours\"}\n";
    std::vector<Shape> skull = {Shape::Sphere(kCentre, kRadius, 16).Scale({0.98f, 1.04f, 0.97f}).In(kFaceSkin)};
    // The ears, at 0.97 of the radius to either side, half sunk in the skull.
    for (const float side : {-1.0f, 1.0f}) {
        skull.push_back(Shape::Sphere(kCentre + P{side * kRadius * 0.97f, -0.005f, 0}, 0.032f, 8)
                            .Scale({0.5f, 1, 0.8f})
                            .In(kFaceSkin));
    }
    // The hair is joined to the skull as one mesh because it is never switched. The parts of the
    // face each get a mesh of their own, since the controller turns them on and off singly.
    for (Shape& hair : HairShapes(look.hairStyle)) skull.push_back(hair);
    yaml += MeshYaml("skull", skull);
    // The parts are held in one map for both loops below, so each mesh "part_X" has its object
    // "/X".
    const auto parts = FaceParts();
    for (const auto& [name, shapes] : parts) yaml += MeshYaml("part_" + name, shapes);
    yaml += prefab + ":\n  Animator: {}\n  /Skull: {MeshRenderer: {mesh: \"@skull\", materials: \"@mt_head\"}}\n";
    for (const auto& [name, shapes] : parts) {
        // Just one pair of eyes and one mouth start active, the state in which the Face0 clip
        // ends. Were the others active too, the faces would lie on top of each other until a clip
        // ran.
        const bool shown = name == "Face0" || name == "MouthClose";
        yaml += "  /" + name + ":\n" + (shown ? "" : "    active: false\n") + "    MeshRenderer: {mesh: \"@part_" +
                name + "\", materials: \"@mt_head\"}\n";
    }
    return yaml;
}

// The order follows the head's cells: skin, hair, white, dark, lips, blush. The skin fills the two
// spare places.
std::string HeadPalette(const Look& look) {
    return Palette({look.skin, look.hair, "#ffffff", "#2a1d1a", "#c8505a", "#f4a0a0", look.skin, look.skin});
}

// Body motions

/// A pose: Euler angles of bones, in degrees. Bones not named stand as at rest but for the arms, which hang down.
using Pose = std::map<std::string, P>;

// This pose must name each bone that a motion turns. BodyControllerYaml takes its tracks from a
// motion's first key and looks the same bones up in the later ones, so a bone missing here would
// get no track or make the lookup throw. Left and right mirror each other by sign.
Pose Base() {
    return {{"RightArm", {0, 0, -74}},  {"LeftArm", {0, 0, 74}}, {"RightForeArm", {0, -8, 0}},
            {"LeftForeArm", {0, 8, 0}}, {"Spine2", {0, 0, 0}},   {"Head", {0, 0, 0}},
            {"Spine1", {0, 0, 0}}};
}

// A change replaces all three angles of a bone and is not added to them: a forearm set to {0, -40,
// 0} over the base's {0, -8, 0} ends at -40, not -48. The pose is taken by value, so the one
// passed in stays as it was.
Pose With(Pose pose, const Pose& changes) {
    for (const auto& [bone, angles] : changes) pose[bone] = angles;
    return pose;
}

// One body motion, from which BodyControllerYaml makes a clip, a state and the transitions into it
// and back to idle.
struct Motion {
    // The value of AnimNum that asks for the motion. It must be unique, and 1 is reserved for
    // idle, which the transitions treat apart.
    int number;
    const char* name;
    // True for a gesture that plays once and returns by itself; its last key should be the base
    // pose, as that is where idle takes over.
    bool oneShot;
    float length;
    // Times in rising order, from 0 up to the length. There must be at least one key, since the
    // first one decides which bones get tracks.
    std::vector<std::pair<float, Pose>> keys;
};

std::vector<Motion> Motions() {
    const Pose base = Base();
    // Both arms raised high in a cheer, well above the shoulders, so that they never read as held out level.
    const Pose armsUp = With(base, {{"RightArm", {0, 0, 72}}, {"LeftArm", {0, 0, -72}}});
    // Both hands up at the cheeks: the upper arms down and forward, the forearms bent up to the face.
    const Pose handsToFace = With(base, {{"RightArm", {0, -45, -55}},
                                         {"LeftArm", {0, 45, 55}},
                                         {"RightForeArm", {0, -115, 0}},
                                         {"LeftForeArm", {0, 115, 0}}});
    // Fists on the hips: the upper arms down and out, the forearms bent back in to the waist.
    const Pose akimbo = With(base, {{"RightArm", {0, 0, -45}},
                                    {"LeftArm", {0, 0, 45}},
                                    {"RightForeArm", {0, 0, -85}},
                                    {"LeftForeArm", {0, 0, 85}},
                                    {"Head", {-6, 0, 0}}});
    // The numbers are compared by value and do not index the list, so the gaps between 12, 101 and
    // 201 do no harm. The names have to be unique as well, as clips and states are found by them.
    return {
        {1,
         "Idle",
         false,
         2.4f,
         {{0, base}, {1.2f, With(base, {{"Spine2", {0, 0, 2}}, {"Head", {0, 0, -3}}})}, {2.4f, base}}},
        {2,
         "Speak",
         false,
         1.2f,
         {{0, base},
          {0.6f, With(base, {{"RightArm", {0, -25, -62}}, {"RightForeArm", {0, -40, 0}}, {"Head", {4, 0, 0}}})},
          {1.2f, base}}},
        {3, "Yes", true, 0.6f, {{0, base}, {0.25f, With(base, {{"Head", {18, 0, 0}}})}, {0.6f, base}}},
        {4,
         "No",
         true,
         0.8f,
         {{0, base},
          {0.2f, With(base, {{"Head", {0, 18, 0}}})},
          {0.45f, With(base, {{"Head", {0, -18, 0}}})},
          {0.8f, base}}},
        {5,
         "Happy",
         false,
         0.8f,
         {{0, armsUp}, {0.4f, With(armsUp, {{"Spine2", {-6, 0, 0}}, {"Head", {-6, 0, 4}}})}, {0.8f, armsUp}}},
        {6,
         "Sad",
         false,
         2.0f,
         {{0, With(base, {{"Head", {20, 0, 0}}, {"Spine2", {10, 0, 0}}})},
          {2.0f, With(base, {{"Head", {22, 0, 3}}, {"Spine2", {10, 0, 0}}})}}},
        {7, "Angry", false, 1.0f, {{0, akimbo}, {1.0f, akimbo}}},
        {8,
         "Bummed",
         false,
         2.0f,
         {{0, With(base, {{"Spine1", {18, 0, 0}}, {"Head", {22, 0, 0}}})},
          {2.0f, With(base, {{"Spine1", {20, 0, 0}}, {"Head", {24, 0, 0}}})}}},
        {9,
         "Surprise",
         false,
         1.0f,
         {{0, With(handsToFace, {{"Head", {-10, 0, 0}}, {"Spine2", {-8, 0, 0}}})},
          {1.0f, With(handsToFace, {{"Head", {-10, 0, 0}}, {"Spine2", {-8, 0, 0}}})}}},
        {10,
         "Greeting",
         true,
         1.2f,
         {{0, base}, {0.45f, With(base, {{"Spine1", {32, 0, 0}}, {"Head", {10, 0, 0}}})}, {1.2f, base}}},
        {11,
         "Touch",
         false,
         1.0f,
         {{0, With(base, {{"RightArm", {0, -70, -40}}})}, {1.0f, With(base, {{"RightArm", {0, -70, -40}}})}}},
        {12,
         "Good",
         true,
         0.9f,
         {{0, base}, {0.3f, With(base, {{"RightArm", {0, -30, 30}}, {"RightForeArm", {0, -60, 0}}})}, {0.9f, base}}},
        {101,
         "Introduction",
         false,
         1.6f,
         {{0, With(base, {{"RightArm", {0, -45, -45}}, {"RightForeArm", {0, -30, 0}}})},
          {0.8f, With(base, {{"RightArm", {0, -50, -40}}, {"RightForeArm", {0, -30, 0}}, {"Head", {0, 8, 0}}})},
          {1.6f, With(base, {{"RightArm", {0, -45, -45}}, {"RightForeArm", {0, -30, 0}}})}}},
        {102,
         "Interview",
         false,
         1.2f,
         {{0, With(base, {{"RightArm", {0, -70, -30}}, {"RightForeArm", {0, -40, 0}}})},
          {1.2f, With(base, {{"RightArm", {0, -70, -30}}, {"RightForeArm", {0, -40, 0}}, {"Head", {0, 6, 0}}})}}},
        {201,
         "Think",
         false,
         2.0f,
         {{0, With(base, {{"RightArm", {0, -50, -60}}, {"RightForeArm", {0, -120, 0}}, {"Head", {4, 0, 8}}})},
          {2.0f, With(base, {{"RightArm", {0, -50, -60}}, {"RightForeArm", {0, -120, 0}}, {"Head", {4, 0, 10}}})}}},
        {202,
         "Encourage",
         false,
         0.6f,
         {{0, With(base, {{"RightArm", {0, 0, 72}}, {"RightForeArm", {0, -50, 0}}})},
          {0.3f, With(base, {{"RightArm", {0, 0, 82}}, {"RightForeArm", {0, -20, 0}}})},
          {0.6f, With(base, {{"RightArm", {0, 0, 72}}, {"RightForeArm", {0, -50, 0}}})}}},
    };
}

std::string BodyControllerYaml(const std::string& name, const std::string& comment) {
    std::string yaml = "# " + comment + "\n" + name + ".controller:\n  $type: AnimatorController\n";
    // AnimNum starts at 1, the number of the idle motion. Idle and Anim are triggers: Anim says
    // that a new number is to be acted on.
    yaml +=
        "  parameters: [{name: AnimNum, type: Int, value: 1}, {name: Idle, type: Trigger}, {name: Anim, type: "
        "Trigger}]\n";
    yaml += "  clips:\n";
    const std::vector<Motion> motions = Motions();
    for (const Motion& motion : motions) {
        yaml += "    - name: " + std::string(motion.name) + "\n      length: " + Num(motion.length) +
                "\n      loop: " + (motion.oneShot ? "false" : "true") + "\n      tracks:\n";
        // Each clip writes all the bones of the base pose, even those it leaves still, so no angle
        // of the motion before it stays behind.
        for (const auto& [bone, unused] : motion.keys.front().second) {
            yaml += "        - {path: " + bone + ", property: rotation, blend: Ease, keys: [";
            for (size_t i = 0; i < motion.keys.size(); ++i) {
                // at() throws if a later key lacks a bone of the first one. Poses built with With
                // from the base always have it.
                const P angles = motion.keys[i].second.at(bone);
                // A key is time, x, y, z. The head's track in "Yes" thus has x at 0, 18 and 0
                // degrees at the times 0, 0.25 and 0.6, a single nod.
                yaml += std::string(i ? ", " : "") + "[" + Num(motion.keys[i].first) + ", " + Num(angles.x) + ", " +
                        Num(angles.y) + ", " + Num(angles.z) + "]";
            }
            yaml += "]}\n";
        }
    }
    yaml += "  states:\n";
    for (const Motion& motion : motions) {
        // The state's name carries the prefix "Base.", while the transitions below refer to it
        // without the prefix.
        yaml += "    - {name: Base." + std::string(motion.name) + ", clip: " + motion.name + "}\n";
    }
    // The Idle trigger is tied to no starting state and no number, so it also cuts a one-shot
    // short.
    yaml += "  transitions:\n    - {to: Idle, when: [Idle], fade: 0.2}\n";
    // A motion needs both the trigger and its number: with AnimNum at 3, firing Anim leads to
    // "Yes". The number therefore has to be set before the trigger is fired.
    for (const Motion& motion : motions) {
        if (motion.number == 1) continue;
        yaml += "    - {to: " + std::string(motion.name) +
                ", when: [Anim, \"AnimNum == " + std::to_string(motion.number) + "\"], fade: 0.15}\n";
    }
    // A one-shot plays to its end and then idles; a loop gives way at once when asked back to idle.
    for (const Motion& motion : motions) {
        // Idle needs no way back to itself.
        if (motion.number == 1) continue;
        // For a one-shot, Anim with AnimNum 1 has no transition, so such a request does not break
        // off a nod halfway.
        if (motion.oneShot) {
            yaml += "    - {from: [" + std::string(motion.name) + "], to: Idle, atEnd: true, fade: 0.2}\n";
        } else {
            yaml += "    - {from: [" + std::string(motion.name) +
                    "], to: Idle, when: [Anim, \"AnimNum == 1\"], fade: 0.2}\n";
        }
    }
    return yaml;
}

std::string FaceControllerYaml(const std::string& name, const std::string& comment) {
    std::string yaml = "# " + comment + "\n" + name + ".controller:\n  $type: AnimatorController\n";
    // Mouth is a Bool because talking lasts until it is cleared, whereas Eye is a trigger for a
    // single change of face.
    yaml += "  parameters: [{name: facialNum, type: Int}, {name: Mouth, type: Bool}, {name: Eye, type: Trigger}]\n";
    yaml += "  clips:\n";
    // Makes one of the two clips of a face: the plain one, which blinks once and then holds the
    // face, or the talking one, which loops the lips with the eyes open.
    const auto clip = [](int face, bool talk) {
        const std::string name = "Face" + std::to_string(face) + (talk ? "Talk" : "");
        std::string text = "    - name: " + name + "\n      length: " + std::string(talk ? "0.36" : "0.2") +
                           "\n      loop: " + (talk ? "true" : "false") + "\n      tracks:\n";
        // Each clip sets all eight parts, the unwanted ones to 0, because whatever the previous
        // clip had shown would otherwise stay visible. The 5 has to match the number of faces in
        // FaceParts.
        for (int other = 0; other < 5; ++other) {
            // Each face opens its eyes after a blink.
            const std::string on = other == face ? (talk ? "[[0, 1]]" : "[[0, 0], [0.12, 1]]") : "[[0, 0]]";
            text += "        - {path: Face" + std::to_string(other) + ", property: active, blend: Step, keys: " + on +
                    "}\n";
        }
        // In the plain clip the lids show from 0 to 0.12 and the face from 0.12 on. With Step a
        // value holds until the next key, so the two swap at the same instant and never overlap.
        text += std::string("        - {path: Blink, property: active, blend: Step, keys: ") +
                (talk ? "[[0, 0]]" : "[[0, 1], [0.12, 0]]") + "}\n";
        // When talking, the mouth is open from 0 to 0.18 and shut from 0.18 to 0.36. The
        // MouthClose track below is its exact opposite and has to be changed along with it.
        text += std::string("        - {path: MouthOpen, property: active, blend: Step, keys: ") +
                (talk ? "[[0, 1], [0.18, 0], [0.36, 1]]" : "[[0, 0]]") + "}\n";
        text += std::string("        - {path: MouthClose, property: active, blend: Step, keys: ") +
                (talk ? "[[0, 0], [0.18, 1], [0.36, 0]]" : "[[0, 1]]") + "}\n";
        return text;
    };
    for (int face = 0; face < 5; ++face) yaml += clip(face, false) + clip(face, true);
    yaml += "  states:\n";
    for (int face = 0; face < 5; ++face) {
        const std::string n = std::to_string(face);
        yaml += "    - {name: Base.Face" + n + ", clip: Face" + n + "}\n    - {name: Base.Face" + n +
                "Talk, clip: Face" + n + "Talk}\n";
    }
    yaml += "  transitions:\n";
    for (int face = 0; face < 5; ++face) {
        const std::string n = std::to_string(face);
        // Setting facialNum alone changes nothing; the face is taken up when Eye fires. Firing Eye
        // again with the same number makes the face blink.
        yaml += "    - {to: Face" + n + ", when: [Eye, \"facialNum == " + n + "\"]}\n";
        yaml += "    - {from: [Face" + n + "], to: Face" + n + "Talk, when: [Mouth]}\n";
        // Talking ends in the plain clip, which begins with the lids shut, so the face blinks once
        // as the mouth stops.
        yaml += "    - {from: [Face" + n + "Talk], to: Face" + n + ", when: [\"!Mouth\"]}\n";
    }
    return yaml;
}

// Indexed by the girl's number less one; the loops below count the girls from 1 to 3, so a fourth
// entry would need them widened.
const Look kGirls[] = {{"#f8dcc4", "#5a3a2a", 1}, {"#f3d2b8", "#2a2a3a", 2}, {"#f6d6bc", "#a0522d", 0}};
const Look kReporter{"#f4d4b8", "#3a2a24", 1};

}  // namespace

static Pack::Generator s_StoryCharacters{
    "StoryCharacters", [](Pack::Output& out) {
        const std::string npc = "bundles/AvatarNpc/";
        // The guide girls share the fans' body, dressed in the club's colours by its costume texture.
        out.AddYaml(npc + "Fan/Prefabs/body/avt_body_fan/avt_body_fan",
                    BodyYaml("avt_body_fan", "The guide girls' body; the costume texture gives the club's colours.",
                             "mt_cos_fan: {$type: Material, shader: Toon/KORVEX_chr}\n", "\"@mt_cos_fan\"", true));
        // One costume picture for each club on the one shared body. The body's material names no
        // texture of its own, and D2 pads the id, so club 3 gets "tx_cos_fan_03". The legs repeat
        // the skin's colour and so look bare.
        for (const Pack::Club& club : Pack::kClubs) {
            const std::string name = Engine::Format("tx_cos_fan_{0:D2}", club.id);
            out.AddSvg(
                npc + "Fan/Textures/cos/" + name + "/" + name + ".png",
                Palette({"#f6d6bc", club.main, club.sub, "#2a2f45", "#3b3b44", "#f6d6bc", "#ffffff", "#ffffff"}));
        }
        for (int fan = 1; fan <= 3; ++fan) {
            // The name "avt_head_fan_01" serves as folder, file and prefab, and the material in
            // HeadYaml builds its texture reference from it.
            const Look& look = kGirls[fan - 1];
            const std::string head = Engine::Format("avt_head_fan_{0:D2}", fan);
            out.AddYaml(npc + "Fan/Prefabs/head/" + head + "/" + head,
                        HeadYaml(head, "Guide girl " + std::to_string(fan) + "'s head, with her faces.", look));
            // This is the picture that the head's material refers to as "@" + head + "_colours";
            // the suffix must stay the same in both places.
            out.AddSvg(npc + "Fan/Prefabs/head/" + head + "/" + head + "_colours", HeadPalette(look));
            const std::string face = Engine::Format("tx_face_fan_{0:D2}", fan);
            out.AddSvg(npc + "Fan/Textures/face/" + face + "/" + face + ".png", HeadPalette(look));
        }
        // The reporter: a navy suit with a skirt.
        out.AddYaml(npc + "Reporter/Prefabs/body/avt_body_rep_01/avt_body_rep_01",
                    BodyYaml("avt_body_rep_01", "The reporter's body: a navy suit with a light blouse.",
                             "mt_rep: {$type: Material, shader: Toon/KORVEX_chr, texture: \"@rep_colours\"}\n",
                             "\"@mt_rep\"", true));
        // The reporter has one outfit, so her material names this texture directly. Jacket and
        // skirt share a navy, and the leg colour differs from the skin, which gives her stockings.
        out.AddSvg(npc + "Reporter/Prefabs/body/avt_body_rep_01/rep_colours",
                   Palette({"#f4d4b8", "#1f2d4f", "#e8edf7", "#1f2d4f", "#2a2a2e", "#e6c8b0", "#ffffff", "#ffffff"}));
        out.AddYaml(npc + "Reporter/Prefabs/head/avt_head_rep_01/avt_head_rep_01",
                    HeadYaml("avt_head_rep_01", "The reporter's head, with her faces.", kReporter));
        out.AddSvg(npc + "Reporter/Prefabs/head/avt_head_rep_01/avt_head_rep_01_colours", HeadPalette(kReporter));
        // The manager: the club's jacket over trousers; his face is a player's, from his card.
        out.AddYaml(npc + "Manager/Prefabs/body/avt_body_mng/avt_body_mng",
                    BodyYaml("avt_body_mng",
                             "The manager's body: the costume texture gives the club's jacket, the skin is his face's.",
                             "mt_cos_mng: {$type: Material, shader: Toon/KORVEX_chr}\n", "\"@mt_cos_mng\"", false));
        // As with the girls, the body's material has no texture and each club gets a picture. The
        // legs repeat the colour of the trousers, whose shapes use the bottom cell.
        for (const Pack::Club& club : Pack::kClubs) {
            const std::string name = Engine::Format("tx_cos_mng_{0:D2}", club.id);
            out.AddSvg(
                npc + "Manager/Textures/cos/" + name + "/" + name + ".png",
                Palette({"#e5b48a", club.main, club.sub, "#30343f", "#1c1c20", "#30343f", "#ffffff", "#ffffff"}));
        }
        const std::string controllers = npc + "AnimatorController/";
        // The three controllers have the same motions and differ only in name and heading, so a
        // change in Motions reaches all of them and the manager's too.
        for (int girl = 1; girl <= 3; ++girl) {
            const std::string name = Engine::Format("AdvGirl{0:D2}", girl);
            out.AddYaml(controllers + name + "/" + name,
                        BodyControllerYaml(name, "The body motions of guide girl " + std::to_string(girl) +
                                                     " and the reporter, by the number in AnimNum."));
        }
        out.AddYaml(controllers + "AdvCoach/AdvCoach",
                    BodyControllerYaml("AdvCoach", "The manager's body motions, by the number in AnimNum."));
        out.AddYaml(controllers + "AdvGirlFacial/AdvGirlFacial",
                    FaceControllerYaml("AdvGirlFacial",
                                       "The girls' and the reporter's faces: facialNum picks the "
                                       "face, Eye blinks into it, Mouth moves the lips."));
        out.AddYaml(controllers + "AdvCoachFacial/AdvCoachFacial",
                    FaceControllerYaml("AdvCoachFacial", "The manager's faces, as the girls'."));
        // The story scenes' motions are in the controllers above; these two bundles are asked for by the scenes.
        out.AddYaml("bundles/Motion/Girl/Girl", "# The guide girls' motions live in their controllers.\n{}\n");
        // The empty map "{}" still makes a bundle of that name, which is enough for a scene that
        // asks for it.
        out.AddYaml("bundles/Motion/Coach/Coach", "# The manager's motions live in his controller.\n{}\n");
    }};
