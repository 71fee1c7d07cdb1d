// The ballparks: one parametric stadium for every stadium record, by day and by night, and the common field
// environment that every stage takes (bases and their zones, defensive layouts, strike and swing zones, the sky).
//
// Home plate is the origin, +z points to centre field and the foul lines leave home at 45 degrees either side. The
// fence is one closed, convex ring round fair and foul ground, so that a point lies beyond it exactly when every ray
// from inside the field crosses it. Every collider is a plain shape: the ball casts against them many times a step.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBaseDistance = 27.431f;
constexpr float kRubberZ = 18.44f;
constexpr float kMoundZ = 17.98f;
constexpr float kMoundTop = 0.24f;
constexpr float kMoundFlatRadius = 0.9f;
constexpr float kMoundRadius = 2.74f;
constexpr float kFenceHeight = 3.5f;
constexpr float kHomeRunWallTop = 200.0f;
constexpr float kPoleHeight = 28.0f;
constexpr float kGroundHalfSize = 350.0f;
/// Where the foul-side walls turn toward the backstop: this far along the line and this far off it.
constexpr float kFoulWallAlong = 28.0f;
constexpr float kFoulWallOff = 24.0f;
constexpr float kBackstopRadius = 20.0f;
constexpr int kArcSegments = 24;
constexpr int kBackstopSegments = 6;
constexpr int kStandRows = 9;
constexpr float kStandRowDepth = 1.3f;
constexpr float kStandRowRise = 0.85f;
constexpr float kStandGap = 3.0f;
constexpr float kStandBase = 2.6f;
constexpr int kRiverbedStadium = 102;
constexpr float kRiverFromFence = 25.0f;
constexpr float kRiverWidth = 30.0f;
constexpr float kRiverDepth = 2.0f;

struct P2 {
    float x = 0;
    float z = 0;
};

P2 operator+(P2 a, P2 b) {
    return {a.x + b.x, a.z + b.z};
}
P2 operator-(P2 a, P2 b) {
    return {a.x - b.x, a.z - b.z};
}
P2 operator*(P2 a, float k) {
    return {a.x * k, a.z * k};
}
float Length(P2 a) {
    return std::sqrt(a.x * a.x + a.z * a.z);
}
P2 Normalized(P2 a) {
    const float length = Length(a);
    return length > 0 ? a * (1.0f / length) : a;
}

/// A point at `distance` from `origin`, `degrees` from +z toward +x.
P2 Polar(float distance, float degrees, P2 origin = {}) {
    const float radians = degrees * kPi / 180.0f;
    return {origin.x + distance * std::sin(radians), origin.z + distance * std::cos(radians)};
}

float AngleOf(P2 p) {
    return std::atan2(p.x, p.z) * 180.0f / kPi;
}

std::string Num(float value) {
    if (std::fabs(value) < 0.0005f) value = 0;
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    out << value;
    std::string text = out.str();
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string V3(float x, float y, float z) {
    return "[" + Num(x) + ", " + Num(y) + ", " + Num(z) + "]";
}
std::string V3(P2 p, float y = 0) {
    return V3(p.x, y, p.z);
}

std::string Path(const std::vector<P2>& points, float y) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + V3(points[i], y);
    return text + "]";
}

std::string Outline(const std::vector<P2>& points) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + V3(points[i].x, points[i].z, 0);
    return text + "]";
}

// --- the shape of one park ------------------------------------------------------------------------------------------

struct Park {
    int id = 0;
    float left = 100;    ///< metres from home to the left-field pole
    float right = 100;   ///< to the right-field pole
    float centre = 122;  ///< to the fence in dead centre
    bool hasCrowd = true;
    bool isDome = false;
    bool showsSky = true;
    int homeTeam = 0;
};

/// The fence's distance at an angle of fair ground, blending from the line length at the pole to the centre length.
float FenceDistance(const Park& park, float degrees) {
    const float t = std::fabs(degrees) / 45.0f;
    const float line = degrees < 0 ? park.left : park.right;
    return park.centre + (line - park.centre) * t * t;
}

/// The closed fence, clockwise seen from above: the fair arc from the left pole to the right, the right foul wall,
/// the backstop and the left foul wall. The first point is not repeated at the end.
std::vector<P2> FenceRing(const Park& park, int* arcEnd = nullptr) {
    std::vector<P2> ring;
    for (int i = 0; i <= kArcSegments; ++i) {
        const float degrees = -45.0f + 90.0f * static_cast<float>(i) / kArcSegments;
        ring.push_back(Polar(FenceDistance(park, degrees), degrees));
    }
    if (arcEnd) *arcEnd = static_cast<int>(ring.size()) - 1;
    const P2 turnRight = Polar(kFoulWallAlong, 45.0f) + Polar(kFoulWallOff, 135.0f);
    ring.push_back(turnRight);
    for (int i = 0; i <= kBackstopSegments; ++i) {
        ring.push_back(Polar(kBackstopRadius, 135.0f + 90.0f * static_cast<float>(i) / kBackstopSegments));
    }
    ring.push_back({-turnRight.x, turnRight.z});
    return ring;
}

/// The ring moved outward by `distance`, corner by corner along the mitre.
std::vector<P2> Offset(const std::vector<P2>& ring, float distance) {
    const size_t n = ring.size();
    std::vector<P2> moved;
    for (size_t i = 0; i < n; ++i) {
        const P2 before = ring[(i + n - 1) % n];
        const P2 here = ring[i];
        const P2 after = ring[(i + 1) % n];
        // Clockwise seen from above: outward is to the left of the direction of travel.
        const P2 d1 = Normalized(here - before);
        const P2 d2 = Normalized(after - here);
        const P2 n1{-d1.z, d1.x};
        const P2 n2{-d2.z, d2.x};
        const P2 mitre = Normalized(n1 + n2);
        const float squareness = std::max(0.3f, mitre.x * n1.x + mitre.z * n1.z);
        moved.push_back(here + mitre * (distance / squareness));
    }
    return moved;
}

/// `Offset` of a ring, closed by repeating its first point.
std::vector<P2> OffsetClosed(const std::vector<P2>& ring, float distance) {
    std::vector<P2> moved = Offset(ring, distance);
    moved.push_back(moved.front());
    return moved;
}

/// The part of a convex polygon with lo <= z <= hi.
std::vector<P2> ClipZ(const std::vector<P2>& polygon, float lo, float hi) {
    const auto clip = [](const std::vector<P2>& in, float bound, bool keepAbove) {
        std::vector<P2> out;
        const size_t n = in.size();
        for (size_t i = 0; i < n; ++i) {
            const P2 a = in[i];
            const P2 b = in[(i + 1) % n];
            const bool aIn = keepAbove ? a.z >= bound : a.z <= bound;
            const bool bIn = keepAbove ? b.z >= bound : b.z <= bound;
            if (aIn) out.push_back(a);
            if (aIn != bIn) {
                const float t = (bound - a.z) / (b.z - a.z);
                out.push_back(a + (b - a) * t);
            }
        }
        return out;
    };
    return clip(clip(polygon, lo, true), hi, false);
}

// --- defensive layouts ----------------------------------------------------------------------------------------------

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

/// Left, centre and right fielders per size of park: professional, semi-professional, amateur.
constexpr std::array<std::array<float, 2>, 3> kOutfieldDepths = {{{90, 95}, {87, 92}, {84, 89}}};
constexpr float kOutfieldAngle = 27.0f;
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
        text += "          - vecs: [" + V3(0, 0, 18.3f) + ", " + V3(0, 0, -1.1f);
        for (const P2& point : infield) text += ", " + V3(point);
        text += "]\n";
    }
    return text;
}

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
                    V3(Polar(side, kOutfieldAngle)) + "], largeness: " + sizes[size] + "}\n";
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

// --- materials, skies and crowds ------------------------------------------------------------------------------------

using Pack::Club;
using Pack::ClubOf;
using Pack::kClubs;

/// Ten frames of a seated crowd, one above the other with frame 0 at the bottom; the cheering version raises more
/// arms and waves towels.
std::string CrowdSvg(const Club& club, bool isCheering) {
    constexpr int kWidth = 256;
    constexpr int kFrame = 64;
    constexpr int kPeople = 8;
    const char* skins[] = {"#f1c7a5", "#d9a57b", "#e8b894", "#c68a5c"};
    std::string svg =
        Engine::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)", kWidth, kFrame * 10);
    svg += Engine::Format(R"(<rect width="{0}" height="{1}" fill="#3a3f47"/>)", kWidth, kFrame * 10);
    for (int frame = 0; frame < 10; ++frame) {
        const int top = (9 - frame) * kFrame;  // frame 0 is the bottom row of the texture
        svg += Engine::Format(R"(<rect y="{0}" width="{1}" height="10" fill="#2b2f36"/>)", top + kFrame - 10, kWidth);
        for (int person = 0; person < kPeople; ++person) {
            const int seed = (person * 7 + frame * 3 + (isCheering ? 5 : 0)) % 11;
            const int x = person * (kWidth / kPeople) + 16 + (seed % 3) - 1;
            const int bob = (seed + frame) % 4 == 0 ? -4 : 0;
            const char* shirt = seed % 4 == 0 ? club.sub : club.main;
            const char* skin = skins[(person + seed) % 4];
            const int bodyTop = top + 30 + bob;
            svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="22" height="28" rx="8" fill="{2}"/>)", x - 11,
                                  bodyTop, shirt);
            svg += Engine::Format(R"(<circle cx="{0}" cy="{1}" r="8" fill="{2}"/>)", x, bodyTop - 6, skin);
            const bool armsUp = isCheering ? seed % 3 != 2 : (seed + frame) % 5 == 0;
            if (armsUp) {
                const int sway = (frame % 2 == 0) ? 2 : -2;
                svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="5" height="18" rx="2" fill="{2}"/>)",
                                      x - 14 + sway, bodyTop - 16, skin);
                svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="5" height="18" rx="2" fill="{2}"/>)",
                                      x + 9 + sway, bodyTop - 16, skin);
                if (isCheering && seed % 2 == 0) {
                    svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="16" height="8" fill="{2}"/>)", x - 8 + sway,
                                          bodyTop - 24, club.sub);
                }
            }
        }
    }
    return svg + "</svg>";
}

/// A dome's texture: the sphere's texture coordinates put the zenith at the bottom of the picture and the horizon
/// in the middle; the nadir half keeps the horizon's colour.
std::string SkySvg(const char* top, const char* middle, const char* low, const char* horizon, bool stars) {
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="256">)svg"
                      R"svg(<defs><linearGradient id="g" x1="0" y1="1" x2="0" y2="0">)svg";
    const std::pair<const char*, const char*> stops[] = {
        {"0", top}, {"0.3", middle}, {"0.46", low}, {"0.5", horizon}, {"1", horizon}};
    for (const auto& [offset, colour] : stops) {
        svg += std::string(R"svg(<stop offset=")svg") + offset + R"svg(" stop-color=")svg" + colour + R"svg("/>)svg";
    }
    svg += R"svg(</linearGradient></defs><rect width="16" height="256" fill="url(#g)"/>)svg";
    if (stars) {
        for (int i = 0; i < 7; ++i) {
            svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="1" height="1" fill="#dfe6ff"/>)", (i * 5) % 16,
                                  8 + i * 13);
        }
    }
    return svg + "</svg>";
}

/// The dome's roof, seen from below: a membrane held by ribs that meet at the crown and by rings where the roof bends,
/// with rings of lamps hung from it. The roof's texture coordinates run round it across the picture and from the rim
/// (the top of the picture) to the crown (its bottom); the mesh's colours shade it from the rim up.
std::string RoofSvg() {
    constexpr int kWidth = 512;
    constexpr int kHeight = 256;
    constexpr int kRibs = 20;
    // Drawn at four times its size, so that the ribs stay sharp when a camera follows a fly up close to the roof.
    std::string svg =
        Engine::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="0 0 {0} {1}">)",
                       kWidth, kHeight, kWidth * 4, kHeight * 4);
    svg += Engine::Format(R"(<rect width="{0}" height="{1}" fill="#b9c1cc"/>)", kWidth, kHeight);
    // Panels between the ribs are lighter in their middle, as a stretched membrane catches the light.
    const float panel = static_cast<float>(kWidth) / kRibs;
    for (int rib = 0; rib < kRibs; ++rib) {
        svg += Engine::Format(R"(<rect x="{0}" y="0" width="{1}" height="{2}" fill="#cdd3db"/>)",
                              Num(rib * panel + panel * 0.25f), Num(panel * 0.5f), kHeight);
    }
    // The rings lie where the roof's outline bends (at 13 % and 39 % of the way to the crown) and round the crown.
    for (const float at : {0.0f, 0.133f, 0.392f, 0.7f}) {
        svg += Engine::Format(R"(<rect y="{0}" width="{1}" height="6" fill="#6f7884"/>)", Num(at * kHeight), kWidth);
    }
    svg += Engine::Format(R"(<rect y="{0}" width="{1}" height="{2}" fill="#5c6570"/>)", Num(0.94f * kHeight), kWidth,
                          Num(0.06f * kHeight));
    for (int rib = 0; rib < kRibs; ++rib) {
        svg += Engine::Format(R"(<rect x="{0}" y="0" width="5" height="{1}" fill="#6f7884"/>)", Num(rib * panel - 2.5f),
                              kHeight);
    }
    // Two rings of lamps, one lamp in each panel.
    for (const float at : {0.25f, 0.55f}) {
        for (int rib = 0; rib < kRibs; ++rib) {
            svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="{2}" height="8" rx="2" fill="#fffdf2"/>)",
                                  Num(rib * panel + panel * 0.3f), Num(at * kHeight - 4), Num(panel * 0.4f));
        }
    }
    return svg + "</svg>";
}

std::string ScoreboardSvg() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="192">)"
                      R"(<rect width="512" height="192" fill="#14301f"/>)"
                      R"(<rect x="8" y="8" width="496" height="176" fill="none" stroke="#e8e2c8" stroke-width="4"/>)";
    for (int column = 0; column < 12; ++column) {
        const int x = 96 + column * 34;
        svg += Engine::Format(R"(<rect x="{0}" y="40" width="26" height="40" fill="#0b1a11"/>)", x);
        svg += Engine::Format(R"(<rect x="{0}" y="104" width="26" height="40" fill="#0b1a11"/>)", x);
        svg += Engine::Format(R"(<circle cx="{0}" cy="28" r="4" fill="#f4d35e"/>)", x + 13);
    }
    svg += R"(<rect x="20" y="40" width="64" height="40" fill="#2a7de8"/><rect x="20" y="104" width="64" )"
           R"(height="40" fill="#d62839"/><rect x="96" y="156" width="400" height="16" fill="#0b1a11"/>)";
    return svg + "</svg>";
}

/// The home-run movie: 25 frames of a light show, five to a row.
///
/// The back screen is a quad whose vertices run bottom-left, bottom-right, top-left, top-right, and the player writes
/// the corners of a frame's cell into them in its own order. A point (x, y) of the screen then shows the cell's point
/// (|y - x|, x), so a frame is drawn with its cell's across-axis as the distance from the screen's diagonal and its
/// up-axis as the distance across the screen: stripes that run up the cell are bands along the diagonal, and a line
/// across the cell sweeps over the screen from left to right. The player's corners put frames 0 to 4 in the bottom
/// row, which the texture's repeat wraps from just above the top; frames 5 to 9 take the top row, and so on down.
std::string MovieSvg() {
    constexpr int kCell = 96;
    constexpr int kStripes = 6;
    const char* colours[] = {"#ffd23f", "#ff7b00", "#ff3d6e", "#3dd6ff", "#7bff5a", "#ffffff"};
    std::string svg = Engine::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", kCell * 5);
    for (int frame = 0; frame < 25; ++frame) {
        const int column = frame % 5;
        const int row = frame < 5 ? 4 : frame / 5 - 1;
        const int left = column * kCell;
        const int top = row * kCell;
        const float width = static_cast<float>(kCell) / kStripes;
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            // Bands move out from the diagonal as the movie runs.
            const char* colour = colours[(stripe + 6 * 25 - frame) % 6];
            svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="{4}"/>)",
                                  Num(left + stripe * width), top, Num(width + 0.5f), kCell, colour);
        }
        // The sweep: a dark bar that crosses the screen from left to right, drawn across the cell from its bottom.
        const float sweep = static_cast<float>(frame) / 24.0f;
        svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="{2}" height="12" fill="#1d2b64"/>)", left,
                              Num(top + (1.0f - sweep) * (kCell - 12)), kCell);
    }
    return svg + "</svg>";
}

std::string SharedResourcesYaml() {
    return R"(# Bounce and friction of the stage; the field manager sets the ground's and the fence's from the configuration.
Grass: {$type: PhysicsMaterial, bounciness: 0.45, dynamicFriction: 0.6}
Mound: {$type: PhysicsMaterial, bounciness: 0.4, dynamicFriction: 0.65}

# Surfaces of the ground lie in one plane; the higher decal shows.
StageOuter: {$type: Material, shader: Lit/Opaque, decal: 1}
StageGrass: {$type: Material, shader: Lit/Opaque, decal: 2}
StageStripes: {$type: Material, shader: Lit/Opaque, decal: 3}
StageDirt: {$type: Material, shader: Lit/Opaque, decal: 4}
StageInfieldGrass: {$type: Material, shader: Lit/Opaque, decal: 5}
StageCircles: {$type: Material, shader: Lit/Opaque, decal: 6}
StageChalk: {$type: Material, shader: Unlit/Texture, decal: 7}
StageLit: {$type: Material, shader: Lit/Opaque}
StageRoof: {$type: Material, shader: Unlit/Texture, texture: "@roof"}
StagePad: {$type: Material, shader: Lit/Opaque, twoSided: true}
StageLampDay: {$type: Material, shader: Lit/Opaque, color: "#d8dde3"}
StageLampNight: {$type: Material, shader: Unlit/Texture, color: "#fffbe8"}
StageScoreboard: {$type: Material, shader: Unlit/Texture, texture: "@scoreboard"}
StageScreen: {$type: Material, shader: Unlit/Texture, texture: "@homerun_movie"}
# The crowd of each side: the stage swaps the club's texture in, and the crowd moves by the texture's offset.
StageCrowdHome: {$type: Material, shader: Unlit/Texture, scale: [0.2, 0.1], texture: "@crowd_neutral"}
StageCrowdAway: {$type: Material, shader: Unlit/Texture, scale: [0.2, 0.1], texture: "@crowd_neutral"}
)";
}

// --- one stage ------------------------------------------------------------------------------------------------------

std::string Shape(const std::string& fields, int indent = 8) {
    return std::string(static_cast<size_t>(indent), ' ') + "- {" + fields + "}\n";
}

std::string Colour(bool night, const char* day, const char* dark) {
    return night ? dark : day;
}

std::string StageYaml(const Park& park, bool night) {
    const std::string name = Engine::Format(night ? "stgn_{0:D2}" : "stg_{0:D2}", park.id);
    int arcEnd = 0;
    const std::vector<P2> ring = FenceRing(park, &arcEnd);
    std::vector<P2> closed = ring;
    closed.push_back(ring.front());
    const std::vector<P2> arc(ring.begin(), ring.begin() + arcEnd + 1);
    const P2 leftPole = ring.front();
    const P2 rightPole = ring[static_cast<size_t>(arcEnd)];
    const Club& club = ClubOf(park.homeTeam);

    std::string y = name + ":\n  /" + name + ":\n";

    // The invisible geometry of play.
    // The riverbed ground has its river beyond the outfield, a channel below the banks that ends a flight at once.
    const bool hasRiver = park.id == kRiverbedStadium;
    const float riverNear = park.centre + kRiverFromFence;
    const float riverFar = riverNear + kRiverWidth;
    const auto band = [](float zNear, float zFar, float height, const std::string& extra) {
        return "{shape: Ground, size: " + V3(2 * kGroundHalfSize, 0, zFar - zNear) +
               ", pos: " + V3(0, height, (zNear + zFar) / 2) + extra + "}";
    };
    if (hasRiver) {
        y += "    /collision:\n      MeshCollider:\n        mesh: [" + band(-kGroundHalfSize, riverNear, 0, "") + ", " +
             band(riverFar, kGroundHalfSize, 0, "") + "]\n";
        y += "    /collision_river:\n      MeshCollider:\n        mesh: [" +
             band(riverNear, riverFar, -kRiverDepth, "") + "]\n";
        y += "      MeshRenderer:\n        materials: \"@Prefabs/Stage/StageLit\"\n        mesh: [" +
             band(riverNear, riverFar, -kRiverDepth + 0.6f, ", color: \"#3f7fb8\"") + "]\n";
    } else {
        y += "    /collision:\n      MeshCollider:\n        mesh: [{shape: Ground, size: " +
             V3(2 * kGroundHalfSize, 0, 2 * kGroundHalfSize) + "}]\n";
    }
    y += "    /collision_fence:\n      MeshCollider:\n        mesh: [{shape: Wall, points: " + Path(closed, 0) +
         ", height: " + Num(kFenceHeight) + "}]\n";
    y += "      MeshRenderer:\n        materials: \"@Prefabs/Stage/StagePad\"\n        mesh:\n" +
         Shape("shape: Wall, points: " + Path(closed, 0) + ", height: " + Num(kFenceHeight - 0.25f) + ", color: \"" +
               Colour(night, "#1f5a3a", "#1a4a30") + "\"") +
         Shape("shape: Wall, points: " + Path(closed, kFenceHeight - 0.25f) + ", height: 0.25, color: \"#f4d35e\"");
    y += "    /collision_pole:\n      MeshCollider:\n        mesh:\n" +
         Shape("shape: Box, size: [0.3, " + Num(kPoleHeight) + ", 0.3], pos: " + V3(leftPole, kPoleHeight / 2)) +
         Shape("shape: Box, size: [0.3, " + Num(kPoleHeight) + ", 0.3], pos: " + V3(rightPole, kPoleHeight / 2));
    y += "      MeshRenderer:\n        materials: \"@Prefabs/Stage/StageLit\"\n        mesh:\n" +
         Shape("shape: Cylinder, radius: 0.18, height: " + Num(kPoleHeight) +
               ", pos: " + V3(leftPole, kPoleHeight / 2) + ", color: \"#ffd83a\"") +
         Shape("shape: Cylinder, radius: 0.18, height: " + Num(kPoleHeight) +
               ", pos: " + V3(rightPole, kPoleHeight / 2) + ", color: \"#ffd83a\"");
    y += "    /collision_mound:\n      pos: " + V3(0, 0, kMoundZ) +
         "\n      MeshCollider:\n        mesh: [{shape: Lathe, " + "segments: 16, points: [[" + Num(kMoundRadius) +
         ", 0, 0], [" + Num(kMoundFlatRadius) + ", " + Num(kMoundTop) + ", 0], [0, " + Num(kMoundTop) + ", 0]]}]\n";
    y += "      MeshRenderer:\n        materials: \"@Prefabs/Stage/StageLit\"\n        mesh:\n" +
         Shape("shape: Lathe, segments: 24, points: [[" + Num(kMoundRadius) + ", 0.005, 0], [" + Num(kMoundFlatRadius) +
               ", " + Num(kMoundTop) + ", 0], [0, " + Num(kMoundTop) + ", 0]], color: \"#c08552\"") +
         Shape("shape: Box, size: [0.61, 0.04, 0.15], pos: " + V3(0, kMoundTop, kRubberZ - kMoundZ) +
               ", color: \"#ffffff\"");
    std::vector<P2> arcTop = arc;
    y += "    /homeruncollision:\n      MeshCollider:\n        mesh: [{shape: Wall, points: " +
         Path(arcTop, kFenceHeight) + ", height: " + Num(kHomeRunWallTop - kFenceHeight) + "}]\n";
    y += "    /foulcollision:\n      MeshCollider:\n        mesh:\n" +
         Shape("shape: Wall, points: [[0, 0, 0], " + V3(leftPole) + "], height: 30") +
         Shape("shape: Wall, points: [[0, 0, 0], " + V3(rightPole) + "], height: 30");

    // The ground as it is seen.
    const std::string grass = Colour(night, "#4f9a3c", "#3f8a36");
    const std::string stripe = Colour(night, "#5fae48", "#4b9c40");
    y += "    /" + name + "_ground:\n";
    if (hasRiver) {
        y += "      /outer:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageOuter\"\n          "
             "mesh: [" +
             band(-kGroundHalfSize, riverNear, 0, ", color: \"#6f8f5a\"") + ", " +
             band(riverFar, kGroundHalfSize, 0, ", color: \"#6f8f5a\"") + "]\n";
    } else {
        y +=
            "      /outer:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageOuter\"\n          mesh: "
            "[{shape: Ground, size: " +
            V3(2 * kGroundHalfSize, 0, 2 * kGroundHalfSize) + ", color: \"#55705a\"}]\n";
    }
    y += "      /grass:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageGrass\"\n          mesh:\n" +
         std::string("            - {shape: Polygon, points: ") + Outline(ring) + ", color: \"" + grass + "\"}\n";
    y += "      /stripes:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageStripes\"\n          "
         "mesh:\n";
    for (float z = -20; z < park.centre + 10; z += 12) {
        const std::vector<P2> band = ClipZ(ring, z, z + 6);
        if (band.size() >= 3)
            y += "            - {shape: Polygon, points: " + Outline(band) + ", color: \"" + stripe + "\"}\n";
    }
    // Warning track inside the fence, and the dirt of the infield with the home circle.
    const std::vector<P2> track = OffsetClosed(ring, -2.4f);
    std::vector<P2> dirt;
    for (int i = 0; i <= 16; ++i) dirt.push_back(Polar(29.0f, -62.0f + 124.0f * i / 16, {0, kRubberZ}));
    dirt.push_back({22.0f, 17.0f});
    dirt.push_back({4.0f, -2.6f});
    dirt.push_back({-4.0f, -2.6f});
    dirt.push_back({-22.0f, 17.0f});
    std::reverse(dirt.begin(), dirt.end());
    const float inset = 0.86f;
    const P2 middle{0, kBaseDistance / std::sqrt(2.0f)};
    const float half = kBaseDistance / std::sqrt(2.0f);
    std::vector<P2> infield;
    for (const P2 corner : {P2{0, 0}, P2{-half, half}, P2{0, 2 * half}, P2{half, half}}) {
        infield.push_back(middle + (corner - middle) * inset);
    }
    y += "      /dirt:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageDirt\"\n          mesh:\n" +
         std::string("            - {shape: Ribbon, width: 4.8, points: ") + Path(track, 0) +
         ", color: \"#b07a4c\"}\n" + "            - {shape: Polygon, points: " + Outline(dirt) +
         ", color: \"#c08552\"}\n";
    y += "      /infield:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageInfieldGrass\"\n"
         "          mesh: [{shape: Polygon, points: " +
         Outline(infield) + ", color: \"" + grass + "\"}]\n";
    y += "      /circles:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageCircles\"\n          "
         "mesh:\n"
         "            - {shape: Ring, radius: 3.9, width: 3.9, segments: 32, color: \"#c08552\"}\n"
         "            - {shape: Ring, radius: 0.8, width: 0.08, segments: 20, pos: [-12, 0, -4], color: \"#f4f4f0\"}\n"
         "            - {shape: Ring, radius: 0.8, width: 0.08, segments: 20, pos: [12, 0, -4], color: \"#f4f4f0\"}\n";
    // Chalk: the foul lines, the batter's boxes and the catcher's box.
    const auto box = [](float cx, float cz, float w, float d) {
        return "[" + V3(cx - w / 2, 0, cz - d / 2) + ", " + V3(cx - w / 2, 0, cz + d / 2) + ", " +
               V3(cx + w / 2, 0, cz + d / 2) + ", " + V3(cx + w / 2, 0, cz - d / 2) + ", " +
               V3(cx - w / 2, 0, cz - d / 2) + "]";
    };
    y += "      /chalk:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageChalk\"\n          mesh:\n" +
         std::string("            - {shape: Ribbon, width: 0.1, points: [[0, 0, 0], ") + V3(leftPole) + "]}\n" +
         "            - {shape: Ribbon, width: 0.1, points: [[0, 0, 0], " + V3(rightPole) + "]}\n" +
         "            - {shape: Ribbon, width: 0.08, points: " + box(-0.92f, 0.0f, 1.22f, 1.83f) + "}\n" +
         "            - {shape: Ribbon, width: 0.08, points: " + box(0.92f, 0.0f, 1.22f, 1.83f) + "}\n" +
         "            - {shape: Ribbon, width: 0.08, points: [[-0.55, 0, -0.9], [-0.55, 0, -3.2], [0.55, 0, -3.2], "
         "[0.55, 0, -0.9]]}\n"
         "            - {shape: Polygon, points: [[-0.216, 0.3, 0], [-0.216, 0.086, 0], [0, -0.13, 0], [0.216, "
         "0.086, 0], [0.216, 0.3, 0]]}\n";
    y += "      /bases:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageLit\"\n          mesh:\n" +
         Shape("shape: Box, size: [0.38, 0.08, 0.38], rot: [0, 45, 0], pos: " + V3(half, 0.04f, half), 12) +
         Shape("shape: Box, size: [0.38, 0.08, 0.38], rot: [0, 45, 0], pos: " + V3(0, 0.04f, 2 * half), 12) +
         Shape("shape: Box, size: [0.38, 0.08, 0.38], rot: [0, 45, 0], pos: " + V3(-half, 0.04f, half), 12);
    // The benches: seats, backs and roofs of both dugouts, inside the fence.
    y += "      /dugouts:\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageLit\"\n          mesh:\n";
    for (const float side : {-1.0f, 1.0f}) {
        const P2 seat{side * 19.0f, -7.0f};
        y += Shape("shape: Box, size: [8, 0.5, 0.6], rot: [0, " + Num(side * -30) + ", 0], pos: " + V3(seat, 0.25f) +
                       ", color: \"#3b4a6b\"",
                   12);
        y += Shape("shape: Box, size: [9, 2.4, 0.2], rot: [0, " + Num(side * -30) +
                       ", 0], pos: " + V3(seat + Polar(1.0f, side * -30 + 180), 1.2f) + ", color: \"#2b3242\"",
                   12);
        y += Shape("shape: Box, size: [9, 0.15, 2.2], rot: [0, " + Num(side * -30) + ", 0], pos: " +
                       V3(seat + Polar(0.2f, side * -30 + 180), 2.5f) + ", color: \"" + std::string(club.main) + "\"",
                   12);
    }
    y += "      /null_bench: {pos: [19, 0, -7]}\n      /null_pitcher_starter: {pos: [25, 0, -3]}\n";

    // The stands, in three blocks, each with its crowd.
    const auto blockOf = [](P2 a, P2 b) {
        const P2 mid = (a + b) * 0.5f;
        const float degrees = AngleOf(mid);
        if (std::fabs(degrees) <= 18.0f && mid.z > 0) return std::fabs(degrees) < 5.0f ? 3 : 1;
        return mid.x < 0 ? 0 : 2;
    };
    const char* blocks[] = {"_left", "_center", "_right"};
    // A ground without a crowd has a few rows of bare benches.
    const int rows = park.hasCrowd ? kStandRows : 3;
    // Stage 12 carries a lit sponsor board and its floodlight over the centre stands, which go dark when the match
    // starts. By night they hang under an object of the day stage's name, so that one look-up finds them.
    std::string sponsor;
    if (park.id == 12) {
        const float top = kStandBase + kStandRowRise * static_cast<float>(rows) + 2.5f;
        const P2 at = Polar(park.centre + kStandGap + kStandRowDepth * static_cast<float>(rows), -11.0f);
        sponsor = "      /stg_12_center_sign_01on:\n        pos: " + V3(at, top + 3) +
                  "\n        rot: " + V3(0, -11, 0) +
                  "\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageLampNight\"\n          mesh:\n" +
                  Shape("shape: Box, size: [14, 5, 0.4], color: \"#ffd23f\"", 12) +
                  Shape("shape: Box, size: [12, 3, 0.5], color: \"#00a6ed\"", 12) +
                  "      /stg_12_center_light_2on:\n        pos: " + V3(at, top + 7) +
                  "\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/StageLampNight\"\n"
                  "          mesh: [{shape: Box, size: [10, 0.6, 0.6]}]\n";
        if (night) y += "    /stg_12_center:\n" + sponsor;
    }
    for (int block = 0; block < 3; ++block) {
        const std::string part = name + blocks[block];
        std::string crowd;
        std::string structure;
        for (int row = 0; row < rows; ++row) {
            const float out = kStandGap + kStandRowDepth * static_cast<float>(row);
            const float base = kStandBase + kStandRowRise * static_cast<float>(row);
            const std::vector<P2> line = OffsetClosed(ring, out);
            const std::vector<P2> tread = OffsetClosed(ring, out + kStandRowDepth / 2);
            // Runs of consecutive segments that belong to this block.
            std::vector<P2> run;
            std::vector<P2> runTread;
            const auto flush = [&] {
                if (run.size() >= 2) {
                    crowd += Shape("shape: Wall, points: " + Path(run, base) + ", height: " + Num(kStandRowRise), 10);
                    if (!park.hasCrowd) {
                        structure += Shape("shape: Wall, points: " + Path(run, base) +
                                           ", height: " + Num(kStandRowRise) + ", color: \"#a3a9b1\"");
                    }
                    structure += Shape("shape: Ribbon, width: " + Num(kStandRowDepth) +
                                       ", points: " + Path(runTread, base + kStandRowRise) + ", color: \"#8d949e\"");
                }
                run.clear();
                runTread.clear();
            };
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                if (blockOf(closed[i], closed[i + 1]) == block) {
                    if (run.empty()) {
                        run.push_back(line[i]);
                        runTread.push_back(tread[i]);
                    }
                    run.push_back(line[i + 1]);
                    runTread.push_back(tread[i + 1]);
                } else {
                    flush();
                }
            }
            flush();
        }
        // The front wall under the first row, and the back wall behind the last.
        std::vector<P2> front;
        std::vector<P2> back;
        const std::vector<P2> frontLine = OffsetClosed(ring, kStandGap - 0.05f);
        const std::vector<P2> backLine = OffsetClosed(ring, kStandGap + kStandRowDepth * static_cast<float>(rows));
        const auto flushWalls = [&] {
            if (front.size() >= 2) {
                structure += Shape("shape: Wall, points: " + Path(front, 0) + ", height: " + Num(kStandBase) +
                                   ", color: \"#6b7380\"");
                structure += Shape("shape: Wall, points: " + Path(back, 0) +
                                   ", height: " + Num(kStandBase + kStandRowRise * static_cast<float>(rows) + 2.5f) +
                                   ", color: \"#5a616c\"");
            }
            front.clear();
            back.clear();
        };
        for (size_t i = 0; i + 1 < frontLine.size(); ++i) {
            if (blockOf(closed[i], closed[i + 1]) == block) {
                if (front.empty()) {
                    front.push_back(frontLine[i]);
                    back.push_back(backLine[i]);
                }
                front.push_back(frontLine[i + 1]);
                back.push_back(backLine[i + 1]);
            } else {
                flushWalls();
            }
        }
        flushWalls();
        y += "    /" + part +
             ":\n      MeshRenderer:\n        materials: \"@Prefabs/Stage/StagePad\"\n        mesh:\n" + structure;
        if (park.hasCrowd && !crowd.empty()) {
            const bool isHome = block != 0;
            y += "      /" + part + "_audi:\n        AudienceSide: {sideType: " + (isHome ? "Home" : "Away") +
                 "}\n        MeshRenderer:\n          materials: \"@Prefabs/Stage/" +
                 (isHome ? "StageCrowdHome" : "StageCrowdAway") + "\"\n          mesh:\n" + crowd;
        }
        if (block == 1 && !night) y += sponsor;
    }

    // The batter's eye: a dark wall in the gap of the centre stands.
    {
        std::vector<P2> eye;
        const std::vector<P2> line = OffsetClosed(ring, kStandGap);
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            if (blockOf(closed[i], closed[i + 1]) != 3) continue;
            if (eye.empty()) eye.push_back(line[i]);
            eye.push_back(line[i + 1]);
        }
        if (eye.size() >= 2) {
            y += "    /batters_eye:\n      MeshRenderer:\n        materials: \"@Prefabs/Stage/StagePad\"\n        "
                 "mesh:\n" +
                 Shape("shape: Wall, points: " + Path(eye, 0) + ", height: " +
                       Num(kStandBase + kStandRowRise * static_cast<float>(rows) + 2.5f) + ", color: \"#173826\"");
        }
    }

    // The scoreboard over the batter's eye, and the back screen beside it, shown only for the home-run movie.
    const float boardZ = park.centre + kStandGap + kStandRowDepth * kStandRows + 4;
    y += "    /scoreboard:\n      pos: " + V3(0, 14, boardZ) +
         "\n      MeshRenderer:\n        materials: "
         "\"@Prefabs/Stage/StageLit\"\n        mesh:\n" +
         Shape("shape: Box, size: [40, 16, 1.5], color: \"#1e2a24\"") +
         Shape("shape: Box, size: [2, 14, 2], pos: [-12, -14, 0.8], color: \"#5a616c\"") +
         Shape("shape: Box, size: [2, 14, 2], pos: [12, -14, 0.8], color: \"#5a616c\"");
    y += "      /face:\n        pos: [-5, 0, -0.8]\n        MeshRenderer:\n          materials: "
         "\"@Prefabs/Stage/StageScoreboard\"\n          mesh: [{shape: Quad, size: [27, 10, 1]}]\n";
    y += "      /screen:\n        tag: MainScreen\n        pos: [13.5, 0, -0.8]\n        MeshRenderer:\n          "
         "materials: \"@Prefabs/Stage/StageScreen\"\n          mesh: \"@Prefabs/Stage/BackScreenMesh\"\n";

    // Light towers round the stands.
    const std::string lamp = night ? "StageLampNight" : "StageLampDay";
    y += "    /towers:\n      MeshRenderer:\n        materials: [\"@Prefabs/Stage/StageLit\", \"@Prefabs/Stage/" +
         lamp + "\"]\n        mesh:\n";
    // A dome hangs its lights from the roof.
    for (const float degrees : {-100.0f, -62.0f, -32.0f, -15.0f, 15.0f, 32.0f, 62.0f, 100.0f}) {
        if (park.isDome) break;
        const float reach = std::fabs(degrees) > 45 ? 46.0f : FenceDistance(park, degrees) + 20.0f;
        const P2 foot = Polar(reach, degrees);
        const float height = 38.0f;
        const float yaw = AngleOf(P2{0, 20} - foot);
        y += Shape("shape: Cylinder, radius: 0.5, height: " + Num(height) + ", pos: " + V3(foot, height / 2) +
                   ", color: \"#9aa3ad\"");
        y += Shape("shape: Box, size: [9, 5, 0.8], rot: [-15, " + Num(yaw) + ", 0], pos: " + V3(foot, height + 2) +
                   ", color: \"#ffffff\", subMesh: 1");
    }
    if (park.isDome) {
        y += "    /roof:\n      MeshRenderer:\n        materials: \"@Prefabs/Stage/StageRoof\"\n        mesh: "
             "[{shape: Lathe, segments: 40, inverted: true, points: [[160, 8, 0], [150, 30, 0], [110, 55, 0], [0, 68, "
             "0]], color: \"#dfe4ea\", topColor: \"#f4f6f9\"}]\n";
    }

    // The one light that stays on.
    if (night) {
        y += "    /DirectionalLight_Night:\n      rot: [55, -20, 0]\n      Light: {type: Directional, color: "
             "\"#f2f4ff\", intensity: 0.95, ambientSky: \"#5a6a8a\", ambientGround: \"#2e3a2e\"}\n";
    } else {
        y += "    /DirectionalLight_Sun:\n      rot: [50, -35, 0]\n      Light: {type: Directional, color: "
             "\"#fff6e6\", intensity: 1.0, ambientSky: \"#9cc4ee\", ambientGround: \"#6f8a5a\"}\n";
    }
    return y;
}

}  // namespace

static Pack::Generator s_Ballparks{
    "Ballparks", [](Pack::Output& out) {
        constexpr std::string_view kClubTable = "master/clubs.yaml";
        if (!out.HasTable(kClubTable)) return;  // a project without clubs has no ballparks
        const Engine::Value master = out.Table(kClubTable);
        // Clubs are numbered in the order of the table, from 1.
        std::map<int, int> homeTeams;
        int clubNumber = 1;
        for (const Engine::Value& team : master["teams"].Items()) {
            homeTeams[static_cast<int>(team["stadiumId"].ToInt().value_or(0))] = clubNumber++;
        }

        out.AddYaml("resources/Prefabs/Stage/Stage", SharedResourcesYaml() + FieldEnvironmentYaml() +
                                                         "BackScreenMesh: {$type: Mesh, shapes: [{shape: Quad, size: "
                                                         "[12, 10, 1]}]}\n");
        out.AddSvg("resources/Prefabs/Stage/scoreboard", ScoreboardSvg());
        out.AddSvg("resources/Prefabs/Stage/roof", RoofSvg());
        out.AddSvg("resources/Prefabs/Stage/homerun_movie", MovieSvg());
        out.AddSvg("resources/Prefabs/Stage/crowd_neutral", CrowdSvg({0, "#8d99ae", "#edf2f4"}, false));
        out.AddSvg("resources/InGame/Sky/sky_day", SkySvg("#2f73c9", "#4f93dc", "#a8d2f4", "#e2f0fa", false));
        out.AddSvg("resources/InGame/Sky/sky_night", SkySvg("#02040f", "#08112a", "#1a2a4e", "#2e4169", true));
        out.AddSvg("resources/InGame/Sky/sky_evening", SkySvg("#262a63", "#6d4a8a", "#ea8558", "#ffc27c", false));
        out.AddYaml("resources/InGame/Sky/Skies",
                    "sky_01: {$type: Material, shader: Unlit/Sky, texture: \"@sky_day\"}\n"
                    "sky_05: {$type: Material, shader: Unlit/Sky, texture: \"@sky_night\"}\n"
                    "sky_06: {$type: Material, shader: Unlit/Sky, texture: \"@sky_evening\"}\n");

        for (const Club& club : kClubs) {
            const std::string folder = "bundles/InGame/Models/Stage/stg_common_audi/";
            const std::string id = Engine::Format("{0:D2}", club.id);
            out.AddSvg(folder + "tex2/stg_" + id + "_audi_a", CrowdSvg(club, false));
            out.AddSvg(folder + "tex2/stg_" + id + "_audi_b", CrowdSvg(club, true));
            out.AddSvg(folder + "tex/stg_" + id + "_audi", CrowdSvg(club, false));
        }

        std::string stageBundles = "$aliases: [";
        for (const Engine::Value& row : master["stadiums"].Items()) {
            Park park;
            park.id = static_cast<int>(row["id"].ToInt().value_or(0));
            park.left = static_cast<float>(row["leftFieldLength"].ToDouble().value_or(100));
            park.right = static_cast<float>(row["rightFieldLength"].ToDouble().value_or(100));
            park.centre = static_cast<float>(row["backBoneLength"].ToDouble().value_or(122));
            park.hasCrowd = row["existsAudienceFlag"].ToBool().value_or(false);
            park.isDome = row["domeStadiumFlag"].ToBool().value_or(false);
            park.showsSky = row["visibleSkyFlag"].ToBool().value_or(true);
            park.homeTeam = homeTeams.contains(park.id) ? homeTeams[park.id] : 0;
            for (const bool night : {false, true}) {
                const std::string stage = Engine::Format(night ? "stgn_{0:D2}" : "stg_{0:D2}", park.id);
                out.AddYaml("resources/Scenes/" + stage, StageYaml(park, night));
                stageBundles += "\"InGame/Models/Stage/" + stage + "\", ";
            }
        }
        stageBundles += "]\n";
        // The stages are scenes of their own; their bundles hold nothing else.
        out.AddYaml("bundles/InGame/Models/Stage/Stages", stageBundles);
    }};
