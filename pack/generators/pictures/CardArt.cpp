// The pictures of the player cards: each card's portrait, the backgrounds of the card faces by club and rarity, the
// clubs' frame strips, the two backs and the 3D card that carries a face, the emblems and marks of the card views and
// the backdrop of the card detail view.
#include <array>
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/Cards.h"
#include "pack/generators/ClubColours.h"

namespace {

constexpr const char* kSkins[] = {"#f2c9a0", "#e8b48a", "#d99a6c", "#f5d5b5", "#c98b5c"};
/// The rarity's metal, from the commonest: bronze, silver, gold, and a prism for the rarest.
constexpr const char* kRarityMetal[] = {"#b87333", "#c0c8d0", "#f2c14e", "#e0a0ff"};
constexpr int kCardWidth = 440;
constexpr int kCardHeight = 616;

std::string Hex(int rgb) {
    return Engine::Format("#{0:X6}", rgb & 0xffffff);
}

std::string Open(int width, int height) {
    return Engine::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                          width, height);
}

/// A player from the waist up in his club's home shirt, cap on, his number on his chest and his bat on the shoulder
/// of his batting side; a pitcher holds his glove up instead.
std::string PortraitSvg(const Pack::CardLook& card) {
    const bool staff = card.club == 0;
    const char* main = staff ? "#3d4a63" : Pack::ClubOf(card.club).main;
    const char* sub = staff ? "#c0c8d8" : Pack::ClubOf(card.club).sub;
    const char* skin = kSkins[card.id % 5];
    const std::string hair = card.hairColor ? Hex(card.hairColor) : "#2a2a2a";
    const bool left = card.bats == 'L';
    std::string svg = Open(360, 480);
    // Transparent around the figure: the face's background shows through.
    svg += Engine::Format(R"(<ellipse cx="180" cy="470" rx="170" ry="30" fill="{0}" fill-opacity="0.35"/>)", main);
    // Bat or glove behind the shoulder.
    if (card.isPitcher) {
        svg += Engine::Format(R"(<ellipse cx="{0}" cy="300" rx="46" ry="52" fill="#8b5a2b" stroke="#5c3a1a" )"
                              R"(stroke-width="5"/>)",
                              left ? 290 : 70);
    } else {
        svg += Engine::Format(R"(<path d="M{0} 330 L{1} 60" stroke="#c8a165" stroke-width="16" )"
                              R"(stroke-linecap="round"/>)",
                              left ? 110 : 250, left ? 60 : 300);
    }
    // Shirt with its trim and number.
    svg += Engine::Format(R"(<path d="M40 480 Q44 320 180 300 Q316 320 320 480 Z" fill="#ffffff" stroke="{0}" )"
                          R"(stroke-width="8"/>)",
                          main);
    svg += Engine::Format(R"(<path d="M150 300 L180 345 L210 300" fill="none" stroke="{0}" stroke-width="8"/>)", main);
    svg += Engine::Format(R"(<rect x="158" y="262" width="44" height="44" fill="{0}"/>)", skin);
    // Head, ears, cap and brim.
    svg += Engine::Format(R"(<ellipse cx="180" cy="190" rx="84" ry="88" fill="{0}"/>)", hair);
    svg += Engine::Format(R"(<ellipse cx="180" cy="200" rx="74" ry="82" fill="{0}"/>)", skin);
    svg += Engine::Format(R"(<circle cx="104" cy="206" r="15" fill="{0}"/><circle cx="256" cy="206" r="15" )"
                          R"(fill="{0}"/>)",
                          skin);
    svg += Engine::Format(R"(<path d="M102 158 Q104 82 180 82 Q256 82 258 158 Z" fill="{0}"/>)", main);
    svg +=
        Engine::Format(R"(<path d="M94 158 L266 158 Q276 172 256 176 L104 172 Q86 168 94 158 Z" fill="{0}"/>)", main);
    svg += Engine::Format(R"(<circle cx="180" cy="118" r="16" fill="{0}"/>)", sub);
    // Eyes, brows, nose and mouth.
    svg += R"(<circle cx="150" cy="206" r="9" fill="#1d1d1d"/><circle cx="210" cy="206" r="9" fill="#1d1d1d"/>)";
    svg += Engine::Format(R"(<path d="M130 186 L166 183 M194 183 L230 186" stroke="{0}" stroke-width="7" )"
                          R"(fill="none"/>)",
                          hair);
    svg += R"(<path d="M176 222 Q180 236 186 224" stroke="#b07050" stroke-width="4" fill="none"/>)";
    svg += R"(<path d="M152 250 Q180 268 208 250" stroke="#8a3b2b" stroke-width="6" fill="none"/>)";
    return svg + "</svg>";
}

/// The face's background: the club's colour fading to navy, with stripes whose metal is the rarity's.
std::string BackgroundSvg(int team, int rarity) {
    const Pack::Club& club = Pack::ClubOf(team);
    const char* metal = kRarityMetal[(rarity >= 1 && rarity <= 4 ? rarity : 1) - 1];
    std::string svg = Open(kCardWidth, kCardHeight);
    svg += Engine::Format(R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" )"
                          R"(stop-color="{0}"/><stop offset="1" stop-color="#101a33"/></linearGradient></defs>)",
                          team == 0 ? "#4a5670" : club.main);
    svg += Engine::Format(R"svg(<rect width="{0}" height="{1}" rx="24" fill="url(#g)"/>)svg", kCardWidth, kCardHeight);
    for (int i = 0; i < rarity + 1; ++i) {
        const int x = 40 + i * 70;
        svg += Engine::Format(R"(<path d="M{0} 0 L{1} 0 L{2} {4} L{3} {4} Z" fill="{5}" fill-opacity="0.18"/>)", x,
                              x + 26, x - 140, x - 166, kCardHeight, metal);
    }
    svg += Engine::Format(R"(<rect x="8" y="8" width="{0}" height="{1}" rx="18" fill="none" stroke="{2}" )"
                          R"(stroke-width="6"/>)",
                          kCardWidth - 16, kCardHeight - 16, metal);
    return svg + "</svg>";
}

/// The plain background of the commonest cards, the same for every club.
std::string CommonBackgroundSvg() {
    std::string svg = Open(kCardWidth, kCardHeight);
    svg += Engine::Format(R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" )"
                          R"(stop-color="#5b6b88"/><stop offset="1" stop-color="#1c2540"/></linearGradient></defs>)"
                          R"svg(<rect width="{0}" height="{1}" rx="24" fill="url(#g)"/>)svg",
                          kCardWidth, kCardHeight);
    return svg + "</svg>";
}

/// The club's strip across the top (1) or the bottom (2) of a face.
std::string FrameSvg(int team, int part) {
    const Pack::Club& club = Pack::ClubOf(team);
    std::string svg = Open(kCardWidth, 120);
    if (part == 1) {
        svg += Engine::Format(R"(<path d="M0 24 Q0 0 24 0 L{0} 0 Q{1} 0 {1} 24 L{1} 70 L0 96 Z" fill="{2}"/>)",
                              kCardWidth - 24, kCardWidth, club.main);
        svg += Engine::Format(R"(<path d="M0 96 L{0} 70" stroke="{1}" stroke-width="6"/>)", kCardWidth, club.sub);
    } else {
        svg += Engine::Format(R"(<path d="M0 30 L{0} 4 L{0} 96 Q{0} 120 {1} 120 L24 120 Q0 120 0 96 Z" )"
                              R"(fill="{2}"/>)",
                              kCardWidth, kCardWidth - 24, club.main);
        svg += Engine::Format(R"(<path d="M0 30 L{0} 4" stroke="{1}" stroke-width="6"/>)", kCardWidth, club.sub);
    }
    return svg + "</svg>";
}

/// The back of a card: a navy field with a diamond and a ball, rimmed in silver (01) or gold (02).
std::string BackSvg(const char* rim) {
    std::string svg = Open(kCardWidth, kCardHeight);
    svg += Engine::Format(R"(<rect width="{0}" height="{1}" rx="24" fill="#14213d"/>)", kCardWidth, kCardHeight);
    svg += Engine::Format(R"(<rect x="14" y="14" width="{0}" height="{1}" rx="18" fill="none" stroke="{2}" )"
                          R"(stroke-width="10"/>)",
                          kCardWidth - 28, kCardHeight - 28, rim);
    svg += Engine::Format(R"(<path d="M220 150 L370 308 L220 466 L70 308 Z" fill="#1f3a68" stroke="{0}" )"
                          R"(stroke-width="8"/>)",
                          rim);
    svg += R"(<circle cx="220" cy="308" r="62" fill="#fbfbf4"/>)";
    svg += R"(<path d="M180 262 Q206 308 180 354 M260 262 Q234 308 260 354" fill="none" stroke="#d62839" )"
           R"(stroke-width="6"/>)";
    return svg + "</svg>";
}

std::string DetailBackgroundSvg() {
    std::string svg = Open(720, 1280);
    svg += R"(<defs><radialGradient id="g" cx="0.5" cy="0.35" r="0.8"><stop offset="0" stop-color="#2b4a8a"/>)"
           R"(<stop offset="1" stop-color="#0b1326"/></radialGradient></defs><rect width="720" height="1280" )"
           R"svg(fill="url(#g)"/>)svg";
    for (int i = 0; i < 12; ++i) {
        svg += Engine::Format(R"(<rect x="0" y="{0}" width="720" height="2" fill="#ffffff" fill-opacity="0.05"/>)",
                              i * 110 + 40);
    }
    return svg + "</svg>";
}

std::string CircleSvg() {
    std::string svg = Open(640, 640);
    svg += R"(<circle cx="320" cy="320" r="300" fill="none" stroke="#6fa8ff" stroke-opacity="0.35" )"
           R"(stroke-width="6" stroke-dasharray="40 24"/>)";
    svg += R"(<circle cx="320" cy="320" r="250" fill="none" stroke="#ffffff" stroke-opacity="0.12" )"
           R"(stroke-width="3"/>)";
    return svg + "</svg>";
}

/// The 3D card: the back toward the camera at rest, the face on the far side, both the size of a face in units.
std::string CardModelYaml() {
    const std::string size = Engine::Format("[{0}, {1}, 1]", kCardWidth, kCardHeight);
    return "# The 3D card of the card views: the back faces the camera at rest and the face is turned half round.\n"
           "player: {$type: Material, shader: Unlit/Transparent}\n"
           "back: {$type: Material, shader: Unlit/Transparent, texture: \"@card_back_01\"}\n"
           "CardModel:\n"
           "  MeshRenderer:\n"
           "    materials: [\"@player\", \"@back\"]\n"
           "    mesh:\n"
           "      - {shape: Quad, size: " +
           size +
           ", rot: [0, 180, 0], subMesh: 0}\n"
           "      - {shape: Quad, size: " +
           size + ", subMesh: 1}\n";
}

/// A round badge with a letter or a mark, for the emblems and the action marks.
std::string Badge(const char* fill, const char* rim, int size) {
    return Engine::Format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="{2}" stroke="{3}" stroke-width="4"/>)", size / 2,
                          size / 2 - 3, fill, rim);
}

std::string AtlasYaml(const Engine::Value* pitches) {
    std::string yaml =
        "# The emblems and marks of the card faces and the card detail view.\n"
        "UICardAtlas:\n"
        "  $type: SpriteAtlas\n"
        "  sprites:\n";
    const char* letters[] = {"C", "U", "R", "L"};
    for (int rarity = 1; rarity <= 4; ++rarity) {
        yaml += Engine::Format(
            "    card_rank_{0}:\n      size: [72, 72]\n      svg: '{1}'\n      text: \"{2}\"\n"
            "      fontSize: 34\n",
            rarity, Badge(kRarityMetal[rarity - 1], "#ffffff", 72), letters[rarity - 1]);
    }
    // The captain's armband and the favourite's heart, lit or dim.
    const std::pair<const char*, const char*> states[] = {{"ON", "#ffb400"}, {"OFF", "#4a5670"}};
    for (const auto& [state, fill] : states) {
        yaml += Engine::Format(
            "    outgame_icon_captain_{0}:\n      size: [64, 64]\n      svg: '{1}'\n"
            "      text: \"C\"\n      fontSize: 32\n",
            state, Badge(fill, "#ffffff", 64));
        yaml += Engine::Format(
            "    outgame_icon_favorite_{0}:\n      size: [64, 64]\n      svg: '{1}<path d=\"M32 48 C12 34 14 18 24 18 "
            "C29 18 32 22 32 25 C32 22 35 18 40 18 C50 18 52 34 32 48 Z\" fill=\"#ffffff\"/>'\n",
            state, Badge(std::string_view(state) == "ON" ? "#e94f6f" : "#4a5670", "#ffffff", 64));
    }
    for (const auto& [name, fill] : {std::pair{"card_star_on", "#ffd23f"}, std::pair{"card_star_off", "#3a4560"}}) {
        yaml += Engine::Format(
            "    {0}:\n      size: [40, 40]\n      svg: '<path d=\"M20 2 L25 15 L39 15 L28 24 L32 38 "
            "L20 30 L8 38 L12 24 L1 15 L15 15 Z\" fill=\"{1}\"/>'\n",
            name, fill);
    }
    yaml +=
        "    card_arrow:\n      size: [56, 96]\n"
        "      svg: '<path d=\"M44 8 L10 48 L44 88\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"12\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>'\n"
        "    card_break_arrow:\n      size: [40, 40]\n"
        "      svg: '<path d=\"M34 20 L8 20 M18 9 L7 20 L18 31\" fill=\"none\" stroke=\"#ffd23f\" stroke-width=\"6\" "
        "stroke-linecap=\"round\"/>'\n"
        "    card_gauge_cell: {size: [14, 22], svg: '<rect x=\"1\" y=\"1\" width=\"12\" height=\"20\" rx=\"3\" "
        "fill=\"#ffffff\"/>'}\n"
        "    card_panel:\n      size: [48, 48]\n      border: [16]\n"
        "      svg: '<rect x=\"1\" y=\"1\" width=\"46\" height=\"46\" rx=\"14\" fill=\"#14213d\" fill-opacity=\"0.88\" "
        "stroke=\"#3d5a99\" stroke-width=\"2\"/>'\n"
        "    card_mask: {size: [48, 48], border: [16], svg: '<rect x=\"1\" y=\"1\" width=\"46\" height=\"46\" "
        "rx=\"10\" fill=\"#000000\" fill-opacity=\"0.55\"/>'}\n";
    // The frames of the player parameter icons: plain, and for each page of figures a plate with room for them.
    yaml +=
        "    common_player_icon_frame:\n      size: [62, 72]\n      border: [14]\n"
        "      svg: '<rect x=\"2\" y=\"2\" width=\"58\" height=\"68\" rx=\"10\" fill=\"none\" "
        "stroke=\"#ffffff\" stroke-width=\"4\"/>'\n";
    // The plates of the pages of figures carry the captions of their figures, one a line down the left, at the
    // frame's own size so that the lettering is not stretched; the icon puts each figure or rank mark at the right of
    // its line. Each caption is one character, as the batting order's rows abbreviate them (ミ meet, パ power, 走
    // running, 肩 throwing, 守 defence; 率 the average, 本 home runs, 点 runs batted in; 速 speed, 制 control, ス
    // stamina, 先 starter, 中 relief; 防 the earned-run average, H holds, 振 strike-outs, S saves), and the same
    // spaces follow each, so that the centred lines begin at one place at the plate's left and the figures, which
    // end short of the dugout's detail mark at the tile's right, have room beside them. The plate of the fielding
    // positions has a second column on the lines that the detail mark leaves clear, and that of the breaking balls
    // an arrow for each way of breaking.
    struct CaptionPlate {
        const char* page;
        std::array<const char*, 5> lines;
    };
    const CaptionPlate plates[] = {
        {"f01", {"ミ　　　　　　", "パ　　　　　　", "走　　　　　　", "肩　　　　　　", "守　　　　　　"}},
        {"f02", {"捕　　　一　　", "二　　　三　　", "遊　　　　　　 ", "左　　　　　　 ", "中　　　右　　"}},
        {"p01", {"速　　　　　　", "制　　　　　　", "ス　　　　　　", "先　　　　　　", "中　　　　　　"}},
        {"p02", {"→　　　　　　", "↘↘　　　　　", "↘　　　　　　", "↓　　　　　　", "↙　　　　　　"}},
        {"f03", {"率　　　　　　", "安　　　　　　", "本　　　　　　", "点　　　　　　", "盗　　　　　　"}},
        {"p03", {"勝　　　　　　", "防　　　　　　", "H　　　　　　", "振　　　　　　", "S　　　　　　"}},
    };
    for (const CaptionPlate& plate : plates) {
        std::string captions;
        for (const char* line : plate.lines) captions += (captions.empty() ? "" : "\\n") + std::string(line);
        const char* tint = plate.page[0] == 'f' ? "#2e6bd6" : "#d6452e";
        yaml += Engine::Format(
            "    common_thumb_parambase_{0}:\n      size: [130, 152]\n      border: [16]\n"
            "      svg: '<rect x=\"2\" y=\"2\" width=\"126\" height=\"148\" rx=\"16\" fill=\"#0b1326\" "
            "fill-opacity=\"0.95\" stroke=\"{1}\" stroke-width=\"4\"/>'\n"
            "      text: \"{2}\"\n      fontSize: 22\n      textColor: \"#9fb0d0\"\n",
            plate.page, tint, captions);
    }
    for (const char* kind : {"position", "rotation"}) {
        const std::string name = std::string("    common_frame_") + kind;
        yaml += name +
                ":\n      size: [48, 48]\n      border: [14]\n      svg: '<rect x=\"2\" y=\"2\" width=\"44\" "
                "height=\"44\" rx=\"10\" fill=\"#22325a\" stroke=\"#5a78b8\" stroke-width=\"3\"/>'\n" +
                name +
                "_main:\n      size: [48, 48]\n      border: [14]\n      svg: '<rect x=\"2\" y=\"2\" width=\"44\" "
                "height=\"44\" rx=\"10\" fill=\"#3a2c10\" stroke=\"#ffb400\" stroke-width=\"3\"/>'\n";
    }
    if (pitches) {
        for (const Engine::Value& row : pitches->Items()) {
            const Engine::Value& pitch = row["pitch"];
            const int id = static_cast<int>(pitch["id"].ToInt().value_or(0));
            yaml += Engine::Format(
                "    text_breaking_ball_{0:D2}:\n      size: [150, 34]\n      text: \"{1}\"\n"
                "      fontSize: 24\n",
                id, pitch["name"].ToText());
        }
    }
    return yaml;
}

/// A career ticket's picture for the shops, in its difficulty's colour with one to three stars.
std::string ItemIconSvg(int id, int size) {
    const char* fill = id == 101 ? "#4caf50" : id == 102 ? "#2a7de8" : "#d62839";
    std::string svg = Open(size, size);
    const float u = static_cast<float>(size) / 128;
    svg += Engine::Format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="{4}" fill="{5}" stroke="#ffffff" )"
                          R"(stroke-width="{6}"/>)",
                          10 * u, 30 * u, 108 * u, 68 * u, 10 * u, fill, 5 * u);
    svg += Engine::Format(R"(<path d="M{0} {1} L{0} {2}" stroke="#ffffff" stroke-width="{3}" )"
                          R"(stroke-dasharray="{4} {4}"/>)",
                          88 * u, 34 * u, 94 * u, 3 * u, 6 * u);
    for (int star = 0; star < id - 100; ++star) {
        const float x = (30 + star * 20) * u;
        svg += Engine::Format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="#ffd23f"/>)", x, 64 * u, 7 * u);
    }
    return svg + "</svg>";
}

static Pack::Generator s_CardArt{
    "CardArt", [](Pack::Output& out) {
        for (const Pack::CardLook& card : Pack::ReadCards(out)) {
            if (card.id <= 0) continue;
            out.AddSvg(Engine::Format("bundles/CharaTextures/card/{0}/{0}", card.id), PortraitSvg(card));
            // The same figure is the large picture that the draws reveal.
            out.AddSvg(Engine::Format("bundles/CharaTextures/full/{0}/{0}", card.id), PortraitSvg(card));
        }
        out.AddSvg("bundles/Card/Textures/Background/card_bg_1", CommonBackgroundSvg());
        for (const Pack::Club& club : Pack::kClubs) {
            if (club.id > 12) continue;
            for (int rarity = 2; rarity <= 4; ++rarity) {
                out.AddSvg(Engine::Format("bundles/Card/Textures/Background/card_bg_{0:D2}_{1}", club.id, rarity),
                           BackgroundSvg(club.id, rarity));
            }
            for (int part = 1; part <= 2; ++part) {
                out.AddSvg(Engine::Format("bundles/Card/Textures/Frame/card_frame_{0:D2}_{1}", club.id, part),
                           FrameSvg(club.id, part));
            }
        }
        out.AddSvg("bundles/Card/Model/card_back_01", BackSvg("#c0c8d0"));
        out.AddSvg("bundles/Card/Model/card_back_02", BackSvg("#f2c14e"));
        out.AddYaml("bundles/Card/Model/CardModel", CardModelYaml());
        out.AddSvg("bundles/Card/Detail/playersdetails_bg", DetailBackgroundSvg());
        out.AddSvg("bundles/Card/Detail/playersdetails_bg_circle", CircleSvg());
        const Engine::Value* pitches = nullptr;
        Engine::Value table;
        if (out.HasTable("master/pitches.yaml")) {
            table = out.Table("master/pitches.yaml");
            pitches = table.Find("pitches");
        }
        out.AddYaml("resources/Prefabs/UI/UICardAtlas", AtlasYaml(pitches));
        // The backdrop of the scout and exchange screens.
        out.AddSvg("bundles/UI/Scout/Background/bg", DetailBackgroundSvg());
        for (const int id : {101, 102, 103}) {
            out.AddSvg(Engine::Format("bundles/UI/Icon/Present/Item/m/{0}/icon", id), ItemIconSvg(id, 128));
            out.AddSvg(Engine::Format("bundles/UI/Icon/Present/Item/l/{0}/icon", id), ItemIconSvg(id, 256));
        }
    }};

}  // namespace
