// The player draws' effects: the stadium that stands behind the gacha's main screen and hosts the draws, the single
// draw's three stages (a ball climbing into the night, its burst with the player in the light and his big number, the
// reveal card), the set draw's eleven balls, bursts and card, the ten digits of the numbers, and the players' poses.
//
// Sizes: the stadium and the first two stages are in metres around the effect's origin, with the players' figures
// scaled up under their anchors; the reveal card stands far to the side with a camera of its own, in interface units
// under a node of 1/900 (so that 1280 units fill its camera's height). The digit templates are 10 units wide: the
// stage-2 row stands at world scale 1 and the card's row at 1/150, which with the code's widths and gap keeps the
// digits just apart in both.
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/ControllerDefinition.h"
#include "engine/base/Format.h"
#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "pack/generators/ControllerAssets.h"
#include "pack/generators/Patterns.h"
#include "pack/generators/StrokeFont.h"
#include "src/match/characters/MotionPoses.h"

namespace {

using Engine::Format;
using Pack::Fill;

// Fill takes its arguments as strings, so measures in float pass through here on the way into a
// template, while counts and indices go through std::to_string. Unlike std::to_string, which would
// print a float with six decimals, this leaves the form of the number to Format.
std::string N(float value) {
    return Format("{0}", value);
}

// One line of a clip's track list, indented to fit under the "tracks:" that Clip writes. `keys` is
// the bare inside of a list: bracketed groups, each with the time first and then the values,
// parted by commas, without the outer brackets. An empty `path` means the node that carries the
// Animator, as on the card, whose own scale is animated that way.
std::string Track(const std::string& path, const std::string& property, const std::string& keys,
                  const char* blend = "Ease") {
    // Fill marks its places with %0, %1 and so on and leaves braces alone, so the flow maps of
    // YAML can be written plainly. In Format's templates a literal brace has to be doubled; mixing
    // the two styles in one string breaks the output.
    return Fill("        - {path: \"%0\", property: %1, blend: %2, keys: [%3]}\n", {path, property, blend, keys});
}

/// An object kept off.
std::string Off(const std::string& path) {
    // A single key at time 0 holds the object off for the whole clip. The reveal clips need it:
    // they must state the off value for each stage that the play clip may have left switched on.
    return Track(path, "active", "[0, 0]", "Step");
}

/// A step key list for an object switched on from `on` (and off at `off`, if it is positive).
std::string Switch(const std::string& path, float on, float off = -1) {
    // The extra key at 0 keeps a late object off until its time comes. Switch("ef-24005", 2.4f,
    // 7.6f) yields off at 0, on at 2.4 and off at 7.6, whereas an `on` of 0 gives a first key that
    // is already on. The Step blend of the track makes the value jump at a key instead of passing
    // through fractions.
    std::string keys = on > 0 ? "[0, 0], [" + N(on) + ", 1]" : "[0, 1]";
    // An `off` of zero or less adds no key, so the object stays on to the clip's end. Keys are
    // written in the order of the arguments and are not sorted, so a positive `off` has to be
    // later than `on`.
    if (off > 0) keys += ", [" + N(off) + ", 0]";
    return Track(path, "active", keys, "Step");
}

// One item of a controller's clip list. `tracks` must be made of whole lines that end in a
// newline, as Track returns them, because the next clip or the "states:" line is appended directly
// behind. Several clips are passed to Controller by adding their strings together.
std::string Clip(const std::string& name, const std::string& tracks, float length, bool loop = false) {
    std::string clip = "    - name: " + name + "\n      length: " + N(length) + "\n";
    if (loop) clip += "      loop: true\n";
    return clip + "      tracks:\n" + tracks;
}

// A state of a controller and the clip it plays. `name` is given without the "Base." in front,
// which Controller adds, and `clip` has to equal the name of one of the clips passed in the same
// call.
struct State {
    std::string name;
    std::string clip;
};

/// A controller whose first state plays at once; with `skip`, the bool parameter leads from any state but the last to
/// the last.
std::string Controller(const std::string& name, const std::string& clips, const std::vector<State>& states,
                       bool skip = false) {
    // The asset's name starts at the left margin, so the returned text is a complete top-level
    // entry and can be joined to other controllers, materials and prefabs in one YAML document.
    // The names must therefore differ within that document.
    std::string yaml = name + ":\n  $type: AnimatorController\n";
    if (skip) yaml += "  parameters:\n    - {name: \"skip\", type: Bool}\n";
    yaml += "  clips:\n" + clips + "  states:\n";
    for (const State& state : states) yaml += "    - {name: Base." + state.name + ", clip: " + state.clip + "}\n";
    // A controller with one state has nowhere to skip to and gets no transitions block, since a
    // heading without entries would be an empty value. For the two draws' roots the block leads
    // from Base.Play to Base.Reveal when "skip" is set.
    if (skip && states.size() > 1) {
        yaml += "  transitions:\n";
        yaml +=
            "    - {from: [Base." + states.front().name + "], to: Base." + states.back().name + ", when: [\"skip\"]}\n";
    }
    // The text ends in a newline whichever blocks were written, which lets callers append the next
    // top-level entry without a separator.
    return yaml;
}

// Returns a component without braces of its own, so that a caller can set it inside a node's flow
// map behind a position or an active flag. The sprite is square, and `colour` may carry two more
// hex digits for its opacity, as in "#ffe9a860".
std::string Glow(const std::string& colour, float size, const char* look = "Glow", int order = 0) {
    return Fill("SpriteRenderer: {size: [%0, %0], look: %1, additive: true, color: \"%2\", sortingOrder: %3}",
                {N(size), look, colour, std::to_string(order)});
}

// `texture` is the bare name of a picture; the "@" that makes it a reference is added here. The
// generator below has to write a picture of exactly that name, as it does for "ga_ball" or
// "ga_frame_0". Like Glow, the result has no outer braces.
std::string Picture(const std::string& texture, float w, float h, int order = 0, const std::string& colour = "#ffffff",
                    bool facesCamera = false) {
    // The last place stands directly behind the sorting order with no comma in the template,
    // because the optional text brings its own. For a picture that does not face the camera it is
    // empty, and the map closes without a dangling comma.
    return Fill("SpriteRenderer: {texture: \"@%0\", size: [%1, %2], color: \"%3\", sortingOrder: %4%5}",
                {texture, N(w), N(h), colour, std::to_string(order), facesCamera ? ", facesCamera: true" : ""});
}

// The id is written unquoted and unchecked, so it has to be a sound's name exactly as spelled,
// such as GachaBallFly.
std::string Sound(const std::string& id) {
    return "GachaEffectSound: {m_sound: " + id + "}";
}

/// A rarity's look: its light, its sparks, and the sounds of its burst and its reveal.
struct Rarity {
    // Becomes part of node names such as explosion_rare and gacha_get_bg_rare, so changing it
    // renames nodes in both draws.
    const char* name;    ///< the suffix of the variant nodes
    // Keep this and the spark colour at six hex digits: the builders append two digits for the
    // opacity, so "#7fc8ff" turns into "#7fc8ff60" for the card's rays. A colour that already had
    // eight digits would come out malformed.
    const char* light;   ///< main colour
    const char* spark;   ///< second colour
    const char* burst;   ///< the burst's sound
    const char* reveal;  ///< the reveal's sound
    // The base for the parts of a burst rather than the width of any one of them. At 16 the single
    // draw's flash is 19.2 wide, its ring 25.6 and its rays 48; the set draw uses smaller factors.
    float size;          ///< the burst's size in metres
    // Also sets the rate of the confetti, at a third of this number a second, and the set draw's
    // bursts, at half of it.
    int sparks;          ///< particles in the burst
};

// The order is fixed by more than this table. The index r picks the pictures ga_frame_r, ga_sky_r
// and ga_word_r, and r + 2 names the sound nodes, so the entries answer to the sounds "2", "3" and
// "4". The loops over the card and the sounds count to 3 by hand, so a further entry would need
// those changed too, along with the colour lists in the generator.
constexpr Rarity kRarities[] = {
    {"rare", "#7fc8ff", "#ffffff", "GachaBallCollision2", "GachaResult2", 16, 60},
    {"hrare", "#ffd24a", "#fff3b0", "GachaBallCollision3", "CardGet_A", 22, 110},
    {"srare", "#ff6ad5", "#fff080", "GachaBallCollision4", "CardGet_S", 30, 180},
};

// Card units to a metre. The scale keys in CardControllerYaml are written out as numbers and end
// at 0.001111, which is 1/900; changing the divisor here without those keys would let the entrance
// animation leave the card at the old size.
constexpr int kCardLayerScaleDivisor = 900;
// The card's camera and the card itself both stand at this x, so they must move together. At 1000
// metres the card lies outside the 900 metre far plane of the stages' cameras, and the stadium
// around the origin lies far beyond the 10 metre far plane of the card's own camera.
constexpr float kCardX = 1000;
// Follows from the 30 degree field of view and the divisor: the visible height is 2 * 2.654 *
// tan(15 degrees) = 1.422 metres, and 1.422 * 900 gives the 1280 units. A change of either number
// calls for a new distance.
constexpr float kCardCameraDistance = 2.654f;
/// Effect cameras see the default layer and the players' figures.
constexpr int kEffectMask = 1 | (1 << 14);

// ---------------------------------------------------------------------------------------------------------------
// Art

constexpr Pack::StrokeFont::Palette kGold{"#fff6c2", "#ffb224", "#5a2a00"};
// The palettes pair with the rarities through the list in the generator: blue, gold and pink for
// the indices 0, 1 and 2. White is used for the item display's word.
constexpr Pack::StrokeFont::Palette kPink{"#fff0fb", "#ff4fc4", "#4a0038"};
constexpr Pack::StrokeFont::Palette kBlue{"#f0f8ff", "#5ab4ff", "#0b2250"};
constexpr Pack::StrokeFont::Palette kWhite{"#ffffff", "#c9dcff", "#13264d"};

/// The reveal card's frame by rarity: a rounded border with a band at the foot for the names.
std::string FrameSvg(const char* light, const char* dark, int stars) {
    // The drawing has the size of the node that shows it, 640 by 1000, so one SVG unit is one card
    // unit. The foot band begins at y 760, which is 260 below the centre; with the frame's node
    // raised by 20 that is -240 on the card, so the name rows at -330 and -400 fall inside the
    // band.
    std::string svg = Format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="1000" viewBox="0 0 640 1000">)svg"
        R"svg(<defs><linearGradient id="f" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{0}"/>)svg"
        R"svg(<stop offset="0.5" stop-color="{1}"/><stop offset="1" stop-color="{0}"/></linearGradient></defs>)svg"
        R"svg(<rect x="14" y="14" width="612" height="972" rx="36" fill="none" stroke="url(#f)" stroke-width="24"/>)svg"
        R"svg(<rect x="40" y="40" width="560" height="920" rx="20" fill="none" stroke="{0}" stroke-width="4"/>)svg"
        R"svg(<path d="M14 760 H626 V950 Q626 986 590 986 H50 Q14 986 14 950 Z" fill="{1}" fill-opacity="0.88"/>)svg"
        R"svg(<path d="M14 760 H626" stroke="{0}" stroke-width="8"/>)svg",
        light, dark);
    // The row of stars is centred on x 320, 64 apart. Two stars stand at 288 and 352, three at
    // 256, 320 and 384. The division by 2.0f must stay in floating point, since an even count
    // needs the half step; a count of 0 draws no star.
    for (int i = 0; i < stars; ++i) {
        const float x = 320 + (static_cast<float>(i) - (stars - 1) / 2.0f) * 64;
        svg += Format(
            R"svg(<path transform="translate({0} 60)" d="M0 -26 L7 -8 L26 -8 L11 4 L17 24 L0 12 L-17 24 L-11 4 L-26 -8 L-7 -8 Z")svg"
            R"svg( fill="{1}" stroke="{2}" stroke-width="3"/>)svg",
            x, light, dark);
    }
    return svg + "</svg>";
}

/// A light sky behind the reveal card by rarity.
std::string BackSvg(const char* top, const char* bottom) {
    // A plain vertical gradient loses nothing when stretched, so 64 by 256 pixels serve for the
    // 1400 by 2000 units that the card gives it.
    return Format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="256" viewBox="0 0 64 256">)svg"
        R"svg(<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{0}"/>)svg"
        R"svg(<stop offset="1" stop-color="{1}"/></linearGradient></defs><rect width="64" height="256" fill="url(#b)"/>)svg"
        R"svg(</svg>)svg",
        top, bottom);
}

/// The item display: a ticket with a star.
std::string TicketSvg() {
    // The notches at both sides are circles painted in the same dark blue as the card camera's
    // background, not holes, so they stay dark over whatever lies behind. The card shows the
    // ticket at 480 by 312, which keeps the 400 to 260 ratio.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="260" viewBox="0 0 400 260">)svg"
           R"svg(<rect x="10" y="10" width="380" height="240" rx="28" fill="#ffe58a" stroke="#c98a00" stroke-width="10"/>)svg"
           R"svg(<circle cx="10" cy="130" r="34" fill="#0b1326"/><circle cx="390" cy="130" r="34" fill="#0b1326"/>)svg"
           R"svg(<path d="M200 56 L218 104 L268 104 L228 134 L244 184 L200 154 L156 184 L172 134 L132 104 L182 104 Z")svg"
           R"svg( fill="#ff6a3d" stroke="#8a2a00" stroke-width="6"/></svg>)svg";
}

/// The ball: leather white with red seams.
std::string BallSvg() {
    // The disc has a radius of 120 in a square of 256, which leaves a clear margin of 8 on each
    // side. The two seams mirror each other about x 128. One picture serves both draws; the nodes
    // that show it set its size in metres.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)svg"
           R"svg(<defs><radialGradient id="s" cx="0.38" cy="0.34" r="0.7"><stop offset="0" stop-color="#ffffff"/>)svg"
           R"svg(<stop offset="1" stop-color="#c9ced8"/></radialGradient></defs>)svg"
           R"svg(<circle cx="128" cy="128" r="120" fill="url(#s)"/>)svg"
           R"svg(<path d="M60 30 Q110 128 60 226" fill="none" stroke="#d62839" stroke-width="9" stroke-dasharray="14 8"/>)svg"
           R"svg(<path d="M196 30 Q146 128 196 226" fill="none" stroke="#d62839" stroke-width="9" stroke-dasharray="14 8"/>)svg"
           R"svg(</svg>)svg";
}

/// The stands' crowd: rows of heads in club colours.
std::string CrowdSvg() {
    // The colour index below is taken modulo 8, so the number of entries and that 8 must change
    // together.
    static constexpr const char* kColours[] = {"#e8702a", "#2a7de8", "#d62839", "#f2c14e",
                                               "#ffffff", "#7bc043", "#6c4ab6", "#1aa3a3"};
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="128" viewBox="0 0 512 128">)svg"
                      R"svg(<rect width="512" height="128" fill="#1c2340"/>)svg";
    for (int row = 0; row < 6; ++row) {
        for (int seat = 0; seat < 32; ++seat) {
            // Odd rows shift by 8, half the spacing of 16, so that heads stand between those of
            // the next row. In the colour index, a step of 7 modulo 8 walks the list backwards:
            // seats 0, 1 and 2 of the first row take entries 0, 7 and 6, so no two neighbours
            // match, and each further row starts 3 entries on.
            svg += Format(R"svg(<circle cx="{0}" cy="{1}" r="6" fill="{2}"/>)svg", 8 + seat * 16 + (row % 2) * 8,
                          12 + row * 20, kColours[(seat * 7 + row * 3) % 8]);
        }
    }
    return svg + "</svg>";
}

// ---------------------------------------------------------------------------------------------------------------
// The stadium

/// A night ballpark: field, infield, stands with their crowd, light towers, and the white flash of the lights that
/// the draws switch on. Its controller sweeps the lights and turns the whole set slowly.
std::string StadiumYaml() {
    // The set turns once in the clip's 40 seconds, 9 degrees a second. Linear blending keeps that
    // speed constant, and since 0 and 360 degrees are the same heading the loop shows no jump.
    std::string clips =
        Clip("gacha_stadium",
             Track("gacha_stadium", "euler", "[0, 0, 0, 0], [40, 0, 360, 0]", "Linear") +
                 Track("ga_lights_base", "scale", "[0, 1, 1, 1], [1, 1.15, 1.15, 1.15], [2, 1, 1, 1]", "Smooth") +
                 Track("beams", "euler", "[0, 0, 0, 0], [4, 0, 0, 24], [8, 0, 0, 0]", "Smooth"),
             40, true);
    std::string yaml = Controller("gacha_stadium_anim", clips, {{"gacha_stadium", "gacha_stadium"}});
    // The materials come first as top-level assets; the meshes below refer to them by "@" and
    // name. The stands' material in turn refers to ga_crowd, the picture that the generator writes
    // to the same folder.
    yaml += "mt_ga_grass: {$type: Material, shader: Lit/Opaque, color: \"#2f7d3a\"}\n";
    yaml += "mt_ga_grass_dark: {$type: Material, shader: Lit/Opaque, color: \"#276b31\"}\n";
    yaml += "mt_ga_dirt: {$type: Material, shader: Lit/Opaque, color: \"#b9824f\"}\n";
    yaml += "mt_ga_chalk: {$type: Material, shader: Unlit/Texture, color: \"#f4f4f0\", decal: 2}\n";
    yaml += "mt_ga_fence: {$type: Material, shader: Lit/Opaque, color: \"#1d3a6b\"}\n";
    yaml += "mt_ga_stand: {$type: Material, shader: Unlit/Texture, texture: \"@ga_crowd\", scale: [6, 1]}\n";
    yaml += "mt_ga_tower: {$type: Material, shader: Lit/Opaque, color: \"#9aa4b8\"}\n";
    yaml += "mt_ga_sky: {$type: Material, shader: Unlit/Sky, color: \"#0a1533\"}\n";
    yaml += "gacha_stadium_set:\n";
    // Two nested nodes share one name. The outer carries the Animator and stays still, and the
    // inner is the one that the clip's first track turns. Sky, light, field and stands hang under
    // the inner node, so the whole park turns as one.
    yaml += "  /gacha_stadium:\n    Animator: {controller: \"@gacha_stadium_anim\"}\n";
    yaml += "    /gacha_stadium:\n";
    // The sphere has to enclose the fence, stands and towers and the cameras, which start up to
    // 110 metres out, and still end before the 900 metre far plane of the stages' cameras;
    // otherwise the flat background colour would show.
    yaml += "      /sky: {MeshRenderer: {materials: \"@mt_ga_sky\", mesh: [{shape: Sphere, radius: 400}]}}\n";
    yaml +=
        "      /light: {rot: [50, 30, 0], Light: {type: Directional, color: \"#fff3dc\", intensity: 1.2, "
        "ambientSky: \"#6e86c0\", ambientGround: \"#2a3a2a\"}}\n";
    // The ground is built from flat layers with small steps in height: field at 0, stripes at
    // 0.01, infield at 0.02, mound at 0.03 and lines at 0.04. Surfaces at equal height would
    // flicker against each other, so a new layer needs a height of its own.
    yaml +=
        "      /field: {MeshRenderer: {materials: \"@mt_ga_grass\", mesh: [{shape: Ground, size: [200, 1, 200]}]}}\n";
    // Steps of 2 give five stripes at x -40, -20, 0, 20 and 40, each 10 wide, so dark and light
    // grass alternate evenly. The added 4 only keeps the names free of minus signs: stripe0,
    // stripe2 up to stripe8.
    for (int stripe = -4; stripe <= 4; stripe += 2) {
        yaml += Fill(
            "      /stripe%0: {pos: [%1, 0.01, 20], MeshRenderer: {materials: \"@mt_ga_grass_dark\", mesh: "
            "[{shape: Ground, size: [10, 1, 120]}]}}\n",
            {std::to_string(stripe + 4), N(static_cast<float>(stripe) * 10)});
    }
    // A square of 30 turned by 45 degrees has its corners about 21.2 metres from the centre, which
    // is why the chalk ring below, with a radius of 21, passes just inside them.
    yaml +=
        "      /infield: {pos: [0, 0.02, 0], rot: [0, 45, 0], MeshRenderer: {materials: \"@mt_ga_dirt\", mesh: "
        "[{shape: Ground, size: [30, 1, 30]}]}}\n";
    yaml +=
        "      /mound: {pos: [0, 0.03, 0], MeshRenderer: {materials: \"@mt_ga_dirt\", mesh: [{shape: Cylinder, "
        "radius: 3, height: 0.2}]}}\n";
    yaml +=
        "      /lines: {pos: [0, 0.04, 0], rot: [0, 45, 0], MeshRenderer: {materials: \"@mt_ga_chalk\", mesh: "
        "[{shape: Ring, radius: 21, width: 0.3}]}}\n";
    yaml +=
        "      /fence: {pos: [0, 0, 0], MeshRenderer: {materials: \"@mt_ga_fence\", mesh: [{shape: Ring, radius: "
        "90, width: 2, height: 4}]}}\n";
    // Eight flat stands form an octagon around the field, 100 metres from its centre and so behind
    // the fence at 90.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45.0f;
        const float rad = angle * 3.14159265f / 180;
        // Sine for x and cosine for z match a turn about the vertical axis, so the same angle both
        // places a stand and turns it square to its radius. Stand 1 comes to [71, 10, 71], turned
        // by 45 degrees. The rounding also drops float noise, such as the tiny remainder that the
        // cosine of 90 degrees leaves instead of zero.
        yaml += Fill(
            "      /stand%0: {pos: [%1, 10, %2], rot: [-30, %3, 0], MeshRenderer: {materials: \"@mt_ga_stand\", "
            "mesh: [{shape: Quad, size: [76, 24, 1]}]}}\n",
            {std::to_string(i), N(std::round(std::sin(rad) * 100)), N(std::round(std::cos(rad) * 100)), N(angle)});
    }
    // The clip's scale track names ga_lights_base, so what hangs under that node pulses together.
    // The beams are kept apart from it because they have a sway of their own.
    yaml += "      /ga_lights:\n";
    yaml += "        /ga_lights_base:\n";
    for (int i = 0; i < 4; ++i) {
        // The towers stand at 45, 135, 225 and 315 degrees, in front of the odd-numbered stands
        // and 5 metres nearer to the centre. The first one comes to x 67 and z 67.
        const float rad = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180;
        const std::string x = N(std::round(std::sin(rad) * 95));
        const std::string z = N(std::round(std::cos(rad) * 95));
        // Two meshes make a tower: a pole from the ground up to 44 metres, and a lamp box 6 high
        // centred at 46, which reaches from 43 to 49 and so overlaps the pole's top without a gap.
        yaml += Fill(
            "          /tower%0: {pos: [%1, 0, %2], MeshRenderer: {materials: \"@mt_ga_tower\", mesh: "
            "[{shape: Cylinder, radius: 0.8, height: 44, pos: [0, 22, 0]}, {shape: Box, size: [12, 6, 1], pos: "
            "[0, 46, 0]}]}}\n",
            {std::to_string(i), x, z});
        // The lamp and the halo sit at height 46, the middle of the tower's box, and reuse its
        // rounded x and z so that the light stays on the tower.
        yaml += Fill("          /lamp%0: {pos: [%1, 46, %2], %3}\n", {std::to_string(i), x, z, Glow("#fff6d8", 40)});
        yaml += Fill("          /halo%0: {pos: [%1, 46, %2], %3}\n",
                     {std::to_string(i), x, z, Glow("#ffe9a860", 110, "Glow")});
    }
    // Starts switched off, and its sorting order of 50 puts it over the lamps and halos, which
    // have 0.
    yaml += "          /white: {pos: [0, 30, 80], active: false, " + Glow("#ffffff40", 120, "Glow", 50) + "}\n";
    yaml += "      /beams:\n";
    // The added 12 and 5 make six beams symmetric about the middle: x runs from -60 to 60 in steps
    // of 24, and the tilt from -25 to 25 degrees in steps of 10, so the beams open like a fan.
    for (int i = 0; i < 6; ++i) {
        yaml += Fill("        /beam%0: {pos: [%1, 0, 70], rot: [0, 0, %2], %3}\n",
                     {std::to_string(i), N(static_cast<float>(i - 3) * 24 + 12), N(static_cast<float>(i - 3) * 10 + 5),
                      Fill("SpriteRenderer: {size: [10, 140], look: Beam, additive: true, color: \"%0\"}",
                           {i % 2 ? "#9fd0ff28" : "#ffe08a28"})});
    }
    return yaml;
}

// ---------------------------------------------------------------------------------------------------------------
// Shared pieces

/// One digit: its frame (whose width the code measures), the figure and a glow that pulses.
std::string DigitsYaml() {
    // The scale is 1 at both ends of the 1.2 second loop, so the pulse runs on without a jump. It
    // acts on the glow's own node and not on the digit's root, which keeps the frame's measured
    // width steady.
    std::string glow =
        Clip("pulse", Track("", "scale", "[0, 1, 1, 1], [0.6, 1.15, 1.15, 1], [1.2, 1, 1, 1]", "Smooth"), 1.2f, true);
    std::string yaml = Controller("ga_num_glow", glow, {{"Pulse", "pulse"}});
    // Fully transparent: the frame has to exist as a mesh for its width to be measured, but it
    // must not be seen.
    yaml += "mt_ga_num_frame: {$type: Material, shader: Unlit/Transparent, color: \"#00000000\"}\n";
    for (int d = 0; d <= 9; ++d) {
        const std::string id = std::to_string(d);
        yaml += "ga_num_" + id + ":\n";
        // The frame is 10 units wide although the figure below is drawn 11 wide, so it is the
        // frame and not the picture that sets the spacing of a row. The digit's number is part of
        // the node names here.
        yaml += "  /ga_num_" + id +
                "_frame: {MeshRenderer: {materials: \"@mt_ga_num_frame\", mesh: [{shape: Quad, "
                "size: [10, 13, 1]}]}}\n";
        // The figure lies a little nearer to the viewer than the frame and the glow a little
        // behind it; the sorting orders 30 and 29 say the same, which matters because transparent
        // sprites are ordered by them.
        yaml += "  /figure: {pos: [0, 0, -0.05], " + Picture("ga_digit_" + id, 11, 13, 30) + "}\n";
        yaml += "  /ga_num_" + id + "_glow_set:\n    Animator: {controller: \"@ga_num_glow\"}\n";
        yaml += "    /glow: {pos: [0, 0, 0.1], " + Glow("#ffd24a90", 22, "Glow", 29) + "}\n";
    }
    return yaml;
}

/// The reveal card, in interface units under a node of 1/900, with its own camera: the sky and rays of the rarity,
/// the frame, the picture and its large faint copy, the names, the logo, the number, the item display and the
/// rarity's word. `indent` is that of the stage's children.
std::string CardYaml(const std::string& indent) {
    // The card is used inside both draws, so the depth comes from the caller: each line starts
    // with one of these three levels. A line without its prefix would land at the wrong level of
    // the YAML tree and attach to another node.
    const std::string i1 = indent;
    const std::string i2 = indent + "  ";
    const std::string i3 = indent + "    ";
    std::string yaml;
    // The camera is a sibling of the card and not its child. Under the card it would be scaled by
    // 1/900 as well, and its distance and clip planes would no longer be in metres. Its depth of
    // 12 places it over the stages' cameras, which have 10.
    yaml += i1 + Fill(
                     "/camera: {pos: [%0, 0, -%1], Camera: {fieldOfView: 30, depth: 12, cullingMask: %2, clearMode: "
                     "Color, backgroundColor: \"#0b1326\", nearClipPlane: 0.05, farClipPlane: 10}}\n",
                     {N(kCardX), N(kCardCameraDistance), std::to_string(kEffectMask)});
    yaml += i1 + Fill("/card:\n", {});
    yaml += i2 + Fill("pos: [%0, 0, 0]\n", {N(kCardX)});
    // This is the resting size. The Animator on the same node runs the entrance, whose last key
    // has to come out at this same value.
    yaml += i2 + Fill("scale: %0\n", {N(1.0f / kCardLayerScaleDivisor)});
    yaml += i2 + "Animator: {controller: \"@ga_card_in\"}\n";
    // Skies and rays by rarity, behind everything.
    for (int r = 0; r < 3; ++r) {
        // The parts are layered twice, by z and by sorting order, and both must agree: skies at z
        // 40 with orders 0 to 3, the faint copy at 30 with 4, the player at 20 with 6, the frame
        // at 10 with 8 and the item display at 5 with 13 to 15. The three skies share one place,
        // so showing more than one would stack them.
        yaml += i2 + "/gacha_get_bg_" + kRarities[r].name + ":\n";
        yaml += i3 + "pos: [0, 0, 40]\n";
        yaml += i3 + "/sky: {" + Picture(Format("ga_sky_{0}", r), 1400, 2000, 0) + "}\n";
        yaml +=
            i3 + "/rays: {pos: [0, 120, -1], " + Glow(std::string(kRarities[r].light) + "60", 2200, "Star", 1) + "}\n";
        // The same star shape as the rays, but smaller, fainter, in the second colour and turned
        // by 22 degrees, so that its arms fall between those of the first.
        yaml += i3 + "/rays2: {pos: [0, 120, -2], rot: [0, 0, 22], " +
                Glow(std::string(kRarities[r].spark) + "30", 1600, "Star", 2) + "}\n";
        // The rate climbs with the rarity: 20, 40 and 60 sparks a second for the indices 0, 1 and
        // 2.
        yaml += i3 + Fill(
                         "/sparks: {pos: [0, 0, -3], ParticleSystem: {loop: true, rate: %0, lifetime: [1.2, 2.2], "
                         "speed: [60, 220], shape: Box, box: [700, 1200, 1], size: [10, 26], look: Star, additive: "
                         "true, color: \"%1\", spin: [-120, 120], sortingOrder: 3}}\n",
                         {N(20.0f + 20.0f * r), kRarities[r].spark});
    }
    // ga_none is an empty picture, so the node has its size and place but shows nothing until it
    // gets another texture. The scale of 2.3 makes 828 by 1104 units of it, and the colour's last
    // two digits leave a quarter of the opacity.
    yaml += i2 + "/gacha_get_player_sub: {pos: [0, 80, 30], scale: 2.3, " +
            Picture("ga_none", 360, 480, 4, "#ffffff40") + "}\n";
    // The parent sits at the foot of the picture, so scale and entrance work from below. The
    // picture's centre ends up at -720 + 1.4 * 600 = 120. The entrance clip moves this parent up
    // from -1200, and its last key repeats the position given here.
    yaml += i2 + "/gacha_get_player_parent:\n";
    yaml += i3 + "pos: [0, -720, 20]\n" + i3 + "scale: 1.4\n";
    yaml += i3 + "/gacha_get_player: {pos: [0, 600, 0], " + Picture("ga_none", 360, 480, 6) + "}\n";
    yaml += i2 + "/avt_body_common_new:\n" + i3 + "/stand_in: {}\n";
    for (int r = 0; r < 3; ++r) {
        yaml += i2 + "/gacha_get_" + kRarities[r].name + ":\n";
        yaml += i3 + "pos: [0, 20, 10]\n";
        yaml += i3 + "/frame: {" + Picture(Format("ga_frame_{0}", r), 640, 1000, 8) + "}\n";
        // The node is raised by 20, so the word is centred at 580. With a height of 110 it begins
        // at 525, just above the frame's upper edge at 520, and ends at 635, inside the visible
        // half height of 640.
        yaml += i3 + Fill("/word: {pos: [0, 560, -2], %0}\n", {Picture(Format("ga_word_{0}", r), 420, 110, 12)});
    }
    // The item display is a separate set of nodes per rarity. Its orders of 13 to 15 put it over
    // the frame and the player's picture.
    for (int r = 0; r < 3; ++r) {
        yaml += i2 + "/gacha_get_spgear_" + kRarities[r].name + ":\n";
        yaml += i3 + "pos: [0, 80, 5]\n";
        yaml += i3 + "/ticket: {" + Picture("ga_ticket", 480, 312, 14) + "}\n";
        yaml +=
            i3 + "/shine: {pos: [0, 0, 1], " + Glow(std::string(kRarities[r].light) + "90", 900, "Star", 13) + "}\n";
        yaml += i3 + "/word: {pos: [0, 300, -1], " + Picture("ga_word_item", 440, 100, 15) + "}\n";
    }
    // Widgets after the card's pictures, whatever their sorting.
    yaml += i2 + "/Name:\n" + i3 + "pos: [0, -330, 0]\n" + i3 + "Panel: {depth: 40, queue: 3200}\n";
    // The two name rows are 70 units apart and move with their parent, which the entrance clip
    // slides in from the left.
    yaml += i3 + "/Name1: {pos: [0, 0, 0]}\n";
    yaml += i3 + "/Name2: {pos: [0, -70, 0]}\n";
    // The higher depth and queue draw the logo after the names where the two meet.
    yaml += i2 + "/Logo:\n" + i3 + "pos: [-210, -230, 0]\n" + i3 + "Panel: {depth: 41, queue: 3210}\n";
    yaml += i3 + "/Texture: {TextureWidget: {size: [140, 140], depth: 1}}\n";
    // The scale of 6 under the card's 1/900 gives the world scale of 1/150 for the digits, so a
    // digit's frame of 10 units takes 60 units of the card. Both locators start at the same point,
    // so their distance is not set here.
    yaml += i2 + "/ga_num_locator_2keta:\n";
    yaml += i3 + "pos: [200, -230, 0]\n" + i3 + "scale: 6\n";
    yaml += i3 + "/locator01: {}\n" + i3 + "/locator02: {}\n";
    return yaml;
}

/// The card's entrance: it zooms in from far with a turn, then breathes.
std::string CardControllerYaml() {
    // The scale shoots past its goal to 0.00125, about an eighth too large, and settles at
    // 0.001111 after half a second. The names wait 600 units to the left until 0.4 and reach the
    // middle at 0.7, after the card has come to rest. The clip does not loop.
    std::string clips =
        Clip("in",
             Track("", "scale",
                   "[0, 0.0001, 0.0001, 0.0001], [0.35, 0.00125, 0.00125, 0.00125], [0.5, 0.001111, "
                   "0.001111, 0.001111]") +
                 Track("gacha_get_player_parent", "position", "[0, 0, -1200, 20], [0.45, 0, -720, 20]") +
                 Track("Name", "position", "[0, -600, -330, 0], [0.4, -600, -330, 0], [0.7, 0, -330, 0]"),
             0.7f);
    return Controller("ga_card_in", clips, {{"In", "in"}});
}

// ---------------------------------------------------------------------------------------------------------------
// The single draw

/// Stage 1: the ball climbs out of the infield into the night, trailing light, under a camera that looks up after it.
std::string OnceStage1(const std::string& i) {
    // `i` is the indent of the stage's children. The camera's position here equals the first key
    // of its clip, so it does not jump when the animation takes over.
    std::string yaml;
    yaml += i + "/camera01:\n";
    yaml += i + "  pos: [0, 3, -30]\n";
    yaml += i + "  Animator: {controller: \"@ga_once_cam01\"}\n";
    yaml += i + Fill(
                    "  Camera: {fieldOfView: 40, depth: 10, cullingMask: %0, clearMode: Color, backgroundColor: "
                    "\"#050a1a\", nearClipPlane: 0.3, farClipPlane: 900}\n",
                    {std::to_string(kEffectMask)});
    // The climb moves this parent, and with it the glow, the trail and the sparks. The spin goes
    // to /body alone; on the parent it would swing the other parts around as well.
    yaml += i + "/ball:\n";
    yaml += i + "  Animator: {controller: \"@ga_once_ball\"}\n";
    yaml += i + "  /body: {" + Picture("ga_ball", 2.4f, 2.4f, 20, "#ffffff", true) + "}\n";
    yaml += i + "  /glow: {pos: [0, 0, 0.2], " + Glow("#fff3c090", 7, "Glow", 19) + "}\n";
    yaml += i +
            "  /trail: {TrailRenderer: {lifetime: 0.6, startWidth: 2.4, endWidth: 0, startColor: \"#ffe7a0\", "
            "endColor: \"#ffffff00\", additive: true}}\n";
    yaml += i +
            "  /sparks: {ParticleSystem: {loop: true, rate: 40, lifetime: [0.4, 0.9], speed: [2, 6], size: [0.4, "
            "1.2], look: Star, additive: true, color: \"#fff0a0\", spin: [-200, 200]}}\n";
    yaml += i + "/sound: {" + Sound("GachaBallFly") + "}\n";
    return yaml;
}

/// Stage 2: the ball bursts by rarity; the player stands in the light, first as a silhouette, with his number behind.
std::string OnceStage2(const std::string& i) {
    // Each rarity has its complete burst under its own name at the same place. The ga_burst
    // controller that animates them finds its parts by name, so flash, ring and rays must keep
    // theirs.
    std::string yaml;
    for (const Rarity& r : kRarities) {
        yaml += i + "/explosion_" + r.name + ":\n";
        yaml += i + "  pos: [0, 6, 6]\n";
        yaml += i + "  Animator: {controller: \"@ga_burst\"}\n";
        yaml += i + "  /flash: {" + Glow("#ffffffc0", r.size * 1.2f, "Glow", 40) + "}\n";
        yaml += i + "  /ring: {pos: [0, 0, 0.5], " + Glow(r.light, r.size * 1.6f, "Ring", 41) + "}\n";
        yaml += i + "  /rays: {pos: [0, 0, 1], " + Glow(std::string(r.light) + "70", r.size * 3, "Star", 39) + "}\n";
        yaml += i + Fill(
                        "  /burst: {ParticleSystem: {burst: %0, duration: 0.2, lifetime: [0.8, 1.8], speed: [8, 26], "
                        "drag: 1.5, gravity: 6, size: [0.4, 1.4], look: Star, additive: true, palette: [\"%1\", "
                        "\"%2\", \"#ffffff\"], spin: [-300, 300]}}\n",
                        {std::to_string(r.sparks), r.light, r.spark});
        // A third of the burst's particles a second, divided in floating point: 20, about 36.7 and
        // 60. It falls from 12 metres above the burst and loops, so it goes on after the burst has
        // faded.
        yaml +=
            i +
            Fill(
                "  /confetti: {pos: [0, 12, 0], ParticleSystem: {loop: true, rate: %0, lifetime: [2, 3], speed: [1, "
                "3], shape: Box, box: [30, 1, 10], gravity: 2, size: [0.3, 0.6], look: Plain, palette: [\"%1\", "
                "\"%2\", \"#ffffff\", \"#ff5a5a\"], spin: [-180, 180]}}\n",
                {N(static_cast<float>(r.sparks) / 3), r.light, r.spark});
    }
    // The shake and the camera's travel need two nodes, because both animate a position: the outer
    // one adds the short offsets while the inner one follows its path. On a single node the two
    // clips would overwrite each other.
    yaml += i + "/ga_camera_02_shake:\n";
    yaml += i + "  Animator: {controller: \"@ga_once_shake\"}\n";
    yaml += i + "  /ga_camera_02:\n";
    yaml += i + "    pos: [0, 5.5, -48]\n";
    yaml += i + "    Animator: {controller: \"@ga_once_cam02\"}\n";
    yaml += i + Fill(
                    "    Camera: {fieldOfView: 30, depth: 10, cullingMask: %0, clearMode: Color, backgroundColor: "
                    "\"#050a1a\", nearClipPlane: 0.3, farClipPlane: 900}\n",
                    {std::to_string(kEffectMask)});
    // These balls are children of the camera, 10 metres in front of it, so they keep to the middle
    // of the picture while it travels and shakes. Orders 59 and 60 put them over the explosion's
    // lights.
    for (const Rarity& r : kRarities) {
        yaml += i + "    /gacha_ball_root_" + r.name + ":\n";
        yaml += i + "      pos: [0, 0, 10]\n";
        yaml += i + "      Animator: {controller: \"@ga_once_ball_burst\"}\n";
        yaml += i + "      /ball: {" + Picture("ga_ball", 2, 2, 60) + "}\n";
        yaml += i + "      /glow: {pos: [0, 0, 0.1], " + Glow(r.light, 7, "Glow", 59) + "}\n";
    }
    // The camera looks towards positive z, so the half turn makes the figure face it. The number
    // stands behind the figure at z 40, with the back light between them at z 12.
    yaml += i + "/avt_body_common_new:\n";
    yaml += i + "  rot: [0, 180, 0]\n";
    yaml += i + "  scale: 5\n";
    yaml += i + "  /stand_in: {}\n";
    yaml += i + "/back_light: {pos: [0, 5, 12], " + Glow("#ffffff50", 30, "Glow", 2) + "}\n";
    yaml += i + "/ga_num_locator_2keta:\n";
    yaml += i + "  pos: [0, 14, 40]\n";
    yaml += i + "  /locator01: {}\n";
    yaml += i + "  /locator02: {}\n";
    yaml += i + "/sound:\n";
    // The child names begin at "2", matching the number at the end of the burst sounds. They start
    // switched off, so that one can be turned on by its name.
    for (int r = 0; r < 3; ++r) {
        yaml += i + Fill("  /%0: {active: false, %1}\n", {std::to_string(r + 2), Sound(kRarities[r].burst)});
    }
    return yaml;
}

/// A burst's light: the flash swells and fades, the ring spreads, the rays open and turn.
std::string BurstControllerYaml() {
    // The flash is gone after 1 second and the ring after 1.2, while the rays stay and turn at 15
    // degrees a second. The 6 seconds outlast the single draw's second stage, which takes 5.2, so
    // the rays do not come to a stop in view.
    return Controller("ga_burst",
                      Clip("burst",
                           Track("flash", "scale", "[0, 0.2, 0.2, 1], [0.15, 1.3, 1.3, 1], [1.0, 0, 0, 1]") +
                               Track("ring", "scale", "[0, 0.1, 0.1, 1], [1.0, 2.2, 2.2, 1], [1.2, 0, 0, 1]") +
                               Track("rays", "scale", "[0, 0, 0, 1], [0.4, 1, 1, 1], [4, 0.8, 0.8, 1]") +
                               Track("rays", "euler", "[0, 0, 0, 0], [6, 0, 0, 90]", "Linear"),
                           6),
                      {{"Burst", "burst"}});
}

// The stages' times hang together. The play clip hands over at 2.4 and 7.6 seconds, with one stage
// ending on the same key where the next begins, so there is no moment without a camera. The first
// stage's camera and ball clips last 2.4 seconds to fit. The reveal clip must name each object
// that the play clip switches, or a skipped stage would stay on behind the card.
std::string OnceControllersYaml() {
    std::string yaml;
    // The root: stage 1, then 2, then the card; "skip" goes straight to the card.
    yaml += Controller(
        "ga_once_root",
        Clip("play", Switch("ef-24004", 0, 2.4f) + Switch("ef-24005", 2.4f, 7.6f) + Switch("ef-24100", 7.6f), 12) +
            Clip("reveal", Off("ef-24004") + Off("ef-24005") + Switch("ef-24100", 0), 12),
        {{"Play", "play"}, {"Reveal", "reveal"}}, true);
    // The camera's pitch grows from 8 to 34 degrees upwards while the ball climbs to a height of
    // 30, and the camera moves 8 metres forward. Its keys have to be retimed with those of
    // ga_once_ball.
    yaml += Controller("ga_once_cam01",
                       Clip("look",
                            Track("", "rotation", "[0, -8, 0, 0], [1.2, -22, 0, 0], [2.4, -34, 0, 0]", "Smooth") +
                                Track("", "position", "[0, 0, 3, -30], [2.4, 0, 4, -22]", "Smooth"),
                            2.4f),
                       {{"Look", "look"}});
    yaml += Controller("ga_once_ball",
                       Clip("climb",
                            Track("", "position", "[0, 0, 0, 0], [1.2, 2, 14, 10], [2.4, 0, 30, 18]", "Smooth") +
                                Track("body", "euler", "[0, 0, 0, 0], [2.4, 0, 0, 720]", "Linear"),
                            2.4f),
                       {{"Climb", "climb"}});
    // The camera of stage 2: its state's end is when the player leaves his silhouette.
    yaml += Controller("ga_once_cam02",
                       Clip("move",
                            Track("", "position", "[0, 0, 7, -70], [1.6, 0, 4.5, -52], [3.2, 0, 3.8, -44]", "Smooth") +
                                Track("", "rotation", "[0, 4, 0, 0], [3.2, -4, 0, 0]", "Smooth"),
                            3.2f),
                       {{"Move", "move"}});
    // The offsets start and end at zero, so after 0.3 seconds the camera is back on the path of
    // ga_once_cam02 without a step.
    yaml += Controller("ga_once_shake",
                       Clip("shake",
                            Track("", "position",
                                  "[0, 0, 0, 0], [0.05, 0.4, -0.3, 0], [0.1, -0.4, 0.3, 0], [0.15, 0.3, 0.2, 0], "
                                  "[0.2, -0.2, -0.2, 0], [0.3, 0, 0, 0]",
                                  "Linear"),
                            0.3f),
                       {{"Shake", "shake"}});
    // The first position key repeats the distance of 10 that the ball's node has under the camera.
    // The ball swells to 1.6, retreats to 14 and is scaled to nothing at 0.4 seconds.
    yaml += Controller("ga_once_ball_burst",
                       Clip("burst",
                            Track("", "scale", "[0, 1, 1, 1], [0.25, 1.6, 1.6, 1.6], [0.4, 0, 0, 0]") +
                                Track("", "position", "[0, 0, 0, 10], [0.3, 0, 0, 14]"),
                            0.5f),
                       {{"Burst", "burst"}});
    return yaml;
}

// The stages are children of the root at two spaces, so their contents are built with an indent of
// four. The second stage and the card start inactive, in line with the first keys of the play
// clip, so that they do not flash up before the controller's first frame.
std::string OnceYaml() {
    std::string yaml = OnceControllersYaml();
    yaml += "ef-gacha-once:\n";
    yaml += "  Animator: {controller: \"@ga_once_root\"}\n";
    yaml += "  /ef-24004:\n" + OnceStage1("    ");
    yaml += "  /ef-24005:\n    active: false\n" + OnceStage2("    ");
    yaml += "  /ef-24100:\n    active: false\n" + CardYaml("    ");
    // Continues the ef-24100 node that CardYaml has just filled, as a sibling of its camera and
    // card. It has to follow that call directly, before another node at the outer level is opened.
    yaml += "    /sound:\n";
    for (int r = 0; r < 3; ++r) {
        yaml += Fill("      /%0: {active: false, %1}\n", {std::to_string(r + 2), Sound(kRarities[r].reveal)});
    }
    return yaml;
}

// ---------------------------------------------------------------------------------------------------------------
// The set draw

constexpr int kEleven = 11;

/// Where player i of a set stands: three rows, of three in front and four behind each, the first drawn in front.
std::pair<float, float> SlotOf(int i) {
    // The cameras look from negative z, so the row at z -10 is the nearest. Indices 0 to 2 stand
    // at x -7, 0 and 7, indices 3 to 6 at -9.9, -3.3, 3.3 and 9.9 with z 2, and 7 to 10 at the
    // same x with z 14. The index is not checked; it has to lie between 0 and 10.
    if (i < 3) return {(static_cast<float>(i) - 1.0f) * 7.0f, -10.0f};
    if (i < 7) return {(static_cast<float>(i - 3) - 1.5f) * 6.6f, 2.0f};
    return {(static_cast<float>(i - 7) - 1.5f) * 6.6f, 14.0f};
}

// Built like the single draw with the same card, but with eleven of each ball, burst and figure.
// The second stage runs from 2.8 to 9.4 seconds, which is the 6.6 second length of the appear
// clip, and the fan clip fills the first 2.8. Changing one of these times means changing its
// partner.
std::string ElevenYaml() {
    std::string yaml;
    yaml += Controller(
        "ga_eleven_root",
        Clip("play",
             Switch("ef-24004_elevengacha", 0, 2.8f) + Switch("ef-24005_elevengacha", 2.8f, 9.4f) +
                 Switch("ef-24100_elevengacha", 9.4f),
             70) +
            Clip("reveal",
                 Off("ef-24004_elevengacha") + Off("ef-24005_elevengacha") + Switch("ef-24100_elevengacha", 0), 70),
        {{"Play", "play"}, {"Reveal", "reveal"}}, true);
    // Stage 1: eleven balls fan out of the infield into the sky.
    std::string fan;
    // Ball i waits until 0.08 * i + 0.01 and arrives at 0.08 * i + 1.8, so the last one starts at
    // 0.81 and lands at 2.6, before the stage ends at 2.8. The extra 0.01 keeps the first ball's
    // second key from falling on time 0 together with its first.
    for (int i = 0; i < kEleven; ++i) {
        // Index 5 is the middle ball, so the targets run from x -20 to 20 in steps of 4. The
        // remainder by 3 varies the height between 24, 27 and 30, which breaks up the line.
        const float spread = (static_cast<float>(i) - 5.0f) * 4.0f;
        fan += Track(Format("ga_first_ball_000_root_{0:D3}", i), "position",
                     Format("[0, 0, 0, 0], [{0}, 0, 0, 0], [{1}, {2}, {3}, {4}]", 0.08f * i + 0.01f, 0.08f * i + 1.8f,
                            spread, 24.0f + static_cast<float>(i % 3) * 3, 14.0f));
    }
    fan += Track("camera01", "rotation", "[0, -6, 0, 0], [2.8, -30, 0, 0]", "Smooth");
    yaml += Controller("ga_eleven_fan", Clip("fan", fan, 2.8f), {{"Fan", "fan"}});
    // One full turn a second in a loop; the balls share this controller.
    yaml += Controller("ga_eleven_spin",
                       Clip("spin", Track("", "euler", "[0, 0, 0, 0], [1, 0, 0, 360]", "Linear"), 1, true),
                       {{"Spin", "spin"}});
    // Stage 2: the players appear one after another, each with his burst.
    std::string appear;
    // Player i comes at 0.3 + 0.35 * i, his figure a tenth of a second after his burst so that the
    // flash covers the moment. The last burst comes at 3.8, which leaves 2.8 seconds of the clip
    // to see the whole set. The names must match the nodes written below, with the index in three
    // digits.
    for (int i = 0; i < kEleven; ++i) {
        const float at = 0.3f + 0.35f * static_cast<float>(i);
        appear += Switch(Format("explosion_{0:D3}", i), at);
        appear += Switch(Format("avt_body_common_new_{0:D3}", i), at + 0.1f);
    }
    // The first key equals the position written on /camera02 below. The camera's tilt of 8 degrees
    // is set on the node and is not animated.
    appear += Track("camera02", "position", "[0, 0, 20, -110], [4, 0, 15, -84], [6.6, 0, 14, -78]", "Smooth");
    yaml += Controller("ga_eleven_appear", Clip("appear", appear, 6.6f), {{"Appear", "appear"}});

    yaml += "ef-gacha-eleven:\n";
    yaml += "  Animator: {controller: \"@ga_eleven_root\"}\n";
    yaml += "  /ef-24004_elevengacha:\n";
    yaml += "    Animator: {controller: \"@ga_eleven_fan\"}\n";
    yaml += Fill(
        "    /camera01: {pos: [0, 3, -34], Camera: {fieldOfView: 42, depth: 10, cullingMask: %0, clearMode: "
        "Color, backgroundColor: \"#050a1a\", nearClipPlane: 0.3, farClipPlane: 900}}\n",
        {std::to_string(kEffectMask)});
    for (int i = 0; i < kEleven; ++i) {
        // Three levels keep the motions apart: the fan clip moves the root, the spin turns the
        // node below it, and the trail hangs on the root so that it does not spin. Only the root's
        // name carries the ball's index; the names below are the same for each ball.
        yaml += Format("    /ga_first_ball_000_root_{0:D3}:\n", i);
        yaml += "      /ga_first_ball_000_rot:\n";
        yaml += "        Animator: {controller: \"@ga_eleven_spin\"}\n";
        for (int r = 0; r < 3; ++r) {
            yaml += "        /gacha_ball_000_" + std::string(kRarities[r].name) + ":\n";
            // The first rarity's ball is the one shown at the start, and the other two lie in the
            // same place switched off.
            yaml += "          active: " + std::string(r == 0 ? "true" : "false") + "\n";
            yaml += "          /ball: {" + Picture("ga_ball", 3, 3, 20) + "}\n";
            yaml += "          /glow: {pos: [0, 0, 0.1], " + Glow(kRarities[r].light, 9, "Glow", 19) + "}\n";
        }
        yaml +=
            "      /trail: {TrailRenderer: {lifetime: 0.5, startWidth: 1.6, endWidth: 0, startColor: \"#ffe7a0\", "
            "endColor: \"#ffffff00\", additive: true}}\n";
    }
    yaml += "    /sound: {" + Sound("GachaBallFly") + "}\n";
    yaml += "  /ef-24005_elevengacha:\n    active: false\n";
    yaml += "    Animator: {controller: \"@ga_eleven_appear\"}\n";
    yaml += Fill(
        "    /camera02: {pos: [0, 20, -110], rot: [8, 0, 0], Camera: {fieldOfView: 30, depth: 10, cullingMask: "
        "%0, clearMode: Color, backgroundColor: \"#050a1a\", nearClipPlane: 0.3, farClipPlane: 900}}\n",
        {std::to_string(kEffectMask)});
    for (int i = 0; i < kEleven; ++i) {
        const auto [x, z] = SlotOf(i);
        yaml += Format("    /explosion_{0:D3}:\n", i);
        // The burst stands 2 metres behind the player's slot and 5 metres up, so that the figure
        // stands in front of its light.
        yaml += Fill("      active: false\n      pos: [%0, 5, %1]\n", {N(x), N(z + 2)});
        // Uses the same controller as the single draw, with the flash at 0.7 and the rays at 1.4
        // times the rarity's size, because the slots are only about 7 metres apart.
        for (const Rarity& r : kRarities) {
            yaml += "      /explosion_" + std::string(r.name) + ":\n";
            yaml += "        Animator: {controller: \"@ga_burst\"}\n";
            yaml += "        /flash: {" + Glow("#ffffffc0", r.size * 0.7f, "Glow", 40) + "}\n";
            yaml += "        /rays: {pos: [0, 0, 0.5], " +
                    Glow(std::string(r.light) + "70", r.size * 1.4f, "Star", 39) + "}\n";
            // Half the sparks of the single draw: 30, 55 and 90.
            yaml += Fill(
                "        /burst: {ParticleSystem: {burst: %0, duration: 0.2, lifetime: [0.6, 1.4], speed: [6, "
                "18], drag: 1.5, gravity: 5, size: [0.3, 1], look: Star, additive: true, palette: [\"%1\", "
                "\"%2\"], spin: [-300, 300]}}\n",
                {std::to_string(r.sparks / 2), r.light, r.spark});
        }
        // Switched off until the appear clip reaches this player. The half turn makes him face the
        // camera.
        yaml += Format("    /avt_body_common_new_{0:D3}:\n", i);
        yaml += Fill("      active: false\n      pos: [%0, 0, %1]\n      rot: [0, 180, 0]\n      scale: 4.6\n",
                     {N(x), N(z)});
        yaml += "      /stand_in: {}\n";
    }
    yaml += "    /sound:\n";
    for (int i = 0; i < kEleven; ++i) {
        // The sound groups count from 1 to 11, while the bursts and figures count from 000 to 010,
        // so group 1 goes with index 0. Below each group the rarities again have the names "2" to
        // "4".
        yaml += Format("      /{0}:\n", i + 1);
        for (int r = 0; r < 3; ++r) {
            yaml += Fill("        /%0: {active: false, %1}\n", {std::to_string(r + 2), Sound(kRarities[r].burst)});
        }
    }
    // The card brings a reference to ga_card_in, which is written only once, into the single
    // draw's asset; writing it here too would define the same name twice.
    yaml += "  /ef-24100_elevengacha:\n    active: false\n" + CardYaml("    ");
    yaml += "    /sound:\n";
    for (int r = 0; r < 3; ++r) {
        yaml += Fill("      /%0: {active: false, %1}\n", {std::to_string(r + 2), Sound(kRarities[r].reveal)});
    }
    return yaml;
}

// ---------------------------------------------------------------------------------------------------------------
// Poses of the players' figures in the draws

std::string PoseYaml(const std::string& name, Engine::ClipDefinition clip, bool mirrored) {
    // The clip is passed by value, so mirroring changes this copy alone. It has to happen before
    // the clip is moved into the state.
    if (mirrored) Korvex::MotionPoses::Mirror(clip);
    Engine::ControllerDefinition definition;
    definition.State("Base.Pose", std::move(clip));
    Engine::Value asset = Engine::Value::Map();
    Pack::AddController(asset, definition);
    // JSON in flow form is also valid YAML, so the encoded controller can stand directly behind
    // the asset's name.
    return "# A draw's pose, made by the gacha effects generator.\n" + name + ": " + Engine::EncodeJson(asset) + "\n";
}

// The pose functions build a new clip at each call. The generator relies on that, since it uses up
// one clip for the plain pose and another for the mirrored one.
Engine::ClipDefinition Batting() {
    Engine::ClipDefinition clip{.name = "pose", .length = 2.0f, .loop = true};
    Korvex::MotionPoses::BattingStance(clip);
    return clip;
}

Engine::ClipDefinition Pitching() {
    Engine::ClipDefinition clip{.name = "pose", .length = 2.4f, .loop = true};
    Korvex::MotionPoses::WindUp(clip, 1.2f);
    return clip;
}

Engine::ClipDefinition Catching() {
    Engine::ClipDefinition clip{.name = "pose", .length = 2.0f, .loop = true};
    Korvex::MotionPoses::Crouch(clip);
    return clip;
}

}  // namespace

// Reads no table, so the result depends on the constants in this code alone. The assets find each
// other by name: whatever a YAML text refers to with "@" has to be written under that name, be it
// a controller, a material or a picture.
static Pack::Generator s_GachaEffects{
    "GachaEffects", [](Pack::Output& out) {
        const std::string folder = "bundles/Effects/ef-Gacha/";
        out.AddYaml(folder + "Stadium",
                    "# The gacha's stadium, made by the gacha effects generator.\n" + StadiumYaml());
        // The bursts' controller goes in with the digits because both draws use the two. It is
        // written once here and not repeated in their own assets.
        out.AddYaml(folder + "Digits",
                    "# The digits of the draws' numbers and the bursts' light, made by the gacha effects "
                    "generator.\n" +
                        DigitsYaml() + BurstControllerYaml());
        out.AddYaml(folder + "Once",
                    "# The single draw, made by the gacha effects generator.\n" + CardControllerYaml() + OnceYaml());
        out.AddYaml(folder + "Eleven", "# The set draw, made by the gacha effects generator.\n" + ElevenYaml());
        for (int d = 0; d <= 9; ++d) {
            out.AddSvg(folder + "ga_digit_" + std::to_string(d), Pack::StrokeFont::WordSvg(std::to_string(d), kGold));
        }
        // These four lists run parallel to kRarities, index by index. Each frame pair is the light
        // and the dark colour, each sky pair the top and the bottom.
        const char* frames[][2] = {{"#d8e6ff", "#3a5a9a"}, {"#fff3b0", "#c98a00"}, {"#ffd0f4", "#8a1a7a"}};
        const char* skies[][2] = {{"#2a5cb8", "#0b1a3a"}, {"#e0a010", "#3a1a00"}, {"#d02fb0", "#2a0b4a"}};
        const char* words[] = {"GET!", "GREAT!", "AMAZING!"};
        const Pack::StrokeFont::Palette palettes[] = {kBlue, kGold, kPink};
        for (int r = 0; r < 3; ++r) {
            // The number of stars is the index plus 2, so the frames have 2, 3 and 4.
            out.AddSvg(folder + Format("ga_frame_{0}", r), FrameSvg(frames[r][0], frames[r][1], r + 2));
            out.AddSvg(folder + Format("ga_sky_{0}", r), BackSvg(skies[r][0], skies[r][1]));
            out.AddSvg(folder + Format("ga_word_{0}", r), Pack::StrokeFont::WordSvg(words[r], palettes[r]));
        }
        out.AddSvg(folder + "ga_word_item", Pack::StrokeFont::WordSvg("BONUS!", kWhite));
        out.AddSvg(folder + "ga_ticket", TicketSvg());
        out.AddSvg(folder + "ga_ball", BallSvg());
        out.AddSvg(folder + "ga_crowd", CrowdSvg());
        // An SVG without any shape, for the card's player pictures, whose sprites need a texture
        // but should show nothing yet.
        out.AddSvg(folder + "ga_none",
                   R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" viewBox="0 0 4 4"></svg>)svg");
        // The sparkle of a tap on the draw screens.
        out.AddYaml("bundles/Effects/ef-Order/Order",
                    "# The sparkle of a tap on the draw screens, made by the gacha effects generator.\n"
                    "ef-order-tap:\n  ParticleSystem: {burst: 12, duration: 0.1, lifetime: [0.2, 0.4], speed: [80, "
                    "200], size: [8, 18], look: Star, additive: true, color: \"#fff0a0\"}\n");
        // Holds the functions and not finished clips, because each pose is needed twice and
        // PoseYaml consumes the clip it gets.
        const std::pair<const char*, Engine::ClipDefinition (*)()> poses[] = {
            {"GachaEventBatter", Batting}, {"GachaEventPitcher", Pitching}, {"GachaEventCatcher", Catching}};
        for (const auto& [name, make] : poses) {
            // The asset's file and the entry inside it carry the same name, also with the "_L" of
            // the mirrored pose, so the suffix has to be added in both places.
            out.AddYaml(std::string("resources/Animations/") + name, PoseYaml(name, make(), false));
            out.AddYaml(std::string("resources/Animations/") + name + "_L",
                        PoseYaml(std::string(name) + "_L", make(), true));
        }
    }};
