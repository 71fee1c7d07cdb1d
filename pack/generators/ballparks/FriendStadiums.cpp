// The stadium pictures of the match set-up: one for every stadium record, and one for the random choice (00). Each is
// a view from behind home plate: the sky or the dome's roof, the stands, the outfield and the diamond.
#include <cmath>
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"

namespace {

constexpr int kWidth = 576;
constexpr int kHeight = 324;

struct Look {
    bool isDome = false;
    bool hasCrowd = true;
    float depth = 122;  ///< centre field, in metres: a deeper park shows a smaller diamond
};

std::string Header() {
    return Engine::Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">", kWidth,
        kHeight);
}

std::string StadiumSvg(const Look& look) {
    std::string svg = Header();
    // Sky, or the roof of a dome.
    svg += look.isDome ? "<rect width=\"576\" height=\"324\" fill=\"#3c4a66\"/>"
                         "<path d=\"M0 120 Q288 -40 576 120 L576 0 L0 0 Z\" fill=\"#c9d3e3\"/>"
                         "<path d=\"M0 120 Q288 -40 576 120\" fill=\"none\" stroke=\"#8ea0bf\" stroke-width=\"6\"/>"
                       : "<rect width=\"576\" height=\"324\" fill=\"#7fb8ea\"/>"
                         "<rect y=\"70\" width=\"576\" height=\"60\" fill=\"#a8d2f4\"/>";
    // The stands behind the outfield, dotted with people when the park has a crowd.
    svg += "<rect y=\"96\" width=\"576\" height=\"50\" fill=\"#5a6478\"/>";
    if (look.hasCrowd) {
        for (int row = 0; row < 3; ++row) {
            for (int x = 6 + row * 5; x < kWidth; x += 14) {
                const char* colour =
                    (x / 14 + row) % 3 == 0 ? "#f1e3c8" : ((x / 14 + row) % 3 == 1 ? "#d9534f" : "#e8edf7");
                svg +=
                    Engine::Format("<circle cx=\"{0}\" cy=\"{1}\" r=\"3\" fill=\"{2}\"/>", x, 106 + row * 14, colour);
            }
        }
    }
    // The outfield fence and the grass, mown in bands.
    svg += "<rect y=\"144\" width=\"576\" height=\"10\" fill=\"#1f5f3a\"/>";
    svg += "<rect y=\"154\" width=\"576\" height=\"170\" fill=\"#3f9a4f\"/>";
    for (int band = 0; band < 5; ++band) {
        svg += Engine::Format("<rect y=\"{0}\" width=\"576\" height=\"17\" fill=\"#47a857\"/>", 154 + band * 34);
    }
    // The infield dirt and the diamond: its size follows the park's depth.
    const float scale = 122.0f / (look.depth > 0 ? look.depth : 122.0f);
    const int half = static_cast<int>(std::lround(120 * scale));
    const int top = 324 - static_cast<int>(std::lround(150 * scale));
    const int homeY = 310;
    const int midY = (top + homeY) / 2;
    svg += Engine::Format("<path d=\"M288 {0} L{1} {2} L288 {3} L{4} {2} Z\" fill=\"#c8925a\"/>", top - 20,
                          288 + half + 30, midY, homeY + 14, 288 - half - 30);
    svg += Engine::Format("<path d=\"M288 {0} L{1} {2} L288 {3} L{4} {2} Z\" fill=\"#4fae5d\"/>", top + 6,
                          288 + half - 22, midY, homeY - 14, 288 - half + 22);
    svg += Engine::Format(
        "<path d=\"M288 {0} L{1} {2} L288 {3} L{4} {2} Z\" fill=\"none\" stroke=\"#ffffff\" "
        "stroke-width=\"3\"/>",
        top, 288 + half, midY, homeY, 288 - half);
    // Foul lines to the fence, the mound and the bases.
    svg += Engine::Format("<path d=\"M288 {0} L{1} 154 M288 {0} L{2} 154\" stroke=\"#ffffff\" stroke-width=\"2\"/>",
                          homeY, 288 + 2 * half + 160, 288 - 2 * half - 160);
    svg += Engine::Format("<ellipse cx=\"288\" cy=\"{0}\" rx=\"16\" ry=\"9\" fill=\"#c8925a\"/>", midY + 6);
    for (const auto& [x, y] : {std::pair{288, top}, std::pair{288 + half, midY}, std::pair{288 - half, midY}}) {
        svg += Engine::Format("<rect x=\"{0}\" y=\"{1}\" width=\"10\" height=\"10\" fill=\"#ffffff\"/>", x - 5, y - 5);
    }
    svg += Engine::Format("<path d=\"M282 {0} L294 {0} L294 {1} L288 {2} L282 {1} Z\" fill=\"#ffffff\"/>", homeY - 6,
                          homeY, homeY + 5);
    return svg + "</svg>";
}

/// The random choice: a question mark over a plain diamond.
std::string RandomSvg() {
    std::string svg = Header();
    svg += "<rect width=\"576\" height=\"324\" fill=\"#2b3f6b\"/>";
    svg += "<path d=\"M288 40 L448 170 L288 300 L128 170 Z\" fill=\"#14213d\" stroke=\"#ff9f1c\" stroke-width=\"6\"/>";
    svg +=
        "<path d=\"M250 130 Q250 90 288 90 Q326 90 326 128 Q326 154 300 166 Q288 172 288 196 L288 206\" "
        "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"18\" stroke-linecap=\"round\"/>";
    svg += "<circle cx=\"288\" cy=\"240\" r=\"11\" fill=\"#ffffff\"/>";
    return svg + "</svg>";
}

}  // namespace

static Pack::Generator s_FriendStadiums{
    "FriendStadiums", [](Pack::Output& out) {
        constexpr std::string_view kClubTable = "master/clubs.yaml";
        if (!out.HasTable(kClubTable)) return;
        const Engine::Value master = out.Table(kClubTable);
        const auto add = [&out](int id, const std::string& svg) {
            const std::string name = Engine::Format("{0:D2}", id);
            const std::string folder = "bundles/Pvp/FriendStadium/" + name + "/";
            out.AddSvg(folder + name, svg);
            if (id == 0) return;
            // At night the same ground under a dark sky; and the plate on which
            // the friend-room editor writes the stadium's name.
            const std::string night = svg.substr(0, svg.rfind("</svg>")) +
                                      "<rect width=\"576\" height=\"324\" fill=\"#0b1326\" "
                                      "fill-opacity=\"0.45\"/><circle cx=\"500\" cy=\"48\" r=\"18\" "
                                      "fill=\"#fff7d6\"/></svg>";
            out.AddSvg(folder + name + "_night", night);
            out.AddSvg(folder + "text_stadium_" + name,
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
                       "height=\"56\" viewBox=\"0 0 400 56\"><rect x=\"2\" "
                       "y=\"2\" width=\"396\" height=\"52\" rx=\"26\" "
                       "fill=\"#14213d\" fill-opacity=\"0.85\"/></svg>");
        };
        add(0, RandomSvg());
        for (const Engine::Value& row : master["stadiums"].Items()) {
            Look look;
            look.isDome = row["domeStadiumFlag"].ToBool().value_or(false);
            look.hasCrowd = row["existsAudienceFlag"].ToBool().value_or(true);
            look.depth = static_cast<float>(row["backBoneLength"].ToDouble().value_or(122));
            add(static_cast<int>(row["id"].ToInt().value_or(0)), StadiumSvg(look));
        }
    }};
