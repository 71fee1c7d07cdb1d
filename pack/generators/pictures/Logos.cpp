// The clubs' logos: a round badge in the club's colours with its number, at 256 and 128 pixels, a plain symbol, the
// large plain badge of the registration, and the 3D logo that the scene wipe and the versus screen show, a flat disc
// that carries the badge. The grounds that no club calls home have badges of their own, which the league stage shows
// for the regions that play there: the municipal grounds', the farm ground's, and the plain league badge of the regions
// whose ground no side stands for.
#include <array>
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"

namespace {

std::string BadgeSvg(const Pack::Club& club, int size, bool withRing) {
    const float half = static_cast<float>(size) / 2;
    std::string svg = Engine::Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)", size);
    svg += Engine::Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="{2}"/>)", half, half * 0.96f, club.sub);
    svg += Engine::Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="{2}"/>)", half, half * 0.84f, club.main);
    if (withRing) {
        svg += Engine::Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="none" stroke="{2}" stroke-width="{3}"/>)",
                              half, half * 0.66f, club.sub, half * 0.05f);
    }
    // A ball's seams across the badge.
    svg += Engine::Format(R"(<path d="M{0} {1} Q{2} {3} {0} {4}" fill="none" stroke="{5}" stroke-width="{6}"/>)",
                          half * 0.62f, half * 0.5f, half * 0.9f, half, half * 1.5f, club.sub, half * 0.06f);
    svg += Engine::Format(R"(<path d="M{0} {1} Q{2} {3} {0} {4}" fill="none" stroke="{5}" stroke-width="{6}"/>)",
                          half * 1.38f, half * 0.5f, half * 1.1f, half, half * 1.5f, club.sub, half * 0.06f);
    return svg + "</svg>";
}

/// The badges of the grounds without a club, by the logo number that stands for them: none, municipal, farm.
constexpr std::array<Pack::Club, 3> kGroundBadges = {{
    {0, "#1b263b", "#e0e1dd"},
    {30, "#3a7d44", "#f1faee"},
    {31, "#8d6346", "#f4e9cd"},
}};

void AddLogos(Pack::Output& out, const Pack::Club& club) {
    const std::string folder = Engine::Format("bundles/Common/Logos/{0:D2}/", club.id);
    out.AddSvg(folder + "primary256/Primary_Logo_256", BadgeSvg(club, 256, true));
    out.AddSvg(folder + "primary128/Primary_Logo_128", BadgeSvg(club, 128, true));
    out.AddSvg(folder + "symbol128/Symbol_Logo_128", BadgeSvg(club, 128, false));
    out.AddSvg(folder + Engine::Format("world/world_logo_256_{0:D2}", club.id), BadgeSvg(club, 256, false));
    out.AddSvg(folder + "swish/Swish_Logo", BadgeSvg(club, 256, true));
    out.AddYaml(folder + "swish/Swish",
                "# The club's logo in the scene: a disc that faces the camera, lit or unlit.\n"
                "prd_swish_lit: {$type: Material, shader: Lit/Cutout, texture: \"@Swish_Logo\"}\n"
                "prd_swish_unlit: {$type: Material, shader: Unlit/Cutout, texture: \"@Swish_Logo\"}\n"
                "# The face that the versus title lays on the club's disc; it draws over the screen's panels.\n"
                "prd_swish_metal2: {$type: Material, shader: Unlit/Transparent, queue: 3900, texture: "
                "\"@Swish_Logo\"}\n"
                "3D_Logo:\n"
                "  MeshRenderer:\n"
                "    materials: \"@prd_swish_lit\"\n"
                "    mesh: [{shape: Quad, size: [2, 2, 1]}]\n");
}

static Pack::Generator s_Logos{"Logos", [](Pack::Output& out) {
                                   for (const Pack::Club& club : Pack::kClubs) AddLogos(out, club);
                                   for (const Pack::Club& ground : kGroundBadges) AddLogos(out, ground);
                               }};

}  // namespace
