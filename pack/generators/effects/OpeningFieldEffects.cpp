// The opening movie's effects of each stadium: a weak and a strong camera flash from the stands, and the picture that
// the studio's stadium monitor shows. Each stadium's bundle is Effects/ef-Opening/stg_NN, its assets stg_NN_<name>.
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"

namespace {

/// A burst of small flashes over the stands, brighter and larger for the strong one.
std::string FlashYaml(const std::string& name, int count, float size, const char* colour) {
    std::string yaml = Engine::Format("{0}:\n  layer: 9\n  /Flashes:\n    pos: [0, 240, 150]\n", name);
    for (int i = 0; i < count; ++i) {
        // Spread across the width in a fixed scatter, so that a build repeats exactly.
        const int x = -330 + (i * 137) % 660;
        const int y = -60 + (i * 71) % 160;
        const std::string side = std::to_string(static_cast<int>(size));
        yaml += "    /Flash" + std::to_string(i) + ":\n";
        yaml += "      pos: [" + std::to_string(x) + ", " + std::to_string(y) + "]\n";
        yaml += "      SpriteRenderer:\n        size: [" + side + ", " + side + "]\n";
        yaml += std::string("        color: \"") + colour + "\"\n        look: Glow\n        additive: true\n";
    }
    return yaml;
}

/// The stadium from behind home plate at night, in the club's colour.
std::string MonitorSvg(int stadium) {
    static constexpr const char* kStands[] = {"#5a6478", "#6b4f7a", "#4f6b7a", "#7a5a4f"};
    const char* stands = kStands[stadium % 4];
    return Engine::Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"160\" viewBox=\"0 0 256 160\">"
        "<rect width=\"256\" height=\"160\" fill=\"#0d1630\"/>"
        "<rect y=\"40\" width=\"256\" height=\"30\" fill=\"{0}\"/>"
        "<rect y=\"70\" width=\"256\" height=\"90\" fill=\"#2f8a45\"/>"
        "<path d=\"M128 84 L188 118 L128 152 L68 118 Z\" fill=\"#c8925a\"/>"
        "<path d=\"M128 92 L172 118 L128 144 L84 118 Z\" fill=\"#3f9a4f\"/>"
        "<circle cx=\"40\" cy=\"22\" r=\"6\" fill=\"#fff6c8\"/><circle cx=\"216\" cy=\"22\" r=\"6\" fill=\"#fff6c8\"/>"
        "</svg>",
        stands);
}

}  // namespace

static Pack::Generator s_OpeningFieldEffects{
    "OpeningFieldEffects", [](Pack::Output& out) {
        constexpr std::string_view kClubTable = "master/clubs.yaml";
        if (!out.HasTable(kClubTable)) return;
        const Engine::Value master = out.Table(kClubTable);
        for (const Engine::Value& row : master["stadiums"].Items()) {
            const int id = static_cast<int>(row["id"].ToInt().value_or(0));
            const std::string stage = Engine::Format("stg_{0:D2}", id);
            const std::string folder = "bundles/Effects/ef-Opening/" + stage + "/";
            std::string yaml = "# The camera flashes of the opening movie at this stadium.\n";
            yaml += FlashYaml(stage + "_cameraFlashA", 6, 36, "#fffbe8c0");
            yaml += FlashYaml(stage + "_cameraFlashB", 14, 60, "#ffffffff");
            out.AddYaml(folder + "Flashes", yaml);
            out.AddSvg(folder + stage + "_monitor", MonitorSvg(id));
        }
    }};
