// The rule pictures of the quest mini-games, one for each mode's number (the rule panel loads "Training/Rule/N"):
// a field seen from behind home plate, 512 x 320, with what the mode asks of the player drawn over it in bright
// shapes: panels to hit, the fair zone, a long drive, a board of nine panels, a moving target, the timing gauge's
// perfect window, the batter's weak zones, a bunt.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pack/Generator.h"

namespace {

constexpr const char* kField =
    "<rect width='512' height='320' fill='#1b2a4a'/>"
    "<path d='M256 300 L20 110 Q256 -10 492 110 Z' fill='#3f9b4f'/>"
    "<path d='M256 300 L150 215 Q256 150 362 215 Z' fill='#c98d5a'/>"
    "<path d='M256 300 L20 110 M256 300 L492 110' stroke='#ffffff' stroke-width='3'/>"
    "<rect x='248' y='292' width='16' height='16' fill='#ffffff' transform='rotate(45 256 300)'/>";

constexpr const char* kBall = "<circle cx='256' cy='286' r='9' fill='#ffffff' stroke='#c0392b' stroke-width='2'/>";

std::string Arc(const char* path) {
    return std::string("<path d='") + path +
           "' fill='none' stroke='#ffd23f' stroke-width='5' stroke-dasharray='12 8' stroke-linecap='round'/>";
}

std::string Panel(int x, int y, int w, int h, const char* fill) {
    return "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(w) +
           "' height='" + std::to_string(h) + "' rx='6' fill='" + fill + "' stroke='#ffd23f' stroke-width='4'/>";
}

/// The nine panels of a board in front of the strike zone, with those already knocked out left as frames.
std::string Board(int broken) {
    std::string board = "<rect x='196' y='60' width='120' height='150' fill='none' stroke='#ffffff' stroke-width='6'/>";
    for (int i = 0; i < 9; ++i) {
        const int x = 200 + (i % 3) * 38;
        const int y = 64 + (i / 3) * 48;
        board += i < broken ? "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) +
                                  "' width='36' height='46' fill='none' stroke='#6b7a99' stroke-width='2'/>"
                            : Panel(x, y, 36, 46, "#2f6fd6");
    }
    return board;
}

std::string Zone(const std::vector<int>& weak) {
    std::string zone;
    for (int i = 0; i < 9; ++i) {
        const bool isWeak = std::find(weak.begin(), weak.end(), i) != weak.end();
        zone += "<rect x='" + std::to_string(206 + (i % 3) * 34) + "' y='" + std::to_string(70 + (i / 3) * 44) +
                "' width='32' height='42' fill='" + (isWeak ? "#3ec1ff" : "#e8602c") +
                "' fill-opacity='0.85' stroke='#ffffff' stroke-width='2'/>";
    }
    return zone;
}

std::string Picture(const std::string& overlay) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='512' height='320' viewBox='0 0 512 320'>" +
           std::string(kField) + overlay + "</svg>";
}

std::vector<std::pair<int, std::string>> Pictures() {
    return {
        {30, Panel(90, 60, 70, 50, "#2f6fd6") + Panel(220, 40, 70, 50, "#8e44ad") + Panel(350, 70, 70, 50, "#e8602c") +
                 Arc("M256 286 Q200 120 125 85") + kBall},
        {50, "<path d='M256 300 L80 150 Q256 60 432 150 Z' fill='#ffffff' fill-opacity='0.25'/>" +
                 Arc("M256 286 Q300 200 330 170") + kBall},
        {60, Arc("M256 286 Q250 -40 300 40") + "<circle cx='300' cy='40' r='16' fill='#ffd23f'/>" + kBall},
        {70, Board(4) + Arc("M256 300 L256 150") + kBall},
        {110,
         "<circle cx='256' cy='120' r='40' fill='#e8602c' stroke='#ffffff' stroke-width='6'/>"
         "<circle cx='256' cy='120' r='18' fill='#ffffff'/>"
         "<path d='M196 120 L160 120 M316 120 L352 120' stroke='#ffd23f' stroke-width='6'/>" +
             Arc("M256 300 L256 170") + kBall},
        {120,
         "<rect x='96' y='120' width='320' height='40' rx='20' fill='#13264d' stroke='#ffffff' stroke-width='4'/>"
         "<rect x='236' y='124' width='40' height='32' fill='#ffd23f'/>"
         "<path d='M256 100 L256 180' stroke='#e8602c' stroke-width='6'/>" +
             std::string(kBall)},
        {130, Zone({0, 4, 8}) + Arc("M256 300 L240 140") + kBall},
        {140, "<path d='M256 300 L80 150 Q256 60 432 150 Z' fill='#ffffff' fill-opacity='0.25'/>" +
                  Arc("M256 286 Q230 250 200 240") + "<rect x='226' y='262' width='60' height='8' fill='#f2c14e'/>" +
                  kBall},
    };
}

}  // namespace

static Pack::Generator s_QuestRulePictures{"QuestRulePictures", [](Pack::Output& output) {
                                               for (const auto& [mode, svg] : Pictures()) {
                                                   output.AddSvg("bundles/Training/Rule/" + std::to_string(mode),
                                                                 Picture(svg));
                                               }
                                           }};
