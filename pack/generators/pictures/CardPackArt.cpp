// The card packs' pictures and the pack-opening stage. Every pack kind of the master table gets a foil wrapper in the
// colours of its rarity (league packs) or of its club (club packs), as a material of its own bundle that the stage's
// pack surfaces take on, and as a picture for the screens. The stage is one family of templates: the camera rig, the
// pack that opens and deals its cards, a turn-over for each rarity (the rarer, the longer and louder its burst), the
// promotion burst and the glows behind the rare cards of the result list. Sizes are interface units; the stage's
// camera stands where a perspective view matches the interface at depth 0.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/Patterns.h"
#include "pack/generators/StrokeFont.h"

namespace {

using Engine::Format;
using Pack::Fill;

constexpr int kPackWidth = 400;
constexpr int kPackHeight = 560;
/// Where a perspective camera of 30 degrees sees 1280 units of height at depth 0.
constexpr int kCameraDistance = 2388;

struct Look {
    const char* light;  ///< top of the foil
    const char* dark;   ///< bottom of the foil
    const char* trim;   ///< stripes and rim
    const char* glow;   ///< the light around it on the stage
};

/// League packs by rarity 1 to 4: bronze, silver, gold, platinum.
constexpr Look kRarityLooks[] = {
    {"#f0b27a", "#8a4b1c", "#ffe0c0", "#ffb26b"},
    {"#f4f7fb", "#8793a6", "#ffffff", "#d8e6ff"},
    {"#ffe58a", "#c98a00", "#fff6c2", "#ffd24a"},
    {"#dfe9ff", "#5b4bd1", "#ffffff", "#b6a8ff"},
};

/// The colour "#rrggbb" with each channel scaled by `factor` (below 1 darkens), kept for the life of the generator.
const char* Scaled(const char* colour, float factor) {
    static std::deque<std::string> kept;
    const auto channel = [&](int at) {
        const int value = std::stoi(std::string(colour + at, 2), nullptr, 16);
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(value) * factor)), 0, 255);
    };
    kept.push_back(Format("#{0:X2}{1:X2}{2:X2}", channel(1), channel(3), channel(5)));
    return kept.back().c_str();
}

/// A foil wrapper: crimped ends, a gradient, diagonal stripes, a burst behind a ball, a rim, and the pack's word on
/// the plate at its foot.
std::string PackSvg(const Look& look, std::string_view word) {
    return Format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<defs><linearGradient id="foil" x1="0" y1="0" x2="1" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="{2}"/><stop offset="0.55" stop-color="{3}"/><stop offset="1" stop-color="{2}"/>)svg"
        R"svg(</linearGradient><radialGradient id="burst" cx="0.5" cy="0.45" r="0.5">)svg"
        R"svg(<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="1" stop-color="{4}" stop-opacity="0"/>)svg"
        R"svg(</radialGradient></defs>)svg"
        R"svg(<rect x="8" y="26" width="{5}" height="{6}" rx="18" fill="url(#foil)" stroke="{4}" stroke-width="8"/>)svg"
        R"svg(<path d="M8 26 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20)svg"
        R"svg( l24 -20 l24 20 l24 -20 l24 20 v12 h-384 z" fill="{4}"/>)svg"
        R"svg(<path d="M8 {7} l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20 l24 20 l24 -20)svg"
        R"svg( l24 20 l24 -20 l24 20 l24 -20 l24 20 v-12 h-384 z" fill="{4}"/>)svg"
        R"svg(<path d="M40 420 L360 100 L380 130 L60 450 Z" fill="#ffffff" fill-opacity="0.25"/>)svg"
        R"svg(<path d="M40 500 L360 180 L372 200 L52 520 Z" fill="#ffffff" fill-opacity="0.18"/>)svg"
        R"svg(<circle cx="200" cy="250" r="170" fill="url(#burst)"/>)svg"
        R"svg(<circle cx="200" cy="250" r="92" fill="#ffffff" stroke="{4}" stroke-width="6"/>)svg"
        R"svg(<path d="M140 190 Q175 250 140 310 M260 190 Q225 250 260 310" fill="none" stroke="#d62839" stroke-width="7"/>)svg"
        R"svg(<rect x="40" y="420" width="320" height="70" rx="14" fill="{3}" fill-opacity="0.85" stroke="{4}" stroke-width="4"/>)svg"
        R"svg({8}</svg>)svg",
        kPackWidth, kPackHeight, look.light, look.dark, look.trim, kPackWidth - 16, kPackHeight - 52, kPackHeight - 26,
        Pack::StrokeFont::WordGroup(word, "#ffffff", Scaled(look.dark, 0.6f), 200, 455, 290, 58));
}

/// The word on a pack's plate: a league pack's metal, a club pack's club (whose name begins the pack's), or the
/// plain pack's own.
std::string PackWord(int packId, int rarity, const std::string& name, const Engine::Value& clubs) {
    constexpr const char* kMetals[] = {"BRONZE", "SILVER", "GOLD", "PLATINUM"};
    if (packId > 100 && packId < 200) return kMetals[std::clamp(rarity, 1, 4) - 1];
    if (const Engine::Value* teams = clubs.Find("teams")) {
        for (const Engine::Value& team : teams->Items()) {
            const std::string club = team["name"].ToText();
            if (!club.empty() && name.starts_with(club)) return team["id"].ToText();
        }
    }
    return "CARD PACK";
}

Look LookOf(int packId, int rarity) {
    // A club's pack is foil of its main colour, darker toward the middle, with its trim colour's rim, so that a club
    // whose trim is white still stands out on a light screen.
    if (packId > 200 && packId < 300) {
        const Pack::Club& club = Pack::ClubOf(packId - 200);
        return {club.main, Scaled(club.main, 0.55f), club.sub, club.main};
    }
    return kRarityLooks[std::clamp(rarity, 1, 4) - 1];
}

/// A sprite drawn in front of the pack surfaces, whatever its depth.
std::string Front(std::string sprite, int order) {
    const size_t at = sprite.find("additive: true");
    return at == std::string::npos ? sprite : sprite.insert(at, Format("sortingOrder: {0}, ", order));
}

std::string Num(float value) {
    return Format("{0}", value);
}

std::string N(float value) {
    return Num(value);
}

// ---------------------------------------------------------------------------------------------------------------
// The stage's controllers, written as the content's animator controllers.

/// One track: `keys` is a list of "[t, x, y, z]" groups.
std::string Track(const std::string& path, const std::string& property, const std::string& keys,
                  const char* blend = "Ease") {
    return Fill("        - {path: \"%0\", property: %1, blend: %2, keys: [%3]}\n", {path, property, blend, keys});
}

std::string Clip(const std::string& name, const std::string& tracks, bool loop = false, float length = 0) {
    std::string clip = "    - name: " + name + "\n";
    if (loop) clip += "      loop: true\n";
    if (length > 0) clip += "      length: " + Num(length) + "\n";
    return clip + "      tracks:\n" + tracks;
}

/// A controller of states that follow one another on bool parameters: each state after the first is entered when
/// its parameter is set.
std::string Controller(const std::string& name, const std::vector<std::string>& parameters, const std::string& clips,
                       const std::vector<std::pair<std::string, std::string>>& states,
                       const std::vector<std::string>& whens) {
    std::string yaml = name + ":\n  $type: AnimatorController\n";
    if (!parameters.empty()) {
        yaml += "  parameters:\n";
        for (const std::string& parameter : parameters) yaml += "    - {name: \"" + parameter + "\", type: Bool}\n";
    }
    yaml += "  clips:\n" + clips + "  states:\n";
    for (const auto& [state, clip] : states) yaml += "    - {name: Base." + state + ", clip: " + clip + "}\n";
    if (!whens.empty()) yaml += "  transitions:\n";
    for (size_t i = 0; i < whens.size(); ++i) {
        yaml += Fill("    - {from: [Base.%0], to: Base.%1, when: [\"%2\"]}\n",
                     {states[i].first, states[i + 1].first, whens[i]});
    }
    return yaml;
}

std::string Glow(const char* colour, int size, const char* look = "Glow", const std::string& extra = "") {
    return Fill("{SpriteRenderer: {size: [%0, %0], look: %1, additive: true, color: \"%2\"}%3}",
                {N(size), look, colour, extra});
}

struct Rarity {
    int rarity;
    const char* name;   ///< the template's effect id
    const char* glow;   ///< colour of its light
    const char* spark;  ///< colour of its stars
    float turn;         ///< seconds of the turn-over
    int burst;          ///< size of the burst
};

constexpr Rarity kRarities[] = {
    {1, "ef-24302", "#9fd0ff", "#ffffff", 1.2f, 700},
    {2, "ef-24303", "#7dffb0", "#e8fff0", 1.2f, 800},
    {3, "ef-24304", "#ffd24a", "#fff3b0", 2.7f, 1000},
    {4, "ef-24305", "#ff7ad9", "#fff0a0", 2.7f, 1200},
};

/// The camera rig: it leans in as the pack opens.
std::string CameraYaml() {
    std::string clips =
        Clip("idle", Track("rig", "position", "[0, 0, 0, 0], [2, 0, 8, 0], [4, 0, 0, 0]", "Smooth"), true);
    clips += Clip("open", Track("rig", "position", "[0, 0, 0, 0], [0.6, 0, 40, 260], [1.83, 0, 30, 240]"));
    return Controller("ef-24300-move", {"open"}, clips, {{"Idle", "idle"}, {"Open", "open"}}, {"open"}) +
           Fill(
               "ef-24300:\n  /rig:\n    Animator: {controller: \"@ef-24300-move\"}\n    /Camera:\n"
               "      pos: [0, 0, -%0]\n"
               "      Camera: {fieldOfView: 30, depth: 31, cullingMask: 256, clearMode: Depth, nearClipPlane: 0.1, "
               "farClipPlane: 12}\n",
               {N(kCameraDistance)});
}

/// The pack: it floats and glows, shakes, bursts open and deals its cards one after another.
std::string ProductionYaml() {
    std::string main =
        Clip("idle",
             Track("first", "scale", "[0, 1, 1, 1], [0.8, 1.04, 1.04, 1], [1.6, 1, 1, 1]", "Smooth") +
                 Track("first", "position", "[0, 0, 0, 0], [0.8, 0, 14, 0], [1.6, 0, 0, 0]", "Smooth") +
                 Track("glow", "euler", "[0, 0, 0, 0], [1.6, 0, 0, 60]", "Linear") +
                 Track("first/shine", "position", "[0, -260, 0, -2], [1.6, 260, 0, -2]", "Linear") +
                 Track("first", "active", "[0, 1]", "Step") + Track("second", "active", "[0, 0]", "Step") +
                 Track("burst", "scale", "[0, 0, 0, 1]", "Step"),
             true);
    main += Clip("open",
                 Track("first", "euler",
                       "[0, 0, 0, 0], [0.1, 0, 0, 6], [0.2, 0, 0, -6], [0.3, 0, 0, 8], [0.4, 0, 0, -8], [0.5, 0, 0, 0]",
                       "Linear") +
                     Track("first", "scale", "[0, 1, 1, 1], [0.5, 1, 1, 1], [0.75, 1.18, 1.18, 1]") +
                     Track("first", "active", "[0, 1], [0.78, 0]", "Step") +
                     Track("second", "active", "[0, 0], [0.78, 1]", "Step") +
                     Track("burst", "scale", "[0, 0, 0, 1], [0.75, 0.2, 0.2, 1], [1.0, 1.5, 1.5, 1], [1.4, 0, 0, 1]") +
                     Track("glow", "scale", "[0, 1, 1, 1], [0.75, 1.6, 1.6, 1], [1.83, 1.2, 1.2, 1]"));
    std::string card = Clip("rise", Track("", "position", "[0, 0, -160, 0], [0.5, 0, 60, 0], [1.05, 0, 40, 0]") +
                                        Track("", "scale", "[0, 0.2, 0.2, 1], [0.5, 1, 1, 1]"));
    // Each card steps to the front of the stack in its turn.
    const std::string front = "0, 0, -40";
    std::string deal = Clip("one", Track("01", "position", "[0, " + front + "]", "Step"));
    deal += Clip("two", Track("02", "position", "[0, 0, 0, -20], [0.3, 0, 70, -60], [0.6, " + front + "]") +
                            Track("03", "position", "[0, 0, 0, -10], [0.6, 0, 0, -20]"));
    deal += Clip("three", Track("03", "position", "[0, 0, 0, -20], [0.3, 0, 70, -60], [0.6, " + front + "]"));
    std::string yaml = Controller("ef-24301-main", {"open"}, main, {{"Idle", "idle"}, {"Open", "open"}}, {"open"});
    yaml += Controller("ef-24301-card", {}, card, {{"Rise", "rise"}}, {});
    yaml += Controller("ef-24301-cards", {"2nd", "3rd"}, deal, {{"One", "one"}, {"Two", "two"}, {"Three", "three"}},
                       {"2nd", "3rd"});
    const std::string surface = Fill(
        "MeshRenderer: {materials: [\"@mt_pack_00\"], mesh: [{shape: Quad, size: "
        "[%0, %1, 1]}]}",
        {N(kPackWidth), N(kPackHeight)});
    yaml += "ef-24301:\n  /root:\n    Animator: {controller: \"@ef-24301-main\"}\n";
    yaml += "    /glow: {pos: [0, 0, 60], " + Glow("#ffe9a8", 900, "Star").substr(1) + "\n";
    yaml += "    /burst: {pos: [0, 0, -60], " + Front(Glow("#fff0c080", 600, "Disc"), 20).substr(1) + "\n";
    yaml += "    /first:\n      /pack: {" + surface + "}\n";
    yaml += "      /shine: {pos: [0, 0, -2], " + Front(Glow("#ffffff30", 300, "Beam"), 11).substr(1) + "\n";
    // The stage's heading floats above the pack, whose own plate names its kind.
    yaml +=
        "      /word: {pos: [0, 340, -4], SpriteRenderer: {sortingOrder: 12, texture: \"@word-cardpack\", size: [300, "
        "56]}}\n";
    yaml += "    /second:\n";
    yaml += "      /pack_root: {pos: [0, -150, -80], scale: [1, 0.5, 1], " + surface + "}\n";
    yaml += "      /card:\n        Animator: {controller: \"@ef-24301-card\"}\n";
    yaml += "        /ef_card:\n          Animator: {controller: \"@ef-24301-cards\"}\n";
    for (int i = 1; i <= 3; ++i) {
        yaml += Fill("          /0%0: {pos: [0, 0, %1], scale: 0.8, /holder: {/model: {}}}\n", {N(i), N(-40 + 10 * i)});
    }
    return yaml;
}

/// One rarity's turn-over: the card leaps forward and turns its face, with a burst, rays and stars by rarity behind
/// it; at "next" it flies off with its lights.
std::string TurnOverYaml(const Rarity& look) {
    const bool rare = look.rarity >= 3;
    const float t = look.turn;
    std::string turn = Clip(
        "turn",
        Track("", "position", Format("[0, 0, 40, 0], [{0}, 0, 70, -300], [{1}, 0, 70, -300]", t * 0.35f, t)) +
            Track("", "scale", Format("[0, 0.6, 0.6, 1], [{0}, 1.08, 1.08, 1], [{1}, 1, 1, 1]", t * 0.8f, t)) +
            Track("CardModel", "euler",
                  rare ? Format("[0, 0, 0, 0], [{0}, 0, 0, 0], [{1}, 0, 540, 0], [{2}, 0, 540, 0]", t * 0.3f, t * 0.75f,
                                t)
                       : Format("[0, 0, 0, 0], [{0}, 0, 0, 0], [{1}, 0, 180, 0], [{2}, 0, 180, 0]", t * 0.15f, t * 0.7f,
                                t)) +
            Track("fx", "scale", "[0, 1, 1, 1]", "Step") +
            Track("fx/ring", "scale",
                  Format("[0, 0, 0, 1], [{0}, 0, 0, 1], [{1}, {2}, {2}, 1], [{3}, 0, 0, 1]", t * 0.6f, t * 0.8f,
                         rare ? 2.4f : 1.6f, t)) +
            Track("fx/rays", "euler", Format("[0, 0, 0, 0], [{0}, 0, 0, 90]", t), "Linear") +
            Track("fx/rays", "scale", Format("[0, 0, 0, 1], [{0}, 0.2, 0.2, 1], [{1}, 1, 1, 1]", t * 0.5f, t * 0.8f)) +
            Track("fx/stars", "scale",
                  Format("[0, 0, 0, 1], [{0}, 0, 0, 1], [{1}, 1.3, 1.3, 1], [{2}, 1, 1, 1]", t * 0.7f, t * 0.85f, t)) +
            Track("fx/word", "scale",
                  Format("[0, 0, 0, 1], [{0}, 0, 0, 1], [{1}, 1.2, 1.2, 1], [{2}, 1, 1, 1]", t * 0.75f, t * 0.85f, t)));
    std::string leave = Clip("leave", Track("", "position", "[0, 0, 70, -300], [0.4, -900, 300, -300]") +
                                          Track("", "scale", "[0, 1, 1, 1], [0.4, 0.5, 0.5, 1]") +
                                          Track("fx", "scale", "[0, 1, 1, 1], [0.15, 0, 0, 1]"));
    const std::string name = look.name;
    std::string yaml =
        Controller(name + "-card", {"next"}, turn + leave, {{"Turn", "turn"}, {"Leave", "leave"}}, {"next"});
    yaml += name + ":\n  /root:\n    /card:\n      Animator: {controller: \"@" + name + "-card\"}\n";
    yaml += "      /fx:\n        pos: [0, 0, 40]\n";
    yaml += "        /rays: {pos: [0, 0, 30], " + Glow(look.glow, look.burst, rare ? "Star" : "Ring").substr(1) + "\n";
    yaml += "        /ring: {pos: [0, 0, 20], " + Glow(look.glow, 420, "Ring").substr(1) + "\n";
    yaml += "        /stars:\n";
    const int stars = rare ? 10 : 6;
    for (int i = 0; i < stars; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(stars);
        yaml += Fill("          /star%0: {pos: [%1, %2, 0], %3\n",
                     {N(i), N(static_cast<int>(std::cos(angle) * 300)), N(static_cast<int>(std::sin(angle) * 360)),
                      Glow(look.spark, rare ? 90 : 60, "Star").substr(1)});
    }
    if (rare) {
        yaml += "        /word: {pos: [0, -350, -60], SpriteRenderer: {texture: \"@word-rank" +
                std::string(look.rarity == 4 ? "S" : "A") + "\", size: [300, 92]}}\n";
    }
    yaml += "      /CardModel: {}\n";
    return yaml;
}

/// The promotion: a flash and a rising ring over the card that is about to change its back.
std::string FakeYaml() {
    std::string idle = Clip("idle", Track("", "scale", "[0, 0, 0, 1]", "Step"));
    std::string start =
        Clip("start", Track("", "scale", "[0, 0.2, 0.2, 1], [0.3, 1.3, 1.3, 1], [1.5, 1, 1, 1], [1.8, 0, 0, 1]") +
                          Track("flash", "scale", "[0, 0, 0, 1], [0.9, 0, 0, 1], [1.2, 4, 4, 1], [1.8, 0, 0, 1]") +
                          Track("ring", "euler", "[0, 0, 0, 0], [1.8, 0, 0, -240]", "Linear") +
                          Track("word", "position", "[0, 0, -300, -30], [0.5, 0, -260, -30], [1.8, 0, -240, -30]"));
    return Controller("ef-24306-root", {"start"}, idle + start, {{"Idle", "idle"}, {"Start", "start"}}, {"start"}) +
           "ef-24306:\n  /root:\n    Animator: {controller: \"@ef-24306-root\"}\n"
           "    /ring: {pos: [0, 0, 10], " +
           Glow("#ffd24a", 760, "Ring").substr(1) +
           "\n"
           "    /flash: {pos: [0, 0, -10], " +
           Glow("#ffffff", 500, "Disc").substr(1) +
           "\n"
           "    /word: {pos: [0, -300, -30], SpriteRenderer: {texture: \"@word-rankup\", size: [420, 100]}}\n";
}

/// The glow behind a rare card of the result list, drawn over the mask.
std::string ResultYaml(const char* name, const char* colour, int size, const char* look) {
    const std::string spin =
        Clip("spin",
             Track("rays", "euler", "[0, 0, 0, 0], [6, 0, 0, 360]", "Linear") +
                 Track("halo", "scale", "[0, 1, 1, 1], [1, 1.08, 1.08, 1], [2, 1, 1, 1]", "Smooth"),
             true);
    return Controller(std::string(name) + "-spin", {}, spin, {{"Spin", "spin"}}, {}) +
           Fill(
               "%0:\n  Animator: {controller: \"@%0-spin\"}\n  /rays: {pos: [0, 0, 5], %1\n"
               "  /halo: {pos: [0, 0, 4], %2\n",
               {name, Glow(colour, size, look).substr(1), Glow(colour, size * 3 / 4, "Glow").substr(1)});
}

std::string StageYaml() {
    std::string yaml =
        "# The pack-opening stage, made by the card pack generator. The pack surfaces show the texture that the\n"
        "# sequence puts on \"mt_pack_00\".\n"
        "mt_pack_00: {$type: Material, shader: Unlit/Transparent}\n";
    yaml += CameraYaml() + ProductionYaml();
    for (const Rarity& rarity : kRarities) yaml += TurnOverYaml(rarity);
    yaml += FakeYaml();
    yaml += Fill("ef-24200:\n  pos: [0, 0, 0.1]\n  /glow: {scale: %0, %1\n",
                 {Num(2.0f / 1280.0f), Glow("#fff3c050", 1100, "Glow").substr(1)});
    yaml += ResultYaml("ef-24209", "#7dffb0", 560, "Ring");
    yaml += ResultYaml("ef-24212", "#ffd24a", 640, "Star");
    yaml += ResultYaml("ef-24210", "#ff7ad9", 720, "Star");
    return yaml;
}

/// The won pack's effect, in world units under the scene's root: a camera that sees only it, a light behind it, the
/// pack turning slowly, a ring by the pack's rarity and a word by how it was got.
std::string GetEffectYaml() {
    const float scale = 2.0f / 1280.0f;
    std::string yaml =
        "# The effect of a won pack, made by the card pack generator, in world units under the scene's root.\n"
        "mt_pack_00: {$type: Material, shader: Unlit/Transparent}\n";
    yaml += Controller("ef-10050-float", {},
                       Clip("float",
                            Track("", "position", "[0, 0, 0, 0], [1.2, 0, 0.04, 0], [2.4, 0, 0, 0]", "Smooth") +
                                Track("", "euler", "[0, 0, -12, 0], [1.2, 0, 12, 0], [2.4, 0, -12, 0]", "Smooth"),
                            true),
                       {{"Float", "float"}}, {});
    yaml += Fill(
        "ef-10050:\n  Animator: {controller: \"@ef-10050-float\"}\n  /pack: {scale: %0, MeshRenderer: {materials: "
        "[\"@mt_pack_00\"], mesh: [{shape: Quad, size: [%1, %2, 1]}], sortingOrder: 10}}\n",
        {Num(scale), N(kPackWidth), N(kPackHeight)});
    yaml += Fill(
        "ef-10051:\n  /Camera:\n    pos: [0, 0, -%0]\n    Camera: {fieldOfView: 30, depth: 9, cullingMask: 256, "
        "clearMode: Depth, nearClipPlane: 0.1, farClipPlane: 12}\n",
        {Num(static_cast<float>(kCameraDistance) * scale)});
    const char* rings[] = {"#ffb26b90", "#d8e6ff90", "#ffd24a90", "#ff7ad990", "#7dffb090"};
    const std::string spin = Clip("spin", Track("", "euler", "[0, 0, 0, 0], [4, 0, 0, 360]", "Linear"), true);
    yaml += Controller("ef-10060-spin", {}, spin, {{"Spin", "spin"}}, {});
    for (int i = 0; i < 5; ++i) {
        yaml += Fill(
            "ef-1006%0:\n  pos: [0, 0, 0.05]\n  Animator: {controller: \"@ef-10060-spin\"}\n  /rays: {scale: %1, %2\n",
            {N(i + 1), Num(scale), Glow(rings[i], 900, i >= 2 ? "Star" : "Ring").substr(1)});
    }
    const std::pair<const char*, const char*> words[] = {
        {"ef-10066", "word-get"}, {"ef-10067", "word-highlight"}, {"ef-10068", "word-boost"}, {"ef-10070", "word-v2"},
        {"ef-10071", "word-v3"},  {"ef-10075", "word-v4"},        {"ef-10072", "word-v5"}};
    for (const auto& [name, word] : words) {
        yaml += Fill(
            "%0:\n  pos: [0, %1, -0.05]\n  /word: {scale: %2, SpriteRenderer: {sortingOrder: 20, texture: \"@%3\", "
            "size: [420, 90]}}\n",
            {name, Num(-340 * scale), Num(scale), word});
    }
    return yaml;
}

constexpr Pack::StrokeFont::Palette kGold{"#fff6c2", "#ffb224", "#5a2a00"};
constexpr Pack::StrokeFont::Palette kPink{"#fff0fb", "#ff4fc4", "#4a0038"};
constexpr Pack::StrokeFont::Palette kWhite{"#ffffff", "#c9dcff", "#13264d"};

}  // namespace

static Pack::Generator s_CardPackArt{
    "CardPackArt", [](Pack::Output& out) {
        const Engine::Value table = out.Table("master/cardpacks.yaml");
        const Engine::Value clubs = out.Table("master/clubs.yaml");
        // Pack 0 is the plain pack that an opening without a pack of its own shows (the developers' preview).
        std::vector<std::tuple<int, int, std::string>> looks = {{0, 1, ""}};
        if (const Engine::Value* packs = table.Find("cardPacks")) {
            for (const Engine::Value& pack : packs->Items()) {
                looks.emplace_back(static_cast<int>(pack["id"].ToInt().value_or(0)),
                                   static_cast<int>(pack["rarity"].ToInt().value_or(1)), pack["name"].ToText());
            }
        }
        {
            for (const auto& [id, rarity, name] : looks) {
                const std::string svg = PackSvg(LookOf(id, rarity), PackWord(id, rarity, name, clubs));
                const std::string folder = Format("bundles/CardPack/Materials/{0}/", id);
                out.AddSvg(folder + Format("pack_{0}", id), svg);
                out.AddYaml(
                    folder + Format("mt_pack_{0}", id),
                    Fill("mt_pack_%0: {$type: Material, shader: Unlit/Transparent, texture: \"@pack_%0\"}", {N(id)}));
                out.AddSvg(Format("bundles/UI/CardPack/{0}/pack_{0}", id), svg);
                // The slots and the scouting screen ask every pack's bundle for its picture by the name "pack".
                out.AddYaml(Format("bundles/UI/CardPack/{0}/names", id), Fill("$answers: {pack_%0: pack}", {N(id)}));
            }
        }
        out.AddSvg("bundles/Effects/ef-CardPack/word-cardpack", Pack::StrokeFont::WordSvg("CARD PACK", kGold));
        out.AddSvg("bundles/Effects/ef-CardPack/word-rankS", Pack::StrokeFont::WordSvg("S RANK!", kPink));
        out.AddSvg("bundles/Effects/ef-CardPack/word-rankA", Pack::StrokeFont::WordSvg("A RANK!", kGold));
        out.AddSvg("bundles/Effects/ef-CardPack/word-rankup", Pack::StrokeFont::WordSvg("RANK UP!", kGold));
        out.AddSvg("resources/Prefabs/UI/CardPackWords/word-new", Pack::StrokeFont::WordSvg("NEW", kWhite));
        out.AddYaml("bundles/Effects/ef-CardPack/Stage", StageYaml());
        const std::pair<const char*, const char*> words[] = {{"word-get", "GET!"},      {"word-highlight", "HIGHLIGHT"},
                                                             {"word-boost", "BOOST"},   {"word-v2", "VICTORY"},
                                                             {"word-v3", "GREAT WIN"},  {"word-v4", "SUPER WIN"},
                                                             {"word-v5", "PERFECT WIN"}};
        for (const auto& [asset, word] : words) {
            out.AddSvg(std::string("bundles/Effects/ef-PvpResult/") + asset, Pack::StrokeFont::WordSvg(word, kGold));
        }
        out.AddYaml("bundles/Effects/ef-PvpResult/GetEffect", GetEffectYaml());
    }};
