// The uniform numbers and names: each club's number atlas (digits and capitals drawn as strokes, one row for the home
// uniform in the club's colour and one for the away uniform in its trim), the font table that says where the rows
// lie, and the hidden rig that lays out one player's number and name and draws them into small textures.
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/Numbers.h"

namespace {

// Atlas cells, in pixels. The rows stack from the top: home digits, away digits, home letters, away letters.
constexpr int kAtlasWidth = 640;
constexpr int kAtlasHeight = 256;
constexpr int kDigitWidth = 56;
constexpr int kDigitHeight = 80;
constexpr int kLetterWidth = 20;
constexpr int kLetterHeight = 32;

// The glyphs as strokes in a box 10 wide and 14 high, y down.
constexpr const char* kDigits[10] = {
    "M5 1 C0 1 0 13 5 13 C10 13 10 1 5 1 Z",
    "M2.5 3.5 L6 1 L6 13 M2.5 13 L9 13",
    "M1.5 4 C1.5 0 9 0 9 4 C9 7.5 1.5 9 1.2 13 L9 13",
    "M1.5 2.5 C3 0 9 0 9 4 C9 6.5 6.5 7 4 7 C6.5 7 9.2 7.5 9.2 10 C9.2 14 3 14 1.2 11.5",
    "M7 13 L7 1 L1 9.5 L9.5 9.5",
    "M8.8 1 L2.2 1 L1.5 6.5 C4 5 9.2 5 9.2 9 C9.2 14 3 14 1.2 11.5",
    "M8.5 1.5 C3 0.5 1 5 1 9 C1 14 9 14 9 9.5 C9 5.5 2.5 5.5 1 9",
    "M1 1 L9 1 L4 13",
    "M5 7 C1.5 7 1.5 1 5 1 C8.5 1 8.5 7 5 7 C0.5 7 0.5 13 5 13 C9.5 13 9.5 7 5 7 Z",
    "M9 5 C8.5 9 1 9 1 5 C1 0 9 0 9 5 C9 9 7.5 13 1.5 12.5",
};
constexpr const char* kLetters[26] = {
    "M1 13 L5 1 L9 13 M2.5 9 L7.5 9",
    "M1 1 L1 13 L6 13 C10 13 10 7 6 7 L1 7 M1 1 L5.5 1 C9 1 9 7 5.5 7",
    "M9 3 C7 0 1 0 1 7 C1 14 7 14 9 11",
    "M1 1 L1 13 L4 13 C10 13 10 1 4 1 Z",
    "M9 1 L1 1 L1 13 L9 13 M1 7 L7 7",
    "M9 1 L1 1 L1 13 M1 7 L7 7",
    "M9 3 C7 0 1 0 1 7 C1 14 9 14 9 8 L5 8",
    "M1 1 L1 13 M9 1 L9 13 M1 7 L9 7",
    "M5 1 L5 13 M2 1 L8 1 M2 13 L8 13",
    "M9 1 L9 9 C9 14 1 14 1 10",
    "M1 1 L1 13 M9 1 L1 8.5 M3.5 6 L9 13",
    "M1 1 L1 13 L9 13",
    "M1 13 L1 1 L5 9 L9 1 L9 13",
    "M1 13 L1 1 L9 13 L9 1",
    "M5 1 C0 1 0 13 5 13 C10 13 10 1 5 1 Z",
    "M1 13 L1 1 L6 1 C10 1 10 7 6 7 L1 7",
    "M5 1 C0 1 0 13 5 13 C10 13 10 1 5 1 Z M6 10 L9.5 13.5",
    "M1 13 L1 1 L6 1 C10 1 10 7 6 7 L1 7 M5 7 L9 13",
    "M9 3 C8 0 1 0 1 4 C1 8 9 6 9 10 C9 14 2 14 1 11",
    "M1 1 L9 1 M5 1 L5 13",
    "M1 1 L1 9 C1 14 9 14 9 9 L9 1",
    "M1 1 L5 13 L9 1",
    "M0.5 1 L2.5 13 L5 5 L7.5 13 L9.5 1",
    "M1 1 L9 13 M9 1 L1 13",
    "M1 1 L5 7 L9 1 M5 7 L5 13",
    "M1 1 L9 1 L1 13 L9 13",
};

/// The colour of a side's numbers: the club's colour on the white home uniform, the trim on the coloured away one.
const char* Ink(const Pack::Club& club, bool away) {
    return away ? club.sub : club.main;
}

/// One row of cells: each glyph scaled into its cell, centred, as a round-capped stroke.
std::string Row(const char* const* glyphs, int count, int top, int cellWidth, int cellHeight, float strokeWidth,
                const char* ink) {
    const float scale = static_cast<float>(cellHeight) * 0.85f / 14.0f;
    const float dx = (static_cast<float>(cellWidth) - 10 * scale) / 2;
    const float dy = static_cast<float>(top) + (static_cast<float>(cellHeight) - 14 * scale) / 2;
    std::string svg;
    for (int i = 0; i < count; ++i) {
        svg += Engine::Format(R"svg(<path transform="translate({0:0.###} {1:0.###}) scale({2:0.####})" d="{3}" )svg"
                              R"(fill="none" stroke="{4}" stroke-width="{5:0.###}" stroke-linecap="round" )"
                              R"(stroke-linejoin="round"/>)",
                              static_cast<float>(i * cellWidth) + dx, dy, scale, glyphs[i], ink, strokeWidth / scale);
    }
    return svg;
}

std::string AtlasSvg(const Pack::Club& club) {
    std::string svg =
        Engine::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                       kAtlasWidth, kAtlasHeight);
    svg += Row(kDigits, 10, 0, kDigitWidth, kDigitHeight, 9, Ink(club, false));
    svg += Row(kDigits, 10, kDigitHeight, kDigitWidth, kDigitHeight, 9, Ink(club, true));
    svg += Row(kLetters, 26, 2 * kDigitHeight, kLetterWidth, kLetterHeight, 3.2f, Ink(club, false));
    svg += Row(kLetters, 26, 2 * kDigitHeight + kLetterHeight, kLetterWidth, kLetterHeight, 3.2f, Ink(club, true));
    return svg + "</svg>";
}

/// Which breast carries the chest number: the clubs take turns between none, the left and the right; away uniforms
/// carry none but on the clubs with a left one.
const char* ChestNumber(int club, bool away) {
    const char* kinds[] = {"None", "Left", "Right"};
    const int kind = club % 3;
    return away && kind != 1 ? "None" : kinds[kind];
}

std::string Num(float value) {
    return Pack::TrimmedNumber(value, 3);
}

std::string FontTableYaml() {
    std::string yaml =
        "# Where each club's number atlas keeps its rows: home digits, away digits, home letters, away letters, each\n"
        "# from the top of the atlas in this order. Read by UniformNumberCreator.\n"
        "UniformData:\n  $type: UniformData\n  m_list:\n";
    int id = 1;
    for (const Pack::Club& club : Pack::kClubs) {
        for (const bool letters : {false, true}) {
            for (const bool away : {false, true}) {
                const std::string side = away ? "AWAY" : "HOME";
                yaml +=
                    "    - {id: " + std::to_string(id++) + ", fonts: {teamId: " + std::to_string(club.id) +
                    ", frontNumHome: " + ChestNumber(club.id, false) + ", frontNumAway: " + ChestNumber(club.id, true) +
                    ", font: {isNumber: " + (letters ? "false" : "true") + ", homeAwayBack: " + side +
                    ", homeAwayFront: " + side + ", width: " + std::to_string(letters ? kLetterWidth : kDigitWidth) +
                    ", height: " + std::to_string(letters ? kLetterHeight : kDigitHeight) +
                    ", nameType: Curve, data: \"" + (letters ? "abcdefghijklmnopqrstuvwxyz" : "") + "\"}}}\n";
            }
        }
    }
    return yaml;
}

// The rig, in atlas pixels, seen from -z with +x to the right (the planes are inverted to face that way). The back
// texture sees 200 x 200 of them: the digits below the centre and the name on an arc above them; the chest texture sees
// 180 x 180, room for three digits.
constexpr int kBackLayer = 21;
constexpr int kFrontLayer = 22;
constexpr float kDigitY = -30;
constexpr float kLetterY = 56;
constexpr float kNameRadius = 150;

/// A glyph plane named `index`, its key indented by `indent` spaces.
std::string Plane(int indent, int index, int layer, float x, float y, float width, float height) {
    const std::string pad(static_cast<size_t>(indent), ' ');
    return pad + "/" + std::to_string(index) + ":\n" + pad + "  layer: " + std::to_string(layer) + "\n" + pad +
           "  pos: [" + Num(x) + ", " + Num(y) + ", 0]\n" + pad +
           "  MeshRenderer: {materials: [\"@UniformNumberGlyph\"]}\n" + pad +
           "  ParametricPlane: {_align: alignZ, _invert: true, _width: " + Num(width) + ", _height: " + Num(height) +
           "}\n";
}

std::string RigYaml() {
    const std::string back = std::to_string(kBackLayer);
    const std::string front = std::to_string(kFrontLayer);
    std::string yaml =
        "# The hidden rig of the uniform numbers, far below the ground where no other camera looks. Each request lays\n"
        "# out its digits and letters here; the two cameras, off while nothing waits, draw them into the player's\n"
        "# back and chest textures.\n"
        "UniformNumberGlyph: {$type: Material, shader: Unlit/Transparent}\n"
        "UniformNumberCreator:\n"
        "  pos: [0, -5000, 0]\n"
        "  UniformNumberCreator:\n"
        "    m_CreateCamera: Cameras\n    m_uniformData: \"@System/UniformData\"\n"
        "    m_backRoot: Back\n    m_frontRoot: Front\n    m_nameRoot: Back/Name\n"
        "    m_nameChild: Back/Name/Letters\n    m_numberChild: Back/Digits\n    m_frontNumberChild: Front/Digits\n"
        "  /Cameras:\n"
        "    UniformNumberCreateCamera: {m_BackCamera: BackCamera, m_FrontCamera: FrontCamera}\n";
    const auto camera = [&](const std::string& name, int layer, float x, float size, float depth) {
        yaml +=
            "    /" + name + ":\n      pos: [" + Num(x) +
            ", 0, -100]\n"
            "      Camera: {enabled: false, depth: " +
            Num(depth) + ", cullingMask: " + std::to_string(1 << layer) +
            ", clearMode: Color, backgroundColor: \"#00000000\", orthographic: true, orthographicSize: " + Num(size) +
            ", nearClipPlane: 1, farClipPlane: 200}\n";
    };
    camera("BackCamera", kBackLayer, 0, 100, -50);
    // Before the back camera, whose drawing hands both textures to the player.
    camera("FrontCamera", kFrontLayer, 1000, 90, -51);
    // The layout places the digits along their parent's x axis, so the parent holds them below the name.
    yaml += "  /Back:\n    layer: " + back + "\n    /Digits:\n      layer: " + back + "\n      pos: [0, " +
            Num(kDigitY) + ", 0]\n";
    for (int i = 1; i <= 3; ++i) yaml += Plane(6, i, kBackLayer, 0, 0, kDigitWidth, kDigitHeight);
    yaml += "    /Name:\n      layer: " + back + "\n      pos: [0, " + Num(kLetterY - kNameRadius) +
            ", 0]\n      /Letters:\n        layer: " + back + "\n";
    for (int i = 1; i <= 15; ++i) {
        yaml += Plane(8, i, kBackLayer, 0, kNameRadius, kLetterWidth, kLetterHeight * 0.85f);
    }
    yaml += "  /Front:\n    layer: " + front + "\n    pos: [1000, 0, 0]\n    /Digits:\n      layer: " + front + "\n";
    for (int i = 1; i <= 3; ++i) yaml += Plane(6, i, kFrontLayer, 0, 0, kDigitWidth, kDigitHeight);
    return yaml;
}

Pack::Generator s_UniformNumbers{"UniformNumbers", [](Pack::Output& out) {
                                     for (const Pack::Club& club : Pack::kClubs) {
                                         const std::string num = Engine::Format("chr_num_{0:D2}", club.id);
                                         out.AddSvg("bundles/Avatar/Textures/number/" + num + "/" + num + ".png",
                                                    AtlasSvg(club));
                                     }
                                     out.AddYaml("resources/System/UniformData", FontTableYaml());
                                     out.AddYaml("resources/System/UniformNumberCreator", RigYaml());
                                 }};

}  // namespace
