// The stadium pictures behind the league entry, one for each ground a league match can be played at: a sky over
// stands and a diamond, the stands in a tone of the ground's own, so that the grounds tell apart.
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "pack/Generator.h"

namespace {

std::string StadiumSvg(int id) {
    const int hue = (id * 47) % 360;
    const bool ground = id > 100;
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="660" height="190" viewBox="0 0 720 420" preserveAspectRatio="xMidYMid slice">)";
    svg += ground ? R"(<rect width="720" height="420" fill="#7fb8e6"/>)"
                  : R"(<rect width="720" height="420" fill="#1d2f5c"/>)";
    svg += Engine::Format(R"svg(<path d="M0 150 L720 150 L720 260 L0 260 Z" fill="hsl({0},45%,40%)"/>)svg", hue);
    svg += Engine::Format(R"svg(<path d="M0 170 L720 170 L720 182 L0 182 Z" fill="hsl({0},45%,60%)"/>)svg", hue);
    svg += R"(<rect y="260" width="720" height="160" fill="#3f9a4a"/>)";
    svg += R"(<path d="M360 250 L520 330 L360 410 L200 330 Z" fill="#c8955a"/>)";
    svg += R"(<path d="M360 275 L470 330 L360 385 L250 330 Z" fill="#4aa957"/>)";
    svg += R"(<circle cx="360" cy="330" r="14" fill="#c8955a"/>)";
    return svg + "</svg>";
}

// Every ground of the master's stadiums, the clubs' and the regions' own alike: a region's league shows its
// ground's picture behind the entry and its result.
static Pack::Generator s_LeagueStadiums{"LeagueStadiums", [](Pack::Output& out) {
                                            constexpr std::string_view kClubTable = "master/clubs.yaml";
                                            if (!out.HasTable(kClubTable)) return;
                                            const Engine::Value master = out.Table(kClubTable);
                                            for (const Engine::Value& row : master["stadiums"].Items()) {
                                                const int id = static_cast<int>(row["id"].ToInt().value_or(0));
                                                out.AddSvg(Engine::Format("bundles/UI/HomeLeague/Background/"
                                                                          "outgame_leagueentry_bg_{0:D2}",
                                                                          id),
                                                           StadiumSvg(id));
                                            }
                                        }};

}  // namespace
