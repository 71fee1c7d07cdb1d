// The world map of the home scene: Japan's regions as low slabs on a blue sea, each cut from the outline of its island
// by the nearest of the regions' centres there, with a white border, brown cliffs and a locator above it that is the
// map camera's place over the region. From the same cells come the region models shown on their own, the materials
// of the win-streak colours and the map's effects.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/widgets/SpriteAtlas.h"
#include "pack/Generator.h"
#include "pack/generators/Numbers.h"

namespace {

struct P {
    float x = 0;
    float z = 0;
};

P operator-(P a, P b) {
    return {a.x - b.x, a.z - b.z};
}

float Dot(P a, P b) {
    return a.x * b.x + a.z * b.z;
}

float Cross(P a, P b) {
    return a.x * b.z - a.z * b.x;
}

using Loop = std::vector<P>;

/// Degrees of longitude and latitude, as a map draws them.
struct LonLat {
    float lon;
    float lat;
};

// Map units: 8 to a degree of latitude, and a degree of longitude shortened as it is near 38 degrees north, so that
// the camera at its highest sees most of the country and, low enough for the name tags, two or three regions.
constexpr float kUnitsPerDegree = 8;
constexpr float kLonScale = 0.8f;
constexpr float kCentreLon = 137.5f;
constexpr float kCentreLat = 38.0f;

P Project(LonLat at) {
    return {(at.lon - kCentreLon) * kUnitsPerDegree * kLonScale, (at.lat - kCentreLat) * kUnitsPerDegree};
}

enum Island { kHokkaido, kHonshu, kShikoku, kKyushu, kOkinawa, kIslands };

// Coastlines, coarse but recognisable, running round each island.
const std::array<std::vector<LonLat>, kIslands>& Coasts() {
    static const std::array<std::vector<LonLat>, kIslands> coasts = {{
        // Hokkaido
        {{140.0f, 41.4f},   {140.1f, 42.0f},  {139.8f, 42.3f},  {140.0f, 42.7f},  {140.45f, 43.35f}, {141.0f, 43.2f},
         {141.4f, 43.6f},   {141.65f, 44.3f}, {141.7f, 45.0f},  {141.95f, 45.5f}, {142.5f, 45.05f},  {143.3f, 44.35f},
         {144.25f, 44.0f},  {145.0f, 44.15f}, {145.3f, 44.35f}, {145.1f, 43.75f}, {145.8f, 43.35f},  {145.3f, 43.2f},
         {144.4f, 42.95f},  {143.6f, 42.6f},  {143.3f, 41.95f}, {142.5f, 42.3f},  {141.65f, 42.6f},  {140.95f, 42.3f},
         {140.55f, 42.55f}, {140.3f, 42.25f}, {140.7f, 41.95f}, {141.2f, 41.8f},  {140.7f, 41.75f},  {140.35f, 41.45f}},
        // Honshu
        {{141.45f, 41.4f},  {141.5f, 40.6f},   {141.85f, 40.0f},  {142.05f, 39.55f}, {141.65f, 38.95f},
         {141.5f, 38.3f},   {141.0f, 38.25f},  {141.0f, 37.6f},   {140.95f, 36.9f},  {140.6f, 36.3f},
         {140.85f, 35.75f}, {140.4f, 35.2f},   {139.92f, 34.9f},  {139.86f, 35.3f},  {140.05f, 35.6f},
         {139.8f, 35.65f},  {139.65f, 35.4f},  {139.65f, 35.15f}, {139.15f, 35.25f}, {139.15f, 35.05f},
         {138.85f, 34.6f},  {138.75f, 35.05f}, {138.4f, 34.65f},  {137.6f, 34.65f},  {137.0f, 34.6f},
         {137.05f, 34.8f},  {136.85f, 35.05f}, {136.6f, 34.75f},  {136.9f, 34.45f},  {136.5f, 34.2f},
         {136.1f, 33.8f},   {135.77f, 33.45f}, {135.15f, 33.9f},  {135.1f, 34.25f},  {135.4f, 34.65f},
         {135.2f, 34.7f},   {134.7f, 34.8f},   {134.0f, 34.6f},   {133.4f, 34.35f},  {132.45f, 34.35f},
         {131.9f, 34.0f},   {131.4f, 33.95f},  {130.9f, 33.95f},  {130.9f, 34.3f},   {131.4f, 34.45f},
         {132.1f, 34.9f},   {132.65f, 35.4f},  {133.05f, 35.57f}, {133.3f, 35.5f},   {134.2f, 35.55f},
         {134.8f, 35.65f},  {135.2f, 35.75f},  {135.45f, 35.5f},  {135.9f, 35.7f},   {136.05f, 35.65f},
         {136.15f, 36.2f},  {136.65f, 36.55f}, {136.75f, 37.0f},  {137.3f, 37.5f},   {137.0f, 37.05f},
         {137.2f, 36.8f},   {137.6f, 36.95f},  {138.25f, 37.15f}, {139.05f, 37.9f},  {139.45f, 38.3f},
         {139.8f, 38.9f},   {140.0f, 39.4f},   {139.75f, 39.95f}, {140.05f, 40.3f},  {139.9f, 40.6f},
         {140.3f, 41.2f},   {140.75f, 40.85f}, {141.15f, 41.1f},  {140.9f, 41.5f}},
        // Shikoku
        {{134.6f, 34.2f},
         {134.75f, 33.8f},
         {134.2f, 33.25f},
         {133.55f, 33.5f},
         {133.0f, 32.75f},
         {132.5f, 32.9f},
         {132.4f, 33.35f},
         {132.0f, 33.35f},
         {132.7f, 33.85f},
         {133.0f, 34.05f},
         {133.5f, 33.98f},
         {134.05f, 34.35f}},
        // Kyushu
        {{130.9f, 33.9f},  {131.0f, 33.6f},  {131.65f, 33.65f}, {131.6f, 33.25f}, {131.95f, 33.0f}, {131.45f, 31.9f},
         {131.1f, 31.35f}, {130.7f, 31.0f},  {130.7f, 31.5f},   {130.55f, 31.6f}, {130.2f, 31.25f}, {130.2f, 31.8f},
         {130.4f, 32.2f},  {130.6f, 32.65f}, {130.35f, 32.75f}, {130.2f, 32.75f}, {129.85f, 32.7f}, {129.75f, 33.1f},
         {129.6f, 33.35f}, {130.0f, 33.45f}, {130.4f, 33.6f}},
        // Okinawa's main island
        {{127.68f, 26.21f},
         {127.72f, 26.08f},
         {127.85f, 26.18f},
         {128.0f, 26.5f},
         {128.33f, 26.82f},
         {128.26f, 26.87f},
         {128.1f, 26.75f},
         {127.85f, 26.62f},
         {127.9f, 26.45f},
         {127.7f, 26.35f}},
    }};
    return coasts;
}

/// Okinawa is drawn in a box in the sea west of Kyushu, as maps of the country do.
constexpr P kOkinawaInsetCentre{-58, -40};

struct Site {
    int id;
    Island island;
    LonLat at;  ///< near the middle of the region, on land
};

const std::vector<Site>& Sites() {
    static const std::vector<Site> sites = {
        {1, kHokkaido, {142.8f, 43.4f}},  {2, kHonshu, {140.8f, 40.75f}},   {3, kHonshu, {141.35f, 39.6f}},
        {4, kHonshu, {140.9f, 38.45f}},   {5, kHonshu, {140.3f, 39.7f}},    {6, kHonshu, {140.05f, 38.5f}},
        {7, kHonshu, {140.2f, 37.4f}},    {8, kHonshu, {140.3f, 36.3f}},    {9, kHonshu, {139.8f, 36.7f}},
        {10, kHonshu, {139.0f, 36.5f}},   {11, kHonshu, {139.35f, 36.0f}},  {12, kHonshu, {140.2f, 35.5f}},
        {13, kHonshu, {139.7f, 35.75f}},  {14, kHonshu, {139.3f, 35.66f}},  {15, kHonshu, {139.3f, 35.42f}},
        {16, kHonshu, {138.9f, 37.5f}},   {17, kHonshu, {137.2f, 36.6f}},   {18, kHonshu, {136.7f, 36.75f}},
        {19, kHonshu, {136.2f, 35.9f}},   {20, kHonshu, {138.6f, 35.6f}},   {21, kHonshu, {138.0f, 36.1f}},
        {22, kHonshu, {137.0f, 35.8f}},   {23, kHonshu, {138.3f, 35.05f}},  {24, kHonshu, {137.2f, 35.0f}},
        {25, kHonshu, {136.4f, 34.5f}},   {26, kHonshu, {136.1f, 35.2f}},   {27, kHonshu, {135.5f, 35.25f}},
        {28, kHonshu, {135.5f, 34.6f}},   {29, kHonshu, {134.8f, 35.0f}},   {30, kHonshu, {135.9f, 34.3f}},
        {31, kHonshu, {135.4f, 33.9f}},   {32, kHonshu, {133.8f, 35.4f}},   {33, kHonshu, {132.5f, 35.0f}},
        {34, kHonshu, {133.8f, 34.9f}},   {35, kHonshu, {132.7f, 34.55f}},  {36, kHonshu, {131.5f, 34.2f}},
        {37, kShikoku, {134.3f, 33.9f}},  {38, kShikoku, {134.0f, 34.22f}}, {39, kShikoku, {132.8f, 33.6f}},
        {40, kShikoku, {133.3f, 33.3f}},  {41, kKyushu, {130.7f, 33.5f}},   {42, kKyushu, {130.1f, 33.3f}},
        {43, kKyushu, {129.85f, 32.95f}}, {44, kKyushu, {130.8f, 32.6f}},   {45, kKyushu, {131.4f, 33.2f}},
        {46, kKyushu, {131.3f, 32.2f}},   {47, kKyushu, {130.5f, 31.5f}},   {48, kOkinawa, {127.95f, 26.5f}},
    };
    return sites;
}

/// The outline of an island in map units, Okinawa moved into its box.
Loop IslandLoop(Island island) {
    Loop loop;
    for (const LonLat& at : Coasts()[island]) loop.push_back(Project(at));
    if (island == kOkinawa) {
        P centre;
        for (const P& p : loop) centre = {centre.x + p.x / loop.size(), centre.z + p.z / loop.size()};
        for (P& p : loop) p = {p.x - centre.x + kOkinawaInsetCentre.x, p.z - centre.z + kOkinawaInsetCentre.z};
    }
    return loop;
}

P SitePoint(const Site& site) {
    if (site.island != kOkinawa) return Project(site.at);
    const Loop shifted = IslandLoop(kOkinawa);
    Loop raw;
    for (const LonLat& at : Coasts()[kOkinawa]) raw.push_back(Project(at));
    const P offset = shifted[0] - raw[0];
    const P p = Project(site.at);
    return {p.x + offset.x, p.z + offset.z};
}

/// Keeps the part of the loop where Dot(p, normal) <= limit.
Loop Clip(const Loop& loop, P normal, float limit) {
    Loop out;
    for (size_t i = 0; i < loop.size(); ++i) {
        const P a = loop[i];
        const P b = loop[(i + 1) % loop.size()];
        const float da = Dot(a, normal) - limit;
        const float db = Dot(b, normal) - limit;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const float t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t});
        }
    }
    return out;
}

float Area(const Loop& loop) {
    float area = 0;
    for (size_t i = 0; i < loop.size(); ++i) area += Cross(loop[i], loop[(i + 1) % loop.size()]);
    return area / 2;
}

/// Drops repeated points and the needles that clipping a bent coast can leave, where the outline doubles back.
Loop Clean(Loop loop) {
    bool changed = true;
    while (changed && loop.size() > 3) {
        changed = false;
        for (size_t i = 0; i < loop.size() && loop.size() > 3; ++i) {
            const P a = loop[(i + loop.size() - 1) % loop.size()];
            const P b = loop[i];
            const P c = loop[(i + 1) % loop.size()];
            const P ab = b - a;
            const P bc = c - b;
            const bool repeated = Dot(ab, ab) < 1e-4f;
            const bool straight = std::fabs(Cross(ab, bc)) < 1e-3f;
            if (repeated || straight) {
                loop.erase(loop.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return loop;
}

/// The region's cell: its island cut by the half-way lines to every other centre of the island.
Loop Cell(const Site& site) {
    Loop loop = IslandLoop(site.island);
    const P s = SitePoint(site);
    for (const Site& other : Sites()) {
        if (other.id == site.id || other.island != site.island) continue;
        const P o = SitePoint(other);
        loop = Clip(loop, o - s, (Dot(o, o) - Dot(s, s)) / 2);
    }
    loop = Clean(loop);
    if (Area(loop) < 0) std::reverse(loop.begin(), loop.end());
    return loop;
}

std::string Num(float value) {
    return Pack::TrimmedNumber(value, 3);
}

// Heights in map units: the land's top, its cliffs' foot and the sea.
constexpr float kTop = 0.15f;
constexpr float kFoot = -0.3f;
constexpr float kSea = -0.25f;
constexpr float kBorderWidth = 0.12f;
/// Half the side of Okinawa's box.
constexpr float kInsetHalf = 6;

// Where the camera rig stands over a region: above it and back toward the south, so that the camera, tilted down by
// kCameraPitch, looks at the region's centre.
constexpr float kLocatorHeight = 14;
constexpr float kCameraPitch = 52;
// Hokkaido is one region as large as a dozen of Honshu's: over it the camera stands as high as the name tags allow
// (they hide from 20), so that its coasts and the sea around it are in view and not its land alone.
constexpr float kHokkaidoLocatorHeight = 19.5f;

std::string Points(const Loop& loop, P centre, float y, bool closed, bool flat) {
    std::string text = "[";
    const size_t count = loop.size() + (closed ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        const P p = loop[i % loop.size()];
        if (i > 0) text += ", ";
        text += flat ? "[" + Num(p.x - centre.x) + ", " + Num(p.z - centre.z) + "]"
                     : "[" + Num(p.x - centre.x) + ", " + Num(y) + ", " + Num(p.z - centre.z) + "]";
    }
    return text + "]";
}

/// A region's shapes, about its centre: the top in the second material, the cliffs and the border in the first.
std::string RegionShapes(const Loop& loop, P centre, const std::string& pad) {
    std::string y;
    y += pad + "- {shape: Polygon, subMesh: 1, pos: [0, " + Num(kTop) +
         ", 0], points: " + Points(loop, centre, 0, false, true) + "}\n";
    y += pad + "- {shape: Wall, subMesh: 0, color: \"#b59a74\", height: " + Num(kTop - kFoot) +
         ", points: " + Points(loop, centre, kFoot, true, false) + "}\n";
    y += pad + "- {shape: Ribbon, subMesh: 0, color: \"#fbf7ee\", width: " + Num(kBorderWidth) +
         ", points: " + Points(loop, centre, kTop + 0.02f, true, false) + "}\n";
    return y;
}

constexpr const char* kMaterials = "[\"@Home/Map/Materials/WorldMapBase\", \"@Home/Map/Materials/WorldMapMat_00\"]";

/// The world model: every region under its part, the sea, and Okinawa's box.
std::string WorldModelYaml(const std::vector<Loop>& cells) {
    std::string y = "# The world map of the regions, in map units; generated.\nmap_worldmap_01:\n";
    y += "  /sea:\n    MeshRenderer:\n      materials: \"@Home/Map/Materials/WorldMapSea\"\n      mesh: [{shape: "
         "Ground, size: [700, 1, 700], pos: [0, " +
         Num(kSea) + ", 0]}]\n";
    y += "  /light:\n    rot: [58, -25, 0]\n    Light: {type: Directional, color: \"#fff8ec\", intensity: 0.55, "
         "ambientSky: \"#a4adbd\", ambientGround: \"#5a5650\"}\n";
    const P box = kOkinawaInsetCentre;
    y += "  /okinawa_frame:\n    MeshRenderer:\n      materials: \"@Home/Map/Materials/WorldMapBase\"\n      mesh: "
         "[{shape: Ribbon, color: \"#dfe9f5\", width: 0.15, points: [[" +
         Num(box.x - kInsetHalf) + ", " + Num(kSea + 0.05f) + ", " + Num(box.z - kInsetHalf) + "], [" +
         Num(box.x - kInsetHalf) + ", " + Num(kSea + 0.05f) + ", " + Num(box.z + kInsetHalf) + "], [" +
         Num(box.x + kInsetHalf) + ", " + Num(kSea + 0.05f) + ", " + Num(box.z + kInsetHalf) + "], [" +
         Num(box.x + kInsetHalf) + ", " + Num(kSea + 0.05f) + ", " + Num(box.z - kInsetHalf) + "], [" +
         Num(box.x - kInsetHalf) + ", " + Num(kSea + 0.05f) + ", " + Num(box.z - kInsetHalf) + "]]}]\n";
    for (size_t i = 0; i < Sites().size(); ++i) {
        const Site& site = Sites()[i];
        const float height = site.island == kHokkaido ? kHokkaidoLocatorHeight : kLocatorHeight;
        const float back = height / std::tan(kCameraPitch * 3.14159265f / 180);
        const P centre = SitePoint(site);
        const std::string number = Engine::Format("{0:D2}", site.id);
        y += "  /map_regionparts_" + number + ":\n";
        y += "    pos: [" + Num(centre.x) + ", 0, " + Num(centre.z) + "]\n";
        y += "    MeshRenderer:\n      materials: " + std::string(kMaterials) + "\n      mesh:\n";
        y += RegionShapes(cells[i], centre, "        ");
        y += "    /locator_" + number + ": {pos: [0, " + Num(height) + ", " + Num(-back) + "]}\n";
    }
    return y;
}

// The screens that show one region draw it in interface units, a pixel to a unit at the reference size, with the
// camera looking straight ahead: the slab is enlarged so that Tokyo, at the screens' scale of 1, is about as wide as
// the club's logo beside it, and tipped back so that its top faces the viewer as the map's camera sees it.
constexpr float kStageUnitsPerMapUnit = 40;
constexpr float kStageTilt = -58;

/// A region on its own, about its centre, for the screens that show one region.
std::string RegionModelYaml(int modelId, const Loop& cell, P centre) {
    const std::string name = Engine::Format("map_regionparts_{0:D3}", modelId);
    std::string y = name + ":\n  /model:\n    rot: [" + Num(kStageTilt) + ", 0, 0]\n    scale: [" +
                    Num(kStageUnitsPerMapUnit) + ", " + Num(kStageUnitsPerMapUnit) + ", " + Num(kStageUnitsPerMapUnit) +
                    "]\n    MeshRenderer:\n      materials: " + std::string(kMaterials) + "\n      mesh:\n";
    y += RegionShapes(cell, centre, "        ");
    return y;
}

/// The win-streak colours, from the plain land of a region never played to the gold of five wins running, and the
/// stripes that drift across the coloured ones.
std::string MaterialsYaml() {
    static constexpr std::array<const char*, 6> kColours{"#d9cfa8", "#cfe58a", "#7fc85a",
                                                         "#3fbf9f", "#4a8fe6", "#f2b431"};
    std::string y = "# The map's materials; slot 1 of a region carries its colour. Generated.\n";
    y += "WorldMapBase: {$type: Material, shader: Lit/Opaque}\n";
    y += "WorldMapSea: {$type: Material, shader: Lit/Opaque, color: \"#2f6fb3\"}\n";
    for (size_t i = 0; i < kColours.size(); ++i) {
        y += "WorldMapMat_0" + std::to_string(i) + ": {$type: Material, shader: Lit/Opaque, color: \"" +
             std::string(kColours[i]) + "\"";
        y += i == 0 ? "}\n" : ", texture: \"@WorldMapStripes\", scale: [3, 3]}\n";
    }
    return y;
}

std::string StripesSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
           R"(<rect width="64" height="64" fill="#ffffff"/>)"
           R"(<path d="M0 40 L24 64 L40 64 L0 24 Z M24 0 L64 40 L64 24 L40 0 Z" fill="#eef2f6"/></svg>)";
}

/// The sparkle of a region won five times running: stars that come and go over it, and a coloured glow.
std::string Win5EffectYaml(const std::string& name) {
    std::string y = name + ":\n";
    y += "  /star:\n    pos: [0, 0.4, 0]\n";
    y += "    ParticleSystem: {duration: 1, loop: true, rate: 6, shape: Sphere, radius: 1.2, lifetime: [0.8, 1.4], "
         "speed: [0.05, 0.15], size: [0.25, 0.45], endScale: 0.2, look: Star, additive: true, color: \"#fff2a8\", "
         "spin: [-60, 60], fade: [0.2, 0.6]}\n";
    y += "  /color:\n    pos: [0, 0.2, 0]\n";
    y += "    ParticleSystem: {duration: 2, loop: true, rate: 3, shape: Sphere, radius: 1, lifetime: [1.5, 2.5], "
         "speed: [0, 0.06], size: [1, 1.6], endScale: 1.3, look: Glow, additive: true, color: \"#ffc84a80\", fade: "
         "[0.3, 0.6]}\n";
    return y;
}

/// A region just won: a ring and a burst of confetti over it.
std::string WinEffectYaml(const std::string& name) {
    std::string y = name + ":\n";
    y += "  ParticleSystem: {duration: 0.2, burst: 60, shape: Sphere, radius: 0.3, lifetime: [1.2, 2.2], speed: [1, "
         "2.5], gravity: 1, drag: 1, size: [0.15, 0.3], look: Star, additive: true, color: \"#ffe27a\", palette: "
         "[\"#ff6b6b\", \"#ffe27a\", \"#6bd3ff\", \"#9cff6b\"], spin: [-180, 180], fade: [0, 0.7]}\n";
    y += "  /Ring:\n    pos: [0, 0.5, 0]\n    ParticleSystem: {duration: 0.2, burst: 1, lifetime: 1.2, size: 2, "
         "endScale: 4, look: Ring, additive: true, color: \"#fff4c0\", fade: [0, 0.8]}\n";
    return y;
}

/// A full-screen effect of the map, in interface units: the emblem grows in, holds and fades, with sparks.
std::string ScreenEffectYaml(const std::string& name, const std::string& colour) {
    std::string y = name + ":\n";
    y += "  Animator:\n    controller:\n      clips:\n        - name: show\n          tracks:\n";
    y += "            - {path: Emblem, property: scale, blend: Ease, keys: [[0, 0.2, 0.2, 1], [0.35, 1.15, 1.15, 1], "
         "[0.5, 1, 1, 1], [2.2, 1, 1, 1], [2.6, 1.3, 1.3, 1]]}\n";
    y += "            - {path: Emblem, property: active, keys: [[0, 1], [2.6, 0]]}\n";
    y += "      states: [{name: Base.show, clip: show}]\n";
    y += "  /Emblem:\n    SpriteRenderer: {texture: \"@map_effect_emblem\", size: [420, 420], color: \"" + colour +
         "\"}\n";
    y += "  /Sparks:\n    ParticleSystem: {duration: 0.3, burst: 40, shape: Sphere, radius: 60, lifetime: [0.8, 1.6], "
         "speed: [150, 420], drag: 2, size: [18, 34], look: Star, additive: true, color: \"#ffe27a\", spin: "
         "[-180, 180], fade: [0, 0.6]}\n";
    return y;
}

/// A ribbon plate in the colour given, lettered in white over a dark outline: the pictures that name the next title in
/// the map screen's header, and the one that says a title was won. The lettering shrinks to fit between the ribbon's
/// notched ends.
Engine::Bytes TitlePlatePng(const std::string& colour, const std::string& words, int width, int height) {
    const int top = height * 7 / 40;
    const int bottom = height - top;
    const int notch = height * 3 / 20;
    Engine::SpriteArt plate;
    plate.size = {static_cast<float>(width), static_cast<float>(height)};
    plate.svg = Engine::Format(R"svg(<path d="M4 {0} L{1} {0} L{2} {3} L{1} {4} L4 {4} L{5} {3} Z" fill="{6}" )svg"
                               R"svg(stroke="#ffffff" stroke-width="3"/>)svg",
                               top, width - 4, width - 4 - notch, height / 2, bottom, 4 + notch, colour);
    Engine::Image image = plate.Rasterise();

    Engine::SpriteArt lettering;
    const int margin = notch + 12;
    lettering.size = {static_cast<float>(width - 2 * margin), static_cast<float>(height)};
    lettering.text = words;
    lettering.fontSize = (bottom - top) * 3 / 5;
    lettering.outline = 3;
    lettering.outlineColor = Engine::Color(0.07f, 0.15f, 0.3f, 1);
    const Engine::Image letters = lettering.Rasterise();
    for (int y = 0; y < letters.Height(); ++y) {
        for (int x = 0; x < letters.Width(); ++x) {
            const Engine::Color32 over = letters.At(x, y);
            if (over.a == 0) continue;
            Engine::Color32& under = image.At(margin + x, y);
            const float alpha = over.a / 255.f;
            const auto mix = [alpha](uint8_t o, uint8_t u) {
                return static_cast<uint8_t>(std::lround(o * alpha + u * (1 - alpha)));
            };
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), std::max(under.a, over.a)};
        }
    }
    return image.EncodePng();
}

/// A region's logo for the status header and the profiles: the region's own outline, white on the frame, north up, so
/// that each region's logo is its shape on the map.
std::string RegionLogoSvg(const Loop& cell) {
    constexpr float kSide = 96;
    constexpr float kInner = 76;
    float minX = cell.front().x;
    float maxX = minX;
    float minZ = cell.front().z;
    float maxZ = minZ;
    for (const P& p : cell) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    const float scale = kInner / std::max({maxX - minX, maxZ - minZ, 1e-3f});
    const float midX = (minX + maxX) / 2;
    const float midZ = (minZ + maxZ) / 2;
    std::string path;
    for (const P& p : cell) {
        path += (path.empty() ? "M" : " L") + Num(kSide / 2 + (p.x - midX) * scale) + " " +
                Num(kSide / 2 - (p.z - midZ) * scale);
    }
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)svg"
           R"svg(<path d=")svg" +
           path + R"svg( Z" fill="#ffffff" stroke="#14213d" stroke-width="4" stroke-linejoin="round"/></svg>)svg";
}

std::string EmblemSvg() {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)svg"
           R"svg(<defs><radialGradient id="g" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="#fff6c2"/>)svg"
           R"svg(<stop offset="1" stop-color="#e39a1c"/></radialGradient></defs>)svg"
           R"svg(<circle cx="128" cy="128" r="112" fill="#13264d" stroke="#ffd45a" stroke-width="10"/>)svg"
           R"svg(<path d="M60 170 L52 92 L92 124 L128 68 L164 124 L204 92 L196 170 Z" fill="url(#g)" )svg"
           R"svg(stroke="#5a2a00" stroke-width="6" stroke-linejoin="round"/>)svg"
           R"svg(<rect x="60" y="176" width="136" height="22" rx="6" fill="url(#g)" stroke="#5a2a00" stroke-width="6"/>)svg"
           R"svg(</svg>)svg";
}

}  // namespace

static Pack::Generator s_WorldMap{
    "WorldMap", [](Pack::Output& out) {
        std::vector<Loop> cells;
        for (const Site& site : Sites()) cells.push_back(Cell(site));
        out.AddYaml("bundles/Home/Map/Prefabs/WorldMap/map_worldmap_01", WorldModelYaml(cells));

        std::string models = "# The regions on their own; Okinawa's 49 is the one seen from above. Generated.\n";
        for (size_t i = 0; i < Sites().size(); ++i) {
            const P centre = SitePoint(Sites()[i]);
            models += RegionModelYaml(Sites()[i].id, cells[i], centre);
            if (Sites()[i].id == 48) models += RegionModelYaml(49, cells[i], centre);
        }
        out.AddYaml("bundles/Home/Map/Prefabs/RegionParts/RegionParts", models);
        for (size_t i = 0; i < Sites().size(); ++i) {
            out.AddSvg(Engine::Format("bundles/Home/Map/Textures/RegionLogo/logo_region_{0:D2}", Sites()[i].id),
                       RegionLogoSvg(cells[i]));
        }

        out.AddSvg("bundles/Home/Map/Materials/WorldMapStripes", StripesSvg());
        out.AddYaml("bundles/Home/Map/Materials/Materials", MaterialsYaml());

        std::string win5 = "# The sparkle of a region won five times running; generated.\n";
        std::string home = "# Effects of the home map; generated.\n";
        for (int id = 1; id <= 49; ++id) win5 += Win5EffectYaml(Engine::Format("ef-740{0:D2}", id));
        for (int id = 1; id <= 48; ++id) home += WinEffectYaml(Engine::Format("ef-720{0:D2}", id));
        // The burst over a region's name tag, in interface units.
        home +=
            "ef-73001:\n  ParticleSystem: {duration: 0.2, burst: 24, shape: Sphere, radius: 10, lifetime: [0.5, 1], "
            "speed: [60, 160], drag: 2, size: [12, 22], look: Star, additive: true, color: \"#ffe27a\", fade: [0, "
            "0.6]}\n";
        out.AddYaml("bundles/Effects/ef-Home5Win/Effects", win5);
        out.AddYaml("bundles/Effects/ef-Home/Effects", home);

        std::string map =
            "# Titles won and the league's steps toward the whole country, shown over the map; generated.\n";
        for (int area = 1; area <= 9; ++area) {
            for (int count = 1; count <= 9; ++count) {
                map += ScreenEffectYaml(Engine::Format("ef-7{0:D2}1{1}", area, count), "#ffffff");
            }
        }
        for (int step = 1; step <= 5; ++step) map += ScreenEffectYaml(Engine::Format("ef-7001{0}", step), "#bfe4ff");
        out.AddSvg("bundles/Effects/ef-Map/map_effect_emblem", EmblemSvg());

        // The title pictures of the map screen's header: the title to win next, for the country and for each group,
        // where the first level is winning every region once and the later ones a win streak in each of them; the
        // figure of the streak stands beside the picture. And the ribbon that stands in the group's place once its
        // title has been won.
        const std::string titles = "bundles/Home/Map/Textures/";
        out.AddFile(titles + "MapTitle/map_txt_zenkoku_1.png", TitlePlatePng("#3a5a9a", "全国制覇", 240, 80));
        out.AddFile(titles + "MapTitle/map_txt_zenkoku_2.png", TitlePlatePng("#c9861a", "全国連勝制覇", 240, 80));
        static constexpr std::array<const char*, 10> kGroupColours{"#7a7a7a", "#3d7fd0", "#3aa37a", "#d05a3d",
                                                                   "#8a5ad0", "#d0a03d", "#3db8d0", "#5ab03d",
                                                                   "#d03d7f", "#e07a2a"};
        const Engine::Value regions = out.Table("master/regions.yaml");
        if (const Engine::Value* groups = regions.Find("groups")) {
            for (const Engine::Value& group : groups->Items()) {
                const int id = static_cast<int>(group["id"].ToInt().value_or(0));
                if (id < 1 || id > 9) continue;
                const std::string name = group["name"].Text();
                for (int look = 1; look <= 3; ++look) {
                    out.AddFile(Engine::Format(titles + "GroupWinCountTitle/league_title_{0:D2}_{1}.png", id, look),
                                TitlePlatePng(kGroupColours[static_cast<size_t>(id)],
                                              look == 1 ? name + "制覇" : name + "連勝制覇", 240, 80));
                }
            }
        }
        out.AddFile(titles + "GroupWinCountTitle/league_title_get_after.png",
                    TitlePlatePng("#d9971a", "称号獲得！", 600, 110));
        out.AddYaml("bundles/Effects/ef-Map/Effects", map);
    }};
