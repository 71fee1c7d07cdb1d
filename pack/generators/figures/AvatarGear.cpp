// What the players wear and hold, in every club's colours: the uniforms at home and away as palettes in the body's
// cells, the helmets, protectors and batting gloves, the bats and gloves with their materials, the helmets' shine.
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/figures/AvatarShapes.h"

namespace {

using namespace Pack::Avatar;

// Builds the players' gear as text: SVG pictures for colours and shine, YAML for materials, meshes
// and prefabs. The small builders return strings and touch no shared state; the generator at the
// end names each asset, fills in the colours and hands the result to the output. YAML refers to a
// mesh, material or texture as "@" plus its name, so the name used where a piece is built must
// match the one used where it is worn. In this file kShoe is a colour string, not the cell that
// the body shapes are put in.
constexpr const char* kShoe = "#1b1b1f";

/// The uniform's cells: shirt, trousers, trim, socks, sleeves, cap, shoes, belt. At home a white shirt with the
/// club's colour as trim; away a shirt in the club's colour over grey trousers.
std::string UniformSvg(const Pack::Club& club, bool visitor) {
    // The palette goes by position, so the order of the eight colours must stay that of the cells;
    // shoes and belt both take kShoe. Away, the trim moves to club.sub because the shirt already
    // has club.main.
    if (!visitor) {
        return PaletteSvg({"#f7f7f3", "#eeeeea", club.main, club.main, club.main, club.main, kShoe, kShoe});
    }
    return PaletteSvg({club.main, "#cfd2d6", club.sub, club.main, club.main, club.main, kShoe, kShoe});
}

// Nothing is put between the shader and rest, so rest must be empty or begin with a comma, as in
// ", color: \"#2a2a2e\"", to stay inside the braces.
std::string Material(const std::string& name, const std::string& shader, const std::string& rest) {
    return name + ": {$type: Material, shader: " + shader + rest + "}\n";
}

void AddMaterial(Pack::Output& out, const std::string& folder, const std::string& name, const std::string& comment,
                 const std::string& body) {
    // The name serves as both folder and file: "bat" with "itm_bat_01" gives
    // bundles/Avatar/Materials/bat/itm_bat_01/itm_bat_01. The comment must be a single line, since
    // only its start gets a "#".
    out.AddYaml("bundles/Avatar/Materials/" + folder + "/" + name + "/" + name, "# " + comment + "\n" + body);
}

/// A sphere map for the helmets' shine: sky over ground, bright indoors under the roof lights, softer outdoors.
std::string ShineSvg(const char* top, const char* middle, const char* bottom) {
    // The gradient is radial: top colours the centre, middle lies at 0.55 of the radius, and
    // bottom fills the rim and the corners beyond it. The last piece needs its own raw string
    // delimiter, because the )" in url(#g)" would end a plain one.
    return Engine::Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
        R"(<defs><radialGradient id="g" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="{0}"/>)"
        R"(<stop offset="0.55" stop-color="{1}"/><stop offset="1" stop-color="{2}"/></radialGradient></defs>)"
        R"svg(<rect width="64" height="64" fill="url(#g)"/></svg>)svg",
        top, middle, bottom);
}

/// A bat along +y from the knob at the grip: handle, taper and barrel.
std::vector<Shape> BatShapes() {
    // Each pair is a radius and a height. The zero radii at both ends close the knob and the tip;
    // the origin lies 0.06 above the bottom of the knob, so the bat turns about the grip.
    return {Shape::Lathe({{0.0f, -0.06f},
                          {0.022f, -0.06f},
                          {0.016f, -0.045f},
                          {0.014f, 0.25f},
                          {0.022f, 0.45f},
                          {0.033f, 0.7f},
                          {0.034f, 0.78f},
                          {0.0f, 0.8f}},
                         P{}, 12)};
}

/// A glove on the hand: its palm, fingers and a thumb; the catcher's mitt is rounder and larger.
std::vector<Shape> GloveShapes(bool mitt, float side) {
    // The side is -1 for the left hand and 1 for the right. It multiplies only the x positions, so
    // the hands mirror each other without a negative scale.
    if (mitt) {
        return {Shape::Sphere(P{side * 0.06f, 0, 0.02f}, 0.1f, 12).Scale({0.9f, 1.0f, 0.45f}),
                Shape::Sphere(P{side * 0.02f, -0.04f, 0.05f}, 0.04f, 8).Scale({1.0f, 1.0f, 0.6f})};
    }
    std::vector<Shape> shapes = {Shape::Sphere(P{side * 0.05f, 0, 0.0f}, 0.07f, 10).Scale({1.0f, 0.55f, 1.0f})};
    for (int finger = 0; finger < 4; ++finger) {
        // The fingers start at z -0.04, -0.013, 0.014 and 0.041; the tips take 1.2 times that,
        // which fans them out slightly.
        const float z = -0.04f + static_cast<float>(finger) * 0.027f;
        shapes.push_back(Shape::Capsule(P{side * 0.09f, 0, z}, P{side * 0.17f, 0.0f, z * 1.2f}, 0.016f, 0.014f, 6));
    }
    // The thumb leaves the palm on the +z side, beyond the last finger, as on the open hand of the
    // body.
    shapes.push_back(Shape::Capsule(P{side * 0.05f, 0, 0.06f}, P{side * 0.1f, 0, 0.11f}, 0.018f, 0.015f, 6));
    return shapes;
}

std::string GloveYaml() {
    std::string yaml = "# The fielder's glove (A) and the catcher's mitt (B), one for either hand.\n" +
                       Material("mt_glove", "Toon/KORVEX_chr", ", color: \"#9a5b2e\"") +
                       Material("mt_mitt", "Toon/KORVEX_chr", ", color: \"#6b3a1f\"");
    yaml += MeshYaml("glove_A_L", GloveShapes(false, -1)) + MeshYaml("glove_A_R", GloveShapes(false, 1));
    yaml += MeshYaml("glove_B_L", GloveShapes(true, -1)) + MeshYaml("glove_B_R", GloveShapes(true, 1));
    yaml += "BasicGlove:\n";
    for (const char* type : {"A", "B"}) {
        yaml += std::string("  /itm_glove_") + type + ":\n";
        for (const char* hand : {"L", "R"}) {
            // Both hands start inactive, so neither glove shows until one is switched on. The mesh
            // name is put together from type and hand and must match the four meshes added above.
            yaml += std::string("    /glove_") + hand + ":\n      active: false\n      MeshRenderer: {mesh: \"@glove_" +
                    type + "_" + hand + "\", materials: \"@" + (type[0] == 'A' ? "mt_glove" : "mt_mitt") + "\"}\n";
        }
    }
    return yaml;
}

// Nothing here calls the lambda: the static object takes it at start-up under this name, and the
// assets are built when it is run with an output.
static Pack::Generator s_AvatarGear{
    "AvatarGear", [](Pack::Output& out) {
        for (const Pack::Club& club : Pack::kClubs) {
            for (const bool visitor : {false, true}) {
                const std::string suffix = visitor ? "_visitor" : "";
                // The number is padded to two digits and the suffix follows it: club 7 gives
                // chr_00_uni_07 at home and chr_00_uni_07_visitor away.
                const std::string uni = Engine::Format("chr_00_uni_{0:D2}", club.id) + suffix;
                // The picture's name must stay the uniform's name plus "_tex", which the material
                // below refers to.
                out.AddSvg("bundles/Avatar/Materials/uni/" + uni + "/" + uni + "_tex", UniformSvg(club, visitor));
                AddMaterial(out, "uni", uni, visitor ? "The club's uniform away." : "The club's uniform at home.",
                            Material(uni + ".mat", "Toon/KORVEX_chr", ", texture: \"@" + uni + "_tex\""));
                // Home and away helmets differ in name only, as both take club.main.
                const std::string met = Engine::Format("chr_met_{0:D2}", club.id) + suffix;
                AddMaterial(out, "met", met, "The club's helmets and caps, which shine.",
                            Material(met + ".mat", "Toon/KORVEX_chr_metallic",
                                     std::string(", color: \"") + club.main +
                                         "\", properties: {_ReflectColor: [0.5, 0.5, 0.5, 1]}"));
            }
            // The guards stand outside the home and away loop, so a club has one set for both.
            const std::string prt = Engine::Format("chr_prt_{0:D2}", club.id);
            AddMaterial(out, "protector", prt, "The catcher's gear in the club's colour.",
                        Material(prt + ".mat", "Toon/KORVEX_chr", Engine::Format(", color: \"{0}\"", club.main)));
            const std::string bmprt = Engine::Format("chr_bmprt_{0:D2}", club.id);
            AddMaterial(
                out, "protector", bmprt, "The batter's guards in the club's colour.",
                Material(bmprt + ".mat", "Toon/KORVEX_chr_metallic", Engine::Format(", color: \"{0}\"", club.main)));
        }
        const char* gloveColours[] = {"#f4f4f2", "#1f1f24", "#c62828"};
        const char* batColours[] = {"#d9b27c", "#5a3a22", "#1f1f24"};
        const char* leather[] = {"#9a5b2e", "#2a2a2e", "#c26a2e"};
        // The number in the name counts from 1 and the colour tables from 0. The bound must match
        // the length of all three tables.
        for (int n = 1; n <= 3; ++n) {
            const std::string grb = Engine::Format("chr_00_grb_{0:D2}", n);
            AddMaterial(
                out, "batting_gloves", grb, "Batting gloves.",
                Material(grb + ".mat", "Toon/KORVEX_chr", Engine::Format(", color: \"{0}\"", gloveColours[n - 1])));
            const std::string bat = Engine::Format("itm_bat_{0:D2}", n);
            AddMaterial(
                out, "bat", bat, "A bat's wood.",
                Material(bat + ".mat", "Toon/KORVEX_chr", Engine::Format(", color: \"{0}\"", batColours[n - 1])));
            for (const char* type : {"A", "B"}) {
                // Both glove types with the same number share one leather colour, so three colours
                // give six materials.
                const std::string glove = Engine::Format("itm_glove_{0}_{1:D2}", type, n);
                AddMaterial(
                    out, "glove", glove, "A glove's leather.",
                    Material(glove + ".mat", "Toon/KORVEX_chr", Engine::Format(", color: \"{0}\"", leather[n - 1])));
            }
        }
        const struct {
            const char* name;
            const char* top;
            const char* middle;
            const char* bottom;
        } shines[] = {{"clear_in", "#ffffff", "#9aa4b5", "#3a3f4a"},
                      {"clear_out", "#e9f4ff", "#7fa9d6", "#3d6b3a"},
                      {"mat", "#b8b8b8", "#8a8a8a", "#5c5c5c"},
                      {"metal", "#ffffff", "#c8ccd4", "#2b2e36"}};
        for (const auto& shine : shines) {
            const std::string name = std::string("cbmp_met_") + shine.name;
            out.AddSvg("bundles/Avatar/Cubemap/met/" + name + "/" + name + ".cubemap",
                       ShineSvg(shine.top, shine.middle, shine.bottom));
        }
        out.AddYaml("resources/Prefabs/Bat/Basic",
                    "# The bat that batters share, held at its grip.\n" +
                        Material("mt_bat", "Toon/KORVEX_chr", ", color: \"#d9b27c\"") +
                        MeshYaml("bat_mesh", BatShapes()) +
                        "Basic:\n  BatControllerSkelton: {}\n  /bat:\n    MeshRenderer: {mesh: \"@bat_mesh\", "
                        "materials: \"@mt_bat\"}\n");
        out.AddYaml("resources/Prefabs/Glove/BasicGlove", GloveYaml());
        // The head's centre at 0.21 less its radius of 0.03 is 0.18, the top of the handle, so the
        // two just meet.
        out.AddYaml("bundles/AvatarNpc/mic/Prefabs/body/mic_00/mic_00",
                    "# The interviewer's microphone.\n" +
                        Material("mt_mic", "Toon/KORVEX_chr_metallic", ", color: \"#2a2a2e\"") +
                        MeshYaml("mic_mesh", {Shape::Cylinder(P{0, 0, 0}, P{0, 0.18f, 0}, 0.015f, 0.018f, 8),
                                              Shape::Sphere(P{0, 0.21f, 0}, 0.03f, 8)}) +
                        "mic_00.prefab:\n  MeshRenderer: {mesh: \"@mic_mesh\", materials: \"@mt_mic\"}\n");
    }};

}  // namespace
