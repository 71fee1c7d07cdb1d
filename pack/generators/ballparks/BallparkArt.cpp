// The pictures of a ballpark: its crowds, skies, roof, scoreboard and home-run movie.
#include "pack/generators/ballparks/BallparkArt.h"

#include <utility>

#include "engine/base/Format.h"
#include "pack/generators/ballparks/BallparkGeometry.h"

namespace Pack::Ballpark {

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

}  // namespace Pack::Ballpark
