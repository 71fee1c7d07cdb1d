// The league screens' title pictures: each region's name, the word of the league, each group's name and the badges of
// the best win streak, written in the stroke font in white over a dark outline, so that they read over the stage and
// the belt headers.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/StrokeFont.h"
#include "src/data/records/RegionIds.h"

namespace {

constexpr Pack::StrokeFont::Palette kTitle{"#ffffff", "#c9dcff", "#13264d"};
constexpr Pack::StrokeFont::Palette kLeague{"#fff6c2", "#ffb224", "#5a2a00"};

/// "TokyoNorth" as "TOKYO NORTH".
std::string Words(std::string_view name) {
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0 && std::isupper(static_cast<unsigned char>(c))) words += ' ';
        words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return words;
}

/// The word drawn at most `height` pixels high and `maxWidth` wide: the picture's own size is what the screens show.
std::string Fitted(std::string_view word, const Pack::StrokeFont::Palette& palette, float height, float maxWidth) {
    const float width = Pack::StrokeFont::WordWidth(word);
    const float scale = std::min(height / Pack::StrokeFont::kWordHeight, maxWidth / width);
    std::string svg = Pack::StrokeFont::WordSvg(word, palette);
    const size_t open = svg.find("width=");
    const size_t viewBox = svg.find(" viewBox=");
    svg.replace(open, viewBox - open,
                Engine::Format("width=\"{0}\" height=\"{1}\"", static_cast<int>(width * scale),
                               static_cast<int>(Pack::StrokeFont::kWordHeight * scale)));
    return svg;
}

void AddTitle(Pack::Output& out, const std::string& folder, const std::string& asset, const std::string& svg) {
    out.AddSvg(folder + asset + "/" + asset, svg);
}

static Pack::Generator s_LeagueTitles{
    "LeagueTitles", [](Pack::Output& out) {
        const std::string regions = "bundles/Home/Map/Textures/Region/";
        for (int id = static_cast<int>(Korvex::RegionId::Tutorial); id <= static_cast<int>(Korvex::RegionId::Okinawa);
             ++id) {
            const std::string name = id == 0 ? "PRACTICE" : Words(Engine::EnumName(static_cast<Korvex::RegionId>(id)));
            AddTitle(out, regions, Engine::Format("home_league_title_{0:D2}", id), Fitted(name, kTitle, 60, 400));
        }
        AddTitle(out, regions, "home_league_title_60", Fitted("PRACTICE", kTitle, 60, 400));
        AddTitle(out, regions, "home_league_title_league", Fitted("LEAGUE", kLeague, 40, 240));
        // The best win streak's badge of a region, from one to five wins running.
        for (int wins = 1; wins <= 5; ++wins) {
            out.AddSvg(Engine::Format("bundles/UI/HomeLeague/WinBadge/win_badge_v{0}", wins),
                       Fitted("V" + std::to_string(wins), kLeague, 110, 120));
        }
        // The banners that name the weekly ranking's top reward, by the kind of thing it gives.
        for (const auto& [folder, word] : {std::pair{"Money", "GOLD"}, std::pair{"Gold", "DIAMOND"},
                                           std::pair{"Pack", "CARD PACK"}, std::pair{"SpPoint", "SCOUT POINT"},
                                           std::pair{"Scoutman", "SCOUTMAN"}, std::pair{"Material", "MATERIAL"}}) {
            out.AddSvg(std::string("bundles/UI/HomeLeague/WeeklyIncentive/") + folder + "/TextTexture",
                       Fitted(word, kLeague, 64, 400));
        }
        const std::string groups = "bundles/Home/Map/Textures/Group/";
        for (int id = static_cast<int>(Korvex::GroupId::HOKKAIDO); id <= static_cast<int>(Korvex::GroupId::OKINAWA);
             ++id) {
            AddTitle(out, groups, Engine::Format("home_league_group_title_1_{0:D2}", id),
                     Fitted(Engine::EnumName(static_cast<Korvex::GroupId>(id)), kLeague, 40, 240));
        }
    }};

}  // namespace
