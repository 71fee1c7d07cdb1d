// The ballparks: one parametric stadium for every stadium record, by day and by night, with the field environment
// (FieldEnvironment.cpp) and the pictures (BallparkArt.cpp) that every stage shares.
//
// Home plate is the origin, +z points to centre field and the foul lines leave home at 45 degrees either side. The
// fence is one closed, convex ring round fair and foul ground, so that a point lies beyond it exactly when every ray
// from inside the field crosses it. Every collider is a plain shape: the ball casts against them many times a step.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/ballparks/BallparkArt.h"
#include "pack/generators/ballparks/BallparkGeometry.h"
#include "pack/generators/ballparks/FieldEnvironment.h"

namespace {

using namespace Pack::Ballpark;

constexpr float kRubberZ = 18.44f;
constexpr float kMoundZ = 17.98f;
constexpr float kMoundFlatRadius = 0.9f;
constexpr float kMoundRadius = 2.74f;
constexpr float kFenceHeight = 3.5f;
/// Where a park's fence stands nearer home than a professional park's (100 m down the lines, 122 m in centre) at the
/// same angle, it stands taller by this much for each metre nearer, so that a park's home runs grow with how near its
/// fence stands, angle by angle: a park that is short down the lines and deep in centre is easy to the corners alone.
/// One height for the whole fence, from the lines' and the centre's shortfall together, stood the centre of such a
/// park taller than a professional one's at much the same distance, and it saw fewer home runs than a professional
/// park. At 1 m a metre, the line that falls at 45 degrees from the top of the professional fence, a fly that comes
/// down at 45 degrees clears both fences or neither, and the steeper high flies clear the nearer one more often: over
/// 600 computer matches the smaller parks then saw home runs on 2.8 % of the plate appearances against 2.0 % in the
/// professional ones, and all parks together on 2.35 %, over the league's 2.05 %. The batted balls of 112 matches,
/// flown again against each park's fence, keep the parks' order at 1.1 m and bring all parks to about 2.2 %.
constexpr float kProfessionalLine = 100.0f;
constexpr float kProfessionalCentre = 122.0f;
constexpr float kFenceRisePerMetreNearer = 1.1f;
/// A fence more than two metres nearer than a professional one stands taller still, by this much for each metre
/// beyond those two, as the walls of real parks with short fences stand high: some of the flies that would just clear
/// it come down off the wall. The professional parks, none more than a metre short, keep their fences. Over 600
/// computer matches, with the outfielders throwing straight from up to 60 m, the smaller parks' home runs went from
/// 2.61 to 2.31 % of the plate appearances at 0.15 m a metre (the professional parks 1.74 %), all parks together from
/// 2.16 to 2.02 %. At 0.5 m a metre the smaller parks saw no more home runs than the professional ones (1.74 %), the
/// high-school ground's 21 m walls almost none. With straight throws from up to 72 m and the right fielder nearer the
/// line, on other seeds, 0.15 m a metre left the smaller parks 2.05 to 2.13 % against the professional parks' 2.05 to
/// 2.11 %; at 0.10 m over 1,200 matches they see 2.15 % against 1.94 %, all parks 2.05 %.
constexpr float kShortFenceFreeShortfall = 2.0f;
constexpr float kShortFenceExtraRise = 0.10f;
constexpr float kBoundaryBehindFence = 0.3f;
constexpr float kNetBehindPadding = 0.05f;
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

/// The height of the fair fence at an angle of fair ground.
float FenceHeight(const Park& park, float degrees) {
    Park professional;
    professional.left = kProfessionalLine;
    professional.right = kProfessionalLine;
    professional.centre = kProfessionalCentre;
    const float nearer = FenceDistance(professional, degrees) - FenceDistance(park, degrees);
    return kFenceHeight + kFenceRisePerMetreNearer * std::max(0.0f, nearer) +
           kShortFenceExtraRise * std::max(0.0f, nearer - kShortFenceFreeShortfall);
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

// --- materials ----------------------------------------------------------------------------------------------------

using Pack::Club;
using Pack::ClubOf;
using Pack::kClubs;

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

/// A path whose points stand at heights of their own.
std::string PathAt(const std::vector<P2>& points, const std::vector<float>& heights) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ", " : "") + V3(points[i], heights[i]);
    return text + "]";
}

/// The points moved `distance` further from home plate.
std::vector<P2> Farther(const std::vector<P2>& points, float distance) {
    std::vector<P2> moved;
    for (const P2& point : points) moved.push_back(point * ((Length(point) + distance) / Length(point)));
    return moved;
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

    // The fair arc's fence, from pole to pole, and the foul ground's, from the right pole round the backstop. The
    // fair fence has a height at each point of the arc; the foul ground's stands at the padding's.
    std::vector<float> fairHeights;
    for (int i = 0; i <= kArcSegments; ++i) {
        fairHeights.push_back(FenceHeight(park, -45.0f + 90.0f * static_cast<float>(i) / kArcSegments));
    }
    const float tallest = *std::max_element(fairHeights.begin(), fairHeights.end());
    const bool hasNet = tallest > kFenceHeight;
    // A wall's top runs parallel to its foot: a fair fence whose height changes along the arc stands on a foot that
    // drops below the ground by as much as it is lower than its tallest point, where the ground hides it and no ball
    // goes. `fairWall` stands a wall of `height` whose top lies `below` the fence's top all along the arc.
    std::vector<P2> foulSide(ring.begin() + arcEnd, ring.end());
    foulSide.push_back(ring.front());
    const auto wall = [](const std::vector<P2>& points, float from, float height, const std::string& extra) {
        return Shape("shape: Wall, points: " + Path(points, from) + ", height: " + Num(height) + extra);
    };
    const auto fairWall = [&fairHeights](const std::vector<P2>& points, float below, float height,
                                         const std::string& extra) {
        std::vector<float> feet;
        for (const float h : fairHeights) feet.push_back(h - below - height);
        return Shape("shape: Wall, points: " + PathAt(points, feet) + ", height: " + Num(height) + extra);
    };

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
    y += "    /collision_fence:\n      MeshCollider:\n        mesh:\n" + fairWall(arc, 0, tallest, "") +
         wall(foulSide, 0, kFenceHeight, "");
    // The padding, with a yellow line along the fence's top; a taller fence stands as a ball net over the padding, hung
    // just behind it from the ground up.
    const std::string pad = ", color: \"" + Colour(night, "#1f5a3a", "#1a4a30") + "\"";
    const std::string net = ", color: \"" + Colour(night, "#5f6d74", "#434d52") + "\"";
    const std::string line = ", color: \"#f4d35e\"";
    const float padTop = kFenceHeight - 0.25f;
    y += "      MeshRenderer:\n        materials: \"@Prefabs/Stage/StagePad\"\n        mesh:\n" +
         wall(arc, 0, padTop, pad) + wall(foulSide, 0, padTop, pad) +
         (hasNet ? fairWall(Farther(arc, kNetBehindPadding), 0.25f, tallest, net) : std::string()) +
         fairWall(arc, 0, 0.25f, line) + wall(foulSide, padTop, 0.25f, line);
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
    y += "    /homeruncollision:\n      MeshCollider:\n        mesh: [{shape: Wall, points: " +
         PathAt(arc, fairHeights) + ", height: " + Num(kHomeRunWallTop - kFenceHeight) + "}";
    // Behind a fence taller than the padding the boundary also stands below its top, a little back and from a metre
    // up to the fence's tallest point, where no ball reaches without having crossed over the fence first: the stage
    // measures the distance to the boundary 5 m up, and the batter's follow-through looks for it along the ground,
    // where it stays clear.
    if (hasNet) {
        y += ", {shape: Wall, points: " + Path(Farther(arc, kBoundaryBehindFence), 1) +
             ", height: " + Num(tallest - 1) + "}";
    }
    y += "]\n";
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
