// The field environment that every stage takes, and the defensive layouts in it: where the fielders stand for each
// shift and each situation on the bases.
#include "pack/generators/ballparks/FieldEnvironment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "pack/generators/ballparks/BallparkGeometry.h"

namespace Pack::Ballpark {
namespace {

/// First, second, third and short, as distance from home and angle from +z toward +x.
struct InfieldShape {
    const char* name;
    std::array<std::array<float, 2>, 4> points;
};

// Corners play about 28 m out at 38 degrees, the middle infielders 42 m at 16 degrees. A middle infielder gives up
// a grounder 3 m behind his own depth, so none plays shallower than 37 m.
constexpr std::array<InfieldShape, 8> kInfieldShapes = {{
    {"Normal", {{{28, 38}, {42, 16}, {28, -38}, {42, -16}}}},
    {"WatchOutForBunt", {{{24, 40}, {40, 15}, {24, -40}, {40, -15}}}},
    {"Bunt", {{{18, 42}, {37, 26}, {18, -42}, {38, -8}}}},
    {"Middle", {{{28, 38}, {40, 9}, {28, -38}, {40, -9}}}},
    {"DrawnIn", {{{25, 40}, {37, 13}, {25, -40}, {37, -13}}}},
    {"DoublePlay", {{{27, 38}, {38.5f, 13}, {27, -38}, {38.5f, -13}}}},
    {"DrawnInOutfield", {{{28, 38}, {42, 16}, {28, -38}, {42, -16}}}},
    {"NormalRunnersExist", {{{27, 38}, {40, 15}, {26, -39}, {40, -15}}}},
}};

/// Left, centre and right fielders per size of park: professional, semi-professional, amateur. The corners play
/// 16 degrees off centre: more than half of the computer's balls in fair ground go within 15 degrees of it, and the
/// lines left open turn balls hit down them into doubles. At 27 degrees and 90 to 95 m nearly every ball that fell
/// in front of an outfielder was fielded before the batter-runner reached first, and doubles were 3 % of the hits.
/// At 15 degrees the high flies into the right-field corner, 4.5 to 5.5 s in the air, fell past the right fielder
/// and rolled to the wall, and the long throw to third made triples of 2.6 to 3.4 % of the hits in the professional
/// parks; 16 degrees brought them to 2.5 % with doubles at 15.8 %, 20 degrees to 1.2 % with doubles at 10 %. Once,
/// with the amateur outfielders 3 m shorter than the semi-professional ones, the balls over their heads came back
/// off the tall fences as singles and these parks scored 4.4 runs a team and game.
/// Two metres deeper than now (84 and 89 m in a professional park) the drives that the computer's batters hit at 20
/// to 25 degrees mostly came down in front of the outfielders and were fielded before the batter-runner reached
/// first, and too few carried past them into the gaps: over 600 computer matches doubles were 15.7 % of the hits in
/// the professional parks and 14.0 % over all parks. Two metres nearer home, on the same seeds, they are 16.5 % and
/// 14.8 %, with 2 % more hits; four metres nearer gave more doubles still, but the smaller parks, whose nearer fences
/// send the balls over the outfielders' heads back quickly, then gave up 10 hits and 4.4 runs a team and game.
/// The parks of the two smaller classes (88 to 98 m down the lines, 108 to 120 m in centre, 92/115 for the
/// semi-professional one) stand their outfielders at the professional depths' share of the fence, about 0.69 of it
/// at the corners' angle and 0.71 in centre: 77 and 82 m against a fence of some 112 and 115 m. At 79 and 84 m a
/// ball off the wall came back to an outfielder who stood near it, was thrown straight to second and was held to a
/// single (one of six that met the wall went on, against half in a professional park); over 600 computer matches
/// these parks' doubles were 13.2 % of the hits. At 77 and 82 m they are 15.0 % with 0.3 more hits and 0.4 more
/// runs a team and game; at 75 and 80 m 15.5 %, but 1.2 more hits and 5.2 runs a team and game.
constexpr std::array<std::array<float, 2>, 3> kOutfieldDepths = {{{82, 87}, {77, 82}, {77, 82}}};
constexpr float kOutfieldAngle = 16.0f;
/// The right fielder plays 18 degrees off centre, nearer the line than the left fielder. At 16 the computer's high
/// flies to the right-field corner, 4.5 to 5.5 s in the air, fell past him and rolled to the wall, 95 m and more from
/// third, and the batter-runner raced the throw in through the relay man to a triple; the left-field corner, near
/// third, gave none. Over 600 computer matches, with the runners timing throws of up to 70 m as straight ones,
/// triples were 3.1 % of the hits in the professional parks with both corners at 16 degrees and are 2.4 % with the
/// right fielder at 18, doubles there 19.1 and 16.3 %; with straight throws of up to 72 m, over 1,200 matches on
/// other seeds, 2.2 and 18.3 %.
constexpr float kRightFielderAngle = 18.0f;
/// Where the first baseman holds a runner on first, just off the bag toward second.
constexpr P2 kHoldingFirst{18.3f, 20.4f};
constexpr float kDoublePlayDepth = 39.5f;
constexpr float kPinchTowardSecond = 0.85f;

std::string LayoutYaml(const InfieldShape& shape) {
    std::string text = "      - name: " + std::string(shape.name) + "\n        positions:\n";
    for (int situation = 0; situation < 8; ++situation) {
        const bool first = (situation & 1) != 0;
        const bool second = (situation & 2) != 0;
        std::array<P2, 4> infield;
        for (int k = 0; k < 4; ++k) {
            float distance = shape.points[k][0];
            float degrees = shape.points[k][1];
            const bool isMiddle = k == 1 || k == 3;
            if (isMiddle && first && !second) distance = std::max(37.0f, std::min(distance, kDoublePlayDepth));
            if (isMiddle && second) degrees *= kPinchTowardSecond;
            infield[k] = Polar(distance, degrees);
        }
        if (first && !second) infield[0] = kHoldingFirst;
        // The pitcher stands on the mound's top, where the ground is under him once he moves.
        text += "          - vecs: [" + V3(0, kMoundTop, 18.3f) + ", " + V3(0, 0, -1.1f);
        for (const P2& point : infield) text += ", " + V3(point);
        text += "]\n";
    }
    return text;
}

}  // namespace

std::string FieldEnvironmentYaml() {
    const float half = kBaseDistance / std::sqrt(2.0f);
    std::string layouts;
    for (const InfieldShape& shape : kInfieldShapes) layouts += LayoutYaml(shape);
    std::string outfield;
    const char* sizes[] = {"Professional", "SemiProfessional", "Amateur"};
    for (int size = 0; size < 3; ++size) {
        const float side = kOutfieldDepths[size][0];
        const float centre = kOutfieldDepths[size][1];
        outfield += "      - {positions: [" + V3(Polar(side, -kOutfieldAngle)) + ", " + V3(Polar(centre, 0)) + ", " +
                    V3(Polar(side, kRightFielderAngle)) + "], largeness: " + sizes[size] + "}\n";
    }
    const std::string base = R"(
  /$name:
    pos: $pos
    /Zone: {scale: 1, BaseZone: {myType: $name}}
)";
    std::string bases;
    const std::array<std::pair<const char*, P2>, 4> points = {
        {{"Home", {0, 0}}, {"First", {half, half}}, {"Second", {0, 2 * half}}, {"Third", {-half, half}}}};
    for (const auto& [name, point] : points) {
        std::string one = base;
        one.replace(one.find("$name"), 5, name);
        one.replace(one.find("$pos"), 4, V3(point));
        one.replace(one.find("$name"), 5, name);
        bases += one;
    }
    return "CommonStageEnvironments:\n"
           "  FieldController:\n"
           "    basePoints: [Home, First, Second, Third]\n"
           "    mitManager: MitManager\n"
           "    firstCoacherPosition: FirstCoacher\n"
           "    thirdCoacherPosition: ThirdCoacher\n" +
           bases +
           "  /FieldLayouter:\n"
           "    FieldLayouter:\n"
           "      listDefensePositionSet:\n" +
           layouts + "      outfieldDefensePositions:\n" + outfield +
           "      batterPositionSet: {name: basic, leftPosition: [-0.72, 0, 0.05], rightPosition: [0.72, 0, 0.05], "
           "effectPosition: [0, 0, 0]}\n"
           "      umpirePositionSet: {name: umpires, positions: [[0, 0, -2.1], [22.5, 0, 17.5], [-3, 0, 44], "
           "[-22.5, 0, 17.5]]}\n"
           "  /FirstCoacher: {pos: [23, 0, 13], rot: [0, -75.4, 0]}\n"
           "  /ThirdCoacher: {pos: [-23, 0, 13], rot: [0, 75.4, 0]}\n"
           "  /sky:\n"
           "    MeshRenderer:\n"
           "      materials: \"@InGame/Sky/sky_01\"\n"
           "      mesh: [{shape: Sphere, radius: 600, segments: 32, inverted: true}]\n"
           "  /MitManager:\n"
           "    MitManager: {strikezone: StrikeZone, swingZone: SwingZone, lockZone: LockZone, impactPosition: "
           "ImpactPoint}\n"
           "    /StrikeZone: {pos: [0, 0.8, 0], StrikeZone: {}, BoxCollider: {size: [0.43, 0.6, 0.02], isTrigger: "
           "true}}\n"
           "    /SwingZone: {pos: [0, 0.8, 0], SwingZone: {}, BoxCollider: {size: [1.2, 1.2, 2.5], isTrigger: true}}\n"
           "    /LockZone: {pos: [0, 0.8, 0], SwingZone: {}, BoxCollider: {size: [1.2, 1.2, 0.5], isTrigger: true}}\n"
           "    /ImpactPoint: {pos: [0, 0.8, 0]}\n";
}

}  // namespace Pack::Ballpark
