// The pictures of the match's head-up display: each club's symbol logo and soul gauge in its colours, the running-rank
// letters, the plates of the small player icons, the bases of the header's diamond and the count lamps.
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "src/match/hud/bench/UIDugoutPopupLineupPlayerIcon.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace {

struct NamedClub {
    int id;
    const char* name;
};

// The clubs by team id, as the logo sprites name them.
constexpr NamedClub kNames[] = {{1, "Foxes"},        {2, "Owls"},         {3, "Stags"},      {4, "Orcas"},
                                {5, "Comets"},       {6, "Herons"},       {7, "Anchors"},    {8, "Hornets"},
                                {9, "Wolves"},       {10, "Bolts"},       {11, "Phoenixes"}, {12, "Dolphins"},
                                {21, "FirstLeague"}, {22, "SecondLeague"}};

// The ranks from the weakest, with the colour of their letter's plate.
constexpr std::pair<const char*, const char*> kRanks[] = {{"G", "#7d8597"}, {"F", "#5c7aa3"}, {"E", "#3d8f6e"},
                                                          {"D", "#6aa84f"}, {"C", "#d9a21b"}, {"B", "#e8702a"},
                                                          {"A", "#d62839"}, {"S", "#b5179e"}, {"SS", "#7209b7"}};

std::string SymbolSvg(const Pack::Club& club) {
    return Engine::Format(R"(<circle cx="32" cy="32" r="30" fill="{0}"/><circle cx="32" cy="32" r="25" fill="{1}"/>)"
                          R"(<path d="M22 18 Q30 32 22 46 M42 18 Q34 32 42 46" fill="none" stroke="{0}" )"
                          R"(stroke-width="3"/>)",
                          club.sub, club.main);
}

/// A rounded plate with a rim; the face lies within the rim.
std::string ThumbPlateSvg(const char* fill, const char* rim) {
    return Engine::Format(R"(<rect x="2" y="2" width="92" height="92" rx="12" fill="{0}" stroke="{1}" )"
                          R"(stroke-width="4"/>)",
                          fill, rim);
}

static Pack::Generator s_HudAtlas{
    "HudAtlas", [](Pack::Output& out) {
        std::string yaml =
            "# The pictures of the match's panels, drawn as shapes.\n"
            "UIHudAtlas:\n"
            "  $type: SpriteAtlas\n"
            "  sprites:\n";
        for (const NamedClub& named : kNames) {
            yaml += std::string("    common_logo_symbol_") + named.name + ": {size: [64, 64], svg: '" +
                    SymbolSvg(Pack::ClubOf(named.id)) + "'}\n";
        }
        // The versus screen's soul gauge of each club, sliced to any length.
        for (const NamedClub& named : kNames) {
            const Pack::Club& club = Pack::ClubOf(named.id);
            yaml += Engine::Format("    ingame_start_soulgauge_{0:D2}:\n", named.id) +
                    "      size: [64, 40]\n      border: [16]\n" +
                    "      svg: '<rect x=\"1\" y=\"1\" width=\"62\" height=\"38\" rx=\"12\" fill=\"" + club.main +
                    "\" stroke=\"" + club.sub + "\" stroke-width=\"3\"/>'\n";
        }
        for (const auto& [rank, colour] : kRanks) {
            yaml += std::string("    common_icon_capability_") + rank + ":\n      size: [40, 40]\n" +
                    "      svg: '<rect x=\"1\" y=\"1\" width=\"38\" height=\"38\" rx=\"8\" fill=\"" + colour +
                    "\"/>'\n" + "      text: \"" + rank + "\"\n      fontSize: 26\n";
        }
        // No rank: a dim plate with a dash.
        yaml +=
            "    common_icon_capability_DISABLE:\n      size: [40, 40]\n"
            "      svg: '<rect x=\"1\" y=\"1\" width=\"38\" height=\"38\" rx=\"8\" fill=\"#3a3f4b\"/>'\n"
            "      text: \"-\"\n      fontSize: 26\n";
        // The trajectory of a batter's fly balls, 1 (low) to 4 (high), as an arc that climbs with it.
        for (int trajectory = 0; trajectory <= 4; ++trajectory) {
            yaml += Engine::Format("    common_icon_ballistic_{0}:\n", trajectory) + "      size: [40, 40]\n" +
                    Engine::Format(
                        "      svg: '<rect x=\"1\" y=\"1\" width=\"38\" height=\"38\" rx=\"8\" "
                        "fill=\"#2b3f6b\"/><path d=\"M6 32 Q20 {0} 34 32\" fill=\"none\" "
                        "stroke=\"#ffd23f\" stroke-width=\"4\"/>'\n",
                        32 - 7 * trajectory);
        }
        // The digits of a soul drawn one sprite each in a player row.
        for (int digit = 0; digit <= 9; ++digit) {
            const std::string text = std::to_string(digit);
            yaml += "    common_num_soul_" + text + ": {size: [24, 40], text: \"" + text + "\", fontSize: 36}\n";
        }
        // The club symbols of the lineup icons, named after the clubs' members.
        for (const NamedClub& named : kNames) {
            yaml +=
                "    " +
                Korvex::UIDugoutPopupLineupPlayerIcon::LogoSpriteName(static_cast<Korvex::Baseball::Team>(named.id)) +
                ": {size: [64, 64], svg: '" + SymbolSvg(Pack::ClubOf(named.id)) + "'}\n";
        }
        // The clubs' primary marks where a list names the club beside a player.
        for (const NamedClub& named : kNames) {
            yaml += "    " + Korvex::UIHelper::CommonTeamIconString(static_cast<Korvex::Baseball::Team>(named.id)) +
                    ": {size: [64, 64], svg: '" + SymbolSvg(Pack::ClubOf(named.id)) + "'}\n";
        }
        // A card's rarity as a row of stars; an unrated card has one hollow star.
        for (int rarity = 0; rarity <= 4; ++rarity) {
            std::string stars = rarity == 0 ? "\u2606" : "";
            for (int star = 0; star < rarity; ++star) stars += "\u2605";
            yaml += Engine::Format("    common_icon_card_rank_l_{0}:\n", rarity) + "      size: [96, 32]\n" +
                    "      text: \"" + stars + "\"\n      fontSize: 22\n";
        }
        // The small player icon: a plate in the club's colours that brightens with the card's rarity (a plain
        // one for the commonest cards), the rarity as stars and the club's badge in a corner.
        yaml += "    common_thumb_1:\n      size: [96, 96]\n      svg: '" + ThumbPlateSvg("#5c677d", "#2b3245") + "'\n";
        for (const NamedClub& named : kNames) {
            const Pack::Club& club = Pack::ClubOf(named.id);
            for (int rarity = 2; rarity <= 4; ++rarity) {
                yaml += Engine::Format("    common_thumb_{0:D2}_{1}:\n", named.id, rarity) +
                        "      size: [96, 96]\n      svg: '" +
                        ThumbPlateSvg(club.main, rarity == 4   ? "#ffd23f"
                                                 : rarity == 3 ? "#c0c8d8"
                                                               : club.sub) +
                        "'\n";
            }
            yaml += Engine::Format("    common_thumb_teamlogo_{0:D2}: ", named.id) + "{size: [28, 28], svg: '" +
                    Engine::Format(R"(<circle cx="14" cy="14" r="13" fill="{0}"/><circle cx="14" cy="14" r="10" )"
                                   R"(fill="{1}"/>)",
                                   club.sub, club.main) +
                    "'}\n";
        }
        // The plates of the evolve materials, which belong to the lists' own club 99: a plain grey, rimmed by rarity,
        // with a badge of the same grey.
        for (int rarity = 2; rarity <= 4; ++rarity) {
            yaml += Engine::Format("    common_thumb_99_{0}:\n", rarity) + "      size: [96, 96]\n      svg: '" +
                    ThumbPlateSvg("#7d8597", rarity == 4   ? "#ffd23f"
                                             : rarity == 3 ? "#c0c8d8"
                                                           : "#4a5161") +
                    "'\n";
        }
        yaml +=
            "    common_thumb_teamlogo_99: {size: [28, 28], svg: '<circle cx=\"14\" cy=\"14\" r=\"13\" "
            "fill=\"#4a5161\"/><circle cx=\"14\" cy=\"14\" r=\"10\" fill=\"#7d8597\"/>'}\n";
        for (int rarity = 0; rarity <= 4; ++rarity) {
            std::string stars = rarity == 0 ? "\u2606" : "";
            for (int star = 0; star < rarity; ++star) stars += "\u2605";
            yaml += Engine::Format("    common_icon_card_rank_{0}:\n", rarity) + "      size: [60, 20]\n" +
                    "      text: \"" + stars + "\"\n      fontSize: 16\n      outline: 2\n";
        }
        yaml +=
            "    ingame_base:\n"
            "      size: [48, 48]\n"
            "      svg: '<rect x=\"10\" y=\"10\" width=\"28\" height=\"28\" transform=\"rotate(45 24 24)\" "
            "fill=\"#ffffff\"/>'\n"
            "    ingame_lamp: {size: [32, 32], svg: '<circle cx=\"16\" cy=\"16\" r=\"13\" fill=\"#ffffff\"/>'}\n";
        out.AddYaml("resources/Prefabs/UI/UIHudAtlas", yaml);
    }};

}  // namespace
